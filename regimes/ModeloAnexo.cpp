// The annex window's state without a window.
#include "ModeloAnexo.h"

#include <stdexcept>

namespace regimes {

// Each box of the description gets a field with its typing limit and the look of its kind. The map
// is keyed by box number, so a repeated number keeps the later row's field. The dates start as the
// empty mask, and the frame's enabled state comes from the description.
ModeloAnexo::ModeloAnexo(const DescripcionAnexo& descripcion) : d_(descripcion) {
    for (const Caja& c : d_.cajas) {
        auto campo = std::make_unique<model::CampoTexto>();
        campo->SetMaxLength(c.longitud);
        switch (c.clase) {
        case ClaseCaja::Tecleada: break;
        case ClaseCaja::Asistida:
            campo->SetLocked(true);
            campo->SetBackColor(model::kCian);
            break;
        case ClaseCaja::Calculada:
        case ClaseCaja::Cerrada:
            campo->SetEnabled(false);
            campo->SetBackColor(model::kCaraBoton);
            break;
        case ClaseCaja::CalculadaBloqueada:
            campo->SetLocked(true);
            campo->SetBackColor(model::kCaraBoton);
            break;
        }
        cajas_[c.numero] = std::move(campo);
    }
    mkeFecFirma.SetTexto(kFechaVacia);
    mkeFecVigencia.SetTexto(kFechaVacia);
    fraSistema.SetEnabled(d_.sistemaAbiertoAlAbrir);
}

model::CampoTexto& ModeloAnexo::TxtValor(int i) {
    auto it = cajas_.find(i);
    // An unknown number throws here instead of adding an empty box to the map.
    if (it == cajas_.end()) throw std::out_of_range("TxtValor(" + std::to_string(i) + ") no existe");
    return *it->second;
}

const model::CampoTexto& ModeloAnexo::TxtValor(int i) const {
    // The const overload reuses the other one, which only looks the box up and changes nothing.
    return const_cast<ModeloAnexo&>(*this).TxtValor(i);
}

const Caja& ModeloAnexo::Fila(int i) const {
    for (const Caja& c : d_.cajas)
        if (c.numero == i) return c;
    // The search runs over the description's rows in order, returns the first row with that
    // number, and uses the same message as TxtValor.
    throw std::out_of_range("TxtValor(" + std::to_string(i) + ") no existe");
}

std::string ModeloAnexo::NombreCaja(int i) { return "TxtValor(" + std::to_string(i) + ")"; }

void ModeloAnexo::PideFoco(const std::string& nombre) {
    ultimoFoco_ = nombre;
    if (OnFoco) OnFoco(nombre);
}

void ModeloAnexo::DevuelveFoco(const std::string& nombre) {
    ultimoFoco_ = nombre;
    // The focus is recorded either way. Without a return-focus observer, the plain focus observer
    // is told instead.
    if (OnDevuelveFoco) OnDevuelveFoco(nombre);
    else if (OnFoco) OnFoco(nombre);
}

void ModeloAnexo::Ocupado(bool ocupado) {
    ocupado_ = ocupado;
    if (OnOcupado) OnOcupado(ocupado);
}

void ModeloAnexo::Descarga() {
    descargado_ = true;
    if (OnDescarga) OnDescarga();
}

void ModeloAnexo::Tab() {
    ++tabs_;
    if (OnTab) OnTab();
}

// One call records the focus, counts a Tab and notifies a single observer.
void ModeloAnexo::VuelveYSigue(const std::string& nombre) {
    ultimoFoco_ = nombre;
    ++tabs_;
    if (OnVuelveYSigue) OnVuelveYSigue(nombre);
}

}  // namespace regimes
