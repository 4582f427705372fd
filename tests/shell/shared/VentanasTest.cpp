/*
 * Exercises the shell's shared window helpers against a real Qt application. EnviaTab moves the
 * keyboard focus to the next field only for the exact text "TAB", and only once queued events run.
 * The catalog combo loaders replace a combo's items. The locators select items one by one until a
 * code matches, firing OnClick each time. The width and placement helpers work in twips.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include "Catalogo.h"
#include "shell/shared/Ventanas.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "vb/vb.h"

namespace {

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

    // Lower or mixed case, a leading or trailing space and the empty text all leave the focus
    // where it is.
    for (const char* texto : {"tab", "Tab", " TAB", "TAB ", ""}) {
        shell::EnviaTab(texto);
        QApplication::processEvents();
        EXPECT_TRUE(primero->hasFocus()) << '"' << texto << '"';
    }
    shell::EnviaTab("TAB");
    EXPECT_TRUE(primero->hasFocus());   // not before the running handler has finished
    QApplication::processEvents();
    EXPECT_TRUE(segundo->hasFocus());
}

TEST(CombosDelCatalogo, FillLocateAndWidenWithClicksOnTheWay) {
    prueba::Aplicacion();
    prueba::Catalogo cat;
    ui::Form form;
    ui::ComboBox combo(&form);
    combo.AddItem("queda borrado");
    // Loading clears the item added before it: five items remain, the first a blank line of 75
    // spaces.
    shell::CargaComboTipoDoc(cat.db(), combo, 82, true);
    ASSERT_EQ(combo.ListCount(), 5);
    EXPECT_EQ(combo.List(0), std::string(75, ' '));
    EXPECT_EQ(vb::Left(combo.List(1), 2), "06");

    int clics = 0;
    combo.OnClick = [&] { ++clics; };
    shell::UbicaComboCodigo(combo, "04", 2);
    EXPECT_EQ(combo.ListIndex(), 3);
    EXPECT_EQ(clics, 4);   // items 0, 1, 2 and 3 each selected in turn
    shell::UbicaComboCodigo(combo, "99", 2);
    EXPECT_EQ(combo.ListIndex(), 4);   // no item carries it: the last one stays

    shell::CargaComboTipoDocDesc(cat.db(), combo, 82, false);
    EXPECT_EQ(vb::Trim(vb::Mid(combo.List(0), 8, 60)), "REG. UNICO DE CONTRIBUYENTES");

    shell::CargaComboParam(cat.db(), combo, "976", " and argumento <> ? ", {"9589"}, 30, 1, false,
                           2);
    ASSERT_EQ(combo.ListCount(), 2);
    shell::UbicaComboCodigoFinal(combo, "0249", 4);
    EXPECT_EQ(combo.ListIndex(), 1);

    shell::AjustaAnchoCombo(form, combo, 40);
    const int promedio = shell::AnchoPromedioCaracter(form);
    EXPECT_GT(promedio, 2);
    EXPECT_LT(promedio, 12);
    // With 40 passed, the drop-down gets the width of 38 average characters.
    EXPECT_EQ(combo.DropDownWidth(), promedio * 38);
}

TEST(Ventanas, PlaceAndCentreInTwips) {
    prueba::Aplicacion();
    ui::Form principal;
    shell::UbicaVentana(principal, 0, 0, 7320, 9720);
    EXPECT_EQ(principal.Left(), 0);
    EXPECT_EQ(principal.Top(), 0);
    EXPECT_EQ(principal.Height(), 7320);
    EXPECT_EQ(principal.Width(), 9720);

    ui::Form dialogo;
    dialogo.SetSize(7065, 4140);
    shell::CentraFormEnMDI(principal, dialogo);
    // Centred on the main form's 9720 by 7320: (9720 − 7065) / 2 = 1327 after truncating 1327.5,
    // and (7320 − 4140) / 2 = 1590.
    EXPECT_EQ(dialogo.Left(), 1327);
    EXPECT_EQ(dialogo.Top(), 1590);
}

}  // namespace
