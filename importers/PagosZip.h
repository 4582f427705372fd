#pragma once
// The zipped payment import: the two twins (payments on account of box 128, kind "4"; asset-tax
// payments of box 131, kind "9") as one table of data, and the name of the archive a taxpayer's
// payments come in.
//
//   const importers::GemeloPagos& g = importers::PagosACuenta();
//   std::string zip = importers::NombreArchivoPagos(g, "20100066603", *core::Prog().goUtil);
//   // "X94120100066603_PC.ZIP": the payment file inside is "X94120100066603_PC.001"
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace util {
class Utilitarios;
}

namespace importers {

// What one twin of the zipped payment import is.
struct GemeloPagos {
    std::string caption;                  // the dialog's caption
    std::string terminacion;              // end of the archive name ("_PC.ZIP", "_ITAN.ZIP")
    std::string tipo;                     // TMPACTA.tipo_asist of its rows
    int separadores = 0;                  // separators in every payment line (N)
    std::vector<std::string> columnas;    // the TMPACTA column each field fills, in field order:
                                          // per_pag, then the amounts
};

const GemeloPagos& PagosACuenta();   // FrmImportar: "Importar Pagos a Cuenta", kind "4"
const GemeloPagos& PagosITAN();      // frmImportAnticipo: "Importar Pagos del ITAN", kind "9"

// The digit substitution of archive names, shared with the software that makes the archives:
// digit d of the taxpayer number is written as kSustitucionDigitos[d].
extern const std::array<char, 10> kSustitucionDigitos;

// The expected archive name for the taxpayer: the check character (the last character of
// CalculaVerificador("941" + T)), "941", T (the number through the digit substitution, a
// character that is no digit taken as 0) and the twin's ending. Empty unless `ruc` has exactly
// 11 characters.
std::string NombreArchivoPagos(const GemeloPagos& gemelo, std::string_view ruc, const util::Utilitarios& util);

// The payment file's name inside the archive: the archive's name with ".001" in place of its
// last four characters (".ZIP"). Empty for a name of fewer than four characters.
std::string NombreMiembroPagos(std::string_view archivo);

}  // namespace importers
