#pragma once
// Another writer of a shared file at work, as its locks show it (files/Rewrite.h): open file
// description locks on the bytes given (the writers' turn, files::kTurnByte, and the write in
// place, files::kWritingByte), held on a descriptor of its own until the object goes.
//
//   testsupport::EscritorEnCurso escritor(ini, {files::kTurnByte, files::kWritingByte});
//   ASSERT_TRUE(escritor.Tiene());   // every lock placed
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>

namespace testsupport {

class EscritorEnCurso {
public:
    EscritorEnCurso(const std::filesystem::path& archivo, std::initializer_list<off_t> bytes)
        : fd_(::open(archivo.c_str(), O_RDWR | O_CLOEXEC)) {
        tiene_ = fd_ >= 0;
        for (const off_t byte : bytes) {
            struct flock fl {};
            fl.l_type = F_WRLCK;
            fl.l_whence = SEEK_SET;
            fl.l_start = byte;
            fl.l_len = 1;
            tiene_ = tiene_ && ::fcntl(fd_, F_OFD_SETLK, &fl) == 0;
        }
    }
    ~EscritorEnCurso() {
        if (fd_ >= 0) ::close(fd_);
    }
    EscritorEnCurso(const EscritorEnCurso&) = delete;
    EscritorEnCurso& operator=(const EscritorEnCurso&) = delete;

    // Whether the file was opened and every lock placed.
    bool Tiene() const { return tiene_; }

private:
    int fd_;
    bool tiene_ = false;
};

}  // namespace testsupport
