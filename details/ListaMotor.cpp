/*
 * Runs a list window of box details from its description: it reads the declaration's rows of the
 * working table (filtered by the box when the description has one), keeps the total box's text,
 * and maps each button to the detail list's steps or to the router. Load must come first: it loads
 * the value lists, the rows and the total. Every button that acts ends in Termina, which puts the
 * current row back and computes the total again. Salir turns the total into the result the box
 * receives, marks the list closed and calls the window's unload hook.
 */
#include "ListaMotor.h"

#include "common/Sentencias.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace details {

namespace {

// The index of "&Salir", the one button that history mode leaves available.
constexpr int kSalir = 3;

// A total box's text read back as a number: its digit grouping dropped.
double LeeNumero(const std::string& texto) {
    // Example: "1,234,567" becomes "1234567" and reads back as 1234567.
    std::string limpio;
    for (char c : texto)
        if (c != ',') limpio += c;
    return vb::Val(limpio);
}

}  // namespace

MotorLista::MotorLista(const DescripcionLista& descripcion, jet::Database& db, const util::Utilitarios& util,
                       std::string periodo, std::string formulario)
    : common::ListaDetalle(db), d_(descripcion), util_(util), periodo_(std::move(periodo)),
      formulario_(std::move(formulario)) {}

// Lists without a caption function get an empty caption.
std::string MotorLista::CaptionVentana() const { return d_.caption ? d_.caption(sCasilla) : std::string(); }

// 0 when the description gives no help function.
int MotorLista::Ayuda() const { return d_.ayuda ? d_.ayuda(sCasilla) : 0; }

// kParametroCasilla is resolved here to the box the opener set in sCasilla, so "{casilla}" never
// reaches a statement.
std::string MotorLista::Casilla() const { return d_.casilla == kParametroCasilla ? sCasilla : d_.casilla; }

common::ClaveDeclaracion MotorLista::ClaveFilas() const { return common::ClaveDeclaracion(sRuc, periodo_, formulario_); }

std::string MotorLista::Donde(jet::Params& valores) const {
    const common::ClaveDeclaracion clave = ClaveFilas();
    std::string sql = clave.Donde();
    valores = clave.Parametros();
    // The values are appended in the order of the placeholders: the declaration key's values
    // first, then the box.
    if (!d_.casilla.empty()) {
        sql += " AND casilla=?";
        valores.emplace_back(Casilla());
    }
    return sql;
}

std::pair<std::string, jet::Params> MotorLista::Fuente() const {
    jet::Params valores;
    std::string sql = "SELECT * FROM " + d_.tabla + Donde(valores);
    return {std::move(sql), std::move(valores)};
}

std::string MotorLista::RutaBase() const { return core::Prog().gsRutaBase; }

void MotorLista::Enruta(const std::string& ruc, int accion, const std::string& clave,
                        const std::vector<vb::Variant>& parametros) {
    // The record form receives the box shown as its value argument only when casillaEnValor is
    // set; otherwise it receives an empty text.
    core::AbrirFormulario(ruc, accion, clave, d_.casillaEnValor ? sCasilla : std::string(), "", bHistorico, sCorrel,
                          parametros);
}

void MotorLista::FilasBorradas() { core::MarcaCambioDeclaracion(); }

void MotorLista::Mensaje(const std::string& texto, const std::string& titulo) const {
    util_.MuestraMensaje(texto, titulo, 1, 1, 1);
}

// Example: with d_.lista.parametros {"", "nro_ruc"} on "&Modificar" the form receives {"", the
// current row's nro_ruc}. For "&Nuevo" and the extras deLaFila is false, so a column name there
// hands over "" as well.
std::vector<vb::Variant> MotorLista::Parametros(const std::vector<std::string>& elementos, bool deLaFila) const {
    std::vector<vb::Variant> p;
    for (const std::string& e : elementos) {
        if (e == kParametroCasilla) p.emplace_back(sCasilla);
        else p.emplace_back(deLaFila && !e.empty() ? Texto(e) : std::string());
    }
    return p;
}

std::vector<vb::Variant> MotorLista::ParametrosFila() const { return Parametros(d_.lista.parametros, true); }

std::vector<common::ValorLista> MotorLista::Valores(std::string_view nombre) const {
    // The first entry with the name wins; unknown names give an empty list.
    for (const auto& [n, v] : valores_)
        if (n == nombre) return v;
    return {};
}

// ---- loading and the total ----------------------------------------------------------------------------

void MotorLista::Load() {
    // Cleared first so that a second Load does not leave older lists ahead of the new ones, which
    // Valores would return.
    valores_.clear();
    try {
        for (const ValoresColumna& v : d_.valores) valores_.emplace_back(v.nombre, v.carga(db_));
    } catch (const jet::Error& e) {
        // A failing value list is reported, yet the rows and the total are still loaded.
        common::MuestraErrorSQL(e);
    }
    Refresca();
    Totaliza();
}

void MotorLista::Totaliza() {
    if (d_.total.columna.empty()) {
        // No total column: the row count, e.g. "0" for an empty list.
        total_ = std::to_string(RecordCount());
    } else {
        // Cleared first so that a failing query or no rows leaves the total empty; sum over no
        // rows reads as Null.
        total_.clear();
        jet::Params valores;
        const std::string sql =
            "SELECT sum(val(" + d_.total.columna + ")) as total FROM " + d_.tabla + Donde(valores);
        try {
            jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
            if (!rs.Eof() && !rs.Field("total").isNull()) total_ = vb::Format(rs.Field("total"), d_.total.formato);
            rs.Close();
        } catch (const jet::Error& e) {
            common::MuestraErrorSQL(e);
        }
    }
    // The window's view is told after every computation, including one that failed.
    if (VistaTotal) VistaTotal();
}

// ---- buttons ------------------------------------------------------------------------------------------

const BotonExtra* MotorLista::Extra(int indice) const {
    for (const BotonExtra& b : d_.extras)
        if (b.indice == indice) return &b;
    return nullptr;
}

bool MotorLista::Habilitado(int indice) const { return indice == kSalir || !bHistorico; }

void MotorLista::Click(int indice) {
    // History mode makes every button but "&Salir" a no-op, including the extras.
    if (!Habilitado(indice)) return;
    switch (indice) {
    case 0: Nuevo(); break;
    case 1: Modificar(); break;
    case 2: Eliminar(); break;
    case kSalir: Salir(); break;
    default:
        // Indices with no extra button do nothing.
        if (const BotonExtra* b = Extra(indice)) AbreExtra(*b);
        break;
    }
}

void MotorLista::DblClick() {
    if (d_.dobleClicModifica && !bHistorico) Modificar();
}

void MotorLista::Termina(int posicion) {
    Situa(posicion);
    Totaliza();
}

void MotorLista::Nuevo() {
    // RecordCount is the count of the rows loaded; it counts a row added by a form only after the
    // Refresca that follows.
    if (d_.limite > 0 && RecordCount() >= d_.limite) {
        ui::MsgBox(d_.mensajeLimite + std::to_string(RecordCount()), ui::vbCritical, CaptionVentana());
    } else {
        Abre(1, Parametros(d_.parametrosNuevo, false));
        Refresca();
    }
    // Reached on both branches, so a refused "&Nuevo" still moves to the first row and recomputes
    // the total.
    Termina(0);
}

void MotorLista::Modificar() {
    int posicion = 0;
    // When the detail list refuses (no row, or a form that did not run), the position and the
    // total stay as they were.
    if (!ModificaFila(posicion)) return;
    Termina(d_.conservaPosicion ? posicion : 0);
}

void MotorLista::Eliminar() {
    if (!EliminaFila([this] { return Confirma(common::kConfirmaEliminar, true); })) return;
    Termina(0);
}

void MotorLista::AbreExtra(const BotonExtra& b) {
    Abre(b.accion, Parametros(b.parametros, false), b.clave);
    Refresca();
    Termina(0);
}

std::string MotorLista::Salir() {
    if (d_.totalAlSalir) Totaliza();
    std::string resultado = total_;
    // A per-box pattern takes the place of formatoResultado.
    const std::string formato = d_.formatoResultadoDe ? d_.formatoResultadoDe(sCasilla) : d_.formatoResultado;
    // Example: a total "12,345" is read back as 12345 before it is written with the pattern.
    if (!formato.empty() && !total_.empty()) resultado = vb::Format(vb::Variant(LeeNumero(total_)), formato);
    // Set before the unload hook so that Cerrada() is already true while the window unloads.
    cerrada_ = true;
    if (Descarga) Descarga();
    return resultado;
}

}  // namespace details
