/*
 * Works out the two help lines for the box under the mouse. A map, built once, gives each computed
 * box its formula line and, optionally, its second line. AyudaCasilla checks the special boxes 113
 * and 610 first, then the map, and falls back to AyudaGeneral for any other box. Box 113's formula
 * is built by Formula113 from the stored answers and the selected options.
 */
#include "AyudaCasilla.h"

#include <map>
#include <optional>

namespace input {
namespace {

// These are the second-line notes for boxes that come in pairs sharing one formula: for example,
// 106 and 107 both read "c100 - c101 + c103 - c105" and differ only in this note.
const char* const kNeg = "(Si es negativo \u2018" "0\u2019)";
const char* const kPos = "(Si es positivo \u2018" "0\u2019)";

struct Formula {
    std::string linea1;
    std::optional<std::string> linea2;   // nullopt: the second line is kept
};

// As a function-local static, the table is built on first use and then shared by every later call.
const std::map<int, Formula>& Formulas() {
    static const std::map<int, Formula> tabla = {
        {100, {"c100 = c487", ""}},
        {101, {"c101 = c489", ""}},
        {106, {"c106 = c100 - c101 + c103 - c105", kNeg}},
        {107, {"c107 = c100 - c101 + c103 - c105", kPos}},
        {110, {"c110 = c106 - c108 - c150", kNeg}},
        {111, {"c111=(c106 \u00f3 cas 107)+MIN(Cas 107,Cas 120))-Tot. saldo P\u00e9rd. al 31/12/2007 Si cas108 >= cas106",
               "c111 =  - (Total saldo de P\u00e9rdidas al 31/12/2007 - c108)" + std::string(24, ' ') +
                   "Si cas108 < cas106"}},
        {138, {"c138 = c504 - c127 - c128 - c129" + std::string(7, ' ') + kPos, std::nullopt}},
        {139, {"c139 = c504 - c127 - c128 - c129" + std::string(7, ' ') + kNeg, std::nullopt}},
        {146, {"c146 = c505 - c141 - c144 + c145", ""}},
        {157, {"c157 = c155 - c156", ""}},
        {165, {"c165 = c565 - c163 + c164", ""}},
        {330, {"c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
               "c314+c315+c316+c317-c328+c325-c326+c327+c329"}},
        {342, {"c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341", ""}},
        {356, {"c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355", ""}},
        {358, {"c358 = c342 + c356", ""}},
        {463, {"c463 = c461 - c462", ""}},
        {466, {"c466 = c463 - c464", kNeg}},
        {467, {"c467 = c463 - c464", kPos}},
        {470, {"c470 = c466 - c467 - c468 - c469", kNeg}},
        {471, {"c471 = c466 - c467 - c468 - c469", kPos}},
        {484, {"c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483", kNeg}},
        {485, {"c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480 + c481 - c483 ", kPos}},
        {487, {"c487 = c484 - c485 - c486", kNeg}},
        {489, {"c489 = c484 - c485 - c486", kPos}},
        {492, {"c492 = c487 - c489 - c490", kNeg}},
        {493, {"c493 = c487 - c489 - c490", kPos}},
        {504, {"c504 = c113 - c123 - c136 - c134 - c125", kNeg}},
        {505, {"c505 = c139", std::nullopt}},
        {565, {"c565 = c161", std::nullopt}},
    };
    return tabla;
}

}  // namespace

// The complementary-information tab gets its own two-line notice; every other tab gets the amounts
// instruction, with its second line empty.
LineaAyuda AyudaGeneral(bool pestana5) {
    if (pestana5)
        return {"El registro de esta informaci\u00f3n es de caracter obligatorio",
                "en los conceptos que le correspondan.", ColorAyuda::Negro};
    return {"Anotar los importes en nuevos soles sin considerar c\u00e9ntimos.", "", ColorAyuda::Negro};
}

std::string Formula113(const EstadoImpuesto& e) {
    // The checks run in order, so exoneration wins: with sCas803 "1" and sCas804 also "1" the
    // result is "c113 = 0", not an empty line.
    if (e.sCas803 == "1" || e.exoneradoSi) return "c113 = 0";
    if (e.sCas804 == "1" || e.convenioSi) return "";
    if (e.sCas807 == "0" || e.noDomiciliado) return "";
    // The rate string is used as it is: with a gsTasaRenta of "30" the line reads "c113 = c110 *
    // 30 %".
    return "c113 = c110 * " + e.gsTasaRenta + " %";
}

LineaAyuda AyudaCasilla(int casilla, const LineaAyuda& actual, const EstadoImpuesto& impuesto,
                        bool pestana5) {
    // Box 113 is answered before the table, which has no entry for it, and its second line is
    // always cleared.
    if (casilla == 113) return {Formula113(impuesto), "", ColorAyuda::Azul};
    // Box 610 blanks both lines but keeps the colour currently shown.
    if (casilla == 610) return {"", "", actual.color};
    const auto& tabla = Formulas();
    const auto it = tabla.find(casilla);
    // Any box missing from the table, including an unknown number, gets the general help in black.
    if (it == tabla.end()) return AyudaGeneral(pestana5);
    // A nullopt second line keeps whatever is shown now: box 505 leaves actual.linea2 in place,
    // while an entry of "" clears it.
    return {it->second.linea1, it->second.linea2.value_or(actual.linea2), ColorAyuda::Azul};
}

}  // namespace input
