#pragma once
// A fresh installation read into taxdesk's program state, as a test of the shell or of the
// declaration starts from. Header only, like AplicacionPrueba.h: the test program links the
// shell's core (shell/Programa.h, shell/Configuracion.h, shell/Enrutador.h).
#include <gtest/gtest.h>

#include <memory>

#include "TempInstallation.h"
#include "core/Configuracion.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "support/AplicacionPrueba.h"
#include "core/EstadoPrograma.h"

namespace testsupport {

// The Qt application made, every program-wide state cleared (core::ReiniciaEstado), the utility
// object made as taxdesk makes it at its start; then a fresh installation in `inst`, KZ000.INI
// read, the database open, form "0941" and period "2007".
inline void AbreInstalacion(std::unique_ptr<TempInstallation>& inst, InstallationOptions opciones) {
    AplicacionPrueba();
    core::ReiniciaEstado();
    core::CreaUtilitarios();
    inst = std::make_unique<TempInstallation>(opciones);
    ASSERT_TRUE(core::LeerConfiguracion());
    ASSERT_TRUE(core::AbrirBaseDatos());
    core::Prog().gsFormulario = "0941";
    core::Prog().gsPeriodo = "2007";
}

}  // namespace testsupport
