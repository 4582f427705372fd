#include "Listas.h"

#include "core/Enrutador.h"

namespace fixtura {

namespace {

class FormularioGrabado : public core::FormularioHijo {
public:
    FormularioGrabado(FormulariosGrabados& g, std::string clave) : g_(g) { a_.clave = std::move(clave); }
    void Asigna(std::string_view propiedad, const vb::Variant& valor) override {
        a_.propiedades[std::string(propiedad)] = valor.isNull() ? "<null>" : valor.toText();
    }
    vb::Variant Lee(std::string_view) const override { return vb::Variant(std::string()); }
    void MuestraModal() override {
        g_.aperturas.push_back(a_);
        if (g_.alMostrar) g_.alMostrar(a_);
    }

private:
    FormulariosGrabados& g_;
    Apertura a_;
};

}  // namespace

FormulariosGrabados::FormulariosGrabados(std::vector<std::string> claves, std::function<void(const Apertura&)> f)
    : alMostrar(std::move(f)), claves_(std::move(claves)) {
    for (const std::string& c : claves_)
        core::RegistraFormulario(c, [this, c] { return std::make_unique<FormularioGrabado>(*this, c); });
}

FormulariosGrabados::~FormulariosGrabados() {
    for (const std::string& c : claves_) core::RegistraFormulario(c, {});
}

void ConListas::SetUp() {
    ConInstalacion::SetUp();
    m = std::make_unique<model::DeclaracionModelo>();
    m->sRuc = kRuc;
    m->sPeriodo = "2007";
    m->sFormulario = "0941";
    m->iAccion = 1;
    listas = std::make_unique<questions::Listas>(*m, db());
}

void ConListas::TearDown() {
    listas.reset();
    m.reset();
    ConInstalacion::TearDown();
}

void ConListas::Enlaza(const std::string& dataControl, const std::string& fuente, std::vector<std::string> valores) {
    m->RecordSource[dataControl] = fuente;
    m->RecordParams[dataControl] = std::move(valores);
    m->OnEnlaza(dataControl);
}

}  // namespace fixtura
