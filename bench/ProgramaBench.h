// What a benchmark of taxdesk's windows needs once before it measures: an offscreen application
// with the program's look, a fresh installation with the declaration's tables, the configuration
// read, the shared database open, the 2007 form and a silent utility object.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

#include "TempInstallation.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/Ui.h"
#include "util/Utilitarios.h"

namespace benchsupport {

inline void AbrePrograma(const char* nombre) {
    static int argc = 1;
    static std::string programa = nombre;
    static char* argv[] = {programa.data(), nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    ui::InstallLook();
    static testsupport::TempInstallation inst(testsupport::InstallationOptions{.taxdbup = true});
    core::LeerConfiguracion();
    core::AbrirBaseDatos();
    core::Prog().gsFormulario = "0941";
    core::Prog().gsPeriodo = "2007";
    core::Prog().goUtil = std::make_unique<util::Utilitarios>([](const std::string&, const std::string&) {});
}

}  // namespace benchsupport
