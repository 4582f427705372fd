#pragma once
// A list window of box details as data: what the list engine (ListaMotor.h) needs to know of a
// list to show the declaration's rows of its working table, open its record form, delete a row,
// keep its total and hand a result back to the box. Each list window of the box details is one
// such description (the reorganised companies of box 278, the financial-statement boxes, the
// donations, the foreign tax credits, the Amazon investments); what differs from one to the other
// is said here, never by a copy of the engine.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/ListaDetalle.h"
#include "common/Parametros.h"
#include "jet/Jet.h"

namespace details {

// A parameter element handed to the record form that the list fills itself: the box the list
// shows (sCasilla). Any other element names a column of the current row, or is "" (empty text).
inline constexpr const char* kParametroCasilla = "{casilla}";

// The total box: the number of rows, or the sum of val() of a column.
struct TotalLista {
    std::string columna;        // "" the row count, as plain decimal text ("0" for none)
    std::string formato;        // the sum's pattern; an empty text when there are no rows
};

// A button beyond the four of the frame ("&Importar"): its index in the button array, its router
// key, the action and the parameters it hands over (as kParametroCasilla or "").
struct BotonExtra {
    int indice = 4;
    std::string caption;        // "&Importar"
    std::string clave;          // "frasiscasillasefimp"
    int accion = 0;
    std::vector<std::string> parametros;
};

// A value list of a grid column, loaded once when the list opens.
struct ValoresColumna {
    std::string nombre;         // the column's ColumnaLista::valores
    std::function<std::vector<common::ValorLista>(jet::Database&)> carga;
};

struct DescripcionLista {
    std::string clave;          // the window's name ("frmListaDetEmpReorg")
    // The window's caption, from the box the list shows ("" for lists of one box).
    std::function<std::string(std::string_view casilla)> caption;
    std::string tabla;          // the working table ("TMPF945DETVAR")
    // The rows' box: a fixed one ("278"), or kParametroCasilla for the box the opener names; ""
    // for a table without a box column.
    std::string casilla;
    // Grid columns, the record form's key, what "&Modificar" hands over (parametros), the
    // delete's key.
    common::DefinicionLista lista;
    std::vector<std::string> parametrosNuevo;   // what "&Nuevo" hands over
    std::vector<ValoresColumna> valores;
    TotalLista total;
    // The result handed back on "&Salir": the total box's text read back as a number and written
    // with this pattern ("" the text as it is; an empty total stays empty).
    std::string formatoResultado;
    // The pattern by the box shown, for the lists of several boxes whose result differs by box
    // (in place of formatoResultado when given).
    std::function<std::string(std::string_view casilla)> formatoResultadoDe;
    bool totalAlSalir = false;  // "&Salir" computes the total once more before handing it back
    // "&Nuevo" opens nothing once the list holds this many rows (0: no limit), and shows the
    // message followed by the row count (critical icon, the caption as title).
    long limite = 0;
    std::string mensajeLimite;
    bool conservaPosicion = false;   // after "&Modificar" the same row is current again
    std::vector<BotonExtra> extras;
    // The help context of the window, from its box.
    std::function<int(std::string_view casilla)> ayuda;
    bool dobleClicModifica = true;   // a double click on the grid is "&Modificar"
    // The record form takes the box shown as the router's value argument (its sCasilla).
    bool casillaEnValor = false;
};

}  // namespace details
