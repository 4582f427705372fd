#pragma once
// An annex window as the router opens it: it takes sRuc, iAccion, bHistorico, sCorrel, sNumAnexo,
// the block or concession number (sNumLote or sNumConcesion), bActivaRei and, for the
// hydrocarbons, bActivaPerdOtrCont through its property table, then creates the window F, hands
// them to its engine, shows it modally and releases it. An annex window gives back no result; an
// annex it stores marks the open declaration changed.
//
//     core::RegistraFormulario("frmDetalleMineras",
//                              [] { return std::make_unique<regimes::HijoAnexo<regimes::frmDetalleMineras>>(); });
#include <string>

#include "core/DeclaracionAbierta.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "core/Propiedades.h"
#include "regimes/DescripcionAnexo.h"
#include "regimes/MotorAnexo.h"

namespace regimes {

template <class F>
class HijoAnexo : public core::FormularioConApertura<HijoAnexo<F>> {
public:
    static const core::TablaPropiedades<HijoAnexo>& Propiedades() {
        static const core::TablaPropiedades<HijoAnexo> tabla = [] {
            core::TablaPropiedades<HijoAnexo> t = core::TablaConApertura<HijoAnexo>(
                {core::Texto("sNumAnexo", &HijoAnexo::sNumAnexo),
                 core::Texto(F::Descripcion().propiedadNumero, &HijoAnexo::sNumLote),
                 core::Logico("bActivaRei", &HijoAnexo::bActivaRei)});
            if (F::Descripcion().roles.perdidaOtros >= 0)
                t.push_back(core::Logico("bActivaPerdOtrCont", &HijoAnexo::bActivaPerdOtrCont));
            return t;
        }();
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        MotorAnexo& m = form.Motor();
        this->PasaApertura(m);
        m.sNumAnexo = sNumAnexo;
        m.sNumLote = sNumLote;
        m.bActivaRei = bActivaRei;
        m.bActivaPerdOtrCont = bActivaPerdOtrCont;
        m.AlGrabar = [] {
            if (core::DeclaracionAbierta* d = core::DeclaracionEnCurso()) d->MarcaCambio();
        };
        form.ShowModal();
    }

    std::string sNumAnexo;
    std::string sNumLote;
    bool bActivaRei = false;
    bool bActivaPerdOtrCont = false;
};

}  // namespace regimes
