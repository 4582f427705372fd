#include "ini/Profile.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/Corrida.h"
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

// Runs `accion` in a child process, as `cuenta` when given (its one group); the child's number,
// for Termino.
pid_t Inicia(const std::optional<testsupport::Cuenta>& cuenta, const std::function<bool()>& accion) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const bool hecho = (!cuenta || (::setgroups(1, &cuenta->grupo) == 0 && ::setgid(cuenta->grupo) == 0 &&
                                        ::setuid(cuenta->usuario) == 0)) &&
                           accion();
        ::_exit(hecho ? 0 : 1);
    }
    return hijo;
}

// Whether the child ended by itself reporting success.
bool Termino(pid_t hijo) {
    int estado = 0;
    return hijo > 0 && ::waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// The extended attributes of the file, by name (its ACL among them: "system.posix_acl_access").
std::map<std::string, std::string> Atributos(const fs::path& p) {
    std::map<std::string, std::string> atributos;
    std::string nombres(static_cast<std::size_t>(std::max<ssize_t>(::listxattr(p.c_str(), nullptr, 0), 0)), '\0');
    nombres.resize(static_cast<std::size_t>(std::max<ssize_t>(::listxattr(p.c_str(), nombres.data(), nombres.size()), 0)));
    for (std::size_t i = 0; i < nombres.size(); i = nombres.find('\0', i) + 1) {
        const std::string nombre = nombres.c_str() + i;
        std::string valor(static_cast<std::size_t>(std::max<ssize_t>(::getxattr(p.c_str(), nombre.c_str(), nullptr, 0), 0)), '\0');
        valor.resize(static_cast<std::size_t>(
            std::max<ssize_t>(::getxattr(p.c_str(), nombre.c_str(), valor.data(), valor.size()), 0)));
        atributos[nombre] = valor;
    }
    return atributos;
}

// setfacl run as a user runs it, with its arguments; whether it succeeded.
bool Setfacl(const std::vector<std::string>& argumentos, const fs::path& salida) {
    testsupport::Proceso setfacl("/usr/bin/setfacl", argumentos, {}, salida);
    return setfacl.Inicio() && setfacl.Espera() == 0;
}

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

// The file's writers take turns: two processes writing keys of their own many times at once, as
// the file's owner replacing it and a member of its group writing it in place, or as two members
// in place, keep every write (the last value of each key stands), while a third process reading it
// throughout never finds it cut (the last section always there, each key's value never going back).
TEST_F(ProfileTest, TwoWritersAtOnceKeepEveryWriteAndNeverCutTheFile) {
    const std::optional<testsupport::Cuenta> duena = testsupport::CuentaLibre();
    if (!duena) GTEST_SKIP() << "the test may not change user here";
    const std::optional<testsupport::Cuenta> otra = testsupport::CuentaLibre(duena->usuario + 1);
    ASSERT_TRUE(otra);
    const std::optional<testsupport::Cuenta> tercera = testsupport::CuentaLibre(otra->usuario + 1);
    ASSERT_TRUE(tercera);
    const testsupport::Cuenta segunda{otra->usuario, duena->grupo}, miembro{tercera->usuario, duena->grupo};
    constexpr int kVeces = 300;
    // Values of changing length, so that a write in place makes the file longer and shorter.
    const auto valor = [](int vez) { return std::to_string(vez) + std::string(static_cast<std::size_t>(vez % 17), '.'); };
    const auto numero = [](const std::string& texto) { return texto.empty() ? 0 : std::stoi(texto); };
    struct Caso {
        const char* que;
        testsupport::Cuenta primera, segunda;
    };
    const Caso casos[] = {
        {"the owner replacing, a member of the group in place", *duena, segunda},
        {"two members of the group in place", segunda, miembro},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(windir_);
        fs::create_directories(windir_);
        write(kSample);
        ASSERT_EQ(::chown(windir_.c_str(), duena->usuario, duena->grupo), 0);
        ASSERT_EQ(::chmod(windir_.c_str(), 02770), 0);
        ASSERT_EQ(::chown(file().c_str(), duena->usuario, duena->grupo), 0);
        ASSERT_EQ(::chmod(file().c_str(), 0660), 0);
        const fs::path fin = root_ / "fin";
        fs::remove(fin);

        const auto escritor = [&](const std::string& clave) {
            return [&, clave] {
                for (int vez = 1; vez <= kVeces; ++vez)
                    if (!ini::WritePrivateProfileString("Options", clave, valor(vez))) return false;
                return true;
            };
        };
        const pid_t lector = Inicia(segunda, [&] {
            int ultimo1 = 0, ultimo2 = 0;
            for (bool sigue = true; sigue;) {
                sigue = !fs::exists(fin);
                const int clave1 = numero(ini::ReadTrimmed("Options", "Clave1"));
                const int clave2 = numero(ini::ReadTrimmed("Options", "Clave2"));
                if (ini::ReadTrimmed("Other", "SysPath") != "/elsewhere/" ||
                    ini::ReadTrimmed("Options", "SysVersion") != "3.1" || clave1 < ultimo1 || clave2 < ultimo2)
                    return false;
                ultimo1 = clave1;
                ultimo2 = clave2;
            }
            return true;
        });
        const pid_t primero = Inicia(c.primera, escritor("Clave1"));
        const pid_t segundo = Inicia(c.segunda, escritor("Clave2"));
        EXPECT_TRUE(Termino(primero));
        EXPECT_TRUE(Termino(segundo));
        std::ofstream(fin).flush();
        EXPECT_TRUE(Termino(lector)) << "the reader found the file cut or a value gone back";

        EXPECT_EQ(ini::ReadTrimmed("Options", "Clave1"), valor(kVeces));
        EXPECT_EQ(ini::ReadTrimmed("Options", "Clave2"), valor(kVeces));
        std::string esperado = kSample, alReves = kSample;
        const std::size_t antesDeOther = kSample.find("\n\n[Other]") + 1;
        esperado.insert(antesDeOther, "Clave1=" + valor(kVeces) + "\nClave2=" + valor(kVeces) + "\n");
        alReves.insert(antesDeOther, "Clave2=" + valor(kVeces) + "\nClave1=" + valor(kVeces) + "\n");
        const std::string queda = content();
        EXPECT_TRUE(queda == esperado || queda == alReves) << queda;
    }
}

// A write keeps the file's ACL and its other extended attributes: written by root, the entry of an
// account (setfacl -m u:…:rw) and a user attribute stay; written by its owner, an attribute only
// root may give stays too (the file is then written in place); a file without an ACL in a folder
// whose default ACL a new file would take stays without one.
TEST_F(ProfileTest, ARewriteKeepsTheFilesAclAndExtendedAttributes) {
    const std::optional<testsupport::Cuenta> duena = testsupport::CuentaLibre();
    if (!duena) GTEST_SKIP() << "the test may not change user here";
    const std::optional<testsupport::Cuenta> otra = testsupport::CuentaLibre(duena->usuario + 1);
    ASSERT_TRUE(otra);
    const std::string entrada = "u:" + std::to_string(otra->usuario) + ":rw";
    struct Caso {
        const char* que;
        std::optional<testsupport::Cuenta> escritora;   // none: root, the test itself
        std::vector<std::vector<std::string>> acl;      // setfacl's arguments before the file or folder
        bool enLaCarpeta;                               // setfacl on the folder rather than the file
        std::map<std::string, std::string> atributos;   // given by root besides
    };
    const Caso casos[] = {
        {"root writes", std::nullopt, {{"-m", entrada}}, false, {{"user.origen", "vxqsetup"}}},
        {"its owner writes", duena, {{"-m", entrada}}, false, {{"security.taxdesk", "marca"}}},
        {"the folder's default ACL", duena, {{"-d", "-m", entrada}}, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(windir_);
        fs::create_directories(windir_);
        write(kSample);
        ASSERT_EQ(::chmod(file().c_str(), 0640), 0);
        if (c.escritora) {
            ASSERT_EQ(::chown(windir_.c_str(), c.escritora->usuario, c.escritora->grupo), 0);
            ASSERT_EQ(::chown(file().c_str(), c.escritora->usuario, c.escritora->grupo), 0);
        }
        for (std::vector<std::string> argumentos : c.acl) {
            argumentos.push_back((c.enLaCarpeta ? windir_ : file()).string());
            ASSERT_TRUE(Setfacl(argumentos, root_ / "setfacl.err")) << slurp(root_ / "setfacl.err");
        }
        for (const auto& [nombre, valor] : c.atributos)
            ASSERT_EQ(::setxattr(file().c_str(), nombre.c_str(), valor.data(), valor.size(), 0), 0) << nombre;
        const std::map<std::string, std::string> antes = Atributos(file());
        ASSERT_EQ(antes.count("system.posix_acl_access"), c.enLaCarpeta ? 0u : 1u);
        const unsigned modo = modeOf(file());

        EXPECT_TRUE(Termino(Inicia(c.escritora, [] { return ini::WritePrivateProfileString("Options", "SystemDB", "/s/KZ000.MDW"); })));
        EXPECT_EQ(ini::ReadTrimmed("Options", "SystemDB"), "/s/KZ000.MDW");
        EXPECT_EQ(Atributos(file()), antes);
        EXPECT_EQ(modeOf(file()), modo);
    }
}

// A draft of the file left by a writer killed while it wrote it is removed by the next write; a
// draft a live writer holds is left to it.
TEST_F(ProfileTest, ADraftLeftByAKilledWriterIsRemovedByTheNextWrite) {
    write(kSample);
    const fs::path abandonado = testsupport::Corrida::Borrador(file()).Mata();
    testsupport::Corrida enCurso = testsupport::Corrida::Borrador(file());
    ASSERT_TRUE(fs::exists(abandonado));
    ASSERT_TRUE(fs::exists(enCurso.Carpeta()));

    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysUser", "ana"));
    EXPECT_FALSE(fs::exists(abandonado));
    EXPECT_TRUE(fs::exists(enCurso.Carpeta()));
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysUser", "eva"));
    EXPECT_TRUE(fs::exists(enCurso.Carpeta()));
    enCurso.Mata();
    ASSERT_TRUE(ini::WritePrivateProfileString("Options", "SysUser", "ana"));
    EXPECT_FALSE(fs::exists(enCurso.Carpeta()));
    EXPECT_EQ(ini::ReadTrimmed("Options", "SysUser"), "ana");
    int entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(windir_)) ++entradas;
    EXPECT_EQ(entradas, 1);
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
