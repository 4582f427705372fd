#pragma once
// The monthly assistants of boxes 128, 130, 126 and 131: one engine runs each from its
// description. A window shows one amount box per month and amount column, keeps the totals up to
// date while the user types, replaces the rows of its kind in the monthly working table TMPACTA
// on "&Aceptar" and hands a total back to the box that opened it.
//
// Months are numbered n = 1 to 16 from January of the period: 1 to 12 are the months of the
// period, 13 to 16 January to April of the next year; a month's key per_pag is its year and its
// month in two digits ("200703", "200804"; common::PeriodoMes). A window shows the months of the
// box of its kind (common::CasillaMensual, whose months the declaration sums), one row each, and
// the amount columns of its description, each a TMPACTA column.
//
//     assistants::AsistenteMensual a(assistants::Anexo131(), db, "2007", "0941");
//     a.sRuc = ruc; a.iAccion = 0; a.sCasilla = "131";
//     a.Carga();                          // the rows of kind "9" into the month boxes
//     a.Cambia(3, 0, "1234");             // typing: the totals follow
//     a.Aceptar();                        // rows of kind "9" replaced; a.Resultado() is 1234
//
// Totals. A box's value is its box amount (common::ImporteCasilla): its text read as a number
// (grouping commas and parentheses allowed) and rounded to a whole number; a text that is not a
// number counts as the number it begins with (0 when none, so a single blank counts 0). A row
// total (descriptions with row totals) is empty when every box of the row is exactly empty, else
// the sum, with its sign. The box total is the sum of the row totals (or of the boxes), never below
// 0, shown "#,###,###,##0"; it is empty when every row total (every box) is empty, for the
// descriptions that say so, and until the first change for the others.
//
// Amounts beyond the range of the amounts. Typed amounts cannot leave the range, stored ones can
// (a row of TMPACTA that other software or an import wrote). A stored amount beyond the range is
// shown as stored (not grouped); a row total or the box total that would read or sum one beyond
// the range is empty, never a garbled number, and the window's box overflows: the load (and the
// reload after an import) shows the overflow naming the box, "Desbordamiento del campo numérico.
// El importe de la casilla 128 está fuera de rango." (critical icon, the caption as title), once,
// and "&Aceptar" shows it again and writes nothing until the amounts are brought back within the
// range.
//
// Statements. Each binds its values (the kind, the month keys, the declaration key) and goes into
// gsSQL first. A failing load shows the statement error box and the window is to close handing
// back nothing (Resultado is Empty). "&Aceptar" runs in one transaction: the header placeholder
// of a new declaration, the delete of the kind's rows and one insert per month that holds an
// amount, all or nothing; a failure shows the error box, leaves TMPACTA and CAB as they were and
// the window open. Loading is one query over the kind's rows, "&Aceptar" one lookup, one delete
// and one insert per month written.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace assistants {

inline constexpr int kMeses = 16;   // January of the period to April of the next year

// One amount column: its text-box array, its header caption and the TMPACTA column it fills.
struct ColumnaMensual {
    std::string caja;
    std::string encabezado;
    std::string columna;
};

// How "&Importar" shows.
enum class BotonImportar { Ninguno, Oculto, Visible };

// Everything that makes one monthly assistant, as data.
struct DescripcionMensual {
    // ---- the window ----
    std::string ventana;             // class name, "FrmAnexo128"
    std::string casilla;             // the box, "128"
    bool tituloSigueCasilla = false; // caption and total label take sCasilla in place of `casilla`
    std::string titulo;              // text above the grid (Label1(5) of the asset-tax windows)
    std::string encabezadoMes;       // header of the month column
    std::string etiquetaTotal;       // the total's label, or its start when it follows the box
    bool etiquetaSigueCasilla = false;   // label = etiquetaTotal + box + " :"
    std::string anioRotulos = "2007";    // the year the fixed row captions name
    int ancho = 0, alto = 0;         // twips
    int ayuda = 1032;                // help topic
    int mesFoco = 0;                 // month whose first box takes the focus on activation

    // ---- the rows ----
    std::string tipo;                // tipo_asist
    int primerMes = 1, ultimoMes = 12;   // the months of the box of that kind (common::CasillaMensual)
    std::vector<ColumnaMensual> columnas;
    std::string cajaTotalFila;       // row totals ("TxtTotal"), "" for none
    std::string cajaTotal;           // the box total ("TxtTotalImp", "TxtTotal")
    bool totalVacioSinImportes = true;   // the total empties when every box is empty; else it
                                         // shows "0" once a box has changed
    // ---- the result ----
    std::string resultado;           // "dTotal" (a number) or "sTotal" (a text)
    bool resultadoAlCargar = false;  // the load step sets it (dTotal the total, sTotal its plain
                                     // digits, "0" when empty); else 0 until "&Aceptar"
    std::string formaAceptar;        // sTotal's form on "&Aceptar"; an empty total gives ""
    // ---- the rest ----
    bool rucAlCargar = false;        // the load step writes sRuc into gsRuc
    BotonImportar importar = BotonImportar::Ninguno;
    std::string importador;          // the importer's kind (Importadores.h), "" for none
    bool vaciaAlRecargar = false;    // the reload after an import first empties every box
};

// The four descriptions.
const DescripcionMensual& Anexo128();
const DescripcionMensual& Anexo130();
const DescripcionMensual& Anexo126();
const DescripcionMensual& Anexo131();

// A month's key for the period ("2007", n 13 -> "200801"; common::PeriodoMes) and its fixed row
// caption ("01 - 2008").
std::string PerPag(const std::string& periodo, int mes);
std::string RotuloMes(const DescripcionMensual& d, int mes);

class AsistenteMensual {
public:
    AsistenteMensual(const DescripcionMensual& descripcion, jet::Database& db, std::string periodo,
                     std::string formulario);
    AsistenteMensual(const AsistenteMensual&) = delete;
    AsistenteMensual& operator=(const AsistenteMensual&) = delete;

    // Set by the router before the load.
    std::string sRuc;
    int iAccion = 0;        // 0: a new declaration
    bool bHistorico = false;
    std::string sCorrel;    // kept; read by no monthly assistant
    std::string sCasilla;

    const DescripcionMensual& Descripcion() const { return d_; }

    // ---- what the window shows ----
    const std::string& Texto(int mes, int columna) const;
    const std::string& TotalFila(int mes) const;
    const std::string& Total() const { return total_; }
    std::string Caption() const;
    std::string EtiquetaTotal() const;
    // The window is told of every text the engine writes (on loading) and of every total.
    std::function<void(int mes, int columna, const std::string& texto)> muestraCaja;
    std::function<void(int mes, const std::string& texto)> muestraTotalFila;
    std::function<void(const std::string& texto)> muestraTotal;

    // ---- handlers ----
    // The change of a box (typed or written): its text kept, its row total and the box total.
    void Cambia(int mes, int columna, const std::string& texto);
    // A row's total recomputed (CalcularTotal), then the box total.
    void CalcularTotal(int mes);
    // The load step: false after a failing statement (its error box shown; the window closes).
    bool Carga();
    // "&Aceptar": true when written (the window closes), false after a failure.
    bool Aceptar();
    // "&Importar": the importer of the description's kind; after a successful import the load
    // step runs again (false only when that reload failed).
    bool Importar();

    // What the router reads: dTotal (a number) or sTotal (a text); Empty after a failed load.
    vb::Variant Resultado() const;

private:
    void Pon(int mes, int columna, const std::string& texto);   // a write that runs the change
    void CalculaTotalCaja();
    const std::string& Casilla() const;   // the box the window serves (its caption names it)
    // The sum of the texts' amounts; nullopt beyond the range of the amounts.
    std::optional<double> Suma(const std::vector<std::string>& textos) const;
    void AvisaFueraDeRango() const;

    const DescripcionMensual& d_;
    jet::Database& db_;
    std::string periodo_, formulario_;
    std::array<std::vector<std::string>, kMeses + 1> textos_;   // by month, then column
    std::array<std::string, kMeses + 1> totalesFila_;
    std::array<bool, kMeses + 1> filaFueraDeRango_{};   // the month's total beyond the range
    std::string total_;
    bool totalFueraDeRango_ = false;                     // the box total beyond the range
    double dTotal_ = 0;
    std::string sTotal_;
    bool fallo_ = false;       // the load failed
};

}  // namespace assistants
