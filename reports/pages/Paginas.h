#pragma once
// The pages of the printed declaration: balance sheet, equity and income statement, tax
// determination with debt, payment and ITF, identification with the donations, regimes and
// general information, the detail lists and the vehicle table.
//
// Each fixed page is held as data (box, position; the box's caption is the printed caption of the
// box catalogue, common/Casillas.h) and written by a few row rules; the
// detail lists are written by one list engine, driven by a description per list. Every query
// binds the declaration key, codes and bank as parameters; the table of a list is one of a fixed
// set, its history version chosen by the report's history flag.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "jet/Jet.h"
#include "reports/ImpRep.h"

namespace reports::pages {

// ---- texts of values -----------------------------------------------------------------------
// An amount of a financial or determination page: formatted "###,###,###,##0;(###,###,###,##0)"
// and right-aligned to 17 when its numeric value is below zero, else 16.
std::string Importe(const std::string& valor);
std::string AlineaDerecha(const std::string& texto, int ancho);
std::string AlineaIzquierda(const std::string& texto, int ancho);
std::string RellenaTexto(const std::string& texto, int ancho);
// A text shorter than the width followed by blanks up to it (never more than 80); longer texts
// unchanged.
std::string CompletaBlancos(const std::string& texto, int ancho);
// "SI" for exactly "1", "NO" otherwise.
std::string SiNo(const std::string& valor);

// A box number as the pages print it: three digits ("028").
std::string NumeroCasilla(int casilla);

// ---- parameter look-ups (the catalogue reads themselves are shell's, Parametros.h) ---------
// Department, first 25 of the province and district of a place code joined by " - "; "" for an
// empty code.
std::string DescripcionUbigeo(jet::Database& db, const std::string& ubigeo);
// Short name of a document type that the report names ("0" "OTROS", "99" "CONSOLIDADO").
std::string NombreTipoDoc(jet::Database& db, const std::string& codigo);
// Short name of a bank (PARAM "004", characters 38 to 49 trimmed); "" when unknown.
std::string NombreBanco(jet::Database& db, const std::string& banco);
// Reads the bank and cheque of the declaration's header into gsBancoRep and gsChequeRep; true
// when paid by cheque.
bool LeeDatosPago(ImpRep& r);
// "A2 : 1051 a 1500 cc", "A3 : 1501 a 2000 cc", "A4 : más de 2000 cc"; "" for any other code.
std::string DescripcionCategoriaVehiculo(const std::string& codigo);

// ---- the fixed pages -----------------------------------------------------------------------
// A row of a financial-statement page: box (its caption is the box catalogue's printed one) and
// text line.
struct FilaFinanciera {
    int casilla;
    int y;
};
const std::vector<FilaFinanciera>& FilasActivo();
const std::vector<FilaFinanciera>& FilasPasivo();
const std::vector<FilaFinanciera>& FilasPatrimonio();
const std::vector<FilaFinanciera>& FilasResultados();

void ImprimeBalanceGeneral(ImpRep& r);          // page 0
void ImprimePasivo(ImpRep& r, int y, int caja);
void ImprimePatrimonioResultados(ImpRep& r);    // page 1
void ImprimeDeterminacion(ImpRep& r);           // page 2
void ImprimeIdentificacion(ImpRep& r);          // page 3, donations from page 4
// The regimes and general information page, then every detail list and the vehicle table;
// giHojaRep ends at the last page written.
void ImprimeInformacionComplementaria(ImpRep& r);
void ImprimeRegimenes(ImpRep& r);               // the regimes page at giHojaRep + 1
// Donation rows on one page (more continue on a further page, headings repeated).
inline constexpr int kDonacionesPorHoja = 50;

// ---- the list engine -------------------------------------------------------------------------
enum class Alinea { Izquierda, Derecha };
// The text of a field of the current row; nothing is written for the column when it gives none.
using Transforma = std::function<std::optional<std::string>(const jet::Recordset&, ImpRep&)>;
struct Columna {
    int x = 0;
    int ancho = 0;
    Alinea alinea = Alinea::Izquierda;
    Transforma texto;
    int linea = 0;     // 0 the row's line, 1 its second line (two-line rows)
};
struct Marco {         // a frame box of the heading, from x1 to x2
    int x1 = 0;
    int x2 = 0;
};
// Frames all from x 200 to each right edge, in the order given.
std::vector<Marco> DesdeIzquierda(std::initializer_list<int> bordes);
struct Rotulo {        // a heading text, on the first (0) or second (1) heading line
    int x = 0;
    int linea = 0;
    std::string texto;
};
struct DescripcionLista {
    std::string titulo;                       // at (250, 80), regular
    // A section title in place of the title: bold, 9 points, framed from x 200 to 11200 on the
    // first line; the heading band and the rows stand one line (270) lower.
    std::string seccion;
    bool ListasReporte::*bandera = nullptr;   // the list flag; none: always printed
    const char* tabla = "";                   // the current table (its history version when sent)
    std::string filtro;                       // extra condition with "?" for its values
    jet::Params valores;                      // values of the extra condition
    std::vector<Marco> marcos;
    std::vector<Rotulo> rotulos;
    std::vector<Columna> columnas;
    std::vector<std::string> leyenda;         // lines after the last row
    int filasPorHoja = 50;
};

// Field transforms of the descriptions.
Transforma Valor(const char* campo);                        // value as text, "" when Null
Transforma ValorNoNulo(const char* campo);                  // nothing when Null
Transforma Fecha(const char* campo);                        // "dd/mm/yyyy", "" when Null
Transforma Patron(const char* campo, const char* patron);   // number pattern, "" when Null
Transforma PatronNoNulo(const char* campo, const char* patron);
Transforma TipoDoc(const char* campo);                      // NombreTipoDoc of the value
Transforma Primeros(int n, Transforma t);                   // first n characters
// The slice of catalogue `numero` (from its first character, `longitud` long) for the value as
// code; with `nuloVacio` a Null value gives "" without a look-up; `primeros` cuts the slice.
Transforma Param(const char* campo, const char* numero, int longitud, bool nuloVacio = false, int primeros = 0);
// A third party's name: for kind "1" (a person) the surnames and names joined by blanks, cut to
// `corte` characters; else the business name, cut only when `cortaRazon`.
Transforma NombreTercero(int corte, bool cortaRazon);

// The descriptions, in page order.
const std::vector<DescripcionLista>& Listas();
// Writes a list on pages of its own from giHojaRep + 1 (nothing when its flag is unset); the
// rows come in the order of the description's condition.
void ImprimeLista(ImpRep& r, const DescripcionLista& lista);
// The expenses with non-domiciled beneficiaries: always printed, on the page already opened at
// giHojaRep; 23 two-line rows on the first page, 24 on each further page, then the total.
void ImprimeNoDomiciliados(ImpRep& r);
// The vehicle table in landscape from page `hoja` (already raised); leaves hoja at its last page.
void ImprimeTablaHorizontal(ImpRep& r, const std::string& tabla, const std::string& titulo, std::int16_t& hoja);

// The finished pages of the declaration, annexes included (reports/annexes).
std::unique_ptr<PaginasDeclaracion> PaginasImpresas();

}  // namespace reports::pages
