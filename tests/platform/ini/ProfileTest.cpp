#include "ini/Profile.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Procesos.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
public:
    EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

unsigned modeOf(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 0777;
}

// A fresh Windows folder (WINDIR) per test, holding KZ000.INI when a test writes one.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("taxdesk_ini_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        windir_ = root_ / "windows";
        fs::create_directories(windir_);
        env_.emplace("WINDIR", windir_.string());
    }
    void TearDown() override {
        env_.reset();
        fs::remove_all(root_);
    }
    fs::path file() const { return windir_ / "KZ000.INI"; }
    void write(const std::string& bytes) const { spit(file(), bytes); }
    std::string content() const { return slurp(file()); }

    fs::path root_, windir_;
    std::optional<EnvVar> env_;
};

const std::string kSample =
    "; family configuration\n"
    "[Options]\n"
    "SysPath=  /opt/vxq/  \n"
    "DBPath=/data/\n"
    "DBName=VXQ.MDB\n"
    "SysVersion=3.1\n"
    "\n"
    "[Other]\n"
    "SysPath=/elsewhere/\n";

TEST(WindowsFolder, FollowsWindirThenXdgThenHome) {
    struct Case {
        std::optional<std::string> windir, xdg, home;
        std::string expected;
    };
    const Case cases[] = {
        {"/w", "/x", "/h", "/w"},
        {std::nullopt, "/x", "/h", "/x/vxq"},
        {"", "/x", "/h", "/x/vxq"},            // an empty WINDIR counts as unset
        {std::nullopt, std::nullopt, "/h", "/h/.config/vxq"},
        {std::nullopt, "", "/h", "/h/.config/vxq"},
    };
    for (const Case& c : cases) {
        EnvVar w("WINDIR", c.windir), x("XDG_CONFIG_HOME", c.xdg), h("HOME", c.home);
        EXPECT_EQ(ini::WindowsFolder(), fs::path(c.expected)) << c.expected;
        EXPECT_EQ(ini::ProfilePath("KZ000.INI"), fs::path(c.expected) / "KZ000.INI");
    }
    EXPECT_EQ(ini::ProfilePath("/etc/some.ini"), fs::path("/etc/some.ini"));   // a path is used as given
}

TEST_F(ProfileTest, ReadsKeysWithoutRegardToCase) {
    write(kSample);
    struct Case {
        const char *section, *key, *expected;
    };
    const Case cases[] = {
        {"Options", "SysPath", "  /opt/vxq/  "},   // as stored: the callers trim
        {"OPTIONS", "syspath", "  /opt/vxq/  "},
        {"options", "DBNAME", "VXQ.MDB"},
        {"Other", "SysPath", "/elsewhere/"},
        {"Options", "SysUser", "dflt"},            // missing key
        {"Missing", "SysPath", "dflt"},            // missing section
        {"Options", "family configuration", "dflt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini::GetPrivateProfileString(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
    EXPECT_EQ(ini::ReadTrimmed("Options", "SysPath"), "/opt/vxq/");
    EXPECT_EQ(ini::ReadTrimmed("Options", "SysUser"), "");
}

TEST_F(ProfileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "SysPath", ""), "");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "SysPath", "x"), "x");
    EXPECT_FALSE(fs::exists(file()));   // reading creates nothing
}

TEST_F(ProfileTest, ValueIsCutToBufferSizeLessOneCharacters) {
    const std::string longValue(300, 'a');
    std::string accented;
    for (int i = 0; i < 300; ++i) accented += "ñ";   // two bytes, one character each
    write("[Options]\nA=" + longValue + "\nB=" + accented + "\nC=  " + std::string(260, 'z') + "\n");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "A", ""), std::string(254, 'a'));
    std::string expected;
    for (int i = 0; i < 254; ++i) expected += "ñ";
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "B", ""), expected);
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "A", "", 4), "aaa");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "A", "", 0), "");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "none", std::string(300, 'd')), std::string(254, 'd'));
    // The cut comes before the trim: two blanks and 252 letters.
    EXPECT_EQ(ini::ReadTrimmed("Options", "C"), std::string(252, 'z'));
}

TEST_F(ProfileTest, ReadsCrLfFilesCommentsAndTheFirstOccurrence) {
    write("\xEF\xBB\xBF[Options]\r\n;SysPath=/commented/\r\n  SysPath = /a/\r\nSysPath=/second/\r\n"
          "[ Options ]\r\nDBName=later\r\n");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "SysPath", ""), " /a/");
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "DBName", ""), "");   // only the first section counts
}

TEST_F(ProfileTest, ReadsAWesternEuropeanFileAsSuch) {
    write("[Options]\nSysUser=Pe\xF1" "a\n");   // "Peña" in the Western European code page
    EXPECT_EQ(ini::ReadTrimmed("Options", "SysUser"), "Peña");
}

TEST_F(ProfileTest, ReplacesAValueInPlaceKeepingTheRest) {
    write(kSample);
    ASSERT_TRUE(ini::WritePrivateProfileString("options", "dbpath", "/new/"));
    std::string expected = kSample;
    expected.replace(expected.find("DBPath=/data/"), 13, "DBPath=/new/");
    EXPECT_EQ(content(), expected);
    EXPECT_EQ(ini::GetPrivateProfileString("Options", "DBPath", ""), "/new/");
}

TEST_F(ProfileTest, AddsAMissingKeyAtTheEndOfItsSection) {
    write(kSample);
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SystemDB", "/opt/vxq/KZ000.MDW"));
    std::string expected = kSample;
    expected.insert(expected.find("\n\n[Other]") + 1, "SystemDB=/opt/vxq/KZ000.MDW\n");
    EXPECT_EQ(content(), expected);
}

TEST_F(ProfileTest, AddsAMissingSectionAtTheEnd) {
    write("[Other]\nx=1");   // no final line end
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SystemDB", "v"));
    EXPECT_EQ(content(), "[Other]\nx=1\n[Options]\nSystemDB=v\n");
}

TEST_F(ProfileTest, KeepsCrLfLineEnds) {
    write("[Options]\r\nSysPath=/a/\r\n[Other]\r\nx=1\r\n");
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysPath", "/b/"));
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SystemDB", "/b/KZ000.MDW"));
    ASSERT_TRUE(ini::WritePrivateProfileString("Third", "k", "v"));
    EXPECT_EQ(content(),
              "[Options]\r\nSysPath=/b/\r\nSystemDB=/b/KZ000.MDW\r\n[Other]\r\nx=1\r\n[Third]\r\nk=v\r\n");
}

TEST_F(ProfileTest, CreatesTheFileAndFolderForItsOwnerAlone) {
    const fs::path folder = root_ / "fresh" / "vxq";
    EnvVar w("WINDIR", folder.string());
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SystemDB", "/s/KZ000.MDW"));
    const fs::path created = folder / "KZ000.INI";
    EXPECT_EQ(slurp(created), "[Options]\nSystemDB=/s/KZ000.MDW\n");
    EXPECT_EQ(modeOf(created), 0600u);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(ini::ReadTrimmed("Options", "SystemDB"), "/s/KZ000.MDW");
}

// The file belongs to the family's installation: a write changes its content, never its mode.
TEST_F(ProfileTest, RewriteKeepsTheFilesModeAndLeavesNoTemporaryFile) {
    write(kSample);
    for (const unsigned mode : {0644u, 0640u, 0660u, 0600u}) {
        fs::permissions(file(), fs::perms(mode));
        ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysUser", "ana" + std::to_string(mode)));
        EXPECT_EQ(modeOf(file()), mode);
        EXPECT_EQ(ini::ReadTrimmed("Options", "SysUser"), "ana" + std::to_string(mode));
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(windir_)) ++entries;
    EXPECT_EQ(entries, 1);
}

// A key that holds the value already is not written again: the file is the same file, untouched.
TEST_F(ProfileTest, AValueAlreadyThereIsNotWrittenAgain) {
    write(kSample);
    struct stat antes {}, despues {};
    ASSERT_EQ(::stat(file().c_str(), &antes), 0);
    EXPECT_TRUE(ini::WritePrivateProfileString("Options", "DBName", "VXQ.MDB"));
    EXPECT_TRUE(ini::WritePrivateProfileString("options", "dbpath", "/data/"));
    ASSERT_EQ(::stat(file().c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(despues.st_mtim.tv_sec, antes.st_mtim.tv_sec);
    EXPECT_EQ(despues.st_mtim.tv_nsec, antes.st_mtim.tv_nsec);
    EXPECT_EQ(content(), kSample);
    // A value kept with blanks around it is another value: it is written.
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysPath", "/opt/vxq/"));
    EXPECT_NE(content().find("\nSysPath=/opt/vxq/\n"), std::string::npos);
}

// A file shared with a group (its owner's, 0660 of the owner's group, in a folder of the group):
// written by root it keeps its owner; written by another user of the group it is written in place,
// keeping its owner, group and mode; a file that user may not write (0640) is left as it is, though
// the folder would let a new file take its name.
TEST_F(ProfileTest, ASharedFileKeepsItsOwnerGroupAndModeWhoeverWritesIt) {
    const std::optional<testsupport::Cuenta> duena = testsupport::CuentaLibre();
    if (!duena) GTEST_SKIP() << "the test may not change user here";
    const std::optional<testsupport::Cuenta> otra = testsupport::CuentaLibre(duena->usuario + 1);
    ASSERT_TRUE(otra);
    const testsupport::Cuenta segunda{otra->usuario, duena->grupo};
    write(kSample);
    ASSERT_EQ(::chown(windir_.c_str(), duena->usuario, duena->grupo), 0);
    ASSERT_EQ(::chmod(windir_.c_str(), 02770), 0);
    ASSERT_EQ(::chown(file().c_str(), duena->usuario, duena->grupo), 0);
    ASSERT_EQ(::chmod(file().c_str(), 0660), 0);
    const auto comoSuDuena = [&](unsigned mode) {
        struct stat st {};
        ASSERT_EQ(::stat(file().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, duena->usuario);
        EXPECT_EQ(st.st_gid, duena->grupo);
        EXPECT_EQ(st.st_mode & 07777, mode);
    };
    // Written as `cuenta` by a child process; whether the write succeeded.
    const auto escribeComo = [&](const testsupport::Cuenta& cuenta, const std::string& valor) {
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            const bool hecho = ::setgroups(1, &cuenta.grupo) == 0 && ::setgid(cuenta.grupo) == 0 &&
                               ::setuid(cuenta.usuario) == 0 &&
                               ini::WritePrivateProfileString("Options", "SystemDB", valor);
            ::_exit(hecho ? 0 : 1);
        }
        int estado = 0;
        return hijo > 0 && ::waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    };

    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SystemDB", "/raiz/KZ000.MDW"));
    comoSuDuena(0660);
    struct stat antes {}, despues {};
    ASSERT_EQ(::stat(file().c_str(), &antes), 0);
    EXPECT_TRUE(escribeComo(segunda, "/opt/vxq/KZ000.MDW"));
    comoSuDuena(0660);
    ASSERT_EQ(::stat(file().c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(ini::ReadTrimmed("Options", "SystemDB"), "/opt/vxq/KZ000.MDW");
    EXPECT_EQ(ini::ReadTrimmed("Options", "SysVersion"), "3.1");
    // A shorter value leaves nothing of the longer one behind.
    EXPECT_TRUE(escribeComo(segunda, "/v/"));
    EXPECT_EQ(content(),
              kSample.substr(0, kSample.find("\n[Other]")) + "SystemDB=/v/\n\n[Other]\nSysPath=/elsewhere/\n");

    ASSERT_EQ(::chmod(file().c_str(), 0640), 0);
    const std::string antesDeNegar = content();
    EXPECT_FALSE(escribeComo(segunda, "/otra/KZ000.MDW"));
    comoSuDuena(0640);
    EXPECT_EQ(content(), antesDeNegar);
}

// A file that cannot be read is named with its cause; a missing or readable one is no complaint.
TEST_F(ProfileTest, AFileThatCannotBeReadIsNamedWithItsCause) {
    EXPECT_EQ(ini::UnreadableMessage(), "");
    write(kSample);
    EXPECT_EQ(ini::UnreadableMessage(), "");
    fs::remove(file());
    fs::create_directory(file());
    EXPECT_EQ(ini::UnreadableMessage(),
              "No se puede leer el archivo de configuración " + file().string() + ": es una carpeta.");
}

TEST_F(ProfileTest, WritesThroughALinkToTheFileItNames) {
    const fs::path real = root_ / "real.ini";
    spit(real, "[Options]\nSysPath=/a/\n");
    fs::create_symlink(real, file());
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysPath", "/b/"));
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(slurp(real), "[Options]\nSysPath=/b/\n");
}

TEST_F(ProfileTest, RefusesWhatCannotBeStoredAndLeavesTheFileAlone) {
    write(kSample);
    struct Case {
        const char *section, *key, *value;
    };
    const Case cases[] = {
        {"", "k", "v"}, {"Options", "", "v"}, {"Options", "  ", "v"}, {"Options", "a=b", "v"},
        {"Options", "k", "line\nbreak"}, {"Options", "k", "cr\r"}, {"Opt]ions", "k", "v"},
        {"Options", "k\n", "v"}, {"Options", ";k", "v"}, {"Options", "[k", "v"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(ini::WritePrivateProfileString(c.section, c.key, c.value)) << c.section << "/" << c.key;
    EXPECT_EQ(content(), kSample);
}

TEST_F(ProfileTest, WrittenValuesReadBackExactly) {
    const std::string values[] = {"", "  padded  ", "Peña Ñandú", "a=b=c", std::string(254, 'x')};
    for (const std::string& v : values) {
        ASSERT_TRUE(ini::WritePrivateProfileString("Options", "Key", v));
        EXPECT_EQ(ini::GetPrivateProfileString("Options", "key", "dflt"), v);
    }
}

}  // namespace
