// The legal-norm list and entry windows as the router opens them: the captions of each box, the
// kind's name in the grid, the total in its label and the result, the entry's buttons and keys
// on the real window, and the pictures of both windows.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "Lista.h"
#include "PasosVentana.h"
#include "assistants/Normas.h"
#include "assistants/ui/Normas.h"
#include "core/Enrutador.h"
#include "shell/Formularios.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

#ifndef TAXDESK_CAPTURAS
// The folder for the pictures when the build gives none, taken relative to the working directory.
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

using assistants::frmDetalleCredReinversIng;
using assistants::frmLstDetalleCredReinvers;

// Registering the windows after the list fixture's setup lets the router open the real list and
// entry windows.
class NormasVentana : public ConLista {
protected:
    void SetUp() override {
        ConLista::SetUp();
        shell::RegistraFormularios();
    }
    // The list of the box through the router, as the box handler opens it.
    vb::Variant Lista(const std::string& casilla, bool historico = false) {
        // Every box goes through the same router key, "frmAnexo136"; the box and the historical
        // flag pick the texts and buttons, and the returned Variant is the list's result.
        return core::AbrirFormulario(RucDeclarante(), 1, "frmAnexo136", "", casilla, historico, "", {});
    }
};

// The folder is created if it is missing; a failed save marks the test failed but lets it go on.
void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

// In these tests button 0 of the list opens a new entry, button 1 opens the entry for the current
// row, and button 3 closes the list and hands back its result.
ui::CommandButton& Boton(QWidget& w, const ui::Layout& l, int i) {
    (void)w;
    return l.Get<ui::CommandButton>("cmdAccion", i);
}

TEST_F(NormasVentana, TheListShowsItsBoxsTextsKindNamesAndTotalAndHandsItBack) {
    const details::DescripcionLista& d = assistants::DetalleNormas();
    FilaDe(d, "136", 0, "1000");
    FilaDe(d, "136", 1, "234567");
    FilaDe(d, "546", 0, "1000");
    FilaDe(d, "546", 1, "234567");
    struct Caso {
        std::string casilla, caption, marco, resultado;
    };
    // Box 136 hands its total back in parentheses and box 546 hands it back bare, both built from
    // the same two rows: 1000 + 234567.
    for (const Caso& c : {Caso{"136", "Detalle de la casilla 136 - Crédito por Reinversiones",
                               "Detalle de Créditos por Reinversiones", "(235,567)"},
                          Caso{"546", "Asistente de la casilla Otras Adiciones", "Detalle de Otras Adiciones", "235,567"}}) {
        SCOPED_TRACE(c.casilla);
        // A new hook on each pass, so each case expects exactly one window shown.
        ui::ModalHook hook;
        hook.ThenAs<frmLstDetalleCredReinvers>([&](frmLstDetalleCredReinvers& f) {
            EXPECT_EQ(f.Caption(), c.caption);
            EXPECT_FALSE(f.ControlBox());
            EXPECT_EQ(f.fraGrid.Caption(), c.marco);
            EXPECT_EQ(f.grdDetalleCasilla.RowCount(), 2);
            // The kind column shows the kind's name rather than its code, and column 4 shows the
            // amount with thousands separators.
            EXPECT_EQ(f.grdDetalleCasilla.CellText(0, 0), "Ley");
            EXPECT_EQ(f.grdDetalleCasilla.CellText(1, 4), "234,567");
            EXPECT_EQ(f.lblTotal.Caption(), "235,567");
            if (c.casilla == "136") Captura(f, "frmLstDetalleCredReinvers");
            // Clicking Salir ends the modal list, which lets the Lista call below return.
            QTest::mouseClick(&Boton(f, f.Controls(), 3), Qt::LeftButton);
        });
        EXPECT_EQ(Lista(c.casilla).toText(), c.resultado);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(hook.Shown().size(), 1u);
    }
}

TEST_F(NormasVentana, NuevoOpensTheEntryForTheBoxWhichSavesEachNormUntilSalir) {
    ui::ModalHook hook;
    // The hook's handlers run in the order windows are shown: the list first, then the entry
    // opened from inside the list's Nuevo click.
    hook.ThenAs<frmLstDetalleCredReinvers>([&](frmLstDetalleCredReinvers& f) {
        EXPECT_EQ(f.lblTotal.Caption(), "");
        QTest::mouseClick(&Boton(f, f.Controls(), 0), Qt::LeftButton);
        EXPECT_EQ(f.grdDetalleCasilla.RowCount(), 2);
        // Back in the list once the entry is closed, two norms total 1000 + 500 = 1,500.
        EXPECT_EQ(f.lblTotal.Caption(), "1,500");
        QTest::mouseClick(&Boton(f, f.Controls(), 3), Qt::LeftButton);
    });
    hook.ThenAs<frmDetalleCredReinversIng>([&](frmDetalleCredReinversIng& f) {
        EXPECT_EQ(f.Caption(), "Detalle Otros créditos con derecho a devolución");
        EXPECT_FALSE(f.ControlBox());
        HaceEnVentana(f, {{"cboNorma", "1"}, {"txtNumero", "27037"}, {"TxtMtoRetenido", "1000"}});
        // The entry's button 0 saves and button 1 leaves; after a save the kind and number are
        // emptied for the next norm.
        QTest::mouseClick(&f.Controls().Get<ui::CommandButton>("cmdAccion", 0), Qt::LeftButton);
        EXPECT_EQ(f.cboNorma.ListIndex(), -1);
        EXPECT_EQ(f.txtNumero.Text(), "");
        HaceEnVentana(f, {{"cboNorma", "5"}, {"txtNumero", "du-'7"}, {"TxtMtoRetenido", "0500"}});
        // The apostrophe is dropped and the text is upper-cased as it is typed.
        EXPECT_EQ(f.txtNumero.Text(), "DU-7");
        Captura(f, "frmDetalleCredReinversIng_nuevo");
        QTest::mouseClick(&f.Controls().Get<ui::CommandButton>("cmdAccion", 0), Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        QTest::mouseClick(&f.Controls().Get<ui::CommandButton>("cmdAccion", 1), Qt::LeftButton);
    });
    // Box 129 hands its total back in parentheses.
    EXPECT_EQ(Lista("129").toText(), "(1,500)");
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(hook.Shown().size(), 2u);
    EXPECT_EQ(FilasDe(assistants::DetalleNormas(), "129"), 2);
}

TEST_F(NormasVentana, ModificarLoadsTheCurrentNormLockedAndSavesItsAmount) {
    const details::DescripcionLista& d = assistants::DetalleNormas();
    FilaDe(d, "554", 0, "700");
    ui::ModalHook hook;
    hook.ThenAs<frmLstDetalleCredReinvers>([&](frmLstDetalleCredReinvers& f) {
        EXPECT_EQ(f.Caption(), "Asistente de la casilla Otras Deducciones");
        // A double click on a row opens nothing here.
        const QPoint p = f.grdDetalleCasilla.visualRect(f.grdDetalleCasilla.model()->index(0, 1)).center();
        QTest::mouseClick(f.grdDetalleCasilla.viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(f.grdDetalleCasilla.viewport(), Qt::LeftButton, {}, p);
        EXPECT_EQ(hook.Shown().size(), 1u);
        QTest::mouseClick(&Boton(f, f.Controls(), 1), Qt::LeftButton);
        // The entry opened by button 1 saved 900 over the 700, and the label shows the new total.
        EXPECT_EQ(f.lblTotal.Caption(), "900");
        QTest::mouseClick(&Boton(f, f.Controls(), 3), Qt::LeftButton);
    });
    hook.ThenAs<frmDetalleCredReinversIng>([&](frmDetalleCredReinversIng& f) {
        EXPECT_EQ(f.Caption(), "Ingreso del detalle de Otras Deducciones");
        EXPECT_FALSE(f.cboNorma.Enabled());
        EXPECT_FALSE(f.txtNumero.Enabled());
        EXPECT_EQ(f.txtNumero.Text(), NormaFila(0));
        EXPECT_EQ(f.TxtMtoRetenido.Text(), "700");
        Captura(f, "frmDetalleCredReinversIng_modificar");
        f.TxtMtoRetenido.setFocus();
        // End and three backspaces erase the loaded "700" before "900" is typed.
        QTest::keyClick(&f.TxtMtoRetenido, Qt::Key_End);
        for (int i = 0; i < 3; ++i) QTest::keyClick(&f.TxtMtoRetenido, Qt::Key_Backspace);
        QTest::keyClicks(&f.TxtMtoRetenido, "900");
        // After saving, this entry is not closed by the test, so the save itself must close it for
        // the list's handler to continue.
        QTest::mouseClick(&f.Controls().Get<ui::CommandButton>("cmdAccion", 0), Qt::LeftButton);
    });
    // Box 554 hands back its total without parentheses.
    EXPECT_EQ(Lista("554").toText(), "900");
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(hook.Shown().size(), 2u);
}

TEST_F(NormasVentana, ASentDeclarationLeavesOnlySalir) {
    FilaDe(assistants::DetalleNormas(), "125", 0, "42");
    ui::ModalHook hook;
    hook.ThenAs<frmLstDetalleCredReinvers>([&](frmLstDetalleCredReinvers& f) {
        // With the historical flag, the three buttons that change or open rows are disabled and
        // only Salir (3) works, yet the result is still handed back.
        for (int i : {0, 1, 2}) EXPECT_FALSE(Boton(f, f.Controls(), i).Enabled()) << i;
        EXPECT_TRUE(Boton(f, f.Controls(), 3).Enabled());
        QTest::mouseClick(&Boton(f, f.Controls(), 3), Qt::LeftButton);
    });
    EXPECT_EQ(Lista("125", true).toText(), "(42)");
    EXPECT_EQ(hook.Shown().size(), 1u);
}

}  // namespace
}  // namespace pruebas
