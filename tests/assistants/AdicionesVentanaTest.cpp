// The additions and deductions assistants' windows, opened through the router and driven with the
// keyboard and the mouse (offscreen): the pages and their Enter, Tab and Shift+Tab across the page
// turn, the "Otros" line and its norm list, grouped amounts, a sent declaration's look, a failing
// acceptance; the pictures of both windows (both pages of box 103); and the road from the
// declaration form's boxes 103 and 136 through the norm list and its entry back to the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <sqlite3.h>

#include "Fixtura.h"
#include "assistants/ui/Adiciones.h"
#include "assistants/ui/Normas.h"
#include "core/Enrutador.h"
#include "form/Frm943.h"
#include "support/Focos.h"
#include "support/FormulariosGrabados.h"
#include "support/RotuloEntero.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

#ifndef TAXDESK_CAPTURAS
// Without a build-supplied TAXDESK_CAPTURAS, the pictures go to a "screenshots" directory relative
// to the working directory.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace {

using assistants::VentanaAdiciones;
using asistentes::kRuc;

// Each test opens one assistant window through the router with Abre and drives it inside the modal
// hook's handler, so every check on the window runs while the window is shown.
class AdicionesVentana : public asistentes::ConBase {
protected:
    void SetUp() override {
        ConBase::SetUp();
        // Registers the additions windows with the router so that keys such as "frmAnexo103" and
        // "frmAnexo105" resolve to a VentanaAdiciones.
        assistants::RegistraAdiciones();
    }
    // The handler is queued before AbrirFormulario because the window is shown modally and the
    // body must close it. The "1,000" and "(200)" passed here reach the engine as sCasilla481 and
    // sCasilla483, as the first test checks. The router's return value is the assistant's result.
    vb::Variant Abre(const std::string& clave, std::function<void(VentanaAdiciones&)> cuerpo, int accion = 1,
                     bool historico = false, const std::string& correl = "", const std::string& ruc = kRuc) {
        ui::ModalHook hook;
        hook.ThenAs<VentanaAdiciones>([&](VentanaAdiciones& v) { cuerpo(v); });
        vb::Variant r = core::AbrirFormulario(ruc, accion, clave, "1,000", "(200)", historico, correl, {});
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        // Exactly one modal window must have been shown.
        EXPECT_EQ(hook.Shown().size(), 1u);
        return r;
    }
    std::string Det(const std::string& casilla) {
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM DET WHERE DOC_ID_D=? AND CASILLA=?", jet::dbOpenSnapshot,
                                               {kRuc, casilla});
        return rs.Eof() ? "<none>" : rs["i_valor"].toText();
    }
};

void Enfoca(QWidget& w) {
    w.setFocus();
    // Processing events lets focus-in handlers run before the next key arrives, and page turns
    // depend on them.
    QApplication::processEvents();
}

void Teclea(ui::TextBox& caja, const char* texto) {
    Enfoca(caja);
    // The keys are sent only after the box has the focus, so the window's own key handling sees
    // them as it would a user's.
    QTest::keyClicks(&caja, texto);
}

void Clic(ui::CommandButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }

void Captura(QWidget& w, const std::string& nombre) {
    // The directory is created on each call. A failed save counts as a test failure without
    // stopping the test.
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// The kind of norm chosen in the entry's list with the Down key, as the user does.
void Elige(ui::ComboBox& combo, const std::string& codigo) {
    Enfoca(combo);
    // The code sits in the last ten characters of each list item, trimmed. The loop stops at the
    // last item, so an absent code leaves that item selected and the assertion below fails.
    while (vb::Trim(vb::Right(combo.List(combo.ListIndex()), 10)) != codigo && combo.ListIndex() + 1 < combo.ListCount())
        QTest::keyClick(&combo, Qt::Key_Down);
    ASSERT_EQ(vb::Trim(vb::Right(combo.List(combo.ListIndex()), 10)), codigo);
}

TEST_F(AdicionesVentana, PagesTurnByEnterAndTheScrollBarAndTheOtrosLineOpensTheNormList) {
    fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(kRuc), {{"casilla", "530"}, {"i_valor", "4500"},
                                                                          {"idcasilla", "01"}, {"cNumero", "0"}}));
    testsupport::FormulariosGrabados normas({"frmAnexo136"});
    normas.resultado = [](const testsupport::Apertura&) { return vb::Variant(std::string("1,500")); };
    const vb::Variant r = Abre("frmAnexo103", [&](VentanaAdiciones& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 103");
        EXPECT_FALSE(v.ControlBox());
        EXPECT_EQ(v.Motor().sCasilla481, "1,000");
        EXPECT_EQ(v.Motor().sCasilla483, "(200)");
        EXPECT_TRUE(v.Pagina(1).Visible());
        EXPECT_FALSE(v.Pagina(2).Visible());
        EXPECT_EQ(v.VScroll1()->Value(), 1);
        EXPECT_TRUE(v.TxtMonto(0).HasFocus());
        EXPECT_EQ(v.TxtMonto(10).Text(), "4,500");
        EXPECT_EQ(v.Total().Text(), "4,500");
        Captura(v, "FrmAnexo103_pagina1");
        // An eleventh digit is refused; the line shows grouped once left.
        Teclea(v.TxtMonto(12), "99999999999");
        EXPECT_EQ(v.TxtMonto(12).Text(), "9999999999");
        QTest::keyClick(&v.TxtMonto(12), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(v.VScroll1()->Value(), 2);
        EXPECT_FALSE(v.Pagina(1).Visible());
        EXPECT_TRUE(v.Pagina(2).Visible());
        EXPECT_TRUE(v.TxtMonto(13).HasFocus());
        EXPECT_EQ(v.TxtMonto(12).Text(), "9,999,999,999");
        // 9,999,999,999 plus the preloaded 4,500 gives 10,000,004,499.
        EXPECT_EQ(v.Total().Text(), "10,000,004,499");
        // Enter on line 25 moves to "Otros"; a digit there opens the list and is not typed.
        Enfoca(v.TxtMonto(25));
        QTest::keyClick(&v.TxtMonto(25), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(v.TxtMonto(26).HasFocus());
        QTest::keyClicks(&v.TxtMonto(26), "7");
        QApplication::processEvents();
        ASSERT_EQ(normas.aperturas.size(), 1u);
        EXPECT_EQ(normas.aperturas[0].Prop("sCasilla"), "546");
        EXPECT_EQ(v.TxtMonto(26).Text(), "1,500");
        EXPECT_TRUE(v.TxtMonto(26).HasFocus());
        // Enter there opens it again, then moves on to "&Aceptar".
        QTest::keyClick(&v.TxtMonto(26), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(normas.aperturas.size(), 2u);
        EXPECT_TRUE(v.CmdGrabar().HasFocus());
        // The second opening also returned 1,500, so the total is 9,999,999,999 + 4,500 + 1,500 =
        // 10,000,005,999.
        EXPECT_EQ(v.Total().Text(), "10,000,005,999");
        Captura(v, "FrmAnexo103_pagina2");
        v.VScroll1()->SetValue(1);
        EXPECT_TRUE(v.Pagina(1).Visible());
        EXPECT_TRUE(v.TxtMonto(0).HasFocus());
        Clic(v.CmdGrabar());
    });
    // The result and the stored values are plain digits, without grouping.
    EXPECT_EQ(r, vb::Variant(std::string("10000005999")));
    EXPECT_EQ(Det("532"), "9999999999");
    EXPECT_EQ(Det("546"), "1500");
}

// Tab from line 12 and Shift+Tab from line 13 cross the page turn: the focus goes straight to the
// neighbouring line, its page shown; a line of the first page is corrected after Enter has turned
// to the second.
TEST_F(AdicionesVentana, TabAndShiftTabCrossThePageTurnBetweenLines12And13) {
    const vb::Variant r = Abre("frmAnexo103", [&](VentanaAdiciones& v) {
        Teclea(v.TxtMonto(12), "5");
        QTest::keyClick(&v.TxtMonto(12), Qt::Key_Return);
        ASSERT_TRUE(v.TxtMonto(13).HasFocus());
        struct Paso {
            Qt::Key tecla;
            int linea, pagina;
        };
        // Each step expects exactly one widget to receive the focus, so no other control may take
        // it in passing while the page turns. 3 - pagina is the page not shown, since there are
        // two pages.
        for (const Paso& p : {Paso{Qt::Key_Backtab, 12, 1}, Paso{Qt::Key_Tab, 13, 2}, Paso{Qt::Key_Backtab, 12, 1}}) {
            testsupport::Focos focos;
            QTest::keyClick(QApplication::focusWidget(), p.tecla);
            EXPECT_EQ(focos.Recibidos(), std::vector<QWidget*>{&v.TxtMonto(p.linea)}) << p.linea;
            EXPECT_EQ(v.VScroll1()->Value(), p.pagina);
            EXPECT_TRUE(v.Pagina(p.pagina).Visible());
            EXPECT_FALSE(v.Pagina(3 - p.pagina).Visible());
        }
        // A one-digit amount looks the same grouped or not. End and Backspace then replace it with
        // 7 while page 1 is shown.
        EXPECT_EQ(v.TxtMonto(12).Text(), "5");
        QTest::keyClick(&v.TxtMonto(12), Qt::Key_End);
        QTest::keyClick(&v.TxtMonto(12), Qt::Key_Backspace);
        QTest::keyClicks(&v.TxtMonto(12), "7");
        Clic(v.CmdGrabar());
    });
    EXPECT_EQ(r, vb::Variant(std::string("7")));
    EXPECT_EQ(Det("532"), "7");
}

// Tab goes round the lines in their order, "&Aceptar", "&Cancelar" and back to line 0, and
// Shift+Tab round the other way, each line's page shown as the focus reaches it.
TEST_F(AdicionesVentana, TabGoesRoundTheLinesAndTheButtonsTurningThePages) {
    Abre("frmAnexo103", [&](VentanaAdiciones& v) {
        std::vector<QWidget*> vuelta;
        // The ring holds every line of the engine, then the two buttons: 27 lines and 2 buttons
        // make the 29 asserted below.
        for (int i = 0; i < v.Motor().Lineas(); ++i) vuelta.push_back(&v.TxtMonto(i));
        vuelta.push_back(&v.CmdGrabar());
        vuelta.push_back(&v.cmdCancelar());
        ASSERT_EQ(vuelta.size(), 29u);
        ASSERT_EQ(QApplication::focusWidget(), &v.TxtMonto(0));
        auto revisa = [&](std::size_t k) {
            EXPECT_EQ(QApplication::focusWidget(), vuelta[k]) << k;
            // Positions 27 and 28 are the buttons, which belong to no page, so only the focus is
            // checked for them.
            if (k >= 27) return;
            const int pagina = v.Motor().Pagina(static_cast<int>(k));
            EXPECT_EQ(v.VScroll1()->Value(), pagina) << k;
            EXPECT_TRUE(v.Pagina(pagina).isVisible()) << k;
            EXPECT_FALSE(v.Pagina(3 - pagina).isVisible()) << k;
        };
        // DaLaVuelta is given the ring's size and calls revisa with each position it reaches.
        testsupport::DaLaVuelta(vuelta.size(), revisa);
        Clic(v.cmdCancelar());
    });
}

TEST_F(AdicionesVentana, TheDeductionsWindowGroupsTypedAmountsAndAcceptsThemPlain) {
    const vb::Variant r = Abre("frmAnexo105", [&](VentanaAdiciones& v) {
        EXPECT_EQ(v.Caption(), "Asistente de Cálculo de Casilla 105");
        EXPECT_EQ(v.VScroll1(), nullptr);
        EXPECT_EQ(v.Rotulo(3).Caption(),
                  "Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares.\n"
                  "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta  y Artículo 36 del Reglamento");
        EXPECT_EQ(v.TxtMonto(7).BackColor(), ui::Cyan());
        EXPECT_TRUE(v.TxtMonto(7).Locked());
        Teclea(v.TxtMonto(3), "1234567");
        // While the line has the focus the amount stays ungrouped; grouping comes when Enter
        // leaves it.
        EXPECT_EQ(v.TxtMonto(3).Text(), "1234567");
        QTest::keyClick(&v.TxtMonto(3), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(v.TxtMonto(4).HasFocus());
        EXPECT_EQ(v.TxtMonto(3).Text(), "1,234,567");
        EXPECT_EQ(v.Total().Text(), "1,234,567");
        // A typed 0 is stored as a row holding "0" rather than being dropped.
        Teclea(v.TxtMonto(5), "0");
        Captura(v, "FrmAnexo105");
        Clic(v.CmdGrabar());
    });
    EXPECT_EQ(r, vb::Variant(std::string("1234567")));
    EXPECT_EQ(Det("550"), "1234567");
    EXPECT_EQ(Det("552"), "0");
}

// Every line's caption, its description and its legal basis, shows whole in the fonts installed
// ("MS Serif" is drawn with a wider face than the design's), its amount box beside it as tall,
// and the page, the total and the buttons stand inside the window.
TEST_F(AdicionesVentana, EveryCaptionShowsWhole) {
    for (const char* clave : {"frmAnexo103", "frmAnexo105"}) {
        Abre(clave, [&](VentanaAdiciones& v) {
            // The expected caption, font size and height come from the engine's description of
            // each line, so the test follows whatever description the window is built from.
            const assistants::DescripcionAdiciones& d = v.Motor().Descripcion();
            for (int i = 0; i < v.Motor().Lineas(); ++i) {
                const assistants::LineaAdicion& l = d.lineas[static_cast<std::size_t>(i)];
                const ui::Label& r = v.Rotulo(i);
                EXPECT_EQ(r.Caption(), l.base.empty() ? l.descripcion : l.descripcion + "\n" + l.base) << clave << i;
                EXPECT_EQ(r.font().pointSizeF(), d.puntosRotulos) << clave << i;
                // Only box 105's lines 0 and 2 need more than their design's height.
                const bool crece = std::string(clave) == "frmAnexo105" && (i == 0 || i == 2);
                if (crece) {
                    EXPECT_GT(r.Height(), l.alto) << clave << i;
                } else {
                    EXPECT_EQ(r.Height(), l.alto) << clave << i;
                }
                // FaltaEnRotulo must return an empty text, meaning the whole caption fits in the
                // label.
                EXPECT_EQ(testsupport::FaltaEnRotulo(r), "") << clave << " line " << i;
                EXPECT_EQ(v.TxtMonto(i).Top(), r.Top()) << clave << i;
                EXPECT_EQ(v.TxtMonto(i).Height(), r.Height()) << clave << i;
                // The label's bottom edge must lie inside the page that holds its line.
                EXPECT_LE(r.Top() + r.Height(), v.Pagina(l.pagina).Height()) << clave << i;
            }
            // Each widget's rectangle is mapped into the window's coordinates and must lie wholly
            // inside the window.
            for (QWidget* w : std::initializer_list<QWidget*>{&v.Pagina(1), &v.Total(), &v.CmdGrabar(), &v.cmdCancelar()})
                EXPECT_TRUE(v.rect().contains(QRect(w->mapTo(&v, QPoint(0, 0)), w->size())))
                    << clave << " " << w->objectName().toStdString();
            Clic(v.cmdCancelar());
        });
    }
}

TEST_F(AdicionesVentana, CancelarWritesNothingAndHandsBackAnEmptyText) {
    const vb::Variant r = Abre("frmAnexo105", [&](VentanaAdiciones& v) {
        Teclea(v.TxtMonto(0), "10");
        Clic(v.cmdCancelar());
    });
    EXPECT_EQ(r, vb::Variant(std::string()));
    EXPECT_EQ(Det("547"), "<none>");
}

TEST_F(AdicionesVentana, ASentDeclarationIsLockedWithoutAceptarAndStillOpensTheNormList) {
    fixtura::DeclaracionesEnviadas(db());
    fixtura::InsertaFila(db(), "HDET", fixtura::Con(fixtura::Clave(fixtura::kRucEnv, "002"),
                                                    {{"casilla", "548"}, {"i_valor", "321"}, {"idcasilla", "01"},
                                                     {"cNumero", "0"}}));
    testsupport::FormulariosGrabados normas({"frmAnexo136"});
    const auto antes = fixtura::Volcado(db(), true);
    const vb::Variant r = Abre(
        "frmAnexo105",
        [&](VentanaAdiciones& v) {
            EXPECT_EQ(v.TxtMonto(1).Text(), "321");
            // All eight lines are locked and painted in the button face colour, and "&Aceptar" is
            // hidden.
            for (int i = 0; i < 8; ++i) {
                EXPECT_TRUE(v.TxtMonto(i).Locked()) << i;
                EXPECT_EQ(v.TxtMonto(i).BackColor(), ui::ButtonFace()) << i;
            }
            EXPECT_FALSE(v.CmdGrabar().Visible());
            Teclea(v.TxtMonto(1), "9");
            EXPECT_EQ(v.TxtMonto(1).Text(), "321");
            QTest::mouseDClick(&v.TxtMonto(7), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(normas.aperturas.size(), 1u);
            Clic(v.cmdCancelar());
        },
        1, true, "002", fixtura::kRucEnv);
    EXPECT_EQ(r, vb::Variant(std::string()));
    // The database dump matches the one taken before the window opened.
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
}

TEST_F(AdicionesVentana, AFailingAcceptanceKeepsTheWindowOpenAndAFailingLoadClosesIt) {
    ui::MsgBoxScript cajas;
    const vb::Variant r = Abre("frmAnexo105", [&](VentanaAdiciones& v) {
        Teclea(v.TxtMonto(2), "77");
        sqlite3* otra = nullptr;
        // A second connection to the same database file adds a trigger that aborts every insert
        // into DET, so the acceptance's write fails.
        ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(otra, "CREATE TRIGGER falla BEFORE INSERT ON DET BEGIN SELECT RAISE(ABORT, 'forzado'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        Clic(v.CmdGrabar());
        // The failed write is reported in one message box, and the window stays open with the
        // typed text.
        EXPECT_EQ(cajas.Records().size(), 1u);
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.TxtMonto(2).Text(), "77");
        ASSERT_EQ(sqlite3_exec(otra, "DROP TRIGGER falla", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(otra);
        // With the trigger dropped, the same click goes through and closes the window.
        Clic(v.CmdGrabar());
    });
    EXPECT_EQ(r, vb::Variant(std::string("77")));
    EXPECT_EQ(Det("549"), "77");

    // With DET gone the load fails: the router hands back an empty variant and one more message is
    // recorded, making two.
    db().Execute("DROP TABLE DET");
    // No handler is queued, since no window is driven here.
    ui::ModalHook hook;
    const vb::Variant nada = core::AbrirFormulario(kRuc, 1, "frmAnexo103", "", "", false, "", {});
    EXPECT_TRUE(nada.isEmpty());
    EXPECT_EQ(cajas.Records().size(), 2u);
}

// ---- from the declaration form -------------------------------------------------------------------

class RecorridoAdiciones : public asistentes::ConBase {
protected:
    // Each test opens a saved declaration in a Frm943Hijo form whose boxes lead to the additions
    // assistant and the norm list.
    void SetUp() override {
        ConBase::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
        assistants::RegistraAdiciones();
        assistants::RegistraNormas();
        fixtura::DeclaracionGuardada(db());
    }
};

// Enter in the box of the declaration form.
void EnterEn(form::Frm943& f, int casilla) {
    // The focus is set and settled before Enter, so the box's key handler sees Enter on a focused
    // box.
    f.TxtValor(casilla)->SetFocus();
    QApplication::processEvents();
    QTest::keyClick(f.TxtValor(casilla), Qt::Key_Return);
    QApplication::processEvents();
}

// The list's "&Nuevo", then the norms typed into its entry, one "&Aceptar" each, and "&Salir".
void NormasNuevas(ui::ModalHook& hook, const std::vector<std::array<std::string, 3>>& normas) {
    // The entry's handler is queued inside the list's handler, before "&Nuevo" (cmdAccion 0) opens
    // the entry. In the list "&Salir" is cmdAccion 3; in the entry cmdAccion 0 accepts one norm
    // and cmdAccion 1 leaves. The norms are captured by value because the handlers run after this
    // function returns, and the hook must outlive them.
    hook.ThenAs<assistants::frmLstDetalleCredReinvers>([&hook, normas](assistants::frmLstDetalleCredReinvers& l) {
        hook.ThenAs<assistants::frmDetalleCredReinversIng>([normas](assistants::frmDetalleCredReinversIng& e) {
            for (const auto& [tipo, numero, monto] : normas) {
                Elige(e.cboNorma, tipo);
                Teclea(e.txtNumero, numero.c_str());
                Teclea(e.TxtMtoRetenido, monto.c_str());
                Clic(e.Controls().Get<ui::CommandButton>("cmdAccion", 0));
            }
            Clic(e.Controls().Get<ui::CommandButton>("cmdAccion", 1));
        });
        Clic(l.Controls().Get<ui::CommandButton>("cmdAccion", 0));
        Clic(l.Controls().Get<ui::CommandButton>("cmdAccion", 3));
    });
}

TEST_F(RecorridoAdiciones, Boxes103And136ShowWhatTheirAssistantsAndNormListsStored) {
    ui::MsgBoxScript cajas;   // the declaration's own notices on opening
    ui::ModalHook hook;
    // The handlers nest in the order the windows open: first the declaration form, then inside it
    // the assistant and the norm windows.
    hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
        hook.ThenAs<VentanaAdiciones>([&](VentanaAdiciones& v) {
            Teclea(v.TxtMonto(4), "1000");
            v.VScroll1()->SetValue(2);   // "Otros" is on the second page
            Enfoca(v.TxtMonto(26));
            NormasNuevas(hook, {{"4", "1086", "500"}});
            QTest::keyClick(&v.TxtMonto(26), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(v.TxtMonto(26).Text(), "500");
            EXPECT_TRUE(v.CmdGrabar().HasFocus());
            Clic(v.CmdGrabar());
        });
        // Enter in box 103 opens the assistant, which the VentanaAdiciones handler queued above
        // drives.
        EnterEn(f, 103);
        EXPECT_EQ(f.TxtValor(103)->Text(), "1,500");

        NormasNuevas(hook, {{"1", "27037", "1000"}, {"3", "045-2001", "234567"}});
        // Box 136 opens the norm list directly, without the additions window.
        EnterEn(f, 136);
        EXPECT_EQ(f.TxtValor(136)->Text(), "(235,567)");

        ui::MsgBoxScript guion;
        // Cancelling the form is scripted with the answer No to the message box it shows.
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
    });
    // Opening the declaration shows the form and starts the chain of queued handlers.
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
}

}  // namespace
