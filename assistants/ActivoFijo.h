#pragma once
// The fixed-asset assistants of boxes 317 and 328: one grid engine runs each from its
// description. A window shows the nine asset classes as rows and the description's columns as
// cells; the engine keeps the cells' texts, recomputes the total charge and the final balance of
// a class and the box total as each cell changes, switches a cell between its edit form (with
// the focus) and its display form, says where Enter goes, loads the stored class rows and, on
// "&Aceptar", replaces them and the box's sub-box rows in DET and hands the box total back.
//
//     assistants::AsistenteActivo a(assistants::Anexo317A(), db, "2007", "0941");
//     a.sRuc = ruc; a.iAccion = 0;
//     a.Carga();                              // the stored rows of box 317 into the cells
//     a.Cambia(1, 1, "1000000");              // typing: the final balance and box total follow
//     a.Aceptar();                            // rows replaced; a.Resultado() is "1000000"
//
// Classes are numbered 1 to 9 and columns 1 to N as the window numbers them (column 1 the opening
// balance, the last one the final balance).
//
// Values. Every amount is a whole number held as text. A cell reads as the number its text shows
// (grouping commas allowed, "(1,234)" as -1234, a text that is not a number as the number it
// begins with, an empty cell as 0), rounded to a whole number. A retirement is always subtracted
// as its absolute value and shows in parentheses; the other amounts count with their sign. An
// empty cell differs from "0": a class whose amount cells are all empty has an empty final
// balance, and the box total is empty when every final balance is.
//
// The change chain. Each column lists what a change of one of its cells recomputes, in order
// (the final balance of the class, its total charge, the percentage's bound, the box total); a
// recomputed cell whose text changes runs its own column's chain in turn, as a window's change
// events do. A final balance therefore keeps a stored value until a cell of its class changes.
//
// Statements. Every statement binds the taxpayer number, the period, the form, the box, the class
// and the correlative, and goes into gsSQL first. A failing load shows the statement error box
// and the window is to close handing back nothing (Resultado is Empty). "&Aceptar" runs whole or
// not at all in one transaction: the header placeholder of a new declaration, the delete of the
// nine sub-box rows, their rows written again, the delete of the class rows and the nine rows
// written; a failure shows the error box and leaves every row and the result as they were. An
// empty cell is stored as no value (Null). Loading is one query over the box's class rows (rows of
// a class other than 1 to 9 are passed over); "&Aceptar" two deletes and up to nine sub-box
// lookups and writes and nine inserts. A keystroke costs one pass over the cells of its class and
// over the nine final balances.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace assistants {

inline constexpr int kClases = 9;

// What a column is in the computations.
enum class PapelColumna {
    Suma,         // an amount added to the final balance with its sign
    Retiro,       // an amount subtracted as its absolute value, shown in parentheses
    Porcentaje,   // stored only, kept at most "100.00"
    TotalCargo,   // the sum of the class's charge columns: computed, locked
    SaldoFinal,   // the final balance of the class: computed
};

// One step of the change chain of a column.
enum class PasoCambio {
    Saldo,          // the final balance of the class (CalcularTotal)
    Cargo,          // the total charge of the class (CalcularTotCarPer)
    Tope,           // a percentage above 100 becomes "100.00"
    TotalCasilla,   // the box total
};

// Where Enter in a cell moves the focus.
enum class ReglaEnter {
    Tab,               // the next control in the tab order
    Pagina2,           // page 2, the next column of the same class
    Pagina1Siguiente,  // page 1, column 1 of the next class; from class 9 the next control
};

// One column of the grid.
struct ColumnaActivo {
    std::string control;       // the text-box array, "TxtSaldoIni"
    std::string campo;         // its column in the class table, "SaldoIni"
    std::string encabezado;    // header caption, its leading blanks included
    PapelColumna papel = PapelColumna::Suma;
    bool cargo = false;        // one of the charges the total charge adds
    std::string edicion;       // the form with the focus (for a retirement: the pattern it is read
    int largoEdicion = 0;      //   through) and the typing length then
    std::string muestra;       // the form without the focus, and the length then
    int largoMuestra = 0;
    std::string carga;         // the form a stored value is shown in
    std::string guardado;      // the stored form
    ReglaEnter enter = ReglaEnter::Tab;
    std::vector<PasoCambio> alCambiar;   // the change chain
    // ---- the layout (twips, in the grid frame) ----
    int pagina = 1;            // the page it is seen on
    int x = 0, ancho = 0;
    int yEncabezado = 0, altoEncabezado = 0;
};

// One asset class: its row label, the sub-box its final balance is written to, its row.
struct ClaseActivo {
    std::string rotulo;
    std::string subcasilla;
    int y = 0, alto = 0;       // twips, in both frames
};

// A caption above several columns.
struct GrupoEncabezado {
    std::string texto;
    int primera = 0, ultima = 0;   // columns
    int y = 0, alto = 0;
};

// A control's place in twips.
struct Lugar {
    int x = 0, y = 0, ancho = 0, alto = 0;
};

// Everything that makes one fixed-asset assistant, as data.
struct DescripcionActivo {
    std::string ventana;            // class name, "FrmAnexo317A"
    std::string casilla;            // the box, "317"
    std::string tabla;              // the stored class table, "F945MOV_IME"
    std::string titulo;             // the title above the grid
    std::string subtitulo;
    std::string encabezadoClase;    // the class column's header, its blanks included
    std::string etiquetaTotal;      // "Total casilla 317"
    std::array<ClaseActivo, kClases> clases;
    std::vector<ColumnaActivo> columnas;
    std::vector<GrupoEncabezado> grupos;
    // The sub-boxes "&Aceptar" deletes before writing them again: ranges of box numbers.
    std::vector<std::pair<int, int>> rangosSubcasillas;
    bool sTotalSigueTotal = false;  // sTotal follows the box total (else only "&Aceptar" sets it)
    // ---- the window ----
    int ancho = 9405, alto = 6465;  // the inner area, twips
    int ayuda = 1035;               // help topic
    Lugar lugarTitulo, lugarSubtitulo, marcoClases, marcoRejilla, encabezadoClaseLugar, barra;
    Lugar lugarTotal, lugarEtiquetaTotal;   // TxtTotalCas and its label, in the grid frame
    bool saldoConFoco = false;      // the final balances take the focus (locked), else disabled
    // The tab order: blocks of columns, each taken class by class (then the buttons).
    std::vector<std::pair<int, int>> ordenTab;
};

// The two descriptions.
const DescripcionActivo& Anexo317A();
const DescripcionActivo& Anexo328B();

// Where Enter takes the focus: the next control in the tab order, or a page and a cell.
struct DestinoEnter {
    bool tab = true;
    int pagina = 0, clase = 0, columna = 0;
    friend bool operator==(const DestinoEnter&, const DestinoEnter&) = default;
};

// The scroll bar of the two pages: positions 0 (page 1) and kPosicionPagina2 (page 2).
inline constexpr int kPosicionPagina2 = 45;

class AsistenteActivo {
public:
    AsistenteActivo(const DescripcionActivo& descripcion, jet::Database& db, std::string periodo,
                    std::string formulario);
    AsistenteActivo(const AsistenteActivo&) = delete;
    AsistenteActivo& operator=(const AsistenteActivo&) = delete;

    // Set by the router before the load.
    std::string sRuc;
    int iAccion = 0;          // 0: a new declaration ("&Aceptar" ensures its header)
    bool bHistorico = false;  // a sent declaration: its history rows, read-only
    std::string sCorrel;      // the sent declaration's correlative

    const DescripcionActivo& Descripcion() const { return d_; }
    int Columnas() const { return static_cast<int>(d_.columnas.size()); }
    const ColumnaActivo& Columna(int columna) const;
    // The column of that role (the first), 0 when the description has none.
    int ColumnaDe(PapelColumna papel) const;

    // ---- what the window shows ----
    const std::string& Texto(int clase, int columna) const;
    const std::string& TotalCasilla() const { return total_; }
    // The window is told of every text the engine writes into a cell, and of the box total.
    std::function<void(int clase, int columna, const std::string& texto)> muestraCelda;
    std::function<void(const std::string& texto)> muestraTotal;

    // ---- the forms of a cell ----
    std::string Edicion(int columna, std::string_view texto) const;   // on getting the focus
    std::string Muestra(int columna, std::string_view texto) const;   // on losing it
    std::string FormaCargada(int columna, const vb::Variant& guardado) const;
    vb::Variant FormaGuardada(int columna, std::string_view texto) const;   // Null for empty

    // ---- handlers ----
    // The change of a cell (typed, or its form switched): its text kept and its chain run.
    void Cambia(int clase, int columna, const std::string& texto);
    void CalcularTotal(int clase);       // the final balance of the class
    void CalcularTotCarPer(int clase);   // the total charge of the class
    // Where Enter in the cell goes.
    DestinoEnter Enter(int clase, int columna) const;
    // The left of the grid frame for a position of the scroll bar and the window's inner width.
    static int IzquierdaRejilla(int posicion, int anchoInterior);
    // The load step: false after a failing statement (its error box shown; the window closes).
    bool Carga();
    // "&Aceptar": true when written (the window closes), false after a failure.
    bool Aceptar();

    // What the router reads: sTotal; Empty after a failed load.
    vb::Variant Resultado() const;

private:
    void Pon(int clase, int columna, const std::string& texto);   // a write that runs the chain
    void Cadena(int clase, int columna);
    void CalculaTotalCasilla();
    void Tope(int clase, int columna);
    std::string& Celda(int clase, int columna);

    const DescripcionActivo& d_;
    jet::Database& db_;
    std::string periodo_, formulario_;
    std::array<std::vector<std::string>, kClases + 1> textos_;   // by class, then column (from 1)
    std::string total_;
    std::string sTotal_;
    bool fallo_ = false;   // the load failed
};

}  // namespace assistants
