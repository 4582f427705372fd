#pragma once
// The entry forms of the complementary information, each its description for the record entry
// engine (MotorRegistro.h). A description lives for the whole run.
#include "details/Descripcion.h"

namespace details {

class MotorRegistro;

const DescripcionRegistro& Mermas();        // frmDetalleMermas, shrinkages (TMPF945MERMAS)
const DescripcionRegistro& Regalias();      // frmDetalleRegalias, royalties (TMPF945REGALIAS)
const DescripcionRegistro& Desmedros();     // frmDetalleDesmedros, stock write-offs (TMPF945DESMEDROS)
const DescripcionRegistro& Socios();        // frmDetalleSocios, principal partners (TMPF945SOCIOS)
const DescripcionRegistro& PerdidasExtraord();   // frmPerdidasExtraord, extraordinary losses (TMPF945PEREXTRA)
const DescripcionRegistro& Operaciones();   // frmOperacFinancieras, financial operations of a kind (TMPF945OPERFIN)
const DescripcionRegistro& Vehiculos();     // frmDetVehiculos, vehicles (TMPF945VEHIC)
const DescripcionRegistro& Alquileres();    // frmDetalleAlquileres, rentals paid (TMPF945ALQUILER)

// The shrinkage form's own duplicate check: the same document already carries a report of the
// other kind of author.
bool ExisteDocumento(MotorRegistro& m);

// Every description, for the engine's table-driven tests.
std::vector<const DescripcionRegistro*> TodasLasFormas();

}  // namespace details
