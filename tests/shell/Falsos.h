#pragma once
// Stand-ins for the windows other subsystems build (the declaration form, the print chooser):
// they note the properties they were given and whether they were shown, and show a modal window
// that is closed at once, so that the window under them takes over again as after the real one.
#include <map>
#include <string>
#include <vector>

#include "core/Enrutador.h"

namespace prueba {

struct Apertura {
    std::map<std::string, vb::Variant> propiedades;
    int mostrado = 0;
    bool abridorHabilitado = true;   // whether the window under it took input while it was shown
    int puntero = 0;                 // the screen pointer while it was shown
};

class VentanaFalsa : public core::FormularioHijo {
public:
    // `vaciaBarra`: the window empties the taxpayer of the status bar when it closes, as the
    // declaration window does whether or not anything was changed.
    VentanaFalsa(std::vector<Apertura>& registro, bool vaciaBarra) : registro_(registro), vaciaBarra_(vaciaBarra) {
        registro_.emplace_back();
    }
    void Asigna(std::string_view p, const vb::Variant& v) override { registro_.back().propiedades[std::string(p)] = v; }
    vb::Variant Lee(std::string_view p) const override {
        auto it = registro_.back().propiedades.find(std::string(p));
        return it == registro_.back().propiedades.end() ? vb::Variant() : it->second;
    }
    void MuestraModal() override;

private:
    std::vector<Apertura>& registro_;
    bool vaciaBarra_;
};

// Binds the stand-ins to the declaration and print openers. `declaracionVaciaBarra`: the stand-in
// declaration empties the taxpayer of the status bar when it closes, as the declaration window does
// (for the windows that show a taxpayer again once it has closed).
void RegistraFalsos(std::vector<Apertura>& declaraciones, std::vector<Apertura>& impresiones,
                    bool declaracionVaciaBarra = false);

}  // namespace prueba
