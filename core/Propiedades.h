#pragma once
// Property tables of the windows that the router and the openers show. A window class gives one
// table: each row names a property, the member that holds it and the conversion of a value
// assigned to it (the conversion of the member's type, as a value assigned to a property of that
// type converts); reading a property gives the member back as a value. The router sets the
// properties of its key table by name (Asigna) and reads the result back (Lee) through the table.
//
//     class FrmAnexo : public core::FormularioConPropiedades<FrmAnexo> {
//     public:
//         static const core::TablaPropiedades<FrmAnexo>& Propiedades() {
//             static const core::TablaPropiedades<FrmAnexo> t = {
//                 core::Texto("sRuc", &FrmAnexo::sRuc), core::Entero("iAccion", &FrmAnexo::iAccion),
//                 core::Logico("bHistorico", &FrmAnexo::bHistorico), core::Texto("sTotal", &FrmAnexo::sTotal)};
//             return t;
//         }
//         void MuestraModal() override;
//         ...
//     };
//
// A window whose properties live in another object (the declaration form's, in its model) calls
// core::AsignaPropiedad and core::LeePropiedad with that object. A name the table does not hold,
// or an assignment to a read-only row, raises std::invalid_argument: a table that lacks a
// property its key sets is a fault of the table, not something to pass over. A lookup walks the
// table (a window has a handful of properties).
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Enrutador.h"
#include "vb/Variant.h"

namespace core {

// ---- conversions ---------------------------------------------------------------------------------
// A value as a Boolean: a Boolean as it is, a number (or a text of one) true when not 0, the texts
// "True" and "False" in any case, Empty and the empty text false; any other text raises
// std::invalid_argument ("No coinciden los tipos").
bool ComoBooleano(const vb::Variant& v);
// A value as a number: a number as it is, True -1, Empty and Null 0, a text that reads as one
// number (blanks, thousands commas and a sign allowed); any other text raises
// std::invalid_argument ("No coinciden los tipos").
double ComoNumero(const vb::Variant& v);
// A value as a whole number between minimo and maximo: ComoNumero rounded half to even;
// std::overflow_error ("Desbordamiento") outside the range.
long long ComoEntero(const vb::Variant& v, long long minimo, long long maximo);

// ---- the table -------------------------------------------------------------------------------------
template <class T>
struct Propiedad {
    std::string nombre;                                     // compared exactly
    std::function<void(T&, const vb::Variant&)> asigna;     // null: read-only
    std::function<vb::Variant(const T&)> lee;
};

template <class T>
using TablaPropiedades = std::vector<Propiedad<T>>;

// A text member; TextoSinBlancos keeps it without leading and trailing blanks.
template <class T>
Propiedad<T> Texto(std::string nombre, std::string T::*m) {
    return {std::move(nombre), [m](T& o, const vb::Variant& v) { o.*m = v.toText(); },
            [m](const T& o) { return vb::Variant(o.*m); }};
}
std::string SinBlancos(const vb::Variant& v);
template <class T>
Propiedad<T> TextoSinBlancos(std::string nombre, std::string T::*m) {
    return {std::move(nombre), [m](T& o, const vb::Variant& v) { o.*m = SinBlancos(v); },
            [m](const T& o) { return vb::Variant(o.*m); }};
}

// A flag member (ComoBooleano).
template <class T>
Propiedad<T> Logico(std::string nombre, bool T::*m) {
    return {std::move(nombre), [m](T& o, const vb::Variant& v) { o.*m = ComoBooleano(v); },
            [m](const T& o) { return vb::Variant(o.*m); }};
}

// A whole-number member of any width (ComoEntero within the member type's range).
template <class T, std::signed_integral I>
Propiedad<T> Entero(std::string nombre, I T::*m) {
    return {std::move(nombre),
            [m](T& o, const vb::Variant& v) {
                o.*m = static_cast<I>(ComoEntero(v, static_cast<long long>(std::numeric_limits<I>::min()),
                                                 static_cast<long long>(std::numeric_limits<I>::max())));
            },
            [m](const T& o) { return vb::Variant(static_cast<long long>(o.*m)); }};
}

// A number member (ComoNumero).
template <class T>
Propiedad<T> Numero(std::string nombre, double T::*m) {
    return {std::move(nombre), [m](T& o, const vb::Variant& v) { o.*m = ComoNumero(v); },
            [m](const T& o) { return vb::Variant(o.*m); }};
}

// The row made read-only: assigning it raises std::invalid_argument.
template <class T>
Propiedad<T> SoloLectura(Propiedad<T> p) {
    p.asigna = nullptr;
    return p;
}

[[noreturn]] void PropiedadDesconocida(std::string_view propiedad);
[[noreturn]] void PropiedadSoloLectura(std::string_view propiedad);

template <class T>
const Propiedad<T>& BuscaPropiedad(const TablaPropiedades<T>& tabla, std::string_view propiedad) {
    for (const Propiedad<T>& p : tabla)
        if (p.nombre == propiedad) return p;
    PropiedadDesconocida(propiedad);
}

// Sets the named property of the object through its row.
template <class T>
void AsignaPropiedad(const TablaPropiedades<T>& tabla, T& objeto, std::string_view propiedad,
                     const vb::Variant& valor) {
    const Propiedad<T>& p = BuscaPropiedad(tabla, propiedad);
    if (!p.asigna) PropiedadSoloLectura(propiedad);
    p.asigna(objeto, valor);
}

// The named property of the object.
template <class T>
vb::Variant LeePropiedad(const TablaPropiedades<T>& tabla, const T& objeto, std::string_view propiedad) {
    return BuscaPropiedad(tabla, propiedad).lee(objeto);
}

// A router window whose properties are its own members, bound by the static D::Propiedades().
template <class D>
class FormularioConPropiedades : public FormularioHijo {
public:
    void Asigna(std::string_view propiedad, const vb::Variant& valor) override {
        AsignaPropiedad(D::Propiedades(), static_cast<D&>(*this), propiedad, valor);
    }
    vb::Variant Lee(std::string_view propiedad) const override {
        return LeePropiedad(D::Propiedades(), static_cast<const D&>(*this), propiedad);
    }
};

// ---- the opener's four properties ---------------------------------------------------------------
// What an opener hands every window over a declaration: the declarant's number, the declaration
// form's mode, whether the declaration is a sent one and its correlative. A window that takes them
// derives from FormularioConApertura and starts its table with them:
//
//     class HijoAnexo : public core::FormularioConApertura<HijoAnexo> {
//     public:
//         static const core::TablaPropiedades<HijoAnexo>& Propiedades() {
//             static const core::TablaPropiedades<HijoAnexo> t =
//                 core::TablaConApertura<HijoAnexo>({core::Texto("sCasilla", &HijoAnexo::sCasilla)});
//             return t;
//         }
//         void MuestraModal() override { ...; PasaApertura(motor); ... }
//         std::string sCasilla;
//     };
struct Apertura {
    std::string sRuc;
    std::int16_t iAccion = 0;
    bool bHistorico = false;
    std::string sCorrel;

    // Hands the four to an engine that keeps them under the same names.
    template <class M>
    void PasaApertura(M& motor) const {
        motor.sRuc = sRuc;
        motor.iAccion = iAccion;
        motor.bHistorico = bHistorico;
        motor.sCorrel = sCorrel;
    }
};

// The table of a window T that derives from Apertura: the rows of the four (texts, a 16-bit
// whole number and a flag), then the window's own rows in their order.
template <class T>
TablaPropiedades<T> TablaConApertura(std::initializer_list<Propiedad<T>> propias = {}) {
    TablaPropiedades<T> t = {Texto<T>("sRuc", &T::sRuc), Entero<T, std::int16_t>("iAccion", &T::iAccion),
                             Logico<T>("bHistorico", &T::bHistorico), Texto<T>("sCorrel", &T::sCorrel)};
    t.insert(t.end(), propias.begin(), propias.end());
    return t;
}

// A router window that takes the opener's four properties and its own, bound by D::Propiedades()
// (made with TablaConApertura).
template <class D>
class FormularioConApertura : public FormularioConPropiedades<D>, public Apertura {};

}  // namespace core
