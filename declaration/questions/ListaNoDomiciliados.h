#pragma once
// The non-resident beneficiaries list (page 3 of SSTab4, grid grdGastos, buttons cmdNoDomic,
// total txtTotalNoSujeto). Unlike the other lists it works on the stored table F945NODOMIC (the
// sent rows of HF945NODOMIC for a sent declaration): its record form frmNoDomic writes the stored
// row at once and Eliminar removes the stored row with the beneficiary's expense rows at once.
// The row travels to the record form in the program's gsNoDom* variables; the router's action is
// 0 for a new row and 1 for a change.
//
// Every change of the grid's current row, a refill included, puts the total not subject to
// retention into txtTotalNoSujeto; showing or browsing the list never marks the declaration as
// changed (the record form has already stored its row). The list is filled when
// page 3 of SSTab4 is current as SSTab4 gets the focus (SSTab4_GotFocus, called by the main tab
// control's focus handling) or is clicked (the model's Tab("SSTab4").OnClick, attached here).
//
//     questions::ListaNoDomic& nd = questions::NoDomiciliados(listas);
//     nd.OnBotonPorDefecto = [boton](bool b) { boton->SetDefault(b); };
#include <functional>
#include <string>

#include "ListaDetalle.h"

namespace questions {

class Listas;

class ListaNoDomic : public ListaDetalle {
public:
    ListaNoDomic(model::DeclaracionModelo& m, jet::Database& db);
    ~ListaNoDomic() override;

    // The declaration's taxpayer number: for a new declaration the first 11 characters of the
    // taxpayer combo's text, trimmed; otherwise the text of txtNumRUC.
    std::string Ruc() const;

    // Puts the list query into the model's record source of dtaNoDomiciliados (with its values):
    // the stored beneficiaries, or the sent ones of the form's correlative, by name, each with
    // its country name (the code when the country is not in the catalogue).
    void ConsultaLista();
    // Loads the list (page 3): the query, the rows, the total, and cmdNoDomic(0) as the default
    // button.
    void CargaLista();

    // The focus arriving on SSTab4 and its click (a page chosen): the list of page 3 and the
    // help context of each page.
    void SSTab4_GotFocus();
    void SSTab4_Click();

    // The total not subject to retention of the declaration into txtTotalNoSujeto ("" with no
    // rows).
    void TotalNoSujeto();

    void DblClick() override;
    void RowColChange() override;

    // cmdNoDomic(0) is the form's default button (Enter presses it). The focus handling of the
    // main tab control clears it too.
    bool BotonPorDefecto() const { return porDefecto_; }
    void SetBotonPorDefecto(bool b);
    // The window: make the button the default one, or not.
    std::function<void(bool)> OnBotonPorDefecto;

protected:
    void Nuevo() override;
    void Modificar() override;
    void Eliminar() override;

private:
    void CargaGastosNoDomHist();
    // Re-reads the list after an action; the refill counts as a change of the current row.
    void Rellena();
    bool porDefecto_ = false;
};

// The non-resident list of the form's lists.
ListaNoDomic& NoDomiciliados(Listas& listas);

}  // namespace questions
