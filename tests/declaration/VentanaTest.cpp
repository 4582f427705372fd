// The declaration form's window over its model: the widgets follow the model and the model
// follows the user's typing; opening through the router; leaving; and the pictures of every tab
// of a demo declaration, written to the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <filesystem>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "questions/Listas.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "vb/vb.h"

using form::Frm943;
using fixtura::Cuenta;
using core::Prog;

namespace {

// Adds nothing to ConVentana; each test stores its own rows before opening the form.
class Ventana : public fixtura::ConVentana {};

// Writes a PNG of the widget into the TAXDESK_CAPTURAS folder and creates that folder when it is
// missing. Pending events are processed first so the grab shows the latest tab switch. A failed
// save fails the test and reports the file's path.
void Guarda(QWidget& w, const std::string& nombre) {
    const std::filesystem::path carpeta = TAXDESK_CAPTURAS;
    std::filesystem::create_directories(carpeta);
    QApplication::processEvents();
    const QPixmap px = w.grab();
    const auto archivo = carpeta / (nombre + ".png");
    EXPECT_TRUE(px.save(QString::fromStdString(archivo.string()))) << archivo;
}

TEST_F(Ventana, OpensAnExistingDeclarationAndBindsItsWidgets) {
    fixtura::DeclaracionGuardada(db());
    // Set inside the handler, so the test also fails if the form was never shown.
    bool visto = false;
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        auto& m = f.Modelo();
        EXPECT_EQ(f.TxtValor(100)->Text(), "1,500");
        // The exonerated declaration's tax is recomputed after the loading; opening is no change of
        // the user's, so the form ends its loading unchanged.
        EXPECT_EQ(f.TxtValor(113)->Text(), "0");
        EXPECT_FALSE(m.AlgunCambio);
        EXPECT_EQ(m.TxtValor(100).Texto(), "1,500");
        EXPECT_EQ(f.Caption(), "941 Declaración Pago Anual Impuesto a la Renta 2007 3ra. Categoría e ITF");
        EXPECT_LE(f.Width() / 15, 1024);
        EXPECT_LE(f.Height() / 15, 740);
        // The user's typing reaches the model and its change event.
        int cambios = 0;
        // Counts only the change events of box 305. One typed character must raise exactly one.
        m.OnCambioCasilla = [&](int n) { cambios += n == 305 ? 1 : 0; };
        // Selecting the whole text first makes the typed "9" replace the stored amount instead of
        // being appended to it.
        f.TxtValor(305)->SetSelStart(0);
        f.TxtValor(305)->SetSelLength(100);
        f.TxtValor(305)->TypeText("9");
        EXPECT_EQ(m.TxtValor(305).Texto(), "9");
        EXPECT_EQ(cambios, 1);
        // The model's changes reach the widgets.
        m.Descasilla(120);
        EXPECT_FALSE(f.TxtValor(120)->Enabled());
        EXPECT_EQ(f.TxtValor(120)->Text(), "");
        // Tabs are bound both ways: a model change moves the widget, and a widget change moves the
        // model.
        m.Tab("SSTab1").SetTab(4);
        EXPECT_EQ(f.Tab("SSTab1")->Tab(), 4);
        f.Tab("SSTab1")->SetTab(2);
        EXPECT_EQ(m.Tab("SSTab1").Tab(), 2);
        EXPECT_FALSE(f.Tab("SSTab3")->TabVisible(3));
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);   // the typing above changed it: leave without saving
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(Ventana, ValidateRunsTheRuleSetAndWritesTheList) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        {
            // The inner scope ends this hook and script before the leaving script below. This
            // hook's empty handler lets any list the validation shows close without being read.
            ui::ModalHook lista([](ui::Form&) {});   // the inconsistency list, if any, closed unread
            ui::MsgBoxScript guion;
            f.CmdValidar()->OnClick();   // the demo's accountant number is not a valid one
            EXPECT_EQ(guion.Last().prompt, "El RUC del Contador no es Válido.");
            // A failed validation leaves the state at 0; after a valid accountant number is typed
            // it becomes 2.
            EXPECT_EQ(m.giEstadoDecl, 0);
            f.TxtValor(208)->SetText("20100070970");
            f.CmdValidar()->OnClick();
            EXPECT_EQ(m.giEstadoDecl, 2);
        }
        // Validation writes Mens.txt into the program's system folder.
        EXPECT_TRUE(std::filesystem::exists(Prog().gsSysPath + "Mens.txt"));
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);   // the typing above changed it: leave without saving
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// Action 0 with no taxpayer opens a new declaration. The taxpayer list is shown and the name box
// stays disabled until an item is chosen.
TEST_F(Ventana, NewDeclarationChoosesItsTaxpayer) {
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        auto& l = m.Combo("CmbRuc");
        ASSERT_GT(l.ListCount(), 0);
        EXPECT_TRUE(l.Visible());
        EXPECT_FALSE(m.Campo("TxtRazon").Enabled());
        for (int i = 0; i < l.ListCount(); ++i)
            if (l.Items()[i].rfind("20512345671", 0) == 0) l.SetListIndex(i);
        EXPECT_EQ(m.sRuc, "20512345671");
        EXPECT_EQ(m.sPermiteNueva, "S");
        EXPECT_EQ(m.Campo("TxtRazon").Texto(), "TEXTILES SAN MARTIN DE PORRES S.A.C.");
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
        // Exactly one question is asked: the leave question that follows the taxpayer choice.
        EXPECT_EQ(guion.Records().size(), 1u);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(hook.Errors().empty());
}

TEST_F(Ventana, RefusedSaveKeepsTheFormOpen) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        // Saving is replaced by a service that always fails, so the "Yes" answer tries to save,
        // the save fails and the form must stay open.
        f.Logica().servicios.CmdGrabar_Click = [] { return false; };
        f.Modelo().MarcaCambio();   // as a user's edit marks it
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbYes);
        f.CmdCancelar()->OnClick();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(guion.Records().size(), 1u);
        // The second attempt refuses to save, so the form closes without another save.
        guion.Answer(ui::vbNo);
        f.CmdCancelar()->OnClick();
        EXPECT_FALSE(f.isVisible());
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
}

TEST_F(Ventana, SentDeclarationOpensReadOnlyThroughTheRouter) {
    fixtura::DeclaracionGuardada(db());
    fixtura::DeclaracionesEnviadas(db());
    // A dump of the database taken before opening. It is compared after the form closes to prove
    // that nothing was written.
    const auto antes = fixtura::Volcado(db());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        EXPECT_EQ(f.Modelo().sCorrel, "002");
        EXPECT_TRUE(f.TxtValor(100)->Locked());
        EXPECT_EQ(f.TxtValor(100)->Text(), "200");
        // No message script is set up here, since a sent declaration is left without a save
        // question.
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"});
    // With the calculations attached, opening and leaving a sent declaration writes no stored or
    // history row.
    EXPECT_EQ(fixtura::Volcado(db()), antes);
}

// A click on the form's background writes the status bar; closing an existing declaration gives the
// list of current declarations back, closing a new one does not touch it.
TEST_F(Ventana, BackgroundClickWritesTheStatusBarAndClosingEnablesTheList) {
    fixtura::DeclaracionGuardada(db());
    // A widget named FrmContAbrir is disabled before each run. Closing an existing declaration
    // must enable it again; closing a new one leaves it disabled.
    QWidget lista;
    lista.setObjectName("FrmContAbrir");
    // Run 0 opens a new declaration and run 1 opens the saved one of kRuc.
    for (int accion : {0, 1}) {
        SCOPED_TRACE(accion);
        lista.setEnabled(false);
        std::vector<std::string> barra;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            // Each status bar update is recorded as its four parts joined by "|".
            f.Logica().servicios.ActualizaBarraEstado = [&](const std::string& r, const std::string& n,
                                                            const std::string& p, const std::string& fo) {
                barra.push_back(r + "|" + n + "|" + p + "|" + fo);
            };
            // A press at (5,5) is sent to the form itself, not to any child widget, as a click on
            // its background.
            QMouseEvent clic(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(&f, &clic);
            ui::MsgBoxScript guion;
            guion.Answer(ui::vbNo);   // asked only if something marked it
            f.CmdCancelar()->OnClick();
        });
        if (accion == 0) core::AbrirDeclaracion(0, {});
        else core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        ASSERT_FALSE(barra.empty());
        // A new declaration has no taxpayer number or name yet, so the first update carries only
        // the period and form: "||2007|0941".
        EXPECT_EQ(barra.front(), accion == 0 ? std::string("||2007|0941")
                                             : fixtura::kRuc + "|" + fixtura::kNombre + "|2007|0941");
        EXPECT_EQ(lista.isEnabled(), accion == 1);
    }
}

// A complementary list in the window: its grid shows the working copy's rows with the codes
// translated, the current row follows the user, and its buttons act on that row.
TEST_F(Ventana, ListGridShowsItsRowsAndItsButtonsActOnTheCurrentOne) {
    fixtura::DeclaracionGuardada(db());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        ui::DataGrid* g = f.Grid("dtaDesmedros");
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->RowCount(), 2);
        EXPECT_EQ(g->Column("ind_destruccion").Caption(), "Destrucción efectuada ante");
        EXPECT_FALSE(g->Column("num_corr_desm").Visible());
        // The column eight from the end shows a stored code as its text, padded with spaces, so it
        // is trimmed before comparing.
        EXPECT_EQ(vb::Trim(g->CellText(1, g->ColumnCount() - 8)), "Juez de Paz");
        EXPECT_EQ(g->CellText(0, g->ColumnCount() - 1), "10");
        g->SetRow(1);
        // Moving the grid's row also moves the current row of the list behind it.
        EXPECT_EQ(f.Listas().Lista("dtaDesmedros").Fila(), 1);
        auto* eliminar = dynamic_cast<ui::CommandButton*>(f.Widget("cmdDesmedros(2)"));
        ASSERT_NE(eliminar, nullptr);
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbYes);
        // With "Yes" answered, the delete removes the current row (row 1), both from the grid and
        // from the working table TMPF945DESMEDROS.
        eliminar->OnClick();
        EXPECT_EQ(guion.Last().prompt, "Desea eliminar los datos del desmedro ?");
        ASSERT_EQ(g->RowCount(), 1);
        EXPECT_EQ(g->CellText(0, g->ColumnCount() - 1), "10");
        EXPECT_EQ(Cuenta(db(), "SELECT * FROM TMPF945DESMEDROS"), 1);
        // No answer is scripted: the deletion only changed the working table, and the test expects
        // the form to close without a question.
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// The non-resident page loads its list when it is chosen, with "&Nuevo" as the default button
// until the focus arrives on the main tab control.
TEST_F(Ventana, NonResidentPageLoadsItsListAndMakesNuevoTheDefault) {
    fixtura::DeclaracionGuardada(db());
    // One non-resident row for kRuc with 12000 not withheld; the page's total must show it as
    // "12,000".
    fixtura::InsertaFila(db(), "F945NODOMIC",
                         fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                      {{"Semana", 0}, {"tipo_doc", "1"}, {"nro_doc", "X-1"}, {"Beneficiario", "ACME"},
                                       {"cod_pais", "9249"}, {"No_retencion", "12000"}, {"cnumero", "000000"}}));
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        ui::DataGrid* g = f.Grid("dtaNoDomiciliados");
        ASSERT_NE(g, nullptr);
        // The grid stays empty until its page is chosen, which shows that the list loads on
        // demand.
        EXPECT_EQ(g->RowCount(), 0);
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(3);
        EXPECT_EQ(g->RowCount(), 1);
        EXPECT_EQ(m.Campo("txtTotalNoSujeto").Texto(), "12,000");
        // The total is the list's: writing it leaves the box locked to the user.
        auto* total = dynamic_cast<ui::TextBox*>(f.Widget("txtTotalNoSujeto"));
        ASSERT_NE(total, nullptr);
        EXPECT_TRUE(total->Locked());
        EXPECT_EQ(m.HelpContextID, 1042);
        auto* nuevo = dynamic_cast<ui::CommandButton*>(f.Widget("cmdNoDomic(0)"));
        ASSERT_NE(nuevo, nullptr);
        EXPECT_TRUE(nuevo->Default());
        // Focus arriving at the main tab control takes the default role away from "&Nuevo".
        f.Tab("SSTab1")->OnGotFocus();
        EXPECT_FALSE(nuevo->Default());
        // Showing the page changed nothing: leaving asks nothing.
        ui::MsgBoxScript guion;
        f.CmdCancelar()->OnClick();
        EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
        EXPECT_FALSE(f.isVisible());
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

// Browsing the non-resident page of a sent declaration and moving through its rows changes
// nothing: "&Salir" asks no question and runs no save of the order number.
TEST_F(Ventana, BrowsingTheListsOfASentDeclarationLeavesWithoutAsking) {
    fixtura::DeclaracionGuardada(db());
    fixtura::DeclaracionesEnviadas(db());
    // Three history rows under correlative "002", each with 12000, so the page's total is 3 ×
    // 12000 = "36,000".
    for (const char* nro : {"X-1", "X-2", "X-3"})
        fixtura::InsertaFila(db(), "HF945NODOMIC",
                             fixtura::Con(fixtura::Clave(fixtura::kRucEnv, "002"),
                                          {{"Semana", 0}, {"tipo_doc", "1"}, {"nro_doc", nro}, {"Beneficiario", nro},
                                           {"cod_pais", "9249"}, {"No_retencion", "12000"}, {"cnumero", "000000"}}));
    const auto antes = fixtura::Volcado(db());
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        m.Tab("SSTab1").SetTab(5);
        m.Tab("SSTab4").SetTab(3);
        ui::DataGrid* g = f.Grid("dtaNoDomiciliados");
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->RowCount(), 3);
        EXPECT_EQ(m.Campo("txtTotalNoSujeto").Texto(), "36,000");
        // Moves through every row and ends back on row 0. None of these moves may mark the
        // declaration.
        for (int fila : {1, 2, 0}) g->SetRow(fila);
        EXPECT_EQ(f.Listas().Lista("dtaNoDomiciliados").Fila(), 0);
        ui::MsgBoxScript guion;
        f.CmdCancelar()->OnClick();
        EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
        EXPECT_FALSE(f.isVisible());
    });
    core::AbrirDeclaracion(1, {fixtura::kRucEnv, fixtura::kNombreEnv, true, "002", "999"});
    EXPECT_TRUE(hook.Errors().empty());
    // The database dump must match the one taken before opening.
    EXPECT_EQ(fixtura::Volcado(db()), antes);
}

// Pictures of every tab of a demo declaration.
TEST_F(Ventana, PicturesOfEveryTab) {
    fixtura::DeclaracionGuardada(db());
    // A row in every complementary list, and each list's question answered "Si".
    using fixtura::Clave;
    using fixtura::Con;
    using fixtura::InsertaFila;
    const std::string r = fixtura::kRuc;
    // The parse result is dereferenced directly; the date goes into every dated column below.
    const vb::Variant fecha(*vb::ParseDate("15/03/2007"));
    InsertaFila(db(), "F945ALQUILER", Con(Clave(r), {{"tipo_doc", 6}, {"nro_doc", "20100000001"},
                                                      {"des_nom_razon", "INMOBILIARIA DEL CENTRO S.A."},
                                                      {"mto_alquiler", "120000"}, {"cNumero", "000000"}}));
    InsertaFila(db(), "F945MERMAS", Con(Clave(r), {{"ind_inf_tecnico", 1}, {"num_inf_tecnico", "IT-2007-01"},
                                                    {"fec_inf_tecnico", fecha}, {"tip_documento", 6},
                                                    {"num_documento", "20100000002"}, {"des_nom_razon", "PERITOS SAC"},
                                                    {"mto_merma", "7500"}, {"cNumero", "000000"}}));
    InsertaFila(db(), "F945REGALIAS", Con(Clave(r), {{"tip_documento", 6}, {"num_documento", "20100000003"},
                                                      {"fec_contrato", fecha}, {"des_ape_nom", "AUTORES UNIDOS SA"},
                                                      {"mto_regalia", "8000"}, {"cNumero", "000000"}}));
    InsertaFila(db(), "F945PEREXTRA", Con(Clave(r), {{"num_corr_perd", 1}, {"fec_perd_extra", fecha},
                                                      {"ind_perd_cub", "1"}, {"ind_hech_inut", "0"},
                                                      {"ind_hech_delic", "0"}, {"mto_caso_fort", "30000"},
                                                      {"cNumero", "000000"}}));
    InsertaFila(db(), "F945VEHIC", Con(Clave(r), {{"semana", 0}, {"cod_categ", "A3"}, {"des_placa", "AQB-123"},
                                                   {"des_marca", "TOYOTA"}, {"anho_adquisic", "2005"},
                                                   {"por_deprec", "40"}, {"cNumero", "000000"}}));
    InsertaFila(db(), "F943REDUIT", Con(Clave(r), {{"tipo_doc", 1}, {"nro_doc", "41256378"}, {"num_correlativo", 1},
                                                    {"tipo_des", "1"}, {"des_apellido_p", "QUISPE"},
                                                    {"des_apellido_m", "MAMANI"}, {"des_nombres", "ROSA"},
                                                    {"fec_dist_div", fecha}, {"mto_imp_base", "10000"},
                                                    {"mto_retenc", "410"}, {"fec_pago", fecha}, {"cNumero", "000000"}}));
    InsertaFila(db(), "F945NODOMIC", Con(Clave(r), {{"Semana", 0}, {"tipo_doc", "7"}, {"nro_doc", "X1234567"},
                                                     {"Beneficiario", "ACME CONSULTING LLC"}, {"cod_pais", "9249"},
                                                     {"direccion", "5TH AVENUE 100"}, {"No_retencion", "25000"},
                                                     {"retencion", "0"}, {"mto_retenido", "0"}, {"cnumero", "000000"}}));
    InsertaFila(db(), "F941HIDROCAR", Con(Clave(r), {{"nro_anexo", 1}, {"nro_lote", "Z-2B"},
                                                      {"des_activ_rel", "EXPLOTACION LOTE Z-2B"},
                                                      {"mto_imp_renta", "45000"}, {"cNumero", "000000"}}));
    // Box 895 of the stored declaration is set to "1", and the seven boxes in the loop below are
    // stored with "1", so the pages tied to these answers have content.
    db().Execute("UPDATE DET SET i_valor='1' WHERE casilla='895'", jet::dbFailOnError);
    for (const char* c : {"873", "874", "875", "827", "218", "219", "829"})
        InsertaFila(db(), "DET", Con(Clave(r), {{"casilla", c}, {"i_valor", "1"}, {"idcasilla", "01"},
                                               {"cNumero", "000000"}}));
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        auto& m = f.Modelo();
        // The form is shown so that grab paints it. Resizing it to its own size happens before any
        // picture is taken.
        f.show();
        f.resize(f.size());
        // Names indexed by the main tab; only tabs 2, 3, 4 and 6 use them, since tabs 0, 1 and 5
        // are pictured page by page.
        const char* n1[] = {"identificacion", "estados", "renta", "creditos", "deuda", "complementaria", "itf"};
        for (int i = 0; i < 7; ++i) {
            m.Tab("SSTab1").SetTab(i);
            if (i == 0) {
                for (int j = 0; j < 6; ++j) {
                    // Every inner page is made visible first, so hidden pages are also pictured.
                    m.Tab("SSTab2").SetTabVisible(j, true);
                    m.Tab("SSTab2").SetTab(j);
                    Guarda(f, "frm943_0_" + std::to_string(j));
                }
            } else if (i == 1) {
                for (int j = 0; j < 6; ++j) {
                    m.Tab("SSTab3").SetTabVisible(j, true);
                    m.Tab("SSTab3").SetTab(j);
                    Guarda(f, "frm943_1_" + std::to_string(j));
                }
            } else if (i == 5) {
                // Ten pages of SSTab4. The file name is frm943_5_ followed by the page index.
                for (int j = 0; j < 10; ++j) {
                    m.Tab("SSTab4").SetTab(j);
                    Guarda(f, "frm943_5_" + std::to_string(j));
                }
                for (const char* t : {"SSTab6", "SSTab7"}) {
                    // SSTab6 sits on page 7 of SSTab4 and SSTab7 on page 8. Their second page is
                    // pictured, then they are set back to the first.
                    m.Tab("SSTab4").SetTab(std::string(t) == "SSTab6" ? 7 : 8);
                    m.Tab(t).SetTab(1);
                    Guarda(f, std::string("frm943_5_") + t + "_1");
                    m.Tab(t).SetTab(0);
                }
            } else {
                Guarda(f, std::string("frm943_") + std::to_string(i) + "_" + n1[i]);
            }
        }
        // The question is answered only when something marked the declaration; the rows and the
        // switched tabs decide whether it appears.
        ui::MsgBoxScript guion;
        guion.Answer(ui::vbNo);   // asked only if something marked it
        f.CmdCancelar()->OnClick();
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(hook.Errors().empty());
}

}  // namespace
