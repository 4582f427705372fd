#pragma once
// What the text importers' tests share: a fresh installation with the declaration's tables, the
// demo taxpayer's period and form, an import folder, runs of the engine over a file written from
// lines, the report's lines read back and the working rows as texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "declaration/Fixtura.h"
#include "importers/ImportadorTexto.h"
#include "ui/MsgBox.h"

namespace prueba {

inline const std::string kRuc = fixtura::kRuc;   // the demo taxpayer
inline const std::string kOtroRuc = "20456123784";
// The clock of the page headers.
inline const vb::Date kAhora{2008, 3, 14, 9, 5, 7};

class ConImportador : public fixtura::ConInstalacion {
protected:
    void SetUp() override;
    void TearDown() override;

    // The destination of the demo taxpayer (box 301, no partners in the list).
    importers::Destino Destino(const std::string& casilla = "301", const std::string& regActuales = "0") const;
    // Writes the lines (joined by CR LF, a last CR LF after them) into the import folder as the
    // layout's expected file and returns its path.
    std::filesystem::path Escribe(const importers::Diseno& d, const std::vector<std::string>& lineas,
                                  const importers::Destino& destino);
    // An engine over the layout, loaded, with the fixed clock; previews are counted, not shown.
    std::unique_ptr<importers::ImportadorTexto> Motor(const importers::Diseno& d, const importers::Destino& destino);
    // Writes the file and runs the engine over it.
    std::unique_ptr<importers::ImportadorTexto> Corre(const importers::Diseno& d, const std::vector<std::string>& lineas,
                                                      const importers::Destino& destino);
    std::unique_ptr<importers::ImportadorTexto> Corre(const importers::Diseno& d, const std::vector<std::string>& lineas) {
        return Corre(d, lineas, Destino());
    }

    // The texts of the detail lines of the last report (the page headers left out), without the
    // five blanks every report line starts with.
    std::vector<std::string> Detalles(const importers::ImportadorTexto& m) const;
    // The rows of a working table ("col=val|..."), in table order, and one column of each.
    std::vector<std::string> Filas(const std::string& tabla) { return fixtura::Filas(db(), tabla); }
    // The column's values in the order given (an ORDER BY list; the table's order when empty).
    std::vector<std::string> Columna(const std::string& tabla, const std::string& columna, const std::string& orden = {});
    int Reportes() { return fixtura::Cuenta(db(), "SELECT * FROM SPOOL"); }
    int ArchivosReporte() const;

    std::filesystem::path carpeta;   // the import folder
    std::unique_ptr<ui::MsgBoxScript> cajas;
    std::vector<std::string> previas;   // reports previewed
};

}  // namespace prueba
