#pragma once
// Binds a window's grid to a detail list (ListaDetalle.h): the list's columns with their captions,
// widths, number formats, hidden flags and value lists; the rows of the list's data control; the
// current cell and the double click reported to the list; and the list's view, which brings the
// value lists up to date and shows the list's current row after every refresh.
namespace ui {
class DataGrid;
}

namespace common {

class ListaDetalle;

// The grid keeps no reference beyond the list's lifetime: the list must outlive the binding's use.
void EnlazaRejilla(ui::DataGrid& g, ListaDetalle& l);

}  // namespace common
