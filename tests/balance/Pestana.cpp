/*
 * Builds the trial-balance tab fixture. After the base setup fills the chart rows, it makes a
 * declaration model for kRuc, period 2007 and form 0941 with iAccion 1, and builds the tab over
 * that model and the database. AbreDetalle runs the real editor modally and returns whether it
 * stored. Abre binds the grid's data control and shows the sums, which Pies and Casillas read
 * back.
 */
#include "Pestana.h"

#include "balance/Balance.h"
#include "balance/ui/frmDetalleBalance.h"

namespace prueba {

void ConPestana::SetUp() {
    ConBalance::SetUp();
    Catalogo();
    Rellena();
    m = std::make_unique<model::DeclaracionModelo>();
    m->sRuc = kRuc;
    m->sPeriodo = "2007";
    m->sFormulario = "0941";
    m->iAccion = 1;
    tab = std::make_unique<balance::PestanaBalance>(*m, db());
    tab->AbreDetalle = [] {
        balance::frmDetalleBalance editor;
        editor.ShowModal();
        return editor.Grabo();
    };
}

void ConPestana::TearDown() {
    // The tab is released before the model it was built over.
    tab.reset();
    m.reset();
    ConBalance::TearDown();
}

void ConPestana::Abre() {
    m->RecordSource["dtaBalanceAPP"] = "SELECT * FROM TMPF945BALANCE ";
    m->OnEnlaza("dtaBalanceAPP");
    tab->MuestraTotalesBalance();
}

std::array<std::string, 14> ConPestana::Pies() const {
    std::array<std::string, 14> p;
    for (std::size_t k = 0; k < p.size(); ++k) {
        auto it = m->PieBalance.find(balance::kColumnas[k]);
        p[k] = it == m->PieBalance.end() ? "<none>" : it->second;
    }
    return p;
}

std::array<std::string, 4> ConPestana::Casillas() const {
    std::array<std::string, 4> c;
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = m->TxtValor(balance::kCasillasResultado[i]).Texto();
    return c;
}

}  // namespace prueba
