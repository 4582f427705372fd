// The hydrocarbon block and mining concession lists.
#include "Listas.h"

namespace questions {

std::vector<std::unique_ptr<ListaDetalle>> ListasAnexos(decl::DeclaracionModelo& m, jet::Database& db) {
    std::vector<std::unique_ptr<ListaDetalle>> v;
    DefinicionLista h;
    h.dataControl = "dtaHidrocarburos";
    h.grid = "grdHidrocarburos";
    h.botones = "cmdHidrocarburos";
    v.push_back(std::make_unique<ListaDetalle>(m, db, std::move(h)));
    DefinicionLista mi;
    mi.dataControl = "dtaMineria";
    mi.grid = "grdMineria";
    mi.botones = "cmdMineria";
    v.push_back(std::make_unique<ListaDetalle>(m, db, std::move(mi)));
    return v;
}

}  // namespace questions
