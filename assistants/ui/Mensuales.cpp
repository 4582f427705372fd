/*
 * Registers the four monthly assistants under their router keys, each with a factory that makes a
 * new HijoMensual over its window class on every call.
 */
#include "assistants/ui/Mensuales.h"

#include <memory>

#include "assistants/ui/HijoMensual.h"
#include "core/Enrutador.h"

namespace assistants {

void RegistraAsistentes() {
    core::RegistraFormulario("frmanexo128", [] { return std::make_unique<HijoMensual<FrmAnexo128>>(); });
    core::RegistraFormulario("frmAnexo130", [] { return std::make_unique<HijoMensual<FrmAnexo130>>(); });
    core::RegistraFormulario("frmAnexo126", [] { return std::make_unique<HijoMensual<FrmAnexo126>>(); });
    core::RegistraFormulario("frmAnexo131", [] { return std::make_unique<HijoMensual<FrmAnexo131>>(); });
}

}  // namespace assistants
