#pragma once
// The legal-norm detail of the boxes justified norm by norm: boxes 125, 129 and 136 of the
// declaration form and the "Otros" lines 546 and 554 of the additions and deductions assistants.
// Its rows are those of TMPF945CREDITOS of the box, each a norm (its kind from PARAM 833, its
// number, its year and article) and an amount. Two windows, each a description for an engine of
// details/:
//
//   frmLstDetalleCredReinvers   the list of one box's norms (the list engine, details/ListaMotor.h):
//                               its total, its delete by the four parts of the norm's key, and
//                               "&Salir" handing the total back, in parentheses for the credits
//                               and without them for the two "Otros" lines
//   frmDetalleCredReinversIng   the entry of one norm (the record entry engine,
//                               details/MotorRegistro.h): a new one carries the year "0000" and the
//                               article "00000"; a modified one is found by all four parts of its
//                               key, so that a row of another year or article is never touched
//
// Captions follow the box (the tables below); a box outside them takes the box-136 texts. The
// descriptions live for the whole run.
#include <string>
#include <string_view>

#include "details/Descripcion.h"
#include "details/ListaDescripcion.h"

namespace assistants {

// The list window's caption, the caption of its frame and the entry window's caption for a box.
std::string CaptionListaNormas(std::string_view casilla);
std::string MarcoListaNormas(std::string_view casilla);
std::string CaptionDetalleNorma(std::string_view casilla);

// frmLstDetalleCredReinvers: the norms of the box the opener names (sCasilla).
const details::DescripcionLista& DetalleNormas();
// frmDetalleCredReinversIng: one norm of the box its list names (sCasilla).
const details::DescripcionRegistro& DetalleNorma();

}  // namespace assistants
