#pragma once
// Another run of a program in a process of its own that makes its private temporary folder
// (files::PrivateTempFolder) with a file in it and then waits: alive while the object lives, or
// killed at once as a crash or a kill leaves it (no destructor runs, the folder stays).
//
//   testsupport::Corrida viva("taxdesk-pagos");                 // its folder in use
//   const fs::path resto = testsupport::Corrida("taxdesk-pagos").Mata();   // left behind
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "files/PrivateFiles.h"

namespace testsupport {

class Corrida {
public:
    explicit Corrida(const std::string& prefijo, const std::string& archivo = "pagos1") {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tubo[0]);
            files::PrivateTempFolder carpeta(prefijo);
            if (!carpeta.Path().empty()) {
                files::PrivateFd f(::open((carpeta.Path() / archivo).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
                f.WriteAll("200701|100|\r\n");
            }
            const std::string ruta = carpeta.Path().string() + "\n";
            (void)!::write(tubo[1], ruta.data(), ruta.size());
            for (;;) ::pause();
        }
        ::close(tubo[1]);
        std::string ruta;
        char c = 0;
        while (pid_ > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n') ruta += c;
        ::close(tubo[0]);
        carpeta_ = ruta;
    }
    ~Corrida() { Mata(); }
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // The folder it made (empty when it could not).
    const std::filesystem::path& Carpeta() const { return carpeta_; }
    // Kills it as a crash does; its folder is then what it left behind.
    const std::filesystem::path& Mata() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int estado = 0;
            ::waitpid(pid_, &estado, 0);
            pid_ = -1;
        }
        return carpeta_;
    }

private:
    pid_t pid_ = -1;
    std::filesystem::path carpeta_;
};

}  // namespace testsupport
