// The program's fixed dialogs under a real window manager (openbox) on a virtual screen of their
// own (Xvfb): what each window asks of the manager, read back with xprop as the manager reads it;
// and the window layer's focus cases, run on that screen where the manager activates the windows.
// Skipped only where Xvfb, openbox or xprop is missing (scripts/deps installs them).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/Procesos.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// xprop's answer for the display, or empty when it fails.
std::string Xprop(const std::string& display, const QStringList& argumentos) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("DISPLAY"), QString::fromStdString(display));
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral("xprop"), argumentos);
    if (!p.waitForFinished(10000) || p.exitCode() != 0) return {};
    return p.readAllStandardOutput().toStdString();
}

// Waits (up to thirty seconds: a program built with the sanitizers starts slowly on a busy
// machine) until xprop's answer holds the text; the last answer.
std::string Espera(const std::string& display, const QStringList& argumentos, const std::string& texto) {
    std::string r;
    for (int i = 0; i < 300; ++i) {
        r = Xprop(display, argumentos);
        if (r.find(texto) != std::string::npos) break;
        std::this_thread::sleep_for(100ms);
    }
    return r;
}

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

// A virtual screen of the test's own, managed by openbox; the programs' error output goes to files
// in a folder of its own. Skipped only where Xvfb, openbox or xprop is missing.
class GestorDeVentanas : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* programa : {"Xvfb", "openbox", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(programa)).isEmpty())
                GTEST_SKIP() << programa << " is not installed (scripts/deps installs it)";
        fs::create_directories(registros);
        pantalla = std::make_unique<testsupport::PantallaVirtual>(registros / "xvfb.err");
        d = pantalla->Nombre();
        ASSERT_FALSE(d.empty()) << "Xvfb did not start";
        openbox = std::make_unique<testsupport::Proceso>(
            QStandardPaths::findExecutable(QStringLiteral("openbox")).toStdString(), std::vector<std::string>{},
            std::vector<std::pair<std::string, std::string>>{{"DISPLAY", d}}, registros / "openbox.err");
        ASSERT_NE(Espera(d, {"-root", "_NET_SUPPORTING_WM_CHECK"}, "window id").find("window id"), std::string::npos)
            << "openbox did not start";
    }
    void TearDown() override {
        openbox.reset();
        pantalla.reset();
        std::error_code ec;
        fs::remove_all(registros, ec);
    }
    const fs::path registros = fs::temp_directory_path() / ("gestor-ventanas-" + std::to_string(::getpid()));
    std::unique_ptr<testsupport::PantallaVirtual> pantalla;
    std::unique_ptr<testsupport::Proceso> openbox;
    std::string d;   // the display
};

TEST_F(GestorDeVentanas, AWindowWithoutControlBoxAsksForTitleAndBorderOnly) {
    testsupport::Proceso ventanas(VENTANAS_FIJAS_PATH, {"Sin caja de control", "Con caja de control"},
                                  {{"DISPLAY", d}, {"QT_QPA_PLATFORM", "xcb"}}, registros / "ventanas.err");
    // Both windows managed: the manager has framed them.
    for (const char* titulo : {"Sin caja de control", "Con caja de control"})
        ASSERT_NE(Espera(d, {"-name", titulo, "_NET_FRAME_EXTENTS"}, " = ").find(" = "), std::string::npos)
            << titulo << " was not framed";

    // Without control box: the title bar and the border are all the decorations it names, and
    // moving is all the manager may do with it (no close, minimise or maximise).
    const auto sin = Numeros(Xprop(d, {"-name", "Sin caja de control", "_MOTIF_WM_HINTS"}));
    EXPECT_EQ(sin, (std::vector<unsigned long>{0x3, 0x4, 0xa, 0x0, 0x0}));
    // With control box: the close function and its decorations stay the platform's own.
    const auto con = Numeros(Xprop(d, {"-name", "Con caja de control", "_MOTIF_WM_HINTS"}));
    ASSERT_GE(con.size(), 3u);
    EXPECT_TRUE(con[0] & kConDecoraciones);
    EXPECT_TRUE(con[1] & kFuncionCerrar);
    EXPECT_TRUE(ventanas.Vive());
    ventanas.Termina();
}

// Where the focus arrives as the desktop activates the windows: the window-layer cases of the focus
// (a window coming back from its child, typing however the focus arrived) run on this screen.
TEST_F(GestorDeVentanas, TheFocusCasesHoldWhereADesktopActivatesTheWindows) {
    const fs::path informe = registros / "ui_test.xml";
    testsupport::Proceso casos(UI_TEST_PATH,
                               {"--gtest_filter=FormTest.TypingIntoABoxGivesTheSameTextHoweverTheFocusArrived:"
                                "FormTest.AWindowComingBackFromItsChildKeepsTheFocusWhereTheUserLeftIt",
                                "--gtest_output=xml:" + informe.string()},
                               {{"DISPLAY", d}, {"QT_QPA_PLATFORM", "xcb"}}, registros / "ui_test.err");
    const int estado = casos.Espera();
    std::ifstream xml(informe);
    const std::string texto((std::istreambuf_iterator<char>(xml)), std::istreambuf_iterator<char>());
    EXPECT_EQ(estado, 0) << texto;
    EXPECT_NE(texto.find("tests=\"2\""), std::string::npos) << texto;
}

}  // namespace
