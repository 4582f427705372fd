/*
 * Builds the four monthly descriptions once each, as function-local statics, and runs any of them
 * through AsistenteMensual. The engine keeps the box texts in textos_, indexed by month (1 to 16)
 * and then by column, with the row totals and their overflow flags beside them. Every write goes
 * through Cambia, which recomputes the row total and then the box total and reports each to the
 * window's callbacks. Carga reads the kind's TMPACTA rows into the boxes through Pon, Aceptar
 * rewrites those rows in one transaction and sets the result, and Importar runs the bound importer
 * and then reloads. Resultado reads what Carga or Aceptar left.
 */
#include "assistants/Mensual.h"

#include <algorithm>
#include <stdexcept>

#include "assistants/Importadores.h"
#include "common/ClaveDeclaracion.h"
#include "common/Importes.h"
#include "common/Sentencias.h"
#include "common/SumasCasillas.h"
#include "core/Programa.h"
#include "model/Declaracion.h"
#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace assistants {

namespace {

// This is the display form of the amounts, grouped and with no decimals. kFormaPlana gives the
// plain digits that are stored and read back.
constexpr const char* kFormaMuestra = "#,###,###,##0";
constexpr const char* kFormaPlana = "#########0";
const std::string kVacio;

// A stored amount as its box shows it: grouped, or as stored when it lies beyond the range of the
// amounts (a number of hundreds of digits is no amount to show).
std::string MuestraGuardado(const std::string& texto) {
    return common::FueraDeRango(texto) ? texto : vb::FormatText(texto, kFormaMuestra);
}

// The kind of rows a window writes, and its months: those of the box of that kind.
void MesesDelTipo(DescripcionMensual& d, const std::string& tipo) {
    const common::CasillaMensual& c = *common::CasillaMensualDeTipo(tipo);
    d.tipo = tipo;
    d.primerMes = c.primerMes;
    d.ultimoMes = c.UltimoMes();
}

DescripcionMensual CreaAnexo128() {
    DescripcionMensual d;
    d.ventana = "FrmAnexo128";
    d.casilla = "128";
    d.titulo = "Pagos a cuenta mensuales del ejercicio :";
    d.encabezadoMes = "Mes en que efectuó el Pago";
    d.etiquetaTotal = "Total importe :";
    d.ancho = 9735;
    d.alto = 6420;
    // The focus starts on January here, and on April (month 4) in the asset-tax windows.
    d.mesFoco = 1;
    MesesDelTipo(d, "4");
    // Column order fixes the box index c used by Texto, Cambia and Carga. It is also the order of
    // the values in Aceptar's insert.
    d.columnas = {{"TxtUtilSaldo", "Utilización del saldo a favor", "saluti"},
                  {"TxtCompen", "Compensación  SFMB", "compen"},
                  {"TxtCompenItan", "Compensación ITAN", "pago_iean"},
                  {"TxtCompenLey", "Compensación LEY 28843", "pago_iean_r"},
                  {"TxtOtrosCred", "Otros créditos ", "otrcre"},
                  {"TxtPagos", "       Monto       Pagado", "pago_r"}};
    // Of the four descriptions only this one sets row totals, so only here does the box total sum
    // row totals rather than individual boxes.
    d.cajaTotalFila = "TxtTotal";
    d.cajaTotal = "TxtTotalImp";
    d.resultado = "dTotal";
    d.importar = BotonImportar::Visible;
    d.importador = "4";
    return d;
}

DescripcionMensual CreaAnexo130() {
    DescripcionMensual d;
    d.ventana = "FrmAnexo130";
    d.casilla = "130";
    d.tituloSigueCasilla = true;
    d.titulo = "Retenciones de renta de tercera categoría";
    d.encabezadoMes = "Mes en que efectuó la Retención";
    d.etiquetaTotal = "Total Casilla 130 :";
    d.ancho = 4185;
    d.alto = 5490;
    d.mesFoco = 1;
    MesesDelTipo(d, "8");
    d.columnas = {{"TxtUtilSaldo", "Monto de la Retención", "saluti"}};
    d.cajaTotal = "TxtTotal";
    // This window's result is text, formatted with formaAceptar by Aceptar; the other windows hand
    // back the number dTotal.
    d.resultado = "sTotal";
    d.resultadoAlCargar = true;
    d.formaAceptar = "(###,###,###,##0)";
    d.rucAlCargar = true;
    return d;
}

// The two asset-tax windows: one design, the box's differences given.
DescripcionMensual CreaActivos(std::string ventana, std::string casilla, std::string titulo, std::string encabezado,
                               const std::string& tipo, int alto) {
    DescripcionMensual d;
    d.ventana = std::move(ventana);
    d.casilla = std::move(casilla);
    d.tituloSigueCasilla = true;
    d.titulo = std::move(titulo);
    d.encabezadoMes = "Mes en que efectuó el Pago";
    d.etiquetaTotal = "Total Casilla ";
    d.etiquetaSigueCasilla = true;
    d.ancho = 4200;
    d.alto = alto;
    d.mesFoco = 4;
    MesesDelTipo(d, tipo);
    d.columnas = {{"TxtUtilSaldo", std::move(encabezado), "saluti"}};
    d.cajaTotal = "TxtTotal";
    // With this false, the total reads "0" rather than empty once any change has computed it, even
    // while every box is empty.
    d.totalVacioSinImportes = false;
    d.resultado = "dTotal";
    d.resultadoAlCargar = true;
    d.rucAlCargar = true;
    return d;
}

}  // namespace

const DescripcionMensual& Anexo128() {
    static const DescripcionMensual d = CreaAnexo128();
    return d;
}

const DescripcionMensual& Anexo130() {
    static const DescripcionMensual d = CreaAnexo130();
    return d;
}

const DescripcionMensual& Anexo126() {
    static const DescripcionMensual d = [] {
        DescripcionMensual a = CreaActivos("FrmAnexo126", "126",
                                           "Pagos a cuenta del Impuesto a la Renta acreditados contra el ITAN :",
                                           "Pago (No incluye intereses)", "7", 4890);
        // With Oculto and no importador, Importar returns true at once for this window.
        a.importar = BotonImportar::Oculto;
        return a;
    }();
    return d;
}

const DescripcionMensual& Anexo131() {
    static const DescripcionMensual d = [] {
        DescripcionMensual a =
            CreaActivos("FrmAnexo131", "131", "Pagos del ITAN :", "Pago  (No incluye intereses)", "9", 6345);
        a.importar = BotonImportar::Visible;
        a.importador = "9";
        // The boxes are emptied before the reload, so a month that the import no longer holds does
        // not keep its old text.
        a.vaciaAlRecargar = true;
        return a;
    }();
    return d;
}

std::string PerPag(const std::string& periodo, int mes) { return common::PeriodoMes(periodo, mes); }

std::string RotuloMes(const DescripcionMensual& d, int mes) {
    // The caption uses anioRotulos, not the period. With "2007" and month 13, the key "200801"
    // becomes "01 - 2008".
    const std::string clave = common::PeriodoMes(d.anioRotulos, mes);   // the year, then the month
    return clave.substr(clave.size() - 2) + " - " + clave.substr(0, clave.size() - 2);
}

AsistenteMensual::AsistenteMensual(const DescripcionMensual& descripcion, jet::Database& db, std::string periodo,
                                   std::string formulario)
    : d_(descripcion), db_(db), periodo_(std::move(periodo)), formulario_(std::move(formulario)) {
    // Only the window's months get one text per column. The other entries stay empty vectors, and
    // Texto's range check keeps them out of reach.
    for (int n = d_.primerMes; n <= d_.ultimoMes; ++n) textos_[static_cast<std::size_t>(n)].resize(d_.columnas.size());
}

const std::string& AsistenteMensual::Texto(int mes, int columna) const {
    if (mes < d_.primerMes || mes > d_.ultimoMes || columna < 0 || columna >= static_cast<int>(d_.columnas.size()))
        throw std::out_of_range("celda fuera de la ventana");
    return textos_[static_cast<std::size_t>(mes)][static_cast<std::size_t>(columna)];
}

const std::string& AsistenteMensual::TotalFila(int mes) const {
    if (mes < d_.primerMes || mes > d_.ultimoMes) throw std::out_of_range("mes fuera de la ventana");
    return totalesFila_[static_cast<std::size_t>(mes)];
}

const std::string& AsistenteMensual::Casilla() const { return d_.tituloSigueCasilla ? sCasilla : d_.casilla; }

std::string AsistenteMensual::Caption() const { return "Asistente de Cálculo de Casilla " + Casilla(); }

std::optional<double> AsistenteMensual::Suma(const std::vector<std::string>& textos) const {
    const int casilla = static_cast<int>(vb::Val(Casilla()));
    double suma = 0;
    try {
        // Each partial sum goes through TotalCasilla, so the range check applies after every
        // addition and not only to the final sum. A jet::Error from either call makes the result
        // nullopt.
        for (const std::string& t : textos) suma = common::TotalCasilla(suma + common::ImporteCasilla(t, casilla), casilla);
    } catch (const jet::Error&) {
        return std::nullopt;
    }
    return suma;
}

void AsistenteMensual::AvisaFueraDeRango() const {
    ui::MsgBox(common::ImporteFueraDeRango(static_cast<int>(vb::Val(Casilla()))).Description(), ui::vbCritical,
               Caption());
}

std::string AsistenteMensual::EtiquetaTotal() const {
    return d_.etiquetaSigueCasilla ? d_.etiquetaTotal + Casilla() + " :" : d_.etiquetaTotal;
}

void AsistenteMensual::Cambia(int mes, int columna, const std::string& texto) {
    // Called only for its range check, so nothing is stored for a cell outside the window.
    Texto(mes, columna);   // a box of the window, or std::out_of_range
    textos_[static_cast<std::size_t>(mes)][static_cast<std::size_t>(columna)] = texto;
    CalcularTotal(mes);
}

void AsistenteMensual::Pon(int mes, int columna, const std::string& texto) {
    // An unchanged text costs nothing: no totals are recomputed and muestraCaja is not called.
    // Otherwise the window hears of the text after its totals have been updated.
    if (Texto(mes, columna) == texto) return;
    Cambia(mes, columna, texto);
    if (muestraCaja) muestraCaja(mes, columna, texto);
}

void AsistenteMensual::CalcularTotal(int mes) {
    if (!d_.cajaTotalFila.empty()) {
        const auto i = static_cast<std::size_t>(mes);
        const std::vector<std::string>& fila = textos_.at(i);
        std::string& total = totalesFila_[i];
        // Only exactly empty texts make the row empty. For example, {"", " "} sums to 0 and shows
        // "0", while {"1,000", "", "250"} shows "1,250".
        const bool vacia = std::all_of(fila.begin(), fila.end(), [](const std::string& t) { return t.empty(); });
        const std::optional<double> suma = vacia ? std::optional<double>(0) : Suma(fila);
        // The flag lets CalculaTotalCaja tell an overflowing row from an empty one, since both
        // leave the row total empty.
        filaFueraDeRango_[i] = !suma;
        total = vacia || !suma ? std::string() : vb::FormatNumber(*suma, kFormaMuestra);
        if (muestraTotalFila) muestraTotalFila(mes, total);
    }
    CalculaTotalCaja();
}

void AsistenteMensual::CalculaTotalCaja() {
    // The amounts summed: the row totals, or every box; a month beyond the range leaves its row
    // total empty, so it counts as beyond the range here too.
    bool vacio = true, fuera = false;
    std::vector<std::string> sumandos;
    for (int n = d_.primerMes; n <= d_.ultimoMes; ++n) {
        const auto i = static_cast<std::size_t>(n);
        if (!d_.cajaTotalFila.empty()) {
            if (!totalesFila_[i].empty() || filaFueraDeRango_[i]) vacio = false;
            fuera = fuera || filaFueraDeRango_[i];
            sumandos.push_back(totalesFila_[i]);
        } else {
            for (const std::string& t : textos_[i]) {
                if (!t.empty()) vacio = false;
                sumandos.push_back(t);
            }
        }
    }
    // Summing the row totals reads their formatted texts again. A single overflowing row skips the
    // sum altogether.
    const std::optional<double> suma = fuera ? std::nullopt : Suma(sumandos);
    totalFueraDeRango_ = !suma;
    if ((vacio && d_.totalVacioSinImportes) || !suma) total_.clear();
    else total_ = vb::FormatNumber(std::max(*suma, 0.0), kFormaMuestra);
    if (muestraTotal) muestraTotal(total_);
}

bool AsistenteMensual::Carga() {
    core::Programa& p = core::Prog();
    if (d_.rucAlCargar) p.gsRuc = sRuc;
    std::vector<std::pair<int, std::vector<std::string>>> leidas;
    try {
        const std::string sql = "SELECT * FROM TMPACTA WHERE TIPO_ASIST=?";
        p.gsSQL = sql;
        jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, {d_.tipo});
        for (; !rs.Eof(); rs.MoveNext()) {
            const vb::Variant& clave = rs["per_pag"];
            // A row with no per_pag is skipped, and a row whose key matches no month of the window
            // adds nothing.
            if (clave.isNull()) continue;
            for (int n = d_.primerMes; n <= d_.ultimoMes; ++n) {
                if (clave.toText() != PerPag(periodo_, n)) continue;
                std::vector<std::string> fila;
                for (const ColumnaMensual& c : d_.columnas) {
                    const vb::Variant& v = rs[c.columna];
                    fila.push_back(v.isNull() ? std::string() : MuestraGuardado(v.toText()));
                }
                leidas.emplace_back(n, std::move(fila));
            }
        }
        // Rows are gathered first and written to the boxes only after the recordset has closed, so
        // a failing read leaves every box as it was.
        rs.Close();
    } catch (const jet::Error& e) {
        common::MuestraErrorSQL(e);
        fallo_ = true;
        return false;
    }
    for (const auto& [n, fila] : leidas)
        for (std::size_t c = 0; c < fila.size(); ++c) Pon(n, static_cast<int>(c), fila[c]);
    // This is checked after all rows are in, so the overflow is shown once per load however many
    // rows lie beyond the range.
    if (totalFueraDeRango_) AvisaFueraDeRango();
    if (d_.resultadoAlCargar) {
        // The display total goes back to plain digits before it is read: "1,250" becomes "1250",
        // giving dTotal 1250 and sTotal "1250".
        const double v = vb::Val(vb::FormatText(total_, kFormaPlana));
        dTotal_ = v;
        sTotal_ = vb::CStr(v);
    }
    return true;
}

bool AsistenteMensual::Aceptar() {
    if (totalFueraDeRango_) {
        AvisaFueraDeRango();
        return false;
    }
    core::Programa& p = core::Prog();
    const common::ClaveDeclaracion clave(sRuc, periodo_, formulario_);
    const bool escrito = common::EjecutaEnTransaccion(db_, [&] {
        model::AseguraCabecera(db_, clave, iAccion);
        p.gsSQL = "DELETE * FROM TMPACTA WHERE TIPO_ASIST=?";
        db_.Execute(p.gsSQL, jet::dbFailOnError, {d_.tipo});
        // Column names and ? marks are built in the description's order, the same order in which
        // the values are appended below.
        std::string columnas = "per_pag", marcas = "?";
        for (const ColumnaMensual& c : d_.columnas) {
            columnas += "," + c.columna;
            marcas += ",?";
        }
        const std::string insercion =
            "INSERT INTO TMPACTA (" + columnas + ",tipo_asist,factor) VALUES (" + marcas + ",?,?)";
        for (int n = d_.primerMes; n <= d_.ultimoMes; ++n) {
            const std::vector<std::string>& fila = textos_[static_cast<std::size_t>(n)];
            // A month whose every box is blank after Trim gets no row, so clearing all of a
            // month's amounts removes that month from TMPACTA.
            if (std::all_of(fila.begin(), fila.end(), [](const std::string& t) { return vb::Trim(t).empty(); }))
                continue;
            jet::Params valores{PerPag(periodo_, n)};
            // The table refuses the empty text: a blank amount of a month that holds another is
            // stored as one blank.
            for (const std::string& t : fila)
                valores.emplace_back(vb::Trim(t).empty() ? std::string(" ") : vb::FormatText(t, kFormaPlana));
            valores.emplace_back(d_.tipo);
            // Every row written here stores a factor of 1.
            valores.emplace_back(1.0);
            p.gsSQL = insercion;
            db_.Execute(insercion, jet::dbFailOnError, valores);
        }
    });
    if (!escrito) return false;
    // The result comes from the total on screen. For dTotal, "1,250" is read as 1250 and an empty
    // total as 0.
    if (d_.resultado == "sTotal") sTotal_ = total_.empty() ? std::string() : vb::FormatText(total_, d_.formaAceptar);
    else dTotal_ = total_.empty() ? 0.0 : vb::Val(vb::FormatText(total_, "##########0"));
    return true;
}

bool AsistenteMensual::Importar() {
    // When there is no importer, or the import did not succeed, the boxes are left as they are and
    // the window stays usable.
    if (d_.importador.empty()) return true;
    if (!Importa(d_.importador, sRuc)) return true;
    if (d_.vaciaAlRecargar)
        for (int n = d_.primerMes; n <= d_.ultimoMes; ++n)
            for (std::size_t c = 0; c < d_.columnas.size(); ++c) Pon(n, static_cast<int>(c), std::string());
    return Carga();
}

vb::Variant AsistenteMensual::Resultado() const {
    // A failed load hands back an Empty Variant, whatever the totals say.
    if (fallo_) return {};
    if (d_.resultado == "sTotal") return vb::Variant(sTotal_);
    return vb::Variant(dTotal_);
}

}  // namespace assistants
