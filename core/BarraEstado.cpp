/*
 * Writes the taxpayer and declaration fields into the main window's status bar.
 */
#include "BarraEstado.h"

#include "Programa.h"
#include "common/Ventanas.h"
#include "ui/StatusBar.h"

namespace core {

void MuestraEnBarra(const std::string& ruc, const std::string& razon, const std::string& periodo,
                    const std::string& formulario) {
    // Skipped while the program holds no bar.
    if (ui::VXQStatBar* barra = Prog().goBarraEstado) common::ActualizaBarraEstado(*barra, ruc, razon, periodo, formulario);
}

}  // namespace core
