#pragma once
// A small disk of its own for the life of the object: a tmpfs of `kilobytes` mounted at `folder`
// (made when missing), so that a write past its room fails as on a full disk. Montado() is false
// where this account may not mount one. Header only.
//
//   testsupport::DiscoPequeno disco(carpeta, 4);
//   if (!disco.Montado()) GTEST_SKIP() << "no tmpfs can be mounted here";
#include <sys/mount.h>

#include <filesystem>
#include <string>

namespace testsupport {

class DiscoPequeno {
public:
    DiscoPequeno(const std::filesystem::path& folder, int kilobytes) : folder_(folder) {
        std::filesystem::create_directories(folder);
        const std::string opciones = "size=" + std::to_string(kilobytes) + "k,mode=0700";
        montado_ = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, opciones.c_str()) == 0;
    }
    ~DiscoPequeno() {
        if (montado_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    DiscoPequeno(const DiscoPequeno&) = delete;
    DiscoPequeno& operator=(const DiscoPequeno&) = delete;
    bool Montado() const { return montado_; }

private:
    std::filesystem::path folder_;
    bool montado_ = false;
};

}  // namespace testsupport
