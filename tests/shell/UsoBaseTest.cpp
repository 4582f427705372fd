// The shared database as taxdesk opens it: its use lock, held for the run, that keeps taxdbup from
// rewriting the tables under an open declaration; and the files it refuses to open.
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <thread>

#include "Entorno.h"
#include "schema/Taxdbup.h"
#include "support/Filas.h"
#include "core/Configuracion.h"
#include "ui/MsgBox.h"
#include "windows/DatabaseLock.h"

namespace {

namespace fs = std::filesystem;

using testsupport::Pagos;

void InsertaPagos(jet::Database& db) {
    for (const char* tabla : {"ACTA", "TMPACTA"})
        for (const char* periodo : {"200701", "200702"})
            prueba::InsertaFila(db, tabla, {{"tip_doc_d", 6}, {"doc_id_d", "20100070970"}, {"periodo", "2007"},
                                            {"formulario", "0941"}, {"per_pag", periodo}, {"saluti", "150"}});
}

class UsoBase : public prueba::ConInstalacion {};

// Processes of their own, each holding a shared use of the database as a running program holds it;
// killed when the object ends.
class Usuarios {
public:
    explicit Usuarios(const std::string& base, off_t cuantos) {
        for (off_t i = 0; i < cuantos; ++i) {
            int listo[2];
            if (::pipe(listo) != 0) return;
            const pid_t hijo = ::fork();
            if (hijo == 0) {
                const char ok =
                    windows::DatabaseLock::Take(base, windows::DatabaseLock::Mode::Shared).release() ? '1' : '0';
                (void)!::write(listo[1], &ok, 1);
                ::pause();
                ::_exit(0);
            }
            char ok = 0;
            if (hijo > 0) {
                pids_.push_back(hijo);
                if (::read(listo[0], &ok, 1) == 1 && ok == '1') ++listos_;
            }
            ::close(listo[0]);
            ::close(listo[1]);
        }
    }
    ~Usuarios() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    off_t Listos() const { return listos_; }

private:
    std::vector<pid_t> pids_;
    off_t listos_ = 0;
};

// taxdbup refused names what it found holding the database: taxdesk (its use and its own lock of
// the database, as its start takes them), another program (a use alone, as taxsendrep holds it), or
// as many programs as the database admits by its name (every slot held by processes of their own).
// It changes nothing and writes no log; once they have ended, it does its work.
TEST_F(UsoBase, TaxdbupChangesNothingWhileTaxdeskHasTheDatabaseOpen) {
    InsertaPagos(db());
    const std::vector<std::string> antes = Pagos(db());
    ASSERT_EQ(antes.size(), 4u);
    const std::string base = core::Prog().gsRutaBase;
    struct Caso {
        const char* que;
        std::function<std::shared_ptr<void>()> tiene;   // holds the database as the case says, until released
        std::string fin;                                // the message after the database's path
    };
    const Caso casos[] = {
        {"taxdesk",
         [&]() -> std::shared_ptr<void> { return windows::DatabaseLock::TakeProgram(base, "taxdesk"); },
         " mientras taxdesk la tiene abierta. Cierre taxdesk y vuelva a ejecutar taxdbup."},
        {"another program", [] { return std::make_shared<int>(); },
         " mientras otro programa la tiene abierta. Espere a que termine y vuelva a ejecutar taxdbup."},
        {"every slot of its name",
         [&]() -> std::shared_ptr<void> {
             core::Prog().goBaseDatos.Cierra();
             auto usuarios = std::make_shared<Usuarios>(base, windows::DatabaseLock::kSlots);
             EXPECT_EQ(usuarios->Listos(), windows::DatabaseLock::kSlots);
             return usuarios;
         },
         " mientras la tienen abierta tantos programas como admite. Espere a que terminen y vuelva a ejecutar "
         "taxdbup."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const std::shared_ptr<void> tiene = c.tiene();
        ASSERT_NE(tiene, nullptr);
        ui::MsgBoxScript cajas;
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "No se puede actualizar la base de datos " + base + c.fin);
        EXPECT_EQ(cajas.Last().title, "taxdbup");
        EXPECT_EQ(cajas.Last().icon, ui::vbExclamation);
        EXPECT_FALSE(fs::exists(inst->SystemFolder() / "taxdbup.log"));
    }
    {
        jet::Database ahora = jet::Database::Open(base);
        EXPECT_EQ(Pagos(ahora), antes);
    }

    // Once taxdesk has ended, taxdbup does its work (the working table made anew).
    core::Prog().Reiniciar();
    ui::MsgBoxScript cajas;
    EXPECT_EQ(schema::RunTaxdbup(), 0);
    EXPECT_TRUE(cajas.Records().empty());
    jet::Database despues = jet::Database::Open(base);
    EXPECT_EQ(Pagos(despues), std::vector<std::string>(antes.begin(), antes.begin() + 2));
}

TEST_F(UsoBase, TheOpeningWaitsForARunOfTaxdbupToEnd) {
    const std::string base = core::Prog().gsRutaBase;
    core::Prog().goBaseDatos.Cierra();
    // taxdbup's hold on the database, as its run takes it, released a moment later.
    auto taxdbup = windows::DatabaseLock::Take(base, windows::DatabaseLock::Mode::Exclusive);
    ASSERT_NE(taxdbup, nullptr);
    std::thread fin([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        taxdbup.reset();
    });
    ui::MsgBoxScript cajas;
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_TRUE(core::AbrirBaseDatos());
    EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(250));
    fin.join();
    EXPECT_TRUE(cajas.Records().empty());
    EXPECT_TRUE(core::Prog().goBaseDatos.IsOpen());
    // And holds it now: taxdbup may not take it.
    EXPECT_EQ(windows::DatabaseLock::Take(base, windows::DatabaseLock::Mode::Exclusive), nullptr);
}

// ---- files taxdesk refuses ------------------------------------------------------------------------

std::string Contenido(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(UsoBase, AFileThatIsNotADatabaseOfTheSystemIsNamedAndLeftUntouched) {
    struct Caso {
        const char* que;
        std::function<void(const std::string&)> hace;
    };
    const Caso casos[] = {
        {"un archivo vacío", [](const std::string& f) { std::ofstream(f, std::ios::trunc).flush(); }},
        {"un texto", [](const std::string& f) { std::ofstream(f, std::ios::trunc) << std::string(5000, 'x'); }},
        {"la base de otro programa", [](const std::string& f) {
             sqlite3* raw = nullptr;
             sqlite3_open(f.c_str(), &raw);
             sqlite3_exec(raw, "CREATE TABLE Clientes (a); INSERT INTO Clientes VALUES (1);", nullptr, nullptr, nullptr);
             sqlite3_close(raw);
         }},
    };
    const std::string base = core::Prog().gsRutaBase;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        core::Prog().goBaseDatos.Cierra();
        fs::remove(base);
        c.hace(base);
        const std::string antes = Contenido(base);
        ui::MsgBoxScript cajas;
        EXPECT_FALSE(core::AbrirBaseDatos());
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "El archivo " + base + " no es una base de datos del sistema.");
        EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
        EXPECT_EQ(cajas.Last().title, "Error de Conección");
        EXPECT_EQ(Contenido(base), antes);
        EXPECT_FALSE(core::Prog().goBaseDatos.IsOpen());
    }
}

TEST_F(UsoBase, ADatabaseThatMayNotBeWrittenIsNamed) {
    const std::string base = core::Prog().gsRutaBase;
    core::Prog().goBaseDatos.Cierra();
    fs::permissions(base, fs::perms::owner_read);
    ui::MsgBoxScript cajas;
    EXPECT_FALSE(core::AbrirBaseDatos());
    fs::permissions(base, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(cajas.Records().size(), 1u);
    EXPECT_EQ(cajas.Last().prompt, "No tiene permiso de escritura sobre la base de datos " + base + ".");
    EXPECT_EQ(cajas.Last().icon, ui::vbCritical);
    EXPECT_EQ(cajas.Last().title, "Error de Conección");
}

}  // namespace
