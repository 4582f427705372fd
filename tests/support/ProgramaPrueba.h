#pragma once
// A fresh installation read into taxdesk's program state, as a test of the shell or of the
// declaration starts from. Header only, like AplicacionPrueba.h: the test program links the
// shell's core (shell/Programa.h, shell/Configuracion.h, shell/Enrutador.h).
#include <gtest/gtest.h>

#include <memory>

#include "TempInstallation.h"
#include "shell/Configuracion.h"
#include "shell/Enrutador.h"
#include "shell/Programa.h"
#include "support/AplicacionPrueba.h"

namespace testsupport {

// The Qt application made, the program state put back and the router's bindings removed; then a
// fresh installation in `inst`, KZ000.INI read, the database open, form "0941" and period "2007".
inline void AbreInstalacion(std::unique_ptr<TempInstallation>& inst, InstallationOptions opciones) {
    AplicacionPrueba();
    shell::Prog().Reiniciar();
    shell::QuitaRegistros();
    inst = std::make_unique<TempInstallation>(opciones);
    ASSERT_TRUE(shell::LeerConfiguracion());
    ASSERT_TRUE(shell::AbrirBaseDatos());
    shell::Prog().gsFormulario = "0941";
    shell::Prog().gsPeriodo = "2007";
}

}  // namespace testsupport
