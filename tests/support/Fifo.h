#pragma once
// A FIFO made at a path for the life of the object, where a regular file is expected, with a
// guard: an open or a read of it that still waits for a writer after `espera` is given one (the
// guard opens the FIFO for writing and closes it at once, so that the reader sees its end), and
// Desbloqueado() then says so. A test of code that must refuse the FIFO without waiting thus fails
// instead of hanging.
//
//   testsupport::Fifo fifo(dir / "0941...TXT");
//   if (!fifo.Hecho()) GTEST_SKIP();
//   ... the code under test opens the path ...
//   EXPECT_FALSE(fifo.Desbloqueado());
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace testsupport {

class Fifo {
public:
    explicit Fifo(const std::filesystem::path& ruta, std::chrono::seconds espera = std::chrono::seconds(5))
        : ruta_(ruta) {
        hecho_ = ::mkfifo(ruta.c_str(), 0600) == 0;
        if (!hecho_) return;
        guardia_ = std::thread([this, espera] {
            std::unique_lock<std::mutex> l(m_);
            if (cv_.wait_for(l, espera, [this] { return fin_; })) return;
            // A reader still waits: a writer that comes and goes ends its wait. Without a reader
            // the open would fail at once (O_NONBLOCK): nothing then waits for it.
            const int fd = ::open(ruta_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                desbloqueado_ = true;
                ::close(fd);
            }
        });
    }
    ~Fifo() {
        if (guardia_.joinable()) {
            {
                std::lock_guard<std::mutex> l(m_);
                fin_ = true;
            }
            cv_.notify_all();
            guardia_.join();
        }
        std::error_code ec;
        std::filesystem::remove(ruta_, ec);
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

    bool Hecho() const { return hecho_; }
    // True when a reader waited for a writer until the guard gave it one.
    bool Desbloqueado() const {
        std::lock_guard<std::mutex> l(m_);
        return desbloqueado_;
    }

private:
    std::filesystem::path ruta_;
    bool hecho_ = false;
    mutable std::mutex m_;
    std::condition_variable cv_;
    bool fin_ = false;
    bool desbloqueado_ = false;
    std::thread guardia_;
};

}  // namespace testsupport
