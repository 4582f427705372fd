// The descriptions of every table. Base tables are written out; detail families are written as
// their stored table, and their working copy and history table are derived by the family rules:
// the working copy has the stored columns and key; the history table inserts correl Text(3)
// after formulario (after semana where the family has it), in the columns and in the key.
#include "Tables.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace schema {
namespace {

// Column flags of the data tables below.
constexpr unsigned K = 1u;          // primary-key column
// Each role reads only its own Z bit, so one layout can differ per table. For example, id_juzg_paz
// of F945DESMEDROS (K | ZW) accepts the empty text only in its working copy.
constexpr unsigned ZS = 1u << 1;    // the stored table's column accepts the empty text
constexpr unsigned ZW = 1u << 2;    // the working copy's column accepts it
constexpr unsigned ZH = 1u << 3;    // the history table's column accepts it
// Z sets all three bits, so the column accepts the empty text in the stored, working and history
// tables alike.
constexpr unsigned Z = ZS | ZW | ZH;

// A column as declared before a role is chosen. Flags carry K and the Z bits, and width matters
// only for Text, because the other helpers leave it at 0.
struct ColumnLayout {
    std::string name;
    Type type;
    int width;
    unsigned flags;
};

// Txt is the only helper that takes a width. TypeSql ignores the zero width of the other types.
ColumnLayout Txt(std::string n, int w, unsigned f = 0) { return {std::move(n), Type::Text, w, f}; }
ColumnLayout Byt(std::string n, unsigned f = 0) { return {std::move(n), Type::Byte, 0, f}; }
ColumnLayout Int(std::string n, unsigned f = 0) { return {std::move(n), Type::Integer, 0, f}; }
ColumnLayout Lng(std::string n, unsigned f = 0) { return {std::move(n), Type::Long, 0, f}; }
ColumnLayout Dbl(std::string n, unsigned f = 0) { return {std::move(n), Type::Double, 0, f}; }
ColumnLayout Dat(std::string n, unsigned f = 0) { return {std::move(n), Type::Date, 0, f}; }

// Text columns that the family's base database defines without a width get the widest text.
constexpr int kWide = 255;

// The cast to unsigned char keeps bytes above 127 within the range std::toupper accepts.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// Compares names without regard to case, so "Semana" matches "semana". The size check skips both
// uppercase copies when the lengths differ.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Upper(a) == Upper(b);
}

// zeroBit is the Z bit of the role being built (ZS, ZW or ZH). allowZeroLength is set only for
// Text, so a Z bit on a Byte, Date or number column has no effect.
Column MakeColumn(const ColumnLayout& s, unsigned zeroBit) {
    Column c;
    c.name = s.name;
    c.type = s.type;
    c.width = s.width;
    c.key = (s.flags & K) != 0;
    c.allowZeroLength = s.type == Type::Text && (s.flags & zeroBit) != 0;
    return c;
}

// Rebuilds keyColumns from the columns' key flags in column order, so a column inserted before
// this call joins the key at its position. Without a key, the flags are cleared and keyName is
// left empty, so CreateSql and AddKeySql emit no constraint. The key name is "PK_" plus the table
// name, e.g. "PK_HF945SOCIOS".
void FinishKey(TableDef& t, bool withKey) {
    t.keyColumns.clear();
    if (!withKey) {
        t.keyName.clear();
        for (auto& c : t.columns) c.key = false;
        return;
    }
    t.keyName = "PK_" + t.name;
    for (const auto& c : t.columns)
        if (c.key) t.keyColumns.push_back(c.name);
}

// ---- base tables -------------------------------------------------------------------------------

TableDef Base(const char* name, Role role, const char* family, std::vector<ColumnLayout> cols,
              std::optional<int> count, bool withKey = true) {
    // Base tables always test ZS, whatever their role, so the ZS flags written on HCAB and HACTA
    // columns apply to those history tables too.
    TableDef t;
    t.name = name;
    t.role = role;
    t.origin = Origin::Base;
    t.family = family;
    for (const auto& s : cols) t.columns.push_back(MakeColumn(s, ZS));
    t.controlCount = count;
    FinishKey(t, withKey);
    return t;
}

// The declaration key columns all carry K, so they lead the key of every table built from them.
// kCorrel is inserted only into history tables.
const ColumnLayout kTipDoc = Byt("tip_doc_d", K);
const ColumnLayout kDocId = Txt("doc_id_d", 15, K);
const ColumnLayout kPeriodo = Txt("periodo", 6, K);
const ColumnLayout kFormulario = Txt("formulario", 4, K);
const ColumnLayout kCorrel = Txt("correl", 3, K);

void AddBaseTables(std::vector<TableDef>& all) {
    all.push_back(Base("CAB", Role::Stored, "CAB",
        {kTipDoc, kDocId, kPeriodo, kFormulario, Int("Estado"), Txt("fec_pro", 10, ZS),
         Txt("Efectivo", 15, ZS), Txt("Cheque", 15, ZS), Txt("bcolibrad", 2, ZS),
         Txt("nrocheque", kWide, ZS), Txt("Rectifica", 1, ZS), Txt("cNumero", 6, ZS)},
        5));
    // HCAB is written out rather than derived. Besides correl after formulario, it adds norden,
    // fec_env and control before cNumero.
    all.push_back(Base("HCAB", Role::History, "CAB",
        {kTipDoc, kDocId, kPeriodo, kFormulario, kCorrel, Int("Estado"), Txt("fec_pro", 10, ZS),
         Txt("Efectivo", 15, ZS), Txt("Cheque", 15, ZS), Txt("bcolibrad", 2, ZS),
         Txt("nrocheque", kWide, ZS), Txt("Rectifica", 1, ZS), Dbl("norden"), Dat("fec_env"),
         Txt("control", kWide, ZS), Txt("cNumero", 6, ZS)},
        std::nullopt));
    // DET's text columns have no ZS, so none of them accepts the empty text.
    all.push_back(Base("DET", Role::Stored, "DET",
        {kTipDoc, kDocId, kPeriodo, kFormulario, Txt("casilla", 3, K), Txt("i_valor", kWide),
         Txt("idcasilla", 2), Txt("cNumero", 6)},
        6));
    all.push_back(Base("HDET", Role::History, "DET",
        {kTipDoc, kDocId, kPeriodo, kFormulario, kCorrel, Txt("casilla", 3, K),
         Txt("i_valor", kWide), Txt("idcasilla", 2), Int("Estado"), Txt("cNumero", 6)},
        7));
    // The monthly payment columns shared by ACTA and HACTA. per_pag and tipo_asist join the
    // declaration key in the primary key.
    const std::vector<ColumnLayout> acta = {
        Txt("per_pag", 6, K),      Txt("saluti", 15, ZS),    Txt("compen", 15, ZS),
        Txt("otrcre", 15, ZS),     Txt("pago_r", 15, ZS),    Txt("pago_iean", 15, ZS),
        Txt("pago_iean_r", 15, ZS), Txt("tipo_asist", 1, K), Dbl("factor")};
    {
        // ACTA ends with cNumero, which accepts the empty text and is not part of the key.
        std::vector<ColumnLayout> cols = {kTipDoc, kDocId, kPeriodo, kFormulario};
        cols.insert(cols.end(), acta.begin(), acta.end());
        cols.push_back(Txt("cNumero", 6, ZS));
        all.push_back(Base("ACTA", Role::Stored, "ACTA", cols, 5));
        // Base takes the vector by value, so ACTA keeps its own copy and only HACTA gets correl at
        // index 4. Its key becomes tip_doc_d, doc_id_d, periodo, formulario, correl, per_pag,
        // tipo_asist.
        cols.insert(cols.begin() + 4, kCorrel);
        all.push_back(Base("HACTA", Role::History, "ACTA", cols, std::nullopt));
    }
    // The single tables have an empty family, so Family returns no tables for them.
    all.push_back(Base("CONT", Role::Single, "",
        {Byt("Tip_doc_d", K), Txt("Doc_id_d", 15, K), Txt("Usuario", kWide),
         Txt("Nombre", kWide), Byt("Tipo_Ingreso")},
        std::nullopt));
    all.push_back(Base("CLAVES", Role::Single, "",
        {Txt("Usuario", kWide, K), Txt("Tipo", 1)}, std::nullopt));
    all.push_back(Base("ERROR", Role::Single, "",
        {Txt("CodError", 4, K), Txt("DescError", kWide)}, std::nullopt));
    all.push_back(Base("SPOOL", Role::Single, "",
        {Txt("CodRep", 6, K), Txt("Secuencia", 6, K), Txt("Archivo", 12), Dat("Fecha"),
         Txt("Usuario", kWide), Byt("TIP_DOC_D"), Txt("Doc_id_d", 15)},
        std::nullopt));
    // PARAM's key is Numero plus Argumento. Both Funcion and Correl_param may be the empty text.
    all.push_back(Base("PARAM", Role::Single, "",
        {Txt("Numero", 3, K), Txt("Argumento", kWide, K), Txt("Funcion", kWide, ZS),
         Txt("Correl_param", 3, ZS)},
        std::nullopt));
    all.push_back(Base("Reportes", Role::Single, "",
        {Txt("CodRep", 6, K), Txt("DescRep", kWide), Int("Estado")}, std::nullopt));
    // envio_t is keyed by formulario plus tabla_o. The c_ columns are Double.
    all.push_back(Base("envio_t", Role::Single, "",
        {Txt("formulario", 4, K), Txt("tabla_o", kWide, K), Txt("tabla_d", kWide, ZS),
         Txt("tabla_ext", kWide, ZS), Byt("indice"), Byt("obliga"), Byt("c_tip_doc_d"),
         Dbl("c_doc_id_d"), Dbl("c_formulario"), Dbl("c_periodo"), Dbl("c_estado"),
         Dbl("c_envio"), Dbl("c_semana")},
        std::nullopt));
}

// ---- detail families -----------------------------------------------------------------------------

struct FamilyLayout {
    const char* stored;
    // Derive adds the four declaration key columns before these and cnumero after them.
    std::vector<ColumnLayout> columns;   // after the declaration key, without cnumero
    std::optional<int> count;    // record control value count of the stored table
    // These flags let AddFamily skip a role even when its order list names that role.
    bool working = true;
    bool history = true;
};

// Names come from the role: F945VEHIC gives F945VEHIC, TMPF945VEHIC and HF945VEHIC. The columns
// are always the declaration key, then the family columns, then cnumero outside the key.
TableDef Derive(const FamilyLayout& f, Role role) {
    TableDef t;
    const std::string stored = f.stored;
    t.name = role == Role::Stored ? stored : role == Role::Working ? "TMP" + stored : "H" + stored;
    t.role = role;
    t.origin = Origin::Installer;
    t.family = stored;
    // Picks which Z bit of each layout applies to this table.
    const unsigned zeroBit = role == Role::Stored ? ZS : role == Role::Working ? ZW : ZH;
    for (const ColumnLayout& s : {kTipDoc, kDocId, kPeriodo, kFormulario})
        t.columns.push_back(MakeColumn(s, zeroBit));
    for (const ColumnLayout& s : f.columns) t.columns.push_back(MakeColumn(s, zeroBit));
    t.columns.push_back(MakeColumn(Txt("cnumero", 6), zeroBit));
    if (role == Role::History) {
        // Index 4 is the first family column. When it is semana (matched without case, so
        // nodomic's "Semana" counts), correl goes after it at 5. For HF945CASEF this gives
        // formulario, semana, correl, Casilla. Otherwise correl follows formulario at 4.
        const bool semana = SameName(t.columns[4].name, "semana");
        t.columns.insert(t.columns.begin() + (semana ? 5 : 4), MakeColumn(kCorrel, zeroBit));
    }
    // Only the stored table gets the control count; the working and history tables leave it unset.
    if (role == Role::Stored) t.controlCount = f.count;
    // Runs after the correl insertion so that correl enters keyColumns at its place.
    FinishKey(t, true);
    return t;
}

// Differences of single tables of a family from the rules.
void Amend(TableDef& t) {
    // Inserts a column right after the one named, found without regard to case. Amend runs after
    // FinishKey, so added or changed columns never alter keyColumns.
    auto textAfter = [&](const char* after, Column c) {
        t.columns.insert(t.columns.begin() + t.IndexOf(after) + 1, std::move(c));
    };
    // Only the working copies of these two families get des_nom_razon Text(60), accepting the
    // empty text, after tipo_des.
    if (t.name == "TMPF945CASEF" || t.name == "TMPF943REDUIT") {
        Column c;
        c.name = "des_nom_razon";
        c.type = Type::Text;
        c.width = 60;
        c.allowZeroLength = true;
        textAfter("tipo_des", c);
    }
    // casilla is Byte in the layout. The working and history tables turn it into Text(3); the
    // stored table keeps Byte. allowZeroLength stays false, as MakeColumn set it for a Byte.
    if (t.name == "TMPF945RTAFTEEXT" || t.name == "HF945RTAFTEEXT") {
        Column& c = t.columns[static_cast<size_t>(t.IndexOf("casilla"))];
        c.type = Type::Text;
        c.width = 3;
    }
    // Derive always appends cnumero last, so pop_back removes exactly it.
    if (t.name == "TMPF941DISLEG") t.columns.pop_back();  // no cnumero
}

// Amount columns of the mining and hydrocarbon annexes, with the table they belong to.
struct AnnexColumn {
    const char* name;
    bool mining;
    bool hydrocarbon;
};
// Array order is column order. Mining takes 32 of these 33 amounts (all but mto_per_ot_cnt).
// Hydrocarbon takes 23: the first 23 rows, ending at mto_imp_renta.
const AnnexColumn kAnnexAmounts[] = {
    {"mto_tot_activo", true, true},    {"mto_tot_pasivo", true, true},
    {"mto_tot_patrim", true, true},    {"mto_vtas_netas", true, true},
    {"mto_cost_vntas", true, true},    {"mto_otros_ingr", true, true},
    {"mto_rei_positi", true, true},    {"mto_rei_negati", true, true},
    {"mto_otros_gast", true, true},    {"mto_dis_le_rta", true, true},
    {"mto_res_utilid", true, true},    {"mto_res_perdid", true, true},
    {"mto_per_ot_cnt", false, true},   {"mto_adiciones", true, true},
    {"mto_deduccione", true, true},    {"mto_tot_renta", true, true},
    {"mto_tot_perdida", true, true},   {"mto_per_ejer_a", true, true},
    {"mto_inv_amazon", true, true},    {"mto_rta_neta_im", true, true},
    {"tasa_imp_renta", true, true},    {"mto_imp_min_renta", true, true},
    {"mto_imp_renta", true, true},     {"mto_crd_sd_dev", true, false},
    {"mto_sld_ej_ant", true, false},   {"mto_pag_cuenta", true, false},
    {"mto_crd_cd_dev", true, false},   {"mto_sub_total", true, false},
    {"mto_pagos_itan", true, false},   {"mto_sld_itan_na", true, false},
    {"mto_sld_fa_fis", true, false},   {"mto_sld_fa_con", true, false},
    {"mto_act_saldo", true, false},
};

// Six leading columns, the amounts of the chosen annex, then ind_sistema. That gives 39 family
// columns for mining (6+32+1) and 30 for hydrocarbon (6+23+1). The key is nro_anexo plus
// nro_concesion or nro_lote.
std::vector<ColumnLayout> Annex(bool mining) {
    std::vector<ColumnLayout> cols = {Byt("nro_anexo", K),
                              Txt(mining ? "nro_concesion" : "nro_lote", 15, K),
                              Txt("des_activ_rel", 40), Dat("fec_firma_conv"),
                              Dat("fec_vigen_conv"), Txt("num_plazo_dura", 3, Z)};
    for (const auto& a : kAnnexAmounts)
        if (mining ? a.mining : a.hydrocarbon) cols.push_back(Txt(a.name, 15, Z));
    cols.push_back(Txt("ind_sistema", 1, Z));
    return cols;
}

const char* const kBalanceAmounts[] = {
    "saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d",
    "suma_mayor_h", "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h",
    "cuenta_bal_a", "cuenta_bal_p", "result_nat_p", "result_nat_g"};

// Numbered("mto_deduc_", 8, "mto_deduc_tot") yields nro_anexo, num_conc_lote, mto_deduc_1 to
// mto_deduc_8 and mto_deduc_tot, 11 columns in all. With count 0 only the key and total remain.
std::vector<ColumnLayout> Numbered(const std::string& prefix, int count, const char* total) {
    std::vector<ColumnLayout> cols = {Byt("nro_anexo", K), Txt("num_conc_lote", 15, K)};
    for (int i = 1; i <= count; ++i) cols.push_back(Txt(prefix + std::to_string(i), 15));
    cols.push_back(Txt(total, 15));
    return cols;
}

// Single tables use ZS and get no family or declaration key. Callers reset role and family where a
// single table belongs to a family.
TableDef Single(const char* name, std::vector<ColumnLayout> cols, bool withKey) {
    TableDef t;
    t.name = name;
    t.role = Role::Single;
    t.origin = Origin::Installer;
    for (const auto& s : cols) t.columns.push_back(MakeColumn(s, ZS));
    FinishKey(t, withKey);
    return t;
}

// The order list sets both which roles are pushed and their sequence. Each derived table is
// amended before it is stored.
void AddFamily(std::vector<TableDef>& all, const FamilyLayout& f,
               std::initializer_list<Role> order = {Role::Stored, Role::Working, Role::History}) {
    for (Role r : order) {
        if (r == Role::Working && !f.working) continue;
        if (r == Role::History && !f.history) continue;
        TableDef t = Derive(f, r);
        Amend(t);
        all.push_back(std::move(t));
    }
}

void AddInstallerTables(std::vector<TableDef>& all) {
    const FamilyLayout nodomic{"F945NODOMIC",
        {Byt("Semana", K), Txt("tipo_doc", 15, K), Txt("nro_doc", 15, K), Txt("Beneficiario", 25),
         Txt("cod_pais", 5), Txt("direccion", 30), Txt("No_retencion", 15), Txt("retencion", 15),
         Txt("mto_retenido", 15)},
        7, false, true};
    const FamilyLayout movIme{"F945MOV_IME",
        {Byt("semana", K), Txt("casilla", 3, K), Txt("claseact", 2, K), Txt("saldoini", 15),
         Txt("AdiCompMej", 15), Txt("AdiAportes", 15), Txt("AdiCosto", 15),
         Txt("AdiIncMayorVal", 15), Txt("AdiIncRevVol", 15), Txt("AdiOtras", 15),
         Txt("RetVentas", 15), Txt("RetOtros", 15), Txt("SaldoFin", 15)},
        7, false, true};
    const FamilyLayout movdaIme{"F945MOVDA_IME",
        {Byt("semana", K), Txt("casilla", 3, K), Txt("claseact", 2, K), Txt("saldoini", 15),
         Txt("Deprec", 15), Txt("CarDPSaldoIni", 15), Txt("CarDPCompMej", 15),
         Txt("CarDPCosto", 15), Txt("CarDPIncMayorVal", 15), Txt("CarDPIncRevVol", 15),
         Txt("CarDPOtras", 15), Txt("CarDPTotCarPer", 15), Txt("RetVentas", 15),
         Txt("SaldoFin", 15)},
        7, false, true};

    // Groups 1 to 6: the stored and history tables of the three families without working copy.
    AddFamily(all, nodomic, {Role::Stored, Role::History});
    // Splitting the calls puts both stored tables before both history tables. These families have
    // working set to false, so no working copy would be made anyway.
    AddFamily(all, movIme, {Role::Stored});
    AddFamily(all, movdaIme, {Role::Stored});
    AddFamily(all, movIme, {Role::History});
    AddFamily(all, movdaIme, {Role::History});

    // The default order adds stored, working, then history.
    AddFamily(all, {"F945CASEF",
        {Byt("semana", K), Txt("Casilla", 3, K), Byt("tipo_doc", K), Txt("nro_doc", 15, K),
         Txt("tipo_des", 1), Txt("des_apellido_p", 20, Z), Txt("des_apellido_m", 20, Z),
         Txt("des_nombres", 20, Z), Txt("des_razon", 40, Z), Txt("saldo", 15)},
        8});
    AddFamily(all, {"F945ALQUILER",
        {Byt("tipo_doc", K), Txt("nro_doc", 15, K), Txt("des_nom_razon", 40),
         Txt("mto_alquiler", 15)},
        6});
    AddFamily(all, {"F945GNDOMRRTA",
        {Byt("semana", K), Txt("tipo_doc", 15, K), Txt("nro_doc", 15, K), Txt("cod_denom", 2, K),
         Txt("mto_tasa", 10), Txt("mto_base", 15), Txt("mto_gasto_costo", 15),
         Txt("mto_retenc", 15)},
        8});

    // Group 10: the trial balance; its working copy has its own layout and no key.
    {
        // Stored and history rows are keyed by the declaration key plus codigo; HF945BALANCE also
        // gets correl.
        std::vector<ColumnLayout> cols = {Txt("codigo", 4, K)};
        for (const char* a : kBalanceAmounts) cols.push_back(Txt(a, 20, Z));
        cols.push_back(Txt("indica", 1, Z));
        AddFamily(all, {"F945BALANCE", cols, 5}, {Role::Stored, Role::History});

        // The working copy has no declaration key columns, codigo without K, and an extra descrip.
        // cnumero is written here because Single appends nothing.
        std::vector<ColumnLayout> work = {Txt("codigo", 4), Txt("descrip", 100, Z)};
        for (const char* a : kBalanceAmounts) work.push_back(Txt(a, 20, Z));
        work.push_back(Txt("indica", 1, Z));
        work.push_back(Txt("cnumero", 6));
        TableDef t = Single("TMPF945BALANCE", work, false);
        t.role = Role::Working;
        // Setting the family lets Family("F945BALANCE") return this table as the working copy.
        t.family = "F945BALANCE";
        all.push_back(std::move(t));
    }
    // Keyed by formulario plus codigo, with no family.
    all.push_back(Single("F941BALCUEN",
        {Txt("formulario", 4, K), Txt("codigo", 4, K), Txt("descrip", 100), Txt("indica", 1)},
        true));

    AddFamily(all, {"F945VEHIC",
        {Byt("semana", K), Txt("cod_categ", 2, K), Txt("des_placa", 20, K), Txt("des_marca", 40),
         Txt("anho_adquisic", 4, Z), Txt("por_deprec", 6, Z)},
        7});
    AddFamily(all, {"F945DETVAR",
        {Txt("Casilla", 3, K), Txt("nro_ruc", 11, K), Txt("des_razon", 40, Z), Txt("monto", 15, Z)},
        7});
    AddFamily(all, {"F941MINERIA", Annex(true), 6});
    AddFamily(all, {"F941HIDROCAR", Annex(false), 6});
    AddFamily(all, {"F943ADMINH", Numbered("mto_adicion_", 27, "mto_adicion_tot"), 6});
    AddFamily(all, {"F943DEMINH", Numbered("mto_deduc_", 8, "mto_deduc_tot"), 6});
    AddFamily(all, {"F945RTAFTEEXT",
        {Byt("casilla", K), Txt("cod_pais", 4, K), Txt("mto_impuesto", 15)}, 6});
    AddFamily(all, {"F945CREDITOS",
        {Txt("casilla", 3, K), Byt("tip_norma", K), Txt("num_norma", 15, K),
         Txt("anho_norma", 4, K), Txt("art_norma", 5, K), Txt("mto_credito", 15)},
        9});
    AddFamily(all, {"F943REDUIT",
        {Byt("tipo_doc", K), Txt("nro_doc", 15, K), Int("num_correlativo", K), Txt("tipo_des", 1),
         Txt("des_apellido_p", 20, Z), Txt("des_apellido_m", 20, Z), Txt("des_nombres", 20, Z),
         Txt("des_razon", 40, Z), Dat("fec_dist_div"), Txt("mto_imp_base", 15),
         Txt("mto_retenc", 15), Dat("fec_pago")},
        8});
    // nro_doc_socio is a key column that accepts the empty text in all three tables.
    AddFamily(all, {"F945SOCIOS",
        {Txt("tipo_socio", 2, K), Byt("tipo_doc_socio", K), Txt("nro_doc_socio", 15, K | Z),
         Txt("des_nom_razon", 40), Dat("fec_nac_socio"), Txt("cod_pais", 4, Z),
         Txt("porcentaje", 6), Dat("fec_cosnt_socio")},
        7});
    AddFamily(all, {"F945MERMAS",
        {Byt("ind_inf_tecnico", K), Txt("num_inf_tecnico", 15, K), Dat("fec_inf_tecnico"),
         Byt("tip_documento", K), Txt("num_documento", 15, K), Txt("des_nom_razon", 40),
         Txt("num_colegiatura", 15, Z), Txt("mto_merma", 15)},
        8});
    AddFamily(all, {"F945DESMEDROS",
        {Int("num_corr_desm", K), Byt("ind_destruccion", K), Byt("tip_documento", K),
         Txt("num_documento", 15, K), Txt("des_ape_nom", 40, Z), Txt("id_juzg_paz", 20, K | ZW),
         Dat("fec_com_kovra"), Dat("fec_destruccion"), Txt("mto_desmedro", 15)},
        8});
    AddFamily(all, {"F945REGALIAS",
        {Byt("tip_documento", K), Txt("num_documento", 15, K), Txt("des_ape_nom", 40),
         Dat("fec_contrato", K), Txt("mto_regalia", 15)},
        7});
    AddFamily(all, {"F945PEREXTRA",
        {Int("num_corr_perd", K), Dat("fec_perd_extra"), Txt("ind_perd_cub", 1),
         Txt("ind_hech_delic", 1, Z), Dat("fec_res_judic"), Txt("ind_ident_juz", 1, Z),
         Txt("ind_hech_inut", 1, Z), Txt("mto_caso_fort", 15, Z), Txt("mto_del_comet", 15, Z)},
        5});
    AddFamily(all, {"F945OPERFIN",
        {Byt("ind_tipo_oper", K), Int("correl_cont", K), Byt("tip_documento"),
         Txt("num_documento", 15), Txt("des_nom_razon", 40), Dat("fec_contrato"),
         Int("plazo_durac")},
        6});
    AddFamily(all, {"F943DONAC",
        {Byt("tip_documento", K), Txt("num_documento", 15, K), Txt("des_nom_razon", 40),
         Dat("fec_donacion", K), Txt("mto_donacion", 15)},
        7});

    // Group 28: the working copy of the monthly payment rows, re-created on every run. Its
    // amounts accept the empty text as ACTA's do: the save stores an empty working amount as the
    // empty text, and the next opening copies it back here.
    {
        // TMPACTA repeats the acta columns without the declaration key or cNumero, keyed by
        // per_pag plus tipo_asist.
        TableDef t = Single("TMPACTA",
            {Txt("per_pag", 6, K), Txt("saluti", 15, ZS), Txt("compen", 15, ZS), Txt("otrcre", 15, ZS),
             Txt("pago_r", 15, ZS), Txt("pago_iean", 15, ZS), Txt("pago_iean_r", 15, ZS),
             Txt("tipo_asist", 1, K), Dbl("factor")},
            true);
        t.role = Role::Working;
        // Family("ACTA") then returns ACTA, TMPACTA and HACTA.
        t.family = "ACTA";
        all.push_back(std::move(t));
    }

    // Groups 29 to 31: each table of the legal distribution is created on its own.
    const FamilyLayout disleg{"F941DISLEG",
        {Byt("nro_anexo", K), Txt("num_conc_lote", 15, K), Txt("mto_tra", 15, Z),
         Txt("mto_com", 15, Z), Txt("mto_pat", 15, Z), Txt("mto_inv", 15, Z), Txt("mto_dis", 15, Z),
         Txt("mto_tot", 15, Z)},
        6};
    // The working copy comes last. Amend drops its cnumero.
    AddFamily(all, disleg, {Role::Stored, Role::History, Role::Working});

    // Group 32.
    {
        // Keyed by the declaration key plus semana and nomarc. No family.
        TableDef t = Single("EFCONTROLNS",
            {kTipDoc, kDocId, kPeriodo, kFormulario, Int("semana", K), Txt("nomarc", 50, K),
             Txt("rutarc", 255), Lng("tamarc"), Txt("tab_d", 50), Txt("marca", 255),
             Txt("cnum", 20), Byt("indice"), Txt("num_tuplas", 15), Txt("cnumero", 6)},
            true);
        all.push_back(std::move(t));
    }
}

// Base tables come before the installer tables in All().
std::vector<TableDef> BuildAll() {
    std::vector<TableDef> all;
    AddBaseTables(all);
    AddInstallerTables(all);
    return all;
}

// {"a","b"} with ", " gives "[a], [b]". An empty list gives "".
std::string Bracketed(const std::vector<std::string>& names, const char* separator) {
    std::string out;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i) out += separator;
        out += "[" + names[i] + "]";
    }
    return out;
}

// Yields text such as "[periodo] Text(6), [Estado] Integer". Column names are bracketed; the table
// name is not.
std::string ColumnList(const TableDef& t) {
    std::string out;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        if (i) out += ", ";
        out += "[" + t.columns[i].name + "] " + TypeSql(t.columns[i]);
    }
    return out;
}

}  // namespace

// Returns a pointer into columns, or null when no name matches.
const Column* TableDef::Find(std::string_view column) const {
    const int i = IndexOf(column);
    return i < 0 ? nullptr : &columns[static_cast<size_t>(i)];
}

// Linear search for the first case-insensitive match; returns -1 when there is none.
int TableDef::IndexOf(std::string_view column) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (SameName(columns[i].name, column)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> TableDef::ColumnNames() const {
    std::vector<std::string> out;
    out.reserve(columns.size());
    for (const auto& c : columns) out.push_back(c.name);
    return out;
}

// True only when the first four columns are tip_doc_d, doc_id_d, periodo and formulario in that
// order, ignoring case. CONT matches two, then Usuario fails; TMPACTA and TMPF945BALANCE fail at
// once.
bool TableDef::HasDeclarationKey() const {
    const auto& key = DeclarationKey();
    if (columns.size() < key.size()) return false;
    for (size_t i = 0; i < key.size(); ++i)
        if (!SameName(columns[i].name, key[i])) return false;
    return true;
}

// Built once on first use as a function-local static. The vector is never changed afterwards, so
// pointers into it stay valid.
const std::vector<TableDef>& All() {
    static const std::vector<TableDef> all = BuildAll();
    return all;
}

const TableDef* Find(std::string_view name) {
    // Keyed by the uppercased name, so lookups ignore case. With duplicate names, emplace keeps
    // the first table.
    static const std::map<std::string, const TableDef*> byName = [] {
        std::map<std::string, const TableDef*> m;
        for (const auto& t : All()) m.emplace(Upper(t.name), &t);
        return m;
    }();
    const auto it = byName.find(Upper(name));
    return it == byName.end() ? nullptr : it->second;
}

// Returns all nulls for an unknown name or a single table. Any member of a family finds the
// others; CAB gives CAB and HCAB with no working copy. If two tables share a role, the later one
// wins.
FamilyTables Family(std::string_view anyTableOfTheFamily) {
    FamilyTables out;
    const TableDef* t = Find(anyTableOfTheFamily);
    if (!t || t->family.empty()) return out;
    for (const auto& x : All()) {
        if (x.family != t->family) continue;
        if (x.role == Role::Stored) out.stored = &x;
        if (x.role == Role::Working) out.working = &x;
        if (x.role == Role::History) out.history = &x;
    }
    return out;
}

// The final return covers a type value outside the listed enumerators.
std::string TypeSql(const Column& column) {
    switch (column.type) {
        case Type::Byte: return "Byte";
        case Type::Integer: return "Integer";
        case Type::Long: return "Long";
        case Type::Double: return "Double";
        case Type::Date: return "Date";
        case Type::Text: return "Text(" + std::to_string(column.width) + ")";
    }
    return "Text(255)";
}

// Puts the key inline, e.g. "CREATE TABLE CLAVES ([Usuario] Text(255), [Tipo] Text(1), CONSTRAINT
// PK_CLAVES PRIMARY KEY ([Usuario]))".
std::string CreateSql(const TableDef& table) {
    std::string sql = "CREATE TABLE " + table.name + " (" + ColumnList(table);
    if (!table.keyName.empty())
        sql += ", CONSTRAINT " + table.keyName + " PRIMARY KEY (" +
               Bracketed(table.keyColumns, ", ") + ")";
    return sql + ")";
}

// Creates the table without its key, which AddKeySql can add afterwards.
std::string CreateTableSql(const TableDef& table) {
    return "CREATE TABLE " + table.name + " (" + ColumnList(table) + ")";
}

// Returns the empty string for tables without a key, such as TMPF945BALANCE. Key columns are
// joined by "," without a space.
std::string AddKeySql(const TableDef& table) {
    if (table.keyName.empty()) return {};
    return "ALTER TABLE " + table.name + " ADD CONSTRAINT " + table.keyName + " PRIMARY KEY (" +
           Bracketed(table.keyColumns, ",") + ")";
}

// Names are compared through SameName, so tables that capitalize them differently still match.
const std::vector<std::string>& DeclarationKey() {
    static const std::vector<std::string> key = {"tip_doc_d", "doc_id_d", "periodo", "formulario"};
    return key;
}

}  // namespace schema
