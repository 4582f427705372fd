// The hydrocarbon block and mining concession lists.
#include "ListasAnexos.h"

#include <algorithm>

#include "Listas.h"
#include "model/Declaracion.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace questions {

namespace {

using core::Prog;

// Amounts: format A leaves zero blank, format B shows it; negatives in parentheses.
constexpr const char* kA = "###,###,###,###;(###,###,###,###)";
// B differs from A only in the final 0 placeholder, so a zero amount prints as 0 where A leaves it
// blank. The pretax results, the taxes and the two saldo a favor columns use B.
constexpr const char* kB = "###,###,###,##0;(###,###,###,##0)";
// kSaldo is used only for box 142 in Recalcula, and it has no negative section.
constexpr const char* kSaldo = "###,###,###,###";

// An amount column of the annex grids.
ColumnaLista Monto(const char* caption, const char* campo, const char* formato) {
    return Columna(caption, campo, 1600, formato);
}

// Columns 0 to 17, the same on both grids but for the number and name of the block or concession.
std::vector<ColumnaLista> Comunes(bool mineria) {
    // Column 0 is nro_anexo, which the mining delete reads through TextoColumna(0) to tell whether
    // a row is current. Column 2 shows des_activ_rel on both grids, under different captions.
    return {Columna("nro_anexo", "nro_anexo", 900),
            mineria ? Columna("Nro. Código de Concesión o U.E.A.", "nro_concesion", 1800)
                    : Columna("N°de Lote en Exploración y Explotación", "nro_lote", 1800),
            mineria ? Columna("Nombre de la Concesión o U.E.A.", "des_activ_rel", 3000)
                    : Columna("Descripción de la Actividad Relacionada", "des_activ_rel", 3000),
            Columna("Fecha Firma Convenio", "fec_firma_conv", 1300),
            Columna("Fecha Vigencia Convenio", "fec_vigen_conv", 1300),
            Columna("Plazo de Duración", "num_plazo_dura", 1000),
            Monto("Total Activo", "mto_tot_activo", kA),
            Monto("Total Pasivo", "mto_tot_pasivo", kA),
            Monto("Total Patrimonio", "mto_tot_patrim", kA),
            Monto("Ventas Netas", "mto_vtas_netas", kA),
            Monto("Costo de Ventas", "mto_cost_vntas", kA),
            Monto("Otros Ingresos", "mto_otros_ingr", kA),
            Monto("REI Positivo", "mto_rei_positi", kA),
            Monto("REI Negativo", "mto_rei_negati", kA),
            Monto("Otros Gastos", "mto_otros_gast", kA),
            Monto("Distribución Legal de la Renta", "mto_dis_le_rta", kA),
            Monto("Resultado antes de Impto (Utilidad)", "mto_res_utilid", kB),
            Monto("Resultado antes de Impto (Pérdida)", "mto_res_perdid", kB)};
}

DefinicionLista Hidrocarburos() {
    DefinicionLista d;
    d.dataControl = "dtaHidrocarburos";
    d.grid = "grdHidrocarburos";
    d.botones = "cmdHidrocarburos";
    // The blocks add 10 columns to the 18 common ones, 28 in all; the tax rate is the only one of
    // them without an amount format.
    d.columnas = Comunes(false);
    d.columnas.insert(d.columnas.end(),
                      {Monto("Pérdida de otros contratos o actividades", "mto_per_ot_cnt", kA),
                       Monto("Adiciones", "mto_adiciones", kA),
                       Monto("Deducciones", "mto_deduccione", kA),
                       Monto("Total Renta Imponible", "mto_tot_renta", kA),
                       Monto("Total Pérdida", "mto_tot_perdida", kA),
                       Monto("Pérdida de Ejercicios Anteriores", "mto_per_ejer_a", kA),
                       Monto("Inversiones en la Amazonía", "mto_inv_amazon", kA),
                       Columna("Tasa del Impto a la Renta Aplicada (%)", "tasa_imp_renta", 1200),
                       Monto("Impuesto Mínimo a la Renta", "mto_imp_min_renta", kB),
                       Monto("Impuesto a la Renta", "mto_imp_renta", kB)});
    d.clave = "frmDetalleHidrocarburos";
    d.parametros = {"nro_anexo", "nro_lote"};
    // nulo is what ColumnaNumero answers: the block number that Modificar tests for Null and that
    // Eliminar and Borra delete by.
    d.nulo = "nro_lote";
    d.confirmacion = "Desea eliminar los datos del lote ?";
    d.tabla = "TMPF941HIDROCAR";
    d.condiciones = {{"nro_lote", CondicionClave::Tipo::Texto}};
    d.sinFilas = "No existen lotes para eliminar.";
    d.columnaSeleccion = "nro_anexo";
    return d;
}

DefinicionLista Mineria() {
    DefinicionLista d;
    d.dataControl = "dtaMineria";
    d.grid = "grdMineria";
    d.botones = "cmdMineria";
    // The mining grid adds 17 columns, 35 in all. Unlike the blocks it has no separate loss
    // column, and its taxable income or loss column shows zero.
    d.columnas = Comunes(true);
    d.columnas.insert(d.columnas.end(),
                      {Monto("Adiciones", "mto_adiciones", kA),
                       Monto("Deducciones", "mto_deduccione", kA),
                       Monto("Total Renta Imponible ó Pérdida", "mto_tot_renta", kB),
                       Monto("Pérdida de Ejercicios Anteriores", "mto_per_ejer_a", kA),
                       Monto("Inversiones en la Amazonía", "mto_inv_amazon", kA),
                       Columna("Tasa del Impto a la Renta Aplicada (%)", "tasa_imp_renta", 1200),
                       Monto("Impuesto Mínimo a la Renta", "mto_imp_min_renta", kB),
                       Monto("Impuesto a la Renta", "mto_imp_renta", kB),
                       Monto("Otros Créditos s/der.Devolución", "mto_crd_sd_dev", kA),
                       Monto("Saldo a favor del ejercicio anterior", "mto_sld_ej_ant", kA),
                       Monto("Pagos a Cuenta", "mto_pag_cuenta", kA),
                       Monto("Otros Créditos c/der.Devolución", "mto_crd_cd_dev", kA),
                       Monto("Sub-Total", "mto_sub_total", kA),
                       Monto("Pagos ITAN contra Imp. de Regularización", "mto_pagos_itan", kA),
                       Monto("Saldo de ITAN no aplicado", "mto_sld_itan_na", kA),
                       Monto("Saldo a Favor del Fisco", "mto_sld_fa_fis", kB),
                       Monto("Saldo a favor del Contribuyente", "mto_sld_fa_con", kB)});
    d.clave = "frmDetalleMineras";
    d.parametros = {"nro_anexo", "nro_concesion"};
    // As for blocks, the concession number is both the Null test of Modificar and the delete key.
    d.nulo = "nro_concesion";
    d.confirmacion = "Desea eliminar los datos de la concesión ?";
    d.tabla = "TMPF941MINERIA";
    d.condiciones = {{"nro_concesion", CondicionClave::Tipo::Texto}};
    d.sinFilas = "No existen concesiones para eliminar.";
    d.columnaSeleccion = "nro_anexo";
    return d;
}

}  // namespace

// std::to_string already writes the minus sign, so only the positive case needs the added blank.
std::string TextoConSigno(long long n) { return (n > 0 ? " " : "") + std::to_string(n); }

// The regime chooses the definition once; def_ then fixes the number column and the working table
// for every later call.
ListaAnexos::ListaAnexos(model::DeclaracionModelo& m, jet::Database& db, Regimen regimen)
    : ListaDetalle(m, db, regimen == Regimen::Mineria ? Mineria() : Hidrocarburos()), regimen_(regimen) {}

const std::string& ListaAnexos::ColumnaNumero() const { return def_.nulo; }

std::string ListaAnexos::NumeroAnexoNuevo() const {
    // The save numbers the annexes 1, 2, ... in the list's order, so on a freshly loaded list the
    // highest number is the row count; a delete since then leaves a gap the count would reuse.
    long long mayor = 0;
    // When FieldIndex gives a negative index the loop does not run and the answer is "0".
    const int campo = datos_.FieldIndex("nro_anexo");
    for (int fila = 0; campo >= 0 && fila < datos_.RowCount(); ++fila) {
        const vb::Variant v = datos_.Value(fila, campo);
        // Text goes through Val, which reads leading digits: "7" gives 7, and a text with no
        // leading digits gives 0.
        const double n = v.isNumeric() ? v.toDouble() : vb::Val(v.toText());
        // The cast truncates toward zero. Example: rows numbered 1, 2 and 4 (annex 3 deleted) give
        // 4, so Nuevo hands over " 4" rather than the count 3.
        mayor = std::max(mayor, static_cast<long long>(n));
    }
    return TextoConSigno(mayor);
}

std::vector<vb::Variant> ListaAnexos::Parametros(const std::string& anexo, const std::string& numero) const {
    // The REI flag is "1" when option 0 of OptContMonExt is set; every parameter travels as text.
    const bool rei = m_.Opcion("OptContMonExt").Valor(0);
    std::vector<vb::Variant> p = {vb::Variant(anexo), vb::Variant(numero), vb::Variant(std::string(rei ? "1" : "0"))};
    if (regimen_ == Regimen::Hidrocarburos) {
        // Blocks only: Val of a blank or negative box is not above 0, so the flag is "1" only when
        // box 275 or box 276 holds a positive amount.
        const bool otros =
            vb::Val(m_.TxtValor(275).Texto()) > 0 || vb::Val(m_.TxtValor(276).Texto()) > 0;
        p.emplace_back(std::string(otros ? "1" : "0"));
    }
    return p;
}

void ListaAnexos::Nuevo() {
    // A new annex goes with an empty block or concession number; the re-read and Recalcula run
    // whatever the form did.
    Abre(1, Parametros(NumeroAnexoNuevo(), ""));
    Refresca();
    Recalcula();
}

void ListaAnexos::Modificar() {
    // An empty list only shows the message, and a current row with a Null number opens no form;
    // Recalcula runs on all three paths.
    if (RecordCount() < 1) {
        Error(regimen_ == Regimen::Mineria ? "No existen concesiones para modificar." : "No existen lotes para modificar.");
    } else if (!Valor(ColumnaNumero()).isNull()) {
        Abre(2, Parametros(Valor("nro_anexo").toText(), Valor(ColumnaNumero()).toText()));
        Refresca();
    }
    Recalcula();
}

void ListaAnexos::Eliminar() {
    // An empty list shows def_.sinFilas and still recalculates, unlike the two early returns that
    // follow.
    if (RecordCount() < 1) {
        Error(def_.sinFilas);
        Recalcula();
        return;
    }
    // The block list asks no current row: its grid always has one while it has rows.
    if (regimen_ == Regimen::Mineria && TextoColumna(0).empty()) {
        Error("Tiene que seleccionar registro a eliminar.");
        return;
    }
    if (!Confirma(def_.confirmacion)) return;
    // Without a current row there is no number to delete by (rather than matching empty ones).
    const vb::Variant numero = Valor(ColumnaNumero());
    // A deleted annex is a change of the declaration that leaving should not lose.
    if (!numero.isNull() && Borra(numero.toText())) FilasBorradas();
    // The list is re-read and the totals recomputed even when the number was Null or Borra failed.
    Refresca();
    Recalcula();
}

bool ListaAnexos::Borra(const std::string& numero) {
    // The additions, deductions and income distribution carry no kind and the save renumbers
    // nro_anexo: they belong to the annex by the block or concession number alone, so a block and
    // a concession that share a number share these rows.
    const std::pair<std::string, std::string> tablas[] = {
        {def_.tabla, ColumnaNumero()},
        {"TMPF943ADMINH", "num_conc_lote"},
        {"TMPF943DEMINH", "num_conc_lote"},
        {"TMPF941DISLEG", "num_conc_lote"},
    };
    std::vector<std::pair<std::string, jet::Params>> sentencias;
    for (const auto& [tabla, columna] : tablas) {
        // The key is read from the model for each table; each statement is the key's WHERE clause
        // plus AND column=?, with the number added to the key's parameters.
        const common::ClaveDeclaracion clave = m_.Clave().Actual();
        sentencias.emplace_back("Delete * from " + tabla + " " + clave.Donde() + " AND " + columna + "=?",
                                clave.Parametros({numero}));
    }
    return EjecutaEnTransaccion(sentencias);
}

void ListaAnexos::Recalcula() {
    // A jet::Error in any step skips the steps after it and shows the SQL error box; the rows
    // already read stay as they are.
    try {
        if (regimen_ == Regimen::Hidrocarburos) {
            // Blocks discard RecalculaRei's answer; only the mining branch reads it.
            model::TotalHidrocarburos(m_, db_, m_.sRuc);
            model::RecalculaRei(m_, db_, m_.sRuc);
        } else {
            model::TotalesMineria(m_, db_, m_.sRuc);
            const model::EstadoRei rei = model::RecalculaRei(m_, db_, m_.sRuc);
            // The updated balance of the concessions that carry a REI; a zero sum shows empty.
            if (rei.mineria)
                m_.TxtValor(142).SetTexto(vb::FormatNumber(static_cast<double>(rei.actualizacionSaldo), kSaldo));
        }
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
    }
}

std::vector<std::unique_ptr<ListaDetalle>> ListasAnexos(model::DeclaracionModelo& m, jet::Database& db) {
    std::vector<std::unique_ptr<ListaDetalle>> v;
    // Blocks come before mining; Listas appends these last, so Busca reaches them after every
    // other list.
    v.push_back(std::make_unique<ListaAnexos>(m, db, ListaAnexos::Regimen::Hidrocarburos));
    v.push_back(std::make_unique<ListaAnexos>(m, db, ListaAnexos::Regimen::Mineria));
    return v;
}

}  // namespace questions
