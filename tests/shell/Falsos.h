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
    explicit VentanaFalsa(std::vector<Apertura>& registro) : registro_(registro) { registro_.emplace_back(); }
    void Asigna(std::string_view p, const vb::Variant& v) override { registro_.back().propiedades[std::string(p)] = v; }
    vb::Variant Lee(std::string_view p) const override {
        auto it = registro_.back().propiedades.find(std::string(p));
        return it == registro_.back().propiedades.end() ? vb::Variant() : it->second;
    }
    void MuestraModal() override;

private:
    std::vector<Apertura>& registro_;
};

// Binds the stand-ins to the declaration and print openers.
void RegistraFalsos(std::vector<Apertura>& declaraciones, std::vector<Apertura>& impresiones);

}  // namespace prueba
