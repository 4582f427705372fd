#pragma once
// The hydrocarbon block list (dtaHidrocarburos, grdHidrocarburos, cmdHidrocarburos) and the mining
// concession list (dtaMineria, grdMineria, cmdMineria) of the declaration form. Each row is an
// annex with its own income-tax computation, entered in the annex form through the router.
//
// After a click (but a declined delete and the mining message asking for a row) the list
// recomputes its page totals (txtTotalHidrocar; txtSaldoFavorFisco, txtSaldoFavorContrib,
// txtTotalSaldoItanNoAplicado) from its working copy, and gbReiMinHid with box 142 from both
// regime working copies together (model::RecalculaRei, shared with the loading); a mining click
// also writes into box 142 the updated balances of the concessions that carry a REI.
#include <string>
#include <vector>

#include "ListaDetalle.h"

namespace questions {

class ListaAnexos : public ListaDetalle {
public:
    enum class Regimen { Hidrocarburos, Mineria };

    ListaAnexos(model::DeclaracionModelo& m, jet::Database& db, Regimen regimen);

    Regimen Tipo() const { return regimen_; }

    // The page totals, gbReiMinHid and box 142. A failing query shows the SQL error box.
    void Recalcula();

    // What Nuevo hands the annex form as the annex number; the form numbers the new annex one
    // higher. It is the highest annex number of the list (0 for an empty list), so that a new
    // annex never takes a number in use even after a delete left a gap; as a signed-number text.
    std::string NumeroAnexoNuevo() const;

protected:
    void Nuevo() override;
    void Modificar() override;
    void Eliminar() override;

private:
    // The router parameters: annex number, block or concession, the REI flag and (blocks) the
    // flag of losses of other contracts.
    std::vector<vb::Variant> Parametros(const std::string& anexo, const std::string& numero) const;
    // The annex of that block or concession number with its additions, deductions and income
    // distribution, in one transaction; a failure undoes them all, shows the SQL error box and
    // answers false.
    bool Borra(const std::string& numero);
    const std::string& ColumnaNumero() const;

    Regimen regimen_;
};

// A count as the original's number-to-text conversion writes it: a positive number gets one
// leading blank (the sign position), zero and negatives none ("0", " 3", "-1").
std::string TextoConSigno(long long n);

}  // namespace questions
