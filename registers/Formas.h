#pragma once
// The counterparty registers, each its description for the record entry engine of details/
// (details/MotorRegistro.h). A description lives for the whole run.
//
// frmRetDistribucionUtil: one distribution of dividends with the retention at the year's rate, a
// numbered row of TMPF943REDUIT; a new distribution takes the next number of the declaration.
// frmAsisCasillasEFIng: one counterparty above three UIT of a balance-sheet box (sCasilla), or
// the box's consolidated row of the smaller ones, a row of TMPF945CASEF.
// frmNoDomic: one non-resident beneficiary with its expenses not subject to retention above
// three UIT, a row of the stored table F945NODOMIC, written at once together with the
// declaration's header placeholder. Its opener asks 0 for a new row and 1 for a change, and hands
// the row over in the program's gsNoDom* variables.
#include <string>
#include <vector>

#include "details/Descripcion.h"
#include "jet/Jet.h"

namespace util {
class Utilitarios;
}

namespace registers {

const details::DescripcionRegistro& RetDistribucionUtil();
const details::DescripcionRegistro& AsisCasillasEFIng();
const details::DescripcionRegistro& NoDomic();

// The items of a country list (CargaComboPais): the catalogue's rows whose code matches the
// pattern (Like: "*" every one), but 9589, in the order of their names; each the code padded to
// 12 characters, 5 blanks and the name (`longitud` characters of Funcion from `inicio`, nothing
// when its first 15 are blank). The code is the item's first four characters, the name starts
// at its 18th. A blank item of 75 characters first when asked.
std::vector<std::string> ItemsPais(jet::Database& db, const util::Utilitarios& util, const std::string& numero,
                                   const std::string& patron, int longitud, int inicio, bool primeroEnBlanco);

// The names of the controls and data the hooks share with the windows and tests.
inline constexpr const char* kTasa = "tasa";   // the retention rate, read at opening (vb::Currency)
inline constexpr const char* kUit = "uit";     // the UIT of the period, read at opening ("" none)

}  // namespace registers
