#pragma once
// The logic of the declaration form without its window: showing, storing and loading box
// values, the opening of a new, existing or sent declaration (module state, combos, the
// monthly-payment working copy, the identification tab, the read-only look of a sent
// declaration, the ITF boxes, the working copies of the detail, regime and trial-balance tables
// with the values derived from them), the taxpayer, zone and document-kind lists, and leaving.
//
// It works on a DeclaracionModelo and the open database. Every statement binds its values as
// parameters; the SQL text goes into the shared SQL text gsSQL first.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ClaveDeclaracion.h"
#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"

namespace model {

// What the loading and leaving call in the calculations and the save (built elsewhere); an
// empty function does nothing (and a missing save stores nothing).
struct Servicios {
    std::function<void()> Calcular113;
    std::function<void(int casilla)> Calcular128;
    std::function<void(int casilla)> Calcular131;
    std::function<void()> Calcular505_138y139;
    std::function<void()> Calcular504;
    // The save command; true when it stored the declaration.
    std::function<bool()> CmdGrabar_Click;
    // The status bar (ActualizaBarraEstado); by default the main window's.
    std::function<void(const std::string& ruc, const std::string& razon, const std::string& periodo,
                       const std::string& formulario)>
        ActualizaBarraEstado;
};

class Declaracion {
public:
    Declaracion(DeclaracionModelo& modelo, jet::Database& db);

    DeclaracionModelo& Modelo() { return m_; }
    Servicios servicios;

    // ---- box values ----------------------------------------------------------------------------
    void MuestraCasilla(const std::string& casilla, const std::string& valor);
    bool CargaDeclaracion();
    // The free GrabaCasillaDet below on the declaration of ruc and periodo (both trimmed) and the
    // form's number; a stored percentage is written back into its box.
    bool GrabaCasillaDet(const std::string& casilla, const vb::Variant& valor, const std::string& ruc,
                         const std::string& periodo);
    // The free EscribeCasillaDet below on the declaration of ruc and periodo (both trimmed).
    void EscribeCasillaDet(const std::string& casilla, const std::string& valor, const std::string& ruc,
                           const std::string& periodo);

    // ---- opening ---------------------------------------------------------------------------------
    // Everything of the form's load that is not placing the window, in its order. Database errors
    // (jet::Error) reach the caller.
    void Form_Load();
    // The monthly-payment working copy TMPACTA refilled with the rows of the taxpayer.
    void LlenaTmpActa(const std::string& ruc);
    // The detail, regime and trial-balance working copies and the closing steps of the loading.
    void LlenaCopiasTrabajo();
    void pCargaIdent(int accion);
    void CargaComboRuc();
    void CargaComboZona();
    void CargaTipoDocDistribucion();
    void TxtRazon_Change();
    void CmbRuc_Click();
    void CmbZona_Click();
    // Enter in the zone list moves the focus on; the key itself goes through.
    void CmbZona_KeyPress(int keyAscii);
    void cboTipDocRepLegal_Click();
    // The read-only look of a sent declaration.
    void BloqueaHistorico1();
    void BloqueaHistorico2();

    // ---- box operations -------------------------------------------------------------------------
    void HabSaldoFavor(int flag);
    void pTemCasillas(int index, int indexSgt);

    // The click on the form's background and the form getting the focus: the status bar shows the
    // declaration's taxpayer (none yet for a new declaration), period and form number.
    void Form_Click();

    // ---- leaving --------------------------------------------------------------------------------
    // The click of "&Salir": true when the form is to be unloaded, false when it stays open (the
    // save the user asked for did not store the declaration).
    bool CmdCancelar_Click();

private:
    // Empties the working copy "TMP" + tabla and refills it with the declaration's rows of the
    // stored table (F945SOCIOS) or, for a sent declaration, of its history table (HF945SOCIOS);
    // `ceros`: cNumero "000000" instead of the stored value.
    void RellenaCopia(const std::string& tabla, bool ceros = false);
    void RellenaCopiaEnTransaccion(const std::string& tabla, bool ceros);
    void EnlazaLista(const std::string& dataControl, const std::string& fuente,
                     std::vector<std::string> valores = {});
    void LlenaRegimenes();
    void LlenaBalance();

    DeclaracionModelo& m_;
    jet::Database& db_;
    std::string codigoRepLegal_;
};

// ---- rows the box assistants write -----------------------------------------------------------------
// Each statement's text goes into gsSQL first; its values are bound. Database errors (jet::Error)
// reach the caller, which runs them inside its acceptance's transaction.

// The header placeholder of a new declaration (iAccion 0; any other action does nothing): when the
// declaration has no CAB row, one is added holding only the key (the trimmed taxpayer number,
// document kind 6, the period, the form) and cNumero "0", the mark of a declaration that was never
// saved, which Declaracion::CmdCancelar_Click removes with its box and monthly rows when the form
// is left without saving. An existing header, placeholder or saved, is never changed: a saved one
// marked "0" would be taken for a placeholder and deleted with its rows. One indexed lookup.
void AseguraCabecera(jet::Database& db, const common::ClaveDeclaracion& clave, int iAccion);

// One box value stored as the declaration's DET row of the box. Nothing is written, and the result
// is empty, when the value is Null, blank, "________" or a lone Tab, line feed or carriage return;
// otherwise the value in the box's stored form (a whole number without separators, a percentage
// with two decimals, or as given) is written by EscribeCasillaDet and is the result. One indexed
// lookup and one write.
std::optional<std::string> GrabaCasillaDet(jet::Database& db, const common::ClaveDeclaracion& clave,
                                           const std::string& casilla, const vb::Variant& valor);
// The declaration's DET row of the box added or edited with i_valor exactly as given, its
// idcasilla ("05" for boxes 180 and 181, else "01") and its cNumero.
void EscribeCasillaDet(jet::Database& db, const common::ClaveDeclaracion& clave, const std::string& casilla,
                       const std::string& valor);

// The inflation-adjustment (REI) amounts of the regime annexes of one declaration, from the
// working copies TMPF941MINERIA and TMPF941HIDROCAR. A row carries a REI when its mto_rei_positi
// or its mto_rei_negati is a text other than the empty one (Null counts as empty, "0" counts).
struct EstadoRei {
    bool mineria = false;         // some concession carries a REI
    bool hidrocarburos = false;   // some block carries a REI
    // Sum of mto_act_saldo (its numeric value; empty or Null is 0) over the concessions that carry
    // a REI, each addition rounded to a whole number, halves to even.
    std::int64_t actualizacionSaldo = 0;
    bool Alguno() const { return mineria || hidrocarburos; }
};

// Reads both regime working copies of the taxpayer and sets gbReiMinHid and box 142 from both
// together, as the loading and the annex lists do:
//   - a block with a REI: box 142 unlocked, enabled, white, its text kept;
//   - only concessions with a REI: box 142 left as it is;
//   - no REI at all: box 142 emptied, unlocked, disabled, button face.
// gbReiMinHid is true when either table has a REI row. Database errors reach the caller.
EstadoRei RecalculaRei(DeclaracionModelo& m, jet::Database& db, const std::string& ruc);

// The page totals of the regime lists from the taxpayer's working copies, as the loading and the
// lists' recomputation write them: txtTotalHidrocar (the sum of mto_imp_renta), and
// txtSaldoFavorFisco, txtSaldoFavorContrib and txtTotalSaldoItanNoAplicado (the sums of
// mto_sld_fa_fis, mto_sld_fa_con and, without thousands separators, mto_sld_itan_na); a Null sum
// is "0". Database errors reach the caller.
void TotalHidrocarburos(DeclaracionModelo& m, jet::Database& db, const std::string& ruc);
void TotalesMineria(DeclaracionModelo& m, jet::Database& db, const std::string& ruc);

// The sums behind those totals over the declaration's rows of `tabla`: the working copy
// (TMPF941HIDROCAR, TMPF941MINERIA) as above, or the stored table (F941HIDROCAR, F941MINERIA), which
// the next opening copies into it. nullopt for a Null sum (no row). One query each.
std::optional<double> SumaHidrocarburos(jet::Database& db, const common::ClaveDeclaracion& clave,
                                       const std::string& tabla);
struct SumasMineria {
    std::optional<double> fisco;            // mto_sld_fa_fis: txtSaldoFavorFisco (box 139)
    std::optional<double> contribuyente;    // mto_sld_fa_con: txtSaldoFavorContrib (box 138)
    std::optional<double> itanNoAplicado;   // mto_sld_itan_na: txtTotalSaldoItanNoAplicado (box 138)
};
SumasMineria SumaMineria(jet::Database& db, const common::ClaveDeclaracion& clave, const std::string& tabla);

// Values of PARAM and the taxpayer register as the form's combos list them.
std::string ItemContribuyente(const std::string& ruc, const std::string& nombre);
std::string ItemZona(const std::string& nombre, const std::string& codigo);

// The date check of the form's masked date fields: the "dd/mm/yyyy" text holds no "_" and, read as
// "yyyymmdd", is a number above 0 inside the year, with a month from 1 to 12. The rule set and the
// identification completeness check both use it.
bool ValidaPer_Ann(std::string_view texto, std::string_view anno);

}  // namespace model
