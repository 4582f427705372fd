// The taxdbup program run as a process on the family's installation, seen from another process:
// the engine's own locks on the database and its shared-memory index stay with it while it works;
// and a file-size limit at its opening is named as a write that failed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/Procesos.h"
#include "support/TempInstallation.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The engine's locks (the unix file locks of SQLite): on the database, the shared lock of a
// connection, a read lock over 510 bytes from 0x40000002, held from its opening to its close in the
// write-ahead mode; on the "-shm" index, the read lock on byte 128 of every connection that maps it.
constexpr off_t kCompartidaBase = 0x40000002;
constexpr off_t kCompartidaLargo = 510;
constexpr off_t kIndiceEnUso = 128;

// The process that holds, as another process sees it, a lock on `largo` bytes of `archivo` from
// `inicio` that a write lock would meet; 0 when none does. Looks without placing any lock.
pid_t Titular(const fs::path& archivo, off_t inicio, off_t largo) {
    const int fd = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = inicio;
    fl.l_len = largo;
    const bool visto = ::fcntl(fd, F_GETLK, &fl) == 0;
    ::close(fd);
    return visto && fl.l_type != F_UNLCK ? fl.l_pid : 0;
}

std::string Leer(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class TaxdbupProceso : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::mkdir(runtime.c_str(), 0700), 0); }
    testsupport::Proceso Taxdbup(std::optional<rlim_t> limiteArchivos = std::nullopt) {
        return testsupport::Proceso(TAXDBUP_PATH, {},
                                    {{"WINDIR", inst.WindowsFolder().string()}, {"QT_QPA_PLATFORM", "offscreen"},
                                     {"DISPLAY", ""}, {"XDG_RUNTIME_DIR", runtime.string()}},
                                    salida, {}, std::nullopt, limiteArchivos);
    }
    testsupport::TempInstallation inst{{.taxdbup = true}};
    const fs::path base = inst.DatabasePath();
    const fs::path salida = inst.Root() / "taxdbup.err";
    const fs::path runtime = inst.Root() / "run";
};

// True once the program waits in an opening that does not end (of a FIFO without a reader): its
// system call (/proc/<pid>/syscall) is the same openat at two looks. False when it ended first, or
// after 30 seconds.
bool EsperaEnApertura(testsupport::Proceso& programa) {
    const fs::path llamada = "/proc/" + std::to_string(programa.Pid()) + "/syscall";
    const std::string openat = std::to_string(SYS_openat) + " ";
    std::string antes;
    for (auto hasta = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < hasta;) {
        if (!programa.Vive()) return false;
        std::string ahora;
        std::getline(std::ifstream(llamada), ahora);
        if (ahora.rfind(openat, 0) == 0 && ahora == antes) return true;
        antes = ahora;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// A run that stops at a bad line of the submission list writes its log, here a FIFO that no one
// reads yet: taxdbup waits in its opening, at work on the database. Meanwhile the engine's locks on
// the database and on its index are its own (taking the files' modes closed no descriptor of them
// under the engine), so that another program opening the database does not believe itself alone.
TEST_F(TaxdbupProceso, TheEnginesLocksStayWithTaxdbupWhileItWorks) {
    std::ofstream(inst.SystemFolder() / "TMP" / "env941.txt", std::ios::binary | std::ios::trunc) << "0941|CAB|HCAB\r\n";
    const fs::path log = inst.SystemFolder() / "taxdbup.log";
    ASSERT_EQ(::mkfifo(log.c_str(), 0600), 0);
    testsupport::Proceso taxdbup = Taxdbup();
    ASSERT_TRUE(taxdbup.Inicio());
    if (!std::ifstream("/proc/" + std::to_string(taxdbup.Pid()) + "/syscall"))
        GTEST_SKIP() << "this system does not show the system call a process waits in";
    ASSERT_TRUE(EsperaEnApertura(taxdbup)) << Leer(salida);
    EXPECT_EQ(Titular(base, kCompartidaBase, kCompartidaLargo), taxdbup.Pid());
    EXPECT_EQ(Titular(base.string() + "-shm", kIndiceEnUso, 1), taxdbup.Pid());
    // A reader for the log: the run goes on, and stops as its list says.
    const int lector = ::open(log.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(lector, 0);
    EXPECT_EQ(taxdbup.Espera(), 1);
    ::close(lector);
    EXPECT_NE(Leer(salida).find("taxdbup: Error en tiempo de ejecución '5'"), std::string::npos) << Leer(salida);
}

// Under a file-size limit too small for the engine's shared-memory index, which the first program
// to open the database makes, the opening fails as a write that failed, naming the file and the
// cause, never as a database another program keeps locked (3051).
TEST_F(TaxdbupProceso, AFileSizeLimitAtTheOpeningIsAFailedWriteNotALockedDatabase) {
    ASSERT_FALSE(fs::exists(base.string() + "-shm"));
    testsupport::Proceso taxdbup = Taxdbup(1024);
    ASSERT_TRUE(taxdbup.Inicio());
    EXPECT_EQ(taxdbup.Espera(), 1);
    EXPECT_EQ(taxdbup.Senal(), 0);
    EXPECT_EQ(Leer(salida), "Error de Conección: No se pudo grabar el archivo " + base.string() +
                                "-shm: el archivo supera el tamaño máximo permitido.\n 3043\n");
}

}  // namespace
