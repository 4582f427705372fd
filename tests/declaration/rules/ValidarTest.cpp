// The validate command, the list window and its printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Base.h"
#include "print/Printer.h"
#include "support/SinImpresora.h"
#include "questions/Cuestionario.h"
#include "form/FrmConsist.h"
#include "rules/Validar.h"
#include "core/Programa.h"
#include "ui/CommandButton.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

using namespace reglas_test;
using M = model::DeclaracionModelo;
using core::Prog;

namespace {

// The closing notice every clean run ends with; the table expects it with the exclamation icon and
// the state 2, whatever came before it.
const char* const kNoHay = "La información de la declaración no presenta inconsistencias.";
const char* const kMenor = "El importe a pagar es menor que el saldo definitivo a pagar.La KOVRA emitirá una Orden de Pago.";
const char* const kItf =
    "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago.";
const char* const kExiste =
    "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.";

// One recorded message box cut down to its prompt and icon; the defaulted equality lets whole
// vectors of boxes be compared in order, and the stream operator below lets gtest print a mismatch
// readably.
struct Caja {
    std::string texto;
    int icono;
    bool operator==(const Caja&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Caja& c) { return o << c.icono << ' ' << c.texto; }

// One row of the command table: the preparation runs on a model already filled by
// DeclaracionCorrecta, and the remaining fields are what the run must show and leave behind.
struct CasoComando {
    std::string nombre;
    std::function<void(M&)> prepara;
    std::vector<Caja> cajas;   // in order
    bool lista;                // the list was shown
    int estado;                // giEstadoDecl after the command
    int pestana;               // selected tab of SSTab1 after the command (-1: not checked)
};

// Adds nothing to ConDeclaracion; it only gives these tests their suite name.
class Validar : public ConDeclaracion {};

TEST_F(Validar, StepsOfTheCommandInOrder) {
    // Puts the model in new-declaration mode with the sample taxpayer chosen and a new declaration
    // allowed; the "already stored" case then turns the permission to "N".
    auto nueva = [](M& m) {
        m.iAccion = 0;
        EligeItem(m, "CmbRuc", kRucDecl + "    DISTRIBUIDORA");
        m.sPermiteNueva = "S";
    };
    // Builds a preparation for a cheque payment with the given bank and number, captured by value;
    // it hides frame1(4) first, so the "cheque without bank" case can check that the command made
    // that frame visible again.
    auto cheque = [](const char* banco, const char* numero) {
        return [=](M& m) {
            m.FormaDePagoVXQ1.SetFormapago("C");
            m.FormaDePagoVXQ1.SetBanco(banco);
            m.FormaDePagoVXQ1.SetNumcheque(numero);
            m.Control("frame1(4)").SetVisible(false);
        };
    };
    // Worked cases: box 146 at 1,500 brings the informative "below the balance" notice before the
    // closing one, while 99 against 180 at 100 brings no notice; cheque numbers "" and "0" ask for
    // a number, "000" is refused as not valid, and "ABC" and "123" pass.
    const std::vector<CasoComando> casos = {
        {"nothing found", [](M&) {}, {{kNoHay, ui::vbExclamation}}, false, 2, 0},
        {"amount to pay below the balance",
         [](M& m) { m.TxtValor(146).SetTexto("1,500"); },
         {{kMenor, ui::vbInformation}, {kNoHay, ui::vbExclamation}}, false, 2, 0},
        {"amount to pay above the balance: listed, no notice",
         [](M& m) {
             m.TxtValor(146).SetTexto("99");
             m.TxtValor(180).SetTexto("100");
         },
         {}, true, 2, 0},
        {"rectifying without the income tax: no comparison",
         [](M& m) {
             m.Opcion("OptRectifica").Selecciona(1);
             m.Check("ChkITF").SetValor(1);
             m.TxtValor(146).SetTexto("1,500");
         },
         {{kNoHay, ui::vbExclamation}}, false, 2, 0},
        {"new declaration, ITF unanswered, after the notice",
         [&](M& m) {
             nueva(m);
             m.Opcion("OptITF").Limpia();
             m.TxtValor(146).SetTexto("1,500");
             m.Tab("SSTab1").SetTab(3);
         },
         {{kMenor, ui::vbInformation}, {kItf, ui::vbCritical}}, false, 0, 0},
        {"new declaration already stored",
         [&](M& m) {
             nueva(m);
             m.sPermiteNueva = "N";
         },
         {{kExiste, ui::vbCritical}}, false, 0, 0},
        {"existing declaration, ITF unanswered", [](M& m) { m.Opcion("OptITF").Limpia(); },
         {{kNoHay, ui::vbExclamation}}, false, 2, 0},
        {"cheque without bank", cheque("XX", "123"), {{"Ingrese el banco.", ui::vbCritical}}, false, 0, 4},
        {"cheque with blank bank", cheque("  ", "123"), {{"Ingrese el banco.", ui::vbCritical}}, false, 0, 4},
        {"cheque number empty", cheque("01", ""), {{"Debe ingresar el número de cheque.", ui::vbCritical}}, false, 0, 4},
        {"cheque number 0", cheque("01", "0"), {{"Debe ingresar el número de cheque.", ui::vbCritical}}, false, 0, 4},
        {"cheque number 000", cheque("01", "000"), {{"Número de cheque no es válido.", ui::vbCritical}}, false, 0, 4},
        {"cheque number ABC", cheque("01", "ABC"), {{kNoHay, ui::vbExclamation}}, false, 2, 0},
        {"cheque number 123", cheque("01", "123"), {{kNoHay, ui::vbExclamation}}, false, 2, 0},
        {"an error ends the run before the list",
         [&](M& m) {
             // The bank error and the missing telephone are both present, yet only the bank box
             // appears and no list is shown, so an error stops the run before the list.
             cheque("XX", "1")(m);
             m.Campo("TxtTelefono").SetTexto("1");
         },
         {{"Ingrese el banco.", ui::vbCritical}}, false, 0, 4},
        {"inconsistencies while on the complementary tab",
         [](M& m) {
             m.Campo("TxtTelefono").SetTexto("1");
             // Starting on tab 5, the list callback still sees tab 0 (checked below), and the
             // command leaves tab 5 selected again afterwards.
             m.Tab("SSTab1").SetTab(5);
         },
         {}, true, 2, 5},
        {"the rule set refuses", [](M& m) {
             // A new declaration with an empty taxpayer combo is refused by the rule set with a
             // single box and the state 0.
             m.iAccion = 0;
             m.Combo("CmbRuc").Clear();
         }, {{"Debe seleccionar un Contribuyente.", ui::vbCritical}}, false, 0, 0},
    };
    for (const CasoComando& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Emptied before each case so that rows written by one case cannot affect the next.
        db().Execute("DELETE * FROM TMPF945SOCIOS");
        M modelo;
        DeclaracionCorrecta(modelo, db());
        c.prepara(modelo);
        // Set to "A" so that a command which failed to empty it first would show up as a wrong
        // acceptance.
        modelo.gsAceptado = "A";   // the command empties it first
        bool mostrada = false;
        int pestanaLista = -1;
        ui::MsgBoxScript script;
        // The third argument stands in for showing the list window: it records that the list was
        // shown and the tab selected at that moment, then accepts as the window's save button
        // would.
        rules::CmdValidar_Click(modelo, db(), [&] {
            mostrada = true;
            pestanaLista = modelo.Tab("SSTab1").Tab();
            modelo.gsAceptado = "A";
        });
        std::vector<Caja> vistas;
        for (const auto& r : script.Records()) {
            vistas.push_back({r.prompt, r.icon});
            // Every box carries the model's caption as its title, whatever its icon.
            EXPECT_EQ(r.title, modelo.Caption);
        }
        EXPECT_EQ(vistas, c.cajas);
        EXPECT_EQ(mostrada, c.lista);
        if (mostrada) {
            EXPECT_EQ(pestanaLista, 0);
        }
        EXPECT_EQ(modelo.giEstadoDecl, c.estado);
        if (c.pestana >= 0) {
            EXPECT_EQ(modelo.Tab("SSTab1").Tab(), c.pestana);
        }
        if (c.nombre == "cheque without bank") {
            EXPECT_TRUE(modelo.Control("frame1(4)").Visible());
        }
        if (c.nombre == "new declaration already stored") {
            EXPECT_EQ(modelo.UltimoFoco(), "CmbRuc");
        }
        // The mouse pointer must be back to 0 after every case, including those that stop early.
        EXPECT_EQ(ui::ScreenMousePointer(), 0);
    }
}

// A new declaration that rectifies the income tax only: the rectification answers close the ITF
// question, which the command then does not ask for; ticking the ITF as well opens it again, and
// the command asks for it.
TEST_F(Validar, NewDeclarationRectifyingTheIncomeTaxOnlyIsNotAskedTheItfQuestion) {
    M modelo;
    DeclaracionCorrecta(modelo, db());
    questions::Cuestionario q(modelo, db());
    modelo.iAccion = 0;
    EligeItem(modelo, "CmbRuc", kRucDecl + "    DISTRIBUIDORA");
    modelo.sPermiteNueva = "S";
    modelo.Opcion("OptITF").Limpia();   // a new declaration starts with the question unanswered
    ui::MsgBoxScript script;
    modelo.Opcion("OptRectifica").Selecciona(1);
    modelo.Check("ChkRenta").SetValor(1);
    // Precondition: with only the income tax rectified, the ITF answer is already disabled before
    // the command runs.
    ASSERT_FALSE(modelo.Opcion("OptITF").Enabled(0));
    // Runs the command once on a cleared script and returns just the prompts of that run, so the
    // two runs below are judged separately.
    auto valida = [&] {
        script.Clear();
        rules::CmdValidar_Click(modelo, db(), [&] { modelo.gsAceptado = "A"; });
        std::vector<std::string> textos;
        for (const auto& r : script.Records()) textos.push_back(r.prompt);
        return textos;
    };
    const std::vector<std::string> primera = valida();
    EXPECT_EQ(std::count(primera.begin(), primera.end(), kItf), 0) << ::testing::PrintToString(primera);
    EXPECT_EQ(modelo.giEstadoDecl, 2);
    modelo.Check("ChkITF").SetValor(1);
    ASSERT_TRUE(modelo.Opcion("OptITF").Enabled(0));
    const std::vector<std::string> segunda = valida();
    ASSERT_FALSE(segunda.empty());
    // Once ChkITF is ticked the question opens again, and the ITF box is the last one shown.
    EXPECT_EQ(segunda.back(), kItf);
}

TEST_F(Validar, TheListWindowShowsPrintsAndAccepts) {
    // The telephone "1" and the emptied box 300 give exactly the two list lines checked below.
    m.Campo("TxtTelefono").SetTexto("1");
    m.TxtValor(300).SetTexto("");
    auto impresora = std::make_shared<print::RecordingPrinter>();
    print::SetDefaultPrinter(impresora);
    ui::MsgBoxScript script;
    ui::ModalHook hook;
    bool vista = false;
    hook.ThenAs<form::FrmConsist>([&](form::FrmConsist& f) {
        vista = true;
        EXPECT_EQ(f.Caption(), "Inconsistencias detectadas");
        EXPECT_FALSE(f.ControlBox());
        EXPECT_EQ(f.Width(), 8250);
        EXPECT_EQ(f.Height(), 4125);
        EXPECT_EQ(f.Label1().Caption(), "En su declaración se han detectado las siguientes inconsistencias :");
        EXPECT_EQ(f.TxtPreliminar().Text(),
                  "Identificación-Datos Generales : Ingrese su número de teléfono o un número de referencia\r\n"
                  "Estados Financieros - Activo : Debe registrar valores en el Activo \r\n");
        EXPECT_TRUE(f.TxtPreliminar().Locked());
        EXPECT_EQ(f.TxtPreliminar().ScrollBars(), 3);
        EXPECT_EQ(f.cmdImprimir().Caption(), "&Imprimir");
        // Printing happens while the modal list is open; the job is counted after the window
        // closes.
        f.cmdImprimir().SetValue(true);
        EXPECT_TRUE(f.isVisible());
        // Closing from the title bar is refused and acceptance stays empty until "&Grabar" is
        // pressed.
        EXPECT_FALSE(f.close());   // the title bar cannot close it
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(m.gsAceptado, "");
        f.CmdGrabar().SetValue(true);
    });
    form::Validar(m, db());
    print::SetDefaultPrinter(nullptr);
    EXPECT_TRUE(vista);
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(m.gsAceptado, "A");
    EXPECT_EQ(m.giEstadoDecl, 2);
    EXPECT_TRUE(script.Records().empty());   // accepted: no closing message
    // One print job, and its texts must contain both inconsistencies.
    ASSERT_EQ(impresora->jobs().size(), 1u);
    int encontradas = 0;
    for (const auto& t : impresora->texts())
        if (t.item.text.find("Debe registrar valores en el Activo") != std::string::npos ||
            t.item.text.find("Ingrese su número de teléfono") != std::string::npos)
            ++encontradas;
    EXPECT_EQ(encontradas, 2);
}

// Without a printer the list's "&Imprimir" writes a PDF file and says where it is.
TEST_F(Validar, WithoutAPrinterTheListSaysWhereItsFileIs) {
    testsupport::SinImpresora sin;
    // The file-output path is reached only without a default printer, so the test is skipped where
    // one exists.
    if (sin.HayImpresora()) GTEST_SKIP() << "a default printer exists on this machine";
    m.Campo("TxtTelefono").SetTexto("1");
    m.TxtValor(300).SetTexto("");
    ui::MsgBoxScript script;
    ui::ModalHook hook;
    std::vector<ui::MsgBoxRecord> alImprimir;
    hook.ThenAs<form::FrmConsist>([&](form::FrmConsist& f) {
        f.cmdImprimir().click();
        // Snapshot taken before "&Grabar", so only the boxes raised by printing are counted.
        alImprimir = script.Records();
        f.CmdGrabar().click();
    });
    form::Validar(m, db());
    EXPECT_TRUE(hook.Errors().empty());
    const auto archivos = sin.Archivos();
    ASSERT_EQ(archivos.size(), 1u);
    EXPECT_EQ(archivos[0].extension(), ".pdf");
    ASSERT_EQ(alImprimir.size(), 1u);
    EXPECT_EQ(alImprimir[0].prompt, testsupport::SinImpresora::Mensaje(archivos[0]));
    EXPECT_EQ(alImprimir[0].icon, ui::vbInformation);
    EXPECT_EQ(alImprimir[0].title, "Impresión");
}

TEST_F(Validar, TheListIsPrintedThroughThePdfPrinter) {
    m.Campo("TxtTelefono").SetTexto("1");
    // One inconsistency guarantees the list has content to print.
    ASSERT_EQ(rules::ValidaDeclaracion(m, db(), "0").lineas.size(), 1u);
    const auto pdf = std::filesystem::path(Prog().gsSysPath) / "lista.pdf";
    ::setenv("TAXDESK_PRINT_PDF", pdf.c_str(), 1);
    print::SetDefaultPrinter(nullptr);
    {
        std::string aceptado;
        form::FrmConsist f(aceptado);
        f.Load();
        f.cmdImprimir().SetValue(true);
    }
    ::unsetenv("TAXDESK_PRINT_PDF");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

}  // namespace
