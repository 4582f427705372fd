#pragma once
// The names of a submission summary's files, for the program that writes them (taxsendrep) and for
// the family's launcher, which gives each summary a value no summary's files carry yet. A summary's
// files share one base name of 19 characters, <form><period><code><value>, and take one extension
// each in a folder of the system folder (found there without regard to case):
//
//     RPT/<base>.PRN   the plain copy of the summary, written first
//     RPT/<base>.txt   its text file, converted from the plain copy
//     TMP/<base>.TXT   the copy of the text file
//
//     const common::NombreResumen n{"0941", "200700", "1", "00000003"};
//     n.Base();                                                        // "0941200700100000003"
//     common::LeeArchivoResumen("0941200700100000003.PRN", common::kCopiaResumen)->valor;  // "00000003"
//
// Plain values and text checks: nothing here touches a file.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace common {

// One of a summary's files: the folder of the system folder it lies in and the extension it takes
// after the base name.
struct ArchivoResumen {
    std::string_view carpeta;     // "RPT" or "TMP"
    std::string_view extension;   // with its point
};
inline constexpr ArchivoResumen kCopiaResumen{"RPT", ".PRN"};   // the plain copy
inline constexpr ArchivoResumen kTextoResumen{"RPT", ".txt"};   // its text file
inline constexpr ArchivoResumen kEnvioResumen{"TMP", ".TXT"};   // the text file's copy
// Every file of a summary, the plain copy first.
inline constexpr std::array<ArchivoResumen, 3> kArchivosResumen = {kCopiaResumen, kTextoResumen, kEnvioResumen};

// The parts of a base name.
struct NombreResumen {
    std::string formulario;   // four digits
    std::string periodo;      // six digits
    std::string codigo;       // one ASCII letter or digit
    std::string valor;        // eight ASCII letters, digits or blanks

    // The base name: the four parts joined (19 characters for parts of their lengths).
    std::string Base() const;
};

// The parts of `base` when it has the shape of a base name (ten digits, a letter or digit, eight
// letters, digits or blanks); nothing for any other text.
std::optional<NombreResumen> LeeNombreResumen(std::string_view base);

// The parts of the base name of `nombre` when it names the file `archivo` of a summary (a base name
// followed by that file's extension, matched with its case); nothing for any other name.
std::optional<NombreResumen> LeeArchivoResumen(std::string_view nombre, const ArchivoResumen& archivo);

}  // namespace common
