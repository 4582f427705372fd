/*
 * Converts values assigned to window properties, and raises the type, overflow, unknown-name and
 * read-only errors, each as a standard exception with a message.
 */
#include "Propiedades.h"

#include <cmath>

#include "vb/vb.h"

namespace core {

namespace {

[[noreturn]] void TiposDistintos() { throw std::invalid_argument("No coinciden los tipos"); }

}  // namespace

bool ComoBooleano(const vb::Variant& v) {
    if (v.kind() == vb::Variant::Kind::Boolean) return std::get<bool>(v.storage());
    if (v.isNumeric()) return v.toDouble() != 0;
    if (v.isEmpty()) return false;
    const std::string t = vb::Trim(v.toText());
    if (vb::EqualsNoCase(t, "True")) return true;
    // Blanks are trimmed first, so a blank text is false; other text is tried as a number, so " 2
    // " is true.
    if (vb::EqualsNoCase(t, "False") || t.empty()) return false;
    double n = 0;
    if (vb::ReadsAsNumber(t, &n)) return n != 0;
    TiposDistintos();
}

double ComoNumero(const vb::Variant& v) {
    // Values that are not text skip the type check and take their own numeric value.
    if (v.kind() != vb::Variant::Kind::Text) return v.toDouble();
    double n = 0;
    if (!vb::ReadsAsNumber(vb::Trim(v.toText()), &n)) TiposDistintos();
    return n;
}

long long ComoEntero(const vb::Variant& v, long long minimo, long long maximo) {
    // Rounding comes before the range check: 2.5 gives 2, and 32767.5 gives 32768, which overflows
    // a 16-bit range.
    const double n = vb::RoundHalfEven(ComoNumero(v));
    // The negated test also rejects NaN, which fails both comparisons.
    if (!(n >= static_cast<double>(minimo) && n <= static_cast<double>(maximo)))
        throw std::overflow_error("Desbordamiento");
    return static_cast<long long>(n);
}

std::string SinBlancos(const vb::Variant& v) { return vb::Trim(v.toText()); }

void PropiedadDesconocida(std::string_view propiedad) {
    throw std::invalid_argument("El objeto no admite esta propiedad o método: " + std::string(propiedad));
}

void PropiedadSoloLectura(std::string_view propiedad) {
    throw std::invalid_argument("No se puede asignar a una propiedad de sólo lectura: " + std::string(propiedad));
}

}  // namespace core
