// The additions and deductions assistants' engine without a window: the line tables, the total as
// the user types, the load from DET or HDET, "&Aceptar" replacing the box range (with the header
// placeholder, all or nothing), "&Cancelar" with and without the norm list, and what comes back.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "Fixtura.h"
#include "assistants/Adiciones.h"
#include "core/Programa.h"
#include "support/FormulariosGrabados.h"
#include "ui/MsgBox.h"

namespace {

using assistants::AsistenteAdiciones;
using assistants::DescripcionAdiciones;
using asistentes::kRuc;

// Test fixture over asistentes::ConBase, which supplies db() and inst.
class Adiciones : public asistentes::ConBase {
protected:
    // Sets the same public fields as the fixed-asset fixture before Carga. EXPECT_TRUE is used
    // because a gtest ASSERT cannot appear in a function that returns a value.
    std::unique_ptr<AsistenteAdiciones> Abre(const DescripcionAdiciones& d, int accion = 1, bool historico = false,
                                             const std::string& correl = "") {
        auto a = std::make_unique<AsistenteAdiciones>(d, db(), "2007", "0941");
        a->sRuc = kRuc;
        a->iAccion = accion;
        a->bHistorico = historico;
        a->sCorrel = correl;
        EXPECT_TRUE(a->Carga());
        return a;
    }
    // Inserts one DET row for a box. The idcasilla "01" and cNumero "000000" let the tests tell a
    // row written by the assistant from one inserted here. The ruc argument places a row under
    // another declarant.
    void Casilla(const std::string& casilla, const std::string& valor, const std::string& ruc = kRuc) {
        fixtura::InsertaFila(db(), "DET",
                             fixtura::Con(fixtura::Clave(ruc), {{"casilla", casilla}, {"i_valor", valor},
                                                                {"idcasilla", "01"}, {"cNumero", "000000"}}));
    }
    // The DET rows of kRuc, "casilla=i_valor", by box.
    std::vector<std::string> Det() {
        std::vector<std::string> v;
        // Ordered by box, so a test can compare against a sorted list.
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM DET WHERE DOC_ID_D=? ORDER BY CASILLA",
                                               jet::dbOpenSnapshot, {kRuc});
        for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs["casilla"].toText() + "=" + rs["i_valor"].toText());
        return v;
    }
};

const DescripcionAdiciones& D(const std::string& casilla) {
    // Any box other than "103" gives the 105 description.
    return casilla == "103" ? assistants::Anexo103() : assistants::Anexo105();
}

TEST_F(Adiciones, TheLineTablesGiveEachLineItsBoxPageAndBothCaptionLines) {
    struct Caso {
        const DescripcionAdiciones* d;
        int linea, casilla, pagina;
        std::string descripcion, base;
    };
    const DescripcionAdiciones& a = assistants::Anexo103();
    const DescripcionAdiciones& b = assistants::Anexo105();
    for (const Caso& c : std::vector<Caso>{
             {&a, 0, 520, 1, "Mayor depreciación como consecuencia de revaluaciones voluntarias.",
              "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta"},
             {&a, 5, 525, 1, "Agregados para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
              "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta"},
             {&a, 12, 532, 1, "Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
              "Base Legal : Inc. h) del Artículo 44 del TUO de la Ley del Impuesto a la Renta"},
             {&a, 13, 533, 2,
              "Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. de "
              "Comp. de Pago.",
              "Base Legal : Inc j) del Artículo 44 del TUO de la Ley del Impuesto a la Renta"},
             {&a, 20, 540, 2, "Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
              "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. m)  del Artículo 21 "
              "del Reglamento"},
             {&a, 25, 545, 2,
              "Costos y/o Gastos pagados sin utilizar Medios de Pago. Base Legal: artículo 8° de la Ley 28194", ""},
             {&a, 26, 546, 2, "Otros", ""},
             {&b, 3, 550, 1, "Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
              "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta  y Artículo 36 del Reglamento"},
             {&b, 4, 551, 1, "Dividendos Percibidos.", "Artículo 24-B del TUO de la Ley del Impuesto a la Renta"},
             {&b, 7, 554, 1, "Otros", ""},
         }) {
        // at() throws on an index past the table, so a short table fails the test instead of
        // reading outside it.
        const assistants::LineaAdicion& l = c.d->lineas.at(static_cast<std::size_t>(c.linea));
        EXPECT_EQ(l.casilla, c.casilla) << c.d->ventana << " " << c.linea;
        EXPECT_EQ(l.pagina, c.pagina) << c.d->ventana << " " << c.linea;
        EXPECT_EQ(l.descripcion, c.descripcion) << c.d->ventana << " " << c.linea;
        EXPECT_EQ(l.base, c.base) << c.d->ventana << " " << c.linea;
    }
    // Every line is the box of its index, page 1 up to line 12.
    ASSERT_EQ(a.lineas.size(), 27u);
    ASSERT_EQ(b.lineas.size(), 8u);
    for (std::size_t i = 0; i < a.lineas.size(); ++i) {
        EXPECT_EQ(a.lineas[i].casilla, 520 + static_cast<int>(i));
        EXPECT_EQ(a.lineas[i].pagina, i <= 12 ? 1 : 2);
        EXPECT_FALSE(a.lineas[i].descripcion.empty());
    }
    for (std::size_t i = 0; i < b.lineas.size(); ++i) EXPECT_EQ(b.lineas[i].casilla, 547 + static_cast<int>(i));
    EXPECT_EQ(a.caption, "Asistente de Cálculo de Casilla 103");
    EXPECT_EQ(b.caption, "Asistente de Cálculo de Casilla 105");
}

TEST_F(Adiciones, TheTotalFollowsEveryLine) {
    auto a = Abre(assistants::Anexo103());
    std::vector<std::string> vistos;
    // Collects each total the assistant reports. The expected list shows one report for each
    // Cambia.
    a->muestraTotal = [&](const std::string& t) { vistos.push_back(t); };
    EXPECT_EQ(a->Total(), "");
    a->Cambia(3, "1234567");
    EXPECT_EQ(a->Total(), "1,234,567");
    // A grouped "1,000" is accepted as 1,000: 1,234,567 + 1,000 = 1,235,567.
    a->Cambia(20, "1,000");
    EXPECT_EQ(a->Total(), "1,235,567");
    a->Cambia(3, "");
    a->Cambia(20, "");
    // With every line empty the total is "", not "0".
    EXPECT_EQ(a->Total(), "");
    a->Cambia(7, "0");
    // A single "0" makes the total "0".
    EXPECT_EQ(a->Total(), "0");
    EXPECT_EQ(vistos, (std::vector<std::string>{"1,234,567", "1,235,567", "1,000", "", "0"}));
}

TEST_F(Adiciones, AcceptingReplacesOnlyTheWindowsBoxRange) {
    // Each tuple gives the box, two boxes just outside its line range, a box inside it to type in,
    // and its last box. For 103 those are 519 and 547 around 520 to 546. For 105 they are 546 and
    // 555 around 547 to 554.
    for (const auto& [c, otras, propia, ultima] :
         std::vector<std::tuple<std::string, std::vector<std::string>, std::string, std::string>>{
             {"103", {"519", "547"}, "530", "546"}, {"105", {"546", "555"}, "550", "554"}}) {
        SCOPED_TRACE(c);
        db().Execute("DELETE * FROM DET");
        const DescripcionAdiciones& d = D(c);
        const std::string primera = std::to_string(d.lineas.front().casilla);
        for (const std::string& o : otras) Casilla(o, "7");
        Casilla(primera, "100");
        Casilla(ultima, "25");
        // A row on the same box under another declarant, which the acceptance must not touch.
        Casilla(primera, "999", fixtura::kRucEnv);   // another declarant's row
        auto a = Abre(d);
        EXPECT_EQ(a->Texto(0), "100");
        // Otros() is the index of the last line, which shows the 25 stored on the last box.
        EXPECT_EQ(a->Texto(a->Otros()), "25");
        // 100 + 25 = 125.
        EXPECT_EQ(a->Total(), "125");
        // A line's index is its box minus the first box: 530 − 520 = 10, and 550 − 547 = 3.
        const int linea = std::stoi(propia) - d.lineas.front().casilla;
        a->Cambia(0, "");
        a->Cambia(linea, "1234567");
        ASSERT_TRUE(a->Aceptar());
        // Expected rows: the neighbours outside the range are untouched, the first box is gone,
        // and the typed box and the last box remain.
        std::vector<std::string> esperadas = {otras[0] + "=7", propia + "=1234567", ultima + "=25", otras[1] + "=7"};
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(Det(), esperadas);
        // 1,234,567 + 25, handed back as plain digits.
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string("1234592")));
        EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE DOC_ID_D=?", {fixtura::kRucEnv}), 1);
        // The row as the declaration form's writer stores it.
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM DET WHERE DOC_ID_D=? AND CASILLA=?", jet::dbOpenSnapshot,
                                               {kRuc, propia});
        // Rows are written as the declaration form writes them, with idcasilla "01" and a
        // six-character cNumero that differs from the fixture's "000000".
        EXPECT_EQ(rs["idcasilla"].toText(), "01");
        EXPECT_EQ(rs["cNumero"].toText().size(), 6u);
        EXPECT_NE(rs["cNumero"].toText(), "000000");
    }
}

TEST_F(Adiciones, EmptyLinesWriteNothingZeroIsStoredAndGroupedAmountsArePlain) {
    struct Caso {
        std::vector<std::pair<int, std::string>> lineas;
        std::vector<std::string> filas;
        std::string resultado;
    };
    // No line typed gives no rows and an empty result. A typed "0" is stored and returned. Grouped
    // input is stored plain. Two lines give 5 + 40 = 45.
    for (const Caso& c : std::vector<Caso>{{{}, {}, ""},
                                           {{{4, "0"}}, {"524=0"}, "0"},
                                           {{{10, "1,234,567"}}, {"530=1234567"}, "1234567"},
                                           {{{1, "5"}, {25, "40"}}, {"521=5", "545=40"}, "45"}}) {
        db().Execute("DELETE * FROM DET");
        Casilla("520", "300");
        auto a = Abre(assistants::Anexo103());
        a->Cambia(0, "");
        for (const auto& [i, t] : c.lineas) a->Cambia(i, t);
        ASSERT_TRUE(a->Aceptar());
        EXPECT_EQ(Det(), c.filas);
        EXPECT_EQ(a->Resultado(), vb::Variant(c.resultado));
    }
}

TEST_F(Adiciones, CancelarWritesNothingUntilTheNormListWasUsed) {
    Casilla("550", "80");
    // Opening frmAnexo136 is recorded with the properties it was given, and its result comes from
    // normas.resultado.
    testsupport::FormulariosGrabados normas({"frmAnexo136"});
    normas.resultado = [](const testsupport::Apertura&) { return vb::Variant(std::string("235,567")); };
    {
        // iAccion 0, without the norm list.
        auto a = Abre(assistants::Anexo105(), 0);
        a->Cambia(0, "10");
        // Cancelar succeeds, but before the norm list is used it writes nothing: no DET change, no
        // header, and an empty result.
        EXPECT_TRUE(a->Cancelar());
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string()));
        EXPECT_EQ(Det(), (std::vector<std::string>{"550=80"}));
        EXPECT_TRUE(asistentes::Cabeceras(db()).empty());
    }
    auto a = Abre(assistants::Anexo105(), 0);
    // The correlative is passed on to the norm list as it stands.
    a->sCorrel = "xyz";
    a->Cambia(0, "10");
    a->AbreNormas();
    ASSERT_EQ(normas.aperturas.size(), 1u);
    const testsupport::Apertura& ap = normas.aperturas[0];
    // The norm list is opened for box 554, the box of the last, "Otros", line.
    EXPECT_EQ(ap.Prop("sCasilla"), "554");
    EXPECT_EQ(ap.Prop("sRuc"), kRuc);
    EXPECT_EQ(ap.Prop("iAccion"), "0");
    EXPECT_EQ(ap.Prop("bHistorico"), "False");
    EXPECT_EQ(ap.Prop("sCorrel"), "xyz");
    EXPECT_EQ(a->Texto(7), "235,567");
    EXPECT_EQ(a->Total(), "235,657");
    EXPECT_TRUE(a->NormasAbiertas());
    EXPECT_TRUE(a->Cancelar());
    // Once the norm list has been used, Cancelar writes the lines as an acceptance would: 547=10,
    // 550 kept, 554 plain.
    EXPECT_EQ(Det(), (std::vector<std::string>{"547=10", "550=80", "554=235567"}));
    EXPECT_EQ(a->Resultado(), vb::Variant(std::string("235657")));
    // iAccion 0 with no header, so the placeholder is added here too.
    EXPECT_EQ(asistentes::Cabeceras(db()), (std::vector<std::string>{kRuc + "|6|2007|0941|0|~"}));

    // An Empty result leaves the line as it was.
    normas.resultado = [](const testsupport::Apertura&) { return vb::Variant(); };
    auto b = Abre(assistants::Anexo105());
    b->AbreNormas();
    // Box 554 holds the 235,567 written above. An Empty result from the norm list leaves that
    // value on the line.
    EXPECT_EQ(b->Texto(7), "235,567");
}

// The "Otros" line takes its norm list's total, which can pass the range of the amounts, or bring
// the lines' total beyond it: "&Aceptar" and the "&Cancelar" that writes then name the box and
// write nothing; the largest total within the range is written.
TEST_F(Adiciones, ATotalBeyondTheRangeNamesTheBoxAndWritesNothing) {
    // 80 on box 520. 80 + 922,337,203,685,397 = 922,337,203,685,477 is written. The 400 case
    // (total …480) and the 478 case are refused.
    Casilla("520", "80");
    testsupport::FormulariosGrabados normas({"frmAnexo136"});
    struct Caso {
        const char* otros;   // the norm list's total
        bool escribe;
    };
    for (const Caso& c : {Caso{"922,337,203,685,478", false}, Caso{"922,337,203,685,400", false},
                          Caso{"922,337,203,685,397", true}}) {
        SCOPED_TRACE(c.otros);
        normas.resultado = [&](const testsupport::Apertura&) { return vb::Variant(std::string(c.otros)); };
        auto a = Abre(assistants::Anexo103());
        a->AbreNormas();
        // After the norm list has been used, Aceptar and Cancelar must behave alike, checked one
        // after the other on the same window.
        for (bool cancelar : {false, true}) {
            ui::MsgBoxScript cajas;
            EXPECT_EQ(cancelar ? a->Cancelar() : a->Aceptar(), c.escribe);
            if (c.escribe) {
                EXPECT_TRUE(cajas.Records().empty());
                EXPECT_EQ(Det(), (std::vector<std::string>{"520=80", "546=922337203685397"}));
                // For the writing case, the Cancelar that follows the Aceptar writes the same
                // single row again.
                continue;
            }
            ASSERT_EQ(cajas.Records().size(), 1u);
            EXPECT_EQ(cajas.Last().prompt,
                      "Desbordamiento del campo numérico. El importe de la casilla 103 está fuera de rango.");
            EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas.Last().title, "Asistente de Cálculo de Casilla 103");
            // Only the untouched 520 row is left, and the result stays empty.
            EXPECT_EQ(Det(), std::vector<std::string>{"520=80"});
            EXPECT_EQ(a->Resultado(), vb::Variant(std::string()));
        }
    }
}

TEST_F(Adiciones, ASentDeclarationShowsTheRowsOfItsCorrelativeAndWritesNothing) {
    fixtura::DeclaracionesEnviadas(db());
    // Two history rows on box 530 under correlatives 001 and 002, for the declarant with sent
    // declarations.
    for (const auto& [correl, valor] : std::vector<std::pair<std::string, std::string>>{{"001", "111"}, {"002", "2222"}})
        fixtura::InsertaFila(db(), "HDET",
                             fixtura::Con(fixtura::Clave(fixtura::kRucEnv, correl),
                                          {{"casilla", "530"}, {"i_valor", valor}, {"idcasilla", "01"}, {"cNumero", "0"}}));
    testsupport::FormulariosGrabados normas({"frmAnexo136"});
    normas.resultado = [](const testsupport::Apertura&) { return vb::Variant(std::string("1,000")); };
    // Built directly so the other declarant can be used. ASSERT is allowed in the test body.
    auto a = std::make_unique<AsistenteAdiciones>(assistants::Anexo103(), db(), "2007", "0941");
    a->sRuc = fixtura::kRucEnv;
    a->iAccion = 1;
    a->bHistorico = true;
    a->sCorrel = "002";
    ASSERT_TRUE(a->Carga());
    EXPECT_EQ(a->Texto(10), "2,222");
    a->AbreNormas();
    ASSERT_EQ(normas.aperturas.size(), 1u);
    // The norm list is told it is looking at a history row and given its correlative.
    EXPECT_EQ(normas.aperturas[0].Prop("bHistorico"), "True");
    EXPECT_EQ(normas.aperturas[0].Prop("sCorrel"), "002");
    // 2,222 + the norm list's 1,000 = 3,222.
    EXPECT_EQ(a->Total(), "3,222");
    const auto antes = fixtura::Volcado(db(), true);
    EXPECT_TRUE(a->Cancelar());
    // Even after the norm list has been used, a sent declaration's Cancelar leaves the whole
    // database as it was.
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
    EXPECT_EQ(a->Resultado(), vb::Variant(std::string()));
}

TEST_F(Adiciones, TheHeaderPlaceholderIsAddedOnlyWhereNoneExists) {
    enum class Antes { Ninguna, Provisional, Guardada };
    const std::string clave = kRuc + "|6|2007|0941|";
    for (const char* c : {"103", "105"})
        for (Antes antes : {Antes::Ninguna, Antes::Provisional, Antes::Guardada})
            for (int accion : {0, 1}) {
                db().Execute("DELETE * FROM CAB");
                if (antes == Antes::Provisional)
                    fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "0"}}));
                if (antes == Antes::Guardada)
                    fixtura::InsertaFila(db(), "CAB",
                                         fixtura::Con(fixtura::Clave(kRuc), {{"cNumero", "654321"}, {"Estado", 0}}));
                auto a = Abre(D(c), accion);
                a->sRuc = " " + kRuc + " ";   // the key takes the trimmed number
                a->Cambia(0, "5");
                ASSERT_TRUE(a->Aceptar());
                std::vector<std::string> esperadas;
                // With no header row, only iAccion 0 adds the placeholder. An existing placeholder
                // or stored header is kept as it was.
                if (antes == Antes::Ninguna && accion == 0) esperadas = {clave + "0|~"};
                if (antes == Antes::Provisional) esperadas = {clave + "0|~"};
                if (antes == Antes::Guardada) esperadas = {clave + "654321|0"};
                EXPECT_EQ(asistentes::Cabeceras(db()), esperadas)
                    << c << " antes " << static_cast<int>(antes) << " iAccion " << accion;
            }
}

TEST_F(Adiciones, AFailureInTheMiddleOfAcceptingLeavesEverythingAsItWas) {
    for (const char* c : {"103", "105"}) {
        SCOPED_TRACE(c);
        const DescripcionAdiciones& d = D(c);
        db().Execute("DELETE * FROM DET");
        db().Execute("DELETE * FROM CAB");
        const std::string primera = std::to_string(d.lineas.front().casilla);
        const std::string ultima = std::to_string(d.lineas.back().casilla);
        Casilla(primera, "10");
        sqlite3* otra = nullptr;
        ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
        // The trigger makes inserting the last box's row abort. That is the Otros line typed
        // below, so the acceptance fails partway through.
        const std::string disparador = "CREATE TRIGGER falla BEFORE INSERT ON DET WHEN NEW.casilla = '" + ultima +
                                       "' BEGIN SELECT RAISE(ABORT, 'forzado'); END";
        ASSERT_EQ(sqlite3_exec(otra, disparador.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        auto a = Abre(d, 0);
        a->Cambia(0, "");
        a->Cambia(1, "60");
        a->Cambia(a->Otros(), "120");
        const auto antes = fixtura::Volcado(db(), true);
        ui::MsgBoxScript cajas;
        EXPECT_FALSE(a->Aceptar());
        // The first box's row of 10 is still there, and no header was added.
        EXPECT_EQ(fixtura::Volcado(db(), true), antes);
        // An Empty Variant: a failed acceptance hands back nothing.
        EXPECT_EQ(a->Resultado(), vb::Variant(std::string()));
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u) << cajas.Last().prompt;
        // The window keeps what was typed; once the fault is gone the same acceptance goes through.
        EXPECT_EQ(a->Texto(1), "60");
        ASSERT_EQ(sqlite3_exec(otra, "DROP TRIGGER falla", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(otra);
        EXPECT_TRUE(a->Aceptar());
        EXPECT_EQ(Det().size(), 2u);
        // iAccion 0 with CAB cleared, so the successful attempt adds exactly one placeholder.
        EXPECT_EQ(asistentes::Cabeceras(db()).size(), 1u);
    }
}

TEST_F(Adiciones, AFailingLoadShowsTheStatementErrorAndHandsBackNothing) {
    // Without DET the load's query fails.
    db().Execute("DROP TABLE DET");
    ui::MsgBoxScript cajas;
    // Built directly, because Abre expects Carga to succeed.
    AsistenteAdiciones a(assistants::Anexo103(), db(), "2007", "0941");
    a.sRuc = kRuc;
    EXPECT_FALSE(a.Carga());
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
    // Nothing is handed back: the result is an Empty Variant.
    EXPECT_TRUE(a.Resultado().isEmpty());
}

}  // namespace
