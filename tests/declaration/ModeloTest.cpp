/*
 * Unit tests of DeclaracionModelo with no window: box numbering and the save list, the box-change
 * event, a box's look, option groups, the static detail array, answers, tabs and combos. Each
 * event checked fires only when a value really changes, and a lookup by an unknown number, index
 * or name throws std::out_of_range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/DeclaracionModelo.h"

using model::DeclaracionModelo;

TEST(Modelo, HasTheBoxesOfTheFormAndTheSaveList) {
    // The 149 boxes of the list plus the 13 numbers the loop below requires outside it make 162,
    // the size of NumerosCasilla.
    EXPECT_EQ(DeclaracionModelo::NumerosCasilla().size(), 162u);
    const auto& lista = DeclaracionModelo::ListaCasillas();
    ASSERT_EQ(lista.size(), 149u);
    // The list keeps its own order rather than an ascending one: it starts at 100 and ends at 120.
    EXPECT_EQ(lista.front(), 100);
    EXPECT_EQ(lista.back(), 120);
    // A set as large as the list shows the list holds no duplicate box.
    EXPECT_EQ(std::set<int>(lista.begin(), lista.end()).size(), 149u);
    for (int n : lista) EXPECT_TRUE(DeclaracionModelo::TieneCasilla(n)) << n;
    for (int n : {1, 2, 3, 4, 5, 6, 12, 245, 249, 264, 854, 856, 858}) {
        EXPECT_TRUE(DeclaracionModelo::TieneCasilla(n)) << n;
        EXPECT_EQ(std::count(lista.begin(), lista.end(), n), 0) << n;
    }
    for (int n : {119, 320, 508, 102}) EXPECT_FALSE(DeclaracionModelo::TieneCasilla(n)) << n;
    DeclaracionModelo m;
    // 320 is not a box, so TxtValor throws rather than creating one.
    EXPECT_THROW(m.TxtValor(320), std::out_of_range);
}

TEST(Modelo, BoxChangeFiresOnlyOnRealChangeAndReentrantly) {
    DeclaracionModelo m;
    std::vector<int> eventos;
    m.OnCambioCasilla = [&](int n) {
        eventos.push_back(n);
        // Setting box 101 from inside box 100's handler checks that the event can nest: 101 is
        // recorded while 100's call is still running.
        if (n == 100) m.TxtValor(101).SetTexto(m.TxtValor(100).Texto());   // a cascade
    };
    m.TxtValor(100).SetTexto("5");
    // Writing the same "5" again is no change and must add no event, so the list stays {100, 101}.
    m.TxtValor(100).SetTexto("5");
    EXPECT_EQ(eventos, (std::vector<int>{100, 101}));
    EXPECT_EQ(m.TxtValor(101).Texto(), "5");
}

TEST(Modelo, LooksOfABox) {
    DeclaracionModelo m;
    m.TxtValor(120).SetTexto("70");
    // Descasilla empties the text, as well as disabling and locking the box and greying it.
    m.Descasilla(120);
    EXPECT_EQ(m.TxtValor(120).Texto(), "");
    EXPECT_FALSE(m.TxtValor(120).Enabled());
    EXPECT_TRUE(m.TxtValor(120).Locked());
    EXPECT_EQ(m.TxtValor(120).BackColor(), model::kCaraBoton);
    // Habcasilla restores enabling, lock and colour; the cleared text is not checked after it.
    m.Habcasilla(120);
    EXPECT_TRUE(m.TxtValor(120).Enabled());
    EXPECT_FALSE(m.TxtValor(120).Locked());
    EXPECT_EQ(m.TxtValor(120).BackColor(), model::kBlanco);
    // Boxes 128 and 209 are checked on a fresh model, so these are their starting looks.
    EXPECT_EQ(m.TxtValor(128).BackColor(), model::kCian);
    EXPECT_TRUE(m.TxtValor(128).Locked());
    EXPECT_FALSE(m.TxtValor(209).Visible());
}

TEST(Modelo, OptionGroupsStartAsDesignedAndClickOnlyOnChange) {
    DeclaracionModelo m;
    EXPECT_EQ(m.Opcion("OptRectifica").Seleccion(), 0);
    EXPECT_EQ(m.Opcion("OptDomiciliado").Seleccion(), 1);
    EXPECT_EQ(m.Opcion("OptArrastre2005").Seleccion(), 0);
    // -1 means no button of the group is selected.
    EXPECT_EQ(m.Opcion("OptMineria").Seleccion(), -1);
    std::vector<int> clicks;
    m.Opcion("OptTipoCont").OnClick = [&](int i) { clicks.push_back(i); };
    m.Opcion("OptTipoCont").Selecciona(0);   // already set
    m.Opcion("OptTipoCont").Selecciona(1);
    // An index with no button is ignored and fires no click; Limpia then sets -1, also without a
    // click, leaving only the click for 1.
    m.Opcion("OptTipoCont").Selecciona(7);   // no such button
    m.Opcion("OptTipoCont").Limpia();
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_EQ(m.Opcion("OptTipoCont").Seleccion(), -1);
    EXPECT_EQ(m.Opcion("OptDecPagMonExt").Botones().front().caption, "Moneda Nacional");
    EXPECT_THROW(m.Opcion("OptNada"), std::out_of_range);
}

TEST(Modelo, DetallePyGBoundsAndClear) {
    // gaDetallePyG is static and shared by every model, so BorrarArray is needed to leave it empty
    // for other tests.
    DeclaracionModelo::gaDetallePyG(480, 435) = "x";
    DeclaracionModelo::gaDetallePyG(476, 430) = "y";
    DeclaracionModelo::BorrarArray();
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(480, 435), "");
    EXPECT_EQ(DeclaracionModelo::gaDetallePyG(476, 430), "");
    // 475 for the first index and 441 for the second lie outside the bounds, while 476 to 480 and
    // 430 to 435 are accepted.
    EXPECT_THROW(DeclaracionModelo::gaDetallePyG(475, 430), std::out_of_range);
    EXPECT_THROW(DeclaracionModelo::gaDetallePyG(476, 441), std::out_of_range);
}

TEST(Modelo, AnswersTabsAndCombos) {
    DeclaracionModelo m;
    m.sCas(803) = "1";
    EXPECT_EQ(m.sCas(803), "1");
    EXPECT_EQ(m.sCas(120), "");
    // sCas holds answers for some numbers only: 120 reads empty, while 100 throws.
    EXPECT_THROW(m.sCas(100), std::out_of_range);
    EXPECT_EQ(m.Tab("SSTab1").Caption(2), " Impuest&o a  la  Renta");
    EXPECT_EQ(m.Tab("SSTab4").Tabs(), 10);
    int clicks = 0;
    auto& l = m.Combo("CmbZona");
    l.OnClick = [&] { ++clicks; };
    l.AddItem("a");
    l.AddItem("b");
    l.SetListIndex(1);
    l.SetListIndex(1);
    // Neither repeating index 1 nor clearing to -1 fires OnClick, so the count stays 1.
    l.SetListIndex(-1);
    EXPECT_EQ(clicks, 1);
}
