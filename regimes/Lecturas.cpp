// Readings of the annex boxes and dates, and the loss carry-forward rule.
#include "Lecturas.h"

#include <cstdio>

#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace regimes {

double V(std::string_view texto) { return vb::BoxAmount(texto); }
double P(std::string_view texto) { return vb::Val(vb::FormatText(texto, "###########0.00")); }
double C(std::string_view texto) { return vb::Val(vb::FormatText(texto, "############0.#0")); }

// The scan stops at the first character that is neither a digit nor the first point. So "12.5.3"
// reads "12.5" and "3 años" reads "3".
double N(std::string_view texto) {
    const std::string t = vb::Trim(texto);
    std::size_t fin = 0;
    bool punto = false;
    for (; fin < t.size(); ++fin) {
        const char c = t[fin];
        if (c == '.' && !punto) punto = true;
        else if (c < '0' || c > '9') break;
    }
    return vb::Val(std::string_view(t).substr(0, fin));
}

bool EnBlanco(std::string_view texto) { return vb::Trim(texto).empty(); }

bool FechaCompleta(std::string_view texto) { return texto.find('_') == std::string_view::npos; }
bool FechaVacia(std::string_view texto) { return texto == "__/__/____"; }
bool FechaIncompleta(std::string_view texto) { return !FechaCompleta(texto) && !FechaVacia(texto); }

// The 1-based Mid calls reorder the date, so "25/12/2007" gives "20071225" and comparing the keys
// as text orders the dates.
std::string ClaveFecha(std::string_view texto) { return vb::Mid(texto, 7, 4) + vb::Mid(texto, 4, 2) + vb::Mid(texto, 1, 2); }

std::string AnosDespues(std::string_view fecha, int anos) {
    const auto d = vb::ParseDate(fecha);
    // A text that does not parse comes back unchanged.
    if (!d) return std::string(fecha);
    const int ano = d->year + anos;
    const bool bisiesto = (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
    // For example, "29/02/2000" plus 3 years gives 2003, which is no leap year, so the result is
    // "28/02/2003".
    const int dia = d->month == 2 && d->day == 29 && !bisiesto ? 28 : d->day;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", dia, d->month, ano);
    return texto;
}

// A loss this year with none before, and a validity date from 31/12/2003 on, makes the choice
// required. Any loss with a validity date up to 30/12/2003 makes it optional, but only when the
// term carries the date into 2008. For example, "15/06/2001" with term "7" gives "15/06/2008",
// which is optional. With term "5" the date falls in 2006, so the choice stays closed.
EstadoSistema ReglaSistema(bool perdida, bool perdidaAnterior, std::string_view vigencia, std::string_view plazo,
                           const util::Utilitarios& util) {
    if (perdida && !perdidaAnterior && util.ValidaRangoFecha(vigencia, "31/12/2003", "01/01/2500"))
        return EstadoSistema::Obligatorio;
    if ((perdida || perdidaAnterior) && util.ValidaRangoFecha(vigencia, "01/01/1950", "30/12/2003")) {
        const std::string e = AnosDespues(vigencia, static_cast<int>(N(plazo)));
        if (util.ValidaRangoFecha(e, "01/01/2008", "31/12/2008")) return EstadoSistema::Opcional;
    }
    return EstadoSistema::Cerrado;
}

}  // namespace regimes
