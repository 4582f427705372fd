#pragma once
// The main window loaded over a fresh installation, as the program starts (its utility object
// first): the fixture of the tests that drive the shell's windows from its menus. Header only:
// the programs that use it link the shell's windows.
#include <memory>

#include "Entorno.h"
#include "core/Programa.h"
#include "shell/MDIFrm.h"
#include "ui/StatusBar.h"

namespace prueba {

class ConPrincipal : public ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        // The main window's load reads the configuration and opens the database itself.
        core::Prog().Reiniciar();
        core::CreaUtilitarios();
        principal = std::make_unique<shell::MDIFrm>();
        ASSERT_TRUE(principal->Form_Load());
    }
    void TearDown() override {
        principal.reset();
        ConInstalacion::TearDown();
    }
    ui::VXQStatBar& barra() { return principal->BarradeEstadoVXQ1(); }
    std::unique_ptr<shell::MDIFrm> principal;
};

}  // namespace prueba
