/*
 * A read-only list over the shared database. Refresca loads the record source from Fuente into
 * datos_, resets the current cell and calls the Vista hook. fila_ and col_ track the current cell,
 * and refrescando_ keeps RowColChange from firing during Refresca and Situa. Buttons reach Nuevo,
 * Modificar, Eliminar and Importar through Click. Each of these opens the record form through
 * Abre, or deletes the current row, and then refreshes. Def() supplies the table, columns,
 * parameters, key conditions and messages.
 */
#include "ListaDetalle.h"

#include "common/Sentencias.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace common {

// db_ is a reference, so the Database must outlive the list. The data control is only read.
ListaDetalle::ListaDetalle(jet::Database& db) : db_(db) {
    datos_.SetDatabase(&db_);
    datos_.SetReadOnly(true);
}

ListaDetalle::~ListaDetalle() = default;

void ListaDetalle::MueveA(int fila, int col) {
    // Moving to the same cell does nothing. A real move raises RowColChange only outside a
    // refresh.
    if (fila == fila_ && col == col_) return;
    fila_ = fila;
    col_ = col;
    if (!refrescando_) RowColChange();
}

vb::Variant ListaDetalle::Valor(std::string_view campo) const {
    // There is no current row when fila_ is -1 after an empty refresh, and no such column when the
    // field is unknown. Both give Null, which Texto turns into "".
    if (fila_ < 0 || fila_ >= datos_.RowCount()) return vb::Variant(vb::Null{});
    const int f = datos_.FieldIndex(campo);
    if (f < 0) return vb::Variant(vb::Null{});
    return datos_.Value(fila_, f);
}

std::string ListaDetalle::Texto(std::string_view campo) const {
    const vb::Variant v = Valor(campo);
    if (v.isNull() || v.isEmpty()) return {};
    // Dates come out as dd/mm/yyyy, the same text the Fecha key condition compares against.
    if (v.kind() == vb::Variant::Kind::Date) return vb::FormatDate(v.toDate(), "dd/mm/yyyy");
    return v.toText();
}

std::string ListaDetalle::TextoColumna(int columna) const {
    const auto& columnas = Def().columnas;
    if (columna < 0 || columna >= static_cast<int>(columnas.size())) return {};
    return Texto(columnas[static_cast<size_t>(columna)].campo);
}

// The default supplies no values, whatever the field.
std::vector<ValorLista> ListaDetalle::Valores(std::string_view) const { return {}; }

void ListaDetalle::Refresca() {
    auto [fuente, valores] = Fuente();
    datos_.SetDatabaseName(RutaBase());
    refrescando_ = true;
    try {
        datos_.SetRecordSource(std::move(fuente), std::move(valores));
        // On an SQL error the source is emptied and refreshed, so the grid shows no rows and the
        // error message follows.
        datos_.Refresh();
    } catch (const jet::Error& e) {
        datos_.SetRecordSource({});
        datos_.Refresh();
        MuestraErrorSQL(e);
    }
    // The first row becomes current, or -1 when the list is empty.
    fila_ = datos_.RowCount() > 0 ? 0 : -1;
    col_ = 0;
    // Vista runs while refrescando_ is still set, so moves it makes raise no RowColChange.
    if (Vista) Vista();
    refrescando_ = false;
}

void ListaDetalle::Click(int indice) {
    // Button indexes 0 to 3. Any other index is ignored.
    switch (indice) {
    case 0: Nuevo(); break;
    case 1: Modificar(); break;
    case 2: Eliminar(); break;
    case 3: Importar(); break;
    default: break;
    }
}

void ListaDetalle::Abre(int accion, const std::vector<vb::Variant>& parametros, const std::string& clave,
                        const std::string& ruc) {
    // An empty taxpayer number or key means the list's own Ruc() and Def().clave.
    Enruta(ruc.empty() ? Ruc() : ruc, accion, clave.empty() ? Def().clave : clave, parametros);
}

std::vector<vb::Variant> ListaDetalle::ParametrosVacios() const {
    // One empty text per form parameter, for a new record.
    return std::vector<vb::Variant>(Def().parametros.size(), vb::Variant(std::string()));
}

std::vector<vb::Variant> ListaDetalle::ParametrosFila() const {
    std::vector<vb::Variant> p;
    for (const std::string& c : Def().parametros) p.emplace_back(Texto(c));
    return p;
}

void ListaDetalle::Nuevo() {
    Abre(1, ParametrosVacios());
    Refresca();
}

void ListaDetalle::Modificar() {
    // When Def().nulo names a column and the current row holds Null there, no form opens.
    if (!Def().nulo.empty() && Valor(Def().nulo).isNull()) return;
    Abre(2, ParametrosFila());
    Refresca();
}

bool ListaDetalle::Confirma(const std::string& texto, bool siPorDefecto, bool conIcono) const {
    // Without siPorDefecto the default is the second button, No.
    const int botones = ui::vbYesNo | (conIcono ? ui::vbQuestion : 0) | (siPorDefecto ? 0 : ui::vbDefaultButton2);
    return ui::MsgBox(texto, botones, Caption()) == ui::vbYes;
}

void ListaDetalle::Error(const std::string& texto) const { Mensaje(texto, "Error"); }

bool ListaDetalle::Ejecuta(const std::string& sql, const jet::Params& valores) {
    return EjecutaSQL(db_, sql, valores);
}

void ListaDetalle::CondicionesFila(const std::vector<CondicionClave>& condiciones, std::string& sql,
                                   jet::Params& p) const {
    for (const CondicionClave& c : condiciones) {
        const vb::Variant v = Valor(c.campo);
        switch (c.tipo) {
        case CondicionClave::Tipo::Numero:
            sql += " AND " + c.campo + "=?";
            // The value is bound as it stands, keeping its type.
            p.push_back(v);
            break;
        case CondicionClave::Tipo::Texto: {
            // A key column left Null by the record form matches the row's empty cell.
            const std::string t = Texto(c.campo);
            sql += " AND (" + c.campo + "=? OR (" + c.campo + " IS NULL AND ?=''))";
            // Each ? takes its own value, so the text is bound twice: once for the equality and
            // once for the empty test.
            p.emplace_back(t);
            p.emplace_back(t);
            break;
        }
        case CondicionClave::Tipo::Fecha:
            // The stored date is formatted on the database side and compared with the dd/mm/yyyy
            // text from Texto.
            sql += " AND format(" + c.campo + ",'dd/mm/yyyy')=?";
            p.emplace_back(Texto(c.campo));
            break;
        }
    }
}

bool ListaDetalle::BorraFila() {
    const ClaveDeclaracion clave = ClaveFilas();
    // The key values come first, then each row condition's values, matching the order of the
    // placeholders in sql.
    jet::Params p = clave.Parametros();
    std::string sql = "Delete * from " + Def().tabla + clave.Donde();
    CondicionesFila(Def().condiciones, sql, p);
    if (!Ejecuta(sql, p)) return false;
    // FilasBorradas runs only after the delete succeeded.
    FilasBorradas();
    return true;
}

bool ListaDetalle::HayFilaActual() const {
    const DefinicionLista& d = Def();
    const std::string columna =
        !d.columnaSeleccion.empty() ? d.columnaSeleccion : (d.columnas.empty() ? std::string() : d.columnas.front().campo);
    return !Texto(columna).empty();
}

void ListaDetalle::Eliminar() {
    // The no-rows message is used only when Def sets one; otherwise the selection check below
    // reports.
    if (!Def().sinFilas.empty() && RecordCount() == 0) {
        Error(Def().sinFilas);
        return;
    }
    if (!HayFilaActual()) {
        Error(kSeleccioneEliminar);
        return;
    }
    if (!Confirma(Def().confirmacion)) return;
    // The list is refreshed whether or not the delete succeeded.
    BorraFila();
    Refresca();
}

bool ListaDetalle::ModificaFila(int& posicion) {
    // Returns false only when a row must still be chosen; true covers both the no-rows message and
    // an opened form. posicion stays 0 unless a row was opened; it is then that row, for Situa
    // after the refresh.
    posicion = 0;
    if (RecordCount() == 0) {
        Error(kSinDatosModificar);
        return true;
    }
    if (!HayFilaActual()) {
        Error(kSeleccioneModificar);
        return false;
    }
    posicion = Fila();
    Abre(2, ParametrosFila());
    Refresca();
    return true;
}

bool ListaDetalle::EliminaFila(const std::function<bool()>& confirma) {
    if (RecordCount() == 0) {
        Error(kSinDatosEliminar);
        return true;
    }
    if (!HayFilaActual()) {
        Error(kSeleccioneEliminar);
        return false;
    }
    // Declining the confirmation still returns true, with nothing deleted.
    if (confirma()) {
        BorraFila();
        Refresca();
    }
    return true;
}

void ListaDetalle::Situa(int posicion) {
    // An out-of-range position or the current row is ignored. refrescando_ keeps this move from
    // raising RowColChange.
    if (posicion < 0 || posicion >= RecordCount() || posicion == fila_) return;
    refrescando_ = true;
    fila_ = posicion;
    if (Vista) Vista();
    refrescando_ = false;
}

}  // namespace common
