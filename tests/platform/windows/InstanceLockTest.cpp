/*
 * Tests the per-user single-instance lock: TryAcquire takes a named lock file in the folder
 * RuntimeFolder picks, and returns null while another holder has it, in this process or another.
 * The fixture points XDG_RUNTIME_DIR at a private per-process folder and restores both XDG
 * variables afterwards, so each test controls where that folder is looked for. The last test
 * checks which folders are passed over: those of another account, those open to others, and those
 * behind a symbolic link, with the data folder as fallback and no lock when that one is unfit too.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

#include "support/Permisos.h"
#include "windows/InstanceLock.h"

namespace {

using windows::InstanceLock;
namespace fs = std::filesystem;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whether the variable was set at all is kept apart from its value, so TearDown can unset
        // it rather than set it empty.
        const char* saved = std::getenv("XDG_RUNTIME_DIR");
        hadRuntime_ = saved != nullptr;
        if (saved) savedRuntime_ = saved;
        if (const char* data = std::getenv("XDG_DATA_HOME")) savedData_ = data;
        dir_ = std::filesystem::temp_directory_path() /
               ("taxdesk_lock_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Owner-only, since a runtime folder others may write into is passed over, as the last
        // test shows.
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadRuntime_)
            ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        if (savedData_) ::setenv("XDG_DATA_HOME", savedData_->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    bool hadRuntime_ = false;
    std::string savedRuntime_;
    std::optional<std::string> savedData_;
};

TEST_F(InstanceLockTest, SecondTakerIsRefusedUntilTheFirstIsReleased) {
    auto first = InstanceLock::TryAcquire("taxdesk");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->path(), (dir_ / "taxdesk.lock").string());
    // A second take in the same process is refused, so the lock cannot be taken twice by one
    // process.
    EXPECT_EQ(InstanceLock::TryAcquire("taxdesk"), nullptr);
    EXPECT_NE(InstanceLock::TryAcquire("otro"), nullptr);   // other names are other locks
    first.reset();
    EXPECT_NE(InstanceLock::TryAcquire("taxdesk"), nullptr);
}

TEST_F(InstanceLockTest, ALockHeldByAnotherProcessIsReleasedWhenItIsKilled) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through the pipe, then waits in pause, holding the lock until the
        // parent kills it.
        auto lock = InstanceLock::TryAcquire("taxdesk");
        const char ok = lock ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ASSERT_EQ(ok, '1');
    EXPECT_EQ(InstanceLock::TryAcquire("taxdesk"), nullptr);
    ::kill(child, SIGKILL);   // as a crash: no destructor runs
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Free once the killed child is reaped, so the system, not a destructor, drops the hold.
    EXPECT_NE(InstanceLock::TryAcquire("taxdesk"), nullptr);
}

TEST_F(InstanceLockTest, WithoutRuntimeDirTheLockIsInAPrivateFolderOfTheDataFolder) {
    // Under umask 022 a folder made with default modes comes out 0755, so the 0700 and 0600
    // checked below show the code sets the modes itself.
    testsupport::ScopedUmask umask(022);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_DATA_HOME", (dir_ / "datos").c_str(), 1);
    // Without XDG_RUNTIME_DIR the folder is the program's subfolder of XDG_DATA_HOME, made there
    // when absent.
    const std::string folder = InstanceLock::RuntimeFolder();
    EXPECT_EQ(folder, (dir_ / "datos" / "taxdesk").string());
    EXPECT_EQ(testsupport::ModeOf(folder), 0700);
    auto lock = InstanceLock::TryAcquire("taxdesk");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->path(), folder + "/taxdesk.lock");
    EXPECT_EQ(testsupport::ModeOf(lock->path()), 0600);
}

// A folder another account owns, or one others may write into, could hold a lock file of
// someone else's: the lock never lives there.
TEST_F(InstanceLockTest, AFolderOfAnotherUserOrOpenToOthersIsNotUsed) {
    // Owner given to folders that must read as another account's.
    constexpr uid_t kOtro = 4242;
    const fs::path datos = dir_ / "datos";
    const fs::path propia = datos / "taxdesk";
    ::setenv("XDG_DATA_HOME", datos.c_str(), 1);
    struct Case {
        const char* what;
        std::function<std::string()> runtime;   // the runtime folder to offer, "" for none
        std::function<void()> data;              // what stands at the data folder's lock folder
        std::string folder;                      // the folder used, "" for none
    };
    // Makes a folder under dir_ with the given mode and owner, and returns its path to offer as
    // XDG_RUNTIME_DIR.
    auto carpeta = [&](const char* nombre, fs::perms perms, uid_t owner) {
        const fs::path p = dir_ / nombre;
        fs::create_directories(p);
        fs::permissions(p, perms);
        EXPECT_EQ(::chown(p.c_str(), owner, static_cast<gid_t>(-1)), 0);
        return p.string();
    };
    const auto nada = [] {};
    const Case cases[] = {
        {"a runtime folder of another user", [&] { return carpeta("ajena", fs::perms::owner_all, kOtro); }, nada,
         propia.string()},
        {"a runtime folder others may write into", [&] { return carpeta("abierta", fs::perms::all, ::geteuid()); },
         nada, propia.string()},
        {"a runtime folder behind a link",
         [&] {
             const std::string destino = carpeta("destino", fs::perms::owner_all, ::geteuid());
             fs::create_directory_symlink(destino, dir_ / "enlace");
             return (dir_ / "enlace").string();
         },
         nada, propia.string()},
        {"no runtime folder, the data folder's taken by another user", [] { return std::string(); },
         [&] {
             fs::create_directories(propia);
             fs::permissions(propia, fs::perms::owner_all);
             EXPECT_EQ(::chown(propia.c_str(), kOtro, static_cast<gid_t>(-1)), 0);
         },
         ""},
        {"no runtime folder, the data folder's open to others", [] { return std::string(); },
         [&] {
             fs::create_directories(propia);
             fs::permissions(propia, fs::perms::all);
         },
         ""},
        {"a runtime folder of the user's own", [&] { return carpeta("propia", fs::perms::owner_all, ::geteuid()); },
         nada, (dir_ / "propia").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The data folder is removed before each case, so a lock folder left by an earlier case
        // cannot decide this one.
        fs::remove_all(datos);
        const std::string runtime = c.runtime();
        if (runtime.empty()) ::unsetenv("XDG_RUNTIME_DIR");
        else ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        c.data();
        EXPECT_EQ(InstanceLock::RuntimeFolder(), c.folder);
        auto lock = InstanceLock::TryAcquire("taxdesk");
        // An empty folder means no usable place, and then TryAcquire refuses rather than fall back
        // any further.
        if (c.folder.empty()) {
            EXPECT_EQ(lock, nullptr);
        } else {
            ASSERT_NE(lock, nullptr);
            EXPECT_EQ(lock->path(), c.folder + "/taxdesk.lock");
        }
    }
}

}  // namespace
