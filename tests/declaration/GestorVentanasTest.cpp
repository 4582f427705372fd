// The declaration form's cases of the focus and of its message boxes, run where a window manager
// (openbox on a virtual screen of their own) activates the windows and the real message boxes
// show: each box takes the focus from the form and gives it back when it is answered; the user's
// own clicks and keys, through the X server, activate another program's window and the form again;
// and a window that closes after its question, once the user has looked at another program's
// window, gives the activation back to the window it returns to. Skipped only where Xvfb, openbox
// or xprop is missing (scripts/deps installs them).
#include <gtest/gtest.h>

#include <string>

#include "support/Escritorio.h"

namespace {

TEST(GestorDeVentanas, TheDeclarationFormsFocusCasesHoldWithRealMessageBoxes) {
    if (const std::string falta = testsupport::Escritorio::Falta(); !falta.empty()) GTEST_SKIP() << falta;
    testsupport::Escritorio escritorio("1280x1024x24");
    ASSERT_TRUE(escritorio.Listo()) << "Xvfb or openbox did not start";
    const testsupport::Casos casos =
        escritorio.Corre(RECORRIDO_PATH, "Mensajes/RecorridoConCajas.*:RecorridoEnEscritorio.*:CierreConPregunta.*");
    EXPECT_TRUE(casos.Pasaron(11)) << casos.informe;
}

// A value refused in the declaration form or in a window it opens: after the real message box, the
// correction typed with real keys replaces the refused value in its box, brought into sight, and
// the save stores it; and a click on a sub-tab's caption keeps the focus in its tab control. The
// record forms' routes and the declaration's own run as two entries, each on its own desktop.
void CorrigeTrasElRechazo(const std::string& filtro, int casos) {
    if (const std::string falta = testsupport::Escritorio::Falta(); !falta.empty()) GTEST_SKIP() << falta;
    testsupport::Escritorio escritorio("1280x1024x24");
    ASSERT_TRUE(escritorio.Listo()) << "Xvfb or openbox did not start";
    const testsupport::Casos corridos = escritorio.Corre(RECORRIDO_PATH, filtro);
    EXPECT_TRUE(corridos.Pasaron(casos)) << corridos.informe;
}

constexpr const char* kRutas = "Rutas/RechazosEnTabla.ARefusedValueIsReplacedByTheCorrectionTypedAfterItsMessage/";

TEST(GestorDeVentanas, TheCorrectionTypedAfterARefusalInARecordFormReplacesTheRefusedValue) {
    const std::string r = kRutas;
    CorrigeTrasElRechazo(r + "Partner*:" + r + "Vehicle*:" + r + "Distribution*:" + r + "AnnexDate", 6);
}

TEST(GestorDeVentanas, TheCorrectionTypedAfterARefusalInTheDeclarationReplacesTheRefusedValue) {
    const std::string r = kRutas;
    CorrigeTrasElRechazo(r + "Telephone:" + r + "Taxpayer:Rechazos.*", 3);
}

}  // namespace
