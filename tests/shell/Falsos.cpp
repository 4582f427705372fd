#include "Falsos.h"

#include "ui/Form.h"
#include "ui/Ui.h"

namespace prueba {

void VentanaFalsa::MuestraModal() {
    ++registro_.back().mostrado;
    registro_.back().puntero = ui::ScreenMousePointer();
    if (ui::Form* abajo = ui::Form::ActiveModal()) registro_.back().abridorHabilitado = abajo->isEnabled();
}

void RegistraFalsos(std::vector<Apertura>& declaraciones, std::vector<Apertura>& impresiones) {
    core::RegistraDeclaracion([&declaraciones] { return std::make_unique<VentanaFalsa>(declaraciones); });
    core::RegistraImpresion([&impresiones] { return std::make_unique<VentanaFalsa>(impresiones); });
}

}  // namespace prueba
