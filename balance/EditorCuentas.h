#pragma once
// The account editor's model: every account of the working trial balance with its fourteen amounts
// and its kind, in order of code, the fourteen boxes of the shown account (their texts and whether
// each is open to typing), and the recomputation that follows every change of a box.
//
//     balance::EditorCuentas e(db, "0941");
//     e.CargaCuentas();
//     e.Preselecciona("101");          // shows the account: its boxes, opened by its kind
//     e.Escribe(0, "1000");            // opening balance, debit: the sums, balances and pair follow
//     e.Graba();                       // stores the account and shows the next one
//
// Box n (0 to 13) holds amount column n of balance::kColumnas: 0-1 opening balances, 2-3
// movements, 4-5 ledger sums, 6-7 balances, 8-9 transfers and cancellations, 10-11 balance-sheet
// accounts, 12-13 results by nature. The kind opens the boxes typed into: "1" (balance account)
// the opening balances, movements and transfers, its result going to boxes 10-11; "2" (result by
// nature) the movements and transfers, its result going to boxes 12-13; any other kind none.
//
// A change of a box's text (written by Escribe, typed or set by the model itself) runs that box's
// recomputation at once: boxes 0 to 3 the ledger sums, boxes 4, 5, 8 and 9 the balances and the
// kind's pair. Writing the text a box already holds is no change. OnCaja tells the window of every
// change of a box's text or state as it happens.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "jet/Jet.h"

namespace balance {

struct CuentaEditor {
    std::string codigo;
    std::string descrip;
    std::array<std::string, 14> montos;   // as stored ("" for Null)
    std::string indica;                   // the kind in the chart; "" when the chart lacks it
};

class EditorCuentas {
public:
    static constexpr int kCajas = 14;

    EditorCuentas(jet::Database& db, std::string formulario);

    // Reads every row of the working table and the kind of each; the accounts come in order of
    // code, nothing selected. A database failure is a jet::Error.
    void CargaCuentas();
    int iNumCuentas() const { return static_cast<int>(cuentas_.size()); }
    const CuentaEditor& Cuenta(int i) const { return cuentas_.at(static_cast<std::size_t>(i)); }

    // The shown account (-1: none yet).
    int Seleccion() const { return seleccion_; }
    // Shows the first account whose code (its first four characters, trimmed) is `codigo`; none
    // when there is no such account or the code is empty. The index shown, or -1.
    int Preselecciona(const std::string& codigo);
    // Shows account i: the fourteen boxes take its amounts in order, then its kind opens, locks and
    // empties them. Out of range: nothing.
    void Selecciona(int i);

    const std::string& Texto(int caja) const { return cajas_.at(static_cast<std::size_t>(caja)).texto; }
    bool Abierta(int caja) const { return cajas_.at(static_cast<std::size_t>(caja)).abierta; }
    // A change of the box's text (the user's typing or the window's own write).
    void Escribe(int caja, const std::string& texto);

    // Stores the shown account: each box's trimmed text into its column of the account's first
    // row of the table (code, description, kind and control value untouched; no row, nothing
    // written), into the account's list entry, then shows the next account (the same at the last).
    // False when no account is shown. A database failure is a jet::Error, before anything changed.
    bool Graba();
    // The box that takes the focus after the last Graba: 0 when the stored account is of kind "1"
    // and box 0 is open, 2 when it is of kind "2" and box 2 is open; else -1.
    int Foco() const { return foco_; }

    std::function<void(int caja)> OnCaja;

private:
    struct Caja {
        std::string texto;
        bool abierta = true;
    };
    const std::string& indica() const;
    void fija(int caja, const std::string& texto);
    void estado(int caja, bool abierta);
    double valor(int caja) const;
    void RecalculaSumasMayor();
    void RecalculaSaldos();

    jet::Database& db_;
    std::string formulario_;
    std::vector<CuentaEditor> cuentas_;
    int seleccion_ = -1;
    int foco_ = -1;
    std::array<Caja, kCajas> cajas_;
};

}  // namespace balance
