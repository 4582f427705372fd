#pragma once
// The entry forms that the list windows of box details open, each its description for the record
// entry engine (MotorRegistro.h). A description lives for the whole run.
#include "details/Descripcion.h"

namespace details {

// frmDetEmpresasReorg: one company of the reorganisation of box 278 (TMPF945DETVAR, box "278").
const DescripcionRegistro& EmpresasReorg();
// frmDetalleDonaciones: one donation of box 227 (TMPF943DONAC), at most 50 in a declaration.
const DescripcionRegistro& Donaciones();

// The donations a declaration may hold, and the message that refuses one more (followed by the
// number held).
inline constexpr long kMaximoDonaciones = 50;
inline constexpr const char* kMensajeDonaciones = " Solo deben registrarse las 50 principales donaciones. Estan registradas ";

// The number of donations of the form's declaration.
long CuentaDonaciones(MotorRegistro& m);

}  // namespace details
