#pragma once
// The box assistants that are lists of box details, each its description for the list engine of
// the record forms (details/ListaMotor.h). A description lives for the whole run.
#include "details/ListaDescripcion.h"

namespace assistants {

// frmListDetDonaciones: the donations of box 227 (TMPF943DONAC), entered by frmDetalleDonaciones,
// at most 50; hands back their total.
const details::DescripcionLista& Donaciones();
// frmLstDetFuenteExt: the income tax paid abroad of box 123 (TMPF945RTAFTEEXT, box "123"), one row
// per country, entered by frmDetalleFuenteExt; hands back the total in parentheses.
const details::DescripcionLista& FuenteExtranjera();
// frmListDetInverAmazonia: the investments in the Amazon region of box 150 (TMPF945DETVAR, box
// "150"), entered by frmDetInverAmazoniaIng; hands back the total in parentheses.
const details::DescripcionLista& InversionesAmazonia();

}  // namespace assistants
