/*
 * Checks one line of the trial-balance file and turns it into either a rejection code or the
 * values for its account's row. RevisaLinea walks the seven "|"-separated fields in order, asks
 * the caller's lookup for the account's kind, and stops at the first field that fails.
 * LineaDeError and MensajeError turn that code into the error file's text, while CalculaFila works
 * out the row's amounts from an accepted line. EstructuraDeLinea and RevisaEstructura are the
 * whole-file checks made before any line is read field by field.
 */
#include "balance/LineaImportacion.h"

#include <algorithm>

#include "balance/Balance.h"
#include "vb/vb.h"

namespace balance {

namespace {

// The amount check of fields 2 to 7: "" when it passes, else the code. One field reports one code,
// by precedence: a decimal point, then more than twelve characters, then a negative value, then
// any character other than a decimal digit.
std::string RevisaMonto(const std::string& texto) {
    if (texto.empty()) return {};
    bool noNumerico = false;
    int puntos = 0;
    for (char c : texto) {
        if (c == '.') ++puntos;
        else if (c < '0' || c > '9') noNumerico = true;
    }
    // Precedence example: "-1.5" holds a point, so it gets "0980" though it is also negative.
    if (puntos > 0) return "0980";
    if (vb::Len(texto) > 12) return "0984";
    // Reached only with no point and at most twelve characters: "-5" gives "0983" before its "-"
    // can count as non-numeric.
    if (vb::Val(texto) < 0) return "0983";
    if (noNumerico) return "0885";
    return {};
}

// An empty field counts as zero without going through vb::Val.
double Valor(const std::string& campo) { return campo.empty() ? 0.0 : vb::Val(campo); }

}  // namespace

LineaImportada RevisaLinea(std::string_view linea, const TipoDeCuenta& tipoDe) {
    LineaImportada out;
    std::string_view resto = linea;
    for (int n = 0; n < 7; ++n) {
        const size_t sep = resto.find('|');
        // With fewer separators the missing fields read as empty; anything after the seventh field
        // is ignored.
        std::string campo(resto.substr(0, sep == std::string_view::npos ? resto.size() : sep));
        resto = sep == std::string_view::npos ? std::string_view() : resto.substr(sep + 1);
        if (n == 0) campo = vb::UCase(campo);
        campo = vb::Trim(campo);
        // six amounts with nothing at all between their separators: no data to load
        const bool conDatos = !(n == 0 && resto == "||||||");
        std::string codigo;
        if (n == 0) {
            const auto tipo = tipoDe(campo);
            if (!tipo) codigo = "0876";
            else out.tipo = *tipo;
        } else if ((n == 1 || n == 2) && out.tipo == "2") {
            if (!campo.empty()) codigo = "0881";
        } else {
            codigo = RevisaMonto(campo);
        }
        if (!conDatos) {
            out.campos[0] = campo;
            out.codigoError = "0981";
            return out;
        }
        if (!codigo.empty()) {
            // Only the account is kept for a rejection, as LineaDeError prints nothing else.
            if (n == 0) out.campos[0] = campo;
            out.codigoError = codigo;
            return out;
        }
        out.campos[static_cast<size_t>(n)] = campo;
    }
    out.aceptada = true;
    return out;
}

std::string MensajeError(std::string_view codigo) {
    if (codigo == "0876") return "El codigo de cuenta no es válido";
    if (codigo == "0881") return "No se ingresa sumas del mayor para esta cuenta";
    if (codigo == "0885") return "Los valores ingresados deben ser numéricos";
    if (codigo == "0983") return "Los valores ingresados deben ser positivos";
    if (codigo == "0980") return "Se debe ingresar números enteros sin decimales";
    if (codigo == "0984") return "El ingreso de los valores deben tener como máximo doce(12) números enteros";
    if (codigo == "0981") return "Solo considere las cuentas con información";
    return {};
}

std::string LineaDeError(const LineaImportada& linea) {
    return linea.campos[0] + "      " + MensajeError(linea.codigoError);
}

std::array<std::optional<std::string>, 14> CalculaFila(const LineaImportada& linea) {
    // columns in the order of kColumnas
    enum { IniD, IniH, MovD, MovH, MayorD, MayorH, Deudor, Acreed, TranD, TranH, BalA, BalP, NatP, NatG };
    std::array<std::optional<std::string>, 14> fila;
    const auto& f = linea.campos;   // f[1] is field 2
    // All columns stay none, so the caller updates no row for such an account.
    if (linea.tipo != "1" && linea.tipo != "2") return fila;
    const bool balance = linea.tipo == "1";
    fila[MovD] = f[3];
    fila[MovH] = f[4];
    fila[TranD] = f[5];
    fila[TranH] = f[6];
    // Kind "1" with fields 2 to 5 = 100, 0, 50, 30 gives d=150 and h=30, so Deudor is 120 and
    // Acreed 0; with fields 6 and 7 empty, x=120, so BalA is 120 and BalP 0.
    double d = Valor(f[3]), h = Valor(f[4]);
    if (balance) {
        fila[IniD] = f[1];
        fila[IniH] = f[2];
        d += Valor(f[1]);
        h += Valor(f[2]);
        fila[MayorD] = TextoMonto(d);
        fila[MayorH] = TextoMonto(h);
    } else {
        fila[MayorD] = f[3];
        fila[MayorH] = f[4];
    }
    fila[Deudor] = TextoMonto(d > h ? d - h : 0);
    fila[Acreed] = TextoMonto(d > h ? 0 : h - d);
    const double x = d - h + Valor(f[5]) - Valor(f[6]);
    // Kind "1" fills BalA/BalP and kind "2" fills NatP/NatG; the other pair stays none.
    fila[balance ? BalA : NatP] = TextoMonto(x > 0 ? x : 0);
    fila[balance ? BalP : NatG] = TextoMonto(x > 0 ? 0 : -x);
    return fila;
}

Estructura EstructuraDeLinea(std::string_view linea) {
    // A line with no "|" at all, the empty line included, fails here.
    if (std::count(linea.begin(), linea.end(), '|') != 7) return Estructura::CamposIncorrectos;
    // the last character other than a blank, of a line that is not blank
    const std::size_t ultimo = linea.find_last_not_of(' ');
    if (ultimo != std::string_view::npos && linea[ultimo] != '|') return Estructura::SinSeparadorFinal;
    return Estructura::Correcta;
}

Estructura RevisaEstructura(const std::vector<std::string>& lineas) {
    Estructura peor = Estructura::Correcta;
    for (const std::string& l : lineas) {
        const Estructura e = EstructuraDeLinea(l);
        // Such a line ends the check at once; otherwise any SinSeparadorFinal line decides the
        // result.
        if (e == Estructura::CamposIncorrectos) return e;
        if (e != Estructura::Correcta) peor = e;
    }
    return peor;
}

}  // namespace balance
