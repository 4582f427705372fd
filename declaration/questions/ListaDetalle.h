#pragma once
// One complementary list of the declaration form: the rows of a working copy (or stored table)
// of the open declaration in a data control, the current row, and what the list's buttons do
// (new, change, delete, import) through the child-form router. A list is driven without a window:
// the form's grid binds to Datos() and reports the current cell with MueveA; the list tells the
// grid to reload through Vista.
//
//     ListaDetalle& l = listas.Lista("dtaMermas");
//     l.Click(2);            // "&Eliminar" on the current row
//
// The plain pattern (Nuevo, Modificar, Eliminar with its confirmation and the delete of the
// current row by its key) is here; a list that departs from it overrides the steps.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"
#include "ui/DataControl.h"
#include "vb/Variant.h"

namespace questions {

// A column of a list's grid, in the grid's order.
struct ColumnaLista {
    std::string caption;
    std::string campo;                 // the bound field
    std::string formato;               // number format, "" for none
    bool oculta = false;
    // The value list: the key of the model's ValoresColumna that the loading fills ("" none) and
    // fixed items (value, text shown).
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

struct DefinicionLista {
    std::string dataControl;           // "dtaMermas"
    std::string grid;                  // "grdMermas"
    std::string botones;               // "cmdMermas": cmdMermas(0) to cmdMermas(n - 1)
    int numBotones = 3;
    std::vector<ColumnaLista> columnas;
    std::string clave;                 // router key of the record form
    std::vector<std::string> parametros;   // key columns Modificar passes, in order
    std::string nulo;                  // column whose Null makes Modificar do nothing ("" none)
    std::string confirmacion;          // the question before a delete
    std::string tabla;                 // the table the delete removes the row from
    std::vector<CondicionClave> condiciones;   // the detail key of the delete, in order
    std::string sinFilas;              // Eliminar on an empty list shows this ("" no count check)
    std::string columnaSeleccion;      // the column Eliminar reads to see whether a row is
                                       // current ("" the first column)
    bool cerradaAlAbrir = false;       // the buttons start disabled, until the list's question
                                       // is answered "Si"
};

class ListaDetalle {
public:
    ListaDetalle(model::DeclaracionModelo& m, jet::Database& db, DefinicionLista def);
    virtual ~ListaDetalle();
    ListaDetalle(const ListaDetalle&) = delete;
    ListaDetalle& operator=(const ListaDetalle&) = delete;

    const DefinicionLista& Def() const { return def_; }
    ui::DataControl& Datos() { return datos_; }

    // The rows the list holds after its last refresh.
    long RecordCount() const { return datos_.RecordCount(); }
    // The current row (-1: none) and column.
    int Fila() const { return fila_; }
    int Col() const { return col_; }
    // The user or the code moved the current cell (the grid's RowColChange): runs RowColChange
    // when the row or the column changed. While the list refreshes, a move only follows the grid.
    void MueveA(int fila, int col = 0);

    // The current row's value of a field (Null without a current row), and as text ("" for Null).
    vb::Variant Valor(std::string_view campo) const;
    std::string Texto(std::string_view campo) const;
    // A column of the grid by position (its bound field), as text.
    std::string TextoColumna(int columna) const;

    // Runs the data control's record source again (the model's RecordSource and RecordParams of
    // the list), then the grid; the first row becomes current. A failing query is reported with
    // the SQL error box and leaves the list empty.
    void Refresca();

    // The button array's click (0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar); other indices do
    // nothing.
    void Click(int indice);
    // The grid's double click (does nothing unless the list handles it).
    virtual void DblClick() {}
    // The current row or column changed.
    virtual void RowColChange() {}

    // The window: reload the grid and show the current row.
    std::function<void()> Vista;

protected:
    virtual void Nuevo();
    virtual void Modificar();
    virtual void Eliminar();
    virtual void Importar() {}

    // The router call with the form's taxpayer, history flag and correlative.
    void Abre(int accion, const std::vector<vb::Variant>& parametros, const std::string& clave = {},
              const std::string& ruc = {});
    // A row is current: the list's selection column (by default the first) holds a text.
    bool HayFilaActual() const;
    std::vector<vb::Variant> ParametrosVacios() const;
    std::vector<vb::Variant> ParametrosFila() const;
    // The confirmation before a delete (Yes/No, question icon, the given default, the form's
    // caption as title): true on Yes.
    bool Confirma(const std::string& texto, bool siPorDefecto = false, bool conIcono = true) const;
    // A selection error through the utility object (title "Error").
    static void Error(const std::string& texto);
    // The delete of the current row from the list's table by the declaration key and the detail
    // key; false when the statement failed (after the SQL error box).
    bool BorraFila();
    // Runs the statements, each with its values and its text first in gsSQL, in one transaction
    // that stops at the first failure: a failure undoes them all and shows the SQL error box.
    void EjecutaEnTransaccion(const std::vector<std::pair<std::string, jet::Params>>& sentencias);
    // Appends the conditions of the current row to sql and p.
    void CondicionesFila(const std::vector<CondicionClave>& condiciones, std::string& sql, jet::Params& p) const;

    model::DeclaracionModelo& m_;
    jet::Database& db_;
    DefinicionLista def_;
    ui::DataControl datos_;
    int fila_ = -1;
    int col_ = 0;
    bool refrescando_ = false;
};

}  // namespace questions
