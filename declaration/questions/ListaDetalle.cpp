/*
 * Adapts the generic detail list to the declaration form model. The list's query and bound values
 * come from the model's RecordSource and RecordParams, looked up by the data control's name, and
 * its column value items come from ValoresColumna. Routing, messages and statements go through the
 * program globals and EjecutaSQL. The constructor disables the buttons when the definition says
 * the list starts closed, so they stay off until the list's question turns them on.
 */
#include "ListaDetalle.h"

#include "Cuestionario.h"
#include "core/Configuracion.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"

namespace questions {

using core::Prog;

ListaDetalle::ListaDetalle(model::DeclaracionModelo& m, jet::Database& db, DefinicionLista def)
    : common::ListaDetalle(db), m_(m), def_(std::move(def)) {
    if (def_.cerradaAlAbrir) m_.HabilitaBotones(def_.botones, def_.numBotones, false);
}

ListaDetalle::~ListaDetalle() = default;

void ListaDetalle::Click(int indice) {
    // Index 3 (Importar) is dropped on a list of three or fewer buttons; every other index goes to
    // the base click.
    if (indice == 3 && def_.numBotones <= 3) return;
    common::ListaDetalle::Click(indice);
}

std::vector<common::ValorLista> ListaDetalle::Valores(std::string_view nombre) const {
    std::vector<common::ValorLista> v;
    auto it = m_.ValoresColumna.find(nombre);
    // A column the model has no values for gives an empty list.
    if (it == m_.ValoresColumna.end()) return v;
    v.reserve(it->second.size());
    for (const auto& i : it->second) v.push_back({vb::Variant(i.valor), i.texto});
    return v;
}

std::pair<std::string, jet::Params> ListaDetalle::Fuente() const {
    jet::Params valores;
    // A data control with no stored query gives empty text and no values; stored values are bound
    // in their stored order.
    auto p = m_.RecordParams.find(def_.dataControl);
    if (p != m_.RecordParams.end())
        for (const std::string& v : p->second) valores.emplace_back(v);
    auto f = m_.RecordSource.find(def_.dataControl);
    return {f == m_.RecordSource.end() ? std::string() : f->second, std::move(valores)};
}

std::string ListaDetalle::RutaBase() const { return Prog().gsRutaBase; }

void ListaDetalle::Enruta(const std::string& ruc, int accion, const std::string& clave,
                          const std::vector<vb::Variant>& parametros) {
    core::AbrirFormulario(ruc, accion, clave, "", "", m_.bHistorico, m_.sCorrel, parametros);
}

void ListaDetalle::Mensaje(const std::string& texto, const std::string& titulo) const {
    // Uses the utility's message box when goUtil is present, otherwise a plain OK box.
    if (Prog().goUtil) Prog().goUtil->MuestraMensaje(texto, titulo, 1, 1, 1);
    else ui::MsgBox(texto, ui::vbOKOnly, titulo);
}

bool ListaDetalle::Ejecuta(const std::string& sql, const jet::Params& valores) { return EjecutaSQL(db_, sql, valores); }

bool ListaDetalle::EjecutaEnTransaccion(const std::vector<std::pair<std::string, jet::Params>>& sentencias) {
    return common::EjecutaEnTransaccion(db_, [&] {
        for (const auto& [sql, p] : sentencias) {
            // gsSQL is set before each statement, so after a failure it holds the statement that
            // failed; dbFailOnError makes that failure raise, which ends the loop.
            Prog().gsSQL = sql;
            db_.Execute(sql, jet::dbFailOnError, p);
        }
    });
}

}  // namespace questions
