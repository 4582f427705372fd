#pragma once
// A limit on the size of the files this process writes, for the life of the object: a write past
// it fails with EFBIG as a write to a full disk fails with ENOSPC (the signal SIGXFSZ that such a
// write raises is ignored meanwhile). Only the soft limit is lowered, so that any account can set
// it and raise it back.
//
//   testsupport::LimiteArchivos limite(16 * 1024);
//   if (!limite.Puesto()) GTEST_SKIP();
#include <signal.h>
#include <sys/resource.h>

namespace testsupport {

class LimiteArchivos {
public:
    explicit LimiteArchivos(rlim_t bytes) {
        senal_ = ::signal(SIGXFSZ, SIG_IGN);
        if (::getrlimit(RLIMIT_FSIZE, &antes_) != 0) return;
        rlimit limite = antes_;
        limite.rlim_cur = bytes;
        puesto_ = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~LimiteArchivos() {
        if (puesto_) ::setrlimit(RLIMIT_FSIZE, &antes_);
        ::signal(SIGXFSZ, senal_);
    }
    LimiteArchivos(const LimiteArchivos&) = delete;
    LimiteArchivos& operator=(const LimiteArchivos&) = delete;

    bool Puesto() const { return puesto_; }

private:
    rlimit antes_{};
    sighandler_t senal_ = SIG_DFL;
    bool puesto_ = false;
};

}  // namespace testsupport
