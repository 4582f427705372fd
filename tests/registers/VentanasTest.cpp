// The counterparty registers' windows as the router and their lists open them: the user's keys
// and clicks on the real widgets, and their pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "core/Enrutador.h"
#include "core/Programa.h"
#include "details/Motor.h"
#include "details/PasosVentana.h"
#include "details/ui/VentanaLista.h"
#include "form/Frm943.h"
#include "registers/Formas.h"
#include "registers/ui/Formularios.h"
#include "support/TeclaDeAcceso.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

#ifndef TAXDESK_CAPTURAS
// Pictures go to this relative directory unless the build defines another, so they end up under
// the working directory of the test run.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

using form::Frm943;

// The RUC and name are passed when the declaration is opened with action 1.
const std::string kRuc = "20100458714";   // a demo taxpayer (RucDeclarante)
const std::string kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";

class VentanasRegistros : public ConFormularios {
protected:
    void SetUp() override {
        ConFormularios::SetUp();
        // gsNoDomRuc is set to the declarant's RUC after the base setup has run, so every test
        // starts from it.
        core::Prog().gsNoDomRuc = RucDeclarante();
    }
    // Opens the taxpayer's declaration, runs the body on its window and leaves it without saving.
    void EnLaDeclaracion(int accion, const std::function<void(Frm943&)>& cuerpo) {
        // visto fails the test at the end if the declaration window never reached the hook.
        bool visto = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            cuerpo(f);
            // The No answer is queued before Cancel is clicked, so the question raised on leaving
            // gets No and nothing is saved.
            cajas->Answer(ui::vbNo);
            f.CmdCancelar()->click();
        });
        // Action 0 opens with no arguments; action 1 opens the declaration of kRuc with its name.
        if (accion == 0)
            core::AbrirDeclaracion(0, {});
        else
            core::AbrirDeclaracion(1, {kRuc, kNombre, false});
        EXPECT_TRUE(visto);
        // The streamed front() is evaluated only when the expectation fails, which is when the
        // error list is not empty.
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    }
};

void Captura(QWidget& w, const std::string& nombre) {
    // create_directories does nothing when the directory already exists; a failed save of the
    // picture fails the test.
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// The clicked widget must be an enabled button. An ASSERT failure returns only from Clic, so the
// calling test goes on and reports its own checks.
void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    auto* b = dynamic_cast<QAbstractButton*>(w);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isEnabled());
    b->click();
}

void Boton(details::VentanaRegistro& v, int indice) {
    // cmdAccion is a control array. These tests save with index 0 and leave the window with index
    // 1. The click is sent as a real mouse press so the button's own handlers run.
    QTest::mouseClick(&v.Controls().Get<ui::CommandButton>("cmdAccion", indice), Qt::LeftButton);
}

vb::Variant AbreConRouter(const std::string& clave, int accion, const std::vector<vb::Variant>& parametros) {
    // What the action number means depends on the window. As the tests below use them, frmNoDomic
    // takes 0 for new and 1 for modify, while the other two windows take 1 for new and 2 for
    // modify.
    return core::AbrirFormulario(RucDeclarante(), accion, clave, "", "", false, "", parametros);
}

// The box's text replaced as a user does it: the focus on it, its end, Backspace to empty, the
// new text typed key by key.
void Reescribe(ui::TextBox& caja, const std::string& texto) {
    caja.setFocus();
    QTest::keyClick(&caja, Qt::Key_End);
    // At most 40 Backspaces, so a box that never empties ends the loop and the ASSERT reports it.
    for (int i = 0; i < 40 && !caja.Text().empty(); ++i) QTest::keyClick(&caja, Qt::Key_Backspace);
    ASSERT_EQ(caja.Text(), "");
    QTest::keyClicks(&caja, QString::fromStdString(texto));
}

TEST_F(VentanasRegistros, PicturesOfTheThreeRegisters) {
    // Each ThenAs is set just before the router call whose modal window it handles.
    ui::ModalHook hook;
    hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
        EXPECT_EQ(v.Caption(), "Detalle de Retención 4.1% - Distribución de Utilidades");
        HaceEnVentana(v, Valido(registers::RetDistribucionUtil()));
        // The retention is filled in only when the base box is left, so Tab is pressed before it
        // is read.
        QTest::keyClick(&v.txtBaseImponible, Qt::Key_Tab);
        EXPECT_EQ(v.mkeRetencion.Text(), "41.04");
        Captura(v, "frmRetDistribucionUtil_razon_social");
        // Document type 01 replaces the business name with the person's surnames and names, which
        // the second picture shows.
        HaceEnVentana(v, {{"cboDocumento", "01"}, {"TxtNumDoc", "12345678"}, {"TxtApePat", "QUISPE"},
                          {"txtApeMat", "HUAMAN"}, {"txtNombre1", "ANA MARIA"}});
        Captura(v, "frmRetDistribucionUtil_nombre");
        // No is queued before the window is left, so the entered data is not stored.
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frmRetDistribucionUtil", 1, {"", "", "", ""});
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        EXPECT_EQ(v.Caption(), "Detalle de Asistente Casilla 301");
        HaceEnVentana(v, Valido(registers::AsisCasillasEFIng()));
        Captura(v, "frmAsisCasillasEFIng_razon_social");
        HaceEnVentana(v, {{"cboDocumento", "01"}, {"txtNumDoc", "12345678"}, {"TxtApePat", "QUISPE"},
                          {"txtNombre1", "ANA MARIA"}});
        Captura(v, "frmAsisCasillasEFIng_nombre");
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frasiscasillasefing", 1, {"301", "", ""});
    hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
        EXPECT_EQ(v.Caption(), "Gastos realizados con no domiciliados deducibles de 3era Categoría");
        HaceEnVentana(v, Valido(registers::NoDomic()));
        // Leaving the amount box lets the window show the country's name in lblPais before the
        // picture is taken.
        QTest::keyClick(&v.txtSinRetencion, Qt::Key_Tab);
        EXPECT_EQ(v.lblPais.Caption(), "ESTADOS UNIDOS DE AMERICA");
        Captura(v, "frmNoDomic");
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frmNoDomic", 0, {"", ""});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
}

TEST_F(VentanasRegistros, TheBeneficiaryWindowTakesNewAsZeroAndModifyAsOne) {
    ui::ModalHook hook;
    hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
        // A new beneficiary has its document type enabled and empty.
        EXPECT_TRUE(v.txtTipoDoc.Enabled());
        EXPECT_EQ(v.txtTipoDoc.Text(), "");
        HaceEnVentana(v, Valido(registers::NoDomic()));
        Boton(v, 0);
        // An empty message record after saving shows that no validation refused the row.
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    });
    AbreConRouter("frmNoDomic", 0, {"", ""});
    EXPECT_EQ(Fila("F945NODOMIC")["beneficiario"], "JOHN SMITH");
    // In modify mode the window fills its boxes from these program fields, not from the table, so
    // they are set before the second opening.
    core::Programa& g = core::Prog();
    g.gsNoDomTipoDoc = "PASAPORTE";
    g.gsNoDomNumDoc = "X123";
    g.gsNoDomBeneficiario = "JOHN SMITH";
    g.gsNoDomPais = "9249";
    g.gsNoDomDireccion = "MAIN STREET 100";
    g.gsNoDomSinRetencion = "10351";
    hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
        // Modify mode locks the type and number and puts the focus on the beneficiary, where " JR"
        // is appended.
        EXPECT_FALSE(v.txtTipoDoc.Enabled());
        EXPECT_FALSE(v.txtNumDoc.Enabled());
        EXPECT_EQ(v.txtNumDoc.Text(), "X123");
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtBeneficiario);
        QTest::keyClick(&v.TxtBeneficiario, Qt::Key_End);
        QTest::keyClicks(&v.TxtBeneficiario, " JR");
        Boton(v, 0);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    });
    AbreConRouter("frmNoDomic", 1, {"", ""});
    EXPECT_EQ(Fila("F945NODOMIC")["beneficiario"], "JOHN SMITH JR");
    // A single row shows the modification updated the stored row instead of adding a second one.
    EXPECT_EQ(Filas("F945NODOMIC"), 1);
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
}

TEST_F(VentanasRegistros, TheDividendListEntersTwoDistributionsAndModifiesOne) {
    EnLaDeclaracion(1, [&](Frm943& f) {
        auto& m = f.Modelo();
        // Tab 5 of SSTab1 with tab 1 of SSTab4 brings up the dividend list and its cmdDistribucion
        // buttons.
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(1);
        ui::ModalHook hook;
        hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
            HaceEnVentana(v, Valido(registers::RetDistribucionUtil()));
            // The editor stays open after each save, so both distributions are entered in one
            // opening before index 1 leaves it.
            Boton(v, 0);
            // Cambia takes the valid data and replaces only the base, so the second row differs
            // from the first by its base of 2000.
            HaceEnVentana(v, Cambia(Valido(registers::RetDistribucionUtil()), {{"txtBaseImponible", "2000"}}));
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            Boton(v, 1);
        });
        Clic(f.Widget("cmdDistribucion(0)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        ASSERT_NE(f.Grid("dtaDistribucionUtilidades"), nullptr);
        EXPECT_EQ(f.Grid("dtaDistribucionUtilidades")->RowCount(), 2);
        hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
            // Modifying locks the stored number, here the third party's RUC from the valid data.
            EXPECT_FALSE(v.TxtNumDoc.Enabled());
            EXPECT_EQ(v.TxtNumDoc.Text(), RucTercero());
            v.txtBaseImponible.setFocus();
            // The box is emptied before typing; otherwise "3000" would be added to the old base.
            v.txtBaseImponible.SetText("");
            QTest::keyClicks(&v.txtBaseImponible, "3000");
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        });
        Clic(f.Widget("cmdDistribucion(1)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        // Still two rows: the modification changed a row and added none.
        EXPECT_EQ(f.Grid("dtaDistribucionUtilidades")->RowCount(), 2);
    });
    // The temporary table keeps both rows after the declaration is left unsaved. Row 2 keeps its
    // base of 2000.00, so the modification did not reach it.
    EXPECT_EQ(Fila("TMPF943REDUIT", " WHERE num_correlativo=2")["mto_imp_base"], "2000.00");
    EXPECT_EQ(Filas("TMPF943REDUIT"), 2);
}

// A double click on the empty grid of one of the declaration's lists is the grid's double click:
// the list answers as "&Modificar" does when it has no rows.
TEST_F(VentanasRegistros, ADoubleClickOnTheEmptyDividendGridSaysThereIsNothingToModify) {
    EnLaDeclaracion(1, [&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(1);
        ui::DataGrid* g = f.Grid("dtaDistribucionUtilidades");
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->RowCount(), 0);
        const std::size_t antes = cajas->Records().size();
        // A single click comes before the double click, as a user's mouse produces it, both at the
        // centre of the empty grid.
        const QPoint centro = g->viewport()->rect().center();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, centro);
        // Exactly one new message box, and no editor window opened.
        ASSERT_EQ(cajas->Records().size(), antes + 1);
        EXPECT_EQ(cajas->Last().prompt, "No existen datos para modificar.");
    });
    EXPECT_EQ(Filas("TMPF943REDUIT"), 0);
}

TEST_F(VentanasRegistros, TheBox301ListEntersARowAndShowsTheNewTotal) {
    ui::ModalHook hook;
    // Then takes any modal form. The list window is reached by a cast, and the editor it opens
    // needs a nested hook of its own.
    hook.Then([&](ui::Form& f) {
        auto& lista = dynamic_cast<details::VentanaLista&>(f);
        ui::ModalHook editor;
        editor.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
            HaceEnVentana(v, Valido(registers::AsisCasillasEFIng()));
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            Boton(v, 1);
        });
        QTest::mouseClick(&lista.Controls().Get<ui::CommandButton>("cmdAccion", 0), Qt::LeftButton);
        EXPECT_TRUE(editor.Errors().empty()) << editor.Errors().front();
        // The list's total shows thousands separators (10,351), while the table stores the bare
        // number.
        EXPECT_EQ(lista.Controls().Get<ui::TextBox>("TxtTotalImp").Text(), "10,351");
        // Index 3 of the list's cmdAccion closes the list so the router call returns.
        QTest::mouseClick(&lista.Controls().Get<ui::CommandButton>("cmdAccion", 3), Qt::LeftButton);
    });
    AbreConRouter("frasiscasillasef", 1, {"301", "Ingrese el Detalle de Clientes : "});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    EXPECT_EQ(Fila("TMPF945CASEF")["saldo"], "10351");
}

TEST_F(VentanasRegistros, TheNonResidentListEntersAndModifiesABeneficiaryWithItsTotal) {
    EnLaDeclaracion(1, [&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        // Tab 3 of SSTab4 is the non-resident list, whose total is shown in txtTotalNoSujeto.
        m.Tab("SSTab4").SetTab(3);
        ui::ModalHook hook;
        hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
            HaceEnVentana(v, Valido(registers::NoDomic()));
            Boton(v, 0);
        });
        Clic(f.Widget("cmdNoDomic(0)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(f.Grid("dtaNoDomiciliados")->RowCount(), 1);
        // The declaration's total is recomputed from the grid after the editor closes: 10,351
        // after entering, 20,000 after the modification.
        EXPECT_EQ(m.Campo("txtTotalNoSujeto").Texto(), "10,351");
        hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
            EXPECT_EQ(v.TxtBeneficiario.Text(), "JOHN SMITH");
            v.txtSinRetencion.setFocus();
            v.txtSinRetencion.SetText("");
            QTest::keyClicks(&v.txtSinRetencion, "20000");
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        });
        Clic(f.Widget("cmdNoDomic(1)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(m.Campo("txtTotalNoSujeto").Texto(), "20,000");
    });
    EXPECT_EQ(Fila("F945NODOMIC")["no_retencion"], "20000");
}

TEST_F(VentanasRegistros, ANewDeclarationLeftUnsavedTakesItsBeneficiaryAndPlaceholderAway) {
    // This RUC has no declaration stored, so choosing it makes the declaration new.
    const std::string ruc = "20512345671";   // a demo taxpayer without a stored declaration
    EnLaDeclaracion(0, [&](Frm943& f) {
        auto* lista = dynamic_cast<ui::ComboBox*>(f.Widget("CmbRuc"));
        ASSERT_NE(lista, nullptr);
        int indice = -1;
        for (int i = 0; i < lista->ListCount(); ++i)
            if (lista->List(i).rfind(ruc, 0) == 0) indice = i;
        ASSERT_GE(indice, 0);
        lista->setFocus();
        while (lista->ListIndex() < indice) QTest::keyClick(lista, Qt::Key_Down);
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(3);
        ui::ModalHook hook;
        hook.ThenAs<registers::frmNoDomic>([&](registers::frmNoDomic& v) {
            HaceEnVentana(v, Valido(registers::NoDomic()));
            Boton(v, 0);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        });
        Clic(f.Widget("cmdNoDomic(0)"));
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
        EXPECT_EQ(f.Grid("dtaNoDomiciliados")->RowCount(), 1);
        // Adding a beneficiary to a new declaration writes a header row numbered "0" in CAB beside
        // the beneficiary row.
        EXPECT_EQ(Fila("CAB", " WHERE DOC_ID_D=?", {ruc})["cnumero"], "0");
        EXPECT_EQ(Fila("F945NODOMIC", " WHERE DOC_ID_D=?", {ruc})["beneficiario"], "JOHN SMITH");
    });
    // Leaving the new declaration unsaved deletes both the header placeholder and the beneficiary
    // row.
    EXPECT_TRUE(Fila("CAB", " WHERE DOC_ID_D=?", {ruc}).empty());
    EXPECT_TRUE(Fila("F945NODOMIC", " WHERE DOC_ID_D=?", {ruc}).empty());
}

TEST_F(VentanasRegistros, AStoredNumberWithAQuoteOpensForModificationAndSavesOnlyItsRow) {
    // Each window's rows: one numbered with a quote, which no key lets into the number box, and
    // one whose number differs by the quote alone.
    for (const char* numero : {"AB'1", "AB1"}) {
        db().Execute("INSERT INTO TMPF943REDUIT (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc,"
                     " num_correlativo, tipo_des, des_nom_razon, des_razon, fec_dist_div, mto_imp_base, mto_retenc,"
                     " cnumero) VALUES (6, ?, '2007', '0941', 0, ?, ?, '0', 'UNO', 'UNO', '10/02/2007', '2000.00',"
                     " '82.00', '000000')",
                     jet::dbFailOnError, {RucDeclarante(), std::string(numero), std::string(numero) == "AB1" ? 2 : 1});
        db().Execute("INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc,"
                     " nro_doc, tipo_des, des_nom_razon, des_apellido_p, des_nombres, saldo, cnumero) VALUES (6, ?,"
                     " '2007', '0941', 0, '301', 7, ?, '1', 'QUISPE , ANA', 'QUISPE', 'ANA', '20000', '000000')",
                     jet::dbFailOnError, {RucDeclarante(), std::string(numero)});
    }
    ui::ModalHook hook;
    hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
        EXPECT_EQ(v.TxtNumDoc.Text(), "AB'1");
        EXPECT_FALSE(v.TxtNumDoc.Enabled());
        EXPECT_EQ(v.TxtRazon.Text(), "UNO");
        // Reescribe empties the box with keys; the router's arguments select the quoted row (type
        // 0, number, correlative 1).
        Reescribe(v.TxtRazon, "NUEVA RAZON");
        Boton(v, 0);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        // After a successful save in modify mode the window is no longer loaded: it closes itself.
        EXPECT_FALSE(v.Loaded());
    });
    AbreConRouter("frmRetDistribucionUtil", 2, {"0", "AB'1", "1"});
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        EXPECT_EQ(v.txtNumDoc.Text(), "AB'1");
        EXPECT_FALSE(v.txtNumDoc.Enabled());
        EXPECT_EQ(v.txtSaldo.Text(), "20000");
        Reescribe(v.txtSaldo, "25000");
        Boton(v, 0);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_FALSE(v.Loaded());
    });
    // For box 301 the arguments are the box, document type 7 and the quoted number.
    AbreConRouter("frasiscasillasefing", 2, {"301", "7", "AB'1"});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();

    const jet::Params quote = {std::string("AB'1")}, sin = {std::string("AB1")};
    EXPECT_EQ(Fila("TMPF943REDUIT", " WHERE nro_doc=?", quote)["des_razon"], "NUEVA RAZON");
    EXPECT_EQ(Fila("TMPF943REDUIT", " WHERE nro_doc=?", quote)["num_correlativo"], "1");
    // The row numbered without the quote keeps "UNO" and 20000, so each save matched only the
    // quoted row.
    EXPECT_EQ(Fila("TMPF943REDUIT", " WHERE nro_doc=?", sin)["des_razon"], "UNO");
    EXPECT_EQ(Filas("TMPF943REDUIT"), 2);
    EXPECT_EQ(Fila("TMPF945CASEF", " WHERE nro_doc=?", quote)["saldo"], "25000");
    EXPECT_EQ(Fila("TMPF945CASEF", " WHERE nro_doc=?", sin)["saldo"], "20000");
    EXPECT_EQ(Filas("TMPF945CASEF"), 2);
}

TEST_F(VentanasRegistros, ANewNumberKeepsItsChecksAndAStoredBox303RowOfTheDeclarantIsStillRefused) {
    ui::ModalHook hook;
    // A new row: the quote is refused as it is typed, and the number's form is still judged.
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        // Type 01 with seven digits is refused on saving with "Número de Documento Inválido", and
        // the focus goes back to the number.
        HaceEnVentana(v, {{"cboDocumento", "01"}, {"txtNumDoc", "1234567"}, {"TxtApePat", "QUISPE"},
                          {"txtNombre1", "ANA"}, {"txtSaldo", "10351"}});
        Boton(v, 0);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "Número de Documento Inválido");
        EXPECT_EQ(QApplication::focusWidget(), &v.txtNumDoc);
        HaceEnVentana(v, {{"cboDocumento", "00"}, {"txtNumDoc", "AB'1"}});
        // The quote never reaches a new number: typing "AB'1" leaves "AB1".
        EXPECT_EQ(v.txtNumDoc.Text(), "AB1");
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frasiscasillasefing", 1, {"301", "", ""});
    // Leaving with No writes nothing for the refused new row.
    EXPECT_EQ(Filas("TMPF945CASEF"), 0);
    // A stored row of box 303 that carries the declarant's own RUC: its locked number is refused
    // on saving, the focus stays where it was, nothing is written.
    db().Execute("INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, nro_doc,"
                 " tipo_des, des_nom_razon, des_razon, saldo, cnumero) VALUES (6, ?, '2007', '0941', 0, '303', 6, ?,"
                 " '0', 'PROPIA', 'PROPIA', '20000', '000000')",
                 jet::dbFailOnError, {RucDeclarante(), RucDeclarante()});
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        // Messages from the first opening are cleared, so the count below covers only this window.
        cajas->Clear();
        Reescribe(v.txtSaldo, "25000");
        Boton(v, 0);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "El número de RUC no puede ser igual al del declarante.");
        // The refusal leaves the focus on the save button and the window loaded, with the stored
        // balance of 20000 untouched.
        EXPECT_EQ(QApplication::focusWidget(), &v.cmdAccion(0));
        EXPECT_TRUE(v.Loaded());
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frasiscasillasefing", 2, {"303", "6", RucDeclarante()});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    EXPECT_EQ(Fila("TMPF945CASEF")["saldo"], "20000");
}

// "&Grabar" by its access key with the focus still in the balance acts as a click on it: the
// balance is left first ("0" becomes empty), so the check asks for the balance instead of the
// database refusing an empty text.
TEST_F(VentanasRegistros, AltGLeavesTheBalanceFirstAsAClickDoes) {
    ui::ModalHook hook;
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        HaceEnVentana(v, Cambia(Valido(registers::AsisCasillasEFIng()), {{"txtSaldo", "0"}}));
        // The focus must still be in the balance when the access key is pressed; that is the case
        // this test covers.
        ASSERT_EQ(QApplication::focusWidget(), &v.txtSaldo);
        EXPECT_EQ(v.txtSaldo.Text(), "0");
        // TeclaDeAcceso sends Alt with the key to the widget holding the focus.
        testsupport::TeclaDeAcceso(&v.txtSaldo, Qt::Key_G);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "Debe ingresar el Saldo al 31/12/2007");
        EXPECT_EQ(cajas->Last().title, "Detalle de Asistente Casilla 301");
        EXPECT_EQ(QApplication::focusWidget(), &v.txtSaldo);
        EXPECT_TRUE(v.Loaded());
        // The balance typed again, Alt+G stores the row as the mouse does.
        Reescribe(v.txtSaldo, "20000");
        testsupport::TeclaDeAcceso(&v.txtSaldo, Qt::Key_G);
        // Still one message in total, the earlier one, so the second save raised none.
        EXPECT_EQ(cajas->Records().size(), 1u) << cajas->Last().prompt;
        Boton(v, 1);
    });
    AbreConRouter("frasiscasillasefing", 1, {"301", "", ""});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    EXPECT_EQ(Fila("TMPF945CASEF")["saldo"], "20000");
}

TEST_F(VentanasRegistros, EnterOnTheNameKindMovesOnAsTabDoes) {
    // Enter on each option button (a business-name kind chosen): the focus goes where Tab takes
    // it, out of the group to the business name, and the kind chosen stays.
    const auto recorre = [this](details::VentanaRegistro& v, ui::OptionGroup& opt, QWidget* razon) {
        cajas->Clear();
        const std::pair<int, QWidget*> pasos[] = {{0, razon}, {1, razon}};
        for (const auto& [i, siguiente] : pasos)
            for (Qt::Key tecla : {Qt::Key_Tab, Qt::Key_Return}) {
                opt(i).setFocus();
                ASSERT_EQ(QApplication::focusWidget(), &opt(i));
                QTest::keyClick(&opt(i), tecla);
                // DoEvents lets queued focus changes finish before the focus is checked.
                ui::DoEvents();
                EXPECT_EQ(QApplication::focusWidget(), siguiente) << i << (tecla == Qt::Key_Tab ? " Tab" : " Enter");
                // Focusing option 1 and pressing keys on it never selects it.
                EXPECT_EQ(opt.Selected(), 0);
            }
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&v.Controls().Get<ui::CommandButton>("cmdAccion", 1), Qt::LeftButton);
    };
    ui::ModalHook hook;
    hook.ThenAs<registers::frmRetDistribucionUtil>([&](registers::frmRetDistribucionUtil& v) {
        // Document type 06 is the one that shows the name-kind option group.
        HaceEnVentana(v, {{"cboDocumento", "06"}});
        recorre(v, v.optDesc, &v.TxtRazon);
    });
    AbreConRouter("frmRetDistribucionUtil", 1, {"", "", ""});
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        HaceEnVentana(v, {{"cboDocumento", "06"}});
        recorre(v, v.optDesc, &v.TxtRazon);
    });
    AbreConRouter("frasiscasillasefing", 1, {"301", "", ""});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
}

// A key pressed where the focus is, as the user presses it.
void Pulsa(Qt::Key tecla, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // A missing focus widget ends only this helper; the calling test goes on.
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, tecla, mods);
}

void Escribe(const std::string& texto) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClicks(w, QString::fromStdString(texto));
}

TEST_F(VentanasRegistros, TheBox301NameKindIsOneTabStopMovedByTheArrows) {
    ui::ModalHook hook;
    hook.ThenAs<registers::frmAsisCasillasEFIng>([&](registers::frmAsisCasillasEFIng& v) {
        HaceEnVentana(v, {{"cboDocumento", "06"}});
        ASSERT_EQ(QApplication::focusWidget(), &v.txtNumDoc);
        // An eleven-digit RUC for document type 06.
        Escribe("20456123784");
        // The number, the kind (at its choice, the business name), the business name.
        Pulsa(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &v.optDesc(0));
        Pulsa(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtRazon);
        Escribe("JUAN PEREZ EIRL");
        EXPECT_EQ(v.TxtRazon.Text(), "JUAN PEREZ EIRL");
        EXPECT_EQ(v.optDesc.Selected(), 0);
        EXPECT_EQ(v.TxtApePat.Text(), "");
        EXPECT_TRUE(v.TxtRazon.isVisible());
        EXPECT_FALSE(v.TxtApePat.isVisible());
        Captura(v, "frmAsisCasillasEFIng_teclado");
        // Back to the kind; Down chooses the person's name, whose click handler puts the focus
        // on the surname.
        Pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &v.optDesc(0));
        Pulsa(Qt::Key_Down);
        EXPECT_EQ(v.optDesc.Selected(), 1);
        EXPECT_TRUE(v.TxtApePat.isVisible());
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtApePat);
        Escribe("QUISPE");
        // Entered again at the new choice; the space bar on it and letters change nothing.
        Pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &v.optDesc(1));
        // Space and letters on the chosen button change neither the choice nor the focus.
        Escribe("A B");
        EXPECT_EQ(v.optDesc.Selected(), 1);
        EXPECT_EQ(QApplication::focusWidget(), &v.optDesc(1));
        Pulsa(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtApePat);
        EXPECT_EQ(v.TxtApePat.Text(), "QUISPE");
        // Two Backtabs from the surname reach the number: the whole group counts as one stop.
        Pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        Pulsa(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &v.txtNumDoc);
        // Up: the business name again, the name typed first kept.
        Pulsa(Qt::Key_Tab);
        // Up chooses the business name again. The focus moves to it and the text typed before is
        // still there.
        Pulsa(Qt::Key_Up);
        EXPECT_EQ(v.optDesc.Selected(), 0);
        EXPECT_EQ(QApplication::focusWidget(), &v.TxtRazon);
        EXPECT_EQ(v.TxtRazon.Text(), "JUAN PEREZ EIRL");
        Pulsa(Qt::Key_Tab);
        // From the business name, Tab goes on to the balance.
        EXPECT_EQ(QApplication::focusWidget(), &v.txtSaldo);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        cajas->Answer(ui::vbNo);
        Boton(v, 1);
    });
    AbreConRouter("frasiscasillasefing", 1, {"301", "", ""});
    EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
}

}  // namespace
}  // namespace pruebas
