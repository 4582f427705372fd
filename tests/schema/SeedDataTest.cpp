// The seed rows: the catalogue records at their character positions, the report codes and the
// chart of accounts.
#include "schema/SeedData.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "schema/Tables.h"

namespace seed = schema::seed;

namespace {

// Characters of a UTF-8 text.
size_t Chars(std::string_view s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each character counts
    // once: a two-byte letter such as Ñ adds 1, not 2, which is what the fixed-width records are
    // measured in.
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// `length` characters from position `from` (1-based) of a UTF-8 text.
std::string Cut(std::string_view s, size_t from, size_t length) {
    // pos is the 1-based number of the character the current byte belongs to; a start past the end
    // of the text yields an empty string.
    std::string out;
    size_t pos = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80;
        if (starts) ++pos;
        // Every byte of a character in [from, from + length) is copied, continuation bytes
        // included, so multi-byte letters are never split; e.g. Cut("AÑB", 2, 1) skips A at pos 1,
        // copies both bytes of Ñ at pos 2 and stops copying at B (pos 3), giving "Ñ".
        if (pos >= from && pos < from + length) out += s[i];
    }
    return out;
}

// Concatenates the three PARAM seed parts in insertion order (before the reports, before the
// deletions, after the deletions); the order checks below depend on exactly this sequence.
std::vector<seed::ParamRow> AllParamRows() {
    std::vector<seed::ParamRow> all = seed::ParamRowsBeforeReports();
    for (const auto& r : seed::ParamRowsBeforeDeletions()) all.push_back(r);
    for (const auto& r : seed::ParamRowsAfterDeletions()) all.push_back(r);
    return all;
}

const seed::ParamRow& Row(std::string_view numero, std::string_view argumento) {
    // Built once per test process and shared by every Row call.
    static const auto all = AllParamRows();
    for (const auto& r : all)
        if (r.numero == numero && r.argumento == argumento) return r;
    // On a miss the test gets a nonfatal failure plus a default row, so the caller's checks fail
    // on empty fields instead of reading through a dangling reference.
    static const seed::ParamRow none;
    ADD_FAILURE() << "no row " << numero << " " << argumento;
    return none;
}

TEST(SeedData, CatalogueRowCountsAndOrder) {
    const auto all = AllParamRows();
    EXPECT_EQ(all.size(), 188u);
    std::map<std::string, int> perCatalogue;
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& r : all) {
        ++perCatalogue[r.numero];
        // insert(...).second is false on a repeated (numero, argumento) pair, so every catalogue
        // key must occur once.
        EXPECT_TRUE(pairs.insert({r.numero, r.argumento}).second) << r.numero << " " << r.argumento;
    }
    // The per-catalogue counts add up to the 188 checked above: 10+1+4+18+...+1+54 = 188.
    const std::map<std::string, int> expected = {
        {"001", 10}, {"031", 1}, {"004", 4}, {"044", 18}, {"404", 4}, {"831", 4}, {"832", 6},
        {"833", 6},  {"834", 8}, {"835", 5}, {"836", 4}, {"838", 2}, {"839", 2}, {"841", 5},
        {"842", 24}, {"918", 8}, {"919", 8}, {"926", 7}, {"927", 2}, {"845", 4}, {"880", 1},
        {"992", 1},  {"996", 54}};
    EXPECT_EQ(perCatalogue, expected);
    // The seed's order: the table list first, the document kinds last.
    EXPECT_EQ(all.front().numero, "996");
    EXPECT_EQ(all.front().argumento, "370");
    EXPECT_EQ(all.back().numero, "044");
    EXPECT_EQ(all.back().argumento, "99");
    // These two checks pin the boundaries between the seed parts: the middle part ends in
    // catalogue 031 and the last part starts with argumento 160701.
    EXPECT_EQ(seed::ParamRowsBeforeDeletions().back().numero, "031");
    EXPECT_EQ(seed::ParamRowsAfterDeletions().front().argumento, "160701");
}

TEST(SeedData, RecordLengths) {
    const std::map<std::string, size_t> lengths = {
        {"001", 80}, {"031", 47}, {"004", 61}, {"404", 11}, {"842", 83}, {"918", 106},
        {"919", 71}, {"926", 71}, {"927", 41}, {"044", 130}, {"996", 25}};
    for (const auto& r : AllParamRows()) {
        const auto it = lengths.find(r.numero);
        if (it != lengths.end()) {
            // Lengths are in characters, not bytes, so a record holding accented letters still has
            // its nominal width.
            EXPECT_EQ(Chars(r.funcion), it->second) << r.numero << " " << r.argumento;
        }
        // Every row, including catalogues without a fixed length, must fit the 255-character
        // limit.
        EXPECT_LE(Chars(r.funcion), 255u) << r.numero << " " << r.argumento;   // PARAM.Funcion
    }
    // Catalogue 845 has no common record length, so rows of it are checked one by one.
    EXPECT_EQ(Chars(Row("845", "0941 877 TO").funcion), 39u);
    EXPECT_EQ(Chars(Row("845", "0941 278 TO").funcion), 63u);
}

TEST(SeedData, RecordsAtTheirPositions) {
    EXPECT_EQ(Row("996", "370").funcion, "F945CASEF      R 1000   6");
    EXPECT_EQ(Row("996", "473").funcion, "HF949HIDROCAR  R 1000   6");
    EXPECT_EQ(Row("845", "0941 278 TO").funcion,
              "F945DETVAR          CUENTA    NRO_RUC             CASILLA='278'");
    EXPECT_EQ(Row("845", "0941 146 CO").funcion, "0- +505-141-144+145");
    EXPECT_EQ(Row("880", "0941").funcion, "1 20070601 20991231 20070301");
    EXPECT_EQ(Row("880", "0941").correlParam, "000");
    EXPECT_EQ(Row("992", "0941").correlParam, "");

    const auto& d = Row("001", "211210").funcion;
    // Each Cut starts one character after the end of the previous field (31, 36–45, 52, 59, 70 are
    // skipped), so these checks fix both the position and the width of every field.
    EXPECT_EQ(Cut(d, 1, 30), "SAN PEDRO DE PUTINA PUNCO     ");
    EXPECT_EQ(Cut(d, 32, 4), "0213");
    EXPECT_EQ(Cut(d, 46, 6), "......");
    EXPECT_EQ(Cut(d, 53, 6), "021101");
    EXPECT_EQ(Cut(d, 60, 10), "1000000000");
    EXPECT_EQ(Cut(d, 71, 10), "0000000000");
    // Ñ takes two bytes, so this field is 25 characters but 26 bytes; Cut counts characters.
    EXPECT_EQ(Cut(Row("031", "1607").funcion, 1, 25), "DATEM DEL MARAÑON        ");
    EXPECT_EQ(Cut(Row("031", "1607").funcion, 27, 10), "0100000000");

    const auto& bank = Row("004", "53").funcion;
    EXPECT_EQ(Cut(bank, 50, 12), "15 1 2 3 110");
    // Only non-blankness is required here, not a particular value.
    EXPECT_NE(Cut(bank, 38, 12), std::string(12, ' '));

    EXPECT_EQ(Row("404", "20070101").funcion, "00003450.00");
    EXPECT_EQ(Row("404", "20070101").correlParam, "014");

    const auto& income = Row("842", "16").funcion;
    EXPECT_EQ(Cut(income, 71, 6), "100.00");
    EXPECT_EQ(Cut(income, 78, 6), "004.99");
    // Row 99 leaves both numeric fields (71–83) blank rather than zero.
    EXPECT_EQ(Cut(Row("842", "99").funcion, 71, 13), std::string(13, ' '));
    EXPECT_EQ(Cut(Row("918", "02").funcion, 106, 1), "1");
    EXPECT_EQ(Cut(Row("919", "04").funcion, 70, 2), "01");
    EXPECT_EQ(Cut(Row("926", "03").funcion, 70, 2), "11");
    EXPECT_EQ(Row("927", "01").funcion, "EMPRESA EMISORA O SOCIEDAD TITULIZADORA  ");

    EXPECT_EQ(Row("833", "2").funcion, "Decreto Ley ");
    // The search string is given as raw UTF-8 bytes, so the seed must store that character in
    // UTF-8.
    EXPECT_NE(Row("834", "3").funcion.find("Frontera \xE2\x80\x93 Ley"), std::string::npos);
    EXPECT_EQ(Chars(Row("838", "1").funcion), 48u);
    EXPECT_EQ(Row("841", "05").funcion, "Consolidado");

    const auto& autog = Row("044", "10").funcion;
    EXPECT_EQ(Cut(autog, 32, 11), "AUTOGENERAD");
    const auto& ruc = Row("044", "6").funcion;
    EXPECT_EQ(Cut(ruc, 1, 30), "REG. UNICO DE CONTRIBUYENTES  ");
    EXPECT_EQ(Cut(ruc, 46, 2), "11");
    EXPECT_EQ(Cut(ruc, 56, 2), "01");
    EXPECT_EQ(Cut(ruc, 128, 1), "5");
    EXPECT_EQ(Cut(ruc, 130, 1), "1");
    EXPECT_EQ(Row("044", "6").correlParam, "010");
    // Usage flags: position 82 (legal representative), 88 (dividend list), 89, 97 (partners).
    const auto& dni = Row("044", "1").funcion;
    EXPECT_EQ(Cut(dni, 82, 1), "1");
    EXPECT_EQ(Cut(Row("044", "-").funcion, 82, 1), "0");
    EXPECT_EQ(Cut(Row("044", "-").funcion, 71, 1), "1");
    EXPECT_EQ(Cut(Row("044", "80").funcion, 101, 1), "1");
    EXPECT_EQ(Cut(Row("044", "99").funcion, 44, 1), "9");
    EXPECT_EQ(Cut(Row("044", "0").funcion, 32, 12), "OTROS       ");
}

TEST(SeedData, ReportCodes) {
    const auto reports = seed::ReportRows();
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports[0].codRep, "RPJ028");
    EXPECT_EQ(reports[0].descRep, "Renta Persona Jurídica 2007 - Declaración");
    EXPECT_EQ(reports[1].descRep, "Reporte de Envío 2007 -  0941");
    EXPECT_EQ(reports[4].codRep, "RPJ032");
}

TEST(SeedData, ChartOfAccounts) {
    const auto chart = seed::ChartOfAccounts();
    // The kind counts below sum to 188 + 124 + 1 = 313, so every account maps to kind 1, 2 or 9.
    ASSERT_EQ(chart.size(), 313u);
    std::map<std::string_view, int> kinds;
    std::set<std::string_view> codes;
    // The description limit is read from the F941BALCUEN column itself, so the seed and the table
    // definition must agree on the width.
    const int width = schema::Find("F941BALCUEN")->Find("descrip")->width;
    for (const auto& a : chart) {
        EXPECT_TRUE(codes.insert(a.codigo).second) << a.codigo;
        ++kinds[seed::AccountKind(a.codigo)];
        EXPECT_FALSE(a.descrip.empty()) << a.codigo;
        EXPECT_EQ(a.descrip.find('\''), std::string_view::npos) << a.codigo;
        // Compared in characters, since descriptions contain accented letters.
        EXPECT_LE(Chars(a.descrip), static_cast<size_t>(width)) << a.codigo;
        EXPECT_LE(a.codigo.size(), 4u);
    }
    EXPECT_EQ(kinds["1"], 188);
    EXPECT_EQ(kinds["2"], 124);
    EXPECT_EQ(kinds["9"], 1);
    EXPECT_EQ(chart.front().codigo, "101");
    EXPECT_EQ(chart.back().codigo, "7599");
    const std::map<std::string_view, std::string_view> named = {
        {"101", "Caja"}, {"45", "Dividendos por pagar"}, {"4011", "Impuesto a la ventas"},
        {"891", "Resultado del Ejercicio"}, {"001", "Créditos documentarios"},
        {"011", "Créditos documentarios por liquidar."}, {"6598", "REI negativo"},
        {"6279", "Otros (Seguridad y previsión social)"}};
    // Only codes listed in named are compared; other accounts are checked just by the loop above.
    for (const auto& a : chart)
        if (named.count(a.codigo)) {
            EXPECT_EQ(a.descrip, named.at(a.codigo));
        }
    EXPECT_EQ(seed::AccountKind("891"), "9");
    EXPECT_EQ(seed::AccountKind("881"), "2");
    EXPECT_EQ(seed::AccountKind("015"), "1");
    EXPECT_EQ(seed::AccountKind("592"), "1");
    EXPECT_EQ(seed::AccountKind("601"), "2");
}

}  // namespace
