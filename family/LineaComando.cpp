/*
 * Builds taxsendrep's 36-character line. Every field's width is checked first, so a declaration
 * that does not fit throws instead of producing a line whose later fields are shifted.
 */
#include "LineaComando.h"

#include <cstdio>
#include <stdexcept>

#include "vb/vb.h"

namespace family {

namespace {

void Exige(bool condicion, const char* mensaje) {
    if (!condicion) throw std::invalid_argument(mensaje);
}

}  // namespace

std::string LineaComandoResumen(const DeclaracionGuardada& d, std::string_view codigo,
                                std::string_view valor) {
    // The number and the period are trimmed before their lengths are checked; the form is not
    // trimmed, so " 0941" fails the four-character check.
    const std::string doc = vb::Trim(d.docId);
    const std::string periodo = vb::Trim(d.periodo);
    Exige(d.tipDoc >= 0 && d.tipDoc <= 99, "tipo de documento fuera de rango");
    Exige(!doc.empty() && vb::Len(doc) <= 15, "número de documento vacío o de más de 15 caracteres");
    Exige(vb::Len(d.formulario) == 4, "el formulario debe tener 4 caracteres");
    Exige(vb::Len(periodo) == 4 || vb::Len(periodo) == 6, "el periodo debe ser aaaa o aaaamm");
    Exige(vb::Len(codigo) == 1, "el código debe tener 1 carácter");
    Exige(vb::Len(valor) == 8, "el valor debe tener 8 caracteres");

    char tipo[3];
    // The 0-99 check leaves room for two digits and the terminator; for example, 6 becomes "06".
    std::snprintf(tipo, sizeof tipo, "%02d", d.tipDoc);
    std::string linea = tipo;
    // "20100458714" is 11 characters, so 4 blanks follow it.
    linea += doc + vb::Space(15 - vb::Len(doc));
    linea += d.formulario;
    // A year-only period such as "2007" becomes "200700".
    linea += vb::Len(periodo) == 4 ? periodo + "00" : periodo;
    linea += codigo;
    linea += valor;
    return linea;
}

}  // namespace family
