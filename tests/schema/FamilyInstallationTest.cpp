// taxdbup on the family's demo installation (the shared fixture): a first run succeeds silently and
// a second run leaves the database exactly as the first left it.
#include <gtest/gtest.h>

#include "TempInstallation.h"
#include "schema/Taxdbup.h"
#include "support/TempInstallation.h"
#include "ui/MsgBox.h"

namespace {

TEST(FamilyInstallation, TaxdbupBringsTheBaseUpToDateAndASecondRunChangesNothing) {
    testsupport::TempInstallation inst;   // the family's base tables and rows only
    ui::MsgBoxScript boxes;
    const std::string database = inst.DatabasePath().string();
    ASSERT_EQ(schema::RunTaxdbup(), 0);
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_FALSE(std::filesystem::exists(inst.SystemFolder() / schema::kLogFile));
    EXPECT_EQ(schema_test::Rows(database, "SELECT codigo FROM F941BALCUEN").size(), 313u);
    EXPECT_FALSE(schema_test::Rows(database, "SELECT tabla_o FROM envio_t").empty());

    const std::string first = schema_test::Dump(database);
    ASSERT_EQ(schema::RunTaxdbup(), 0);
    const std::string second = schema_test::Dump(database);
    EXPECT_TRUE(first == second) << schema_test::Difference(first, second);
    EXPECT_TRUE(boxes.Records().empty());
}

}  // namespace
