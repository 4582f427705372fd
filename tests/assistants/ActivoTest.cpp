// The fixed-asset grid engine without a window: the worked examples of boxes 317 and 328, the
// forms of a cell, the change chain of totals, empty against "0", stored final balances, the
// widest amounts, the Enter rule and paging, the load (history rows, odd classes, missing values)
// and "&Aceptar" whole or not at all with the header placeholder.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "FixturaActivo.h"
#include "core/Programa.h"
#include "schema/ControlValue.h"
#include "ui/MsgBox.h"

namespace {

using assistants::AsistenteActivo;
using assistants::DescripcionActivo;
using activos::kRuc;

// A text written into a cell as the window writes it: its change runs only when the text differs.
void Escribe(AsistenteActivo& a, int clase, int columna, const std::string& texto) {
    // Writing only when the text differs mirrors a window that signals a change only on a real
    // edit. So writing a cell's identical text runs no Cambia, and a stored final balance is not
    // recomputed (see AStoredFinalBalanceStaysUntilItsClassChanges).
    if (a.Texto(clase, columna) != texto) a.Cambia(clase, columna, texto);
}

// A cell typed as the window's handlers run: entering it (edit form), its text replaced by each
// keystroke in turn, leaving it (display form).
void Teclea(AsistenteActivo& a, int clase, int columna, const std::string& digitos) {
    // Entering the cell swaps in its edit form. For "5,000" that is "5000", a real change that
    // recomputes the class. For "200" it is the same text, so nothing runs.
    Escribe(a, clase, columna, a.Edicion(columna, a.Texto(clase, columna)));
    std::string t;
    // Clearing first makes every keystroke a separate change. "1234" is written as "", "1", "12",
    // "123", "1234", each one recomputing the class as live typing would. Retyping a cell's own
    // value therefore still recomputes it.
    Escribe(a, clase, columna, t);
    for (char c : digitos) Escribe(a, clase, columna, t += c);
    // Leaving writes the display form, so "1234" in a retirement column ends as "(1,234)" and
    // "1000000" ends as "1,000,000".
    Escribe(a, clase, columna, a.Muestra(columna, a.Texto(clase, columna)));
}

// Replays a worked example's keystrokes in list order. Each one recomputes its class, so later
// checks see the state left by all earlier entries.
void Teclea(AsistenteActivo& a, const std::vector<activos::Tecleo>& tecleos) {
    for (const auto& t : tecleos) Teclea(a, t.clase, t.columna, t.texto);
}

// Test fixture over asistentes::ConBase, which supplies db() and inst, the database path used by
// the tests that open a second connection.
class Activo : public asistentes::ConBase {
protected:
    // The public fields are set before Carga because the tests show they steer the load and the
    // accept. bHistorico with sCorrel reads the "H" table rows of one correlative, and iAccion
    // decides the header placeholder. EXPECT_TRUE is used because a gtest ASSERT cannot appear in
    // a function that returns a value.
    std::unique_ptr<AsistenteActivo> Abre(const DescripcionActivo& d, int accion = 1, bool historico = false,
                                          const std::string& correl = {}) {
        // Both fixtures open every assistant with the same period strings "2007" and "0941". These
        // reappear in the header key the placeholder tests expect.
        auto a = std::make_unique<AsistenteActivo>(d, db(), "2007", "0941");
        a->sRuc = kRuc;
        a->iAccion = accion;
        a->bHistorico = historico;
        a->sCorrel = correl;
        EXPECT_TRUE(a->Carga());
        return a;
    }
};

// As the tests use them, 317 has ten columns: retirements in 8 and 9, final balance in 10. 328 has
// eleven: percentage in 2, total charge in 9, retirement in 10, final balance in 11.
const DescripcionActivo& D317() { return assistants::Anexo317A(); }
const DescripcionActivo& D328() { return assistants::Anexo328B(); }

// The final balance's column.
int Saldo(const DescripcionActivo& d) { return static_cast<int>(d.columnas.size()); }

// The final balances of the nine classes.
std::vector<std::string> Saldos(const AsistenteActivo& a) {
    std::vector<std::string> v;
    // The column is looked up by role rather than by Saldo(d), so the helper works for either
    // description.
    const int k = a.ColumnaDe(assistants::PapelColumna::SaldoFinal);
    // Classes are numbered 1 to kClases. A class with no value yields "", not "0".
    for (int c = 1; c <= assistants::kClases; ++c) v.push_back(a.Texto(c, k));
    return v;
}

// ---- the worked examples ------------------------------------------------------------------------------

TEST_F(Activo, TheMovementsExampleShowsItsBalancesAndStoresItsRows) {
    auto a = Abre(D317());
    Teclea(*a, activos::Ejemplo317());
    // Retirements typed as plain digits come back in parentheses once the cell is left.
    EXPECT_EQ(a->Texto(1, 8), "(200,000)");
    EXPECT_EQ(a->Texto(1, 9), "(100,000)");
    EXPECT_EQ(a->Texto(4, 8), "(1,500)");
    EXPECT_EQ(a->Texto(1, 1), "1,000,000");
    // Only classes 1, 4 and 7 were typed. Class 4 is 1,000 minus 1,500, which is clamped to "0"
    // rather than -500. The untouched classes stay "", because an empty class is not a zero.
    EXPECT_EQ(Saldos(*a), (std::vector<std::string>{"1,000,000", "", "", "0", "", "", "80,000", "", ""}));
    // 1,000,000 + 0 + 80,000 = 1,080,000. Empty classes add nothing.
    EXPECT_EQ(a->TotalCasilla(), "1,080,000");
    EXPECT_EQ(a->Resultado(), vb::Variant(std::string("1,080,000")));   // sTotal follows the box total

    ASSERT_TRUE(a->Aceptar());
    // After "&Aceptar" the result is the plain digits, without grouping.
    EXPECT_EQ(a->Resultado(), vb::Variant(std::string("1080000")));
    // One sub-box row per class that has a balance: class 4's "0" is written, and the empty
    // classes write none.
    EXPECT_EQ(activos::Det(db()), (std::map<std::string, std::string>{{"318", "1000000"}, {"322", "0"}, {"395", "80000"}}));
    const std::string vacia = "~|~|~|~|~|~|~|~|~|~";
    // All nine class rows are stored once any class has a value, with "~" for a null field and
    // retirements stored negative. Class 1: 1,000,000 + 250,000 + 50,000 − 200,000 − 100,000 =
    // 1,000,000.
    EXPECT_EQ(activos::Clases(db(), D317()),
              (std::vector<std::string>{"1: 1000000|250000|~|~|~|~|50000|-200000|-100000|1000000", "2: " + vacia,
                                        "3: " + vacia, "4: 1000|~|~|~|~|~|~|-1500|~|0", "5: " + vacia, "6: " + vacia,
                                        "7: ~|~|~|80000|~|~|~|~|~|80000", "8: " + vacia, "9: " + vacia}));
    // Each row carries its check value, computed over its own fields.
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM F945MOV_IME WHERE CLASEACT='1'", jet::dbOpenSnapshot);
    // cNumero is six characters and must equal the check value recomputed over the stored row's
    // own fields.
    const std::string guardado = rs["cNumero"].toText();
    EXPECT_EQ(guardado.size(), 6u);
    EXPECT_EQ(guardado, schema::CalculaCNumero(rs, 7));
    EXPECT_EQ(guardado.substr(0, 3), "986");   // 20100461986: the sum of 6, 20100458714, 2007, 941, 0, 317 and 1
}

TEST_F(Activo, TheDepreciationExampleShowsItsChargesAndStoresItsRows) {
    // For 328 each charge feeds the total charge, and the balance is the opening amount plus the
    // total charge minus the retirement.
    auto a = Abre(D328());
    Teclea(*a, activos::Ejemplo328());
    EXPECT_EQ(a->Texto(2, 2), "10.00");
    // Class 2's total charge: 40,000 + 5,000 = 45,000. The percentage 10.00 is not summed.
    EXPECT_EQ(a->Texto(2, 9), "45,000");
    EXPECT_EQ(a->Texto(6, 9), "3,000");
    EXPECT_EQ(a->Texto(2, 10), "(20,000)");
    // Class 2: 400,000 + 45,000 − 20,000 = 425,000. Class 6: 12,000 + 3,000 = 15,000, with 3,000
    // alone as its total charge.
    EXPECT_EQ(Saldos(*a), (std::vector<std::string>{"", "425,000", "", "", "", "15,000", "", "", ""}));
    EXPECT_EQ(a->TotalCasilla(), "440,000");
    EXPECT_EQ(a->Resultado(), vb::Variant(std::string()));   // only "&Aceptar" sets sTotal

    ASSERT_TRUE(a->Aceptar());
    EXPECT_EQ(a->Resultado(), vb::Variant(std::string("440000")));
    // Only classes 2 and 6 have balances, so only their two sub-boxes are written.
    EXPECT_EQ(activos::Det(db()), (std::map<std::string, std::string>{{"556", "425000"}, {"594", "15000"}}));
    const auto filas = activos::Clases(db(), D328());
    ASSERT_EQ(filas.size(), 9u);
    // The percentage is stored in its two-decimal text and the retirement as a negative number.
    EXPECT_EQ(filas[1], "2: 400000|10.00|40000|5000|~|~|~|~|45000|-20000|425000");
    EXPECT_EQ(filas[5], "6: 12000|~|~|~|~|~|~|3000|3000|~|15000");
    // An untouched class still gets a row, every field null.
    EXPECT_EQ(filas[0], "1: ~|~|~|~|~|~|~|~|~|~|~");
}

// ---- forms and totals ---------------------------------------------------------------------------------

TEST_F(Activo, RetirementsShowInParenthesesAndAlwaysSubtract) {
    struct Caso {
        const DescripcionActivo* d;
        int columna;
    };
    // The three retirement columns: 317's columns 8 and 9, and 328's column 10.
    for (const Caso& c : {Caso{&D317(), 8}, Caso{&D317(), 9}, Caso{&D328(), 10}}) {
        // Each case starts from an empty class table, so rows from the previous case cannot be
        // loaded.
        db().Execute("DELETE * FROM " + c.d->tabla);
        // Typed: shown in parentheses, plain with the focus, stored negative.
        auto a = Abre(*c.d);
        Teclea(*a, 1, 1, "5000");
        Teclea(*a, 1, c.columna, "1234");
        EXPECT_EQ(a->Texto(1, c.columna), "(1,234)") << c.d->casilla << c.columna;
        // The edit form drops both the grouping and the parentheses.
        EXPECT_EQ(a->Edicion(c.columna, "(1,234)"), "1234");
        // 5,000 − 1,234 = 3,766.
        EXPECT_EQ(a->Texto(1, Saldo(*c.d)), "3,766");
        ASSERT_TRUE(a->Aceptar());
        const std::string guardada = activos::Clases(db(), *c.d)[0];
        // The pipe delimiters make sure the whole field is -1234, not a part of a longer number.
        EXPECT_NE(guardada.find("|-1234|"), std::string::npos) << guardada;

        // Stored positive or negative: shown alike and subtracted alike.
        for (const char* guardado : {"1234", "-1234"}) {
            // The table is cleared between the two stored signs, so only the single row below is
            // loaded.
            db().Execute("DELETE * FROM " + c.d->tabla);
            activos::FilaClase(db(), c.d->tabla, c.d->casilla, "3",
                               {{"SaldoIni", "5000"}, {c.d->columnas[static_cast<std::size_t>(c.columna - 1)].campo, guardado}});
            auto b = Abre(*c.d);
            // Whichever sign is stored, the loaded cell shows "(1,234)".
            EXPECT_EQ(b->Texto(3, c.columna), "(1,234)") << guardado;
            // Teclea first writes "" and then each digit, so even retyping 5000 counts as a change
            // and recomputes the balance the subtraction is checked on.
            Teclea(*b, 3, 1, "5000");   // a change in the class recomputes its balance
            EXPECT_EQ(b->Texto(3, Saldo(*c.d)), "3,766") << guardado;
            // Retirements above the balance give 0, never a negative balance.
            Teclea(*b, 3, 1, "1000");
            EXPECT_EQ(b->Texto(3, Saldo(*c.d)), "0");
            // Class 3 is the only class with values, so the box total is its 0, not empty.
            EXPECT_EQ(b->TotalCasilla(), "0");
        }
    }
}

TEST_F(Activo, TheFormsOfACellWithAndWithoutTheFocus) {
    auto a = Abre(D317());
    auto b = Abre(D328());
    struct Caso {
        AsistenteActivo* a;
        int columna;
        std::string texto, edicion, muestra;
    };
    // Edit forms drop grouping and parentheses, and a percentage gets two decimals. Display forms
    // group thousands and wrap retirements in parentheses, including "(0)". An empty cell stays
    // empty in both forms.
    for (const Caso& c : std::vector<Caso>{
             {a.get(), 1, "12345678901", "12345678901", "12,345,678,901"},
             {a.get(), 2, "1,234,567", "1234567", "1,234,567"},
             {a.get(), 8, "(1,234)", "1234", "(1,234)"},
             {a.get(), 8, "", "", ""},
             {a.get(), 9, "0", "0", "(0)"},
             {b.get(), 2, "12.5", "12.50", "12.50"},
             {b.get(), 2, "7", "7.00", "7.00"},
             {b.get(), 9, "45,000", "45000", "45,000"},
             {b.get(), 10, "20000", "20000", "(20,000)"},
         }) {
        // Muestra is fed the edit form, so each case checks the full round trip from a cell's text
        // through focus and back.
        EXPECT_EQ(c.a->Edicion(c.columna, c.texto), c.edicion) << c.columna << " " << c.texto;
        EXPECT_EQ(c.a->Muestra(c.columna, c.edicion), c.muestra) << c.columna << " " << c.texto;
    }
}

TEST_F(Activo, AnEmptyCellIsNotAZero) {
    for (const DescripcionActivo* d : {&D317(), &D328()}) {
        const int saldo = Saldo(*d);
        // With DET cleared, only the sub-box rows inserted below exist.
        db().Execute("DELETE * FROM DET");
        // A grid with every cell empty, or percentages alone, has no total and writes no row.
        activos::FilaClase(db(), d->tabla, d->casilla, "5", {{"SaldoIni", "10"}, {"SaldoFin", "10"}});
        // Every class sub-box is given a stale 7, plus box 320, which belongs to no class.
        for (const auto& c : d->clases) fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(kRuc), {{"casilla", c.subcasilla}, {"i_valor", "7"}}));
        fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(kRuc), {{"casilla", "320"}, {"i_valor", "7"}}));
        auto a = Abre(*d);
        EXPECT_EQ(a->TotalCasilla(), "10");
        // Clearing class 5's only amount empties its balance rather than making it 0.
        Teclea(*a, 5, 1, "");
        EXPECT_EQ(a->Texto(5, saldo), "");
        // In 328 a percentage alone still leaves the grid with no total.
        if (d == &D328()) Teclea(*a, 3, 2, "15");
        EXPECT_EQ(a->TotalCasilla(), "");
        ASSERT_TRUE(a->Aceptar());
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string()));
        // With no total, no class rows are written and the stale class sub-boxes are removed. Box
        // 320, outside the classes, survives.
        EXPECT_TRUE(activos::Clases(db(), *d).empty()) << d->casilla;
        EXPECT_EQ(activos::Det(db()), (std::map<std::string, std::string>{{"320", "7"}})) << d->casilla;

        // One "0" gives the class the balance 0 and its sub-box "0".
        auto b = Abre(*d);
        Teclea(*b, 6, 4, "0");
        EXPECT_EQ(b->Texto(6, saldo), "0");
        if (d == &D328()) {
            // In 328 column 4 feeds the total charge, so a typed "0" shows there too.
            EXPECT_EQ(b->Texto(6, 9), "0");
        }
        EXPECT_EQ(b->TotalCasilla(), "0");
        ASSERT_TRUE(b->Aceptar());
        EXPECT_EQ(b->Resultado(), vb::Variant(std::string("0")));
        // Only class 6's sub-box is written, with "0", beside the untouched box 320.
        EXPECT_EQ(activos::Det(db()), (std::map<std::string, std::string>{{"320", "7"}, {d->clases[5].subcasilla, "0"}}));
        // One class with a value is enough to store all nine class rows.
        EXPECT_EQ(activos::Clases(db(), *d).size(), 9u);
    }
}

TEST_F(Activo, ThePercentageIsBoundAndTheTotalChargeIsAlwaysTheSum) {
    auto a = Abre(D328());
    struct Caso {
        std::string escrito, queda;
    };
    // Values above 100 become "100.00", while "100" itself stays as typed, because only the bound
    // rewrites the text. An empty percentage stays empty.
    for (const Caso& c : std::vector<Caso>{{"150", "100.00"}, {"100", "100"}, {"100.5", "100.00"}, {"99.99", "99.99"},
                                           {"", ""}}) {
        Escribe(*a, 1, 2, c.escrito);
        EXPECT_EQ(a->Texto(1, 2), c.queda) << c.escrito;
    }
    // Class 1 has only a percentage, and its balance stays empty.
    EXPECT_EQ(a->Texto(1, 11), "");   // the percentage enters no balance

    Teclea(*a, 3, 4, "700");
    Teclea(*a, 3, 8, "300");
    // The total charge is derived: 700 + 300 = 1,000.
    EXPECT_EQ(a->Texto(3, 9), "1,000");
    Escribe(*a, 3, 9, "55");         // any other text in it is replaced at once
    // The derived cell rejects a typed value and rewrites its own.
    EXPECT_EQ(a->Texto(3, 9), "1,000");
    // "1000" differs from "1,000", so this is a real change, and it too is overwritten.
    Escribe(*a, 3, 9, a->Edicion(9, a->Texto(3, 9)));   // even its edit form
    EXPECT_EQ(a->Texto(3, 9), "1,000");
    Teclea(*a, 3, 4, "");
    Teclea(*a, 3, 8, "");
    // With both charges empty, the total charge and the balance go back to empty, not 0.
    EXPECT_EQ(a->Texto(3, 9), "");
    EXPECT_EQ(a->Texto(3, 11), "");
}

TEST_F(Activo, AStoredFinalBalanceStaysUntilItsClassChanges) {
    for (const DescripcionActivo* d : {&D317(), &D328()}) {
        const int saldo = Saldo(*d);
        // A SaldoFin of 7,000 that does not match the SaldoIni of 5,000 lets the test tell a
        // stored balance from a computed one.
        activos::FilaClase(db(), d->tabla, d->casilla, "3", {{"SaldoIni", "5000"}, {"SaldoFin", "7000"}});
        activos::FilaClase(db(), d->tabla, d->casilla, "4", {{"SaldoIni", "200"}, {"SaldoFin", "900"}});
        if (d == &D328())
            activos::FilaClase(db(), d->tabla, d->casilla, "5", {{"CarDPOtras", "40"}, {"CarDPTotCarPer", "999"}, {"SaldoFin", "40"}});
        auto a = Abre(*d);
        EXPECT_EQ(a->Texto(3, saldo), "7,000");
        // 7,000 + 900, plus class 5's 40 in 328.
        EXPECT_EQ(a->TotalCasilla(), d == &D328() ? "7,940" : "7,900");
        if (d == &D328()) {
            EXPECT_EQ(a->Texto(5, 9), "40");   // a stored total charge is recomputed
        }
        // Entering and leaving a cell of 200 switches no form: class 4 keeps its stored balance.
        Escribe(*a, 4, 1, a->Edicion(1, a->Texto(4, 1)));
        Escribe(*a, 4, 1, a->Muestra(1, a->Texto(4, 1)));
        EXPECT_EQ(a->Texto(4, saldo), "900");
        // Entering the cell of 5,000 writes its plain form: a change, so the class is recomputed.
        Escribe(*a, 3, 1, a->Edicion(1, a->Texto(3, 1)));
        // The recomputed balance is the opening 5,000 with nothing else.
        EXPECT_EQ(a->Texto(3, saldo), "5,000");
        // 5,000 replaces 7,000: 5,000 + 900, plus 40 in 328.
        EXPECT_EQ(a->TotalCasilla(), d == &D328() ? "5,940" : "5,900");
        // Removes this description's rows so the next pass loads none of them.
        db().Execute("DELETE * FROM " + d->tabla);
    }
}

TEST_F(Activo, TheWidestAmountsGiveAThirteenDigitTotalHandedBackWhole) {
    for (const DescripcionActivo* d : {&D317(), &D328()}) {
        auto a = Abre(*d);
        for (int c = 1; c <= assistants::kClases; ++c)
            for (int k = 1; k <= static_cast<int>(d->columnas.size()); ++k) {
                const auto& col = d->columnas[static_cast<std::size_t>(k - 1)];
                // Only the summed columns are filled. Percentages, derived and balance columns are
                // skipped.
                if (col.papel != assistants::PapelColumna::Suma) continue;
                // Each summed cell gets as many 9s as its edit width allows.
                Teclea(*a, c, k, std::string(static_cast<std::size_t>(col.largoEdicion), '9'));
            }
        // 317: 99,999,999,999 and six of 9,999,999,999 a class; 328: two of 11 digits and five of 10.
        const bool mov = d == &D317();
        // 317: 99,999,999,999 + 6 × 9,999,999,999 = 159,999,999,993. 328: 2 × 99,999,999,999 + 5 ×
        // 9,999,999,999 = 249,999,999,993.
        EXPECT_EQ(a->Texto(9, Saldo(*d)), mov ? "159,999,999,993" : "249,999,999,993");
        // Nine equal classes: 159,999,999,993 × 9 = 1,439,999,999,937, and 249,999,999,993 × 9 =
        // 2,249,999,999,937.
        EXPECT_EQ(a->TotalCasilla(), mov ? "1,439,999,999,937" : "2,249,999,999,937");
        ASSERT_TRUE(a->Aceptar());
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string(mov ? "1439999999937" : "2249999999937")));
        // The last class's sub-box holds its balance as plain digits.
        EXPECT_EQ(activos::Det(db())[d->clases[8].subcasilla], mov ? "159999999993" : "249999999993");
    }
}

// ---- navigation and paging ----------------------------------------------------------------------------

TEST_F(Activo, EnterWalksTheGridAcrossBothPages) {
    using assistants::DestinoEnter;
    auto a = Abre(D317());
    auto b = Abre(D328());
    // The default DestinoEnter is the destination expected for every cell that is not at a page's
    // end.
    const DestinoEnter tab{};
    struct Caso {
        AsistenteActivo* a;
        int clase, columna;
        DestinoEnter destino;
    };
    // Past the last column of page 1 (317's column 5, 328's column 6), Enter goes to page 2 in the
    // same class one column on. Past the last column it goes back to page 1 at the next class's
    // first column. The last class's last cell gets the default.
    for (const Caso& c : std::vector<Caso>{
             {a.get(), 4, 1, tab},           {a.get(), 4, 4, tab},          {a.get(), 4, 5, {false, 2, 4, 6}},
             {a.get(), 4, 8, tab},           {a.get(), 4, 9, {false, 1, 5, 1}}, {a.get(), 9, 9, tab},
             {b.get(), 4, 5, tab},           {b.get(), 4, 6, {false, 2, 4, 7}}, {b.get(), 4, 9, tab},
             {b.get(), 4, 10, {false, 1, 5, 1}}, {b.get(), 8, 10, {false, 1, 9, 1}}, {b.get(), 9, 10, tab},
         })
        EXPECT_EQ(c.a->Enter(c.clase, c.columna), c.destino) << c.a->Descripcion().casilla << " " << c.clase << "," << c.columna;
    // Page 1 puts the grid frame at 23 % of the inner width, page 2 45 % to the left.
    EXPECT_EQ(AsistenteActivo::IzquierdaRejilla(0, 9405), 2163);
    // 45 % of 9,405 is 4,232.25, so the frame is moved to −4,232. On page 1, 23 % of 9,405 is
    // 2,163.15, kept as 2,163.
    EXPECT_EQ(AsistenteActivo::IzquierdaRejilla(45, 9405), -4232);
}

// ---- loading ------------------------------------------------------------------------------------------

TEST_F(Activo, LoadingShowsTheDeclarationsRowsAndPassesOverTheRest) {
    // Rows of another box, another taxpayer, a class outside 1 to 9, and a missing amount.
    activos::FilaClase(db(), "F945MOV_IME", "317", "2", {{"SaldoIni", "1500"}, {"AdiAportes", vb::Null{}}, {"RetOtros", "-300"}, {"SaldoFin", "1200"}});
    // A row of box 318 in the same table must not be loaded.
    activos::FilaClase(db(), "F945MOV_IME", "318", "1", {{"SaldoIni", "99"}});
    // Classes 0 and 12 lie outside 1 to 9 and are passed over.
    activos::FilaClase(db(), "F945MOV_IME", "317", "0", {{"SaldoIni", "77"}, {"SaldoFin", "77"}});
    activos::FilaClase(db(), "F945MOV_IME", "317", "12", {{"SaldoIni", "66"}, {"SaldoFin", "66"}});
    // A class 3 row of another taxpayer, also to be ignored.
    fixtura::InsertaFila(db(), "F945MOV_IME", fixtura::Con(fixtura::Clave("20999999999"),
                                                            {{"semana", 0}, {"casilla", "317"}, {"claseact", "3"}, {"SaldoIni", "5"}}));
    auto a = Abre(D317());
    EXPECT_EQ(a->Texto(2, 1), "1,500");
    // The null AdiAportes shows as an empty cell.
    EXPECT_EQ(a->Texto(2, 3), "");
    // The stored −300 is shown as a retirement, "(300)".
    EXPECT_EQ(a->Texto(2, 9), "(300)");
    EXPECT_EQ(Saldos(*a), (std::vector<std::string>{"", "1,200", "", "", "", "", "", "", ""}));
    // Had any ignored row been read, its 77, 66, 99 or 5 would appear in the grid or the total.
    EXPECT_EQ(a->TotalCasilla(), "1,200");
    // gsSQL keeps the statement last run, here the load's query on the movement table.
    EXPECT_EQ(core::Prog().gsSQL.rfind("SELECT * FROM F945MOV_IME WHERE ", 0), 0u);
}

TEST_F(Activo, ASentDeclarationShowsTheHistoryRowsOfItsCorrelative) {
    for (const DescripcionActivo* d : {&D317(), &D328()}) {
        // Two history rows of class 1 under correlatives 001 and 002, and a live row of 300 beside
        // them.
        activos::FilaClase(db(), "H" + d->tabla, d->casilla, "1", {{"SaldoIni", "100"}, {"SaldoFin", "100"}}, "001");
        activos::FilaClase(db(), "H" + d->tabla, d->casilla, "1", {{"SaldoIni", "200"}, {"SaldoFin", "200"}}, "002");
        activos::FilaClase(db(), d->tabla, d->casilla, "1", {{"SaldoIni", "300"}, {"SaldoFin", "300"}});
        auto a = Abre(*d, 1, true, "002");
        // Only correlative 002's 200 is shown. Neither 100 nor the live 300 is shown.
        EXPECT_EQ(a->Texto(1, 1), "200");
        EXPECT_EQ(a->TotalCasilla(), "200");
        // The load reads the "H" table.
        EXPECT_EQ(core::Prog().gsSQL.rfind("SELECT * FROM H" + d->tabla, 0), 0u);
    }
}

TEST_F(Activo, AFailingLoadShowsTheStatementErrorAndHandsBackNothing) {
    for (const DescripcionActivo* d : {&D317(), &D328()}) {
        // Without its table the load's SELECT fails.
        db().Execute("DROP TABLE " + d->tabla);
        // Records the message boxes raised while it lives, so it is created before the load.
        ui::MsgBoxScript cajas;
        // Built directly, because Abre expects Carga to succeed.
        AsistenteActivo a(*d, db(), "2007", "0941");
        a.sRuc = kRuc;
        EXPECT_FALSE(a.Carga());
        // An Empty Variant, not an empty string: nothing was handed back.
        EXPECT_TRUE(a.Resultado().isEmpty());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
    }
}

// ---- accepting ----------------------------------------------------------------------------------------

TEST_F(Activo, TheHeaderPlaceholderIsAddedOnlyWhereNoneExists) {
    enum class Antes { Ninguna, Provisional, Guardada };
    // The header key as Cabeceras prints it. The expected values append cNumero and Estado, with
    // "~" for a null.
    const std::string clave = kRuc + "|6|2007|0941|";
    for (const DescripcionActivo* d : {&D317(), &D328()})
        for (Antes antes : {Antes::Ninguna, Antes::Provisional, Antes::Guardada})
            for (int accion : {0, 1}) {
                db().Execute("DELETE * FROM CAB");
                if (antes == Antes::Provisional)
                    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "0"}}));
                if (antes == Antes::Guardada)
                    fixtura::InsertaFila(db(), "CAB",
                                         fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "654321"}, {"Estado", 0}}));
                auto a = Abre(*d, accion);
                a->sRuc = " " + kRuc + " ";   // the key takes the trimmed number
                // Gives the grid a value, so the acceptance has a sub-box to write.
                Teclea(*a, 2, 1, "5");
                ASSERT_TRUE(a->Aceptar());
                std::vector<std::string> esperadas;
                // With no header row, only iAccion 0 adds the placeholder, cNumero "0" with a null
                // Estado. iAccion 1 adds none.
                if (antes == Antes::Ninguna && accion == 0) esperadas = {clave + "0|~"};
                // An existing placeholder is kept and not duplicated, whatever iAccion is.
                if (antes == Antes::Provisional) esperadas = {clave + "0|~"};
                // A stored header is left as it was.
                if (antes == Antes::Guardada) esperadas = {clave + "654321|0"};
                EXPECT_EQ(asistentes::Cabeceras(db()), esperadas)
                    << d->casilla << " antes " << static_cast<int>(antes) << " iAccion " << accion;
                // The sub-box is written in every case, whatever happens to the header.
                EXPECT_EQ(activos::Det(db())[d->clases[1].subcasilla], "5");
            }
}

TEST_F(Activo, AFailureBetweenTheTwoDeletesLeavesEverythingAsItWas) {
    for (const DescripcionActivo* d : {&D317(), &D328()}) {
        db().Execute("DELETE * FROM CAB");
        // A stored class row and its sub-box, both 10, which the failed acceptance must leave in
        // place.
        activos::FilaClase(db(), d->tabla, d->casilla, "1", {{"SaldoIni", "10"}, {"SaldoFin", "10"}});
        fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(kRuc), {{"casilla", d->clases[0].subcasilla}, {"i_valor", "10"}}));
        // The class rows' delete, after the sub-boxes are rewritten, fails.
        sqlite3* otra = nullptr;
        ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
        // The trigger makes the class rows' DELETE abort after the sub-boxes have been rewritten.
        const std::string trigger = "CREATE TRIGGER falla BEFORE DELETE ON " + d->tabla + " BEGIN SELECT RAISE(ABORT, 'forzado'); END";
        ASSERT_EQ(sqlite3_exec(otra, trigger.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // iAccion 0 with CAB empty, so a header placeholder would also be written and must be
        // undone.
        auto a = Abre(*d, 0);
        Teclea(*a, 1, 1, "20");
        Teclea(*a, 4, 1, "30");
        // A dump of the whole database, taken before the acceptance.
        const auto antes = fixtura::Volcado(db(), true);
        const vb::Variant resultado = a->Resultado();
        ui::MsgBoxScript cajas;
        EXPECT_FALSE(a->Aceptar());
        // Sub-boxes, class rows and header all remain as they were before the attempt.
        EXPECT_EQ(fixtura::Volcado(db(), true), antes) << d->casilla;
        // The result keeps the value it had before the failure.
        EXPECT_EQ(a->Resultado(), resultado);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u) << cajas.Last().prompt;
        // gsSQL names the DELETE that failed.
        EXPECT_EQ(core::Prog().gsSQL.rfind("DELETE * FROM " + d->tabla, 0), 0u);
        // Once the fault is gone the same acceptance goes through.
        ASSERT_EQ(sqlite3_exec(otra, "DROP TRIGGER falla", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(otra);
        // The same assistant, holding what was typed, now succeeds.
        EXPECT_TRUE(a->Aceptar());
        // Class 4's sub-box gets its typed 30.
        EXPECT_EQ(activos::Det(db())[d->clases[3].subcasilla], "30");
        // The placeholder is written only once, by the successful attempt.
        EXPECT_EQ(asistentes::Cabeceras(db()).size(), 1u);
    }
}

}  // namespace
