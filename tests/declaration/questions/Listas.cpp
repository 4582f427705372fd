/*
 * Builds the list fixture's model for kRuc, period 2007, form 0941 and action 1, with its lists.
 * Enlaza stores a data control's source and parameters in the model before OnEnlaza is called.
 */
#include "Listas.h"

#include "core/Enrutador.h"

namespace fixtura {

void ConListas::SetUp() {
    ConInstalacion::SetUp();
    NuevoModelo();
}

void ConListas::NuevoModelo() {
    // The old lists go before the model they were built over is replaced.
    listas.reset();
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
