#pragma once
// An entry form as the router opens it: it takes sRuc, iAccion, bHistorico, sCorrel and the
// form's key properties through its property table, then creates the window F, hands them to its
// engine, shows it modally and releases it. Entry forms give back no result.
//
//     core::RegistraFormulario("frmDetalleMermas",
//                              [] { return std::make_unique<details::HijoRegistro<frmDetalleMermas>>(); });
#include <map>
#include <string>

#include "core/Programa.h"
#include "core/Propiedades.h"
#include "details/Descripcion.h"

namespace details {

template <class F>
class HijoRegistro : public core::FormularioConApertura<HijoRegistro<F>> {
public:
    static const core::TablaPropiedades<HijoRegistro>& Propiedades() {
        static const core::TablaPropiedades<HijoRegistro> tabla = [] {
            core::TablaPropiedades<HijoRegistro> t = core::TablaConApertura<HijoRegistro>();
            const DescripcionRegistro& d = F::Descripcion();
            std::vector<std::string> nombres;
            for (const ColumnaClave& k : d.claves)
                if (!k.propiedad.empty()) nombres.push_back(k.propiedad);
            for (const DescripcionRegistro::Propiedad& p : d.propiedades) nombres.push_back(p.nombre);
            for (const std::string& n : nombres)
                t.push_back({n, [n](HijoRegistro& o, const vb::Variant& v) { o.claves[n] = v.toText(); },
                             [n](const HijoRegistro& o) {
                                 auto it = o.claves.find(n);
                                 return vb::Variant(it == o.claves.end() ? std::string() : it->second);
                             }});
            return t;
        }();
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        MotorRegistro& m = form.Motor();
        m.sRuc = this->sRuc;
        m.iAccion = this->iAccion == F::Descripcion().accionModificar ? AccionRegistro::Modificar : AccionRegistro::Nuevo;
        m.bHistorico = this->bHistorico;
        m.sCorrel = this->sCorrel;
        for (const auto& [nombre, valor] : claves) m.SetPropiedad(nombre, valor);
        form.ShowModal();
    }

    std::map<std::string, std::string> claves;
};

}  // namespace details
