// The box assistants' windows and the annex boxes' keys on the real widgets: key sequences per
// box class in both annex windows, the additions' pages (Tab and Shift+Tab across their turn too),
// the distribution dialog's variants, an annex whose additions and deductions are entered through
// their assistants, and the pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <filesystem>

#include "Anexo.h"
#include "Teclado.h"
#include "core/Enrutador.h"
#include "model/DeclaracionModelo.h"
#include "regimes/Lecturas.h"
#include "regimes/ui/VentanaAnexo.h"
#include "regimes/ui/VentanaAsistente.h"
#include "shell/Formularios.h"
#include "support/Focos.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/TextBox.h"
#include "ui/ScrollBar.h"

#ifndef TAXDESK_CAPTURAS
// A build can set another folder; otherwise the pictures go to "screenshots" under the working
// directory.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

using regimes::frmDetalleHidrocarburos;
using regimes::frmDetalleMineras;

class AsistenteVentana : public ConAnexo {
protected:
    void SetUp() override {
        ConAnexo::SetUp();
        // Registers the forms so that AbrirFormulario can open them by name.
        shell::RegistraFormularios();
    }
    void TearDown() override {
        // Clears DeclaracionModelo's shared array, which the distribution test reads, before the
        // base fixture resets the program state.
        model::DeclaracionModelo::BorrarArray();
        ConAnexo::TearDown();
    }
};

// Returns what the opened form returns, such as the assistant's total as text.
vb::Variant AbreRouter(const std::string& clave, int accion, const std::string& valor,
                 const std::vector<vb::Variant>& parametros) {
    return core::AbrirFormulario(kRuc, accion, clave, valor, "", false, "", parametros);
}

void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    // A picture that cannot be saved fails the test instead of being silently missing.
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// Row i of a window's TxtMonto control array.
ui::TextBox& Monto(const ui::Layout& l, int i) { return l.Get<ui::TextBox>("TxtMonto", i); }

// ---- the annex boxes' keys ---------------------------------------------------------------------

struct Secuencia {
    const char* que;
    // A negative box number selects the description's rate box, so one case list serves both annex
    // windows.
    int caja;            // -1 the rate box
    std::string antes;   // the box's text first
    QString teclas;
    std::string queda;
};

template <class F>
void Secuencias(F& f, const regimes::DescripcionAnexo& d, const std::vector<Secuencia>& casos) {
    for (const Secuencia& c : casos) {
        SCOPED_TRACE(std::string(c.que) + " " + d.clave);
        ui::TextBox& t = f.TxtValor(c.caja < 0 ? d.roles.tasa : c.caja);
        t.setFocus();
        t.SetText(c.antes);
        // Puts the cursor at the end, so the keys add to the text already there.
        t.setCursorPosition(static_cast<int>(t.text().size()));
        for (const QChar ch : c.teclas) {
            // Backspace goes as its key; a character above 127, such as 'ñ', is sent as Key_Ntilde
            // carrying that text; every other character is sent by its Latin-1 code.
            if (ch == QChar('\b')) QTest::keyClick(&t, Qt::Key_Backspace);
            else if (ch.unicode() > 127) QTest::sendKeyEvent(QTest::Click, &t, Qt::Key_Ntilde, QString(ch), Qt::NoModifier);
            else QTest::keyClick(&t, ch.toLatin1());
        }
        EXPECT_EQ(t.Text(), c.queda);
        // Emptied so the next case starts from a clear box.
        t.SetText("");
    }
}

TEST_F(AsistenteVentana, EveryAnnexBoxTakesOnlyItsCharacters) {
    // Box 0 upper-cases and drops '-', 'ñ' and space ("a-ñ 1b" gives "A1B"); box 1 keeps the space
    // and drops the comma; the rate allows three whole digits and two decimals ("100.501" gives
    // "100.50").
    const std::vector<Secuencia> casos = {
        {"box 0", 0, "", QString::fromUtf8("a-ñ 1b"), "A1B"},
        {"box 1", 1, "", QString::fromUtf8("a b,c"), "A BC"},
        {"box 5 minus to the front once", 5, "123", "--", "-123"},
        {"box 7 minus into an empty box", 7, "", "-5", "-5"},
        {"box 6 refuses the minus", 6, "", "-5", "5"},
        {"rate: three whole digits", -1, "", "1005", "100"},
        {"rate: 100.50 then nothing", -1, "", "100.501", "100.50"},
        {"rate: one point", -1, "", "1..5", "1.5"},
        {"box 8 refuses letters", 8, "", "7x", "7"},
        {"additions refuse Backspace", 99, "300", "\b", "300"},
    };
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        std::vector<Secuencia> h = casos;
        // The additions box is 18 in the hydrocarbon window and 17 in the mining one.
        h.back().caja = 18;
        Secuencias(f, f.Descripcion(), h);
        // A refused key marks the annex.
        EXPECT_TRUE(f.Motor().Modificado());
        // The edit form with the focus, and the loaded form back when leaving.
        f.TxtValor(9).SetText("(1,234)");
        // Focus shows the edit form: "(1,234)" turns into "1234" in box 9 and "-1234" in box 7,
        // and Tab out of box 7 brings back "(1,234)".
        f.TxtValor(9).setFocus();
        EXPECT_EQ(f.TxtValor(9).Text(), "1234");
        f.TxtValor(7).SetText("(1,234)");
        f.TxtValor(7).setFocus();
        EXPECT_EQ(f.TxtValor(7).Text(), "-1234");
        QTest::keyClick(&f.TxtValor(7), Qt::Key_Tab);
        EXPECT_EQ(f.TxtValor(7).Text(), "(1,234)");
        f.TxtValor(25).SetText("12.5");
        f.TxtValor(25).setFocus();
        EXPECT_EQ(f.TxtValor(25).Text(), "12.50");
        // Queued before Cancel, so any message box that Cancel raises on the modified annex is
        // answered No.
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    hook.ThenAs<frmDetalleMineras>([&](frmDetalleMineras& f) {
        std::vector<Secuencia> m = casos;
        m.back().caja = 17;
        Secuencias(f, f.Descripcion(), m);
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    // The hook runs each callback on the window shown next; the hydrocarbon window gets four
    // parameters and the mining window three.
    AbreRouter("frmDetalleHidrocarburos", 1, "", {"0", "", "1", "1"});
    AbreRouter("frmDetalleMineras", 1, "", {"0", "", "1"});
    EXPECT_EQ(hook.Shown().size(), 2u);
    EXPECT_TRUE(hook.Errors().empty());
}

// ---- an annex with its assistants ---------------------------------------------------------------

TEST_F(AsistenteVentana, ANewBlockGetsItsAdditionsAndDeductionsThroughTheAssistants) {
    ui::ModalHook hook;
    hook.ThenAs<frmDetalleHidrocarburos>([&](frmDetalleHidrocarburos& f) {
        // The valid steps are typed on the real widgets; the dates lose their '/' because the mask
        // supplies them.
        for (const auto& [caja, texto] : Valido("B7", regimes::Regimen::Hidrocarburos)) {
            if (caja == -2 || caja == -3) {
                std::string digitos;
                for (char c : texto)
                    if (c != '/') digitos += c;
                TecleaYSale(caja == -2 ? static_cast<QWidget&>(f.mkeFecFirma) : f.mkeFecVigencia, digitos);
            } else {
                TecleaYSale(f.TxtValor(caja), texto);
            }
        }
        // A digit on the additions box opens its assistant.
        f.TxtValor(18).setFocus();
        // The first digit opens the additions assistant, which stays modal until it saves; after
        // that the number box is disabled and the box holds the assistant's 1500.
        QTest::keyClicks(&f.TxtValor(18), "1");
        QApplication::processEvents();
        EXPECT_FALSE(f.TxtValor(0).Enabled());
        EXPECT_EQ(regimes::V(f.TxtValor(18).Text()), 1500);
        // A double click opens the deductions assistant; only the magnitude is checked, so either
        // sign of 200 passes.
        QTest::mouseDClick(&f.TxtValor(19), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(std::fabs(regimes::V(f.TxtValor(19).Text())), 200);
        // The taxable income follows: 2,000 of profit, plus 1,500, less 200; the focus went on to it
        // from the deductions' box once their assistant closed, so it shows its amount as edited.
        EXPECT_EQ(f.focusWidget(), &f.TxtValor(20));
        EXPECT_EQ(f.TxtValor(20).Text(), "3300");
        // No message box appeared; on failure the last prompt is printed.
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    hook.ThenAs<regimes::DetAdicionesMH>([&](regimes::DetAdicionesMH& a) {
        EXPECT_EQ(a.Caption(), "Hidrocarburos - Asistente de Cálculo de Adiciones - Anexo  1");
        const ui::Layout& l = a.Controls();
        // 1234 here plus 266 on row 26 gives the total of 1,500.
        TecleaYSale(Monto(l, 0), "1234");
        // Enter on row 12 turns to page 2 with the focus on row 13.
        Monto(l, 12).setFocus();
        // Enter on row 12 turns to page 2: the scrollbar goes to 2, the first frame hides and the
        // focus moves to row 13.
        QTest::keyClick(&Monto(l, 12), Qt::Key_Return);
        EXPECT_EQ(l.Get<ui::VScrollBar>("VScroll1").Value(), 2);
        EXPECT_FALSE(l.Get<ui::Frame>("fraAdicion01").isVisible());
        EXPECT_TRUE(l.Get<ui::Frame>("fraAdicion02").isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &Monto(l, 13));
        TecleaYSale(Monto(l, 26), "266");
        Monto(l, 26).setFocus();
        // Enter on row 26 leaves the focus on row 26.
        QTest::keyClick(&Monto(l, 26), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &Monto(l, 26));
        Captura(a, "DetAdicionesMH_pagina2");
        l.Get<ui::VScrollBar>("VScroll1").SetValue(1);
        EXPECT_TRUE(l.Get<ui::Frame>("fraAdicion01").isVisible());
        Captura(a, "DetAdicionesMH_pagina1");
        // The total shows a thousands separator, while the stored columns below hold "1500"
        // without one.
        EXPECT_EQ(l.Get<ui::TextBox>("TxtTotal").Text(), "1,500");
        QTest::mouseClick(&l.Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
    });
    hook.ThenAs<regimes::DetDeduccionesMH>([&](regimes::DetDeduccionesMH& d) {
        const ui::Layout& l = d.Controls();
        TecleaYSale(Monto(l, 7), "200");
        Captura(d, "DetDeduccionesMH");
        QTest::mouseClick(&l.Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
    });
    AbreRouter("frmDetalleHidrocarburos", 1, "", {"0", "", "1", "1"});
    EXPECT_EQ(hook.Shown().size(), 3u);
    EXPECT_TRUE(hook.Errors().empty());
    // Stored column names count rows from one: row 26 is saved as mto_adicion_27 and deduction row
    // 7 as mto_deduc_8.
    const auto anexo = Fila("TMPF941HIDROCAR", "B7");
    EXPECT_EQ(anexo.at("mto_adiciones"), "1500");
    EXPECT_EQ(std::fabs(regimes::V(anexo.at("mto_deduccione"))), 200);
    EXPECT_EQ(Fila("TMPF943ADMINH", "B7").at("mto_adicion_tot"), "1500");
    EXPECT_EQ(Fila("TMPF943ADMINH", "B7").at("mto_adicion_27"), "266");
    EXPECT_EQ(Fila("TMPF943DEMINH", "B7").at("mto_deduc_8"), "200");
}

// Tab from row 12 and Shift+Tab from row 13 cross the page turn of the additions, a hydrocarbon
// block's and a mining concession's alike: the focus goes straight to the neighbouring row, its
// page shown; a row of the first page is corrected after Enter has turned to the second.
TEST_F(AsistenteVentana, TabAndShiftTabCrossTheAdditionsPageTurn) {
    // The same walk over a hydrocarbon block, "B7" with type "H", and a mining concession, "C-9"
    // with type "M".
    for (const auto& [tipo, numero] : std::vector<std::pair<std::string, std::string>>{{"H", "B7"}, {"M", "C-9"}}) {
        SCOPED_TRACE(tipo);
        ui::ModalHook hook;
        hook.ThenAs<regimes::DetAdicionesMH>([&](regimes::DetAdicionesMH& a) {
            const ui::Layout& l = a.Controls();
            Monto(l, 12).setFocus();
            // A "5" on row 12, then Enter, to reach page 2 before the Tab steps.
            QTest::keyClicks(&Monto(l, 12), "5");
            QTest::keyClick(&Monto(l, 12), Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget(), &Monto(l, 13));
            struct Paso {
                Qt::Key tecla;
                int fila, pagina;
            };
            // Back to row 12 on page 1, forward to row 13 on page 2, then back to 12 again.
            for (const Paso& p : {Paso{Qt::Key_Backtab, 12, 1}, Paso{Qt::Key_Tab, 13, 2}, Paso{Qt::Key_Backtab, 12, 1}}) {
                testsupport::Focos focos;
                QTest::keyClick(QApplication::focusWidget(), p.tecla);
                // Focos records every widget that gets the focus, so exactly one entry shows the
                // focus went straight to the row with nothing in between.
                EXPECT_EQ(focos.Recibidos(), std::vector<QWidget*>{&Monto(l, p.fila)}) << p.fila;
                EXPECT_EQ(l.Get<ui::VScrollBar>("VScroll1").Value(), p.pagina);
                EXPECT_EQ(l.Get<ui::Frame>("fraAdicion01").isVisible(), p.pagina == 1);
                EXPECT_EQ(l.Get<ui::Frame>("fraAdicion02").isVisible(), p.pagina == 2);
            }
            // End and Backspace remove the "5", then "7" replaces it: the row fixed after the page
            // turn.
            QTest::keyClick(&Monto(l, 12), Qt::Key_End);
            QTest::keyClick(&Monto(l, 12), Qt::Key_Backspace);
            QTest::keyClicks(&Monto(l, 12), "7");
            QTest::mouseClick(&l.Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
        });
        // The assistant returns its total as text, here the single amount "7", which is stored as
        // mto_adicion_13.
        EXPECT_EQ(AbreRouter("DetAdicionesMH", 1, "", {"1", numero, tipo}), vb::Variant(std::string("7")));
        EXPECT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(Fila("TMPF943ADMINH", numero).at("mto_adicion_13"), "7");
    }
}

// Tab goes round the rows of a hydrocarbon block's additions in their order, "&Aceptar",
// "&Cancelar" and back to row 0, and Shift+Tab round the other way, each row's page shown as the
// focus reaches it.
TEST_F(AsistenteVentana, TabGoesRoundTheAdditionsAndTheButtonsTurningThePages) {
    ui::ModalHook hook;
    hook.ThenAs<regimes::DetAdicionesMH>([&](regimes::DetAdicionesMH& a) {
        const ui::Layout& l = a.Controls();
        const int filas = a.Motor().Filas();
        // The first row index of page 2; rows before it belong to page 1.
        const int segunda = regimes::DetAdicionesMH::Descripcion().primeraPagina2;
        ASSERT_GT(segunda, 0);
        // The Tab ring: every row in order, then "&Aceptar" and "&Cancelar".
        std::vector<QWidget*> vuelta;
        for (int i = 0; i < filas; ++i) vuelta.push_back(&Monto(l, i));
        vuelta.push_back(&l.Get<ui::CommandButton>("CmdGrabar"));
        vuelta.push_back(&l.Get<ui::CommandButton>("cmdCancelar"));
        ASSERT_EQ(QApplication::focusWidget(), &Monto(l, 0));
        // Checks the widget at ring position k; for the rows it also checks the page, while the
        // buttons keep whatever page is shown.
        auto revisa = [&](std::size_t k) {
            EXPECT_EQ(QApplication::focusWidget(), vuelta[k]) << k;
            if (static_cast<int>(k) >= filas) return;
            const int pagina = static_cast<int>(k) < segunda ? 1 : 2;
            EXPECT_EQ(l.Get<ui::VScrollBar>("VScroll1").Value(), pagina) << k;
            EXPECT_EQ(l.Get<ui::Frame>("fraAdicion01").isVisible(), pagina == 1) << k;
            EXPECT_EQ(l.Get<ui::Frame>("fraAdicion02").isVisible(), pagina == 2) << k;
        };
        // Drives the keys over every position of the ring and calls revisa at each one the focus
        // reaches.
        testsupport::DaLaVuelta(vuelta.size(), revisa);
        QTest::mouseClick(&l.Get<ui::CommandButton>("cmdCancelar"), Qt::LeftButton);
    });
    AbreRouter("DetAdicionesMH", 1, "", {"1", "B7", "H"});
    EXPECT_EQ(hook.Shown().size(), 1u);
    EXPECT_TRUE(hook.Errors().empty());
}

// ---- the distribution dialog ---------------------------------------------------------------------

TEST_F(AsistenteVentana, TheDistributionDialogByBox) {
    struct Caso {
        std::string valor;
        std::vector<vb::Variant> parametros;
        std::string caption;
        bool compacta;
        std::string casilla0;
        std::string captura;
    };
    // Box 477 gives the compact two-row dialog and box 486 the full five-row one; an empty box
    // with annex " 1", number "L9" and type "H" gives the annex's distribution.
    for (const Caso& c : {Caso{"477", {"", "", "", ""}, "Enajenación de Valores y Bienes Muebles", true, "432",
                               "frmPerGan_dos_filas"},
                          Caso{"486", {"", "", "", ""}, "Distribución Legal de la Renta", false, "434",
                               "frmPerGan_cinco_filas"},
                          Caso{"", {"", " 1", "L9", "H"}, "Distribución Legal de la Renta", false, "", ""}}) {
        SCOPED_TRACE(c.valor);
        ui::ModalHook hook;
        hook.ThenAs<regimes::frmPerGan>([&](regimes::frmPerGan& p) {
            const ui::Layout& l = p.Controls();
            EXPECT_EQ(p.Caption(), c.caption);
            EXPECT_EQ(l.Get<ui::Label>("lblCas", 0).Caption(), c.casilla0);
            EXPECT_EQ(Monto(l, 2).isVisible(), !c.compacta);
            if (c.compacta) {
                EXPECT_EQ(l.Get<ui::Frame>("fraDeduccion").Height(), 1800);
                // In the compact form the frame is moved up by 450 from 510, to 60.
                EXPECT_EQ(l.Get<ui::Frame>("fraDeduccion").Top(), 510 - 450);
                EXPECT_EQ(l.Get<ui::TextBox>("TxtTotal").Top(), 1360);
                EXPECT_EQ(l.Get<ui::CommandButton>("CmdGrabar").Top(), 1900);
            }
            TecleaYSale(Monto(l, 0), "1000");
            TecleaYSale(Monto(l, 1), "250");
            // 1000 plus 250, shown with a separator.
            EXPECT_EQ(l.Get<ui::TextBox>("TxtTotal").Text(), "1,250");
            if (!c.captura.empty()) Captura(p, c.captura);
            QTest::mouseClick(&l.Get<ui::CommandButton>("CmdGrabar"), Qt::LeftButton);
        });
        EXPECT_EQ(AbreRouter("frmpergan", 1, c.valor, c.parametros).toText(), "1,250");
        EXPECT_TRUE(hook.Errors().empty());
    }
    EXPECT_EQ(model::DeclaracionModelo::gaDetallePyG(477, 432), "1,000");
    EXPECT_EQ(model::DeclaracionModelo::gaDetallePyG(486, 435), "250");
    // Only the annex case writes a row to the distribution table, keyed by number "L9".
    EXPECT_EQ(Fila("TMPF941DISLEG", "L9").at("mto_tot"), "1250");
}

}  // namespace
}  // namespace pruebas
