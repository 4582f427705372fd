// Stand-in pages of the declaration report: each page the count promises, at its index and in
// its orientation, with a heading that names it and, on the list and annex pages, one line per
// detail row. They keep the file's shape exact until the finished pages replace them.
#include <algorithm>

#include "reports/ImpRep.h"
#include "vb/vb.h"

namespace reports {

namespace {

// Positions are in twips; row n of a list sits at kYFilas + n * kAlto, so row 3 is at 2010.
constexpr int kX = 300;
constexpr int kYTitulo = 700;
constexpr int kYFilas = 1200;
constexpr int kAlto = 270;

// The key fields identify the declaration and repeat in every row, so Fila leaves them out.
bool EsClave(const std::string& campo) {
    for (const char* c : {"DOC_ID_D", "TIP_DOC_D", "PERIODO", "FORMULARIO", "SEMANA", "CORREL", "CNUMERO"})
        if (vb::EqualsNoCase(campo, c)) return true;
    return false;
}

// A row as one line: its fields that are not the declaration key, trimmed.
std::string Fila(const jet::Recordset& rs) {
    std::string linea;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        if (EsClave(rs.FieldName(i))) continue;
        // Two blanks separate fields, and an empty field still adds its separator once the line
        // has text.
        if (!linea.empty()) linea += "  ";
        linea += vb::Trim(rs[i].toText());
    }
    // The joined line is cut to 110 characters.
    return vb::Left(linea, 110);
}

void Titulo(ImpRep& r, const std::string& titulo) {
    r.EscribePos(kX, kYTitulo, titulo, true, 10, r.giHojaRep);
    // The box runs from 650 to 1000 vertically, around the heading at 700, and almost the full
    // page width.
    r.EscribeCuadro(150, kYTitulo - 50, 11400, kYTitulo + 300, r.giHojaRep);
}

class Provisionales : public PaginasDeclaracion {
public:
    void ImprimeBalanceGeneral(ImpRep& r) override {
        // The balance page does not call NuevaHoja: it sets page 0 itself and opens the report.
        r.giHojaRep = 0;
        Titulo(r, "BALANCE GENERAL");
        // The RUC is trimmed, while the company name and period are written as held.
        r.EscribePos(kX, kYFilas, "RUC: " + vb::Trim(r.decl.ruc), false, 8, r.giHojaRep);
        r.EscribePos(kX, kYFilas + kAlto, "Razón Social: " + r.decl.razonSocial, false, 8, r.giHojaRep);
        r.EscribePos(kX, kYFilas + 2 * kAlto, "Periodo: " + r.decl.periodo + "  Formulario: " + r.decl.formulario,
                     false, 8, r.giHojaRep);
        // Only a historic report adds the order number and control line.
        if (r.gbHistoricoRep) {
            r.EscribePos(kX, kYFilas + 3 * kAlto, "N. Orden: " + r.gsNordenRep + "  Control: " + r.decl.control,
                         false, 8, r.giHojaRep);
        }
    }
    void ImprimePatrimonioResultados(ImpRep& r) override { Pagina(r, "PATRIMONIO Y ESTADO DE RESULTADOS"); }
    void ImprimeDeterminacion(ImpRep& r) override { Pagina(r, "DETERMINACION DE LA DEUDA TRIBUTARIA"); }
    // The phone goes on the identification page just opened.
    void ImprimeIdentificacion(ImpRep& r) override {
        Pagina(r, "IDENTIFICACION");
        r.EscribePos(kX, kYFilas, "Teléfono: " + r.gsTelefonoRep, false, 8, r.giHojaRep);
        // The donations page exists only when ConPaginaDonaciones accepts the value of item 819.
        if (ConPaginaDonaciones(r.Valor(819))) {
            r.NuevaHoja();
            Titulo(r, "DONACIONES");
            // The donation list has one page.
            Filas(r, "F943DONAC", "", {}, 50, 0, "DONACIONES", false, 50);
        }
    }
    void ImprimeInformacionComplementaria(ImpRep& r) override {
        Pagina(r, "REGIMENES E INFORMACION GENERAL");
        // One page break only between the regimes page and the first list page.
        r.NuevaHoja();
        Titulo(r, "GASTOS CON BENEFICIARIOS NO DOMICILIADOS");
        // The first page of this list holds 23 rows and later pages hold 24, each continuation in
        // portrait.
        Filas(r, "F945NODOMIC", "", {}, 24, 1, "GASTOS CON BENEFICIARIOS NO DOMICILIADOS", false);
        const ListasReporte& l = r.listas;
        Lista(r, l.gbHayRetenciones, "F943REDUIT", "", "RETENCIONES POR DISTRIBUCION DE DIVIDENDOS");
        Lista(r, l.gbHayPerdidasExtra, "F945PEREXTRA", "", "PERDIDAS EXTRAORDINARIAS");
        Lista(r, l.gbHaySocios, "F945SOCIOS", "", "PRINCIPALES SOCIOS");
        Lista(r, l.gbHayMermas, "F945MERMAS", "", "MERMAS");
        Lista(r, l.gbHayDesmedros, "F945DESMEDROS", "", "DESMEDROS");
        Lista(r, l.gbHayRegalias, "F945REGALIAS", "", "REGALIAS");
        // One table feeds two lists, split by ind_tipo_oper into types 1 and 2.
        Lista(r, l.gbHayOperFinancieras1, "F945OPERFIN", " AND ind_tipo_oper=1", "OPERACIONES FINANCIERAS (1)");
        Lista(r, l.gbHayOperFinancieras2, "F945OPERFIN", " AND ind_tipo_oper=2", "OPERACIONES FINANCIERAS (2)");
        Lista(r, l.gbHayAlquileres, "F945ALQUILER", "", "ALQUILERES");
        Lista(r, l.gbHayEmpresasReorg, "F945DETVAR", " AND Casilla='278'", "EMPRESAS REORGANIZADAS");
        if (l.gbHayVehiculos) {
            r.NuevaHoja();
            // The landscape tag follows the page break, so it applies to the new page; Filas
            // repeats it for each continuation because `horizontal` is true.
            r.EscribeLineaRep(kTagHorizontal);
            Titulo(r, "VEHICULOS");
            Filas(r, "F945VEHIC", "", {}, 24, 1, "VEHICULOS", true);
        }
    }
    void ImprimeAsistente103y105(ImpRep& r) override {
        // The first heading goes on the page already open; the "(2)" heading starts a new one.
        Titulo(r, "ASISTENTE DE LAS CASILLAS 103 Y 105");
        Pagina(r, "ASISTENTE DE LAS CASILLAS 103 Y 105 (2)");
        for (int casilla : {103, 105})
            if (CuentaHojasCasilla(r, casilla) > 0) ImprimeDetalleRubro(r, casilla);
        Pagina(r, "CASILLAS 108, 476 Y 477");
        Pagina(r, "CASILLA 486");
    }
    void ImprimeAsistenteCasilla(ImpRep& r, const std::string& clave) override {
        Pagina(r, "ASISTENTE DE LA CASILLA " + clave);
    }
    void ImprimeAnexoCasilla(ImpRep& r, int casilla) override {
        const std::string titulo = "DETALLE DE LA CASILLA " + std::to_string(casilla);
        Pagina(r, titulo);
        // The box number is bound to the "?" in the extra condition.
        Filas(r, "F945CASEF", " AND VAL(CASILLA) = ?", {casilla}, 50, 0, titulo, false);
    }
    void ImprimeDetalleRubro(ImpRep& r, int casilla) override {
        const std::string titulo = "DETALLE DE LA CASILLA " + std::to_string(casilla);
        Pagina(r, titulo);
        // The table and the bound value both come from the box number through TablaCasilla and
        // CasillaGuardada.
        Filas(r, TablaCasilla(casilla), " AND VAL(CASILLA) = ?", {CasillaGuardada(casilla)}, 50, 0, titulo, false);
    }
    void ImprimeAnexoHidrocarburos(ImpRep& r) override { PorFila(r, "F941HIDROCAR", "CONTRATO DE HIDROCARBUROS"); }
    void ImprimeAnexoMineria(ImpRep& r) override { PorFila(r, "F941MINERIA", "CONCESION MINERA"); }

private:
    // The break comes first, so the heading is written at the new page's index.
    static void Pagina(ImpRep& r, const std::string& titulo) {
        r.NuevaHoja();
        Titulo(r, titulo);
    }
    static void Lista(ImpRep& r, bool hay, const char* tabla, const char* extra, const std::string& titulo) {
        // With its flag false, a list writes no page at all.
        if (!hay) return;
        Pagina(r, titulo);
        Filas(r, tabla, extra, {}, 50, 0, titulo, false);
    }
    // The rows on the page just opened, `porHoja` a page; the first page holds `porHoja` less
    // `menos` rows. Each further page starts with its page break (and the landscape tag).
    static void Filas(ImpRep& r, const std::string& tabla, const std::string& extra, const jet::Params& extraParams,
                      int porHoja, int menos, const std::string& titulo, bool horizontal, int tope = 0) {
        jet::Recordset rs = r.Filas(tabla, extra, extraParams);
        int enHoja = 0;
        // For example, porHoja 24 and menos 1 over 50 rows give 23 rows on the first page, 24 on
        // the second and 3 on the third; the 24th row of a page sits at y 7410.
        int capacidad = porHoja - menos;
        int escritas = 0;
        // A tope of 0 means no limit; otherwise at most `tope` rows are written.
        for (; !rs.Eof() && (tope == 0 || escritas < tope); rs.MoveNext(), ++escritas) {
            // The break is taken only when another row follows, so a list that exactly fills a
            // page opens no empty continuation.
            if (enHoja == capacidad) {
                r.NuevaHoja();
                if (horizontal) r.EscribeLineaRep(kTagHorizontal);
                Titulo(r, titulo + " (continuación)");
                enHoja = 0;
                capacidad = porHoja;
            }
            r.EscribePos(kX, kYFilas + kAlto * enHoja, Fila(rs), false, 8, r.giHojaRep);
            ++enHoja;
        }
        rs.Close();
    }
    static void PorFila(ImpRep& r, const std::string& tabla, const std::string& titulo) {
        jet::Recordset rs = r.Filas(tabla);
        // Each row gets a page of its own, and a table with no rows writes no page.
        for (; !rs.Eof(); rs.MoveNext()) {
            Pagina(r, titulo);
            r.EscribePos(kX, kYFilas, Fila(rs), false, 8, r.giHojaRep);
        }
        rs.Close();
    }
};

}  // namespace

// Callers get the page writers only through the PaginasDeclaracion interface.
std::unique_ptr<PaginasDeclaracion> PaginasProvisionales() { return std::make_unique<Provisionales>(); }

}  // namespace reports
