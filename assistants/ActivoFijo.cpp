/*
 * Runs a fixed-asset grid from its description. Cells are kept as text in textos_, indexed from 1
 * by class and column, and every access goes through Celda's range checks. Cambia and Pon store a
 * text and then run the column's change chain. The chain's steps recompute a class's final balance
 * or total charge, clamp a percentage and sum the box total, and each recomputed cell is written
 * back through Pon so that its own chain follows. Carga fills the cells through that same path,
 * Aceptar rewrites the sub-box and class rows in one transaction, and Resultado hands back sTotal_
 * unless the load failed.
 */
#include "assistants/ActivoFijo.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/ClaveDeclaracion.h"
#include "common/Sentencias.h"
#include "core/Programa.h"
#include "model/Declaracion.h"
#include "schema/ControlValue.h"
#include "vb/vb.h"

namespace assistants {

namespace {

// Valor passes a cell through this pattern before Val, so every sum reads a cell the same way
// whatever its edit or display form.
constexpr const char* kFormaLectura = "##########0";    // how a cell is read into the sums
constexpr const char* kFormaTotal = "##,###,###,##0";   // a computed total
constexpr const char* kFormaResultado = "############0";
// Tope writes this text, whose value is exactly 100, so the chain it triggers runs Tope again
// without a further write.
constexpr const char* kTope = "100.00";

// The number a cell's text reads as in the sums.
double Valor(std::string_view texto) { return vb::Val(vb::FormatText(texto, kFormaLectura)); }

// Whitespace-only text counts as blank here, unlike the empty() checks in CalcularTotal and
// CalcularTotCarPer, where such a cell makes the class non-empty.
bool Blanco(std::string_view texto) { return vb::Trim(texto).empty(); }

}  // namespace

AsistenteActivo::AsistenteActivo(const DescripcionActivo& descripcion, jet::Database& db, std::string periodo,
                                 std::string formulario)
    : d_(descripcion), db_(db), periodo_(std::move(periodo)), formulario_(std::move(formulario)) {
    // Index 0 of textos_ and of each class vector is left unused, so classes and columns index
    // from 1 as the window numbers them; textos_[0] stays an empty vector.
    for (int c = 1; c <= kClases; ++c) textos_[static_cast<std::size_t>(c)].resize(d_.columnas.size() + 1);
}

const ColumnaActivo& AsistenteActivo::Columna(int columna) const {
    // Every cell access passes through here, so a column outside 1..Columnas() throws
    // std::out_of_range rather than reading past the description.
    if (columna < 1 || columna > Columnas()) throw std::out_of_range("columna fuera de la rejilla");
    return d_.columnas[static_cast<std::size_t>(columna - 1)];
}

int AsistenteActivo::ColumnaDe(PapelColumna papel) const {
    for (int k = 1; k <= Columnas(); ++k)
        if (Columna(k).papel == papel) return k;
    // A result of 0 means no column has that role; CalcularTotCarPer returns early on it, and a 0
    // passed on to Celda throws.
    return 0;
}

std::string& AsistenteActivo::Celda(int clase, int columna) {
    if (clase < 1 || clase > kClases) throw std::out_of_range("clase fuera de la rejilla");
    // This call is made only for its range check, so a bad column throws before textos_ is
    // indexed.
    Columna(columna);
    return textos_[static_cast<std::size_t>(clase)][static_cast<std::size_t>(columna)];
}

const std::string& AsistenteActivo::Texto(int clase, int columna) const {
    // The cast only reuses Celda's checks; Celda returns a reference and changes nothing.
    return const_cast<AsistenteActivo*>(this)->Celda(clase, columna);
}

// ---- forms ------------------------------------------------------------------------------------------

std::string AsistenteActivo::Edicion(int columna, std::string_view texto) const {
    const ColumnaActivo& c = Columna(columna);
    // Only a retirement differs: non-blank text is read through the edit pattern and its sign
    // dropped, so a retirement is always edited as a non-negative number, while blank text stays
    // as typed.
    if (c.papel != PapelColumna::Retiro) return vb::FormatText(texto, c.edicion);
    if (Blanco(texto)) return std::string(texto);
    return vb::CStr(std::fabs(vb::Val(vb::FormatText(texto, c.edicion))));
}

std::string AsistenteActivo::Muestra(int columna, std::string_view texto) const {
    const ColumnaActivo& c = Columna(columna);
    if (c.papel != PapelColumna::Retiro) return vb::FormatText(texto, c.muestra);
    if (Blanco(texto)) return std::string(texto);
    // The display form of a retirement formats the number read from the text through the column's
    // display pattern, rather than formatting the text itself.
    return vb::FormatNumber(vb::Val(texto), c.muestra);
}

std::string AsistenteActivo::FormaCargada(int columna, const vb::Variant& guardado) const {
    const ColumnaActivo& c = Columna(columna);
    // A stored Null or Empty loads as an empty cell, which the totals' empty checks keep apart
    // from a stored "0".
    if (guardado.isNull() || guardado.isEmpty()) return {};
    const std::string texto = guardado.toText();
    if (c.papel != PapelColumna::Retiro) return vb::FormatText(texto, c.carga);
    if (Blanco(texto)) return {};
    // Stored retirements load as their absolute value, matching what Edicion produces.
    return vb::FormatNumber(std::fabs(vb::Val(texto)), c.carga);
}

vb::Variant AsistenteActivo::FormaGuardada(int columna, std::string_view texto) const {
    // Whitespace-only text is stored as Null, so loading it back through FormaCargada gives an
    // empty cell.
    if (Blanco(texto)) return vb::Variant(vb::Null{});
    return vb::Variant(vb::FormatText(texto, Columna(columna).guardado));
}

// ---- the change chain -------------------------------------------------------------------------------

void AsistenteActivo::Cambia(int clase, int columna, const std::string& texto) {
    // Unlike Pon, this always runs the chain, even for an unchanged text, and does not call
    // muestraCelda.
    Celda(clase, columna) = texto;
    Cadena(clase, columna);
}

void AsistenteActivo::Pon(int clase, int columna, const std::string& texto) {
    std::string& celda = Celda(clase, columna);
    // Skipping an unchanged text is what ends the chain: a recomputed cell that already holds its
    // value triggers nothing further.
    if (celda == texto) return;
    celda = texto;
    // The window is told before the chain runs, so it sees cells in the order they are recomputed.
    if (muestraCelda) muestraCelda(clase, columna, texto);
    Cadena(clase, columna);
}

void AsistenteActivo::Cadena(int clase, int columna) {
    // Steps run in the column's listed order; a step that changes a cell recurses through Pon
    // before the next step runs.
    for (PasoCambio paso : Columna(columna).alCambiar) {
        switch (paso) {
        case PasoCambio::Saldo: CalcularTotal(clase); break;
        case PasoCambio::Cargo: CalcularTotCarPer(clase); break;
        case PasoCambio::Tope: Tope(clase, columna); break;
        case PasoCambio::TotalCasilla: CalculaTotalCasilla(); break;
        }
    }
}

void AsistenteActivo::Tope(int clase, int columna) {
    const std::string& t = Celda(clase, columna);
    // Example: "150" reads as 150, so the cell becomes "100.00" and the column's chain runs again;
    // that second pass reads 100 and stops.
    if (!t.empty() && vb::Val(t) > 100) Pon(clase, columna, kTope);
}

void AsistenteActivo::CalcularTotal(int clase) {
    const int destino = ColumnaDe(PapelColumna::SaldoFinal);
    bool vacia = true;
    double total = 0;
    for (int k = 1; k <= Columnas(); ++k) {
        const PapelColumna papel = Columna(k).papel;
        if (papel != PapelColumna::Suma && papel != PapelColumna::Retiro) continue;
        const std::string& t = Celda(clase, k);
        if (!t.empty()) vacia = false;
        // Example: amounts 1000 and 500 with a retirement "(300)" give 1000 + 500 - 300 = 1200;
        // Porcentaje, TotalCargo and SaldoFinal columns are skipped.
        total += papel == PapelColumna::Retiro ? -std::fabs(Valor(t)) : Valor(t);
    }
    // A negative balance is clamped to 0, so an amount of 100 and a retirement of 300 show "0";
    // only a class with every amount cell empty gets an empty balance.
    Pon(clase, destino, vacia ? std::string() : vb::FormatNumber(std::max(total, 0.0), kFormaTotal));
}

void AsistenteActivo::CalcularTotCarPer(int clase) {
    const int destino = ColumnaDe(PapelColumna::TotalCargo);
    if (destino == 0) return;
    bool vacia = true;
    double total = 0;
    for (int k = 1; k <= Columnas(); ++k) {
        if (!Columna(k).cargo) continue;
        const std::string& t = Celda(clase, k);
        if (!t.empty()) vacia = false;
        total += Valor(t);
    }
    // The total charge is not clamped and may be negative.
    Pon(clase, destino, vacia ? std::string() : vb::FormatNumber(total, kFormaTotal));
}

void AsistenteActivo::CalculaTotalCasilla() {
    const int saldo = ColumnaDe(PapelColumna::SaldoFinal);
    bool vacio = true;
    double suma = 0;
    for (int c = 1; c <= kClases; ++c) {
        const std::string& t = Celda(c, saldo);
        if (!Blanco(t)) vacio = false;
        suma += Valor(t);
    }
    total_ = vacio ? std::string() : vb::FormatNumber(std::max(suma, 0.0), kFormaTotal);
    // Without this flag, sTotal_ changes only in Aceptar.
    if (d_.sTotalSigueTotal) sTotal_ = total_;
    if (muestraTotal) muestraTotal(total_);
}

// ---- navigation -------------------------------------------------------------------------------------

DestinoEnter AsistenteActivo::Enter(int clase, int columna) const {
    switch (Columna(columna).enter) {
    // Tab breaks out to the default DestinoEnter, whose tab is true.
    case ReglaEnter::Tab: break;
    case ReglaEnter::Pagina2: return {false, 2, clase, columna + 1};
    case ReglaEnter::Pagina1Siguiente:
        // Class 9 has no next row, so it also ends in the default Tab destination.
        if (clase < kClases) return {false, 1, clase + 1, 1};
        break;
    }
    return {};
}

int AsistenteActivo::IzquierdaRejilla(int posicion, int anchoInterior) {
    // Example: position 45 with inner width 9405 gives -(45 * 9405 / 100) = -4232.25, rounded to
    // -4232; position 0 is taken as -23, giving 2163.15, rounded to 2163.
    const int p = posicion == 0 ? -23 : posicion;
    return static_cast<int>(vb::RoundHalfAway(-(static_cast<double>(p) * anchoInterior / 100.0)));
}

// ---- loading and accepting --------------------------------------------------------------------------

bool AsistenteActivo::Carga() {
    core::Programa& p = core::Prog();
    // The history flag and correlative in the key make a sent declaration read its history rows.
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_, bHistorico, sCorrel);
    std::vector<std::pair<int, std::vector<vb::Variant>>> leidas;
    try {
        const std::string sql = "SELECT * FROM " + clave.Tabla(d_.tabla) + clave.Donde() + " AND CASILLA=?";
        // gsSQL is set before the statement runs, so the error box can show it.
        p.gsSQL = sql;
        jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, clave.Parametros({d_.casilla}));
        for (; !rs.Eof(); rs.MoveNext()) {
            const vb::Variant& claseAct = rs["ClaseAct"];
            const double n = claseAct.isNull() ? 0 : vb::Val(claseAct.toText());
            // A Null class reads as 0 and is skipped, like classes outside 1 to 9 or with a
            // fraction.
            if (n < 1 || n > kClases || n != std::floor(n)) continue;
            std::vector<vb::Variant> fila;
            for (const ColumnaActivo& c : d_.columnas) fila.push_back(rs[c.campo]);
            // Rows are only collected here and the cells are written after the recordset closes,
            // so a failing read leaves every cell as it was.
            leidas.emplace_back(static_cast<int>(n), std::move(fila));
        }
        rs.Close();
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        fallo_ = true;
        return false;
    }
    for (const auto& [clase, fila] : leidas)
        for (int k = 1; k <= Columnas(); ++k) Pon(clase, k, FormaCargada(k, fila[static_cast<std::size_t>(k - 1)]));
    return true;
}

bool AsistenteActivo::Aceptar() {
    core::Programa& p = core::Prog();
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_);
    const int saldo = ColumnaDe(PapelColumna::SaldoFinal);
    // An empty box total means every final balance is blank; both deletes still run, but nothing
    // is written back.
    const bool escribe = !total_.empty();
    const bool escrito = common::EjecutaEnTransaccion(db_, [&] {
        model::AseguraCabecera(db_, clave, iAccion);
        std::string rangos;
        for (const auto& [desde, hasta] : d_.rangosSubcasillas)
            rangos += std::string(rangos.empty() ? " AND ( " : " OR ") + "(VAL(CASILLA) >= " + std::to_string(desde) +
                      " AND VAL(CASILLA) <= " + std::to_string(hasta) + ")";
        p.gsSQL = "DELETE * FROM DET" + clave.Donde() + rangos + " )";
        db_.Execute(p.gsSQL, jet::dbFailOnError, clave.Parametros());
        if (escribe)
            for (int c = 1; c <= kClases; ++c)
                model::GrabaCasillaDet(db_, clave, d_.clases[static_cast<std::size_t>(c - 1)].subcasilla,
                                       vb::Variant(Celda(c, saldo)));
        p.gsSQL = "DELETE * FROM " + d_.tabla + clave.Donde() + " AND CASILLA=?";
        db_.Execute(p.gsSQL, jet::dbFailOnError, clave.Parametros({d_.casilla}));
        // Returning here ends the transaction's work normally, with both deletes kept.
        if (!escribe) return;
        const std::string fila = "SELECT * FROM " + d_.tabla + clave.Donde() + " AND CASILLA=? AND CLASEACT=?";
        for (int c = 1; c <= kClases; ++c) {
            const std::string claseAct = std::to_string(c);
            p.gsSQL = fila;
            // After the delete above this query matches nothing, so the dynaset only serves AddNew
            // for one class row.
            jet::Recordset rs = db_.OpenRecordset(fila, jet::dbOpenDynaset, clave.Parametros({d_.casilla, claseAct}));
            rs.AddNew();
            rs.SetField("TIP_DOC_D", common::ClaveDeclaracion::kTipoDocumento);
            rs.SetField("Doc_id_d", clave.Ruc());
            rs.SetField("periodo", clave.Periodo());
            rs.SetField("Semana", 0);
            rs.SetField("Formulario", clave.Formulario());
            rs.SetField("Casilla", d_.casilla);
            rs.SetField("ClaseAct", claseAct);
            for (int k = 1; k <= Columnas(); ++k) rs.SetField(Columna(k).campo, FormaGuardada(k, Celda(c, k)));
            // cNumero is computed from the fields just set, so it must come after them.
            rs.SetField("cNumero", schema::CalculaCNumero(rs, 7));
            rs.Update();
            rs.Close();
        }
    });
    // On failure, sTotal_ keeps its previous value.
    if (!escrito) return false;
    sTotal_ = escribe ? vb::FormatText(total_, kFormaResultado) : std::string();
    return true;
}

vb::Variant AsistenteActivo::Resultado() const {
    // A default Variant is Empty, which the router takes as nothing handed back.
    if (fallo_) return {};
    return vb::Variant(sTotal_);
}

}  // namespace assistants
