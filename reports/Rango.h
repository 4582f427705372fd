#pragma once
// A page range of a report preview or printout. The program's range is kept in its state
// (gbRangoPaginas, giPaginaDesde, giPaginaHasta): set by the print chooser (the flag) and the
// page-range dialog (the pages), read by the viewers opened from that dialog.
#include <cstdint>

namespace reports {

struct RangoPaginas {
    bool gbRangoPaginas = false;      // the range applies (only while the page-range dialog is open)
    std::int16_t giPaginaDesde = 0;   // first page, from 1
    std::int16_t giPaginaHasta = 0;   // last page, from 1
    // Whether a page of the file (from 0) is in the range.
    bool Incluye(int hoja) const { return giPaginaDesde <= hoja + 1 && hoja + 1 <= giPaginaHasta; }
};

}  // namespace reports
