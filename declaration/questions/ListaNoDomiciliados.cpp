// The non-resident beneficiaries list.
#include "Listas.h"

namespace questions {

std::unique_ptr<ListaDetalle> ListaNoDomiciliados(decl::DeclaracionModelo& m, jet::Database& db) {
    DefinicionLista d;
    d.dataControl = "dtaNoDomiciliados";
    d.grid = "grdGastos";
    d.botones = "cmdNoDomic";
    return std::make_unique<ListaDetalle>(m, db, std::move(d));
}

}  // namespace questions
