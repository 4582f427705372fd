/*
 * Holds the account editor's working copy of the trial balance. CargaCuentas reads the table into
 * cuentas_, and Selecciona copies one account into the fourteen boxes and opens them by its kind.
 * Every text change goes through fija, which notifies OnCaja and cascades the recomputation from
 * the entered boxes to the sums, the balances and the result pair. Graba writes the boxes back to
 * the table and to cuentas_, then advances the selection.
 */
#include "balance/EditorCuentas.h"

#include <algorithm>
#include <utility>

#include "balance/Balance.h"
#include "vb/vb.h"

namespace balance {

namespace {

// indica() returns a reference, so the no-selection case needs an object that outlives the call.
const std::string kSinTipo;

}  // namespace

EditorCuentas::EditorCuentas(jet::Database& db, std::string formulario)
    : db_(db), formulario_(std::move(formulario)) {}

void EditorCuentas::CargaCuentas() {
    std::vector<CuentaEditor> cuentas;
    jet::Recordset rs = db_.OpenRecordset("Select * From TMPF945BALANCE ", jet::dbOpenSnapshot);
    const int codigo = rs.FieldIndex("codigo"), descrip = rs.FieldIndex("descrip");
    std::array<int, kCajas> campos{};
    for (std::size_t k = 0; k < kColumnas.size(); ++k) campos[k] = rs.FieldIndex(kColumnas[k]);
    for (; !rs.Eof(); rs.MoveNext()) {
        CuentaEditor c;
        c.codigo = rs[codigo].toText();
        c.descrip = rs[descrip].toText();
        for (std::size_t k = 0; k < campos.size(); ++k) c.montos[k] = rs[campos[k]].toText();
        cuentas.push_back(std::move(c));
    }
    rs.Close();
    // Kinds are read after the snapshot is closed, with one lookup per account.
    for (CuentaEditor& c : cuentas) c.indica = LeeIndicaCuenta(db_, c.codigo, formulario_);
    // The list keeps itself in order of code as the user reads it (codes are digits).
    std::stable_sort(cuentas.begin(), cuentas.end(),
                     [](const CuentaEditor& a, const CuentaEditor& b) { return a.codigo < b.codigo; });
    cuentas_ = std::move(cuentas);
    seleccion_ = -1;
}

int EditorCuentas::Preselecciona(const std::string& codigo) {
    if (codigo.empty()) return -1;
    for (int i = 0; i < iNumCuentas(); ++i)
        if (vb::Trim(vb::Left(cuentas_[static_cast<std::size_t>(i)].codigo, 4)) == codigo) {
            Selecciona(i);
            return i;
        }
    return -1;
}

const std::string& EditorCuentas::indica() const {
    return seleccion_ < 0 ? kSinTipo : cuentas_[static_cast<std::size_t>(seleccion_)].indica;
}

void EditorCuentas::Selecciona(int i) {
    if (i < 0 || i >= iNumCuentas()) return;
    seleccion_ = i;
    // The amounts first, each write running its recomputation with the new account's kind; the
    // stored values written later replace what those wrote.
    const CuentaEditor& c = cuentas_[static_cast<std::size_t>(i)];
    const std::array<std::string, kCajas> montos = c.montos;
    for (int n = 0; n < kCajas; ++n) fija(n, vb::Trim(montos[static_cast<std::size_t>(n)]));
    // Then the kind: which boxes are typed into, and which are emptied.
    auto abre = [this](int n) { estado(n, true); };
    auto bloquea = [this](int n) { estado(n, false); };
    auto vacia = [this](int n) {
        fija(n, "");
        estado(n, false);
    };
    const std::string tipo = c.indica;
    if (tipo == "1") {
        for (int n : {0, 1, 2, 3, 8, 9}) abre(n);
        for (int n : {4, 5, 6, 7, 10, 11}) bloquea(n);
        for (int n : {12, 13}) vacia(n);
    } else if (tipo == "2") {
        // A result-by-nature account has no opening balances and no balance-sheet result, so those
        // boxes are cleared.
        for (int n : {0, 1}) vacia(n);
        for (int n : {2, 3, 8, 9}) abre(n);
        for (int n : {4, 5, 6, 7, 12, 13}) bloquea(n);
        for (int n : {10, 11}) vacia(n);
    } else {
        for (int n = 0; n < kCajas; ++n) vacia(n);
    }
}

void EditorCuentas::Escribe(int caja, const std::string& texto) { fija(caja, texto); }

void EditorCuentas::fija(int caja, const std::string& texto) {
    Caja& c = cajas_.at(static_cast<std::size_t>(caja));
    // fija is the only writer of box texts, so every change, including the cascade's own writes,
    // passes through this check and the OnCaja call.
    if (c.texto == texto) return;
    c.texto = texto;
    if (OnCaja) OnCaja(caja);
    switch (caja) {
    // The cascade goes one level deep: the sums write boxes 4 and 5, which run RecalculaSaldos,
    // and the boxes that writes (6, 7 and 10 to 13) run nothing further.
    case 0: case 1: case 2: case 3: RecalculaSumasMayor(); break;
    case 4: case 5: case 8: case 9: RecalculaSaldos(); break;
    default: break;
    }
}

void EditorCuentas::estado(int caja, bool abierta) {
    Caja& c = cajas_[static_cast<std::size_t>(caja)];
    if (c.abierta == abierta) return;
    c.abierta = abierta;
    if (OnCaja) OnCaja(caja);
}

double EditorCuentas::valor(int caja) const { return Monto(vb::Variant(Texto(caja))); }

void EditorCuentas::RecalculaSumasMayor() {
    double debe = 0, haber = 0;
    if (indica() == "1") {
        debe = valor(0) + valor(2);
        haber = valor(1) + valor(3);
    } else if (indica() == "2") {
        debe = valor(2);
        haber = valor(3);
    }
    fija(4, TextoMonto(debe));
    // Writing box 4 already runs RecalculaSaldos with the old box 5; the write of box 5 runs it
    // again with both new values.
    fija(5, TextoMonto(haber));
}

void EditorCuentas::RecalculaSaldos() {
    const std::string& tipo = indica();
    if (tipo != "1" && tipo != "2") return;
    const double d = valor(4), h = valor(5);
    const double deudor = h >= d ? 0 : d - h;
    const double acreedor = h >= d ? h - d : 0;
    fija(6, TextoMonto(deudor));
    fija(7, TextoMonto(acreedor));
    // Example, kind "1": sums of 1500 and 200 give deudor 1300 and acreedor 0. With transfers of
    // 100 and 0, x is 1400, so box 10 gets "1400" and box 11 "0". A negative x, say -50, puts "0"
    // in the first box of the pair and "50" in the second.
    const double x = deudor - acreedor + valor(8) - valor(9);
    const int par = tipo == "1" ? 10 : 12;
    if (x < 0) {
        fija(par, "0");
        fija(par + 1, TextoMonto(-x));
    } else {
        fija(par, TextoMonto(x));
        fija(par + 1, "0");
    }
}

bool EditorCuentas::Graba() {
    if (seleccion_ < 0) return false;
    const int i = seleccion_;
    std::array<std::string, kCajas> montos;
    for (int n = 0; n < kCajas; ++n) montos[static_cast<std::size_t>(n)] = vb::Trim(Texto(n));
    // The table row is found by the code's first six characters, trimmed.
    const std::string codigo = vb::Trim(vb::Left(cuentas_[static_cast<std::size_t>(i)].codigo, 6));
    jet::Recordset rs =
        db_.OpenRecordset("Select * From TMPF945BALANCE where codigo=?", jet::dbOpenDynaset, {codigo});
    if (!rs.Eof()) {
        rs.Edit();
        for (std::size_t k = 0; k < kColumnas.size(); ++k) rs.SetField(kColumnas[k], montos[k]);
        rs.Update();
    }
    rs.Close();
    // The list entry takes the texts even when no row matched.
    cuentas_[static_cast<std::size_t>(i)].montos = montos;
    const std::string tipo = cuentas_[static_cast<std::size_t>(i)].indica;
    Selecciona(i + 1 < iNumCuentas() ? i + 1 : i);
    // Abierta here sees the boxes as opened by the kind of the newly shown account, while tipo is
    // the kind of the account just stored.
    foco_ = tipo == "1" && Abierta(0) ? 0 : tipo == "2" && Abierta(2) ? 2 : -1;
    return true;
}

}  // namespace balance
