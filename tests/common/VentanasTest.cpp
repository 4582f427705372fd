/*
 * Exercises the window helpers of common/Ventanas on real Qt widgets and the ui wrappers. These
 * helpers send a tab keystroke, fill a combo from the catalogue, find an item in it and widen its
 * list. They also place and centre forms in twips, fill the status bar and attach catalogue value
 * lists to grid columns. Each test first calls prueba::Aplicacion, and the catalogue tests read
 * their rows from a prueba::Catalogo.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "Catalogo.h"
#include "common/Ventanas.h"
#include "ui/ComboBox.h"
#include "ui/DataGrid.h"
#include "ui/StatusBar.h"
#include "ui/Form.h"
#include "vb/vb.h"

namespace {

// The window must be shown and active before setFocus takes effect, which the assertion confirms.
TEST(EnviaTab, OnlyTheExactTextTabMovesTheFocus) {
    prueba::Aplicacion();
    QWidget ventana;
    auto* capa = new QVBoxLayout(&ventana);
    auto* primero = new QLineEdit(&ventana);
    auto* segundo = new QLineEdit(&ventana);
    capa->addWidget(primero);
    capa->addWidget(segundo);
    ventana.show();
    ventana.activateWindow();
    primero->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(primero->hasFocus());

    // Only the exact text "TAB" acts: case, blanks and the empty text leave the focus where it is.
    for (const char* texto : {"tab", "Tab", " TAB", "TAB ", ""}) {
        common::EnviaTab(texto);
        QApplication::processEvents();
        EXPECT_TRUE(primero->hasFocus()) << '"' << texto << '"';
    }
    // The focus move is posted, so it shows only after the event loop runs.
    common::EnviaTab("TAB");
    EXPECT_TRUE(primero->hasFocus());   // not before the running handler has finished
    QApplication::processEvents();
    EXPECT_TRUE(segundo->hasFocus());
}

TEST(CombosDelCatalogo, FillLocateAndWidenWithClicksOnTheWay) {
    prueba::Aplicacion();
    prueba::Catalogo cat;
    ui::Form form;
    ui::ComboBox combo(&form);
    // This leftover item proves that CargaComboTipoDoc empties the combo before filling it.
    combo.AddItem("queda borrado");
    common::CargaComboTipoDoc(cat.db(), combo, 82, true);
    ASSERT_EQ(combo.ListCount(), 5);
    EXPECT_EQ(combo.List(0), std::string(75, ' '));
    EXPECT_EQ(vb::Left(combo.List(1), 2), "06");

    // UbicaComboCodigo selects items one after another until the code matches, so each step fires
    // OnClick.
    int clics = 0;
    combo.OnClick = [&] { ++clics; };
    common::UbicaComboCodigo(combo, "04", 2);
    EXPECT_EQ(combo.ListIndex(), 3);
    EXPECT_EQ(clics, 4);   // items 0, 1, 2 and 3 each selected in turn
    // A code no item carries sets ListIndex to -1 and fires no click.
    common::UbicaComboCodigo(combo, "99", 2);
    EXPECT_EQ(combo.ListIndex(), -1);   // no item carries it: none is selected
    EXPECT_EQ(clics, 4);

    common::CargaComboTipoDocDesc(cat.db(), combo, 82, false);
    EXPECT_EQ(vb::Trim(vb::Mid(combo.List(0), 8, 60)), "REG. UNICO DE CONTRIBUYENTES");

    // Same arguments as the ItemsParam test, so the two countries left are in text order.
    common::CargaComboParam(cat.db(), combo, "976", " and argumento <> ? ", {"9589"}, 30, 1, false,
                           2);
    ASSERT_EQ(combo.ListCount(), 2);
    common::UbicaComboCodigoFinal(combo, "0249", 4);
    EXPECT_EQ(combo.ListIndex(), 1);

    // With 40 the drop-down width is the average character width times 38; with an average of 7 it
    // would be 266.
    common::AjustaAnchoCombo(form, combo, 40);
    const int promedio = common::AnchoPromedioCaracter(form);
    EXPECT_GT(promedio, 2);
    EXPECT_LT(promedio, 12);
    EXPECT_EQ(combo.DropDownWidth(), promedio * 38);
}

// UbicaVentana takes left, top, height and width in that order.
TEST(Ventanas, PlaceAndCentreInTwips) {
    prueba::Aplicacion();
    ui::Form principal;
    common::UbicaVentana(principal, 0, 0, 7320, 9720);
    EXPECT_EQ(principal.Left(), 0);
    EXPECT_EQ(principal.Top(), 0);
    EXPECT_EQ(principal.Height(), 7320);
    EXPECT_EQ(principal.Width(), 9720);

    ui::Form dialogo;
    dialogo.SetSize(7065, 4140);
    // The dialog is centred in the main form with PosicionCentrada's arithmetic: (9720 - 7065) / 2
    // = 1327 and (7320 - 4140) / 2 = 1590.
    common::CentraFormEnMDI(principal, dialogo);
    EXPECT_EQ(dialogo.Left(), 1327);
    EXPECT_EQ(dialogo.Top(), 1590);
}

// The status bar keeps the number, name, period and form it was given, and esruc reads "1" after
// this 11-digit number.
TEST(BarraDeEstado, ShowsAndGivesBackTheFourTexts) {
    prueba::Aplicacion();
    ui::Form form;
    ui::VXQStatBar barra(&form);
    common::ActualizaBarraEstado(barra, "20100066603", "EMPRESA UNO S.A.", "2007", "0941");
    EXPECT_EQ(barra.esruc(), "1");
    EXPECT_EQ(barra.numdoc(), "20100066603");
    EXPECT_EQ(barra.razonsocial(), "EMPRESA UNO S.A.");
    EXPECT_EQ(barra.periodo_ejercicio(), "2007");
    EXPECT_EQ(barra.formulario(), "0941");
    // Empty texts clear the number and the name.
    common::ActualizaBarraEstado(barra, "", "", "2007", "0941");
    EXPECT_EQ(barra.numdoc(), "");
    EXPECT_EQ(barra.razonsocial(), "");
}

// Columns are found by their data field with case ignored, so "TIPO_DOC_SOCIO" reaches column 0.
TEST(ListasDeValores, GridColumnsShowTheCatalogueTextForTheirCodes) {
    prueba::Aplicacion();
    prueba::Catalogo cat;
    ui::Form form;
    ui::DataGrid grid(&form);
    grid.AddColumn("Tipo", "tipo_doc_socio");
    grid.AddColumn("País", "cod_pais");
    grid.AddColumn("Informe", "ind_inf_tecnico");
    // Columns up to index 10 exist so that AgregaValorSiNo can address column 10 by index.
    for (int i = 3; i <= 10; ++i) grid.AddColumn("c" + std::to_string(i), "c" + std::to_string(i));

    common::CargaValoresTipoDoc(cat.db(), grid, "TIPO_DOC_SOCIO");
    EXPECT_EQ(grid.Column(0).ValueItems().Count(), 5);
    EXPECT_EQ(grid.Column(0).Text(vb::Variant(6)), "RUC        ");

    common::CargaValoresParam(cat.db(), grid, "cod_pais", "976", 1, 45, false);
    EXPECT_EQ(grid.Column(1).Text(vb::Variant("0249")), "ESTADOS UNIDOS");

    common::CargaValoresParam(cat.db(), grid, "ind_inf_tecnico", "838", 1, 45, true);
    EXPECT_EQ(grid.Column(2).Text(vb::Variant(2)), "PERITO");

    // Each call adds one item, so 9999 and 12 each show their own text.
    common::AgregaValorSiNo(grid, 10, 9999);
    common::AgregaValorSiNo(grid, 10, 12);
    EXPECT_EQ(grid.Column(10).Text(vb::Variant(9999)), "SI");
    EXPECT_EQ(grid.Column(10).Text(vb::Variant(12)), "NO");
}

}  // namespace
