#include "common/Sentencias.h"

#include "ui/MsgBox.h"
#include "vb/vb.h"

namespace common {

std::string MensajeConexion(const jet::Error& error) {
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

}  // namespace common
