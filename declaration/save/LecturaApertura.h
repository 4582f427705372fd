#pragma once
// What the next opening of a declaration will read from its stored rows, checked before the save
// commits them: every box that the declaration form sums from rows when it opens, as the routines
// of the calculation's table read them (calc::MotorCalculo::LeeSumasGuardadas: a box whose routine
// sums rows is checked by being in that table), and every amount box read from its stored row,
// each read as the form reads a box amount.
//
//     save::LecturaApertura(db, clave).Verifica();   // inside the save's transaction, last
//
// Verifica throws the overflow naming the first box that would read beyond the range of the
// amounts (common::ImporteFueraDeRango, "Desbordamiento del campo numérico. El importe de la
// casilla 128 está fuera de rango."); the save then rolls back, shows it and stores nothing. So a
// declaration whose save says it was stored opens again, whichever route stored its rows (the
// payment imports, the monthly assistants, the detail lists, the sub-box and loss assistants, the
// fixed-asset windows, the regime annexes).
//
// The boxes, in the order they are checked:
//   - those the routines sum, at present: 128, 131, 130, 126: the monthly rows of their kinds (ACTA);
//     103, 105: their sub-boxes 520 to 546 and 547 to 554; 108: the losses 881 to 890 (DET);
//     317, 328: the final balances of the asset classes (F945MOV_IME, F945MOVDA_IME);
//     504: the income tax of the hydrocarbon blocks (F941HIDROCAR), its base with that regime;
//     139 and 138: the mining concessions' balances due and in favour, and the ITAN not applied
//     (F941MINERIA), which those boxes take;
//   - every box shown as an amount that has a stored row (DET), read as its box amount.
// Cost: one query per box summed, and one over the declaration's box rows.
#include "common/ClaveDeclaracion.h"
#include "jet/Jet.h"

namespace save {

class LecturaApertura {
public:
    // The declaration of `clave` (a current one) in `db`.
    LecturaApertura(jet::Database& db, common::ClaveDeclaracion clave);

    // Throws the overflow naming the first box beyond the range; database errors reach the caller.
    void Verifica() const;

private:
    void Guardadas() const;

    jet::Database& db_;
    common::ClaveDeclaracion clave_;
};

}  // namespace save
