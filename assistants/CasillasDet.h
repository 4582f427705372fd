#pragma once
// The box rows that the box assistants of boxes 103, 105, 108 and 127 keep in DET: a range of
// boxes read when the window loads, and the whole range replaced when the user accepts.
//
//     const common::ClaveDeclaracion clave(sRuc, periodo, formulario, bHistorico, sCorrel);
//     for (const assistants::FilaCasilla& f : assistants::LeeCasillas(db, clave, 202, 204)) ...
//     if (!assistants::ReemplazaCasillas(db, clave, iAccion, 202, 204, {{"202", t202}, ...}))
//         return;   // nothing changed, the statement error box shown
//
// Each statement's text goes into gsSQL first; the declaration key is bound (the taxpayer number
// trimmed once, in ClaveDeclaracion). Reading is one query over the range; replacing is one
// lookup of the header, one delete and one lookup and write per value that is not blank.
#include <string>
#include <utility>
#include <vector>

#include "common/ClaveDeclaracion.h"
#include "jet/Jet.h"
#include "vb/Variant.h"

namespace assistants {

// One stored box row: the box number (the leading number of CASILLA) and its i_valor.
struct FilaCasilla {
    int casilla = 0;
    vb::Variant valor;
};

// The declaration's rows of the boxes desde to hasta (by the numeric value of CASILLA), from DET,
// or from HDET of the correlative for a sent declaration's key, in the order read. A database
// error (jet::Error) reaches the caller.
std::vector<FilaCasilla> LeeCasillas(jet::Database& db, const common::ClaveDeclaracion& clave, int desde,
                                     int hasta);

// Replaces the declaration's DET rows of the boxes desde to hasta by the values given (box text,
// value), in one transaction: the header placeholder of a new declaration (iAccion 0), the delete
// of the whole range, then model::GrabaCasillaDet for each value in order (a blank value writes no
// row). A failure rolls everything back, shows the statement error box and gives false: the
// range and CAB stay as they were.
bool ReemplazaCasillas(jet::Database& db, const common::ClaveDeclaracion& clave, int iAccion, int desde, int hasta,
                       const std::vector<std::pair<std::string, std::string>>& valores);

}  // namespace assistants
