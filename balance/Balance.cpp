/*
 * Computes and fills the working trial balance through Jet queries. It produces the column sums
 * for the footers and the result boxes, the per-column totals for the consistency checks, a scan
 * for entered data, the chart refill and the lookup of an account's kind. Amounts travel as texts:
 * Monto turns them into numbers and TextoMonto turns them back.
 */
#include "balance/Balance.h"

#include <cmath>

#include "core/Programa.h"
#include "vb/vb.h"

namespace balance {

using core::Prog;

double Monto(const vb::Variant& valor) {
    if (valor.isNull() || valor.isEmpty()) return 0.0;
    return vb::Val(valor.toText());
}

std::string TextoMonto(double valor) { return vb::CStr(valor); }

// Example: s11 500 and s12 300 give "0" and "200". Equal sums take the else branch, so both boxes
// of the pair read "0".
std::array<std::string, 4> ResultadoEjercicio(double s11, double s12, double s13, double s14) {
    std::array<std::string, 4> c;
    const std::string balance = TextoMonto(std::fabs(s11 - s12));
    const std::string naturaleza = TextoMonto(std::fabs(s13 - s14));
    if (s11 > s12) {
        c[0] = "0";
        c[1] = balance;
    } else {
        c[0] = balance;
        c[1] = "0";
    }
    if (s13 > s14) {
        c[2] = "0";
        c[3] = naturaleza;
    } else {
        c[2] = naturaleza;
        c[3] = "0";
    }
    return c;
}

Sumas MuestraTotalesBalance(jet::Database& db) {
    std::string sql = "Select ";
    for (std::size_t i = 0; i < kColumnas.size(); ++i)
        sql += std::string(i ? " , " : "") + "sum(val(" + kColumnas[i] + " & '')) as S" + std::to_string(i + 1);
    sql += " From TMPF945BALANCE ";
    std::array<double, 14> s{};
    jet::Recordset rs = db.OpenRecordset(sql, jet::dbOpenSnapshot);
    // An empty table sums to Null: it counts as 0.
    if (!rs.Eof())
        for (std::size_t i = 0; i < s.size(); ++i) {
            const vb::Variant& v = rs[static_cast<int>(i)];
            s[i] = v.isNull() ? 0.0 : v.toDouble();
        }
    rs.Close();
    Sumas r;
    for (std::size_t i = 0; i < s.size(); ++i) r.pies[i] = TextoMonto(s[i]);
    // Sums S11 to S14 are the balance-sheet and result-by-nature columns, at indices 10 to 13.
    r.casillas = ResultadoEjercicio(s[10], s[11], s[12], s[13]);
    return r;
}

Sumas SumasEnCero() {
    Sumas r;
    r.pies.fill("0");
    r.casillas.fill("0");
    return r;
}

std::vector<vb::Currency> CalcularTotalesBalance(jet::Database& db) {
    std::vector<vb::Currency> t(kColumnas.size());
    Prog().gsSQL = "SELECT * FROM TMPF945BALANCE";
    jet::Recordset rs = db.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot);
    std::array<int, 14> campos{};
    // Field positions are looked up by name once, so the row loop reads each field by index.
    for (std::size_t k = 0; k < kColumnas.size(); ++k) campos[k] = rs.FieldIndex(kColumnas[k]);
    for (; !rs.Eof(); rs.MoveNext())
        for (std::size_t k = 0; k < kColumnas.size(); ++k) t[k] += vb::Currency::fromDouble(Monto(rs[campos[k]]));
    rs.Close();
    return t;
}

bool BalanceConDatos(jet::Database& db) {
    static constexpr const char* kIngresadas[] = {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d",
                                                  "mov_ejerci_h", "tran_cance_d", "tran_cance_h"};
    Prog().gsSQL = "SELECT * FROM TMPF945BALANCE";
    jet::Recordset rs = db.OpenRecordset(Prog().gsSQL, jet::dbOpenSnapshot);
    bool datos = false;
    // The break leaves only the column loop; the loop condition on datos then ends the row scan.
    for (; !rs.Eof() && !datos; rs.MoveNext())
        for (const char* c : kIngresadas) {
            const vb::Variant& v = rs[c];
            if (!v.isNull() && !v.toText().empty()) {
                datos = true;
                break;
            }
        }
    rs.Close();
    return datos;
}

void RellenaCuentas(jet::Database& db, const std::string& formulario, bool conResultado) {
    jet::Transaction t(db);
    db.Execute("DELETE * FROM TMPF945BALANCE ", jet::dbFailOnError);
    // The two queries differ only in the filter on code '891'; order by 2 sorts on the chart's
    // second column.
    jet::Recordset cuentas = db.OpenRecordset(conResultado
                                                  ? "SELECT * FROM F941BALCUEN where formulario=? order by 2"
                                                  : "SELECT * FROM F941BALCUEN where codigo<>'891' and formulario=? order by 2",
                                              jet::dbOpenSnapshot, {formulario});
    jet::Recordset dst = db.OpenRecordset("SELECT * FROM TMPF945BALANCE", jet::dbOpenDynaset);
    for (; !cuentas.Eof(); cuentas.MoveNext()) {
        dst.AddNew();
        dst.SetField("codigo", cuentas["codigo"]);
        // Rows get only a code and a description; the amount columns are left for the editor to
        // fill.
        dst.SetField("descrip", vb::Left(vb::Trim(cuentas["descrip"].toText()), 80));
        dst.Update();
    }
    cuentas.Close();
    dst.Close();
    t.Commit();
}

std::string LeeIndicaCuenta(jet::Database& db, const std::string& codigo, const std::string& formulario) {
    jet::Recordset rs = db.OpenRecordset("Select indica from F941BALCUEN  where codigo = ? and formulario=?",
                                         jet::dbOpenSnapshot, {codigo, formulario});
    // An account missing from the chart gives the empty text, which the editor treats as having no
    // kind.
    std::string indica = rs.Eof() ? std::string() : rs["indica"].toText();
    rs.Close();
    return indica;
}

}  // namespace balance
