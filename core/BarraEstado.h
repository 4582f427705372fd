#pragma once
// The main window's status bar as the shell's windows write it.
#include <string>

namespace core {

// ActualizaBarraEstado on the main window's status bar: esruc "1", then the taxpayer number, name,
// period and form number; nothing when there is no main window.
void MuestraEnBarra(const std::string& ruc, const std::string& razon, const std::string& periodo,
                    const std::string& formulario);

}  // namespace core
