// The dividend retention's rate in force for a year and the retention of a base.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempInstallation.h"
#include "registers/Retencion.h"

namespace {

using registers::Retencion;

// Tasa turns a scaled integer into a rate; the cases below pair the stored text "0.0410" with 410,
// so 410 means 0.0410, that is 4.1%.
vb::Currency Tasa(std::int64_t diezmilesimos) { return vb::Currency::fromScaled(diezmilesimos); }

class TasaRetencion : public ::testing::Test {
protected:
    testsupport::TempInstallation inst;
    // db is declared after inst, so it is opened only once the temporary installation exists;
    // swapping the two members would open it first.
    jet::Database db = inst.OpenDatabase();

    void Filas(const std::vector<std::pair<std::string, std::string>>& filas) {
        // Every row of parameter 916 is deleted first, so each case sees only its own rows and
        // none left by the demo catalogue or an earlier case.
        db.Execute("DELETE * FROM PARAM WHERE Numero='916'", jet::dbFailOnError);
        // Each pair is a start date (yyyymmdd) stored in Argumento and a rate stored in Funcion,
        // written with a leading space.
        for (const auto& [desde, tasa] : filas)
            db.Execute("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) VALUES ('916', ?, ?, '')",
                       jet::dbFailOnError, {desde, " " + tasa});
    }
};

TEST_F(TasaRetencion, TheDemoCatalogueGivesFourPointOnePerCent) {
    EXPECT_EQ(Retencion::ObtieneTasaRetencion(db, "2007"), Tasa(410));
}

TEST_F(TasaRetencion, TheRateInForceOnTheFirstOfJanuaryOfThePeriod) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<std::string, std::string>> filas;
        std::int64_t tasa;
    };
    // The rate in force is taken from the latest start date on or before 20070101. Two cases show
    // this: 20070915 loses to 20070101 (300), and loses to 20050101 when no January row exists
    // (420). Rows are chosen by date, not by the order they were stored in.
    const Caso casos[] = {
        {"no row", {}, 0},
        {"rows only of earlier years: the last", {{"20030101", "0.0410"}, {"20050601", "0.0400"}}, 400},
        {"rows only of the period's year: the last",
         {{"20070301", "0.0300"}, {"20070915", "0.0350"}}, 350},
        {"a row dated 1 January of the period beside older rows",
         {{"20030101", "0.0410"}, {"20070101", "0.0300"}, {"20070915", "0.0350"}}, 300},
        {"a row dated 15/09 of the period beside older rows: the older rate",
         {{"20030101", "0.0410"}, {"20050101", "0.0420"}, {"20070915", "0.0350"}}, 420},
        {"a row after the period is never used", {{"20030101", "0.0410"}, {"20080101", "0.0500"}}, 410},
        {"only a row after the period", {{"20080101", "0.0500"}}, 0},
        {"rows stored out of order", {{"20070101", "0.0300"}, {"20030101", "0.0410"}}, 300},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Filas(c.filas);
        EXPECT_EQ(Retencion::ObtieneTasaRetencion(db, "2007"), Tasa(c.tasa));
    }
}

TEST(Retencion, TheBaseIsRoundedToWholeUnitsBeforeTheRateApplies) {
    const Retencion r(Tasa(410));
    // The base is rounded to whole units, then multiplied by the rate: 1000.49 gives 1000 × 0.041
    // = 41.00, and 1000.50 gives 1001 × 0.041 = 41.041, shown as 41.04. A base of 0.50 gives 1 ×
    // 0.041, shown as 0.04. An empty base gives an empty result.
    const std::pair<const char*, const char*> casos[] = {
        {"1000.49", "41.00"}, {"1000.50", "41.04"}, {"1,000.50", "41.04"},  {"0.40", "0.00"},
        {"0.50", "0.04"},     {"", ""},            {"999999999999.99", "41,000,000,000.00"},
    };
    for (const auto& [base, retencion] : casos) EXPECT_EQ(r.Calcula(base), retencion) << base;
    // A rate built with no value gives 0.00, not an empty text.
    EXPECT_EQ(Retencion(vb::Currency{}).Calcula("5000"), "0.00");
}

}  // namespace
