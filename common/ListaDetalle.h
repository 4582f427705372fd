#pragma once
// A detail list: the rows of a working table of one declaration in a data control, the current
// row, and the steps its buttons share (open the record form of a row through the router, delete
// the current row by its key, the refusals of an empty list or of a list without a current row,
// the confirmation, making a row current again). It is driven without a window: the window's grid
// binds to it (RejillaLista.h) and reports the current cell with MueveA; the list tells the grid
// to reload through Vista.
//
// It needs no declaration model and no program state: what it shows (its query), whose
// declaration it is, the router and the utility object's message are given by the class that
// derives from it, through the hooks at the end. The declaration form's complementary lists
// (declaration/questions) and the list windows of the record forms (details) derive from it.
//
// Costs: a refresh reads every row of the query once; a delete is one statement on the key.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ClaveDeclaracion.h"
#include "common/Parametros.h"
#include "jet/Jet.h"
#include "ui/DataControl.h"
#include "vb/Variant.h"

namespace common {

// A column of a list's grid, in the grid's order.
struct ColumnaLista {
    std::string caption;
    std::string campo;                 // the bound field
    std::string formato;               // number format, "" for none
    bool oculta = false;
    // The value list: the name under which the list gives its items (Valores; "" none) and fixed
    // items (value, text shown).
    std::string valores;
    std::vector<std::pair<std::string, std::string>> items;
    int ancho = 1500;                  // twips
};

// A shown column and a hidden one (its caption the field's name unless given).
inline ColumnaLista Columna(const char* caption, const char* campo, int ancho, const char* formato = "",
                            const char* valores = "") {
    return {caption, campo, formato, false, valores, {}, ancho};
}
inline ColumnaLista ColumnaOculta(const char* campo, const char* caption = nullptr) {
    return {caption ? caption : campo, campo, "", true, "", {}, 0};
}

// A key condition of a list's delete: the column's value in the current row, bound.
struct CondicionClave {
    enum class Tipo {
        Numero,      // " AND col=?"
        Texto,       // " AND col=?" (a Null cell matches an empty or Null column)
        Fecha,       // " AND format(col,'dd/mm/yyyy')=?" with the row's date as dd/mm/yyyy
    };
    std::string campo;
    Tipo tipo = Tipo::Texto;
};

// What every list says of itself.
struct DefinicionLista {
    std::vector<ColumnaLista> columnas;
    std::string clave;                 // router key of the record form
    std::vector<std::string> parametros;   // key columns Modificar passes, in order
    std::string nulo;                  // column whose Null makes Modificar do nothing ("" none)
    std::string confirmacion;          // the question before a delete
    std::string tabla;                 // the table the delete removes the row from
    std::vector<CondicionClave> condiciones;   // the detail key of the delete, in order
    std::string sinFilas;              // Eliminar on an empty list shows this ("" no count check)
    std::string columnaSeleccion;      // the column that tells whether a row is current ("" the
                                       // first column)
};

inline constexpr const char* kSinDatosModificar = "No existen datos para modificar.";
inline constexpr const char* kSinDatosEliminar = "No existen datos para eliminar.";
inline constexpr const char* kSeleccioneModificar = "Tiene que seleccionar el registro a modificar.";
inline constexpr const char* kSeleccioneEliminar = "Tiene que seleccionar registro a eliminar.";
inline constexpr const char* kConfirmaEliminar = "¿ Esta seguro de eliminar el registro ? ";

class ListaDetalle {
public:
    explicit ListaDetalle(jet::Database& db);
    virtual ~ListaDetalle();
    ListaDetalle(const ListaDetalle&) = delete;
    ListaDetalle& operator=(const ListaDetalle&) = delete;

    virtual const DefinicionLista& Def() const = 0;
    ui::DataControl& Datos() { return datos_; }

    // The rows the list holds after its last refresh.
    long RecordCount() const { return datos_.RecordCount(); }
    // The current row (-1: none) and column.
    int Fila() const { return fila_; }
    int Col() const { return col_; }
    // The user or the code moved the current cell (the grid's RowColChange): runs RowColChange
    // when the row or the column changed. While the list refreshes, a move only follows the grid.
    void MueveA(int fila, int col = 0);

    // The current row's value of a field (Null without a current row), and as text ("" for Null,
    // a date as "dd/mm/yyyy").
    vb::Variant Valor(std::string_view campo) const;
    std::string Texto(std::string_view campo) const;
    // A column of the grid by position (its bound field), as text.
    std::string TextoColumna(int columna) const;

    // Runs the list's query again (Fuente), then the grid; the first row becomes current. A
    // failing query is reported with the SQL error box and leaves the list empty.
    void Refresca();

    // The button array's click (0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar); other indices do
    // nothing.
    virtual void Click(int indice);
    // The grid's double click (does nothing unless the list handles it).
    virtual void DblClick() {}
    // The current row or column changed.
    virtual void RowColChange() {}

    // The items of a column's value list by its name (ColumnaLista::valores); none by default.
    virtual std::vector<ValorLista> Valores(std::string_view nombre) const;

    // The window: reload the grid and show the current row.
    std::function<void()> Vista;

protected:
    virtual void Nuevo();
    virtual void Modificar();
    virtual void Eliminar();
    virtual void Importar() {}

    // ---- what the deriving class gives -----------------------------------------------------------
    // The declaration the rows belong to (the delete's filter), and the taxpayer handed to the
    // record forms.
    virtual ClaveDeclaracion ClaveFilas() const = 0;
    virtual std::string Ruc() const = 0;
    // The query of the rows and its bound values.
    virtual std::pair<std::string, jet::Params> Fuente() const = 0;
    // The declaration's history flag and correlative, handed to the record forms.
    virtual bool Historico() const = 0;
    virtual std::string Correl() const = 0;
    // The title of the list's questions.
    virtual std::string Caption() const = 0;
    // The database's name shown by the data control.
    virtual std::string RutaBase() const { return {}; }
    // The router: opens the form of the key for the taxpayer with the action and parameters.
    virtual void Enruta(const std::string& ruc, int accion, const std::string& clave,
                        const std::vector<vb::Variant>& parametros) = 0;
    // The utility object's message (MuestraMensaje) with the title given.
    virtual void Mensaje(const std::string& texto, const std::string& titulo) const = 0;
    // Runs an action statement with its values; false when it failed (after the SQL error box).
    virtual bool Ejecuta(const std::string& sql, const jet::Params& valores);
    // The list has deleted rows of its declaration's working table: the deriving class marks the
    // declaration changed, so that leaving it asks to save. Not called when the delete failed.
    virtual void FilasBorradas() {}

    // ---- the shared steps -------------------------------------------------------------------------
    // The router call with the declaration's taxpayer (unless given), history flag and
    // correlative, for the list's record form (unless another key is given).
    void Abre(int accion, const std::vector<vb::Variant>& parametros, const std::string& clave = {},
              const std::string& ruc = {});
    // A row is current: the list's selection column (by default the first) holds a text.
    bool HayFilaActual() const;
    std::vector<vb::Variant> ParametrosVacios() const;
    virtual std::vector<vb::Variant> ParametrosFila() const;
    // The confirmation before a delete (Yes/No, question icon, the given default, the list's
    // caption as title): true on Yes.
    bool Confirma(const std::string& texto, bool siPorDefecto = false, bool conIcono = true) const;
    // A refusal through the utility object, titled "Error".
    void Error(const std::string& texto) const;
    // The delete of the current row from the list's table by the declaration key and the detail
    // key, then FilasBorradas; false when the statement failed (after the SQL error box).
    bool BorraFila();
    // Appends the conditions of the current row to sql and p.
    void CondicionesFila(const std::vector<CondicionClave>& condiciones, std::string& sql, jet::Params& p) const;

    // Modificar and Eliminar of the lists that look at the rows first. No rows: "No existen datos
    // para modificar." (or "... eliminar."), and the handler goes on to its end; no current row:
    // "Tiene que seleccionar el registro a modificar." (or "... registro a eliminar."), and the
    // handler stops (false). Otherwise Modificar opens the record form on the current row, then
    // refreshes, and `posicion` is the row that was current; Eliminar deletes the current row when
    // the confirmation is answered Yes, then refreshes.
    bool ModificaFila(int& posicion);
    bool EliminaFila(const std::function<bool()>& confirma);
    // Makes the row current without counting it as the user's move (nothing outside the rows).
    void Situa(int posicion);

    jet::Database& db_;
    ui::DataControl datos_;
    int fila_ = -1;
    int col_ = 0;
    bool refrescando_ = false;
};

}  // namespace common
