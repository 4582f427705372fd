#include "BarraEstado.h"

#include "Programa.h"
#include "ui/StatusBar.h"

namespace shell {

void MuestraEnBarra(const std::string& ruc, const std::string& razon, const std::string& periodo,
                    const std::string& formulario) {
    ui::VXQStatBar* barra = Prog().goBarraEstado;
    if (!barra) return;
    barra->SetEsruc("1");
    barra->SetNumdoc(ruc);
    barra->SetRazonsocial(razon);
    barra->SetPeriodo_ejercicio(periodo);
    barra->SetFormulario(formulario);
}

void VaciaRazonSocial() {
    if (ui::VXQStatBar* barra = Prog().goBarraEstado) barra->SetRazonsocial("");
}

}  // namespace shell
