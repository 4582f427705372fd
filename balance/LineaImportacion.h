#pragma once
// One line of the accounting's trial-balance file ("101|100||50|30|||"): its seven fields checked
// one after the other, the first failing field deciding the rejection code, and the columns of the
// working trial balance that an accepted line writes, worked out by the account's kind.
//
//     const auto linea = balance::RevisaLinea(texto, tipoDe);      // tipoDe(codigo): kind or none
//     if (linea.aceptada) fila = balance::CalculaFila(linea);
//     else errores << balance::LineaDeError(linea);
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balance {

struct LineaImportada {
    std::array<std::string, 7> campos;   // trimmed; field 1 in capitals
    std::string tipo;                    // the account's kind in the chart
    std::string codigoError;             // "0876", "0881", ... of a rejected line
    bool aceptada = false;
};

// The kind of an account in the chart of the current form, or none when it is not an account (the
// answers of ValidaCuenta and TipoCuenta in one).
using TipoDeCuenta = std::function<std::optional<std::string>(const std::string& codigo)>;

// Checks a line (without its end-of-line characters) that holds seven "|": each field in turn as
// Val_Transf_CVS checks one at its position, the digits of an amount as SoloNumero tests them.
LineaImportada RevisaLinea(std::string_view linea, const TipoDeCuenta& tipoDe);

// The error file's message of a rejection code.
std::string MensajeError(std::string_view codigo);
// The error file's line of a rejected line: its account, six blanks and the message.
std::string LineaDeError(const LineaImportada& linea);

// The fourteen columns (in the order of kColumnas) an accepted line writes: a text, or none where
// the column keeps what the row held. An account of neither kind "1" nor "2" writes nothing.
std::array<std::optional<std::string>, 14> CalculaFila(const LineaImportada& linea);

// The two checks of the whole file before any line is loaded: every line holds exactly seven "|"
// (a blank line none; CuentaPye's count), then the last character other than a blank of every
// non-blank line is "|".
// LineaLarga: a line longer than common::kLargoMaximoLinea, which the reader does not hold (the
// import's own outcome, never RevisaEstructura's).
enum class Estructura { Correcta, CamposIncorrectos, SinSeparadorFinal, LineaLarga };
Estructura RevisaEstructura(const std::vector<std::string>& lineas);
// The two checks of one line: CamposIncorrectos before SinSeparadorFinal.
Estructura EstructuraDeLinea(std::string_view linea);

inline constexpr std::string_view kMensajeCampos = "El archivo de importación no tiene el número de campos correctos";
inline constexpr std::string_view kMensajeSeparador = "Cada línea del archivo debe terminar con el separador |";
inline constexpr std::string_view kMensajeLineaLarga =
    "El archivo de importación tiene una línea más larga de lo que permite su diseño";

}  // namespace balance
