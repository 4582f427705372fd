/*
 * Builds each text importer's destination and registers three router keys, each making a
 * HijoImportar of its kind. The router sets sRuc, sCasilla and sRegActuales through the property
 * table, then calls MuestraModal, which builds the matching dialog under the main window.
 */
#include "importers/ui/VentanasImportarTexto.h"

#include <memory>

#include "core/Programa.h"
#include "core/Propiedades.h"

namespace importers {

// Period and form are read from the program at each call, so a destination reflects the run as it
// is when the window opens.
Destino DestinoDe(const std::string& sRuc, const std::string& sCasilla, const std::string& sRegActuales) {
    const core::Programa& p = core::Prog();
    return {sRuc, p.gsPeriodo, p.gsFormulario, sCasilla, sRegActuales};
}

namespace {

// A text importer as the router opens it: the properties its key sets, then the window shown
// modally.
class HijoImportar : public core::FormularioConPropiedades<HijoImportar> {
public:
    enum class Cual { Retenciones, Casilla, Socios };
    explicit HijoImportar(Cual cual) : cual_(cual) {}

    // Built once, on first use; each entry binds a property name to the member it writes.
    static const core::TablaPropiedades<HijoImportar>& Propiedades() {
        static const core::TablaPropiedades<HijoImportar> tabla = {
            core::Texto("sRuc", &HijoImportar::sRuc),
            core::Texto("sCasilla", &HijoImportar::sCasilla),
            core::Texto("sRegActuales", &HijoImportar::sRegActuales),
        };
        return tabla;
    }

    void MuestraModal() override {
        QWidget* principal = core::Prog().goPrincipal;
        std::unique_ptr<DialogoImportarTexto> f;
        // Every enumerator has its case, so f is set before ShowModal; a new Cual needs one here.
        switch (cual_) {
        case Cual::Retenciones: f = std::make_unique<frmImportarU41>(sRuc, principal); break;
        case Cual::Casilla: f = std::make_unique<frmImportarCasEF>(sRuc, sCasilla, principal); break;
        case Cual::Socios: f = std::make_unique<frmImportarSocios>(sRuc, sRegActuales, principal); break;
        }
        f->ShowModal();
    }

    std::string sRuc;
    std::string sCasilla;
    std::string sRegActuales;

private:
    Cual cual_;
};

}  // namespace

void RegistraImportadoresTexto() {
    core::RegistraFormulario("frmImportarU41", [] { return std::make_unique<HijoImportar>(HijoImportar::Cual::Retenciones); });
    core::RegistraFormulario("frasiscasillasefimp",
                             [] { return std::make_unique<HijoImportar>(HijoImportar::Cual::Casilla); });
    core::RegistraFormulario("frmImportarSocios", [] { return std::make_unique<HijoImportar>(HijoImportar::Cual::Socios); });
}

}  // namespace importers
