// The taxdbup program: configuration, connection, its messages and its exit status.
#include "schema/Taxdbup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "TempInstallation.h"
#include "ui/MsgBox.h"

namespace {

using schema_test::Rows;

class TaxdbupTest : public ::testing::Test {
protected:
    schema_test::TempInstallation inst;
    ui::MsgBoxScript boxes;
};

TEST_F(TaxdbupTest, AFreshInstallationIsBroughtUpToDateSilently) {
    EXPECT_EQ(schema::RunTaxdbup(), 0);
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_EQ(Rows(inst.database, "SELECT codigo FROM F941BALCUEN").size(), 313u);
    EXPECT_FALSE(std::filesystem::exists(inst.system / schema::kLogFile));
    // And again, with nothing to say either.
    EXPECT_EQ(schema::RunTaxdbup(), 0);
    EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(TaxdbupTest, WithoutSystemFolderItAsksForTheInstallation) {
    for (const char* sysPath : {"", "   "}) {
        inst.WriteIni({{"SysPath", sysPath}, {"DBPath", inst.sysPath}, {"DBName", "vxq.db"}});
        const std::string before = schema_test::Dump(inst.database);
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        ASSERT_EQ(boxes.Records().size(), 1u);
        const auto& box = boxes.Last();
        EXPECT_EQ(box.prompt, "Debe instalar primero el VXQ ");
        EXPECT_EQ(box.title, "Mensaje");
        EXPECT_EQ(box.icon, ui::vbInformation);
        EXPECT_EQ(box.buttons, ui::vbOKOnly);
        EXPECT_EQ(schema_test::Dump(inst.database), before);
        boxes.Clear();
    }
}

TEST_F(TaxdbupTest, ALockedDatabaseShowsTheConnectionMessage) {
    jet::Database holder = jet::Database::Open(inst.database, jet::OpenMode::Exclusive);
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Last().prompt, " 3051- Base de datos esta bloqueda");
    EXPECT_EQ(boxes.Last().title, "Error de Conección");
    EXPECT_EQ(boxes.Last().buttons, ui::vbOKOnly);
    EXPECT_EQ(boxes.Last().icon, 0);
}

TEST_F(TaxdbupTest, ADatabaseThatCannotBeOpenedShowsItsErrorAndNumber) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> ini;
        bool removeWorkgroup;
        const char* number;
    };
    const Case cases[] = {
        {"no workgroup file", {{"SysPath", inst.sysPath}, {"DBPath", inst.sysPath}, {"DBName", "vxq.db"}}, true,
         " 3028"},
        {"empty DBName", {{"SysPath", inst.sysPath}, {"DBPath", inst.sysPath}, {"DBName", ""}}, false, nullptr},
        {"DBPath without separator",
         {{"SysPath", inst.sysPath}, {"DBPath", inst.system.string()}, {"DBName", "vxq.db"}}, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inst.WriteIni(c.ini);
        if (c.removeWorkgroup) std::filesystem::rename(inst.system / "KZ000.MDW", inst.system / "KZ000.OLD");
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        if (c.removeWorkgroup) std::filesystem::rename(inst.system / "KZ000.OLD", inst.system / "KZ000.MDW");
        ASSERT_EQ(boxes.Records().size(), 1u);
        const auto& box = boxes.Last();
        EXPECT_EQ(box.title, "Error de Conección");
        EXPECT_EQ(box.buttons, ui::vbOKOnly);
        // The error's text, a line feed and its number with one blank before it.
        const auto lf = box.prompt.rfind('\n');
        ASSERT_NE(lf, std::string::npos) << box.prompt;
        EXPECT_GT(lf, 0u);
        const std::string number = box.prompt.substr(lf + 1);
        if (c.number) {
            EXPECT_EQ(number, c.number);
        }
        EXPECT_EQ(number[0], ' ');
        EXPECT_NE(number, " 3051");
        boxes.Clear();
    }
    EXPECT_FALSE(inst.Open().TableExists("F941BALCUEN"));
}

TEST_F(TaxdbupTest, SystemFolderEndingWithTwoSeparatorsIsUsedWithOne) {
    EXPECT_EQ(schema::NormalizeSysPath("/opt/vxq//"), "/opt/vxq/");
    EXPECT_EQ(schema::NormalizeSysPath("/opt/vxq///"), "/opt/vxq//");
    EXPECT_EQ(schema::NormalizeSysPath(" /opt/vxq/ "), "/opt/vxq/");
    EXPECT_EQ(schema::NormalizeSysPath("/opt/vxq"), "/opt/vxq");

    inst.WriteIni({{"SysPath", inst.sysPath + "/"}, {"DBPath", inst.sysPath}, {"DBName", "vxq.db"}});
    EXPECT_EQ(schema::RunTaxdbup(), 0);
    EXPECT_TRUE(boxes.Records().empty());
    EXPECT_EQ(Rows(inst.database, "SELECT tabla_o FROM envio_t").size(), 4u);
}

TEST_F(TaxdbupTest, ARunThatStopsShowsTheErrorAndEndsWithFailure) {
    inst.WriteSubmissionList("0941|CAB|HCAB\r\n");
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Last().prompt,
              "Error en tiempo de ejecución '5':\n\nLlamada a procedimiento o argumento no válidos");
    EXPECT_EQ(boxes.Last().title, "taxdbup");
    EXPECT_EQ(boxes.Last().icon, ui::vbCritical);
    EXPECT_NE(inst.Log().find("línea 1: 0941|CAB|HCAB"), std::string::npos) << inst.Log();
}

TEST_F(TaxdbupTest, AFailedStatementIsLoggedWithoutAMessageAndEndsWithFailure) {
    {
        jet::Database db = inst.Open();
        db.Execute("ALTER TABLE ACTA DROP Constraint PK_ACTA");
        const std::string row = "INSERT INTO ACTA VALUES (6, '20100070970', '2007', '0941', '200701', ?, ' ', ' ',"
                                " ' ', ' ', ' ', '4', 1, '000000')";
        db.Execute(row, jet::dbFailOnError, {"1"});
        db.Execute(row, jet::dbFailOnError, {"2"});
    }
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    EXPECT_TRUE(boxes.Records().empty());
    const std::string log = inst.Log();
    EXPECT_NE(log.find("Sentencia: ALTER TABLE ACTA ADD CONSTRAINT PK_ACTA PRIMARY KEY"), std::string::npos) << log;
    EXPECT_EQ(Rows(inst.database, "SELECT codigo FROM F941BALCUEN").size(), 313u);
}

}  // namespace
