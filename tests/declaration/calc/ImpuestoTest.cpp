// Income tax, its rate and the advance-payment coefficient.
#include <functional>

#include "Banco.h"

namespace calc_test {
namespace {

using Impuesto = Banco;

// One answer case: how the answers are set, the income typed in box 110, and the tax, rate, lock
// of box 113 and box 610 expected after.
struct Respuestas {
    const char* nombre;
    std::function<void(Banco&)> prepara;
    const char* renta;         // box 110
    const char* impuesto;      // box 113 expected
    const char* tasa;          // gsTasaRenta expected
    int bloqueo;               // 1 locked, 0 lock left as it was, -1 opened for typing
    const char* coeficiente;   // box 610 expected
};

// With D = 10,000 the coefficient is box 113 over D: 300 gives 0.0300, 150 gives 0.0150 and 100
// gives 0.0100. Benefit 3 rounds 10 % of 1001 down to 100. A tax of 5 % of 5, which is 0.25, shows
// 0 but still yields the coefficient 0.0000 instead of a fixed percentage. Cases expecting 777 and
// 9.9 show that the engine left both stored texts untouched.
TEST_F(Impuesto, RateOverTheAnswers) {
    // opcion builds a preparer that selects option i of a group, and y chains two preparers in
    // order.
    auto opcion = [](const char* grupo, int i) {
        return [=](Banco& b) { b.modelo().Opcion(grupo).SeleccionInicial(i); };
    };
    auto y = [](std::function<void(Banco&)> a, std::function<void(Banco&)> b) {
        return [=](Banco& x) {
            a(x);
            b(x);
        };
    };
    auto beneficio = [&](const char* codigo) {
        return [=](Banco& b) {
            b.modelo().Opcion("OptBeneficiosTrib").SeleccionInicial(1);
            b.modelo().TxtValor(201).SetEnabled(false);   // a listed benefit
            b.Beneficio(codigo);
        };
    };
    auto sinPestana = [](Banco& b) { b.modelo().Tab("SSTab2").SetTabVisible(3, false); };
    auto nada = [](Banco&) {};
    // Income boxes for the coefficient: D = 10,000 (detail cell 432 of box 477).
    const Respuestas casos[] = {
        {"no special answer", nada, "1000", "300", "30", 0, "0.0300"},
        {"no special answer, Amazon tab hidden", sinPestana, "1000", "300", "30", 0, "0.0300"},
        {"exonerated", opcion("OptTipoCont", 1), "1000", "0", "0", 1, "0"},
        {"exonerated by the stored answer", [](Banco& b) { b.modelo().sCas(803) = "1"; }, "1000", "0", "0", 1, "0.020"},
        {"not subject", opcion("OptInafectacion", 1), "1000", "0", "30", 1, "0.020"},
        {"not subject by the stored answer", [](Banco& b) { b.modelo().sCas(217) = "1"; }, "1000", "0", "30", 1, "0.020"},
        {"stability agreement", opcion("OptConvEstab", 1), "1000", "777", "30", -1, "9.9"},
        {"stability agreement, stored", [](Banco& b) { b.modelo().sCas(804) = "1"; }, "1000", "777", "30", -1, "9.9"},
        {"unlisted benefit", opcion("OptBeneficiosTrib", 1), "1000", "777", "30", -1, "9.9"},
        {"not domiciled", opcion("OptDomiciliado", 0), "1000", "777", "30", -1, "9.9"},
        {"not domiciled, stored", [](Banco& b) { b.modelo().sCas(807) = "0"; }, "1000", "777", "30", -1, "9.9"},
        {"benefit 1", beneficio("1"), "1000", "150", "15", 1, "0.0150"},
        {"benefit 2", beneficio("2"), "1000", "150", "15", 1, "0.0150"},
        {"benefit 3, rounded", beneficio("3"), "1001", "100", "10", 1, "0.0100"},
        {"benefit with another code", beneficio("4"), "1000", "300", "30", 0, "0.0300"},
        {"both Amazon answers No", y(opcion("OptUbicAmazonia", 0), opcion("OptLeyAmazonia", 0)), "1000", "300", "30", 1, "0.0300"},
        {"Amazon, domicile in the region, zone 1",
         y(opcion("OptUbicAmazonia", 1), y(opcion("OptDomFiscal", 1), opcion("OptZona", 0))), "1000", "100", "10", 1, "0.0100"},
        {"Amazon law, domicile in the region, zone 2",
         y(opcion("OptLeyAmazonia", 1), y(opcion("OptDomFiscal", 1), opcion("OptZona", 1))), "1000", "50", "5", 1, "0.0050"},
        {"Amazon, domicile in the region, no zone",
         y(opcion("OptUbicAmazonia", 1), opcion("OptDomFiscal", 1)), "1000", "300", "30", 0, "0.0300"},
        {"Amazon, domicile outside the region", y(opcion("OptUbicAmazonia", 1), opcion("OptDomFiscal", 0)), "1000", "300", "30", 1, "0.0300"},
        {"Amazon, domicile unanswered", opcion("OptLeyAmazonia", 1), "1000", "300", "30", 0, "0.0300"},
        {"Amazon answers ignored while the tab is hidden",
         y(sinPestana, y(opcion("OptUbicAmazonia", 1), y(opcion("OptDomFiscal", 1), opcion("OptZona", 0)))), "1000", "300", "30", 0, "0.0300"},
        {"a tax of 0.25 still takes the coefficient",
         y(opcion("OptUbicAmazonia", 1), y(opcion("OptDomFiscal", 1), opcion("OptZona", 1))), "5", "0", "5", 1, "0.0000"},
        {"no income", nada, "0", "0", "30", 0, "0.020"},
    };
    // Each case starts from a new declaration, and D is set again because the detail table is
    // static to the model class.
    for (const auto& c : casos) {
        Nueva();
        model::DeclaracionModelo::gaDetallePyG(477, 432) = "10,000";
        c.prepara(*this);
        modelo().bCargando = true;   // stored texts of boxes 113 and 610
        Pon(113, "777");
        Pon(610, "9.9");
        modelo().bCargando = false;
        // Cases that expect box 113 opened lock it first, so passing proves the engine unlocks it.
        if (c.bloqueo == -1) modelo().BloqueaCasilla(113);
        const auto& c113 = modelo().TxtValor(113);
        // The lock and colour are captured before box 110 is typed, so the cases that leave the
        // lock alone can show that nothing changed.
        const bool bloqueadaAntes = c113.Locked();
        const auto colorAntes = c113.BackColor();
        Pon(110, c.renta);
        EXPECT_EQ(Txt(113), c.impuesto) << c.nombre;
        EXPECT_EQ(modelo().gsTasaRenta, c.tasa) << c.nombre;
        EXPECT_EQ(Txt(610), c.coeficiente) << c.nombre;
        if (c.bloqueo == 1) {
            EXPECT_TRUE(c113.Locked() && c113.Enabled()) << c.nombre;
            EXPECT_EQ(c113.BackColor(), model::kCaraBoton) << c.nombre;
        } else if (c.bloqueo == 0) {
            // The lock is left as it was: the computed box stays read-only as it was made.
            EXPECT_TRUE(bloqueadaAntes) << c.nombre;
            EXPECT_EQ(c113.Locked(), bloqueadaAntes) << c.nombre;
            EXPECT_EQ(c113.BackColor(), colorAntes) << c.nombre;
        } else {
            EXPECT_FALSE(c113.Locked()) << c.nombre;
            EXPECT_TRUE(c113.Enabled()) << c.nombre;
            EXPECT_EQ(c113.BackColor(), model::kBlanco) << c.nombre;
        }
    }
}

// In a sent declaration, the history answer 804 = "1" selects the agreement. Box 113 keeps its
// history value of 777 and stays locked, even after box 110 is typed.
TEST_F(Impuesto, StabilityAgreementInASentDeclarationChangesNothing) {
    Hdet("001", 804, "1");   // the stability agreement, "Si"
    Hdet("001", 113, "777");
    AbreEnviada("001");
    ASSERT_TRUE(modelo().Opcion("OptConvEstab").Valor(1));
    EXPECT_EQ(Txt(113), "777");
    EXPECT_TRUE(modelo().TxtValor(113).Locked());
    Pon(110, "1000");
    EXPECT_EQ(Txt(113), "777");
    EXPECT_TRUE(modelo().TxtValor(113).Locked());
}

// The coefficient is 300 over D, rounded to four decimals. 300 / 24,390 = 0.0123 and 300 / 100 =
// 3.0000. A tax of 3,000 over 3 shows 1,000.0000 with separators, and a D of 0 gives "0" instead
// of a division.
TEST_F(Impuesto, CoefficientHasFourDecimals) {
    const struct {
        const char* detalle;   // cell 432 of box 477
        const char* impuesto;  // box 110 gives box 113 = 30 %
        const char* esperado;
    } casos[] = {{"10,000", "1000", "0.0300"}, {"24,390", "1000", "0.0123"}, {"100", "1000", "3.0000"},
                 {"3", "10000", "1,000.0000"}, {"0", "1000", "0"}};
    for (const auto& c : casos) {
        Nueva();
        model::DeclaracionModelo::gaDetallePyG(477, 432) = c.detalle;
        Pon(110, c.impuesto);
        EXPECT_EQ(Txt(610), c.esperado) << c.detalle;
    }
}

// With the tax and income boxes empty, CalcularCoef empties the typed 1 instead of leaving it or
// writing zero.
TEST_F(Impuesto, CoefficientEmptyWhenTaxAndIncomeBoxesAreEmpty) {
    Pon(610, "1");
    motor().CalcularCoef();
    EXPECT_EQ(Txt(610), "");
}

// CalcularPor writes a fixed percentage into box 610 from the answers. Exoneration or an agreement
// gives 0, benefits 1 and 2 give 0.0100, and benefit 3 or zone 1 gives 0.0070. Zone 2 gives
// 0.0040, and otherwise the result is 0.020. An Amazon law answer of No takes precedence over zone
// 2.
TEST_F(Impuesto, FixedPercentageWithoutTax) {
    struct {
        const char* nombre;
        std::function<void()> prepara;
        const char* esperado;
    } casos[] = {
        {"exonerated", [&] { modelo().Opcion("OptTipoCont").SeleccionInicial(1); }, "0"},
        {"stability agreement", [&] { modelo().Opcion("OptConvEstab").SeleccionInicial(1); }, "0"},
        {"Amazon law No comes before zone 2",
         [&] {
             modelo().Opcion("OptLeyAmazonia").SeleccionInicial(0);
             modelo().Opcion("OptZona").SeleccionInicial(1);
         },
         "0.020"},
        {"benefit 1", [&] { Beneficio("1"); }, "0.0100"},
        {"benefit 2 with Amazon law No", [&] { Beneficio("2"); modelo().Opcion("OptLeyAmazonia").SeleccionInicial(0); }, "0.0100"},
        {"benefit 3", [&] { Beneficio("3"); }, "0.0070"},
        {"zone 1", [&] { modelo().Opcion("OptZona").SeleccionInicial(0); }, "0.0070"},
        {"zone 2", [&] { modelo().Opcion("OptZona").SeleccionInicial(1); }, "0.0040"},
        {"nothing", [] {}, "0.020"},
    };
    for (auto& c : casos) {
        Nueva();
        c.prepara();
        motor().CalcularPor();
        EXPECT_EQ(Txt(610), c.esperado) << c.nombre;
    }
}

// A negative income gives a tax of -300, 30 % of -1000 written with a minus sign. Box 610 then
// falls back to the fixed 0.020.
TEST_F(Impuesto, NegativeIncomeGivesANegativeTaxAndTheFixedPercentage) {
    model::DeclaracionModelo::gaDetallePyG(477, 432) = "10,000";
    Pon(110, "1000");
    EXPECT_EQ(Txt(610), "0.0300");
    Pon(110, "-1000");
    EXPECT_EQ(Txt(113), "-300");
    EXPECT_EQ(Txt(610), "0.020");   // never the stale coefficient
}

// RefrescarPor keeps box 106 while box 100 holds a result. Once boxes 100 and 101 are loaded
// empty, the typed boxes 106 and 107 are emptied.
TEST_F(Impuesto, RefrescarPorEmptiesTheNetResultOnlyWithoutResults) {
    Pon(100, "500");
    EXPECT_EQ(Txt(106), "500");
    motor().RefrescarPor();
    EXPECT_EQ(Txt(106), "500");
    Carga(100, "");
    Carga(101, "");
    Pon(106, "9");
    Pon(107, "(9)");
    motor().RefrescarPor();
    EXPECT_EQ(Txt(106), "");
    EXPECT_EQ(Txt(107), "");
}

}  // namespace
}  // namespace calc_test
