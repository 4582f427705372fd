// The number and date rules over any value and format: a value beyond what a rule can hold is
// refused with the platform's error 5 or 6 (or, for Currency and Long, the overflow their types
// document), never with undefined behaviour.
#include <cmath>
#include <cstring>
#include <string>

#include "Objetivos.h"
#include "vb/vb.h"

namespace fuzz {

namespace {

template <class F>
void Permite(F&& f) {
    try {
        f();
    } catch (const vb::Error& e) {
        Exige(e.Number() == vb::errInvalidCall || e.Number() == vb::errOverflow, "an error outside 5 and 6");
    } catch (const std::overflow_error&) {
    }
}

}  // namespace

void Formatos(const std::uint8_t* datos, std::size_t n) {
    const std::string entrada(reinterpret_cast<const char*>(datos), n);
    // "value NUL format"; without a NUL the whole input is both.
    const std::size_t corte = entrada.find('\0');
    const std::string texto = entrada.substr(0, corte);
    const std::string formato = corte == std::string::npos ? entrada : entrada.substr(corte + 1);
    double crudo = 0;
    if (n >= sizeof crudo) std::memcpy(&crudo, datos, sizeof crudo);
    const double leido = vb::Val(texto);

    for (const double d : {leido, crudo}) {
        Permite([&] { vb::Format(vb::Variant(d), formato); });
        Permite([&] { vb::FormatNumber(d, formato); });
        Permite([&] { vb::Str(d); });
        Permite([&] { vb::CStr(d); });
        Permite([&] { vb::DateFromSerial(d); });
        Permite([&] { vb::Variant(d).toLong(); });
        Permite([&] { vb::Currency::fromDouble(d); });
        Permite([&] { vb::RoundHalfEven(d, datos[0] % 30); });
        Permite([&] { vb::RoundHalfAway(d, datos[0] % 30); });
    }
    Permite([&] { vb::Format(vb::Variant(texto), formato); });
    Permite([&] { vb::FormatText(texto, formato); });
    Permite([&] { vb::BoxAmount(texto); });
    double v = 0;
    Permite([&] { vb::ReadsAsNumber(texto, &v); });
    if (const auto fecha = vb::ParseDate(texto)) {
        Permite([&] { vb::FormatDate(*fecha, formato); });
        Permite([&] { vb::DateFromSerial(vb::DateToSerial(*fecha)); });
    }
    if (const auto fecha = vb::ParseDateCompact(texto)) Permite([&] { vb::FormatDate(*fecha, formato); });
    // The text rules with positions and lengths from the input.
    std::int32_t posicion = 0;
    if (n >= sizeof crudo + sizeof posicion) std::memcpy(&posicion, datos + sizeof crudo, sizeof posicion);
    const long a = posicion;
    Permite([&] { vb::Mid(texto, a, a / 3); });
    Permite([&] { vb::Left(texto, a); });
    Permite([&] { vb::Right(texto, a); });
    Permite([&] { vb::InStr(texto, formato, a, (n & 1) != 0); });
    Permite([&] { vb::UCase(texto); });
    Permite([&] { vb::CompareNoCase(texto, formato); });
    Permite([&] { vb::DecodeExternal(entrada); });
}

}  // namespace fuzz

TAXDESK_FUZZ_ENTRY(fuzz::Formatos)
