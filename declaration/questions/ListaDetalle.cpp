#include "ListaDetalle.h"

#include "Cuestionario.h"
#include "core/Enrutador.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace questions {

using core::Prog;

ListaDetalle::ListaDetalle(model::DeclaracionModelo& m, jet::Database& db, DefinicionLista def)
    : m_(m), db_(db), def_(std::move(def)) {
    datos_.SetDatabase(&db_);
    datos_.SetReadOnly(true);
    if (def_.cerradaAlAbrir) m_.HabilitaBotones(def_.botones, def_.numBotones, false);
}

ListaDetalle::~ListaDetalle() = default;

void ListaDetalle::MueveA(int fila, int col) {
    if (fila == fila_ && col == col_) return;
    fila_ = fila;
    col_ = col;
    if (!refrescando_) RowColChange();
}

vb::Variant ListaDetalle::Valor(std::string_view campo) const {
    if (fila_ < 0 || fila_ >= datos_.RowCount()) return vb::Variant(vb::Null{});
    const int f = datos_.FieldIndex(campo);
    if (f < 0) return vb::Variant(vb::Null{});
    return datos_.Value(fila_, f);
}

std::string ListaDetalle::Texto(std::string_view campo) const {
    const vb::Variant v = Valor(campo);
    if (v.isNull() || v.isEmpty()) return {};
    if (v.kind() == vb::Variant::Kind::Date) return vb::FormatDate(v.toDate(), "dd/mm/yyyy");
    return v.toText();
}

std::string ListaDetalle::TextoColumna(int columna) const {
    if (columna < 0 || columna >= static_cast<int>(def_.columnas.size())) return {};
    return Texto(def_.columnas[static_cast<size_t>(columna)].campo);
}

void ListaDetalle::Refresca() {
    const std::string& fuente = m_.RecordSource[def_.dataControl];
    jet::Params valores;
    for (const std::string& v : m_.RecordParams[def_.dataControl]) valores.emplace_back(v);
    datos_.SetDatabaseName(Prog().gsRutaBase);
    refrescando_ = true;
    try {
        datos_.SetRecordSource(fuente, std::move(valores));
        datos_.Refresh();
    } catch (const jet::Error& e) {
        datos_.SetRecordSource({});
        datos_.Refresh();
        common::MuestraErrorSQL(e);
    }
    fila_ = datos_.RowCount() > 0 ? 0 : -1;
    col_ = 0;
    if (Vista) Vista();
    refrescando_ = false;
}

void ListaDetalle::Click(int indice) {
    switch (indice) {
    case 0: Nuevo(); break;
    case 1: Modificar(); break;
    case 2: Eliminar(); break;
    case 3:
        if (def_.numBotones > 3) Importar();
        break;
    default: break;
    }
}

void ListaDetalle::Abre(int accion, const std::vector<vb::Variant>& parametros, const std::string& clave,
                        const std::string& ruc) {
    core::AbrirFormulario(ruc.empty() ? m_.sRuc : ruc, accion, clave.empty() ? def_.clave : clave, "", "",
                           m_.bHistorico, m_.sCorrel, parametros);
}

std::vector<vb::Variant> ListaDetalle::ParametrosVacios() const {
    return std::vector<vb::Variant>(def_.parametros.size(), vb::Variant(std::string()));
}

std::vector<vb::Variant> ListaDetalle::ParametrosFila() const {
    std::vector<vb::Variant> p;
    for (const std::string& c : def_.parametros) p.emplace_back(Texto(c));
    return p;
}

void ListaDetalle::Nuevo() {
    Abre(1, ParametrosVacios());
    Refresca();
}

void ListaDetalle::Modificar() {
    if (!def_.nulo.empty() && Valor(def_.nulo).isNull()) return;
    Abre(2, ParametrosFila());
    Refresca();
}

bool ListaDetalle::Confirma(const std::string& texto, bool siPorDefecto, bool conIcono) const {
    const int botones = ui::vbYesNo | (conIcono ? ui::vbQuestion : 0) | (siPorDefecto ? 0 : ui::vbDefaultButton2);
    return ui::MsgBox(texto, botones, m_.Caption) == ui::vbYes;
}

void ListaDetalle::Error(const std::string& texto) {
    if (Prog().goUtil) Prog().goUtil->MuestraMensaje(texto, "Error", 1, 1, 1);
    else ui::MsgBox(texto, ui::vbOKOnly, "Error");
}

void ListaDetalle::CondicionesFila(const std::vector<CondicionClave>& condiciones, std::string& sql,
                                   jet::Params& p) const {
    for (const CondicionClave& c : condiciones) {
        const vb::Variant v = Valor(c.campo);
        switch (c.tipo) {
        case CondicionClave::Tipo::Numero:
            sql += " AND " + c.campo + "=?";
            p.push_back(v);
            break;
        case CondicionClave::Tipo::Texto: {
            // A key column left Null by the record form matches the row's empty cell.
            const std::string t = Texto(c.campo);
            sql += " AND (" + c.campo + "=? OR (" + c.campo + " IS NULL AND ?=''))";
            p.emplace_back(t);
            p.emplace_back(t);
            break;
        }
        case CondicionClave::Tipo::Fecha:
            sql += " AND format(" + c.campo + ",'dd/mm/yyyy')=?";
            p.emplace_back(Texto(c.campo));
            break;
        }
    }
}

void ListaDetalle::EjecutaEnTransaccion(const std::vector<std::pair<std::string, jet::Params>>& sentencias) {
    try {
        jet::Transaction t(db_);
        for (const auto& [sql, p] : sentencias) {
            Prog().gsSQL = sql;
            db_.Execute(sql, jet::dbFailOnError, p);
        }
        t.Commit();
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
    }
}

bool ListaDetalle::BorraFila() {
    const common::ClaveDeclaracion clave = m_.Clave().Actual();
    jet::Params p = clave.Parametros();
    std::string sql = "Delete * from " + def_.tabla + clave.Donde();
    CondicionesFila(def_.condiciones, sql, p);
    return EjecutaSQL(db_, sql, p);
}

bool ListaDetalle::HayFilaActual() const {
    const std::string columna =
        !def_.columnaSeleccion.empty() ? def_.columnaSeleccion
                                       : (def_.columnas.empty() ? std::string() : def_.columnas.front().campo);
    return !Texto(columna).empty();
}

void ListaDetalle::Eliminar() {
    if (!def_.sinFilas.empty() && RecordCount() == 0) {
        Error(def_.sinFilas);
        return;
    }
    if (!HayFilaActual()) {
        Error("Tiene que seleccionar registro a eliminar.");
        return;
    }
    if (!Confirma(def_.confirmacion)) return;
    BorraFila();
    Refresca();
}

}  // namespace questions
