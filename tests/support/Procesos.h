#pragma once
// Programs a test starts beside itself: a program with the test's environment (some variables
// replaced, its error output in a file), and a virtual screen of its own (Xvfb) to run windows on.
// Each ends (SIGTERM, then waited for) when its object goes.
//
// A program starts with the default action of SIGXFSZ (the end of the program) whatever the test
// ignores, since an ignored signal stays ignored across exec: what it does under a file-size limit
// is its own doing. When given, it starts under that limit (RLIMIT_FSIZE, the soft limit, lowered
// around the start only: the test's own limit is as it was once the program runs).
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace testsupport {

// Who a program runs as, when not as the test: its user and group (its only group).
struct Cuenta {
    uid_t usuario;
    gid_t grupo;
};

// An account no one uses (a user and a group of the same number, from `desde` on), for a program
// the test runs as someone else; none when the test may not change user (it does not run as root).
inline std::optional<Cuenta> CuentaLibre(uid_t desde = 23456) {
    if (::geteuid() != 0) return std::nullopt;
    for (uid_t id = desde; id < desde + 100; ++id)
        if (!::getpwuid(id) && !::getgrgid(static_cast<gid_t>(id))) return Cuenta{id, static_cast<gid_t>(id)};
    return std::nullopt;
}

// Whether the account reaches `ruta`: it may enter every folder above it, and run it (a program) or
// enter it (a folder). Asked of the system by a child process that becomes the account.
inline bool Alcanza(const Cuenta& cuenta, const std::filesystem::path& ruta) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        const bool si = ::setgroups(1, &cuenta.grupo) == 0 && ::setgid(cuenta.grupo) == 0 &&
                        ::setuid(cuenta.usuario) == 0 && ::access(ruta.c_str(), X_OK) == 0;
        ::_exit(si ? 0 : 1);
    }
    int estado = 0;
    return hijo > 0 && ::waitpid(hijo, &estado, 0) == hijo && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

// The program `programa` where each of the accounts reaches it: as built when they all reach it
// there, else a copy in `carpeta` (made 0755 when missing, in a folder the accounts reach): a
// build in a folder other accounts may not enter (a clone in a private home) keeps its programs
// from them. Empty when the copy cannot be made or the accounts do not reach it either.
inline std::filesystem::path AlcanceDe(const std::vector<Cuenta>& cuentas, const std::filesystem::path& programa,
                                       const std::filesystem::path& carpeta) {
    namespace fs = std::filesystem;
    const auto alcanzan = [&](const fs::path& ruta) {
        for (const Cuenta& c : cuentas)
            if (!Alcanza(c, ruta)) return false;
        return true;
    };
    if (alcanzan(programa)) return programa;
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    fs::permissions(carpeta, fs::perms(0755), ec);
    const fs::path copia = carpeta / programa.filename();
    if (!fs::exists(copia, ec) && !fs::copy_file(programa, copia, ec)) return {};
    fs::permissions(copia, fs::perms(0755), ec);
    return alcanzan(copia) ? copia : fs::path();
}

// A program started with the environment of the test, some variables replaced, its error output
// sent to a file; optionally in another folder than the test's, and as another account (the test
// then runs as root).
class Proceso {
public:
    Proceso(const std::string& programa, std::vector<std::string> argumentos,
            const std::vector<std::pair<std::string, std::string>>& variables, const std::filesystem::path& salida,
            const std::filesystem::path& carpeta = {}, std::optional<Cuenta> cuenta = std::nullopt,
            std::optional<rlim_t> limiteArchivos = std::nullopt) {
        std::vector<std::string> entorno;
        for (char** e = environ; *e; ++e) {
            const std::string par = *e;
            bool reemplazada = false;
            for (const auto& [nombre, valor] : variables) reemplazada = reemplazada || par.rfind(nombre + "=", 0) == 0;
            if (!reemplazada) entorno.push_back(par);
        }
        for (const auto& [nombre, valor] : variables)
            if (!valor.empty()) entorno.push_back(nombre + "=" + valor);
        std::vector<char*> envp, argv;
        for (auto& e : entorno) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::string nombre = programa;
        argv.push_back(nombre.data());
        for (auto& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (!carpeta.empty() || cuenta) {
            pid_ = ::fork();
            if (pid_ != 0) return;
            const int err = ::open(salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int nulo = ::open("/dev/null", O_WRONLY);
            if (err < 0 || nulo < 0 || ::dup2(err, 2) < 0 || ::dup2(nulo, 1) < 0) ::_exit(127);
            if (cuenta && (::fchown(2, cuenta->usuario, cuenta->grupo) != 0 || ::setgroups(1, &cuenta->grupo) != 0 ||
                           ::setgid(cuenta->grupo) != 0 || ::setuid(cuenta->usuario) != 0))
                ::_exit(127);
            if (!carpeta.empty() && ::chdir(carpeta.c_str()) != 0) ::_exit(127);
            ::signal(SIGXFSZ, SIG_DFL);
            if (limiteArchivos) {
                rlimit limite{};
                if (::getrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(127);
                limite.rlim_cur = *limiteArchivos;
                if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(127);
            }
            ::execve(nombre.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 2, salida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t atributos;
        posix_spawnattr_init(&atributos);
        sigset_t porDefecto;
        sigemptyset(&porDefecto);
        sigaddset(&porDefecto, SIGXFSZ);
        posix_spawnattr_setsigdefault(&atributos, &porDefecto);
        posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSIGDEF);
        rlimit antes{};
        bool limitado = false;
        if (limiteArchivos && ::getrlimit(RLIMIT_FSIZE, &antes) == 0) {
            rlimit limite = antes;
            limite.rlim_cur = *limiteArchivos;
            limitado = ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
        }
        if ((!limiteArchivos || limitado) &&
            posix_spawn(&pid_, nombre.c_str(), &acciones, &atributos, argv.data(), envp.data()) != 0)
            pid_ = -1;
        if (limitado) ::setrlimit(RLIMIT_FSIZE, &antes);
        posix_spawnattr_destroy(&atributos);
        posix_spawn_file_actions_destroy(&acciones);
    }
    ~Proceso() { Termina(); }

    bool Inicio() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    bool Vive() {
        if (pid_ <= 0) return false;
        int estado = 0;
        if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
            estado_ = estado;
            pid_ = -1;
            return false;
        }
        return true;
    }
    // The exit status, waited for; -1 when it did not exit by itself.
    int Espera() {
        Termino();
        return WIFEXITED(estado_) ? WEXITSTATUS(estado_) : -1;
    }
    // The signal that ended it, waited for; 0 when it exited by itself.
    int Senal() {
        Termino();
        return WIFSIGNALED(estado_) ? WTERMSIG(estado_) : 0;
    }
    void Termina() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        Espera();
    }

private:
    void Termino() {
        if (pid_ > 0) {
            int estado = 0;
            ::waitpid(pid_, &estado, 0);
            estado_ = estado;
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    int estado_ = 0;
};

// A virtual screen of its own (Xvfb picks a free display number and writes it to a pipe), of the
// size and depth given ("800x600x24" unless told).
class PantallaVirtual {
public:
    explicit PantallaVirtual(const std::filesystem::path& salida, const std::string& tamano = "800x600x24") {
        int tubo[2];
        if (::pipe(tubo) != 0) return;
        xvfb_ = std::make_unique<Proceso>("/usr/bin/Xvfb",
                                          std::vector<std::string>{"-displayfd", std::to_string(tubo[1]), "-nolisten",
                                                                   "tcp", "-screen", "0", tamano},
                                          std::vector<std::pair<std::string, std::string>>{}, salida);
        ::close(tubo[1]);
        std::string numero;
        pollfd p{tubo[0], POLLIN, 0};
        char c = 0;
        while (::poll(&p, 1, 20000) > 0 && ::read(tubo[0], &c, 1) == 1 && c != '\n') numero += c;
        ::close(tubo[0]);
        if (!numero.empty()) display_ = ":" + numero;
    }
    const std::string& Nombre() const { return display_; }

private:
    std::unique_ptr<Proceso> xvfb_;
    std::string display_;
};

}  // namespace testsupport
