/*
 * Builds the key's SQL filter and its bound values in the same order: taxpayer number, period and
 * form, then the correlative only for a sent declaration. Tabla, Condicion and Valores all follow
 * historico_, so they stay in step. Actual and ConRuc each copy the key and change one part.
 */
#include "common/ClaveDeclaracion.h"

#include <utility>

#include "vb/vb.h"

namespace common {

ClaveDeclaracion::ClaveDeclaracion(std::string_view ruc, std::string periodo, std::string formulario)
    : ClaveDeclaracion(ruc, std::move(periodo), std::move(formulario), false, std::string()) {}

// The number is trimmed here, so every copy and every bound value carries the trimmed form.
ClaveDeclaracion::ClaveDeclaracion(std::string_view ruc, std::string periodo, std::string formulario,
                                   bool historico, std::string correl)
    : ruc_(vb::Trim(ruc)),
      periodo_(std::move(periodo)),
      formulario_(std::move(formulario)),
      historico_(historico),
      correl_(std::move(correl)) {}

ClaveDeclaracion ClaveDeclaracion::Actual() const {
    ClaveDeclaracion c = *this;
    // Only the flag changes: CORREL leaves the filter and the values, and Tabla drops the "H", but
    // correl_ is kept.
    c.historico_ = false;
    return c;
}

ClaveDeclaracion ClaveDeclaracion::ConRuc(std::string_view ruc) const {
    ClaveDeclaracion c = *this;
    c.ruc_ = vb::Trim(ruc);
    return c;
}

std::string ClaveDeclaracion::Tabla(std::string_view tabla) const {
    return historico_ ? "H" + std::string(tabla) : std::string(tabla);
}

std::string ClaveDeclaracion::CondicionTipo(std::string_view alias) {
    // Ties the literal 6 in the text to kTipoDocumento, so a change to the constant stops the
    // build instead of leaving the two apart.
    static_assert(kTipoDocumento == 6);
    return std::string(alias) + "TIP_DOC_D=6";
}

std::string ClaveDeclaracion::Condicion(std::string_view alias) const {
    const std::string a(alias);
    std::string c = CondicionTipo(alias) + " and " + a + "DOC_ID_D = ? AND " + a + "PERIODO = ? AND " + a +
                    "FORMULARIO = ?";
    // This placeholder exists exactly when Valores pushes correl_, which keeps the placeholders
    // and the values the same in number.
    if (historico_) c += " AND " + a + "CORREL = ?";
    return c;
}

std::string ClaveDeclaracion::Donde(std::string_view alias) const { return " WHERE " + Condicion(alias); }

std::vector<std::string> ClaveDeclaracion::Valores() const {
    std::vector<std::string> v{ruc_, periodo_, formulario_};
    if (historico_) v.push_back(correl_);
    return v;
}

jet::Params ClaveDeclaracion::Parametros(jet::Params mas) const {
    jet::Params p;
    for (std::string& v : Valores()) p.emplace_back(std::move(v));
    // The key values go first and `mas` after them, so a statement's extra placeholders must come
    // after the condition.
    p.insert(p.end(), std::make_move_iterator(mas.begin()), std::make_move_iterator(mas.end()));
    return p;
}

}  // namespace common
