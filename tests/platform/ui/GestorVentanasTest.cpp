// The program's fixed dialogs under a real window manager (openbox) on a virtual screen of their
// own (Xvfb): what each window asks of the manager, read back with xprop as the manager reads it;
// and the window layer's focus cases, run on that screen where the manager activates the windows.
// Skipped only where Xvfb, openbox or xprop is missing (scripts/deps installs them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/Escritorio.h"

namespace {

using testsupport::EsperaXprop;

// The numbers of a property as xprop prints it ("NAME(TYPE) = 0x3, 0x4, 0xa, 0x0, 0x0").
std::vector<unsigned long> Numeros(const std::string& linea) {
    std::vector<unsigned long> n;
    const auto igual = linea.find(" = ");
    if (igual == std::string::npos) return n;
    const char* p = linea.c_str() + igual + 3;
    while (*p) {
        char* fin = nullptr;
        const unsigned long v = std::strtoul(p, &fin, 0);
        if (fin == p) break;
        n.push_back(v);
        p = fin;
        while (*p == ',' || *p == ' ') ++p;
    }
    return n;
}

constexpr unsigned long kFuncionCerrar = 1UL << 5;
constexpr unsigned long kConDecoraciones = 1UL << 1;

// A desktop of the test's own (a virtual screen managed by openbox). Skipped only where Xvfb,
// openbox or xprop is missing.
class GestorDeVentanas : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string falta = testsupport::Escritorio::Falta(); !falta.empty()) GTEST_SKIP() << falta;
        escritorio = std::make_unique<testsupport::Escritorio>();
        ASSERT_TRUE(escritorio->Listo()) << "Xvfb or openbox did not start";
        d = escritorio->Pantalla();
    }
    std::unique_ptr<testsupport::Escritorio> escritorio;
    std::string d;   // the display
};

TEST_F(GestorDeVentanas, AWindowWithoutControlBoxAsksForTitleAndBorderOnly) {
    std::unique_ptr<testsupport::Proceso> ventanas =
        escritorio->Inicia(VENTANAS_FIJAS_PATH, {"Sin caja de control", "Con caja de control"}, "ventanas.err");
    // Both windows managed: the manager has framed them.
    for (const char* titulo : {"Sin caja de control", "Con caja de control"})
        ASSERT_NE(EsperaXprop(d, {"-name", titulo, "_NET_FRAME_EXTENTS"}, " = ").find(" = "), std::string::npos)
            << titulo << " was not framed";

    // Without control box: the title bar and the border are all the decorations it names, and
    // moving is all the manager may do with it (no close, minimise or maximise).
    const auto sin = Numeros(testsupport::Xprop(d, {"-name", "Sin caja de control", "_MOTIF_WM_HINTS"}));
    EXPECT_EQ(sin, (std::vector<unsigned long>{0x3, 0x4, 0xa, 0x0, 0x0}));
    // With control box: the close function and its decorations stay the platform's own.
    const auto con = Numeros(testsupport::Xprop(d, {"-name", "Con caja de control", "_MOTIF_WM_HINTS"}));
    ASSERT_GE(con.size(), 3u);
    EXPECT_TRUE(con[0] & kConDecoraciones);
    EXPECT_TRUE(con[1] & kFuncionCerrar);
    EXPECT_TRUE(ventanas->Vive());
    ventanas->Termina();
}

// Where the focus arrives as the desktop activates the windows: the window-layer cases of the focus
// (a window coming back from its child, typing however the focus arrived, a message box coming
// back, typing going on after a question, a refused value sent back into sight, with the real
// boxes shown and answered) run on this screen.
TEST_F(GestorDeVentanas, TheFocusCasesHoldWhereADesktopActivatesTheWindows) {
    const testsupport::Casos casos =
        escritorio->Corre(UI_TEST_PATH, "FormTest.TypingIntoABoxGivesTheSameTextHoweverTheFocusArrived:"
                                        "FormTest.AWindowComingBackFromItsChildKeepsTheFocusWhereTheUserLeftIt:"
                                        "CajasTest.AMessageBoxComingBackRunsNoFocusEventAgain:"
                                        "CajasTest.TypingGoesOnWhereItStoppedAfterAQuestionAndReplacesARefusedAmount:"
                                        "CajasTest.ARefusedValueComesBackSelectedWholeAndInSightOnEveryRoute");
    EXPECT_TRUE(casos.Pasaron(5)) << casos.informe;
}

}  // namespace
