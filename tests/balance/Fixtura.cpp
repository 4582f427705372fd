/*
 * Test fixture for the trial-balance tests. SetUp opens a temporary installation with taxdbup and
 * points the program's Utilitarios messages at ui::MsgBox, then creates the script that records
 * boxes. Catalogo replaces the "0941" chart and empties TMPF945BALANCE, and Rellena refills that
 * table from the chart. Fila, Pon and Valor write and read one working row by its code, Filas
 * dumps every row, and Cuenta counts a query's rows.
 */
#include "Fixtura.h"

#include "balance/Balance.h"
#include "core/EstadoPrograma.h"
#include "support/ProgramaPrueba.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace prueba {

const std::vector<CuentaPrueba>& CatalogoPequeno() {
    // Built on the first call; every later call returns the same vector. The "46" description is
    // 87 characters, so its working copy loses "yz".
    static const std::vector<CuentaPrueba> cuentas = {
        {"101", "Caja", "1"},
        {"1011", "  Fondos fijos  ", "1"},
        {"46", std::string(85, 'x') + "yz", "1"},
        {"60", "Compras", "2"},
        {"70", "Ventas", "2"},
        {"891", "Resultado del Ejercicio", "9"},
    };
    return cuentas;
}

// For example, "  Fondos fijos  " becomes "Fondos fijos", and 85 x's followed by "yz" become the
// first 80 x's.
std::string DescripcionTrabajo(const std::string& descrip) { return vb::Left(vb::Trim(descrip), 80); }

void ConBalance::SetUp() {
    testsupport::AbreInstalacion(inst, {.taxdbup = true});
    core::Prog().goUtil = std::make_unique<util::Utilitarios>(
        [](const std::string& texto, const std::string& titulo) { ui::MsgBox(texto, ui::vbOKOnly, titulo); });
    cajas = std::make_unique<ui::MsgBoxScript>();
}

void ConBalance::TearDown() {
    // Undoes SetUp in reverse: the script first, then the program state, then the installation.
    cajas.reset();
    core::ReiniciaEstado();
    inst.reset();
}

void ConBalance::Catalogo(const std::vector<CuentaPrueba>& cuentas) {
    db().Execute("DELETE * FROM F941BALCUEN WHERE formulario='0941'", jet::dbFailOnError);
    for (const CuentaPrueba& c : cuentas)
        db().Execute("INSERT INTO F941BALCUEN (formulario, codigo, descrip, indica) VALUES ('0941', ?, ?, ?)",
                     jet::dbFailOnError, {c.codigo, c.descrip, c.indica});
    // Emptying the working table here lets Rellena build rows from the new chart alone.
    db().Execute("DELETE * FROM TMPF945BALANCE", jet::dbFailOnError);
}

void ConBalance::Rellena() { balance::RellenaCuentas(db(), "0941"); }

void ConBalance::Fila(const std::string& codigo, const std::map<std::string, vb::Variant>& montos,
                      const std::string& descrip) {
    db().Execute("INSERT INTO TMPF945BALANCE (codigo, descrip) VALUES (?, ?)", jet::dbFailOnError, {codigo, descrip});
    Pon(codigo, montos);
}

void ConBalance::Pon(const std::string& codigo, const std::map<std::string, vb::Variant>& montos) {
    for (const auto& [columna, valor] : montos)
        db().Execute("UPDATE TMPF945BALANCE SET " + columna + " = ? WHERE codigo = ?", jet::dbFailOnError,
                     {valor, codigo});
}

vb::Variant ConBalance::Valor(const std::string& codigo, const std::string& columna) {
    jet::Recordset rs =
        db().OpenRecordset("SELECT " + columna + " FROM TMPF945BALANCE WHERE codigo = ?", jet::dbOpenSnapshot, {codigo});
    // A code with no row yields Empty, which differs from a Null column.
    vb::Variant v = rs.Eof() ? vb::Variant(vb::Empty{}) : rs[0];
    rs.Close();
    return v;
}

std::vector<std::string> ConBalance::Filas() {
    std::vector<std::string> filas;
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM TMPF945BALANCE", jet::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        std::string f = rs["codigo"].toText() + "|" + rs["descrip"].toText();
        // Amounts follow balance::kColumnas order, with Null written as "~", e.g.
        // "70|Ventas|~|~|...".
        for (const char* c : balance::kColumnas) f += "|" + (rs[c].isNull() ? std::string("~") : rs[c].toText());
        filas.push_back(f);
    }
    rs.Close();
    return filas;
}

int ConBalance::Cuenta(const std::string& sql) {
    jet::Recordset rs = db().OpenRecordset(sql, jet::dbOpenSnapshot);
    int n = 0;
    // Counts rows by stepping through the snapshot, so a query with no rows gives 0.
    for (; !rs.Eof(); rs.MoveNext()) ++n;
    rs.Close();
    return n;
}

}  // namespace prueba
