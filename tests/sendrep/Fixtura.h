#pragma once
// What the tests of taxsendrep share: a fresh installation, its database, the message boxes of
// the run, a clock fixed at 15/04/2008 09:05:07, the program's state object, and rows and files
// of the declaration of a demo taxpayer.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TempInstallation.h"
#include "jet/Jet.h"
#include "sendrep/Main000.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace prueba {

inline const std::string kRuc = "20100458714";
inline const vb::Variant kNulo = vb::Variant(vb::Null{});

// The 36-character command line of a declaration.
std::string Linea(const std::string& periodo = "200700", const std::string& valor = "00000007",
                  const std::string& tipo = "06", const std::string& numero = kRuc, const std::string& codigo = "1",
                  const std::string& formulario = "0941");

// The whole content of a file ("" when it cannot be read).
std::string Contenido(const std::filesystem::path& ruta);

class ConInstalacion : public ::testing::Test {
protected:
    ConInstalacion();
    ~ConInstalacion() override;

    // The header row of kRuc for the period: every payment field blank, Rectifica "0", unless given.
    void Cabecera(const std::map<std::string, vb::Variant>& valores = {}, const std::string& periodo = "2007",
                  int tipo = 6, const std::string& numero = kRuc);
    void Casilla(const std::string& casilla, const vb::Variant& valor, const std::string& periodo = "2007");
    void Contribuyente(const std::string& nombre, int tipo = 6, const std::string& numero = kRuc);

    // A run of the program with the line as its one argument.
    int Corre(const std::string& linea);

    std::filesystem::path Rpt() const { return inst.SystemFolder() / "RPT"; }
    std::filesystem::path Tmp() const { return inst.SystemFolder() / "TMP"; }
    // The names of the files of a folder, sorted.
    static std::vector<std::string> Archivos(const std::filesystem::path& carpeta);
    long FilasSpool();

    testsupport::TempInstallation inst;
    std::string runtimeAnterior_;   // XDG_RUNTIME_DIR before the test: the lock files go to the test's own
    jet::Database db;
    ui::MsgBoxScript cajas;
    vb::Date ahora{2008, 4, 15, 9, 5, 7};
    std::unique_ptr<sendrep::Main000> programa;
};

}  // namespace prueba
