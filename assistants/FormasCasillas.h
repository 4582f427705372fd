#pragma once
// The entry forms of the box assistants' lists, each its description for the record entry engine
// of the record forms (details/MotorRegistro.h). A description lives for the whole run.
#include <vector>

#include "details/Descripcion.h"

namespace assistants {

// frmDetalleFuenteExt: the income tax paid in one country, box 123 (TMPF945RTAFTEEXT).
const details::DescripcionRegistro& FuenteExterior();
// frmDetInverAmazoniaIng: one investment in the Amazon region, box 150 (TMPF945DETVAR).
const details::DescripcionRegistro& InversionAmazonia();

// Both, and the legal-norm entry (Normas.h), for the engine's table-driven tests.
std::vector<const details::DescripcionRegistro*> Formas();

}  // namespace assistants
