#pragma once
// The question handlers of the declaration form Frm943, on the form model. Constructing a
// Cuestionario attaches every question's handler to its option group, check box or combo of the
// model (OnClick), so a click in the window, a button set by the loading or a test's
// Selecciona(i) runs it; the destructor detaches them.
//
//     questions::Cuestionario q(modelo, core::Prog().goBaseDatos);
//     questions::ConectaMotor(q, motor);        // the calculation engine (Calcular113, ...)
//     q.calculos.HabSaldoFavor = [&](int f) { declaracion.HabSaldoFavor(f); };
//
// The taxpayer, zone and representative combos (CmbRuc, CmbZona, cboTipDocRepLegal) are handled
// by the box model's loader and are not touched here.
//
// Each handler follows the same steps: the answer variable, the boxes, labels, frames and tabs
// that depend on the answer, the other groups it answers, clears or locks, the recalculation and
// the change flag. The change flag AlgunCambio is never set for a sent declaration.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"

namespace questions {

// The routines of the calculation engine and of the box model that the handlers run. An empty
// function does nothing.
struct Calculos {
    std::function<void()> Calcular113;
    std::function<void()> RefrescarPor;
    std::function<void()> Calcular505_138y139;
    std::function<void(int casilla)> Calcular126;
    std::function<void(bool abrir)> HabSaldoFavor;   // the balance-of-debt boxes
};

// Wires the engine's public routines (calc::MotorCalculo or any type with the same names).
template <class Motor>
void ConectaMotor(Calculos& c, Motor& motor) {
    c.Calcular113 = [&motor] { motor.Calcular113(); };
    c.RefrescarPor = [&motor] { motor.RefrescarPor(); };
    c.Calcular505_138y139 = [&motor] { motor.Calcular505_138y139(); };
    c.Calcular126 = [&motor](int n) { motor.Calcular126(n); };
}

// One list question: its "No" empties the list of the open declaration after a confirmation.
struct ListaPregunta {
    const char* grupo;          // OptMermas
    const char* mensaje;        // the confirmation
    const char* tabla;          // TMPF945MERMAS
    const char* condicion;      // extra condition ("and ind_tipo_oper = 2") or ""
    const char* dataControl;    // dtaMermas
    const char* grid;           // grdMermas
    const char* botones;        // cmdMermas: cmdMermas(0) to cmdMermas(2)
};
const std::vector<ListaPregunta>& ListasPregunta();

class Cuestionario {
public:
    Cuestionario(model::DeclaracionModelo& modelo, jet::Database& db);
    ~Cuestionario();
    Cuestionario(const Cuestionario&) = delete;
    Cuestionario& operator=(const Cuestionario&) = delete;

    Calculos calculos;
    // Opens the place picker of the given zone ("Ubigeo Zona 1"); by default nothing opens. The
    // picker leaves the chosen code in gsUbigeo.
    std::function<void(const std::string& caption)> AbreUbigeo;

    // ---- domicile, exoneration, inafectation, tax benefits ---------------------------------------
    void OptDomiciliado_Click(int i);
    void OptTipoCont_Click(int i);
    void OptInafectacion_Click(int i);
    void OptBeneficiosTrib_Click(int i);
    void cboBaseLegalExonera_Click();
    void cboBaseLegalExonera_Change();
    void cboBaseLegalInafecta_Click();
    void cboBeneficiosTrib_Click();
    void cboBeneficiosTrib_Change();

    // ---- stability agreement, Amazon, hydrocarbons and mining --------------------------------------
    void OptConvEstab_Click(int i);
    void OptContMonExt_Click(int i);
    void OptUbicAmazonia_Click(int i);
    void OptLeyAmazonia_Click(int i);
    void OptHidrocarburos_Click(int i);
    void OptMineria_Click(int i);

    // ---- fiscal domicile and zone ------------------------------------------------------------------
    void OptDomFiscal_Click(int i);
    void OptZona_Click(int i);
    void CmdZona1_Click();

    // ---- rectification, ITF, ITAN, carry-forward ------------------------------------------------------
    void OptRectifica_Click(int i);
    void ChkRenta_Click();
    void ChkITF_Click();
    void OptITF_Click(int i);
    void OptItan_Click(int i);
    void OptItanAnexo_Click(int i);
    void chkItanPagos_Click(int i);
    void OptArrastre2005_Click(int i);

    // ---- other yes/no questions --------------------------------------------------------------------------
    void OptActEco_Click(int i);
    void optIns_Click(int i);
    void OptPTransfRealizo_Click(int i);
    void OptPTransaccPaisesNBI_Click(int i);
    void OptDonaciones_Click(int i);
    void OptReorganizacion_Click(int i);

    // ---- list questions (rentals excepted) ---------------------------------------------------------------
    void ListaPregunta_Click(const ListaPregunta& lista, int i);

    // The code of a legal-code combo: its item's last ten characters, trimmed ("" for none).
    std::string Codigo(std::string_view combo) const;

private:
    friend struct Pasos;
    model::DeclaracionModelo& m_;
    jet::Database& db_;
    std::vector<std::string> grupos_, checks_, combos_;
};

// ---- what the save and the other commands share with the questions ----------------------------------

// The stored donation rows (boxes 250 to 264 and 510 to 519) do not apply when the donations
// question is not answered "Si"; the save removes them then (BorraDonacionesGuardadas).
bool DonacionesSeBorran(const model::DeclaracionModelo& m);
// Deletes the stored donation rows of the declaration of the key; false (after the SQL error box)
// when the statement failed.
bool BorraDonacionesGuardadas(jet::Database& db, const common::ClaveDeclaracion& clave);

// The answer boxes as the save writes them from the buttons ("" = no row), box number -> text.
std::vector<std::pair<int, std::string>> RespuestasAGrabar(const model::DeclaracionModelo& m);

// Runs an action statement with its values bound, its text first in gsSQL; a failure shows
// "Error Número : n", a line feed and the description (critical icon, "Error al Ejecutar
// Sentencia SQL") and returns false.
bool EjecutaSQL(jet::Database& db, const std::string& sql, const jet::Params& p = {});

}  // namespace questions
