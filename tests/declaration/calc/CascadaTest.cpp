// The box-change cascade: runs per keystroke, unchanged texts, loading, and the side rules.
#include <algorithm>

#include "Banco.h"
#include "util/Utilitarios.h"

namespace calc_test {
namespace {

using Cascada = Banco;

TEST_F(Cascada, EveryDigitRunsTheCascadeOnce) {
    const struct {
        const char* texto;
        const char* impuesto;
    } pasos[] = {{"1", "0"}, {"12", "4"}, {"123", "37"}};
    for (const auto& p : pasos) {
        Pon(100, p.texto);
        EXPECT_EQ(Txt(106), Txt(100));
        EXPECT_EQ(Txt(107), "(0)");
        EXPECT_EQ(Txt(108), "(0)");
        EXPECT_EQ(Txt(110), p.texto);
        EXPECT_EQ(Txt(111), "(0)");   // no losses to carry forward
        EXPECT_EQ(Txt(113), p.impuesto);
    }
    EXPECT_EQ(corridas[100], 3);
    EXPECT_EQ(corridas[106], 3);
    EXPECT_EQ(corridas[110], 3);
}

TEST_F(Cascada, TypingDigitByDigit) {
    Teclea(461, "123");
    EXPECT_EQ(corridas[461], 3);
    EXPECT_EQ(corridas[463], 3);
    EXPECT_EQ(corridas[100], 3);
    EXPECT_EQ(Txt(113), "37");
}

// A stored declaration opens unmarked; writing a box's own text again runs and marks nothing.
TEST_F(Cascada, SameTextRunsNothing) {
    Det(461, "123");
    Abre();
    ASSERT_EQ(Txt(461), "123");
    EXPECT_FALSE(modelo().AlgunCambio);
    const auto antes = motor().Cuenta();
    const auto corridasAntes = corridas;
    Pon(461, "123");
    EXPECT_EQ(motor().Cuenta().ejecuciones, antes.ejecuciones);
    EXPECT_EQ(motor().Cuenta().escrituras, antes.escrituras);
    EXPECT_EQ(corridas, corridasAntes);
    EXPECT_FALSE(modelo().AlgunCambio);
}

TEST_F(Cascada, RecomputingTheSameResultsEndsTheChain) {
    Pon(461, "1,000");
    const auto corridasAntes = corridas;
    Pon(462, "0");   // box 463 keeps its text: nothing further runs
    EXPECT_EQ(corridas[462], 1);
    EXPECT_EQ(corridas[463], corridasAntes.at(463));
    EXPECT_EQ(corridas[100], corridasAntes.at(100));
}

TEST_F(Cascada, BoxWithoutRowOnlyMarksTheChange) {
    Pon(209, "15");
    EXPECT_TRUE(modelo().AlgunCambio);
    EXPECT_EQ(motor().Cuenta().ejecuciones, 1);
    EXPECT_EQ(motor().Cuenta().escrituras, 0);
}

// A calculation that writes a box's own text marks nothing; one that changes it marks the
// declaration as a typed change does. Each case opens a stored declaration, which is unmarked.
TEST_F(Cascada, CalculationsMarkTheDeclarationAsChanged) {
    Det(155, "100");
    Det(158, "15");   // 15 % of box 155
    Abre();
    ASSERT_EQ(Txt(158), "15");
    EXPECT_FALSE(modelo().AlgunCambio);
    motor().Calcular158();   // same text
    EXPECT_EQ(Txt(158), "15");
    EXPECT_FALSE(modelo().AlgunCambio);
    // Stored with another amount, shown as stored.
    db.Execute("UPDATE DET SET i_valor = '99' WHERE casilla = '158'", jet::dbFailOnError);
    Nueva();
    Abre();
    ASSERT_EQ(Txt(158), "99");
    EXPECT_FALSE(modelo().AlgunCambio);
    motor().Calcular158();
    EXPECT_EQ(Txt(158), "15");
    EXPECT_TRUE(modelo().AlgunCambio);
}

TEST_F(Cascada, LoadingSkipsTheMarkedStepsOnly) {
    Acta("200703", '9', {"80"});
    modelo().Tab("SSTab1").SetTab(0);
    modelo().bCargando = true;
    Pon(208, "20100066604");   // invalid taxpayer number: not checked while loading
    Pon(461, "1,000");         // the financial statements are recomputed
    Pon(131, "(50)");          // the stored text stays, the balance is not computed
    Pon(506, "20");            // box 279 is not touched
    modelo().bCargando = false;
    EXPECT_TRUE(mensajes.Records().empty());
    EXPECT_EQ(modelo().Tab("SSTab1").Tab(), 0);
    EXPECT_EQ(Txt(131), "(50)");
    EXPECT_EQ(Txt(279), "");
    EXPECT_EQ(Txt(138), "");
    EXPECT_EQ(Txt(139), "");
    EXPECT_EQ(Txt(100), "1,000");
    EXPECT_EQ(Txt(113), "300");
    EXPECT_FALSE(modelo().AlgunCambio);
    Pon(131, "(5)");   // no longer loading: box 131 is recomputed, then box 279
    EXPECT_EQ(Txt(131), "(80)");
    EXPECT_EQ(Txt(279), "60");
    EXPECT_TRUE(modelo().AlgunCambio);
}

// The same steps through the form's loading of a stored declaration: no check of the stored
// accountant's number, the tab left alone, the statements recomputed, and the loading's closing
// steps recompute box 131 from the monthly rows; the declaration opens unmarked and the next change
// marks it.
TEST_F(Cascada, OpeningAStoredDeclarationChecksNothingAndEndsUnmarked) {
    db.Execute("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, saluti, tipo_asist, factor, "
               "cNumero) VALUES (6, ?, '2007', '0941', '200703', '80', '9', 0, '1')",
               jet::dbFailOnError, {kRuc});
    Det(208, "20100066604");   // invalid taxpayer number
    Det(461, "1000");
    Det(131, "50");
    Det(506, "20");
    Abre();
    EXPECT_TRUE(mensajes.Records().empty()) << mensajes.Last().prompt;
    EXPECT_EQ(modelo().Tab("SSTab1").Tab(), 0);
    EXPECT_EQ(Txt(208), "20100066604");
    EXPECT_EQ(Txt(100), "1,000");
    EXPECT_EQ(Txt(113), "300");
    EXPECT_EQ(Txt(131), "(80)");
    EXPECT_FALSE(modelo().AlgunCambio);
    Pon(131, "(5)");
    EXPECT_EQ(Txt(131), "(80)");
    EXPECT_TRUE(modelo().AlgunCambio);
}

TEST_F(Cascada, Box131IsRecomputedThenBox137BeforeTheBalances) {
    Acta("200703", '9', {"50"});
    Carga(506, "30");
    orden.clear();
    Pon(131, "1");
    ASSERT_FALSE(orden.empty());
    EXPECT_EQ(orden[0], 131);
    EXPECT_EQ(orden[1], 131);   // rewritten from the working table
    const auto en = [&](int n) { return std::find(orden.begin(), orden.end(), n) - orden.begin(); };
    EXPECT_LT(en(137), en(138));
    EXPECT_LT(en(137), en(505));
    EXPECT_EQ(Txt(131), "(50)");
    EXPECT_EQ(Txt(138), "(20)");
    EXPECT_EQ(Txt(279), "20");
}

TEST_F(Cascada, LossSystemFrame) {
    auto& marco = modelo().Control("FrameArrastre2005");
    auto& sistema = modelo().Opcion("OptArrastre2005");
    // Only the 2002 balance: shown, with "A" chosen.
    Det(881, "100");
    sistema.Limpia();
    Pon(101, "(500)");
    EXPECT_EQ(Txt(107), "(500)");
    EXPECT_TRUE(marco.Visible());
    EXPECT_EQ(sistema.Seleccion(), 0);
    // A balance of 2004: hidden.
    Nueva();
    Det(883, "100");
    Pon(101, "(500)");
    EXPECT_FALSE(modelo().Control("FrameArrastre2005").Visible());
    // Exonerated: hidden.
    Nueva();
    db.Execute("DELETE * FROM DET", jet::dbFailOnError);
    modelo().Opcion("OptTipoCont").SeleccionInicial(1);
    Pon(101, "(500)");
    EXPECT_FALSE(modelo().Control("FrameArrastre2005").Visible());
    // No loss: hidden.
    Nueva();
    Pon(101, "(500)");
    EXPECT_TRUE(modelo().Control("FrameArrastre2005").Visible());
    Pon(101, "");
    Pon(100, "100");
    EXPECT_FALSE(modelo().Control("FrameArrastre2005").Visible());
}

TEST_F(Cascada, AccountantTaxpayerNumber) {
    const std::string valido = util::Utilitarios().CalculaVerificador("2010006660");
    ASSERT_TRUE(util::Utilitarios().ValidaRuc(valido));
    Pon(208, "2010006660");   // 10 characters: not checked
    EXPECT_TRUE(mensajes.Records().empty());
    Pon(208, valido);
    EXPECT_TRUE(mensajes.Records().empty());
    const std::string invalido = valido.substr(0, 10) + (valido.back() == '9' ? "0" : "9");
    Pon(208, invalido);
    ASSERT_EQ(mensajes.Records().size(), 1u);
    EXPECT_EQ(mensajes.Last().prompt, "El RUC no es Válido.");
    EXPECT_EQ(mensajes.Last().title, modelo().Caption);
    EXPECT_EQ(mensajes.Last().icon, ui::vbCritical);
    EXPECT_EQ(modelo().Tab("SSTab1").Tab(), 5);
    EXPECT_EQ(modelo().UltimoFoco(), "TxtValor(208)");
    EXPECT_EQ(Txt(208), invalido);   // the value stays
    Pon(208, "2010006660");
    Pon(208, invalido);
    EXPECT_EQ(mensajes.Records().size(), 2u);
}

TEST_F(Cascada, RepresentativeTaxpayerNumberOnlyForKind06) {
    auto& tipo = modelo().Combo("cboTipDocRepLegal");
    tipo.AddItem("01  -  DNI");
    tipo.AddItem("06  -  RUC");
    tipo.SetListIndex(0);
    Pon(226, "12345678901");
    EXPECT_TRUE(mensajes.Records().empty());
    tipo.SetListIndex(1);
    modelo().Tab("SSTab4").SetTab(2);
    Pon(226, "12345678902");
    ASSERT_EQ(mensajes.Records().size(), 1u);
    EXPECT_EQ(mensajes.Last().prompt, "El RUC no es válido.");
    EXPECT_EQ(mensajes.Last().icon, ui::vbCritical);
    EXPECT_EQ(modelo().Tab("SSTab1").Tab(), 5);
    EXPECT_EQ(modelo().Tab("SSTab4").Tab(), 0);
    EXPECT_EQ(modelo().UltimoFoco(), "TxtValor(226)");
}

TEST_F(Cascada, PercentageCap) {
    Pon(291, "150");
    EXPECT_EQ(Txt(291), "100");
    EXPECT_EQ(corridas[291], 2);
    Pon(291, "99.5");
    EXPECT_EQ(Txt(291), "99.5");
    Pon(291, "100");
    EXPECT_EQ(Txt(291), "100");
}

TEST_F(Cascada, ExclusivePairsAskWhichBoxToKeep) {
    Pon(352, "100");
    EXPECT_TRUE(mensajes.Records().empty());
    mensajes.Answer(ui::vbYes);
    Pon(353, "50");
    ASSERT_EQ(mensajes.Records().size(), 1u);
    EXPECT_EQ(mensajes.Last().prompt,
              "Las casillas 353 y 352 son excluyentes.\n¿Desea registrar información en la casilla 353?.");
    EXPECT_EQ(mensajes.Last().icon, ui::vbQuestion);
    EXPECT_EQ(mensajes.Last().buttons, ui::vbYesNo);
    EXPECT_EQ(mensajes.Last().title, modelo().Caption);
    EXPECT_EQ(Txt(352), "");
    EXPECT_EQ(Txt(353), "50");
    EXPECT_EQ(Txt(356), "(50)");
    EXPECT_EQ(modelo().UltimoFoco(), "TxtValor(353)");
    mensajes.Answer(ui::vbNo);
    Pon(352, "70");
    EXPECT_EQ(mensajes.Records().size(), 2u);
    EXPECT_EQ(Txt(352), "");
    EXPECT_EQ(Txt(353), "50");
    EXPECT_EQ(modelo().UltimoFoco(), "TxtValor(353)");
    // A zero amount does not count as a value; the pair 211/212 compares texts.
    Pon(354, "0");
    Pon(355, "5");
    EXPECT_EQ(mensajes.Records().size(), 2u);
    Pon(211, "0");
    mensajes.Answer(ui::vbYes);
    Pon(212, "0");
    EXPECT_EQ(mensajes.Records().size(), 3u);
    EXPECT_EQ(Txt(211), "");
}

TEST_F(Cascada, TrialBalanceTabFollowsTheQuestion) {
    auto& tab = modelo().Tab("SSTab3");
    modelo().Opcion("OptActEco").SeleccionInicial(0);
    Pon(464, "5");
    EXPECT_FALSE(tab.TabVisible(3));
    modelo().Opcion("OptActEco").SeleccionInicial(1);
    Pon(473, "5");
    EXPECT_TRUE(tab.TabVisible(3));
}

TEST_F(Cascada, DetachedEngineLeavesTheModelAlone) {
    {
        model::DeclaracionModelo m;
        {
            calc::MotorCalculo otro(m, db);
            m.TxtValor(461).SetTexto("10");
            EXPECT_EQ(m.TxtValor(463).Texto(), "10");
        }
        m.TxtValor(461).SetTexto("20");
        EXPECT_EQ(m.TxtValor(463).Texto(), "10");
    }
}

}  // namespace
}  // namespace calc_test

namespace calc_test {
namespace {

TEST_F(Cascada, ADatabaseFailureEndsTheCascadeWithItsMessage) {
    db.Execute("DROP TABLE TMPACTA", jet::dbFailOnError);
    Pon(130, "5");
    ASSERT_EQ(mensajes.Records().size(), 1u);
    EXPECT_EQ(mensajes.Last().title, modelo().Caption);
    EXPECT_EQ(mensajes.Last().icon, ui::vbCritical);
    EXPECT_FALSE(mensajes.Last().prompt.empty());
    Pon(155, "100");   // the engine goes on with the next change
    EXPECT_EQ(Txt(158), "15");
}

}  // namespace
}  // namespace calc_test
