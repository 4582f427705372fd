#include "Formularios.h"

#include "Enrutador.h"

namespace shell {

void RegistraFormularios() {
    // The declaration form, the print chooser, the report viewer and the child forms of the
    // declaration form join here as they are built (RegistraDeclaracion, RegistraImpresion,
    // RegistraVisor, RegistraFormulario).
}

}  // namespace shell
