#pragma once
// A monthly assistant as the router opens it: it takes sRuc, iAccion, bHistorico, sCorrel and
// sCasilla through its property table, creates the window F, hands them to its engine, shows it
// modally and keeps the engine's result, which the router reads by the description's name
// (dTotal as a number, sTotal as a text; Empty after a failed load, so the box keeps its text).
//
//     core::RegistraFormulario("frmAnexo131", [] { return std::make_unique<HijoMensual<FrmAnexo131>>(); });
#include <string>

#include "core/Programa.h"
#include "core/Propiedades.h"

namespace assistants {

template <class F>
class HijoMensual : public core::FormularioConApertura<HijoMensual<F>> {
public:
    static const core::TablaPropiedades<HijoMensual>& Propiedades() {
        static const core::TablaPropiedades<HijoMensual> tabla = core::TablaConApertura<HijoMensual>({
            core::Texto("sCasilla", &HijoMensual::sCasilla),
            {F::Descripcion().resultado, nullptr, [](const HijoMensual& o) { return o.resultado; }},
        });
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        AsistenteMensual& m = form.Motor();
        this->PasaApertura(m);
        m.sCasilla = sCasilla;
        form.ShowModal();
        resultado = m.Resultado();
    }

    std::string sCasilla;
    vb::Variant resultado;   // Empty until the window has closed
};

}  // namespace assistants
