/*
 * Creates each list of the form in a fixed order (ListasSimples, ListasOperaciones, the
 * non-resident list, ListasAnexos) and owns them. Busca walks that order and returns the first
 * list whose data control, grid or button array name matches, regardless of case. The constructor
 * wraps the model's OnEnlaza and keeps the earlier handler in previo_. The destructor restores
 * that handler and detaches the rentals option.
 */
#include "Listas.h"

#include <stdexcept>

#include "vb/vb.h"

namespace questions {

Listas::Listas(model::DeclaracionModelo& m, jet::Database& db) : m_(m) {
    auto agrega = [this](std::vector<std::unique_ptr<ListaDetalle>> v) {
        for (auto& l : v) listas_.push_back(std::move(l));
    };
    agrega(ListasSimples(m, db));
    agrega(ListasOperaciones(m, db));
    listas_.push_back(ListaNoDomiciliados(m, db));
    agrega(ListasAnexos(m, db));
    previo_ = m_.OnEnlaza;
    m_.OnEnlaza = [this](const std::string& dataControl) {
        if (ListaDetalle* l = Busca(dataControl)) l->Refresca();
        else if (previo_) previo_(dataControl);
    };
    m_.Opcion("OptAlquileres").OnClick = [this](int i) { OptAlquileres_Click(i); };
}

Listas::~Listas() {
    m_.OnEnlaza = previo_;
    m_.Opcion("OptAlquileres").OnClick = nullptr;
}

ListaDetalle* Listas::Busca(std::string_view nombre) {
    for (auto& l : listas_) {
        const DefinicionLista& d = l->Def();
        if (vb::EqualsNoCase(d.dataControl, nombre) || vb::EqualsNoCase(d.grid, nombre) ||
            vb::EqualsNoCase(d.botones, nombre))
            return l.get();
    }
    return nullptr;
}

ListaDetalle& Listas::Lista(std::string_view nombre) {
    if (ListaDetalle* l = Busca(nombre)) return *l;
    throw std::out_of_range("no list named " + std::string(nombre));
}

void Listas::OptAlquileres_Click(int i) {
    // Any option index other than 0 and 1 leaves tab 6 untouched.
    if (i != 0 && i != 1) return;
    model::Pestanas& t = m_.Tab("SSTab4");
    t.SetTabVisible(6, i == 1);
    t.SetTabOpen(6, i == 1);
}

}  // namespace questions
