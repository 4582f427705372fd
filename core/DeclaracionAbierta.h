#pragma once
// The open declaration as the windows opened over the declaration form reach it: the record
// forms, assistants and registers read its key, refresh the form's lists after they wrote their
// rows, give a grid column a value item, write a box (whose calculations then run) and mark the
// declaration changed. The declaration form implements it; while the declaration opener shows the
// form, core::DeclaracionEnCurso() returns it, and null when no declaration is open:
//
//     if (core::DeclaracionAbierta* d = core::DeclaracionEnCurso()) {
//         d->RefrescaLista("dtaSocios");
//         if (d->FilasLista("dtaSocios") >= 49) Unload();
//     }
//
// Every operation runs through the form's own handlers, as the user's action on the form would:
// a box written raises its change event, so the dependent boxes are computed at once; a list
// refreshed runs its query again and reloads its grid. The calls are made on the user-interface
// thread, from a window shown modally over the declaration form.
#include <string>
#include <string_view>

#include "common/ClaveDeclaracion.h"
#include "vb/Variant.h"

namespace core {

class DeclaracionAbierta {
public:
    virtual ~DeclaracionAbierta() = default;

    // The declaration's key and history flag: the taxpayer number, the program's period and form
    // number, and for a sent declaration its correlative.
    virtual common::ClaveDeclaracion Clave() const = 0;

    // A list of the form by its data control ("dtaVehiculos") or grid ("grdVehiculos"):
    // std::out_of_range for a name that is none of the form's lists.
    // Runs the list's query again and reloads its grid (a failing query is reported and leaves
    // the list empty).
    virtual void RefrescaLista(std::string_view lista) = 0;
    // The rows the list holds after its last refresh.
    virtual long FilasLista(std::string_view lista) const = 0;

    // Appends an item (the stored value, the text shown for it) to the value list of a column of
    // a list's grid, by the column's position: "grdOperAdministradas", 10. The grid shows it at
    // once; an equal item already there does not stop it. std::out_of_range when the grid or the
    // column has no such value list.
    virtual void AgregaItemValor(std::string_view grid, int columna, const vb::Variant& valor,
                                 const std::string& texto) = 0;

    // Writes the text of a box as the form's own code writes it: its change event runs the
    // calculations that depend on the box, and a real change marks the declaration changed.
    // std::out_of_range for a number that has no box on the form.
    virtual void EscribeCasilla(int casilla, const std::string& texto) = 0;

    // Marks the declaration changed, so that leaving it asks to save; as every mark of the form,
    // none while it loads and none for a sent declaration.
    virtual void MarcaCambio() = 0;
};

}  // namespace core
