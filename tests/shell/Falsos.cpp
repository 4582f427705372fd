#include "Falsos.h"

#include "ui/Form.h"
#include "ui/Ui.h"

namespace prueba {

void VentanaFalsa::MuestraModal() {
    ++registro_.back().mostrado;
    registro_.back().puntero = ui::ScreenMousePointer();
    if (ui::Form* abajo = ui::Form::ActiveModal()) registro_.back().abridorHabilitado = abajo->isEnabled();
    // A window shown modally over its opener and left at once, as the user leaves a window
    // unchanged: the opener takes over again when it closes (its activation runs once more).
    ui::ModalHook cierre([](ui::Form& ventana) { ventana.Unload(); });
    ui::Form ventana;
    ventana.SetCaption("Ventana falsa");
    ventana.ShowModal();
}

void RegistraFalsos(std::vector<Apertura>& declaraciones, std::vector<Apertura>& impresiones) {
    core::RegistraDeclaracion([&declaraciones] { return std::make_unique<VentanaFalsa>(declaraciones); });
    core::RegistraImpresion([&impresiones] { return std::make_unique<VentanaFalsa>(impresiones); });
}

}  // namespace prueba
