#pragma once
// What the monthly assistants' tests share: a fresh installation (the declaration tests'
// fixture), TMPACTA rows written and read back, the CAB rows of the demo taxpayer, and the
// importer the tests bind in place of the zipped-payment dialogs.
#include <string>
#include <vector>

#include "assistants/Mensual.h"
#include "declaration/Fixtura.h"

namespace asistentes {

inline const std::string kRuc = "20100458714";

// A TMPACTA row of the kind with saluti (and, for kind "4", the other columns when given).
void Mes(jet::Database& db, const std::string& tipo, const std::string& perPag, const vb::Variant& saluti,
         const std::vector<vb::Variant>& otras = {});
// The TMPACTA rows, "per_pag tipo: saluti|compen|pago_iean|pago_iean_r|otrcre|pago_r|factor" with
// "~" for Null, sorted.
std::vector<std::string> Acta(jet::Database& db);
// The CAB rows of kRuc, "doc|tip|periodo|formulario|cNumero|Estado".
std::vector<std::string> Cabeceras(jet::Database& db);

// Binds the importer of a kind to one that, when `exito`, replaces the kind's TMPACTA rows by
// the rows given and sets gbImportado; otherwise leaves both as they were. Counts its shows.
struct ImportadorPrueba {
    ImportadorPrueba(const std::string& tipo, std::vector<std::pair<std::string, std::string>> filas, bool exito = true);
    int mostrado = 0;
    std::string rucVisto;    // gsRuc when it was shown
    bool importadoVisto = true;   // gbImportado when it was shown
};

// The demo installation with the program state read.
class ConBase : public fixtura::ConInstalacion {};

}  // namespace asistentes
