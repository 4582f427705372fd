/*
 * Cuts the command line into fixed-width fields and checks every position before it returns a
 * LineaResumen. The accessors then derive the type number, the trimmed number, the query period,
 * the shown period and the base name from the checked fields. UneArgumentos rejoins the arguments
 * with single blanks before they are parsed.
 */
#include "sendrep/LineaResumen.h"

#include <algorithm>

#include "common/ResumenEnvio.h"

namespace sendrep {

namespace {

bool Digito(char c) { return c >= '0' && c <= '9'; }
bool LetraODigito(char c) { return Digito(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool Todos(std::string_view s, bool (*clase)(char)) { return std::all_of(s.begin(), s.end(), clase); }

// Used on the two-character field: the second character must be a digit and the first a digit or a
// blank, so "6 " is refused.
bool TipoValido(std::string_view t) { return Digito(t[1]) && (Digito(t[0]) || t[0] == ' '); }

bool NumeroValido(std::string_view n) {
    const std::size_t fin = n.find(' ');
    const std::size_t largo = fin == std::string_view::npos ? n.size() : fin;
    // The number is letters and digits up to its first blank, then only blanks. "A1" followed by
    // blanks passes. " A1" fails because its length is 0, and "A 1" fails because a digit follows
    // a blank.
    return largo >= 1 && Todos(n.substr(0, largo), LetraODigito) &&
           std::all_of(n.begin() + static_cast<long>(largo), n.end(), [](char c) { return c == ' '; });
}

// The month of a period of six digits: "00" (the whole year) to "12".
bool MesValido(std::string_view p) { return (p[4] - '0') * 10 + (p[5] - '0') <= 12; }

}  // namespace

std::int16_t LineaResumen::Tipo() const {
    // " 6" gives 6, "06" gives 0*10+6 = 6, and "12" gives 12.
    return static_cast<std::int16_t>(tipo[0] == ' ' ? tipo[1] - '0' : (tipo[0] - '0') * 10 + (tipo[1] - '0'));
}

std::string LineaResumen::NumeroRecortado() const { return numero.substr(0, numero.find(' ')); }

std::string LineaResumen::PeriodoConsulta() const {
    // A month "00" keeps only the first four characters. Any other month keeps all six.
    return periodo.substr(4) == "00" ? periodo.substr(0, 4) : periodo;
}

std::string LineaResumen::PeriodoVisible() const {
    // A month "07" gives "07/" followed by the first four characters.
    return periodo.substr(4) == "00" ? periodo.substr(0, 4) : periodo.substr(4) + "/" + periodo.substr(0, 4);
}

std::string LineaResumen::NombreBase() const {
    return common::NombreResumen{formulario, periodo, codigo, valor}.Base();
}

std::string UneArgumentos(const std::vector<std::string>& argumentos) {
    std::string linea;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        if (i > 0) linea += ' ';
        linea += argumentos[i];
    }
    return linea;
}

std::optional<LineaResumen> LeeLineaResumen(std::string_view linea) {
    // The length is checked first so that every substr below stays in range. Characters past
    // position 36 are ignored.
    if (linea.size() < static_cast<std::size_t>(kLargoLinea)) return std::nullopt;
    LineaResumen l;
    l.tipo = linea.substr(0, 2);
    l.numero = linea.substr(2, 15);
    l.formulario = linea.substr(17, 4);
    l.periodo = linea.substr(21, 6);
    l.codigo = linea.substr(27, 1);
    l.valor = linea.substr(28, 8);
    // Form, period, code and value make the base name of the summary's files, of its shape.
    const bool valida = TipoValido(l.tipo) && NumeroValido(l.numero) && common::LeeNombreResumen(l.NombreBase()) &&
                        MesValido(l.periodo);
    if (!valida) return std::nullopt;
    return l;
}

}  // namespace sendrep
