#pragma once
// What the list tests share: the record forms opened through the router, recorded (key, action
// and every property they were given), with an optional action run while the form is "open"
// (as the user saving a row); and a model with the lists of the declaration of fixtura::kRuc.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../Fixtura.h"
#include "model/DeclaracionModelo.h"
#include "questions/Listas.h"
#include "vb/Variant.h"

namespace fixtura {

struct Apertura {
    std::string clave;
    std::map<std::string, std::string> propiedades;   // every property set by the router, as text
    std::string Prop(const std::string& p) const {
        auto it = propiedades.find(p);
        return it == propiedades.end() ? "<no>" : it->second;
    }
};

// Binds the given router keys to recording forms while it lives.
class FormulariosGrabados {
public:
    explicit FormulariosGrabados(std::vector<std::string> claves, std::function<void(const Apertura&)> alMostrar = {});
    ~FormulariosGrabados();
    std::vector<Apertura> aperturas;
    std::function<void(const Apertura&)> alMostrar;

private:
    std::vector<std::string> claves_;
};

// The form model of the stored declaration of kRuc with its lists; Enlaza binds a list's data
// control to a query as the loading does and refreshes it.
class ConListas : public ConInstalacion {
protected:
    void SetUp() override;
    void TearDown() override;
    void Enlaza(const std::string& dataControl, const std::string& fuente, std::vector<std::string> valores = {});
    std::unique_ptr<model::DeclaracionModelo> m;
    std::unique_ptr<questions::Listas> listas;
};

}  // namespace fixtura
