// The use lock of the shared database: any number of shared holders (running taxdesks) or one
// exclusive holder (a taxdbup run), in this process or in others.
#include "windows/DatabaseLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/Permisos.h"

namespace {

namespace fs = std::filesystem;
using windows::DatabaseLock;
using Mode = DatabaseLock::Mode;
using namespace std::chrono_literals;

class DatabaseLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "taxdesk-uso-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        base_ = (dir_ / "vxq.db").string();
        std::ofstream(base_).flush();
        fs::permissions(base_, fs::perms::owner_read | fs::perms::owner_write);   // as the system makes it
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
    std::string base_;
};

TEST_F(DatabaseLockTest, SharedHoldersGoTogetherAndKeepTheExclusiveOneOut) {
    testsupport::ScopedUmask umask(022);
    auto primero = DatabaseLock::Take(base_, Mode::Shared);
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(primero->path(), base_ + "-lock");
    EXPECT_EQ(testsupport::ModeOf(primero->path()), 0600);
    auto segundo = DatabaseLock::Take(base_, Mode::Shared);
    EXPECT_NE(segundo, nullptr);
    bool ocupada = false;
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive, 0ms, &ocupada), nullptr);
    EXPECT_TRUE(ocupada);
    primero.reset();
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive), nullptr);
    segundo.reset();
    auto exclusiva = DatabaseLock::Take(base_, Mode::Exclusive);
    ASSERT_NE(exclusiva, nullptr);
    // The same database by another path is the same lock.
    fs::create_symlink(base_, dir_ / "enlace.db");
    EXPECT_EQ(DatabaseLock::Take((dir_ / "enlace.db").string(), Mode::Shared, 50ms, &ocupada), nullptr);
    EXPECT_TRUE(ocupada);
}

TEST_F(DatabaseLockTest, AHolderInAnotherProcessCountsUntilItEnds) {
    int listo[2];
    ASSERT_EQ(::pipe(listo), 0);
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        auto uso = DatabaseLock::Take(base_, Mode::Shared);
        const char ok = uso ? '1' : '0';
        (void)!::write(listo[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(listo[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Exclusive), nullptr);
    ::kill(hijo, SIGKILL);   // as a crash: the system releases the lock
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    ::close(listo[0]);
    ::close(listo[1]);
    EXPECT_NE(DatabaseLock::Take(base_, Mode::Exclusive), nullptr);
}

TEST_F(DatabaseLockTest, ALockFileThatCannotBeMadeIsNotTakenForABusyOne) {
    fs::create_directory(dir_ / "vxq.db-lock");   // in the lock file's way
    bool ocupada = true;
    EXPECT_EQ(DatabaseLock::Take(base_, Mode::Shared, 0ms, &ocupada), nullptr);
    EXPECT_FALSE(ocupada);
    // Nor is the lock of a database that is not there, and no lock file is left for it.
    ocupada = true;
    EXPECT_EQ(DatabaseLock::TakeProgram((dir_ / "falta.db").string(), "taxdesk", &ocupada), nullptr);
    EXPECT_FALSE(ocupada);
    EXPECT_FALSE(fs::exists(dir_ / "falta.db-taxdesk.lock"));
}

// Each lock file takes the database file's read and write bits, whatever the umask: a database that
// a group shares (0660) gives lock files the group may open, and a lock file of an earlier run, or
// one left wider than the database, is set to the database's bits when its owner takes it.
TEST_F(DatabaseLockTest, LockFilesTakeTheDatabasesReadAndWriteBits) {
    testsupport::ScopedUmask umask(022);
    struct Caso {
        int base;        // the database file's mode
        int anterior;    // the mode of the lock files already there; 0: none
        int esperado;    // the lock files' mode once taken
    };
    const Caso casos[] = {
        {0660, 0, 0660},      // shared by a group: new lock files the group may open
        {0660, 0600, 0660},   // the lock files an earlier run made for its owner alone
        {0640, 0, 0640},
        {0600, 0, 0600},
        {0600, 0666, 0600},   // never more than the database
        {0660, 0664, 0660},
    };
    const std::string uso = base_ + "-lock", propio = base_ + "-taxdesk.lock";
    for (const Caso& c : casos) {
        for (const std::string& archivo : {uso, propio}) {
            fs::remove(archivo);
            if (c.anterior) {
                std::ofstream(archivo).flush();
                ASSERT_EQ(::chmod(archivo.c_str(), static_cast<mode_t>(c.anterior)), 0);
            }
        }
        ASSERT_EQ(::chmod(base_.c_str(), static_cast<mode_t>(c.base)), 0);
        auto compartida = DatabaseLock::Take(base_, Mode::Shared);
        auto unica = DatabaseLock::TakeProgram(base_, "taxdesk");
        ASSERT_NE(compartida, nullptr);
        ASSERT_NE(unica, nullptr);
        EXPECT_EQ(testsupport::ModeOf(uso), c.esperado) << std::oct << c.base << " " << c.anterior;
        EXPECT_EQ(testsupport::ModeOf(propio), c.esperado) << std::oct << c.base << " " << c.anterior;
    }
}

}  // namespace
