/*
 * Passes a taxpayer's identifier, name, period and form to the program's status bar, and does
 * nothing while no status bar exists.
 */
#include "BarraEstado.h"

#include "Programa.h"
#include "shell/shared/Ventanas.h"
#include "ui/StatusBar.h"

namespace shell {

void MuestraEnBarra(const std::string& ruc, const std::string& razon, const std::string& periodo,
                    const std::string& formulario) {
    if (ui::VXQStatBar* barra = Prog().goBarraEstado) ActualizaBarraEstado(*barra, ruc, razon, periodo, formulario);
}

}  // namespace shell
