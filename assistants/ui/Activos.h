#pragma once
// The two fixed-asset assistants, each a class of its own name over its description, the
// assistant as the router opens it, and the binding of both to their router keys.
//
//   FrmAnexo317A   movements of the fixed assets of box 317, by asset class
//   FrmAnexo328B   accumulated depreciation of box 328, by asset class

#include "assistants/ui/VentanaActivo.h"
#include "core/Programa.h"
#include "core/Propiedades.h"

namespace assistants {

class FrmAnexo317A : public VentanaActivo {
public:
    explicit FrmAnexo317A(QWidget* parent = nullptr) : VentanaActivo(Descripcion(), parent) {}
    static const DescripcionActivo& Descripcion() { return Anexo317A(); }
};

class FrmAnexo328B : public VentanaActivo {
public:
    explicit FrmAnexo328B(QWidget* parent = nullptr) : VentanaActivo(Descripcion(), parent) {}
    static const DescripcionActivo& Descripcion() { return Anexo328B(); }
};

// A fixed-asset assistant as the router opens it: it takes sRuc, iAccion, bHistorico and sCorrel
// through its property table, creates the window F, hands them to its engine, shows it modally
// and keeps the engine's sTotal, which the router reads (Empty after a failed load, so the box
// keeps its text).
template <class F>
class HijoActivo : public core::FormularioConApertura<HijoActivo<F>> {
public:
    static const core::TablaPropiedades<HijoActivo>& Propiedades() {
        static const core::TablaPropiedades<HijoActivo> tabla = core::TablaConApertura<HijoActivo>({
            {"sTotal", nullptr, [](const HijoActivo& o) { return o.sTotal; }},
        });
        return tabla;
    }

    void MuestraModal() override {
        F form(core::Prog().goPrincipal);
        AsistenteActivo& m = form.Motor();
        this->PasaApertura(m);
        form.ShowModal();
        sTotal = m.Resultado();
    }

    vb::Variant sTotal;   // Empty until the window has closed
};

// Binds the keys "frmanexo317A" and "frmanexo328B" to their windows (core::RegistraFormulario).
// The program's RegistraFormularios calls it, and so do the tests.
void RegistraActivos();

}  // namespace assistants
