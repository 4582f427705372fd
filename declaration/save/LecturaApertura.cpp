/*
 * Checks, inside the save's transaction, that the rows about to be committed read back within the
 * range of the amounts. Verifica first runs the calculation's reads of the boxes summed from rows
 * under the save key, then Guardadas reads each amount box's stored row; an overflow or database
 * error thrown by either step reaches the caller.
 */
#include "save/LecturaApertura.h"

#include <utility>

#include "calc/MotorCalculo.h"
#include "common/Casillas.h"
#include "common/Importes.h"
#include "model/DeclaracionModelo.h"
#include "vb/vb.h"

namespace save {

LecturaApertura::LecturaApertura(jet::Database& db, common::ClaveDeclaracion clave)
    : db_(db), clave_(std::move(clave)) {}

void LecturaApertura::Verifica() const {
    // The boxes summed from rows, as the calculation's routines read them.
    calc::MotorCalculo::LeeSumasGuardadas(db_, clave_);
    Guardadas();
}

// The stored rows of the boxes the form shows as amounts.
void LecturaApertura::Guardadas() const {
    jet::Recordset rs = db_.OpenRecordset("SELECT casilla, i_valor FROM " + clave_.Tabla("DET") + clave_.Donde(),
                                          jet::dbOpenSnapshot, clave_.Parametros());
    for (; !rs.Eof(); rs.MoveNext()) {
        // The box number is taken from the text of the casilla column by Val, so a number the
        // model does not have is skipped next.
        const int n = static_cast<int>(vb::Val(rs["casilla"].toText()));
        if (!model::DeclaracionModelo::TieneCasilla(n)) continue;
        // Only boxes shown as amounts (thousands, parentheses or signed) are read; any other
        // display kind is left alone.
        const common::Muestra muestra = common::FichaCasilla(n).muestra;
        if (muestra != common::Muestra::Miles && muestra != common::Muestra::Parentesis &&
            muestra != common::Muestra::ConSigno)
            continue;
        // A null value is skipped, and the returned amount is not kept: the call is made so that
        // an amount out of range throws.
        if (!rs["i_valor"].isNull()) common::ImporteCasilla(vb::Trim(rs["i_valor"].toText()), n);
    }
    rs.Close();
}

}  // namespace save
