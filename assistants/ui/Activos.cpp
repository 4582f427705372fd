/*
 * Registers the two fixed-asset windows with the router under their keys, each wrapped in
 * HijoActivo.
 */
#include "assistants/ui/Activos.h"

#include <memory>

#include "core/Enrutador.h"

namespace assistants {

void RegistraActivos() {
    core::RegistraFormulario("frmanexo317A", [] { return std::make_unique<HijoActivo<FrmAnexo317A>>(); });
    core::RegistraFormulario("frmanexo328B", [] { return std::make_unique<HijoActivo<FrmAnexo328B>>(); });
}

}  // namespace assistants
