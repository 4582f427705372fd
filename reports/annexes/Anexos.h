#pragma once
// The annex pages of the printed declaration (the report with annexes), in the driver's order:
// the assistants of boxes 103 and 105 with the detail of their "Otros" lines, box 108 and the
// sub-details of boxes 476, 477 and 486; the movement of fixed assets and of their depreciation
// (boxes 317 and 328) and the monthly payments (box 128); the counterparty lists of the
// balance-sheet boxes; the credit, foreign-tax and Amazon-investment lists; one page per
// hydrocarbon block and per mining concession.
//
// Each page is held as data (headings, labels, rows, cells, columns) and written by a few row
// rules; the lists run on the list engine of reports/pages, one description per kind. Every
// routine first takes the report's history flag from the declaration, reads through ImpRep (the
// declaration key bound, the history table of the correlative for a sent declaration) and leaves
// giHojaRep at the last page it wrote. Rows come in a fixed order: the order they were stored in,
// the contracts by annex number and block or concession.
#include <string>

#include "reports/ImpRep.h"

namespace reports::annexes {

// Sections I and II (boxes 520 to 554) on the page the driver opened and the next, the detail
// pages of the "Otros" lines of boxes 103 and 105 when they have rows, then section V (box 108)
// and sections VI to VIII (boxes 430 to 438), each on a page of its own.
void ImprimeAsistente103y105(ImpRep& r);

// One page for "317" (fixed assets), "328" (their depreciation) or "128" (monthly payments,
// retentions and the previous year's balance); any other text writes nothing.
void ImprimeAsistenteCasilla(ImpRep& r, const std::string& sNumCasilla);

// The counterparty rows of a balance-sheet box (301, 303, 304, 335, 337), 50 a page.
void ImprimeAnexoCasilla(ImpRep& r, int casilla);
// The detail list of a box, 50 a page: credits by legal norm (103 and 105, whose rows are kept
// under 546 and 554, 125 and 136), tax paid abroad (123) or companies (any other box: 150).
void ImprimeDetalleRubro(ImpRep& r, int casilla);

// One page per hydrocarbon block; one per mining concession (a page with the title only when
// there is none).
void ImprimeAnexoHidrocarburos(ImpRep& r);
void ImprimeAnexoMineria(ImpRep& r);

}  // namespace reports::annexes
