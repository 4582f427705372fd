#pragma once
// The annexes' box assistants as the router opens them: each takes its properties through its
// table, creates its window over the window that opened it, shows it modally, hands back sTotal
// (the empty text included) and is released. "&Aceptar" marks the open declaration changed.
//
//     core::RegistraFormulario("frmpergan", [] { return std::make_unique<regimes::HijoPerGan>(); });
#include <QApplication>
#include <cstdint>
#include <string>

#include "core/DeclaracionAbierta.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "core/Propiedades.h"
#include "regimes/ui/VentanaAsistente.h"

namespace regimes {

// The window that opens an assistant: the modal window in front, else the main window.
inline QWidget* DuenoAsistente() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    return core::Prog().goPrincipal;
}

inline void MarcaDeclaracion() {
    if (core::DeclaracionAbierta* d = core::DeclaracionEnCurso()) d->MarcaCambio();
}

// DetAdicionesMH and DetDeduccionesMH.
template <class F>
class HijoDetalleMH : public core::FormularioConPropiedades<HijoDetalleMH<F>> {
public:
    static const core::TablaPropiedades<HijoDetalleMH>& Propiedades() {
        static const core::TablaPropiedades<HijoDetalleMH> t = {
            core::Texto("sRuc", &HijoDetalleMH::sRuc), core::Logico("bHistorico", &HijoDetalleMH::bHistorico),
            core::Texto("sCorrel", &HijoDetalleMH::sCorrel), core::Texto("sNumAnexo", &HijoDetalleMH::sNumAnexo),
            core::Texto("sNumLote_Con", &HijoDetalleMH::sNumLote_Con), core::Texto("sTipo", &HijoDetalleMH::sTipo),
            core::Texto("sTotal", &HijoDetalleMH::sTotal)};
        return t;
    }
    void MuestraModal() override {
        F form(DuenoAsistente());
        DetalleMH& m = form.Motor();
        m.sRuc = sRuc;
        m.bHistorico = bHistorico;
        m.sCorrel = sCorrel;
        m.sNumAnexo = sNumAnexo;
        m.sNumLote_Con = sNumLote_Con;
        m.sTipo = sTipo;
        m.AlAceptar = MarcaDeclaracion;
        form.ShowModal();
        sTotal = m.sTotal;
    }

    std::string sRuc;
    bool bHistorico = false;
    std::string sCorrel, sNumAnexo, sNumLote_Con, sTipo, sTotal;
};

class HijoPerGan : public core::FormularioConPropiedades<HijoPerGan> {
public:
    static const core::TablaPropiedades<HijoPerGan>& Propiedades() {
        static const core::TablaPropiedades<HijoPerGan> t = {
            core::Texto("sRuc", &HijoPerGan::sRuc), core::Entero("iAccion", &HijoPerGan::iAccion),
            core::Logico("bHistorico", &HijoPerGan::bHistorico), core::Texto("sCorrel", &HijoPerGan::sCorrel),
            core::Entero("nCas", &HijoPerGan::nCas), core::Texto("TotIni", &HijoPerGan::TotIni),
            core::Texto("sNumAnexo", &HijoPerGan::sNumAnexo), core::Texto("sNumLote_Con", &HijoPerGan::sNumLote_Con),
            core::Texto("sTipo", &HijoPerGan::sTipo), core::Texto("sTotal", &HijoPerGan::sTotal)};
        return t;
    }
    void MuestraModal() override {
        frmPerGan form(DuenoAsistente());
        PerGan& m = form.Motor();
        m.sRuc = sRuc;
        m.bHistorico = bHistorico;
        m.sCorrel = sCorrel;
        m.nCas = nCas;
        m.TotIni = TotIni;
        m.sNumAnexo = sNumAnexo;
        m.sNumLote_Con = sNumLote_Con;
        m.sTipo = sTipo;
        m.AlAceptar = MarcaDeclaracion;
        form.ShowModal();
        sTotal = m.sTotal;
    }

    std::string sRuc;
    std::int16_t iAccion = 0;
    bool bHistorico = false;
    std::string sCorrel;
    std::int16_t nCas = 0;
    std::string TotIni, sNumAnexo, sNumLote_Con, sTipo, sTotal;
};

}  // namespace regimes
