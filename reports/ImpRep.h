#pragma once
// The declaration report: the report job, its page count and driver, the loader of the box
// values, and the state the pages of one report share while it is written.
//
// One report is written by ImprimeDeclaracion: the file is created under its registered name,
// the font tag, the page count (list flags and page total), the box values, the pages in their
// fixed order and, with annexes, the annex pages, then the page-count and colour tags. The pages
// are written by a PaginasDeclaracion: the finished pages of reports/pages and reports/annexes,
// or others installed by the program.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/ClaveDeclaracion.h"
#include "jet/Jet.h"
#include "reports/Marcado.h"

namespace reports {

// The declaration to print and where, as the print chooser sets it.
struct DeclaracionReporte {
    std::string ruc;            // gsRuc
    std::string razonSocial;    // gsRazonSocial
    std::string periodo;        // gsPeriodo
    std::string formulario;     // gsFormulario
    std::string correl;         // gsCorrelRep (sent declarations)
    std::string control;        // gsControlRep (sent declarations)
    bool historico = false;     // gbImprimeHistorico
    bool conAnexos = false;     // gbConAnexos
    std::string carpeta;        // gsRutaRpt
    std::string nombreArchivo;  // gsNombreArchivo
};

// Flags of the detail lists: a list is printed only when its flag is set.
struct ListasReporte {
    bool gbHayRetenciones = false;
    bool gbHayPerdidasExtra = false;
    bool gbHaySocios = false;
    bool gbHayMermas = false;
    bool gbHayDesmedros = false;
    bool gbHayRegalias = false;
    bool gbHayOperFinancieras1 = false;
    bool gbHayOperFinancieras2 = false;
    bool gbHayAlquileres = false;
    bool gbHayEmpresasReorg = false;
    bool gbHayVehiculos = false;
};

// The state of the report being written, shared by the job and every page routine.
class ImpRep {
public:
    ImpRep(jet::Database& db, DeclaracionReporte declaracion);

    jet::Database& db;
    const DeclaracionReporte decl;
    EscritorReporte archivo;

    std::int16_t giHojaRep = 0;              // page being written, from 0
    bool gbHistoricoRep = false;             // read the history tables of the correlative
    ListasReporte listas;
    std::int16_t nNoDomiciliados = 0;        // rows of the non-domiciled list
    std::int16_t totalPaginas = 0;           // counted before the pages
    std::string gsNordenRep;                 // order number of a sent declaration
    std::string gsTelefonoRep;               // box 28
    std::string gsBancoRep;                  // bank code of a cheque payment
    std::string gsChequeRep;                 // cheque number

    // Box values by number 1 to 899, "" for a box without a row.
    const std::string& Valor(int casilla) const;
    void AsignaValor(int casilla, std::string valor);
    void VaciaValores();

    // The primitives, on the report file.
    void EscribePos(int x, int y, std::string_view texto, bool negrita, double tamano, int hoja) {
        archivo.EscribePos(x, y, texto, negrita, tamano, hoja);
    }
    void EscribeCuadro(int x1, int y1, int x2, int y2, int hoja) { archivo.EscribeCuadro(x1, y1, x2, y2, hoja); }
    void EscribeLineaRep(std::string_view linea) { archivo.EscribeLineaRep(linea); }
    // The page-break line alone (pages that number their own sheets).
    void EscribeNuevaHoja() { archivo.EscribeNuevaHoja(); }
    // Raises giHojaRep by one and writes the page-break line.
    void NuevaHoja();

    // The declaration key of every query of the report: the history tables of the correlative
    // while gbHistoricoRep holds, else the stored tables.
    common::ClaveDeclaracion Clave() const { return gbHistoricoRep ? clave_ : clave_.Actual(); }
    // Rows of the declaration in the table (history version when sent), with an extra condition
    // and its values.
    long Cuenta(std::string_view tabla, std::string_view extra = {}, const jet::Params& extraParams = {}) const;
    // "SELECT * FROM " the table (history version when sent), the declaration key and the extra
    // condition (or ordering) with its values, as a snapshot.
    jet::Recordset Filas(std::string_view tabla, std::string_view extra = {}, const jet::Params& extraParams = {}) const;

private:
    jet::Recordset Consulta(std::string_view seleccion, std::string_view tabla, std::string_view extra,
                            const jet::Params& extraParams) const;
    std::array<std::string, 900> gaValorCasilla_;
    common::ClaveDeclaracion clave_;   // the sent declaration's key, taxpayer number trimmed once
};

// The page and annex routines of the declaration report. Each writes through the primitives of
// ImpRep at the page indices it knows and leaves giHojaRep at the last page it wrote. Every page
// after the first starts with exactly one page break (NuevaHoja), so that the page field of each
// record equals the number of page breaks before it; the pages written must be the ones
// CuentaPaginas counts.
class PaginasDeclaracion {
public:
    virtual ~PaginasDeclaracion() = default;
    virtual void ImprimeBalanceGeneral(ImpRep& r) = 0;               // page 0
    virtual void ImprimePatrimonioResultados(ImpRep& r) = 0;         // page 1
    virtual void ImprimeDeterminacion(ImpRep& r) = 0;                // page 2
    virtual void ImprimeIdentificacion(ImpRep& r) = 0;               // page 3 (and 4: donations)
    virtual void ImprimeInformacionComplementaria(ImpRep& r) = 0;    // regimes page and lists
    // Annexes.
    virtual void ImprimeAsistente103y105(ImpRep& r) = 0;
    virtual void ImprimeAsistenteCasilla(ImpRep& r, const std::string& clave) = 0;
    virtual void ImprimeAnexoCasilla(ImpRep& r, int casilla) = 0;
    virtual void ImprimeDetalleRubro(ImpRep& r, int casilla) = 0;
    virtual void ImprimeAnexoHidrocarburos(ImpRep& r) = 0;
    virtual void ImprimeAnexoMineria(ImpRep& r) = 0;
};

// ---- the page count ----------------------------------------------------------------------------
// The identification section has its donation page when the value of box 819 is exactly "1" (a
// stored " 1" is not): the page count and the page writers ask this one rule.
bool ConPaginaDonaciones(const std::string& valor819);
// Sets gbHistoricoRep, the list flags and the non-domiciled count, and returns the page total.
// A total beyond the 16-bit range raises jet::Error 6.
std::int16_t CuentaPaginas(ImpRep& r);
// Annex pages of the detail of a box at 50 rows a page (0 without rows). The rows of boxes 103
// and 105 are kept under 546 and 554.
std::int16_t CuentaHojasCasilla(ImpRep& r, int casilla);
std::int16_t CuentaHidrocarburos(ImpRep& r);
std::int16_t CuentaMineria(ImpRep& r);
// Pages of a list of n rows at 50 a page; of the non-domiciled list; of the vehicle table.
int PaginasLista(long n);
int PaginasNoDomiciliados(long n);
int PaginasVehiculos(long n);
// The detail table whose rows CuentaHojasCasilla counts for the box, and the box number they
// are stored under.
std::string TablaCasilla(int casilla);
int CasillaGuardada(int casilla);

// ---- the job -----------------------------------------------------------------------------------
// Loads the box values, telephone and order number (reset first, then looked up).
void CargaValoresDeclaracion(ImpRep& r);
// Writes the pages in their fixed order and the annexes; false after a failure, which it has
// shown ("Error - " and the description for printer failures 482 and 484, else the description;
// critical icon, no title of its own). A failure of the report file itself (ErrorArchivo: a full
// disk, say) is raised instead, for the job to show once.
bool ImprimeReporte(ImpRep& r, PaginasDeclaracion& paginas);
// Opens the file, writes the font tag, counts, runs the driver, writes the closing tags and
// closes the file. False when the driver failed; failures of the file or the count are raised.
bool GeneraReporteDeclaracion(ImpRep& r, PaginasDeclaracion& paginas);

struct ResultadoReporte {
    bool completo = false;       // the report file was written whole
    std::int16_t totalPaginas = 0;   // the page total, 0 when not written whole
    std::string norden;          // order number printed (sent declarations)
};
// The entry: writes the report file of the declaration with the printed pages (or the given
// ones), with the hourglass. Every failure is shown once (title "Impresión" for the job, the count
// and the file, whose message names the file and the cause) and the partial file is removed; the
// result then says it was not written, and the caller removes the report's registry row
// (QuitaRegistro).
ResultadoReporte ImprimeDeclaracion(jet::Database& db, const DeclaracionReporte& declaracion,
                                    PaginasDeclaracion* paginas = nullptr);
// The message of a failure of the job ("" when it shows none).
std::string MensajeFalla(int numero, const std::string& descripcion);

}  // namespace reports
