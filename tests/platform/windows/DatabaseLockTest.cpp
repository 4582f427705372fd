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
}

}  // namespace
