#pragma once
// The two annex windows as data (DescripcionAnexo.h): the hydrocarbon block annex
// (frmDetalleHidrocarburos, TMPF941HIDROCAR) and the mining concession annex (frmDetalleMineras,
// TMPF941MINERIA). Built once, kept for the run.
#include "regimes/DescripcionAnexo.h"

namespace regimes {

const DescripcionAnexo& Hidrocarburos();
const DescripcionAnexo& Mineras();
const DescripcionAnexo& Descripcion(Regimen regimen);

}  // namespace regimes
