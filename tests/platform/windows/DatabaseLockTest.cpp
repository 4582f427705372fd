// The locks of the shared database: any number of shared holders (running taxdesks) or one
// exclusive holder (a taxdbup run), in this process or in others; one holder of a program's own
// lock; all of them held on the database file itself, whatever path reaches it, and none that an
// account that may only read the file can keep from its users.
#include "windows/DatabaseLock.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>

#include "support/CarpetaTemporal.h"
#include "support/Permisos.h"
#include "support/Procesos.h"

namespace {

namespace fs = std::filesystem;
using windows::DatabaseLock;
using Mode = DatabaseLock::Mode;
using Refusal = DatabaseLock::Refusal;
using namespace std::chrono_literals;

class DatabaseLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.empty());
        base_ = (dir_ / "vxq.db").string();
        std::ofstream(base_).flush();
        fs::permissions(base_, fs::perms::owner_read | fs::perms::owner_write);   // as the system makes it
    }

    // Runs `accion` in a child process that then waits to be killed; true once it reported success.
    bool EnOtroProceso(const std::function<bool()>& accion) {
        int listo[2];
        if (::pipe(listo) != 0) return false;
        const pid_t hijo = ::fork();
        if (hijo < 0) return false;
        if (hijo == 0) {
            const char ok = accion() ? '1' : '0';
            (void)!::write(listo[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        hijos_.push_back(hijo);
        char ok = 0;
        const bool leido = ::read(listo[0], &ok, 1) == 1;
        ::close(listo[0]);
        ::close(listo[1]);
        return leido && ok == '1';
    }
    // Ends the child processes, as a crash would: the system releases what they held.
    void TerminaOtros() {
        while (!hijos_.empty()) TerminaUltimo();
    }
    void TerminaUltimo() {
        ::kill(hijos_.back(), SIGKILL);
        int estado = 0;
        ::waitpid(hijos_.back(), &estado, 0);
        hijos_.pop_back();
    }
    ~DatabaseLockTest() override { TerminaOtros(); }

    testsupport::CarpetaTemporal carpeta_{"taxdesk-uso"};
    const fs::path dir_ = carpeta_.Ruta();
    std::string base_;
    std::vector<pid_t> hijos_;
};

TEST_F(DatabaseLockTest, SharedHoldersGoTogetherAndKeepTheExclusiveOneOut) {
    auto primero = DatabaseLock::Take(base_, Mode::Shared);
    ASSERT_NE(primero, nullptr);
    auto segundo = DatabaseLock::Take(base_, Mode::Shared);
    EXPECT_NE(segundo, nullptr);
    Refusal porque = Refusal::None;
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::Busy);
    primero.reset();
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive), nullptr);
    segundo.reset();
    auto exclusiva = DatabaseLock::Take(base_, Mode::Exclusive);
    ASSERT_NE(exclusiva, nullptr);
    // The same database through a symbolic link is the same lock.
    fs::create_symlink(base_, dir_ / "enlace.db");
    EXPECT_EQ(DatabaseLock::Take((dir_ / "enlace.db").string(), Mode::Shared, 50ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::Busy);
    // Nothing is made beside the database.
    std::vector<std::string> hay;
    for (const auto& e : fs::directory_iterator(dir_)) hay.push_back(e.path().filename().string());
    std::sort(hay.begin(), hay.end());
    EXPECT_EQ(hay, (std::vector<std::string>{"enlace.db", "vxq.db"}));
}

TEST_F(DatabaseLockTest, AHolderInAnotherProcessCountsUntilItEnds) {
    ASSERT_TRUE(EnOtroProceso([&] { return DatabaseLock::Take(base_, Mode::Shared).release() != nullptr; }));
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive), nullptr);
    TerminaOtros();   // as a crash: the system releases the lock
    EXPECT_NE(DatabaseLock::Take(base_, Mode::Exclusive), nullptr);
}

TEST_F(DatabaseLockTest, AFileThatCannotBeOpenedIsNotTakenForABusyOne) {
    const std::string carpeta = (dir_ / "carpeta.db").string();
    fs::create_directory(carpeta);
    for (const std::string& ruta : {carpeta, (dir_ / "falta.db").string()}) {
        SCOPED_TRACE(ruta);
        Refusal porque = Refusal::None;
        EXPECT_EQ(DatabaseLock::Take(ruta, Mode::Shared, 0ms, &porque), nullptr);
        EXPECT_EQ(porque, Refusal::Unavailable);
        porque = Refusal::None;
        EXPECT_EQ(DatabaseLock::TakeProgram(ruta, "taxdesk", &porque), nullptr);
        EXPECT_EQ(porque, Refusal::Unavailable);
    }
    EXPECT_FALSE(fs::exists(dir_ / "falta.db"));
}

// A second path to the same file, made while a program holds it by the first: the file is one
// lock whatever the path. A shared use through another name is refused as such (the engine would
// keep a second journal under that name); through a symbolic link the name is the same. A look
// at who holds it (ProgramHeld) sees the holder's own lock through any path while it runs.
TEST_F(DatabaseLockTest, AnotherPathToTheFileReachesTheSameLocks) {
    struct Caso {
        const char* que;
        std::function<std::optional<std::string>(const std::string& base, const fs::path& dir)> hace;
        Refusal compartida;   // what a shared use through the other path meets
    };
    const Caso casos[] = {
        {"a symbolic link",
         [](const std::string& base, const fs::path& dir) -> std::optional<std::string> {
             fs::create_symlink(base, dir / "enlace.db");
             return (dir / "enlace.db").string();
         },
         Refusal::None},
        {"its name changed",
         [](const std::string& base, const fs::path& dir) -> std::optional<std::string> {
             fs::rename(base, dir / "nuevo.db");
             return (dir / "nuevo.db").string();
         },
         Refusal::OtherName},
        {"a hard link",
         [](const std::string& base, const fs::path& dir) -> std::optional<std::string> {
             fs::create_hard_link(base, dir / "otro.db");
             return (dir / "otro.db").string();
         },
         Refusal::OtherName},
        {"a mount of the file",
         [](const std::string& base, const fs::path& dir) -> std::optional<std::string> {
             std::ofstream(dir / "montada.db").flush();
             if (::mount(base.c_str(), (dir / "montada.db").c_str(), nullptr, MS_BIND, nullptr) != 0)
                 return std::nullopt;
             return (dir / "montada.db").string();
         },
         Refusal::OtherName},
    };
    // Mounts, where allowed, in a namespace of this test's own.
    const bool montable = ::unshare(CLONE_NEWNS) == 0 && ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(base_).flush();
        ASSERT_TRUE(EnOtroProceso([&] {
            return DatabaseLock::Take(base_, Mode::Shared).release() != nullptr &&
                   DatabaseLock::TakeProgram(base_, "taxdesk").release() != nullptr;
        }));
        if (std::string(c.que) == "a mount of the file" && !montable) {
            std::cout << "[  SKIPPED ] " << c.que << ": mounting is not allowed here\n";
            TerminaOtros();
            continue;
        }
        const std::optional<std::string> otra = c.hace(base_, dir_);
        if (!otra) {
            std::cout << "[  SKIPPED ] " << c.que << ": mounting is not allowed here\n";
            TerminaOtros();
            continue;
        }
        Refusal porque = Refusal::None;
        EXPECT_TRUE(DatabaseLock::ProgramHeld(*otra, "taxdesk"));
        EXPECT_FALSE(DatabaseLock::ProgramHeld(*otra, "taxsendrep"));
        EXPECT_EQ(DatabaseLock::TakeProgram(*otra, "taxdesk", &porque), nullptr);
        EXPECT_EQ(porque, Refusal::Busy);
        EXPECT_EQ(DatabaseLock::Take(*otra, Mode::Exclusive, 0ms, &porque), nullptr);
        EXPECT_EQ(porque, Refusal::Busy);
        auto compartida = DatabaseLock::Take(*otra, Mode::Shared, 0ms, &porque);
        EXPECT_EQ(porque, c.compartida);
        EXPECT_EQ(compartida != nullptr, c.compartida == Refusal::None);
        compartida.reset();
        TerminaOtros();
        // Once the holder has ended, the other path is free.
        EXPECT_FALSE(DatabaseLock::ProgramHeld(*otra, "taxdesk"));
        EXPECT_NE(DatabaseLock::Take(*otra, Mode::Shared), nullptr);
        ::umount2((dir_ / "montada.db").c_str(), MNT_DETACH);
    }
}

// The bucket a shared use was once marked in: a 64-bit FNV-1a hash of the real path, modulo 4096.
std::uint64_t CuboDeAntes(const std::string& ruta) {
    std::uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : ruta) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h % 4096;
}

// The file renamed, while a program uses it, to a name of the same folder that met its first name
// in one of the 4,096 buckets the names were once spread over (found by a search): a shared use
// through the new name is refused as another name, as through any other.
TEST_F(DatabaseLockTest, TwoNamesThatOnceMetInOneBucketAreTwoNames) {
    const fs::path carpeta = fs::canonical(dir_);
    const std::uint64_t cubo = CuboDeAntes((carpeta / "vxq.db").string());
    std::string otra;
    for (int i = 2; otra.empty() && i < 1000000; ++i) {
        const std::string ruta = (carpeta / ("vxq" + std::to_string(i) + ".db")).string();
        if (CuboDeAntes(ruta) == cubo) otra = ruta;
    }
    ASSERT_FALSE(otra.empty());
    ASSERT_TRUE(EnOtroProceso([&] { return DatabaseLock::Take(base_, Mode::Shared).release() != nullptr; }));
    fs::rename(base_, otra);
    Refusal porque = Refusal::None;
    EXPECT_EQ(DatabaseLock::Take(otra, Mode::Shared, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::OtherName);
    TerminaOtros();
    EXPECT_NE(DatabaseLock::Take(otra, Mode::Shared, 0ms, &porque), nullptr);
}

// Holders of one name in as many processes as the name has slots: one more is refused while they
// all hold theirs (let in, it would hold the use unmarked, unseen by taxdbup), as Full rather than
// as Busy (taxdbup's refusal), and let in as soon as one of them ends; taxdbup meanwhile is refused
// as Full too.
TEST_F(DatabaseLockTest, AHolderBeyondTheSlotsOfItsNameIsRefusedNeverUnmarked) {
    for (off_t i = 0; i < DatabaseLock::kSlots; ++i)
        ASSERT_TRUE(EnOtroProceso([&] { return DatabaseLock::Take(base_, Mode::Shared).release() != nullptr; }));
    Refusal porque = Refusal::None;
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Shared, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::Full);
    // taxdbup's exclusive use is refused for the same reason, which it names.
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::Full);
    TerminaUltimo();
    auto compartida = DatabaseLock::Take(base_, Mode::Shared, 0ms, &porque);
    EXPECT_NE(compartida, nullptr);
    EXPECT_EQ(porque, Refusal::None);
    // Marked: taxdbup sees it once the other holders are gone.
    TerminaOtros();
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::Busy);
}

// An account that may read the database but not write it cannot take its locks, and whatever
// locks it places with what it may open (read locks on every byte of the database, flock on every
// file beside it) neither read as a holder nor keep the owner from taking each lock. Run as
// another account where the test may change user; else as this one with read-only descriptors,
// all that such an account could open.
TEST_F(DatabaseLockTest, AnAccountThatMayOnlyReadTheDatabaseKeepsNoOneOut) {
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(base_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    const auto cuenta = testsupport::CuentaLibre();
    ASSERT_TRUE(EnOtroProceso([&] {
        if (cuenta && (::setgroups(1, &cuenta->grupo) != 0 || ::setgid(cuenta->grupo) != 0 ||
                       ::setuid(cuenta->usuario) != 0))
            return false;
        // As another account, the programs' own locks are not to be had.
        if (cuenta && (DatabaseLock::TakeProgram(base_, "taxdesk") || DatabaseLock::Take(base_, Mode::Shared)))
            return false;
        for (const auto& e : fs::directory_iterator(dir_)) {
            const int fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            ::flock(fd, LOCK_SH | LOCK_NB);
            struct flock fl {};
            fl.l_type = F_RDLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = 0;
            fl.l_len = 0;   // every byte, to the end of all offsets
            if (::fcntl(fd, F_OFD_SETLK, &fl) != 0) return false;
        }
        return true;
    }));
    Refusal porque = Refusal::Busy;
    EXPECT_NE(DatabaseLock::TakeProgram(base_, "taxdesk", &porque), nullptr);
    EXPECT_EQ(porque, Refusal::None);
    porque = Refusal::Busy;
    EXPECT_NE(DatabaseLock::Take(base_, Mode::Shared, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::None);
    porque = Refusal::Busy;
    EXPECT_NE(DatabaseLock::Take(base_, Mode::Exclusive, 0ms, &porque), nullptr);
    EXPECT_EQ(porque, Refusal::None);
}

}  // namespace
