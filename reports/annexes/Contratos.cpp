// The mining and hydrocarbon annex pages: one page per concession or block, on one frame (a
// title and a grid of boxed rows 270 apart: label, value or description), each with its row table.
#include <optional>
#include <vector>

#include "reports/annexes/Anexos.h"
#include "reports/annexes/Comun.h"
#include "reports/pages/Paginas.h"
#include "vb/vb.h"

namespace reports::annexes {

namespace {

// Chooses both the value text and where EscribeFila puts it: only Descripcion writes at 4700 with
// no value box, only Titulo writes no value at all.
enum class Valor {
    Clave,         // the text right-aligned to 16
    Descripcion,   // its first 30 characters left-aligned to 30, at x 4700, no value box
    Fecha,         // "dd/mm/yyyy" right-aligned to 16
    Plazo,         // the text right-aligned to 16
    Importe,       // whole units, negative in parentheses, right-aligned to 16 (17 when negative)
    Titulo,        // the label alone, no value box
};

// A row of the page frame; campo names the record field read and is null only on Titulo rows,
// which never read one.
struct FilaContrato {
    const char* rotulo;
    const char* campo;
    int y;   // text row; the boxes from y - 50
    Valor valor;
};

// titulo heads every page, tabla and orden form the query, and filas is the frame written for each
// record.
struct Contrato {
    const char* titulo;
    const char* tabla;
    // Appended to the query as given, so records come by annex number, then by concession or
    // block.
    const char* orden;
    bool nulosEnBlanco;   // a Null date or term writes 16 blanks (else no value record)
    std::vector<FilaContrato> filas;
};

// Built once; 38 rows 270 apart from 620 plus the last one, with Null dates and terms left out
// since nulosEnBlanco is false.
const Contrato& Mineria() {
    static const Contrato c = {
        "Anexo de Minería",
        "F941MINERIA",
        " ORDER BY nro_anexo, nro_concesion",
        false,
        {
            {"N° de Código de Concesión o U.E.A.", "nro_concesion", 620, Valor::Clave},
            {"Descripción de la actividad relacionada:", "des_activ_rel", 890, Valor::Descripcion},
            {"Fecha de firma del convenio", "fec_firma_conv", 1160, Valor::Fecha},
            {"Fecha de vigencia del convenio", "fec_vigen_conv", 1430, Valor::Fecha},
            {"Plazo de duración del convenio (Años)", "num_plazo_dura", 1700, Valor::Plazo},
            {"I.-BALANCE GENERAL", nullptr, 1970, Valor::Titulo},
            {"Total Activo", "mto_tot_activo", 2240, Valor::Importe},
            {"Total Pasivo", "mto_tot_pasivo", 2510, Valor::Importe},
            {"Total Patrimonio", "mto_tot_patrim", 2780, Valor::Importe},
            {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, 3050, Valor::Titulo},
            {"Ventas Netas", "mto_vtas_netas", 3320, Valor::Importe},
            {"Costo de Ventas", "mto_cost_vntas", 3590, Valor::Importe},
            {"Otros Ingresos", "mto_otros_ingr", 3860, Valor::Importe},
            {"REI del ejercicio positivo", "mto_rei_positi", 4130, Valor::Importe},
            {"REI del ejercicio negativo", "mto_rei_negati", 4400, Valor::Importe},
            {"Otros Gastos", "mto_otros_gast", 4670, Valor::Importe},
            {"Distribución Legal de la renta", "mto_dis_le_rta", 4940, Valor::Importe},
            {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", 5210, Valor::Importe},
            {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", 5480, Valor::Importe},
            {"Adiciones", "mto_adiciones", 5750, Valor::Importe},
            {"Deducciones", "mto_deduccione", 6020, Valor::Importe},
            {"Total renta imponible", "mto_tot_renta", 6290, Valor::Importe},
            {"Total pérdida", "mto_tot_perdida", 6560, Valor::Importe},
            {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", 6830, Valor::Importe},
            {"Inversiones en la Amazonía", "mto_inv_amazon", 7100, Valor::Importe},
            {"Renta Neta imponible", "mto_rta_neta_im", 7370, Valor::Importe},
            {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", 7640, Valor::Importe},
            {"Impuesto Mínimo a la Renta", "mto_imp_min_renta", 7910, Valor::Importe},
            {"Impuesto a la Renta", "mto_imp_renta", 8180, Valor::Importe},
            {"Otros créditos s/der. Devolución", "mto_crd_sd_dev", 8450, Valor::Importe},
            {"Saldo a favor del ejercicio anterior", "mto_sld_ej_ant", 8720, Valor::Importe},
            {"Pagos a cuenta", "mto_pag_cuenta", 8990, Valor::Importe},
            {"Otros créditos c/der. Devolución", "mto_crd_cd_dev", 9260, Valor::Importe},
            {"Sub - Total", "mto_sub_total", 9530, Valor::Importe},
            {"Pagos ITAN contra Imp. de Regularización", "mto_pagos_itan", 9800, Valor::Importe},
            {"Saldo del ITAN No Aplicado", "mto_sld_itan_na", 10070, Valor::Importe},
            {"Saldo a favor del Fisco", "mto_sld_fa_fis", 10340, Valor::Importe},
            {"Saldo a favor del Contribuyente", "mto_sld_fa_con", 10610, Valor::Importe},
            // one row's height left empty above the last row
            {"Actualización del Saldo", "mto_act_saldo", 11150, Valor::Importe},
        },
    };
    return c;
}

// Built once; it adds "Pérdida de otros contratos o actividades" at 5750, moving the later rows
// down one line, and ends at 8450; Null dates and terms write 16 blanks.
const Contrato& Hidrocarburos() {
    static const Contrato c = {
        "Anexo de Hidrocarburos",
        "F941HIDROCAR",
        " ORDER BY nro_anexo, nro_lote",
        true,
        {
            {"N° de Lote en Exploración y/o Explotación", "nro_lote", 620, Valor::Clave},
            {"Descripción de la actividad relacionada:", "des_activ_rel", 890, Valor::Descripcion},
            {"Fecha de firma del convenio", "fec_firma_conv", 1160, Valor::Fecha},
            {"Fecha de vigencia del convenio", "fec_vigen_conv", 1430, Valor::Fecha},
            {"Plazo de duración del convenio (Años)", "num_plazo_dura", 1700, Valor::Plazo},
            {"I.-BALANCE GENERAL", nullptr, 1970, Valor::Titulo},
            {"Total Activo", "mto_tot_activo", 2240, Valor::Importe},
            {"Total Pasivo", "mto_tot_pasivo", 2510, Valor::Importe},
            {"Total Patrimonio", "mto_tot_patrim", 2780, Valor::Importe},
            {"II.-ESTADO GANANCIAS Y PERDIDAS", nullptr, 3050, Valor::Titulo},
            {"Ventas Netas", "mto_vtas_netas", 3320, Valor::Importe},
            {"Costo de Ventas", "mto_cost_vntas", 3590, Valor::Importe},
            {"Otros Ingresos", "mto_otros_ingr", 3860, Valor::Importe},
            {"REI del ejercicio positivo", "mto_rei_positi", 4130, Valor::Importe},
            {"REI del ejercicio negativo", "mto_rei_negati", 4400, Valor::Importe},
            {"Otros Gastos", "mto_otros_gast", 4670, Valor::Importe},
            {"Distribución Legal de la renta", "mto_dis_le_rta", 4940, Valor::Importe},
            {"Resultado antes de Impto. (Utilidad)", "mto_res_utilid", 5210, Valor::Importe},
            {"Resultado antes de Impto. (Pérdida)", "mto_res_perdid", 5480, Valor::Importe},
            {"Pérdida de otros contratos o actividades", "mto_per_ot_cnt", 5750, Valor::Importe},
            {"Adiciones", "mto_adiciones", 6020, Valor::Importe},
            {"Deducciones", "mto_deduccione", 6290, Valor::Importe},
            {"Total renta imponible", "mto_tot_renta", 6560, Valor::Importe},
            {"Total pérdida", "mto_tot_perdida", 6830, Valor::Importe},
            {"Pérdida de ejercicios anteriores", "mto_per_ejer_a", 7100, Valor::Importe},
            {"Inversiones en la Amazonía", "mto_inv_amazon", 7370, Valor::Importe},
            {"Renta Neta imponible", "mto_rta_neta_im", 7640, Valor::Importe},
            {"Tasa del Impto. a la Renta aplicada", "tasa_imp_renta", 7910, Valor::Importe},
            {"Impueto Minimo a la Renta", "mto_imp_min_renta", 8180, Valor::Importe},
            {"Impueto a la Renta", "mto_imp_renta", 8450, Valor::Importe},
        },
    };
    return c;
}

// The value text of a row, or none.
std::optional<std::string> TextoValor(const Contrato& c, const FilaContrato& f, const vb::Variant& v) {
    switch (f.valor) {
    case Valor::Clave: return pages::AlineaDerecha(v.toText(), 16);
    // Cut to 30 characters before padding, so a longer description loses its end.
    case Valor::Descripcion: return pages::AlineaIzquierda(vb::Left(v.toText(), 30), 30);
    case Valor::Fecha:
        // None here means EscribeFila writes no text but still draws the value box.
        if (v.isNull()) return c.nulosEnBlanco ? std::optional(pages::AlineaDerecha("", 16)) : std::nullopt;
        return pages::AlineaDerecha(vb::Format(v, "dd/mm/yyyy"), 16);
    case Valor::Plazo:
        if (v.isNull()) return c.nulosEnBlanco ? std::optional(pages::AlineaDerecha("", 16)) : std::nullopt;
        return pages::AlineaDerecha(v.toText(), 16);
    case Valor::Importe:
        if (v.isNull()) return std::nullopt;
        // pages::Importe gives the whole-unit, parenthesised format.
        return pages::Importe(v.toText());
    // Never reached from EscribeFila, which returns before reading a Titulo row.
    case Valor::Titulo: break;
    }
    return std::nullopt;
}

// Every page, the first included, starts here with the title at the top left.
void AbrePagina(ImpRep& r, const Contrato& c) {
    r.NuevaHoja();
    r.EscribePos(300, 350, c.titulo, false, kTamano, r.giHojaRep);
}

void EscribeFila(ImpRep& r, const Contrato& c, const FilaContrato& f, const jet::Recordset& rs) {
    const int h = r.giHojaRep;
    // The boxes start 50 above the text; for y 620 they span 570 to 840.
    const int t = f.y - 50;
    r.EscribePos(300, f.y, f.rotulo, false, kTamano, h);
    // The label box spans the whole row; the value box lies inside it.
    r.EscribeCuadro(150, t, 8500, t + kLinea, h);
    if (f.valor == Valor::Titulo) return;
    // Reads the field of the current record only.
    const std::optional<std::string> texto = TextoValor(c, f, rs[f.campo]);
    if (f.valor == Valor::Descripcion) {
        if (texto) r.EscribePos(4700, f.y, *texto, false, kTamano, h);
        return;
    }
    // The value box is drawn whether or not a text was written, so a missing value leaves an empty
    // box.
    if (texto) r.EscribePos(6500, f.y, *texto, false, kTamano, h);
    r.EscribeCuadro(6400, t, 8500, t + kLinea, h);
}

// The first page is opened before the query, so a table with no record still leaves one page with
// the title alone.
void ImprimeContratos(ImpRep& r, const Contrato& c) {
    TomaHistorico(r);
    AbrePagina(r, c);
    jet::Recordset rs = r.Filas(c.tabla, c.orden);
    int enHoja = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
        // Every record after the first opens a new page; three records give three pages of one
        // record each.
        if (++enHoja > 1) {
            AbrePagina(r, c);
            // Reset to 1, enHoja only tells the first record from the rest, keeping one record per
            // page.
            enHoja = 1;
        }
        // Every row, titles included, is written for each record.
        for (const FilaContrato& f : c.filas) EscribeFila(r, c, f, rs);
    }
    rs.Close();
}

}  // namespace

// Both annexes share one rule and differ only in their frame.
void ImprimeAnexoHidrocarburos(ImpRep& r) { ImprimeContratos(r, Hidrocarburos()); }
void ImprimeAnexoMineria(ImpRep& r) { ImprimeContratos(r, Mineria()); }

}  // namespace reports::annexes
