#pragma once
// Another run of a program in a process of its own that makes its private temporary folder
// (files::PrivateTempFolder) with a file in it, or a draft of a file (files::PrivateDraft, as a
// print into a PDF file writes one), and then waits: alive while the object lives, or killed at
// once as a crash or a kill leaves it (no destructor runs, the folder or the draft stays).
//
//   testsupport::Corrida viva("taxdesk-pagos");                 // its folder in use
//   const fs::path resto = testsupport::Corrida("taxdesk-pagos").Mata();   // left behind
//   const fs::path borrador = testsupport::Corrida::Borrador(pdf).Mata();  // a killed print's draft
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "files/PrivateFiles.h"

namespace testsupport {

class Corrida {
public:
    explicit Corrida(const std::string& prefijo, const std::string& archivo = "pagos1")
        : Corrida([prefijo, archivo](int tubo) {
              files::PrivateTempFolder carpeta(prefijo);
              if (!carpeta.Path().empty()) {
                  files::PrivateFd f(::open((carpeta.Path() / archivo).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600));
                  f.WriteAll("200701|100|\r\n");
              }
              Espera(tubo, carpeta.Path());
          }) {}

    // A run that writes a draft of `destino` with the start of a PDF in it; with `reservaNombre` it
    // first takes the name `destino` (files::ReservedName), as a print for lack of a printer does.
    static Corrida Borrador(const std::filesystem::path& destino, bool reservaNombre = false) {
        return Corrida([destino, reservaNombre](int tubo) {
            std::unique_ptr<files::ReservedName> nombre;
            if (reservaNombre) nombre = std::make_unique<files::ReservedName>(destino);
            files::PrivateDraft borrador(destino);
            if (borrador.IsOpen()) files::PrivateFd(::open(borrador.DraftPath().c_str(), O_WRONLY)).WriteAll("%PDF-1.4\n");
            Espera(tubo, borrador.DraftPath());
        });
    }

    ~Corrida() { Mata(); }
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // The folder it made, or its draft (empty when it could not make it).
    const std::filesystem::path& Carpeta() const { return carpeta_; }
    // Kills it as a crash does; its folder or draft is then what it left behind.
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
    // Runs `trabajo` in a child process; the work tells what it made through the pipe it is given
    // (Espera) and waits there.
    explicit Corrida(const std::function<void(int tubo)>& trabajo) {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(tubo[0]);
            trabajo(tubo[1]);
            ::_exit(0);
        }
        ::close(tubo[1]);
        std::string ruta;
        char c = 0;
        while (pid_ > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n') ruta += c;
        ::close(tubo[0]);
        carpeta_ = ruta;
    }

    [[noreturn]] static void Espera(int tubo, const std::filesystem::path& hecho) {
        const std::string ruta = hecho.string() + "\n";
        (void)!::write(tubo, ruta.data(), ruta.size());
        for (;;) ::pause();
    }

    pid_t pid_ = -1;
    std::filesystem::path carpeta_;
};

}  // namespace testsupport
