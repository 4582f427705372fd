#pragma once
// What the annex pages share among themselves.
#include "reports/ImpRep.h"

namespace reports::annexes {

inline constexpr int kTamano = 8;        // every text but the section titles
inline constexpr int kTamanoTitulo = 9;  // section titles
inline constexpr int kLinea = 270;       // one text line; a text stands 50 below its line's top

// The report's history flag, taken from the declaration at the start of every annex routine.
inline void TomaHistorico(ImpRep& r) { r.gbHistoricoRep = r.decl.historico; }

// The "128" page: box-128 payments, box-130 retentions, the previous year's balance.
void ImprimePagosMensuales(ImpRep& r);

}  // namespace reports::annexes
