#pragma once
// The command line the launcher gives taxsendrep: 36 characters naming one stored declaration.
//
//   1-2   document kind, two digits ("06")
//   3-17  document number, left-aligned, blanks to 15 characters
//   18-21 form number ("0941")
//   22-27 period: year and month; a declaration stored under the year alone gets month "00"
//   28    a one-character code
//   29-36 an eight-character value
#include <string>
#include <string_view>

namespace family {

inline constexpr int kLargoLineaResumen = 36;

// The declaration the summary is asked for, as its header row keys it.
struct DeclaracionGuardada {
    int tipDoc = 6;
    std::string docId;        // taxpayer number
    std::string periodo;      // "2007", or year and month "200712"
    std::string formulario;   // "0941"
};

// The 36-character line. Throws std::invalid_argument when a field does not fit its width
// (a kind outside 0-99, a number longer than 15 characters, a form that is not four characters,
// a period that is neither "yyyy" nor "yyyymm", a code that is not one character, a value that
// is not eight characters): a field that overflows would shift every field after it.
std::string LineaComandoResumen(const DeclaracionGuardada& declaracion, std::string_view codigo,
                                std::string_view valor);

}  // namespace family
