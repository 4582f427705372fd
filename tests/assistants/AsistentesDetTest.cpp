// The assistants of boxes 127 and 108 without their windows: box 127 as boxes 202 to 204 are
// typed, the previous-year balance's acceptance and "&Salir"; the loss compensation's checks
// (ValidaCompensacion) as a table, its mirror column, its stored rows; for both the load (also
// of a sent declaration), the header placeholder, and a failure in the middle of an acceptance.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

#include "Fixtura.h"
#include "FixturaDet.h"
#include "assistants/Compensacion.h"
#include "assistants/SaldoFavor.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"

namespace {

using assistants::CompensacionPerdidas;
using assistants::SaldoFavorEjercAnt;
using asistentes::Casillas;
using asistentes::Det;
using asistentes::kRuc;

// Message texts are compared character for character, including double spaces and leading or
// trailing blanks.
const std::string kCaption127 = "Detalle Casilla 127 - Saldo a favor no  aplicado del ejercicio anterior";
const std::string kCaption108 = "Asistente de Cálculo de Casilla 108";
const std::string kMenor = " La casilla 202 no puede ser menor a la suma de la casilla 203 + 204.";
const std::string kCero =
    "Deberá ingresar información en todas las casillas. En caso no tener información que registrar, consigne cero (0)";
const std::string kVencida =
    "El saldo de las pérdidas del ejercicio 2002 no puede ser compensado luego de transcurrido cuatro (4) ejercicios "
    "posteriores a su generación, consigne 0. ";
const std::string kRenta =
    "El total de compensación de pérdidas no puede ser mayor que la Renta Neta del ejercicio (Casilla 106)";
// This is the refusal for a year whose compensation exceeds its balance; the trailing blank is
// part of the text.
std::string Mayor(const std::string& anio) {
    return "La Compensación de pérdidas consignadas para el año " + anio +
           " no puede ser mayor que el saldo de pérdidas de dicho año ";
}

// Returns the prompts of the recorded message boxes in the order they were shown.
std::vector<std::string> Textos(const ui::MsgBoxScript& cajas) {
    std::vector<std::string> v;
    for (const ui::MsgBoxRecord& r : cajas.Records()) v.push_back(r.prompt);
    return v;
}

class AsistentesDet : public asistentes::ConBase {
protected:
    // The fields are set before Carga, which loads the rows for sRuc, or for correlative sCorrel
    // when bHistorico is set. A failed load fails the test.
    std::unique_ptr<SaldoFavorEjercAnt> Saldo(int accion = 1, bool historico = false, const std::string& correl = {}) {
        auto a = std::make_unique<SaldoFavorEjercAnt>(db(), "2007", "0941");
        a->sRuc = kRuc;
        a->iAccion = accion;
        a->bHistorico = historico;
        a->sCorrel = correl;
        EXPECT_TRUE(a->Carga());
        return a;
    }
    // sValor106 must be set before Carga: with box 106 at zero, the loaded table is all "0" and
    // the compensation column is closed.
    std::unique_ptr<CompensacionPerdidas> Perdidas(double v106, double v107 = 0, int accion = 1,
                                                   bool historico = false, const std::string& correl = {}) {
        auto a = std::make_unique<CompensacionPerdidas>(db(), "2007", "0941");
        a->sRuc = kRuc;
        a->iAccion = accion;
        a->bHistorico = historico;
        a->sCorrel = correl;
        a->sValor106 = v106;
        a->sValor107 = v107;
        EXPECT_TRUE(a->Carga());
        return a;
    }
};

// ---- box 127 -------------------------------------------------------------------------------------------

TEST_F(AsistentesDet, Box127FollowsTheThreeBoxesAsTheyAreTyped) {
    // Box 127 is 202 - 203 - 204, floored at 0 and grouped. 1000 - 300 - 200 = 500; 1000 - 900 -
    // 200 = -100, which shows as "0"; three empty boxes leave it empty; 99,999,999,999 - 1 =
    // 99,999,999,998, since eleven digits are accepted here.
    struct Caso {
        std::string b202, b203, b204, b127;
    };
    for (const Caso& c : std::vector<Caso>{{"1000", "300", "200", "500"},
                                           {"1000", "600", "400", "0"},
                                           {"1000", "900", "200", "0"},
                                           {"", "5", "", "0"},
                                           {"", "", "", ""},
                                           {"1234567", "", "", "1,234,567"},
                                           {"99999999999", "1", "", "99,999,999,998"}}) {
        auto a = Saldo();
        std::vector<std::string> mostradas;
        a->muestra = [&](int casilla, const std::string& t) { mostradas.push_back(std::to_string(casilla) + "=" + t); };
        a->Cambia(202, c.b202);
        a->Cambia(203, c.b203);
        a->Cambia(204, c.b204);
        EXPECT_EQ(a->Texto(127), c.b127) << c.b202 << " " << c.b203 << " " << c.b204;
        // The display callback is checked only when box 127 has a value; its last call carries the
        // box's final text.
        if (!c.b127.empty()) {
            EXPECT_EQ(mostradas.back(), "127=" + c.b127);
        }
    }
    // Emptying the boxes again empties box 127.
    auto a = Saldo();
    a->Cambia(203, "7");
    EXPECT_EQ(a->Texto(127), "0");
    a->Cambia(203, "");
    EXPECT_EQ(a->Texto(127), "");
    // Box 127 is computed, not typed, so changing it throws.
    EXPECT_THROW(a->Cambia(127, "5"), std::out_of_range);
}

TEST_F(AsistentesDet, AcceptingReplacesBoxes202To204AndHandsBox127BackInParentheses) {
    struct Caso {
        std::string b202, b203, b204;
        std::vector<std::string> filas;
        std::string resultado;
    };
    // DET is cleared and refilled for each case with 5, 6 and 7 in boxes 202 to 204. The load
    // therefore shows 127 as 5 - 6 - 7, floored to 0.
    for (const Caso& c : std::vector<Caso>{
             {"1000", "300", "200", {"202=1000", "203=300", "204=200"}, "(500)"},
             {"1000", "600", "400", {"202=1000", "203=600", "204=400"}, "(0)"},
             {"1000", "", "", {"202=1000"}, "(1,000)"},   // an emptied box loses its row
             {"", "", "", {}, ""},
         }) {
        db().Execute("DELETE * FROM DET");
        Casillas(db(), kRuc, {{"201", "1"}, {"202", "5"}, {"203", "6"}, {"204", "7"}, {"205", "8"}});
        auto a = Saldo();
        EXPECT_EQ(a->Texto(202), "5");
        EXPECT_EQ(a->Texto(127), "0");
        a->Cambia(202, c.b202);
        a->Cambia(203, c.b203);
        a->Cambia(204, c.b204);
        ui::MsgBoxScript cajas;
        ASSERT_TRUE(a->Aceptar()) << c.b202;
        EXPECT_TRUE(cajas.Records().empty());
        // Only the rows of boxes 202 to 204 are replaced; the rows of 201 and 205 remain beside
        // them.
        EXPECT_EQ(Det(db(), kRuc, 202, 204), c.filas) << c.b202;
        EXPECT_EQ(Det(db(), kRuc, 201, 205).size(), c.filas.size() + 2) << "boxes 201 and 205 stay";
        // The result is box 127 in parentheses, "(0)" included. With every box empty it is an
        // empty text.
        EXPECT_EQ(a->Resultado(), vb::Variant(c.resultado));
        // Each row that the acceptance wrote carries "|01|ok" in DetCompleto's form.
        for (const std::string& f : asistentes::DetCompleto(db(), kRuc, 202, 204))
            EXPECT_NE(f.find("|01|ok"), std::string::npos) << f;
    }
}

TEST_F(AsistentesDet, SubtractionsAboveTheBalanceAreRefusedAndNothingIsWritten) {
    Casillas(db(), kRuc, {{"202", "5"}});
    // Both cases subtract more than box 202 holds: 900 + 200 > 1000, and 5 is subtracted from an
    // empty 202.
    for (const auto& [b202, b203, b204] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"1000", "900", "200"}, {"", "5", ""}}) {
        // With iAccion 0 the refusal must still write nothing at all, header included.
        auto a = Saldo(0);
        a->sTotal = "-1234";
        a->Cambia(202, b202);
        a->Cambia(203, b203);
        a->Cambia(204, b204);
        const auto antes = fixtura::Volcado(db());
        ui::MsgBoxScript cajas;
        bool punteroAntes = false;   // the pointer is made normal before the message shows
        a->punteroNormal = [&] { punteroAntes = cajas.Records().empty(); };
        EXPECT_FALSE(a->Aceptar());
        EXPECT_TRUE(punteroAntes);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, kMenor);
        EXPECT_EQ(cajas.Last().title, kCaption127);
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas.Last().buttons, ui::vbOKOnly);
        EXPECT_EQ(fixtura::Volcado(db()), antes);
        // The refusal leaves the preset total untouched.
        EXPECT_EQ(a->sTotal, "-1234");
    }
}

TEST_F(AsistentesDet, LeavingHandsBackThePresetInTheBoxsOwnForm) {
    struct Caso {
        std::string preset, resultado;
    };
    // Salir hands back the magnitude of sTotal, grouped in parentheses, whatever its sign. Both
    // -1234 and 1234 give "(1,234)"; an empty preset gives an empty text.
    for (const Caso& c : std::vector<Caso>{{"-1234", "(1,234)"}, {"1234", "(1,234)"}, {"", ""}, {"-5", "(5)"}}) {
        auto a = Saldo();
        a->sTotal = c.preset;
        a->Cambia(202, "999");
        a->Salir();
        EXPECT_EQ(a->Resultado(), vb::Variant(c.resultado)) << c.preset;
    }
    // The 999 typed before leaving is not written.
    EXPECT_EQ(Det(db(), kRuc, 202, 204), std::vector<std::string>{});
}

TEST_F(AsistentesDet, TheBalanceLoadsPlainDigitsFromDetOrFromTheSentCorrelative) {
    // Current rows load without grouping, so "1,200" becomes 1200 and box 127 is 1500 - 1200 - 0 =
    // 300.
    Casillas(db(), kRuc, {{"202", "1500"}, {"203", "1,200"}, {"204", "0"}, {"881", "9"}});
    Casillas(db(), kRuc, {{"202", "7000"}, {"204", "2500"}}, "001");
    Casillas(db(), kRuc, {{"202", "8000"}}, "002");
    auto a = Saldo();
    EXPECT_EQ(a->Texto(202), "1500");
    EXPECT_EQ(a->Texto(203), "1200");
    EXPECT_EQ(a->Texto(204), "0");
    EXPECT_EQ(a->Texto(127), "300");

    // Correlative "001" reads only its own rows: 7000 - 2500 = 4,500, and its absent box 203 is
    // empty.
    auto h = Saldo(1, true, "001");
    EXPECT_EQ(h->Texto(202), "7000");
    EXPECT_EQ(h->Texto(203), "");
    EXPECT_EQ(h->Texto(127), "4,500");
    // The last statement run begins with "SELECT * FROM HDET".
    EXPECT_EQ(core::Prog().gsSQL.rfind("SELECT * FROM HDET", 0), 0u);
    // A sent declaration is only shown: nothing is written.
    h->Cambia(202, "1");
    EXPECT_FALSE(h->Aceptar());
    // The current rows are still those loaded, including the grouped "1,200".
    EXPECT_EQ(Det(db(), kRuc, 202, 204), (std::vector<std::string>{"202=1500", "203=1,200", "204=0"}));
}

// ---- box 108 -------------------------------------------------------------------------------------------

TEST_F(AsistentesDet, ValidaRefusesTheTableWithTheMessagesInOrder) {
    // v is the text of a box left blank.
    const std::string v = "";
    struct Caso {
        const char* nombre;
        assistants::MontosCompensacion montos;   // balances 2002-2006, then compensations 2002-2006
        double v106, v107;
        std::vector<std::string> mensajes;
    };
    // In "2004 above its balance", compensation 600 exceeds balance 500 and the checks stop there,
    // so 2005's 900 over a balance of 0 goes unreported. "Within" sums 3,000 + 7,000 = 10,000,
    // equal to box 106; with 8,000 the sum is 11,000, refused unless box 107 holds a loss. In
    // "every check after a refusal", 2002's 20,000 exceeds its balance of 100, belongs to 2002 and
    // exceeds box 106, giving three messages.
    const std::vector<Caso> casos = {
        {"everything empty", {v, v, v, v, v, v, v, v, v, v}, 10000, 0, {}},
        {"balances empty, a compensation typed",
         {v, v, v, v, v, v, v, "700", v, v}, 10000, 0, {kCero}},
        {"balances empty, a compensation above box 106",
         {v, v, v, v, v, v, v, "70000", v, v}, 10000, 0, {kCero, kRenta}},
        {"all zero", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 10000, 0, {}},
        {"a balance missing", {"0", "100", v, "0", "0", "0", "0", "0", "0", "0"}, 10000, 0, {kCero}},
        {"2004 above its balance, and the search stops there",
         {"0", "0", "500", "0", "0", "0", "0", "600", "900", "0"}, 10000, 0, {Mayor("2004")}},
        {"compensations within balances and box 106", {"0", "0", "3000", "7000", "0", "0", "0", "3000", "7000", "0"},
         10000, 0, {}},
        {"the total above box 106", {"0", "0", "3000", "8000", "0", "0", "0", "3000", "8000", "0"}, 10000, 0, {kRenta}},
        {"the total above box 106 with a loss in box 107",
         {"0", "0", "3000", "8000", "0", "0", "0", "3000", "8000", "0"}, 10000, 5, {}},
        {"a compensation empty while box 106 is not zero",
         {"0", "0", "0", "0", "0", "0", "0", v, "0", "0"}, 10000, 0, {kCero}},
        {"a compensation empty while box 106 is zero", {"0", "0", "0", "0", "0", "0", "0", v, "0", "0"}, 0, 0, {}},
        {"a 2002 compensation", {"500", "0", "0", "0", "0", "500", "0", "0", "0", "0"}, 10000, 0, {kVencida}},
        {"a 2002 balance alone, the 2003 balance at 0", {"500", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 10000, 0,
         {}},
        {"every check after a refusal", {"100", "0", "0", "0", "0", "20000", "0", "0", "0", "0"}, 10000, 0,
         {Mayor("2002"), kVencida, kRenta}},
        {"grouped texts", {"0", "1,000", "0", "0", "0", "0", "1,000", "0", "0", "0"}, 1000, 0, {}},
    };
    for (const Caso& c : casos) {
        ui::MsgBoxScript cajas;
        std::size_t punteros = 0;   // the pointer is made normal after each message
        // The callback runs after each message and asserts that the count of messages equals the
        // count of calls so far.
        const bool valida =
            assistants::ValidaCompensacion(c.montos, c.v106, c.v107, [&] { EXPECT_EQ(cajas.Records().size(), ++punteros); })
                .Valida();
        EXPECT_EQ(valida, c.mensajes.empty()) << c.nombre;
        EXPECT_EQ(Textos(cajas), c.mensajes) << c.nombre;
        EXPECT_EQ(punteros, c.mensajes.size()) << c.nombre;
        for (const ui::MsgBoxRecord& r : cajas.Records()) {
            EXPECT_EQ(r.title, kCaption108) << c.nombre;
            EXPECT_EQ(r.icon, ui::vbCritical) << c.nombre;
            EXPECT_EQ(r.buttons, ui::vbOKOnly) << c.nombre;
        }

        // The same table through the assistant: stored exactly when it passes.
        db().Execute("DELETE * FROM DET");
        auto a = Perdidas(c.v106);
        a->sValor107 = c.v107;
        // With box 106 at zero only the balances are typed, since the compensation column then
        // repeats them.
        if (c.v106 != 0)
            for (int n = 0; n < assistants::kMontos; ++n) a->Cambia(n, c.montos[static_cast<std::size_t>(n)]);
        else
            for (int n = 0; n < assistants::kAniosPerdida; ++n) a->Cambia(n, c.montos[static_cast<std::size_t>(n)]);
        ui::MsgBoxScript otra;
        const bool escrito = a->Aceptar();
        // Messages through the assistant are compared only when box 106 is not zero.
        if (c.v106 != 0) {
            EXPECT_EQ(escrito, c.mensajes.empty()) << c.nombre;
            EXPECT_EQ(Textos(otra), c.mensajes) << c.nombre;
        }
        std::size_t llenos = 0;
        // An accepted table stores one row in boxes 881 to 890 for each non-empty amount; a
        // refused table stores none.
        for (int n = 0; n < assistants::kMontos; ++n) llenos += a->Monto(n).empty() ? 0 : 1;
        EXPECT_EQ(Det(db(), kRuc, 881, 890).size(), escrito ? llenos : 0u) << c.nombre;
    }
}

TEST_F(AsistentesDet, WithBox106AtZeroEachCompensationRepeatsItsBalance) {
    // With box 106 at zero every amount loads as "0" and both totals are 0.
    auto a = Perdidas(0);
    for (int n = 0; n < assistants::kMontos; ++n) EXPECT_EQ(a->Monto(n), "0");
    EXPECT_EQ(a->Total(), "0");
    EXPECT_EQ(a->TotalCP(), "0");
    EXPECT_FALSE(a->CompensacionAbierta());
    std::vector<std::string> escritos;
    bool abierta = true;
    a->muestraMonto = [&](int n, const std::string& t) { escritos.push_back(std::to_string(n) + "=" + t); };
    a->muestraCompensacion = [&](bool b) { abierta = b; };
    // Balance 1 is repeated into compensation 6 (n + 5), and the callback is told of that one line
    // only.
    a->Cambia(1, "5000");
    EXPECT_EQ(escritos, std::vector<std::string>{"6=5000"});
    // A grouped "5,000" is accepted and leaves both totals at 5,000.
    a->Cambia(1, "5,000");
    EXPECT_EQ(a->Monto(6), "5,000");
    EXPECT_FALSE(abierta);
    EXPECT_EQ(a->Total(), "5,000");
    EXPECT_EQ(a->TotalCP(), "5,000");
    ASSERT_TRUE(a->Aceptar());
    // The result is the compensation total as a number, not as text.
    EXPECT_EQ(a->Resultado(), vb::Variant(5000.0));
    // Balance 1 is stored as box 882 and its compensation as box 886.
    EXPECT_EQ(Det(db(), kRuc, 881, 890), (std::vector<std::string>{"881=0", "882=5000", "883=0", "884=0", "885=0",
                                                                   "886=5000", "887=0", "888=0", "889=0", "890=0"}));

    // With box 106 above zero the column is the user's.
    auto b = Perdidas(10000);
    // b loads the rows that a just stored, so its compensation 6 shows "5,000" and 7 shows "0"
    // even after the column opens.
    bool abiertaB = false;
    b->muestraCompensacion = [&](bool x) { abiertaB = x; };
    b->Cambia(2, "4000");
    EXPECT_TRUE(abiertaB);
    EXPECT_EQ(b->Monto(6), "5,000");
    EXPECT_EQ(b->Monto(7), "0");
}

TEST_F(AsistentesDet, TheTableIsStoredAsTenRowsAndHandsBackTheCompensationTotal) {
    // Boxes 880 and 891 lie outside the table and keep their rows. Boxes 881 and 885 fill amounts
    // 0 and 5, and the absent 884 loads as "0".
    Casillas(db(), kRuc, {{"880", "1"}, {"881", "9"}, {"885", "9"}, {"891", "2"}});
    auto a = Perdidas(10000);
    EXPECT_EQ(a->Monto(0), "9");
    EXPECT_EQ(a->Monto(5), "9");
    EXPECT_EQ(a->Monto(3), "0");
    const char* textos[] = {"0", "1000", "2500", "0", "4,000", "0", "1000", "2500", "0", "2006"};
    for (int n = 0; n < assistants::kMontos; ++n) a->Cambia(n, textos[n]);
    // The balances sum to 0 + 1,000 + 2,500 + 0 + 4,000 = 7,500; the compensations sum to 0 +
    // 1,000 + 2,500 + 0 + 2,006 = 5,506.
    EXPECT_EQ(a->Total(), "7,500");
    EXPECT_EQ(a->TotalCP(), "5,506");
    ASSERT_TRUE(a->Aceptar());
    EXPECT_EQ(a->Resultado(), vb::Variant(5506.0));
    // The boxes are not in amount order. Amounts 0 to 3 go to 881 to 884, amount 4 to 889, amounts
    // 5 to 8 to 885 to 888, and amount 9 to 890.
    EXPECT_EQ(asistentes::DetCompleto(db(), kRuc, 880, 891),
              (std::vector<std::string>{"880=1|01|cNumero 123456", "881=0|01|ok", "882=1000|01|ok",
                                        "883=2500|01|ok", "884=0|01|ok", "885=0|01|ok", "886=1000|01|ok",
                                        "887=2500|01|ok", "888=0|01|ok", "889=4000|01|ok", "890=2006|01|ok",
                                        "891=2|01|cNumero 123456"}));
    // Reopened, it shows what was stored.
    auto b = Perdidas(10000);
    EXPECT_EQ(b->Monto(4), "4,000");
    EXPECT_EQ(b->Monto(9), "2,006");
    EXPECT_EQ(b->Monto(2), "2,500");
    // A reopened table hands back 0 until it is accepted.
    EXPECT_EQ(b->Resultado(), vb::Variant(0.0));
}

TEST_F(AsistentesDet, ASentDeclarationShowsItsCorrelativesRowsAndHandsBackZero) {
    // Current rows, correlative "002" and correlative "001" are all present; only "002" must show.
    Casillas(db(), kRuc, {{"881", "1"}, {"882", "2"}});
    Casillas(db(), kRuc, {{"882", "3000"}, {"886", "1000"}, {"889", "500"}}, "002");
    Casillas(db(), kRuc, {{"883", "4"}}, "001");
    auto a = Perdidas(10000, 0, 1, true, "002");
    // Absent boxes show empty rather than "0". Boxes 882, 889 and 886 land on amounts 1, 4 and 6,
    // giving a balance total of 3,500 and a compensation total of 1,000.
    EXPECT_EQ(a->Montos(), (assistants::MontosCompensacion{"", "3,000", "", "", "500", "", "1,000", "", "", ""}));
    EXPECT_EQ(a->Total(), "3,500");
    EXPECT_EQ(a->TotalCP(), "1,000");
    // Accepting a sent declaration writes nothing and hands back 0.
    EXPECT_FALSE(a->Aceptar());
    EXPECT_EQ(a->Resultado(), vb::Variant(0.0));
    EXPECT_EQ(Det(db(), kRuc, 881, 890), (std::vector<std::string>{"881=1", "882=2"}));
}

// ---- both ----------------------------------------------------------------------------------------------

TEST_F(AsistentesDet, AFailingLoadShowsTheStatementErrorAndHandsBackNothing) {
    // Without DET both loads fail; each reports one statement error and leaves an empty result.
    db().Execute("DROP TABLE DET");
    ui::MsgBoxScript cajas;
    SaldoFavorEjercAnt s(db(), "2007", "0941");
    s.sRuc = kRuc;
    EXPECT_FALSE(s.Carga());
    EXPECT_TRUE(s.Resultado().isEmpty());
    CompensacionPerdidas c(db(), "2007", "0941");
    c.sRuc = kRuc;
    EXPECT_FALSE(c.Carga());
    EXPECT_TRUE(c.Resultado().isEmpty());
    ASSERT_EQ(cajas.Records().size(), 2u);
    for (const ui::MsgBoxRecord& r : cajas.Records()) {
        EXPECT_EQ(r.title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(r.prompt.rfind("Error Número : ", 0), 0u) << r.prompt;
    }
}

TEST_F(AsistentesDet, TheHeaderPlaceholderIsAddedOnlyWhereNoneExists) {
    enum class Antes { Ninguna, Provisional, Guardada };
    // This is the expected header key; Cabeceras appends its number and its state to it.
    const std::string clave = kRuc + "|6|2007|0941|";
    for (const char* c : {"127", "108"})
        for (Antes antes : {Antes::Ninguna, Antes::Provisional, Antes::Guardada})
            for (int accion : {0, 1}) {
                db().Execute("DELETE * FROM CAB");
                db().Execute("DELETE * FROM DET");
                if (antes == Antes::Provisional)
                    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "0"}}));
                if (antes == Antes::Guardada)
                    fixtura::InsertaFila(db(), "CAB",
                                         fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "654321"}, {"Estado", 0}}));
                if (std::string(c) == "127") {
                    auto a = Saldo(accion);
                    a->sRuc = " " + kRuc + "  ";   // the key takes the trimmed number
                    a->Cambia(202, "5");
                    ASSERT_TRUE(a->Aceptar());
                    EXPECT_EQ(Det(db(), kRuc, 202, 204), std::vector<std::string>{"202=5"});
                } else {
                    auto a = Perdidas(100, 0, accion);
                    a->sRuc = " " + kRuc + "  ";
                    a->Cambia(1, "5");
                    ASSERT_TRUE(a->Aceptar());
                    EXPECT_EQ(Det(db(), kRuc, 882, 882), std::vector<std::string>{"882=5"});
                }
                std::vector<std::string> esperadas;
                // A missing header gets a placeholder with number 0 only when iAccion is 0. A
                // provisional header is kept without a duplicate, and a saved one is left as it
                // was.
                if (antes == Antes::Ninguna && accion == 0) esperadas = {clave + "0|~"};
                if (antes == Antes::Provisional) esperadas = {clave + "0|~"};
                if (antes == Antes::Guardada) esperadas = {clave + "654321|0"};
                EXPECT_EQ(asistentes::Cabeceras(db()), esperadas)
                    << c << " antes " << static_cast<int>(antes) << " iAccion " << accion;
            }
}

TEST_F(AsistentesDet, ATrimmedTaxpayerNumberReplacesTheRowsItWrote) {
    // Rows written under the trimmed number are the ones deleted, whatever blanks sRuc carries.
    Casillas(db(), kRuc, {{"881", "7"}, {"889", "8"}, {"203", "9"}});
    // Every amount is emptied, so the acceptance deletes boxes 881 to 890 and writes none of them,
    // although sRuc ends in blanks.
    auto a = Perdidas(100);
    a->sRuc = kRuc + "   ";
    for (int n = 0; n < assistants::kMontos; ++n) a->Cambia(n, "");
    ASSERT_TRUE(a->Aceptar());
    EXPECT_EQ(Det(db(), kRuc, 881, 890), std::vector<std::string>{});
    auto s = Saldo();
    s->sRuc = "  " + kRuc;
    // Emptying box 203, when 202 and 204 had no rows, leaves no row in 202 to 204.
    s->Cambia(203, "");
    ASSERT_TRUE(s->Aceptar());
    EXPECT_EQ(Det(db(), kRuc, 202, 204), std::vector<std::string>{});
}

TEST_F(AsistentesDet, AFailureInTheMiddleOfAcceptingLeavesEverythingAsItWas) {
    for (const char* c : {"127", "108"}) {
        const bool es127 = std::string(c) == "127";
        db().Execute("DELETE * FROM CAB");
        db().Execute("DELETE * FROM DET");
        Casillas(db(), kRuc, {{"202", "10"}, {"203", "1"}, {"881", "10"}, {"885", "1"}});
        sqlite3* otra = nullptr;
        ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
        // Only one box's insert is aborted, so an unchanged dump shows that the acceptance's other
        // writes are not left behind.
        const std::string disparador = std::string("CREATE TRIGGER falla BEFORE INSERT ON DET WHEN NEW.casilla = '") +
                                       (es127 ? "204" : "890") + "' BEGIN SELECT RAISE(ABORT, 'forzado'); END";
        ASSERT_EQ(sqlite3_exec(otra, disparador.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        std::unique_ptr<SaldoFavorEjercAnt> s;
        std::unique_ptr<CompensacionPerdidas> p;
        if (es127) {
            // iAccion 0 makes the acceptance add the header placeholder too, and the dump check
            // covers it.
            s = Saldo(0);
            s->Cambia(202, "1000");
            s->Cambia(204, "200");
        } else {
            // Amounts 4 and 9 are the 2006 balance and compensation (boxes 889 and 890). The
            // loaded 2002 compensation of 1 is set to 0, since a 2002 compensation is refused as
            // expired.
            p = Perdidas(10000, 0, 0);
            p->Cambia(5, "0");
            p->Cambia(4, "300");
            p->Cambia(9, "300");
        }
        const auto antes = fixtura::Volcado(db(), true);
        ui::MsgBoxScript cajas;
        EXPECT_FALSE(es127 ? s->Aceptar() : p->Aceptar()) << c;
        EXPECT_EQ(fixtura::Volcado(db(), true), antes) << c;
        ASSERT_EQ(cajas.Records().size(), 1u) << c;
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u) << cajas.Last().prompt;
        // A failed acceptance hands back an empty text for box 127 and 0 for box 108.
        EXPECT_EQ(es127 ? s->Resultado() : p->Resultado(), es127 ? vb::Variant(std::string()) : vb::Variant(0.0)) << c;
        // What was typed stays; once the fault is gone the same acceptance goes through.
        EXPECT_EQ(es127 ? s->Texto(204) : p->Monto(9), es127 ? "200" : "300");
        ASSERT_EQ(sqlite3_exec(otra, "DROP TRIGGER falla", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(otra);
        EXPECT_TRUE(es127 ? s->Aceptar() : p->Aceptar()) << c;
        // After the retry exactly one header exists.
        EXPECT_EQ(asistentes::Cabeceras(db()).size(), 1u);
        // Box 127 gives 1000 - 1 - 200 = 799 in parentheses; box 108 hands back its compensation
        // total, 300.
        EXPECT_EQ(es127 ? s->Resultado() : p->Resultado(), es127 ? vb::Variant(std::string("(799)")) : vb::Variant(300.0))
            << c;
    }
}

}  // namespace
