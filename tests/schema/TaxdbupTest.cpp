// The taxdbup program: configuration, connection, its messages and its exit status.
#include "schema/Taxdbup.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include "TempInstallation.h"
#include "support/Permisos.h"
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

TEST_F(TaxdbupTest, ARunThatStopsShowsTheErrorWithTheFileAndLineAndEndsWithFailure) {
    inst.Preinstall();   // the run stops at the submission list: what comes before is not the subject
    inst.WriteSubmissionList("0941|CAB|HCAB\r\n");
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    ASSERT_EQ(boxes.Records().size(), 1u);
    const std::string list = (inst.system / "TMP" / "env941.txt").string();
    EXPECT_EQ(boxes.Last().prompt, "Error en tiempo de ejecución '5':\n\nLlamada a procedimiento o argumento no válidos"
                                   "\n\nArchivo " + list + ", línea 1.");
    EXPECT_EQ(boxes.Last().title, "taxdbup");
    EXPECT_EQ(boxes.Last().icon, ui::vbCritical);
    EXPECT_NE(inst.Log().find("línea 1: 0941|CAB|HCAB"), std::string::npos) << inst.Log();
}

TEST_F(TaxdbupTest, ALongBadLineIsNamedByItsLineAndLoggedByItsFirst200Characters) {
    inst.Preinstall();   // the run stops at the submission list: what comes before is not the subject
    // The second line: 300 characters and a field that is not a number.
    std::string bad = "0941|F945CASEF|HF945CASEF|CASEF|x|0|1|2|4|3|0|0|0|";
    bad += std::string(300 - bad.size() - 1, 'n') + "Z";
    inst.WriteSubmissionList("0941|CAB|HCAB|CAB|1|1|1|2|4|3|5|0|0|\r\n" + bad + "\r\n");
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    ASSERT_EQ(boxes.Records().size(), 1u);
    const std::string list = (inst.system / "TMP" / "env941.txt").string();
    EXPECT_EQ(boxes.Last().prompt, "Error en tiempo de ejecución '13':\n\nNo coinciden los tipos\n\nArchivo " + list +
                                       ", línea 2.");
    const std::string log = inst.Log();
    EXPECT_NE(log.find(", línea 2: " + bad.substr(0, 200) + "\n"), std::string::npos) << log;
    EXPECT_EQ(log.find(bad.substr(0, 201)), std::string::npos) << log;
}

TEST_F(TaxdbupTest, ASystemFolderTooLongIsRefusedAsSuch) {
    struct Case {
        const char* what;
        std::string sysPath;
    };
    const Case cases[] = {
        // Longer than the configuration's readers take: cut, it would name another folder.
        {"more than 254 characters", inst.sysPath + std::string(260, 'a') + "/"},
        // Within 254 characters, but a folder name longer than the system allows.
        {"a folder name too long", inst.sysPath + [] {
             std::string name;
             for (int i = 0; i < 150; ++i) name += "\xC3\xB1";   // ñ: 300 bytes
             return name;
         }() + "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inst.WriteIni({{"SysPath", c.sysPath}, {"DBPath", inst.sysPath}, {"DBName", "vxq.db"}});
        const std::string before = schema_test::Dump(inst.database);
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        ASSERT_EQ(boxes.Records().size(), 1u);
        EXPECT_EQ(boxes.Last().prompt,
                  "La carpeta del sistema indicada en KZ000.INI (SysPath) tiene una ruta demasiado larga: " + c.sysPath);
        EXPECT_EQ(boxes.Last().icon, ui::vbCritical);
        EXPECT_EQ(boxes.Last().title, "taxdbup");
        EXPECT_EQ(schema_test::Dump(inst.database), before);
        boxes.Clear();
    }
}

// ---- a file that is not the system's database ------------------------------------------------------

std::string Contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(TaxdbupTest, AFileThatIsNotADatabaseOfTheSystemIsRefusedUntouched) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"an empty file", [](const std::string& f) { std::ofstream(f, std::ios::trunc).flush(); }},
        {"a text file", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << std::string(5000, 'x'); }},
        {"another program's database", [](const std::string& f) {
             sqlite3* raw = nullptr;
             sqlite3_open(f.c_str(), &raw);
             sqlite3_exec(raw, "CREATE TABLE Clientes (a); INSERT INTO Clientes VALUES (1);", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         }},
        {"a database with some base tables only", [](const std::string& f) {
             jet::Database db = jet::Database::Create(f);
             db.Execute("CREATE TABLE CAB (tip_doc_d Byte)");
             db.Execute("CREATE TABLE PARAM (Numero Text(3))");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(inst.database);
        c.make(inst.database);
        const std::string before = Contents(inst.database);
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        ASSERT_EQ(boxes.Records().size(), 1u);
        EXPECT_EQ(boxes.Last().prompt, "El archivo " + inst.database + " no es una base de datos del sistema.");
        EXPECT_EQ(boxes.Last().icon, ui::vbCritical);
        EXPECT_EQ(boxes.Last().title, "Error de Conección");
        EXPECT_EQ(Contents(inst.database), before);
        EXPECT_FALSE(std::filesystem::exists(inst.system / schema::kLogFile));
        boxes.Clear();
    }
}

TEST_F(TaxdbupTest, ADatabaseThatMayNotBeWrittenSaysSo) {
    const std::string before = schema_test::Dump(inst.database);
    std::filesystem::permissions(inst.database, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    std::filesystem::permissions(inst.database, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Last().prompt, "No tiene permiso de escritura sobre la base de datos " + inst.database + ".");
    EXPECT_EQ(boxes.Last().icon, ui::vbCritical);
    EXPECT_EQ(schema_test::Dump(inst.database), before);
}

// ---- files for their owner alone ---------------------------------------------------------------------

TEST_F(TaxdbupTest, TheDatabaseItsJournalTheLogAndTheSystemFolderAreLeftToTheirOwner) {
    inst.Preinstall();   // the run stops at the submission list: what comes before is not the subject
    testsupport::ScopedUmask umask(022);
    namespace fs = std::filesystem;
    const auto open = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    // An installation whose files others may read; a second program keeps the journal files.
    jet::Database other = inst.Open();
    other.Execute("UPDATE PARAM SET Numero = Numero WHERE 1 = 0");
    for (const char* suffix : {"", "-wal", "-shm"}) fs::permissions(inst.database + suffix, open);
    fs::permissions(inst.system, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    inst.WriteSubmissionList("0941|CAB|HCAB\r\n");   // a run that stops writes the log
    EXPECT_EQ(schema::RunTaxdbup(), 1);
    ASSERT_TRUE(fs::exists(inst.system / schema::kLogFile));
    EXPECT_EQ(testsupport::ModeOf(inst.system / schema::kLogFile), 0600);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        EXPECT_EQ(testsupport::ModeOf(inst.database + suffix), 0600);
    }
    EXPECT_EQ(testsupport::ModeOf(inst.system), 0700);
}

// An installation whose database file the group may write is shared with the group on purpose
// (two users of one group: folders 2770, files 0660): taxdbup takes away only what others may do,
// and its log takes the group's bits too, so that the group's other user still reaches every file.
// Any other installation is made its owner's alone, as one made fresh is.
TEST_F(TaxdbupTest, AnInstallationSharedWithAGroupLosesOnlyWhatOthersMayDo) {
    inst.Preinstall();   // the run stops at the submission list: what comes before is not the subject
    testsupport::ScopedUmask umask(022);
    struct Caso {
        mode_t base, carpeta;                   // the database's (and its journal files') and the system folder's
        mode_t baseDespues, carpetaDespues, log;
    };
    const Caso casos[] = {
        {0660, 02770, 0660, 02770, 0660},   // shared by a group
        {0664, 02775, 0660, 02770, 0660},   // and open to others as well
        {0666, 0777, 0660, 0770, 0660},
        {0620, 0730, 0620, 0730, 0620},     // the group may write, not read: kept as it is
        {0640, 0750, 0600, 0700, 0600},     // the group may only read: not shared
        {0644, 0755, 0600, 0700, 0600},     // as a umask of 022 leaves it
        {0600, 0700, 0600, 0700, 0600},     // as the system makes it
    };
    jet::Database other = inst.Open();   // a second program keeps the journal files
    other.Execute("UPDATE PARAM SET Numero = Numero WHERE 1 = 0");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.carpeta));
        for (const char* suffix : {"", "-wal", "-shm"}) ASSERT_EQ(::chmod((inst.database + suffix).c_str(), c.base), 0);
        ASSERT_EQ(::chmod(inst.system.c_str(), c.carpeta), 0);
        std::filesystem::remove(inst.system / schema::kLogFile);
        inst.WriteSubmissionList("0941|CAB|HCAB\r\n");   // a run that stops writes the log
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        boxes.Clear();
        for (const char* suffix : {"", "-wal", "-shm"}) {
            SCOPED_TRACE(suffix);
            EXPECT_EQ(testsupport::ModeOf(inst.database + suffix), static_cast<int>(c.baseDespues));
        }
        EXPECT_EQ(testsupport::ModeOf(inst.system), static_cast<int>(c.carpetaDespues));
        EXPECT_EQ(testsupport::ModeOf(inst.system / schema::kLogFile), static_cast<int>(c.log));
    }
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
