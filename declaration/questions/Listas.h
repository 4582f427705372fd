#pragma once
// The thirteen complementary lists of the declaration form, on the form model: rentals, write-offs,
// shrinkage, royalties, extraordinary losses, the two financial-operation lists, partners,
// vehicles, dividend-distribution retentions, non-resident beneficiaries, hydrocarbon blocks and
// mining concessions. Constructing a Listas makes every list and takes over the refresh of their
// data controls: when the loading or a question binds a list's data control (the model's
// OnEnlaza), the list re-reads its rows; any other data control goes to the handler that was
// there before. It also attaches the rentals question (OptAlquileres).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ListaDetalle.h"

namespace questions {

class Listas {
public:
    Listas(model::DeclaracionModelo& m, jet::Database& db);
    ~Listas();
    Listas(const Listas&) = delete;
    Listas& operator=(const Listas&) = delete;

    // A list by its data control, grid or button array name; std::out_of_range when none.
    ListaDetalle& Lista(std::string_view nombre);
    ListaDetalle* Busca(std::string_view nombre);
    const std::vector<std::unique_ptr<ListaDetalle>>& Todas() const { return listas_; }

    // The rentals question: "Si" shows tab 6 of SSTab4 and opens it, "No" hides and closes it;
    // the rows stay.
    void OptAlquileres_Click(int i);

private:
    model::DeclaracionModelo& m_;
    std::vector<std::unique_ptr<ListaDetalle>> listas_;
    std::function<void(const std::string&)> previo_;
};

// The lists, by their groups (each in its own file).
std::vector<std::unique_ptr<ListaDetalle>> ListasSimples(model::DeclaracionModelo& m, jet::Database& db);
std::vector<std::unique_ptr<ListaDetalle>> ListasOperaciones(model::DeclaracionModelo& m, jet::Database& db);
std::unique_ptr<ListaDetalle> ListaNoDomiciliados(model::DeclaracionModelo& m, jet::Database& db);
std::vector<std::unique_ptr<ListaDetalle>> ListasAnexos(model::DeclaracionModelo& m, jet::Database& db);

}  // namespace questions
