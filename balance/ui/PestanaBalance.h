#pragma once
// The trial-balance tab of the declaration form, driven without its widgets: the rows of the
// working trial balance in the data control "dtaBalanceAPP" with the current row, the sums shown
// (the model's footers and boxes 240 to 243), and the handlers of its buttons and of the grid's
// double click. The form binds its grid to Datos() and reports the current row with MueveA; the
// tab tells the form to show the rows, the current row and the footers through Vista, and opens
// the account editor and the import window through AbreDetalle and AbreImportacion, which the form
// sets.
//
//     balance::PestanaBalance tab(modelo, db);
//     tab.AbreDetalle = [&] { frmDetalleBalance f(&form); f.ShowModal(); return f.Grabo(); };
//     tab.CmdEliminar_Click();      // asks, then clears the trial balance back to the chart
//
// Constructing it takes over the binding of "dtaBalanceAPP" (the model's OnEnlaza): whenever the
// loading or the move to the statements binds it, the tab reads its rows again.
#include <functional>
#include <string>

#include "jet/Jet.h"
#include "model/DeclaracionModelo.h"
#include "ui/DataControl.h"

namespace balance {

class PestanaBalance {
public:
    PestanaBalance(model::DeclaracionModelo& m, jet::Database& db);
    ~PestanaBalance();
    PestanaBalance(const PestanaBalance&) = delete;
    PestanaBalance& operator=(const PestanaBalance&) = delete;

    ui::DataControl& Datos() { return datos_; }
    long RecordCount() const { return datos_.RecordCount(); }
    // The current row (-1: none). The grid reports the user's moves.
    int Fila() const { return fila_; }
    void MueveA(int fila);
    // The code of the current row ("" without one).
    std::string Codigo() const;

    // Runs the data control's query again (the model's RecordSource of "dtaBalanceAPP"); the first
    // row becomes current. A failing query is reported with the SQL error box and leaves it empty.
    void Refresca();
    // The column sums of the table into the footers, and the result of the year into boxes 240
    // to 243.
    void MuestraTotalesBalance();

    // "&Importar": asks first when the trial balance holds data or was imported before, opens the
    // import window, then reads the rows again and recomputes; a completed import marks the
    // declaration changed.
    void CmdImportar_Click();
    // "&Detalle": the account editor on the current row's account; afterwards the sums again and
    // the same current row.
    void cmdDetalleBalance_Click();
    // The grid's double click: "&Detalle", except on a sent declaration.
    void grdBalanceAPP_DblClick();
    // "&Eliminar": asks, then clears the trial balance back to the chart of accounts.
    void CmdEliminar_Click();
    // "Generar &Archivo": writes the listing into the TMP folder and says where.
    void cmdArchivo_Click();

    // Shows the account editor modally on the account of core::Prog().gsCodigoCuenta; true when
    // it stored some account.
    std::function<bool()> AbreDetalle;
    // Shows the import window modally; true when a run completed (the trial balance was replaced).
    std::function<bool()> AbreImportacion;
    // The window: show the rows, the current row and the footers.
    std::function<void()> Vista;

private:
    void muestra();
    // The taxpayer number of the listing's file name: the combo's of a new declaration, the
    // number box's of an existing one.
    std::string rucArchivo() const;

    model::DeclaracionModelo& m_;
    jet::Database& db_;
    ui::DataControl datos_;
    int fila_ = -1;
    std::function<void(const std::string&)> previo_;
};

}  // namespace balance
