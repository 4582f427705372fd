// Fixture of the declaration window's tests: a fresh installation read into the program state,
// with the router opening the real declaration window for "Nueva" and the declaration lists.
#pragma once

#include <memory>

#include "Fixtura.h"
#include "boxes/Frm943.h"
#include "shell/Enrutador.h"

namespace fixtura {

class ConVentana : public ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        shell::RegistraDeclaracion([] { return std::make_unique<decl::Frm943Hijo>(); });
    }
};

}  // namespace fixtura
