#pragma once
// How the annex reads its box texts and its contract dates, and the loss carry-forward rule, as
// plain functions of texts.
//
// Readings of a box text:
//   V  the whole amount, the box amount of every amount reader (vb::BoxAmount): the text formatted
//      "###########0" and read as a number (grouping commas ignored, parentheses negative, halves
//      away from zero, an empty text 0, a text that is no number its leading digits); an amount
//      beyond the range of the amounts throws std::overflow_error (common::FueraDeRango tells such
//      a text, which is shown as it stands);
//   P  the amount kept to the cent the same way ("###########0.00"): the rate;
//   C  the amount to the cent ("############0.#0"): whether a loss box is non-zero;
//   N  the plain number at the start of the trimmed text: the term and the rate.
// Date boxes hold "dd/mm/yyyy" with "_" where nothing is typed: complete without "_", empty as
// "__/__/____", partly typed otherwise.
#include <string>
#include <string_view>

namespace util {
class Utilitarios;
}

namespace regimes {

double V(std::string_view texto);
double P(std::string_view texto);
double C(std::string_view texto);
double N(std::string_view texto);
bool EnBlanco(std::string_view texto);   // empty once blanks are removed

bool FechaCompleta(std::string_view texto);
bool FechaVacia(std::string_view texto);
bool FechaIncompleta(std::string_view texto);   // partly typed
// The eight characters that order two dates: year, month, day ("________" for an empty box).
std::string ClaveFecha(std::string_view texto);
// The date `anos` calendar years after a valid "dd/mm/yyyy" date, same day and month; 29 February
// becomes 28 February when the target year is not a leap year. As "dd/mm/yyyy".
std::string AnosDespues(std::string_view fecha, int anos);

// The state of the loss carry-forward choice that the rule decides.
enum class EstadoSistema {
    Cerrado,       // closed, selection cleared
    Opcional,      // open, a choice allowed
    Obligatorio,   // open, a choice required
};

// The rule from the loss of the year (L: the total-loss box is non-zero), the losses of earlier
// years (P), the validity date's text and the term box's text.
EstadoSistema ReglaSistema(bool perdida, bool perdidaAnterior, std::string_view vigencia, std::string_view plazo,
                           const util::Utilitarios& util);

}  // namespace regimes
