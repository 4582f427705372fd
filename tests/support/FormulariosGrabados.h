#pragma once
// The router's windows replaced by recording ones, for the tests of the windows that open others:
// each opening is recorded (key, and every property the router set, as text) and an optional
// action runs while the form is "open" (as the user saving a row). Header only, like
// ProgramaPrueba.h: the test program links taxdesk's core (core/Enrutador.h).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Enrutador.h"
#include "vb/Variant.h"

namespace testsupport {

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
    explicit FormulariosGrabados(std::vector<std::string> claves, std::function<void(const Apertura&)> f = {})
        : alMostrar(std::move(f)), claves_(std::move(claves)) {
        for (const std::string& c : claves_)
            core::RegistraFormulario(c, [this, c] { return std::make_unique<Grabado>(*this, c); });
    }
    ~FormulariosGrabados() {
        for (const std::string& c : claves_) core::RegistraFormulario(c, {});
    }
    FormulariosGrabados(const FormulariosGrabados&) = delete;
    FormulariosGrabados& operator=(const FormulariosGrabados&) = delete;

    std::vector<Apertura> aperturas;
    std::function<void(const Apertura&)> alMostrar;
    // The result each window gives back (an empty text when null).
    std::function<vb::Variant(const Apertura&)> resultado;

private:
    class Grabado : public core::FormularioHijo {
    public:
        Grabado(FormulariosGrabados& g, std::string clave) : g_(g) { a_.clave = std::move(clave); }
        void Asigna(std::string_view propiedad, const vb::Variant& valor) override {
            a_.propiedades[std::string(propiedad)] = valor.isNull() ? "<null>" : valor.toText();
        }
        vb::Variant Lee(std::string_view) const override {
            return g_.resultado ? g_.resultado(a_) : vb::Variant(std::string());
        }
        void MuestraModal() override {
            g_.aperturas.push_back(a_);
            if (g_.alMostrar) g_.alMostrar(a_);
        }

    private:
        FormulariosGrabados& g_;
        Apertura a_;
    };

    std::vector<std::string> claves_;
};

}  // namespace testsupport
