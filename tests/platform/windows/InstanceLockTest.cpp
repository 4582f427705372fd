#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "windows/InstanceLock.h"

namespace {

using windows::InstanceLock;

class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* saved = std::getenv("XDG_RUNTIME_DIR");
        hadRuntime_ = saved != nullptr;
        if (saved) savedRuntime_ = saved;
        dir_ = std::filesystem::temp_directory_path() /
               ("taxdesk_lock_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (hadRuntime_)
            ::setenv("XDG_RUNTIME_DIR", savedRuntime_.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    bool hadRuntime_ = false;
    std::string savedRuntime_;
};

TEST_F(InstanceLockTest, SecondTakerIsRefusedUntilTheFirstIsReleased) {
    auto first = InstanceLock::TryAcquire("taxdesk");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->path(), (dir_ / "taxdesk.lock").string());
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
    EXPECT_NE(InstanceLock::TryAcquire("taxdesk"), nullptr);
}

TEST_F(InstanceLockTest, WithoutRuntimeDirTheFolderIsPrivateUnderTmp) {
    ::unsetenv("XDG_RUNTIME_DIR");
    const std::string folder = InstanceLock::RuntimeFolder();
    EXPECT_EQ(folder, "/tmp/taxdesk-" + std::to_string(::getuid()));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
