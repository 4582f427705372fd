#pragma once
// A small disk of its own for the life of the object: a tmpfs of `kilobytes` mounted at `carpeta`
// (made when missing), so that a test can fill it up and see a write fail with ENOSPC as on a full
// disk. Montado() is false where this account may not mount one; the test then skips.
//
//   testsupport::DiscoPequeno disco(carpeta, 64);
//   if (!disco.Montado()) GTEST_SKIP() << "no tmpfs can be mounted here";
#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace testsupport {

class DiscoPequeno {
public:
    DiscoPequeno(const std::filesystem::path& carpeta, int kilobytes) : carpeta_(carpeta) {
        std::filesystem::create_directories(carpeta);
        const std::string opciones = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        montado_ = ::mount("tmpfs", carpeta.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.c_str()) == 0;
    }
    ~DiscoPequeno() {
        if (montado_) ::umount2(carpeta_.c_str(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;

    bool Montado() const { return montado_; }

private:
    std::filesystem::path carpeta_;
    bool montado_ = false;
};

}  // namespace testsupport
