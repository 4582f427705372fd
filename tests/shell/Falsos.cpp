#include "Falsos.h"

#include "core/BarraEstado.h"
#include "core/Programa.h"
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
    if (vaciaBarra_) core::MuestraEnBarra("", "", core::Prog().gsPeriodo, core::Prog().gsFormulario);
}

void RegistraFalsos(std::vector<Apertura>& declaraciones, std::vector<Apertura>& impresiones,
                    bool declaracionVaciaBarra) {
    core::RegistraDeclaracion([&declaraciones, declaracionVaciaBarra] {
        return std::make_unique<VentanaFalsa>(declaraciones, declaracionVaciaBarra);
    });
    core::RegistraImpresion([&impresiones] { return std::make_unique<VentanaFalsa>(impresiones, false); });
}

}  // namespace prueba
