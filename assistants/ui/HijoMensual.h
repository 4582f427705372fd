#pragma once
// A monthly assistant as the router opens it: it takes sRuc, iAccion, bHistorico, sCorrel and
// sCasilla through its property table, creates the window F, hands them to its engine, shows it
// modally and keeps the engine's result, which the router reads by the description's name
// (dTotal as a number, sTotal as a text; Empty after a failed load, so the box keeps its text).
//
//     core::RegistraFormulario("frmAnexo131", [] { return std::make_unique<HijoMensual<FrmAnexo131>>(); });
#include <cstdint>
#include <string>

#include "core/Programa.h"
#include "core/Propiedades.h"

namespace assistants {

template <class F>
class HijoMensual : public core::FormularioConPropiedades<HijoMensual<F>> {
public:
    static const core::TablaPropiedades<HijoMensual>& Propiedades() {
        static const core::TablaPropiedades<HijoMensual> tabla = {
            core::Texto("sRuc", &HijoMensual::sRuc),
            core::Entero("iAccion", &HijoMensual::iAccion),
            core::Logico("bHistorico", &HijoMensual::bHistorico),
            core::Texto("sCorrel", &HijoMensual::sCorrel),
            core::Texto("sCasilla", &HijoMensual::sCasilla),
            {F::Descripcion().resultado, nullptr, [](const HijoMensual& o) { return o.resultado; }},
        };
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        AsistenteMensual& m = form.Motor();
        m.sRuc = sRuc;
        m.iAccion = iAccion;
        m.bHistorico = bHistorico;
        m.sCorrel = sCorrel;
        m.sCasilla = sCasilla;
        form.ShowModal();
        resultado = m.Resultado();
    }

    std::string sRuc;
    std::int16_t iAccion = 0;
    bool bHistorico = false;
    std::string sCorrel;
    std::string sCasilla;
    vb::Variant resultado;   // Empty until the window has closed
};

}  // namespace assistants
