// The list windows of box details and their record forms as the router opens them: clicks on the
// real buttons and grid, the result the router hands back, and the pictures of every window.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "Lista.h"
#include "PasosVentana.h"
#include "assistants/FormasCasillas.h"
#include "assistants/ListasCasillas.h"
#include "assistants/ui/Formularios.h"
#include "assistants/ui/VentanasListas.h"
#include "core/Enrutador.h"
#include "details/FormasListas.h"
#include "details/ListasCasillas.h"
#include "details/ui/FormulariosListas.h"
#include "details/ui/VentanasListas.h"
#include "shell/Formularios.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

#ifndef TAXDESK_CAPTURAS
// Default folder for the window pictures when the build does not define TAXDESK_CAPTURAS; it is a
// relative path, so it resolves against the test's working directory.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

// Fixture for the list windows: it adds the shell's form registrations on top of ConLista's setup.
class VentanasListas : public ConLista {
protected:
    void SetUp() override {
        // The base setup runs first, and only then are the shell's forms registered, before any
        // test opens a window through the router.
        ConLista::SetUp();
        shell::RegistraFormularios();
    }
};

// Saves a picture of the widget as <nombre>.png under the capture folder and creates the folder
// first if needed. A failed save is a non-fatal expectation, so the test goes on and the remaining
// windows are still checked.
void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// The i-th member of the "cmdAccion" button array. In these tests index 3 is "&Salir", which
// closes the list, and index 4 is "&Importar".
ui::CommandButton& Boton(details::VentanaLista& v, int i) { return v.Controls().Get<ui::CommandButton>("cmdAccion", i); }

// A double click on a cell of the grid, as the mouse gives it: a press, then the double click.
void DobleClic(ui::DataGrid& g, int fila, int columna) {
    // Centre of the cell in viewport coordinates; the mouse events go to the viewport, because
    // that is the widget a Qt item view takes its mouse input from.
    const QPoint p = g.visualRect(g.model()->index(fila, columna)).center();
    // The single click first makes the cell current, as a real mouse would, before the double
    // click reaches the grid.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
}

// Opens a window by its router key for the declarant, in mode 1; the record-form test uses 1 for
// new and 2 for modify. It returns whatever the router hands back when the window closes, and
// historico marks the declaration as already sent.
vb::Variant AbreVentana(const std::string& clave, const std::vector<vb::Variant>& parametros, bool historico = false) {
    return core::AbrirFormulario(RucDeclarante(), 1, clave, "", "", historico, "", parametros);
}

// One list window under test: how the router opens it and what its caption, total box and router
// result should be.
struct Ventana {
    const char* clave;
    // List description whose rows FilaDe writes and whose total column decides whether the total
    // box counts rows or sums them.
    const details::DescripcionLista* d;
    // Router parameters; when present, the first one is the box number that the rows are filed
    // under.
    std::vector<vb::Variant> parametros;
    const char* total;          // the total box's name
    // Caption the window must show once opened.
    std::string caption;
    std::string resultado;      // with rows of 500, 250 and 500
};

// Five list windows, each filled with the same three rows. frmAnexo278 answers with its row count
// "3", and the others answer with the sum 500 + 250 + 500 = 1,250. The last two come back in
// parentheses.
std::vector<Ventana> Ventanas() {
    return {
        {"frmAnexo278", &details::EmpresasReorganizadas(), {}, "TxtTotalEmpresas",
         "Detalle de Reorganización de Empresas", "3"},
        {"frasiscasillasef", &details::DetalleCasillaEF(), {"301", "Ingrese el Detalle de Clientes : "}, "TxtTotalImp",
         "Asistente de la Casilla 301", "1,250"},
        {"frmAnexo227", &assistants::Donaciones(), {}, "txtTotalDonaciones", "Detalle Casilla 227 - Detalle de Donaciones",
         "1,250"},
        {"frmAnexo123", &assistants::FuenteExtranjera(), {}, "TxtTotalEmpresas",
         "Detalle Casilla 123 - Crédito por Impuesto a la Renta de Fuente Extranjera", "(1,250)"},
        {"frmAnexo150", &assistants::InversionesAmazonia(), {}, "TxtTotalEmpresas",
         "Detalle Casilla 150 - Inversión en la Amazonía", "(1,250)"},
    };
}

TEST_F(VentanasListas, PicturesOfEveryListAndItsResultThroughTheRouter) {
    for (const Ventana& v : Ventanas()) {
        SCOPED_TRACE(v.clave);
        // Windows opened without parameters file their rows under an empty box number.
        const std::string casilla = v.parametros.empty() ? "" : v.parametros[0].toText();
        // Rows 0 and 2 get 500 and row 1 gets 250, so a sum gives 1,250 and a count gives 3.
        for (int i = 0; i < 3; ++i) FilaDe(*v.d, casilla, i, i == 1 ? "250" : "500");
        ui::ModalHook hook;
        // Runs while the list is shown modally; it checks the window and ends by clicking Salir,
        // so the router call can return its result.
        hook.Then([&](ui::Form& f) {
            auto& w = dynamic_cast<details::VentanaLista&>(f);
            EXPECT_EQ(f.Caption(), v.caption);
            EXPECT_FALSE(f.ControlBox());
            // The grid keeps its three rows, and AllowUpdate is off, so cells cannot be edited in
            // place.
            auto& grid = w.Controls().Get<ui::DataGrid>("grdDetalleCasilla");
            EXPECT_EQ(grid.RowCount(), 3);
            EXPECT_FALSE(grid.AllowUpdate());
            // A description with no total column shows the row count ("3"); otherwise the box
            // shows the formatted sum "1,250". The box is disabled either way.
            EXPECT_EQ(w.Controls().Get<ui::TextBox>(v.total).Text(), v.d->total.columna.empty() ? "3" : "1,250");
            EXPECT_FALSE(w.Controls().Get<ui::TextBox>(v.total).Enabled());
            // The picture is named after the description's key, not the router key.
            Captura(f, v.d->clave);
            QTest::mouseClick(&Boton(w, 3), Qt::LeftButton);
        });
        // The router returns only after the handler has closed the window.
        const vb::Variant r = AbreVentana(v.clave, v.parametros);
        EXPECT_TRUE(hook.Errors().empty());
        // Exactly one window must have been shown. Being an ASSERT, a failure ends the whole test,
        // not just this window's iteration.
        ASSERT_EQ(hook.Shown().size(), 1u);
        EXPECT_EQ(r.toText(), v.resultado);
    }
}

// Box 335 under frasiscasillasef: captions built from the router parameters, the kind's short
// name, the formatted balance, the button order and the importer.
TEST_F(VentanasListas, TheFinancialStatementListNamesItsBoxAndShowsKindsAndBalances) {
    const details::DescripcionLista& d = details::DetalleCasillaEF();
    FilaDe(d, "335", 0, "1200000");
    // The expected short name comes from the PARAM row with numero '044' and argument 6. It is
    // characters 32 to 41 of its funcion field, since Mid is 1-based and takes 10 characters.
    jet::Recordset rs = db().OpenRecordset("SELECT funcion FROM PARAM WHERE numero='044' AND val(argumento)=6", jet::dbOpenSnapshot);
    ASSERT_FALSE(rs.Eof());
    const std::string corto = vb::Mid(rs.Field("funcion").toText(), 32, 10);
    rs.Close();
    ui::ModalHook hook;
    hook.ThenAs<details::frmAsisCasillasEF>([&](details::frmAsisCasillasEF& f) {
        EXPECT_EQ(f.Caption(), "Asistente de la Casilla 335");
        EXPECT_EQ(f.lblTitulo.Caption(), "Ingrese el Detalle de Proveedores : ");
        EXPECT_EQ(f.lblDesTot.Caption(), "Total Casilla 335 : ");
        EXPECT_EQ(f.Motor().Ayuda(), 1040);
        EXPECT_EQ(f.TxtTotalImp.Text(), "1,200,000");
        // Column 5 of the first row shows that short name, and column 8 shows the row's 1200000
        // formatted with thousands separators.
        EXPECT_EQ(f.grdDetalleCasilla.CellText(0, 5), corto);
        EXPECT_EQ(f.grdDetalleCasilla.CellText(0, 8), "1,200,000");
        // "&Nuevo", "&Modificar", "&Eliminar", "&Importar", "&Salir" from left to right.
        int x = -1;
        // Walks the buttons in their visual order 0, 1, 2, 4, 3; each x must be strictly greater
        // than the one before, which puts Importar (4) just left of Salir (3).
        for (int i : {0, 1, 2, 4, 3}) {
            EXPECT_GT(Boton(f, i).x(), x) << i;
            x = Boton(f, i).x();
        }
        EXPECT_EQ(Boton(f, 4).Caption(), "&Importar");
        // "&Importar" opens the box's importer (left with "&Salir"); the list still shows its rows.
        // (The row editor of "&Nuevo" is the counterparty registers' own.)
        QTest::mouseClick(&Boton(f, 4), Qt::LeftButton);
        EXPECT_EQ(f.grdDetalleCasilla.RowCount(), 1);
        QTest::mouseClick(&Boton(f, 3), Qt::LeftButton);
    });
    // Handler for the importer, the second window shown; Unload closes it and hands control back
    // to the list's handler.
    hook.Then([](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Importar Detalle de Casilla 335");
        f.Unload();
    });
    // With a single row of 1200000, the router's result is that row's formatted sum.
    EXPECT_EQ(AbreVentana("frasiscasillasef", {"335", "Ingrese el Detalle de Proveedores : "}).toText(), "1,200,000");
    // Shown lists the captions in the order the windows appeared: the list first, then its
    // importer.
    EXPECT_EQ(hook.Shown(), (std::vector<std::string>{"Asistente de la Casilla 335", "Importar Detalle de Casilla 335"}));
    EXPECT_TRUE(hook.Errors().empty());
}

// Opening with historico set: Nuevo, Modificar and Eliminar are disabled, Salir stays enabled, and
// a double click on a row opens no record form.
TEST_F(VentanasListas, ASentDeclarationLocksEveryButtonButSalirAndTheDoubleClick) {
    const details::DescripcionLista& d = assistants::InversionesAmazonia();
    FilaDe(d, "", 0, "1500");
    int abiertas = 0;
    ui::ModalHook hook;
    hook.ThenAs<assistants::frmListDetInverAmazonia>([&](assistants::frmListDetInverAmazonia& f) {
        for (int i : {0, 1, 2}) EXPECT_FALSE(Boton(f, i).Enabled()) << i;
        EXPECT_TRUE(Boton(f, 3).Enabled());
        // Records openings of frmDetInverAmazoniaIng while g is alive, so the count is taken
        // before it goes out of scope.
        testsupport::FormulariosGrabados g({"frmDetInverAmazoniaIng"});
        DobleClic(f.grdDetalleCasilla, 0, 5);
        abiertas = static_cast<int>(g.aperturas.size());
        QTest::mouseClick(&Boton(f, 3), Qt::LeftButton);
    });
    // The stored 1500 still comes back as the list's result, in parentheses like the other box 150
    // results.
    EXPECT_EQ(AbreVentana("frmAnexo150", {}, true).toText(), "(1,500)");
    EXPECT_EQ(abiertas, 0);
    // No message box was raised either: the locked double click is silent.
    EXPECT_TRUE(cajas->Records().empty());
}

// A double click on row 0 opens the record form for that row, with its key locked and its stored
// amount shown.
TEST_F(VentanasListas, ADoubleClickOnARowOpensItsRecordForm) {
    const details::DescripcionLista& d = assistants::InversionesAmazonia();
    FilaDe(d, "", 0, "1500");
    ui::ModalHook hook;
    hook.ThenAs<assistants::frmListDetInverAmazonia>([&](assistants::frmListDetInverAmazonia& f) {
        // The record form opens during this double click and is handled by the second handler;
        // only after it closes does this handler go on to click Salir.
        DobleClic(f.grdDetalleCasilla, 0, 5);
        QTest::mouseClick(&Boton(f, 3), Qt::LeftButton);
    });
    hook.ThenAs<assistants::frmDetInverAmazoniaIng>([&](assistants::frmDetInverAmazoniaIng& f) {
        // The record form shows the row's taxpayer number with the field disabled, because a
        // stored row's key is not edited.
        EXPECT_EQ(f.txtNumDoc.Text(), RucFila(0));
        EXPECT_FALSE(f.txtNumDoc.Enabled());
        EXPECT_EQ(f.txtMontoInv.Text(), "1500");
        // Clicks the record form's cmdAccion(1) to end it; two windows shown in all proves that
        // the form was opened.
        QTest::mouseClick(&f.Controls().Get<ui::CommandButton>("cmdAccion", 1), Qt::LeftButton);
    });
    AbreVentana("frmAnexo150", {});
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(hook.Shown().size(), 2u);
}

// A double click on the empty grid is the grid's double click all the same: the list answers as
// "&Modificar" does on an empty list.
TEST_F(VentanasListas, ADoubleClickOnTheEmptyGridSaysThereIsNothingToModify) {
    ui::ModalHook hook;
    hook.ThenAs<assistants::frmListDetInverAmazonia>([&](assistants::frmListDetInverAmazonia& f) {
        ui::DataGrid& g = f.grdDetalleCasilla;
        ASSERT_EQ(g.RowCount(), 0);
        testsupport::FormulariosGrabados abiertas({"frmDetInverAmazoniaIng"});
        // With no rows, the viewport's centre lies on no cell, yet the grid still reports the
        // double click.
        const QPoint centro = g.viewport()->rect().center();
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centro);
        QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, centro);
        // Exactly one message box: the error that Modificar gives on an empty list, and no record
        // form is opened.
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, "No existen datos para modificar.");
        EXPECT_EQ(cajas->Last().title, "Error");
        EXPECT_TRUE(abiertas.aperturas.empty());
        QTest::mouseClick(&Boton(f, 3), Qt::LeftButton);
    });
    // A list with no rows hands back an empty result.
    EXPECT_EQ(AbreVentana("frmAnexo150", {}).toText(), "");
    EXPECT_TRUE(hook.Errors().empty());
}

// For each record form, it saves a valid record in new mode, then reopens that stored record in
// modify mode and checks its locked controls; both modes are photographed.
TEST_F(VentanasListas, PicturesOfEachRecordFormInNewAndModifyMode) {
    // A record description and its new-mode router parameters, one empty string for each parameter
    // the form takes (three for EmpresasReorg, two for the others).
    struct Forma {
        const details::DescripcionRegistro* d;
        std::vector<vb::Variant> vacios;
    };
    for (const Forma& forma : {Forma{&details::EmpresasReorg(), {"", "", ""}}, Forma{&details::Donaciones(), {"", ""}},
                               Forma{&assistants::FuenteExterior(), {"", ""}},
                               Forma{&assistants::InversionAmazonia(), {"", ""}}}) {
        SCOPED_TRACE(forma.d->clave);
        // Each form gets a fresh message box script, so no record or queued answer from the
        // previous form carries over.
        cajas.reset();
        cajas = std::make_unique<ui::MsgBoxScript>();
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            auto& v = dynamic_cast<details::VentanaRegistro&>(f);
            EXPECT_EQ(f.Caption(), forma.d->caption);
            HaceEnVentana(v, Valido(*forma.d));
            Captura(f, forma.d->clave + "_nuevo");
            // Saving the valid record must raise no message box; the stored row is read back after
            // the form closes.
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.d->botonGrabar), Qt::LeftButton);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.d->botonSalir), Qt::LeftButton);
        });
        core::AbrirFormulario(RucDeclarante(), 1, forma.d->clave, "", "", false, "", forma.vacios);
        const auto fila = Fila(forma.d->tabla);
        ASSERT_FALSE(fila.empty());
        // Maps each key property of the description to the table column that stores it; keys with
        // no property are skipped.
        std::map<std::string, std::string> columnas;
        for (const auto& k : forma.d->claves)
            if (!k.propiedad.empty()) columnas[k.propiedad] = k.columna;
        // Builds the modify-mode parameters. It starts from one empty string per parameter, and
        // for each of the registry entry's assignments whose property is a key, it puts the stored
        // column's value at that assignment's element index. For example, a key property stored in
        // column X and assigned to element 1 gives clave[1] = fila["x"]. The column is lowercased
        // before the lookup, and an element index beyond the parameter count throws.
        std::vector<vb::Variant> clave(forma.vacios.size(), vb::Variant(std::string()));
        for (const core::Asignacion& a : core::BuscaFormulario(forma.d->clave)->propias)
            if (columnas.count(a.propiedad)) clave.at(static_cast<size_t>(a.elemento)) = fila.at(vb::LCase(columnas.at(a.propiedad)));
        hook.Then([&](ui::Form& f) {
            auto& v = dynamic_cast<details::VentanaRegistro&>(f);
            // Each control named in the description's bloqueados list must be disabled when a
            // stored record is modified.
            for (const auto& b : forma.d->bloqueados) EXPECT_FALSE(v.Controls().Get<ui::Control>(b).Enabled()) << b;
            Captura(f, forma.d->clave + "_modificar");
            // The next message box is answered No before Salir is clicked.
            cajas->Answer(ui::vbNo);
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.d->botonSalir), Qt::LeftButton);
        });
        // Mode 2 with the stored key opens the record for modification.
        core::AbrirFormulario(RucDeclarante(), 2, forma.d->clave, "", "", false, "", clave);
        EXPECT_TRUE(hook.Errors().empty());
    }
}

}  // namespace
}  // namespace pruebas
