/*
 * Builds one declaration report file. ImpRep holds the open file, the box values and the
 * declaration key that every query uses; the free functions count pages, load values and drive the
 * page routines. ImprimeDeclaracion creates the ImpRep and calls GeneraReporteDeclaracion. That
 * opens the file and writes the font tag, then runs CuentaPaginas, so the list flags and the total
 * exist before any page is written. ImprimeReporte then loads the box values and calls the page
 * routines in fixed order. The closing tags are written even when the driver fails, and the job
 * then discards the partial file.
 */
#include "reports/ImpRep.h"
#include "reports/pages/Paginas.h"

#include <limits>
#include <stdexcept>

#include "print/Printer.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace reports {

// ---- state -------------------------------------------------------------------------------------

ImpRep::ImpRep(jet::Database& base, DeclaracionReporte declaracion)
    : db(base),
      decl(std::move(declaracion)),
      clave_(decl.ruc, decl.periodo, decl.formulario, true, decl.correl) {
    // The loader and CuentaPaginas set this flag again from decl before they query.
    gbHistoricoRep = decl.historico;
}

const std::string& ImpRep::Valor(int casilla) const {
    static const std::string vacio;
    // Index 0 and anything from 900 up read as one shared empty string; the array has 900 slots,
    // so only boxes 1 to 899 are kept.
    if (casilla < 1 || casilla >= static_cast<int>(gaValorCasilla_.size())) return vacio;
    return gaValorCasilla_[static_cast<std::size_t>(casilla)];
}

void ImpRep::AsignaValor(int casilla, std::string valor) {
    // Out-of-range boxes are dropped without an error.
    if (casilla < 1 || casilla >= static_cast<int>(gaValorCasilla_.size())) return;
    gaValorCasilla_[static_cast<std::size_t>(casilla)] = std::move(valor);
}

void ImpRep::VaciaValores() {
    for (std::string& v : gaValorCasilla_) v.clear();
}

void ImpRep::NuevaHoja() {
    // Going past 32767 raises jet::Error 6 before the counter or the file changes.
    if (giHojaRep == std::numeric_limits<std::int16_t>::max()) throw jet::Error(6, "Desbordamiento");
    ++giHojaRep;
    EscribeNuevaHoja();
}

jet::Recordset ImpRep::Consulta(std::string_view seleccion, std::string_view tabla, std::string_view extra,
                                const jet::Params& extraParams) const {
    const common::ClaveDeclaracion clave = Clave();
    // The key supplies the table name (history or stored) and the WHERE clause, so extra must
    // start with AND or ORDER BY to follow it.
    std::string sql = std::string(seleccion) + clave.Tabla(tabla) + clave.Donde();
    sql += extra;
    return db.OpenRecordset(sql, jet::dbOpenSnapshot, clave.Parametros(extraParams));
}

jet::Recordset ImpRep::Filas(std::string_view tabla, std::string_view extra, const jet::Params& extraParams) const {
    return Consulta("SELECT * FROM ", tabla, extra, extraParams);
}

long ImpRep::Cuenta(std::string_view tabla, std::string_view extra, const jet::Params& extraParams) const {
    jet::Recordset rs = Consulta("SELECT count(*) as NumReg FROM ", tabla, extra, extraParams);
    // An empty result counts as 0; the count is read as a double and truncated.
    long n = rs.Eof() ? 0 : static_cast<long>(rs["NumReg"].toDouble());
    rs.Close();
    return n;
}

// ---- the page count ----------------------------------------------------------------------------

int PaginasLista(long n) { return n <= 0 ? 0 : static_cast<int>(n / 50 + (n % 50 ? 1 : 0)); }
// Always at least one page, even with no rows, and one more at each exact multiple of 24: 23 rows
// give 1 page, 24 give 2.
int PaginasNoDomiciliados(long n) { return static_cast<int>((n < 0 ? 0 : n) / 24 + 1); }
// Same rule as the non-domiciled list, but 0 rows give no page: 1 to 23 rows give 1, and 24 give
// 2.
int PaginasVehiculos(long n) { return n <= 0 ? 0 : static_cast<int>(n / 24 + 1); }

// Boxes without a table of their own fall to F945CASEF; 103, 105, 125 and 136 share F945CREDITOS.
std::string TablaCasilla(int casilla) {
    switch (casilla) {
    case 150: return "F945DETVAR";
    case 123: return "F945RTAFTEEXT";
    case 103:
    case 105:
    case 125:
    case 136: return "F945CREDITOS";
    default: return "F945CASEF";
    }
}

int CasillaGuardada(int casilla) {
    // The installer and the assistants keep the credit rows of boxes 103 and 105 under 546 and 554.
    if (casilla == 103) return 546;
    if (casilla == 105) return 554;
    return casilla;
}

namespace {

std::int16_t A16(long n) {
    // Negative counts raise error 6 too, like counts above 32767.
    if (n > std::numeric_limits<std::int16_t>::max() || n < 0) throw jet::Error(6, "Desbordamiento");
    return static_cast<std::int16_t>(n);
}

// The value of box 819 as the declaration's rows hold it, as the loader reads it.
std::string Casilla819(ImpRep& r) {
    // Only the first matching row is read; with no row the value is empty, so ConPaginaDonaciones
    // gives false.
    jet::Recordset rs = r.Filas("DET", " AND Casilla=?", {"819"});
    std::string v = rs.Eof() ? std::string() : rs["i_valor"].toText();
    rs.Close();
    return v;
}

}  // namespace

bool ConPaginaDonaciones(const std::string& valor819) { return valor819 == "1"; }

std::int16_t CuentaHojasCasilla(ImpRep& r, int casilla) {
    // The box is bound by its stored number, so for box 103 the rows under 546 are counted.
    const long n = r.Cuenta(TablaCasilla(casilla), " AND VAL(CASILLA) = ?", {CasillaGuardada(casilla)});
    return A16(PaginasLista(n));
}

std::int16_t CuentaHidrocarburos(ImpRep& r) { return A16(r.Cuenta("F941HIDROCAR")); }
std::int16_t CuentaMineria(ImpRep& r) { return A16(r.Cuenta("F941MINERIA")); }

std::int16_t CuentaPaginas(ImpRep& r) {
    // The history flag is reset from decl first, so the counts read the same tables the pages
    // will.
    r.gbHistoricoRep = r.decl.historico;
    const long nd = r.Cuenta("F945NODOMIC");
    r.nNoDomiciliados = A16(nd);
    ListasReporte& l = r.listas;
    long total = 5;
    struct Lista {
        bool* flag;
        const char* tabla;
        const char* extra;   // extra condition; its code is bound
        vb::Variant codigo;
        bool vehiculos;
    };
    // Each entry sets its list flag from its row count and adds that list's pages. Both operation
    // types come from F945OPERFIN, split by ind_tipo_oper, and only the vehicle list uses the
    // 24-a-page rule.
    const Lista tabla[] = {
        {&l.gbHayRetenciones, "F943REDUIT", "", {}, false},
        {&l.gbHayPerdidasExtra, "F945PEREXTRA", "", {}, false},
        {&l.gbHaySocios, "F945SOCIOS", "", {}, false},
        {&l.gbHayMermas, "F945MERMAS", "", {}, false},
        {&l.gbHayDesmedros, "F945DESMEDROS", "", {}, false},
        {&l.gbHayRegalias, "F945REGALIAS", "", {}, false},
        {&l.gbHayOperFinancieras1, "F945OPERFIN", " AND ind_tipo_oper=?", 1, false},
        {&l.gbHayOperFinancieras2, "F945OPERFIN", " AND ind_tipo_oper=?", 2, false},
        {&l.gbHayAlquileres, "F945ALQUILER", "", {}, false},
        {&l.gbHayEmpresasReorg, "F945DETVAR", " AND Casilla=?", "278", false},
        {&l.gbHayVehiculos, "F945VEHIC", "", {}, true},
    };
    for (const Lista& lista : tabla) {
        // With an empty condition every row of the declaration is counted; otherwise the entry's
        // code is bound to the condition's one ? mark.
        const long n = *lista.extra ? r.Cuenta(lista.tabla, lista.extra, {lista.codigo}) : r.Cuenta(lista.tabla);
        *lista.flag = n > 0;
        total += lista.vehiculos ? PaginasVehiculos(n) : PaginasLista(n);
    }
    if (ConPaginaDonaciones(Casilla819(r))) {
        // The donation list: one page, and a further page for each further page-full of rows.
        const long donaciones = r.Cuenta("F943DONAC");
        // With D rows a page, up to D rows take one page and more round up: 2D + 1 rows take 3. No
        // rows still take one page.
        total += donaciones > pages::kDonacionesPorHoja
                     ? (donaciones + pages::kDonacionesPorHoja - 1) / pages::kDonacionesPorHoja
                     : 1;
    }
    // The non-domiciled list always adds at least one page.
    total += PaginasNoDomiciliados(nd);
    if (r.decl.conAnexos) {
        // Boxes 103 and 105 are counted in this loop, though the driver writes them through
        // ImprimeAsistente103y105. Hydrocarbon and mining rows add one page per row, not 50 a
        // page.
        total += 7;
        for (int casilla : {301, 304, 303, 335, 337, 150, 123, 125, 136, 103, 105}) total += CuentaHojasCasilla(r, casilla);
        total += CuentaHidrocarburos(r);
        total += CuentaMineria(r);
    }
    // On overflow the list flags are already set, but totalPaginas keeps its previous value.
    r.totalPaginas = A16(total);
    return r.totalPaginas;
}

// ---- the loader --------------------------------------------------------------------------------

void CargaValoresDeclaracion(ImpRep& r) {
    r.gbHistoricoRep = r.decl.historico;
    r.VaciaValores();
    r.gsTelefonoRep.clear();
    r.gsBancoRep.clear();
    // A stale order number is never printed: it is looked up afresh for every report.
    r.gsNordenRep.clear();
    if (r.gbHistoricoRep) {
        const common::ClaveDeclaracion clave = r.Clave();
        // Only a history report looks up the order number, from its CAB row; otherwise it stays
        // empty.
        jet::Recordset rs = r.db.OpenRecordset("Select * from " + clave.Tabla("CAB") + clave.Donde(), jet::dbOpenSnapshot,
                                               clave.Parametros());
        if (!rs.Eof()) {
            r.gsNordenRep = rs["norden"].toText();
        }
        rs.Close();
    }
    // Rows come in Casilla order, so when a box has several rows the last one read wins.
    jet::Recordset rs = r.Filas("DET", " ORDER BY Casilla");
    for (; !rs.Eof(); rs.MoveNext()) {
        double n = 0;
        // Rows whose number is not a box of the form (0, negative, 900 or more, not a number) are
        // passed over.
        if (!vb::ReadsAsNumber(vb::Trim(rs["Casilla"].toText()), &n)) continue;
        // Rounding is half to even before the range test: 12.5 becomes 12, and 899.5 becomes 900
        // and is skipped.
        const double redondo = vb::RoundHalfEven(n);
        if (redondo < 1 || redondo >= 900) continue;
        std::string texto = rs["i_valor"].toText();
        const int casilla = static_cast<int>(redondo);
        if (casilla == 28) r.gsTelefonoRep = texto;
        r.AsignaValor(casilla, std::move(texto));
    }
    rs.Close();
}

// ---- the driver and the job ----------------------------------------------------------------------

namespace {

struct Falla {
    int numero = 0;
    std::string descripcion;
};

// The number and description of whatever was raised.
Falla FallaActual() {
    try {
        // Called only from inside a catch block: the bare throw rethrows the exception being
        // handled, so it can be sorted by type.
        throw;
    } catch (const jet::Error& e) {
        return {e.Number(), e.Description()};
    } catch (const ErrorArchivo& e) {
        return {e.Numero(), e.what()};
    } catch (const print::PrintError& e) {
        return {e.number(), e.what()};
    } catch (const std::out_of_range& e) {
        // Index errors map to number 9 and other standard exceptions to 5.
        return {9, std::string("Subíndice fuera del intervalo: ") + e.what()};
    } catch (const std::exception& e) {
        return {5, e.what()};
    }
}

}  // namespace

bool ImprimeReporte(ImpRep& r, PaginasDeclaracion& p) {
    try {
        // Loading happens inside the try, so a database failure here is shown and returns false
        // like a failure of a page.
        CargaValoresDeclaracion(r);
        p.ImprimeBalanceGeneral(r);
        p.ImprimePatrimonioResultados(r);
        p.ImprimeDeterminacion(r);
        p.ImprimeIdentificacion(r);
        p.ImprimeInformacionComplementaria(r);
        if (r.decl.conAnexos) {
            // The annexes start on a fresh page, and the vertical tag follows that page break.
            r.NuevaHoja();
            r.EscribeLineaRep(kTagVertical);
            p.ImprimeAsistente103y105(r);
            for (const char* clave : {"317", "328", "128"}) p.ImprimeAsistenteCasilla(r, clave);
            for (int casilla : {301, 304, 303, 335, 337})
                if (CuentaHojasCasilla(r, casilla) > 0) p.ImprimeAnexoCasilla(r, casilla);
            for (int casilla : {150, 123, 136, 125})
                if (CuentaHojasCasilla(r, casilla) > 0) p.ImprimeDetalleRubro(r, casilla);
            if (CuentaHidrocarburos(r) > 0) p.ImprimeAnexoHidrocarburos(r);
            if (CuentaMineria(r) > 0) p.ImprimeAnexoMineria(r);
        }
        return true;
    } catch (const ErrorArchivo&) {
        throw;   // the report file itself failed: the job shows it once, naming the file
    } catch (...) {
        const Falla f = FallaActual();
        // Printer failures 482 and 484 get an "Error - " prefix; the message box has no title of
        // its own.
        const std::string texto = (f.numero == 482 || f.numero == 484) ? "Error - " + f.descripcion : f.descripcion;
        ui::MsgBox(texto, ui::vbCritical);
        return false;
    }
}

bool GeneraReporteDeclaracion(ImpRep& r, PaginasDeclaracion& p) {
    // The page counter starts at 0 for every report.
    r.giHojaRep = 0;
    r.archivo.Abre(r.decl.carpeta, r.decl.nombreArchivo);
    r.EscribeLineaRep(kTagFuente);
    // The count runs before any page so that the list flags are set; its failures are not caught
    // here and reach the job.
    CuentaPaginas(r);
    const bool completo = ImprimeReporte(r, p);
    // The page total and colour tags are written whether or not the driver completed.
    r.EscribeLineaRep(TagHojas(r.totalPaginas));
    r.EscribeLineaRep(kTagColor);
    r.archivo.Cierra();
    return completo;
}

std::string MensajeFalla(int numero, const std::string& descripcion) {
    switch (numero) {
    case 53:
    case 55:
    // These failure numbers show no message at all.
    case 2055: return {};
    case 20545: return "La Impresión ha sido Cancelada.";
    case 482: return "No existe una impresora seleccionada.Verifique.";
    case 380: return "No Existe Información a Imprimir.Verifique.";
    default:
        // A non-negative number gets a space after the parenthesis: 7 gives "Error Técnico : ( 7)
        // " and the description, and -5 gives "(-5)".
        return "Error Técnico : (" + (numero >= 0 ? " " + std::to_string(numero) : std::to_string(numero)) + ") " +
               descripcion;
    }
}

ResultadoReporte ImprimeDeclaracion(jet::Database& db, const DeclaracionReporte& declaracion,
                                    PaginasDeclaracion* paginas) {
    ResultadoReporte resultado;
    std::unique_ptr<PaginasDeclaracion> propias;
    // Without given pages, the printed pages are created here and live for the length of the call.
    if (!paginas) {
        propias = pages::PaginasImpresas();
        paginas = propias.get();
    }
    ImpRep r(db, declaracion);
    ui::SetScreenMousePointer(11);
    bool completo = false;
    try {
        completo = GeneraReporteDeclaracion(r, *paginas);
    } catch (...) {
        const Falla f = FallaActual();
        // The pointer is restored before the message box, so the message does not appear under the
        // hourglass.
        ui::SetScreenMousePointer(0);
        const std::string texto = MensajeFalla(f.numero, f.descripcion);
        if (!texto.empty()) ui::MsgBox(texto, ui::vbCritical, "Impresión");
        completo = false;
    }
    // Any incomplete run removes the partial file, whether the driver showed the failure or the
    // handler above did.
    if (!completo) r.archivo.Descarta();
    ui::SetScreenMousePointer(0);
    ui::DoEvents();
    if (completo) {
        resultado.completo = true;
        // A completed report gives at least one page.
        resultado.totalPaginas = r.totalPaginas < 1 ? 1 : r.totalPaginas;
        resultado.norden = r.gsNordenRep;
    }
    return resultado;
}

}  // namespace reports
