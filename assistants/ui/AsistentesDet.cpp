/*
 * Binds two router keys to factories; each call of a factory makes a new router-side object for
 * its box assistant window.
 */
#include "assistants/ui/AsistentesDet.h"

#include <memory>

#include "assistants/ui/FrmAnexo108.h"
#include "assistants/ui/frmSaldoFavorEjercAnt.h"
#include "core/Enrutador.h"

namespace assistants {

void RegistraAsistentesDet() {
    core::RegistraFormulario("frmAnexo127", [] { return std::make_unique<frmSaldoFavorEjercAntHijo>(); });
    core::RegistraFormulario("frmAnexo108", [] { return std::make_unique<FrmAnexo108Hijo>(); });
}

}  // namespace assistants
