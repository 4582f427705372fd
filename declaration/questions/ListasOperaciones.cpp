// The financial-operation, partner, vehicle and distribution lists.
#include "Listas.h"

namespace questions {

namespace {
DefinicionLista Nombres(const char* dc, const char* grid, const char* botones, int n = 3) {
    DefinicionLista d;
    d.dataControl = dc;
    d.grid = grid;
    d.botones = botones;
    d.numBotones = n;
    return d;
}
}  // namespace

std::vector<std::unique_ptr<ListaDetalle>> ListasOperaciones(decl::DeclaracionModelo& m, jet::Database& db) {
    std::vector<std::unique_ptr<ListaDetalle>> v;
    for (DefinicionLista d : {Nombres("dtaOperAdministradas", "grdOperAdministradas", "cmdOperAdminis"),
                              Nombres("dtaAdministradorOper", "grdAdmistOperaciones", "cmdAdministradorOper"),
                              Nombres("dtaSocios", "grdPricipalesSocios", "cmdSocios", 4),
                              Nombres("dtaVehiculos", "grdVehiculos", "cmdVehiculos"),
                              Nombres("dtaDistribucionUtilidades", "grdDistribucion", "cmdDistribucion", 4)})
        v.push_back(std::make_unique<ListaDetalle>(m, db, std::move(d)));
    return v;
}

}  // namespace questions
