// The shared database as taxdesk opens it: its use lock, held for the run, that keeps taxdbup from
// rewriting the tables under an open declaration; and the files it refuses to open.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

TEST_F(UsoBase, TaxdbupChangesNothingWhileTaxdeskHasTheDatabaseOpen) {
    InsertaPagos(db());
    const std::vector<std::string> antes = Pagos(db());
    ASSERT_EQ(antes.size(), 4u);
    {
        ui::MsgBoxScript cajas;
        EXPECT_EQ(schema::RunTaxdbup(), 1);
        ASSERT_EQ(cajas.Records().size(), 1u);
        EXPECT_EQ(cajas.Last().prompt, "No se puede actualizar la base de datos " + core::Prog().gsRutaBase +
                                           " mientras taxdesk la tiene abierta. Cierre taxdesk y vuelva a ejecutar "
                                           "taxdbup.");
        EXPECT_EQ(cajas.Last().title, "taxdbup");
        EXPECT_EQ(cajas.Last().icon, ui::vbExclamation);
    }
    EXPECT_EQ(Pagos(db()), antes);
    EXPECT_FALSE(fs::exists(inst->SystemFolder() / "taxdbup.log"));

    // Once taxdesk has ended, taxdbup does its work (the working table made anew).
    const std::string base = core::Prog().gsRutaBase;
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
