// A shared file read and rewritten in turns: a reader or a writer waits while another writer holds
// the file, no longer than it was told, and is then refused with the file as it was.
#include "files/Rewrite.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "files/PrivateFiles.h"
#include "files/WriteErrors.h"
#include "support/CarpetaTemporal.h"
#include "support/EscritorEnCurso.h"
#include "support/Procesos.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Another writer's step at a chosen moment: the next fchmod of this program (a writer giving the
// file it just made its mode) first runs the step, once. Every other call goes straight through.
std::function<void()> gAntesDeFchmod;

extern "C" int fchmod(int fd, mode_t mode) {
    static const auto real = reinterpret_cast<int (*)(int, mode_t)>(::dlsym(RTLD_NEXT, "fchmod"));
    if (gAntesDeFchmod) std::exchange(gAntesDeFchmod, nullptr)();
    return real(fd, mode);
}

namespace {

class Rewrite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        std::ofstream(file(), std::ios::binary) << "[Options]\nSysPath=/a/\n";
    }
    fs::path file() const { return dir_ / "KZ000.INI"; }
    std::string content() const {
        std::ifstream in(file(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    testsupport::CarpetaTemporal carpeta_{"taxdesk-rewrite"};
    const fs::path dir_ = carpeta_.Ruta();
};

// Another writer at work, as its locks show it: a writer in its turn keeps other writers waiting,
// not readers (what it puts in place of the file is whole); a writer writing in place keeps readers
// waiting (they could see the file half written), not a writer that replaces the file. Each waits
// as long as it was told at most, and is then refused, the file as it was.
TEST_F(Rewrite, AWriterAtWorkKeepsOthersWaitingNoLongerThanTold) {
    const auto cambio = [](const std::optional<std::string>& ahora) { return ahora.value_or("") + "x=1\n"; };
    struct Caso {
        const char* que;
        off_t byte;
        bool lectorEspera, escritorEspera;
    };
    const Caso casos[] = {
        {"a writer in its turn", files::kTurnByte, false, true},
        {"a write in place under way", files::kWritingByte, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        std::ofstream(file(), std::ios::binary) << "[Options]\nSysPath=/a/\n";
        const testsupport::EscritorEnCurso otro(file(), {c.byte});
        ASSERT_TRUE(otro.Tiene());
        for (const std::chrono::milliseconds espera : {0ms, 200ms}) {
            const auto inicio = std::chrono::steady_clock::now();
            errno = 0;
            const std::optional<std::string> leido = files::ReadWhole(file(), espera);
            if (c.lectorEspera) {
                EXPECT_FALSE(leido);
                EXPECT_EQ(errno, EWOULDBLOCK);
                EXPECT_GE(std::chrono::steady_clock::now() - inicio, espera);
            } else {
                EXPECT_EQ(leido, "[Options]\nSysPath=/a/\n");
            }
        }
        for (const std::chrono::milliseconds espera : {0ms, 200ms}) {
            const auto inicio = std::chrono::steady_clock::now();
            errno = 0;
            const std::string antes = content();
            const bool escrito = files::RewriteFile(file(), cambio, espera);
            if (c.escritorEspera) {
                EXPECT_FALSE(escrito);
                EXPECT_EQ(errno, EWOULDBLOCK);
                EXPECT_GE(std::chrono::steady_clock::now() - inicio, espera);
                EXPECT_EQ(content(), antes);
            } else {
                EXPECT_TRUE(escrito);
                EXPECT_EQ(content(), antes + "x=1\n");
            }
        }
    }
    EXPECT_EQ(files::DescribeWriteError(EWOULDBLOCK).cause, "otro programa lo está escribiendo");
}

// An account that may only read the file places every lock it can with what it may open (flock,
// read locks on every byte): a reader still reads it, a member of its group still writes it in
// place, and its owner still replaces it, none of them told to wait.
TEST_F(Rewrite, AnAccountThatMayOnlyReadTheFileKeepsNoOneOut) {
    const std::optional<testsupport::Cuenta> miembro = testsupport::CuentaLibre();
    if (!miembro) GTEST_SKIP() << "the test may not change user here";
    const std::optional<testsupport::Cuenta> lectora = testsupport::CuentaLibre(miembro->usuario + 1);
    ASSERT_TRUE(lectora);
    ASSERT_EQ(::chmod(dir_.c_str(), 0755), 0);
    ASSERT_EQ(::chown(file().c_str(), 0, miembro->grupo), 0);
    ASSERT_EQ(::chmod(file().c_str(), 0664), 0);
    // Runs `accion` as the account in a process of its own, which then waits when told to; whether
    // the action succeeded.
    std::vector<pid_t> esperan;
    struct Termina {
        std::vector<pid_t>& pids;
        ~Termina() {
            for (const pid_t pid : pids) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    } termina{esperan};
    const auto comoCuenta = [&](const testsupport::Cuenta& cuenta, const std::function<bool()>& accion,
                                bool espera) {
        int listo[2];
        if (::pipe(listo) != 0) return false;
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            const char ok = ::setgroups(1, &cuenta.grupo) == 0 && ::setgid(cuenta.grupo) == 0 &&
                                    ::setuid(cuenta.usuario) == 0 && accion()
                                ? '1'
                                : '0';
            (void)!::write(listo[1], &ok, 1);
            if (espera) ::pause();
            ::_exit(0);
        }
        char ok = 0;
        const bool leido = hijo > 0 && ::read(listo[0], &ok, 1) == 1;
        ::close(listo[0]);
        ::close(listo[1]);
        if (hijo > 0 && espera) esperan.push_back(hijo);
        if (hijo > 0 && !espera) ::waitpid(hijo, nullptr, 0);
        return leido && ok == '1';
    };
    const auto cambio = [](const std::optional<std::string>& ahora) { return ahora.value_or("") + "x=1\n"; };

    ASSERT_TRUE(comoCuenta(
        *lectora,
        [&] {
            const int fd = ::open(file().c_str(), O_RDONLY);
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET;   // from the first byte to the end of all offsets
            return fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fcntl(fd, F_OFD_SETLK, &fl) == 0;
        },
        true));
    EXPECT_EQ(files::ReadWhole(file(), 0ms), "[Options]\nSysPath=/a/\n");
    EXPECT_TRUE(comoCuenta(*miembro, [&] { return files::RewriteFile(file(), cambio, 0ms); }, false));
    EXPECT_EQ(files::ReadWhole(file(), 0ms), "[Options]\nSysPath=/a/\nx=1\n");
    EXPECT_TRUE(files::RewriteFile(file(), cambio, 0ms));
    EXPECT_EQ(files::ReadWhole(file(), 0ms), "[Options]\nSysPath=/a/\nx=1\nx=1\n");
}

// A writer that made the missing file and then does not get its turn takes away only the file it
// made: here another writer took the turn on that file first, put its whole KZ000.INI in its
// place and kept the turn past the wait. The other writer's file stays.
TEST_F(Rewrite, AWriterWithoutItsTurnRemovesOnlyTheFileItMade) {
    fs::remove(file());
    std::optional<testsupport::EscritorEnCurso> otro;
    gAntesDeFchmod = [&] {
        otro.emplace(file(), std::initializer_list<off_t>{files::kTurnByte});
        ASSERT_TRUE(otro->Tiene());
        const fs::path suyo = dir_ / "suyo";
        std::ofstream(suyo, std::ios::binary) << "[Options]\nSysPath=/otro/\n";
        ASSERT_EQ(::rename(suyo.c_str(), file().c_str()), 0);
    };
    errno = 0;
    EXPECT_FALSE(files::RewriteFile(file(), [](const std::optional<std::string>&) { return std::string("a=1\n"); },
                                    100ms));
    EXPECT_EQ(errno, EWOULDBLOCK);
    EXPECT_FALSE(gAntesDeFchmod);
    EXPECT_EQ(content(), "[Options]\nSysPath=/otro/\n");
}

// A value already there is no write: the writer takes no turn and succeeds even while another
// writer holds it, and on a file it may only read.
TEST_F(Rewrite, AChangeThatLeavesTheFileAsItIsTakesNoTurn) {
    const testsupport::EscritorEnCurso otro(file(), {files::kTurnByte});
    ASSERT_TRUE(otro.Tiene());
    const auto igual = [](const std::optional<std::string>&) { return std::optional<std::string>(); };
    EXPECT_TRUE(files::RewriteFile(file(), igual, 0ms));
    EXPECT_EQ(content(), "[Options]\nSysPath=/a/\n");
}

// A missing file is made for the write, and not made when the writer has nothing to write.
TEST_F(Rewrite, AMissingFileIsMadeOnlyWhenSomethingIsWritten) {
    fs::remove(file());
    bool faltaba = false;
    EXPECT_TRUE(files::RewriteFile(file(), [&](const std::optional<std::string>& ahora) {
        faltaba = !ahora;
        return std::optional<std::string>();
    }));
    EXPECT_TRUE(faltaba);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(files::RewriteFile(file(), [](const std::optional<std::string>&) { return std::string("a=1\n"); }));
    EXPECT_EQ(content(), "a=1\n");
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    int entradas = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entradas;
    EXPECT_EQ(entradas, 1);
}

}  // namespace
