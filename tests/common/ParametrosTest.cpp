/*
 * Checks the catalogue lookups and helpers in common/Parametros against the database that
 * prueba::Catalogo provides. It covers place and document-kind names, fixed-width slices of PARAM
 * rows, values in force by date, values bound as query parameters, document number validation and
 * the taxpayer query built for each user. It also covers the fixed-position texts behind combos
 * and grid value lists, and small date, path, counter and centring helpers. gtest builds a new
 * fixture object for each TEST_F, so each such test works with its own Catalogo member and the
 * rows it adds through cat.Param, cat.Clave or cat.Contribuyente.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Catalogo.h"
#include "common/Parametros.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace {

using prueba::Catalogo;

// Every common:: lookup takes the jet database as its first argument, so the fixture only exposes
// the catalogue's database through db().
class Parametros : public ::testing::Test {
protected:
    Catalogo cat;
    jet::Database& db() { return cat.db(); }
};

// One six-character code serves all three lookups, each reading its own level of the same code.
TEST_F(Parametros, PlaceNamesComeTrimmedWithoutTheZoneMasks) {
    EXPECT_EQ(common::NombreDepartamento(db(), "160701"), "LORETO");
    EXPECT_EQ(common::NombreProvincia(db(), "160701"), "DATEM DEL MARAÑON");
    EXPECT_EQ(common::NombreDistrito(db(), "160701"), "BARRANCA");
    // A district code without a row and a two-character department code without a row both give
    // the empty text, not an error.
    EXPECT_EQ(common::NombreDistrito(db(), "160702"), "");
    EXPECT_EQ(common::NombreDepartamento(db(), "99"), "");
}

TEST_F(Parametros, DocumentKindLookups) {
    // The code is trimmed before the lookup, so " 6 " finds kind "6".
    EXPECT_EQ(common::DescripcionTipoDoc(db(), " 6 "), "RUC        ");   // 11 columns, untrimmed
    EXPECT_EQ(common::DescripcionTipoDoc(db(), "9"), "");
    // The third argument narrows the check: "6" passes with 0 and with 82, while "0", a kind
    // listed by ValoresTipoDoc, is refused under 82.
    EXPECT_TRUE(common::ExisteTipoDoc(db(), "6", 0));
    EXPECT_TRUE(common::ExisteTipoDoc(db(), "6", 82));
    EXPECT_FALSE(common::ExisteTipoDoc(db(), "0", 82));   // not offered there
    EXPECT_FALSE(common::ExisteTipoDoc(db(), "9", 0));
    // ExisteParam trims the argument, so " 9589 " matches, and the code must sit under that exact
    // parameter number: "044" does not hold it.
    EXPECT_TRUE(common::ExisteParam(db(), "976", " 9589 "));
    EXPECT_FALSE(common::ExisteParam(db(), "976", "9590"));
    EXPECT_FALSE(common::ExisteParam(db(), "044", "9589"));
}

TEST_F(Parametros, LeerParamGivesTheUntrimmedSliceAndNothingForOthers) {
    // The last two arguments are the length and the 1-based start of the slice taken from the
    // row's text, so 12 characters from position 32 give "PASAPORTE   " with its padding kept.
    EXPECT_EQ(common::LeerParam(db(), "044", "7", 12, 32), "PASAPORTE   ");
    EXPECT_EQ(common::LeerParam(db(), "044", "0", 12, 32), "");    // "OTROS" prints no name
    EXPECT_EQ(common::LeerParam(db(), "044", "55", 12, 32), "");   // not in the catalogue
    // With length 4 and start 1 the slice is the first four characters of "ARGENTINA"; unlike
    // ExisteParam, the argument is matched as given, so a leading blank finds nothing.
    EXPECT_EQ(common::LeerParam(db(), "976", "0068", 4, 1), "ARGE");
    EXPECT_EQ(common::LeerParam(db(), "976", " 0068", 4, 1), "");  // the code is not trimmed
}

// Three rows of parameter 404 keyed by date, two of them in different years and one in mid-2007,
// so both a bare year and a full date can be traced.
TEST_F(Parametros, ValuesByDateTakeTheLastRowUpToTheDateGiven) {
    cat.Param("404", "20060101", "00003400.00");
    cat.Param("404", "20070601", " 00003460.00");
    cat.Param("404", "20080101", "00003500.00");
    // A bare year picks the last row of that year (20070601), a full date the last row on or
    // before it (20060101 for 20070101), and a date before every row gives nullopt.
    EXPECT_EQ(common::FuncionVigente(db(), "404", "2007"), " 00003460.00");  // untrimmed
    EXPECT_EQ(common::FuncionVigente(db(), "404", "20070101"), "00003400.00");
    EXPECT_EQ(common::FuncionVigente(db(), "404", "2005"), std::nullopt);
    // BuscaParametro turns the untrimmed " 00003460.00" into "3460", dropping the blank, the
    // leading zeros and the zero decimals; no row or an unknown parameter number both give "".
    EXPECT_EQ(common::BuscaParametro(db(), "404", "2007"), "3460");
    EXPECT_EQ(common::BuscaParametro(db(), "404", "2005"), "");
    EXPECT_EQ(common::BuscaParametro(db(), "982", "2007"), "");
}

// Apostrophes in a code or user name must match literally, and a text shaped like an SQL condition
// must only be looked up as that exact code.
TEST_F(Parametros, ValuesWithQuotesAreBoundNotSpliced) {
    cat.Param("976", "O'X", "PAIS CON APOSTROFE");
    EXPECT_TRUE(common::ExisteParam(db(), "976", "O'X"));
    EXPECT_EQ(common::LeerParam(db(), "976", "O'X", 4, 1), "PAIS");
    EXPECT_FALSE(common::ExisteParam(db(), "976", "' OR '1'='1"));
    cat.Clave("D'Souza", "0");
    EXPECT_EQ(common::TipoUsuario(db(), "D'Souza"), "0");
}

// One row of the validation table: the kind, the number typed and whether ValidaNumeroDoc accepts
// it.
struct CasoDoc {
    const char* tipo;
    const char* numero;
    bool esperado;
};

// The parameterised suite reuses the Parametros fixture, so every case reads the same catalogue of
// kinds.
class ValidaNumeroDoc : public Parametros, public ::testing::WithParamInterface<CasoDoc> {};

TEST_P(ValidaNumeroDoc, LengthAndCharacterRulesOfTheKind) {
    const util::Utilitarios util;
    EXPECT_EQ(common::ValidaNumeroDoc(db(), util, GetParam().tipo, GetParam().numero),
              GetParam().esperado);
}

// Kind "6" needs exactly 11 digits, "7" up to 12 letters or digits, and "1" exactly 8; a leading
// zero in the kind is dropped, and an unknown or empty kind or a blank number is refused.
INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaNumeroDoc,
    ::testing::Values(CasoDoc{"06", "20100066603", true},     // "06" looks up "6"
                      CasoDoc{"6", " 20100066603 ", true},    // trimmed for the length
                      CasoDoc{"06", "2010006660", false},     // 10 digits
                      CasoDoc{"06", "2010006660A", false},    // a letter among 11
                      CasoDoc{"06", "201000666031", false},   // 12 digits
                      CasoDoc{"7", "AB123", true},            // at most 12, letters allowed
                      CasoDoc{"07", "AB1234567890", true},
                      CasoDoc{"7", "AB12345678901", false},   // 13 characters
                      CasoDoc{"1", "1234567", false},         // DNI: exactly 8
                      CasoDoc{"9", "123", false},             // kind not in the catalogue
                      CasoDoc{"", "123", false}, CasoDoc{"06", "   ", false}));

// A CLAVES type of "0" adds no user filter and binds nothing; the length 11 in the filter comes
// from the PARAM row of kind 6, as the test that deletes that row shows.
TEST_F(Parametros, TaxpayerQueryForAnUnrestrictedUser) {
    cat.Clave("ADMIN", "0");
    const common::Consulta c = common::SqlContribuyentes(db(), "ADMIN", "0941");
    EXPECT_EQ(c.sql,
              " SELECT * FROM CONT  WHERE TIP_DOC_D=6  AND len(trim(Doc_id_d))=11  ORDER BY "
              "Tip_doc_d, doc_id_d ");
    // No ? appears in the text, so the parameter list must stay empty.
    EXPECT_TRUE(c.params.empty());
}

// Rows of two users and of numbers with 10 digits, so only the matching user's 11-digit numbers
// should come back.
TEST_F(Parametros, TaxpayerQueryOfARestrictedUserListsOnlyItsOwnElevenDigitNumbers) {
    cat.Contribuyente("20100066603", "ANA", "EMPRESA UNO");
    cat.Contribuyente("20999999999", "LUIS", "EMPRESA DOS");
    cat.Contribuyente("2010006660", "ANA", "NUMERO CORTO");
    cat.Contribuyente("10000000001", "ANA", "EMPRESA TRES");
    // TipoUsuario gives "1" for a user without a row, and that type adds "AND Usuario =?" bound to
    // the user name.
    const common::Consulta c = common::SqlContribuyentes(db(), "ANA", "0941");   // no CLAVES row
    EXPECT_EQ(c.sql,
              " SELECT * FROM CONT  WHERE TIP_DOC_D=6  AND len(trim(Doc_id_d))=11  AND Usuario =? "
              "Order by Tip_doc_d, doc_id_d ");
    // The query is run with its own bound list, so the filter is checked on real rows and not only
    // as text.
    jet::Recordset rs = db().OpenRecordset(c.sql, jet::dbOpenSnapshot, c.params);
    std::vector<std::string> docs;
    // Field(1) is the column holding the document number in this table; the result is ordered by
    // number, so "10000000001" comes before "20100066603".
    for (; !rs.Eof(); rs.MoveNext()) docs.push_back(rs.Field(1).toText());
    EXPECT_EQ(docs, (std::vector<std::string>{"10000000001", "20100066603"}));
}

// Without the kind row there is no length to check, so the length filter disappears.
TEST_F(Parametros, TaxpayerQueryWithoutTheKindRowHasNoLengthFilter) {
    db().Execute("DELETE * FROM PARAM WHERE Numero='044' AND Argumento='6'");
    cat.Clave("ADMIN", "0");
    EXPECT_EQ(common::SqlContribuyentes(db(), "ADMIN", "0941").sql,
              " SELECT * FROM CONT  WHERE TIP_DOC_D=6  ORDER BY Tip_doc_d, doc_id_d ");
    // Form code "0957" adds a Tipo_Ingreso filter that "0941" does not.
    EXPECT_NE(common::SqlContribuyentes(db(), "ADMIN", "0957").sql.find(" AND Tipo_Ingreso=2 "),
              std::string::npos);
}

// An unknown user gets type "1"; a stored user, here in lower case, gets its stored type.
TEST_F(Parametros, UserTypeAndMessageTexts) {
    EXPECT_EQ(common::TipoUsuario(db(), "NADIE"), "1");
    cat.Clave("ana", "0");
    EXPECT_EQ(common::TipoUsuario(db(), "ana"), "0");
    db().Execute("INSERT INTO ERROR (CodError, DescError) VALUES (?, ?)", jet::dbFailOnError,
                 {"0039", "Debe seleccionar un ubigeo."});
    // The number 39 finds the row whose code is stored as "0039", and a code with no row gives "".
    EXPECT_EQ(common::TextoError(db(), 39), "Debe seleccionar un ubigeo.");
    EXPECT_EQ(common::TextoError(db(), 151), "");
}

// The third argument adds a leading blank item of 75 characters; each kind's item keeps its code,
// name and three numbers at fixed 1-based columns.
TEST_F(Parametros, DocumentKindItemsKeepTheirFieldsAtFixedPositions) {
    const auto items = common::ItemsTipoDoc(db(), 82, true);
    ASSERT_EQ(items.size(), 5u);   // blank, then RUC, DNI, CARNET EXT., PASAPORTE by 56-57
    EXPECT_EQ(items[0], std::string(75, ' '));
    // "06  -  RUC" is 10 characters, 57 blanks bring it to 67, so "11" sits at columns 68-69, "5"
    // at 71 and "1" at 73.
    EXPECT_EQ(items[1], "06  -  RUC" + std::string(57, ' ') + "11 5 1");
    EXPECT_EQ(vb::Left(items[2], 2), "01");
    EXPECT_EQ(vb::Mid(items[2], 68, 2), "08");
    EXPECT_EQ(vb::Mid(items[2], 71, 1), "5");
    EXPECT_EQ(vb::Left(items[3], 2), "04");
    EXPECT_EQ(vb::Mid(items[3], 71, 1), "0");
    EXPECT_EQ(vb::Left(items[4], 2), "07");
    EXPECT_EQ(vb::Mid(items[4], 73, 1), "0");

    // Without the blank item there are four entries, and the fourth argument puts the long
    // description in columns 8-67 instead of the short name.
    const auto largos = common::ItemsTipoDoc(db(), 82, false, true);
    ASSERT_EQ(largos.size(), 4u);
    EXPECT_EQ(vb::Trim(vb::Mid(largos[0], 8, 60)), "REG. UNICO DE CONTRIBUYENTES");
    EXPECT_EQ(vb::Mid(largos[0], 68, 2), "11");
}

// The extra condition is appended to the query with "9589" bound to its ?, so that code is left
// out; false sorts by text and 30, 1 take the text slice.
TEST_F(Parametros, CatalogueItemsCarryTheCodeInTheirLastTenCharacters) {
    const auto items =
        common::ItemsParam(db(), "976", " and argumento <> ? ", {"9589"}, 30, 1, false, 2);
    ASSERT_EQ(items.size(), 2u);   // by text: ARGENTINA, ESTADOS UNIDOS
    // The text is padded or cut to exactly 170 characters and the code follows it, so "ARGENTINA"
    // becomes 170 characters plus "0068".
    EXPECT_EQ(items[0], vb::Left("ARGENTINA" + std::string(170, ' '), 170) + "0068");
    EXPECT_EQ(vb::Trim(vb::Right(items[1], 10)), "0249");

    // True sorts by code, and the blank item comes first here too; parameter 838 has three rows,
    // so four items.
    const auto porCodigo = common::ItemsParam(db(), "838", "", {}, 40, 1, true, 1);
    ASSERT_EQ(porCodigo.size(), 4u);
    EXPECT_EQ(porCodigo[0], std::string(75, ' '));
    EXPECT_EQ(vb::Right(porCodigo[1], 1), "1");
    // A text whose first 15 characters are blank becomes the empty text.
    EXPECT_EQ(porCodigo[3], std::string(170, ' ') + "3");
}

// IndiceComboCodigo compares the first n characters of each item with the trimmed code,
// IndiceComboCodigoFinal the last n; no match or an empty list gives -1.
TEST(UbicaCombo, FindsTheCodeAtTheStartOrAtTheEndElseNone) {
    const std::vector<std::string> tipos = {std::string(75, ' '), "06  -  RUC", "01  -  DNI",
                                            "07  -  PASAPORTE"};
    EXPECT_EQ(common::IndiceComboCodigo(tipos, "01", 2), 2);
    // " 06 " is trimmed to "06" before the comparison and finds index 1.
    EXPECT_EQ(common::IndiceComboCodigo(tipos, " 06 ", 2), 1);
    EXPECT_EQ(common::IndiceComboCodigo(tipos, "99", 2), -1);
    EXPECT_EQ(common::IndiceComboCodigo({}, "99", 2), -1);

    const std::vector<std::string> paises = {std::string(170, ' ') + "0068",
                                             std::string(170, ' ') + "0249"};
    EXPECT_EQ(common::IndiceComboCodigoFinal(paises, "0068", 4), 0);
    EXPECT_EQ(common::IndiceComboCodigoFinal(paises, "0249", 4), 1);
    EXPECT_EQ(common::IndiceComboCodigoFinal(paises, "9589", 4), -1);
}

// Kind codes come back as 64-bit integer variants ordered numerically, with descriptions
// untrimmed.
TEST_F(Parametros, GridValueLists) {
    const auto tipos = common::ValoresTipoDoc(db());
    ASSERT_EQ(tipos.size(), 5u);   // by numeric code: 0, 1, 4, 6, 7
    EXPECT_EQ(tipos[0], (common::ValorLista{vb::Variant(0LL), "OTROS      "}));
    EXPECT_EQ(tipos[3], (common::ValorLista{vb::Variant(6LL), "RUC        "}));

    // Start 1 and length 8 cut the text; true turns the code into an integer variant.
    const auto numericos = common::ValoresParam(db(), "838", 1, 8, true);
    ASSERT_EQ(numericos.size(), 3u);
    EXPECT_EQ(numericos[0], (common::ValorLista{vb::Variant(1LL), "CONTADOR"}));
    EXPECT_EQ(numericos[1], (common::ValorLista{vb::Variant(2LL), "PERITO"}));

    // False keeps the code as text, leading zeros included.
    const auto textos = common::ValoresParam(db(), "976", 1, 45, false);
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[0], (common::ValorLista{vb::Variant("0068"), "ARGENTINA"}));

    EXPECT_TRUE(common::ValoresParam(db(), "555", 1, 10, true).empty());

    // 9999 gives "SI" and any other number "NO", while the value keeps the number given.
    EXPECT_EQ(common::ValorSiNo(9999).texto, "SI");
    EXPECT_EQ(common::ValorSiNo(12).texto, "NO");
    EXPECT_EQ(common::ValorSiNo(12).valor, vb::Variant(12LL));
}

// Dates are "dd/mm/yyyy" checked against the date given: the same day passes, and the next day,
// month or year is refused even across month and year ends.
TEST(Ayudantes, FutureDatesAndPositionsAndCounters) {
    const vb::Date hoy{2007, 6, 15};
    EXPECT_TRUE(common::ValidaFechaNoFutura("15/06/2007", hoy));
    EXPECT_FALSE(common::ValidaFechaNoFutura("16/06/2007", hoy));
    EXPECT_TRUE(common::ValidaFechaNoFutura("31/05/2007", hoy));
    EXPECT_FALSE(common::ValidaFechaNoFutura("01/07/2007", hoy));
    EXPECT_TRUE(common::ValidaFechaNoFutura("31/12/2006", hoy));
    EXPECT_FALSE(common::ValidaFechaNoFutura("01/01/2008", hoy));
    // The one-argument form accepts today's date.
    const vb::Date hoyReal = vb::Today();
    EXPECT_TRUE(common::ValidaFechaNoFutura(vb::FormatDate(hoyReal, "dd/mm/yyyy")));

    // The result is the 1-based position of the last occurrence, or 0: "Ñ" is at 5, so positions
    // count characters, not the bytes of the text.
    EXPECT_EQ(common::UltimaPosicion("C:/VXQ/RPT/00000001.PRN", "/"), 11);
    EXPECT_EQ(common::UltimaPosicion("AÑO.Ñ", "Ñ"), 5);
    EXPECT_EQ(common::UltimaPosicion("ABC", "/"), 0);

    // 32760 + 7 reaches the int16 maximum and returns it as text; one more would overflow, so it
    // throws and leaves the counter unchanged.
    std::int16_t n = 32760;
    EXPECT_EQ(common::AvanzaPosicion(n, 7), "32767");
    EXPECT_EQ(n, 32767);
    EXPECT_THROW(common::AvanzaPosicion(n, 1), std::overflow_error);
    EXPECT_EQ(n, 32767);
    std::int16_t m = 5;
    EXPECT_EQ(common::AvanzaPosicion(m, -10), "-5");

    // Arguments are outer width and height, then inner width and height: (9720 - 7065) / 2 =
    // 1327.5 gives left 1327 and (7320 - 4140) / 2 gives top 1590.
    EXPECT_EQ(common::PosicionCentrada(9720, 7320, 7065, 4140), (std::pair<int, int>{1327, 1590}));
}

}  // namespace
