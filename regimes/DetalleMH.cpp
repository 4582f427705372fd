/*
 * Describes the two annex assistants, additions and deductions, as data and runs them over
 * MontosAsistente. Each description gives the caption's middle part, the rows with their texts,
 * and the working table with one amount column per row plus a total column; the additions also
 * give the row where a second page begins. DetalleMH takes its row count from the description and
 * loads the block's or concession's amounts when the window loads. It moves focus and pages
 * between rows. On saving it writes the row back, hands the ungrouped total to the caller through
 * sTotal and AlAceptar, then closes; Cancel puts back the total read at load.
 */
#include "DetalleMH.h"

#include "common/Sentencias.h"
#include "vb/vb.h"

namespace regimes {

namespace {

// Column names are the prefix followed by 1 to filas: Tabla("TMPF943DEMINH", "mto_deduc_", 8, ...)
// gives mto_deduc_1 to mto_deduc_8. The count must therefore equal the description's row count,
// which is what the constructor passes to MontosAsistente.
TablaAsistente Tabla(const std::string& tabla, const std::string& prefijo, int filas, const std::string& total) {
    TablaAsistente t{tabla, {}, total, true, true};
    for (int k = 1; k <= filas; ++k) t.montos.push_back(prefijo + std::to_string(k));
    return t;
}

DescripcionDetalleMH CreaAdiciones() {
    DescripcionDetalleMH d;
    d.clave = "DetAdicionesMH";
    d.medio = " - Asistente de Cálculo de Adiciones - Anexo ";
    d.cabecera = "Tipo de Adición";
    d.etiquetaTotal = "Total Adiciones :";
    // Rows 0 to 12 are on page 1 and rows 13 to 26 on page 2. The deductions never set this, and
    // the paging code treats 0 as a single page.
    d.primeraPagina2 = 13;
    d.filas = {
        {"Mayor depreciación como consecuencia de revaluaciones voluntarias.",
         "Base legal: inciso l) del Articulo 44 del TUO de la Ley del impuesto a la Renta"},
        {"Depreciaciones de activo fijo en exceso.",
         "Base Legal : Inc f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta  y Artículo 22 del "
         "Reglamento"},
        {"Mermas y desmedros de existencias no sustentados.",
         "Base Legal : Inc f) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
        {"Adiciones por arrendamiento financiero.", "Base Legal : D.Leg 299 y modificatorias"},
        {"La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
         "intangibles similares.",
         "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"Agregados para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
         "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta "},
        {"Gastos Personales y de sustento del contribuyente y sus familiares.",
         "Base Legal : Inc. a) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"El Impuesto a la Renta.", "Base Legal :  Inc. b) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"Multas, recargos, intereses moratorios y sanciones.",
         "Base Legal :  Inc. c) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"Donaciones y cualquier acto de liberalidad.",
         "Base Legal :  Inc. d) del Artículo 44 de la Ley del Imp. a la Renta"},
        {"Sumas Invertidas en adquisición de bienes o mejoras de carácter permanente cargado a gastos.",
         "Base Legal :  Inc. e) del Artículo 44 y Artículo 41 del TUO de la Ley del Impuesto a la Renta "},
        {"Las asignaciones destinadas a la constitución de reservas o provisiones cuya deducción no admite la Ley del "
         "Imp. a la Renta.",
         "Base Legal :  Inc. f) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"Parte que exceda el porcentaje usual de comisiones mercantiles originadas en el exterior.",
         "Base Legal : Inc. h) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"Gastos cuya documentación sustentatoria no cumpla con los requisitos y caract. establecidas en el Regl. de "
         "Comp. de Pago.",
         "Base Legal : Inc j) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"El Impuesto General a las Ventas que grava el retiro de bienes.",
         "Base Legal : Inc k) del Artículo 44 del TUO de la Ley del Impuesto a la Renta "},
        {"Impuesto a la Renta de Terceros asumido por el contribuyente.",
         "Base Legal : Artículo 47 del TUO de la Ley del Impuesto a la Renta "},
        {"La parte de los intereses que no excede el monto de los ingresos por intereses exonerados.",
         "Base Legal :  Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
        {"Castigos por deudas incobrables que incumplen con los requisitos legales.",
         "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del Impuesto a la Renta   e Inc. g) del Artículo 21 "
         "del Reglamento"},
        {"Provisiones por  deudas de cobranza dudosa que incumplen con los requisitos legales.",
         "Base Legal : Inc. i) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. f) del Artículo 21 "
         "del Reglamento"},
        {"Exceso de remuneraciones al Directorio (6% de la utilidad comercial).",
         "Base Legal : Inc. m) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. l) del Artículo 21 "
         "del Reglamento"},
        {"Exceso de gastos de Representación (0.5  %  ingresos  brutos,  límite 40 UIT) .",
         "Base Legal : Inc. q) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. m)  del Artículo 21 "
         "del Reglamento"},
        {"Exceso de viaticos cargados a gastos.",
         "Base Legal : Inc. r) del Artículo 37 del TUO de la Ley del Impuesto a la Renta  y  Artículo 21 del "
         "Reglamento"},
        {"Exceso de Gastos sustentados con boleta de venta.",
         "Base Legal : Artículo 37 del TUO de la Ley del Impuesto a la Renta  e Inc. ñ) del Artículo 21 del "
         "Reglamento"},
        {"Gastos no devengados cargados a resultados.",
         "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta "},
        {"Gastos de ejercicios anteriores.", "Base Legal :  Inc. a) del Artículo 57 del TUO de la Ley del Impuesto a la Renta "},
        {"Costos y/o Gastos pagados sin utilizar Medios de Pago.", "Base Legal: artículo 8° de la Ley 28194", true},
        {"Otros", ""},
    };
    // 27 amount columns, one for each of the 27 rows above, plus the total column.
    d.tabla = Tabla("TMPF943ADMINH", "mto_adicion_", 27, "mto_adicion_tot");
    return d;
}

DescripcionDetalleMH CreaDeducciones() {
    DescripcionDetalleMH d;
    d.clave = "DetDeduccionesMH";
    d.medio = " - Asistente de Cálculo de Deducciones - Anexo ";
    d.cabecera = "Tipo de Deducción";
    d.etiquetaTotal = "Total Deducciones :";
    d.filas = {
        {"Depreciaciones de activo fijo.",
         "Base Legal : Inc. f) del Artículo 37, 39 y 40 del TUO de la Ley del Impuesto a la Renta y Artículo 22 del "
         "Reglamento"},
        {"Deducciones por arrendamiento financiero.", "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC"},
        {"La amortización de llaves, marcas,patentes,procedimientos de fabricación,juanillos y otros activos "
         "intangibles similares.",
         "Base Legal :  Inc. g) del Artículo 44 del TUO de la Ley del Impuesto a la Renta  e Inc. a) del Artículo 25 "
         "del Reglamento"},
        {"Deducciones  para lo señalado en el Artídulo 63 en empresas de construcción o similares.",
         "Base Legal : Artículo 63 del TUO de la Ley del Impuesto a la Renta  y Artículo 36 del Reglamento"},
        {"Dividendos Percibidos.", "Artículo 24-B del TUO de la Ley del Impuesto a la Renta"},
        {"Ingresos financieros exonerados.",
         "Base Legal : Inc. a) del Artículo 37 del TUO de la Ley del Impuesto a la Renta "},
        {"Deducciones por personal con discapacidad empleado.",
         "Base Legal: Inc. z) del Artículo 37 del TUO de la Ley del Impuesto a la Renta."},
        {"Otros", ""},
    };
    // 8 amount columns for the 8 rows above, plus the total column.
    d.tabla = Tabla("TMPF943DEMINH", "mto_deduc_", 8, "mto_deduc_tot");
    return d;
}

}  // namespace

// Built once on first call and kept for the run; the same holds for Deducciones below.
const DescripcionDetalleMH& Adiciones() {
    static const DescripcionDetalleMH d = CreaAdiciones();
    return d;
}

const DescripcionDetalleMH& Deducciones() {
    static const DescripcionDetalleMH d = CreaDeducciones();
    return d;
}

// The base is sized from the description's row count, so the rows shown and the amount columns
// built by Tabla agree.
DetalleMH::DetalleMH(const DescripcionDetalleMH& d, jet::Database& db, const util::Utilitarios& util,
                     std::string periodo, std::string formulario)
    : MontosAsistente(static_cast<int>(d.filas.size()), db, util, std::move(periodo), std::move(formulario)),
      d_(d) {}

void DetalleMH::Form_Load() {
    // sTipo "M" names the mining regime and any other value the hydrocarbons; the annex number
    // closes the caption, and the title takes the same text.
    caption_ = (sTipo == "M" ? "Mineras" : "Hidrocarburos") + d_.medio + sNumAnexo;
    titulo_ = caption_;
    // Amounts are read only when a block or concession number is known. A database error is shown
    // and the load goes on with the boxes as they are.
    if (!sNumLote_Con.empty()) {
        try {
            CargaMontos();
        } catch (const jet::Error& e) {
            common::MuestraErrorSQL(e);
        }
    }
    // Taken after the load so that Cancel can give the caller back the total the assistant opened
    // with.
    totalInicial_ = Resultado();
    if (bHistorico) Historico();
}

void DetalleMH::CargaMontos() { CargaFila(d_.tabla); }

bool DetalleMH::GrabaMontos() { return GrabaFila(d_.tabla); }

void DetalleMH::SetVScroll1(int valor) {
    // Nothing happens for a one-page assistant, for the page already shown, or for any value but 1
    // and 2. Page 1 focuses row 0 and page 2 its first row (13 for the additions).
    if (d_.primeraPagina2 == 0 || valor == pagina_ || (valor != 1 && valor != 2)) return;
    MuestraPagina(valor, valor == 1 ? 0 : d_.primeraPagina2);
}

// Acts on Tab only when it crosses the page boundary: with p2 at 13, forward from row 12 shows
// page 2 on row 13, and backward from 13 shows page 1 on row 12. Inside a page, before row 0 or
// past the last row it returns false and leaves the move to the caller.
bool DetalleMH::TabEntrePaginas(int i, bool adelante) {
    const int p2 = d_.primeraPagina2;
    const int vecina = adelante ? i + 1 : i - 1;
    if (p2 == 0 || vecina < 0 || vecina >= Filas() || (i < p2) == (vecina < p2)) return false;
    MuestraPagina(vecina < p2 ? 1 : 2, vecina);
    return true;
}

void DetalleMH::EnfocaFila(int i) {
    // On a single page the row's amount box is focused directly; otherwise the page holding the
    // row is shown first.
    if (d_.primeraPagina2 == 0) PideFoco(NombreMonto(i));
    else MuestraPagina(i < d_.primeraPagina2 ? 1 : 2, i);
}

void DetalleMH::MuestraPagina(int pagina, int fila) {
    // The new page is shown before the focus request and the other is hidden only after it, so the
    // requested box is on a shown page when it is focused.
    pagina_ = pagina;
    if (OnPagina) OnPagina(pagina, true);
    PideFoco(NombreMonto(fila));
    if (OnPagina) OnPagina(pagina == 1 ? 2 : 1, false);
}

void DetalleMH::Enter(int i) {
    // Enter on the last row of page 1 (12) or on the last row (26) turns to page 2 instead of
    // tabbing. On row 26 page 2 is already shown, so SetVScroll1 returns and nothing moves.
    const int ultima = Filas() - 1;
    if (d_.primeraPagina2 > 0 && (i == d_.primeraPagina2 - 1 || i == ultima)) SetVScroll1(2);
    else Tab();
}

std::string DetalleMH::Resultado() const {
    // A blank total stays blank; otherwise it is rewritten without group separators, and this is
    // the text the caller receives in sTotal.
    return TxtTotal.Texto().empty() ? std::string() : vb::FormatText(TxtTotal.Texto(), "#########0");
}

void DetalleMH::CmdGrabar_Click() {
    // The busy signal is cleared on both the error path and the normal path. A database error
    // leaves the window open with sTotal unchanged.
    if (OnOcupado) OnOcupado(true);
    bool hecho = false;
    try {
        hecho = GrabaMontos();
    } catch (const jet::Error& e) {
        if (OnOcupado) OnOcupado(false);
        common::MuestraErrorSQL(e);
        return;
    }
    if (OnOcupado) OnOcupado(false);
    // A save that reports false keeps the window open and leaves sTotal untouched.
    if (!hecho) return;
    // sTotal is set before AlAceptar so the callback reads the new total, and the window is
    // unloaded last.
    sTotal = Resultado();
    if (AlAceptar) AlAceptar();
    Descarga();
}

void DetalleMH::cmdCancelar_Click() {
    // Restores the total captured at load, discarding any amounts typed since.
    sTotal = totalInicial_;
    Descarga();
}

}  // namespace regimes
