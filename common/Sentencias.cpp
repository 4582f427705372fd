/*
 * Runs database statements and turns their failures into critical message boxes. EjecutaSQL and
 * EjecutaEnTransaccion catch jet::Error and show it through MuestraErrorSQL, while DescribeFalla
 * and MuestraFalla give any std::exception a number and a text. The two text builders set the
 * order of number and description that each box uses.
 */
#include "common/Sentencias.h"

#include <stdexcept>

#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace common {

std::string MensajeConexion(const jet::Error& error) {
    // Only a database that cannot be opened gets the fixed locked text, written after the number
    // as vb::Str gives it. Every other error gets its description first.
    if (error.Number() == jet::errCannotOpen)
        return vb::Str(error.Number()) + std::string(kTextoBloqueada);
    return DescripcionYNumero(error);
}

bool EjecutaSQL(jet::Database& db, std::string_view sql, const jet::Params& params, std::string_view titulo) {
    try {
        db.Execute(sql, jet::dbInconsistent, params);
        return true;
    } catch (const jet::Error& e) {
        MuestraErrorSQL(e, titulo);
        return false;
    }
}

bool EjecutaEnTransaccion(jet::Database& db, const std::function<void()>& trabajo, std::string_view titulo) {
    try {
        // Commit runs only after the work returns. An exception from the work or from the commit
        // leaves the block with t never committed. Only jet::Error is caught here, so any other
        // exception passes on to the caller.
        jet::Transaction t(db);
        trabajo();
        t.Commit();
        return true;
    } catch (const jet::Error& e) {
        MuestraErrorSQL(e, titulo);
        return false;
    }
}

void MuestraErrorSQL(const jet::Error& e, std::string_view titulo) {
    ui::MsgBox(std::string(kTextoErrorNumero) + NumeroYDescripcion(e), ui::vbCritical, titulo);
}

std::string NumeroYDescripcion(const jet::Error& e) { return std::to_string(e.Number()) + "\n" + e.Description(); }

std::string DescripcionYNumero(const jet::Error& e) { return e.Description() + "\n" + vb::Str(e.Number()); }

Falla DescribeFalla(const std::exception& e) {
    if (const auto* j = dynamic_cast<const jet::Error*>(&e)) return {j->Number(), j->Description()};
    if (const auto* v = dynamic_cast<const vb::Error*>(&e)) return {v->Number(), v->what()};
    // std::overflow_error carries no platform number, so the platform's own overflow is raised and
    // caught at once to get its number and description.
    if (dynamic_cast<const std::overflow_error*>(&e)) {
        // The platform's own overflow error, with its description.
        try {
            vb::Raise(vb::errOverflow);
        } catch (const vb::Error& v) {
            return {v.Number(), v.what()};
        }
    }
    // Number 0 makes MuestraFalla show the description alone.
    return {0, e.what()};
}

void MuestraFalla(const std::exception& e, std::string_view titulo) {
    const Falla f = DescribeFalla(e);
    ui::MsgBox(f.numero ? std::string(kTextoErrorNumero) + std::to_string(f.numero) + "\n" + f.descripcion
                        : f.descripcion,
               ui::vbCritical, titulo);
}

}  // namespace common
