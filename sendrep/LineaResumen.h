#pragma once
// The command line of taxsendrep: the program's arguments joined by single blanks, of which the
// first 36 characters name one stored declaration and the summary's files (the rest is ignored):
//
//   1-2   document type      two digits, or a blank and a digit ("06", " 6")
//   3-17  document number    1 to 15 ASCII letters or digits, then blanks to its 15 positions
//   18-21 form number        four digits
//   22-27 period             a four-digit year and a month "00" to "12" ("00": the whole year)
//   28    code               one ASCII letter or digit
//   29-36 value              eight ASCII letters, digits or blanks
//
// The fields name files of the report folder and reach the database's queries, so a line that
// does not follow this layout in every position is refused as a whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sendrep {

inline constexpr int kLargoLinea = 36;

struct LineaResumen {
    std::string tipo;         // 2 characters, as received
    std::string numero;       // 15 characters, as received (blanks on the right)
    std::string formulario;   // 4
    std::string periodo;      // 6
    std::string codigo;       // 1
    std::string valor;        // 8, blanks kept

    // The type as a number (6 for "06" and " 6").
    std::int16_t Tipo() const;
    // The number without its blanks.
    std::string NumeroRecortado() const;
    // The period of the queries: the year for a month "00", else all six characters.
    std::string PeriodoConsulta() const;
    // The period shown: the year for a month "00", else "MM/YYYY".
    std::string PeriodoVisible() const;
    // The base name of the summary's files: form number, period, code and value (19 characters,
    // common::NombreResumen).
    std::string NombreBase() const;
};

// The arguments joined by single blanks.
std::string UneArgumentos(const std::vector<std::string>& argumentos);

// The fields of a valid line; nothing for any other line.
std::optional<LineaResumen> LeeLineaResumen(std::string_view linea);

}  // namespace sendrep
