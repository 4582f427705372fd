/*
 * Holds one program-wide page range, created on first use and shared by all callers.
 */
#include "reports/Rango.h"

namespace reports {

RangoPaginas& Rango() {
    static RangoPaginas rango;
    return rango;
}

}  // namespace reports
