#include "save/LecturaApertura.h"

#include <optional>
#include <utility>

#include "common/Casillas.h"
#include "common/Importes.h"
#include "common/SumasCasillas.h"
#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "vb/vb.h"

namespace save {

LecturaApertura::LecturaApertura(jet::Database& db, common::ClaveDeclaracion clave)
    : db_(db), clave_(std::move(clave)) {}

void LecturaApertura::Verifica() const {
    Sumadas();
    Regimenes();
    Guardadas();
}

// The boxes summed from rows: each routine raises the overflow naming its box.
void LecturaApertura::Sumadas() const {
    for (const common::CasillaMensual& c : common::CasillasMensuales())
        common::TotalMensual(db_, c, clave_.Periodo(), &clave_);
    for (int casilla : {103, 105}) common::TotalSubcasillas(db_, clave_, casilla);
    common::LeePerdidas(db_, clave_);
    for (int casilla : {317, 328}) common::TotalActivo(db_, clave_, casilla);
}

// The regime totals the loading writes and the balance boxes read.
void LecturaApertura::Regimenes() const {
    auto comprueba = [](const std::optional<double>& total, int casilla) {
        if (total) common::TotalCasilla(*total, casilla);
    };
    comprueba(model::SumaHidrocarburos(db_, clave_, "F941HIDROCAR"), 504);
    const model::SumasMineria m = model::SumaMineria(db_, clave_, "F941MINERIA");
    comprueba(m.fisco, 139);
    comprueba(m.contribuyente, 138);
    comprueba(m.itanNoAplicado, 138);
}

// The stored rows of the boxes the form shows as amounts.
void LecturaApertura::Guardadas() const {
    jet::Recordset rs = db_.OpenRecordset("SELECT casilla, i_valor FROM " + clave_.Tabla("DET") + clave_.Donde(),
                                          jet::dbOpenSnapshot, clave_.Parametros());
    for (; !rs.Eof(); rs.MoveNext()) {
        const int n = static_cast<int>(vb::Val(rs["casilla"].toText()));
        if (!model::DeclaracionModelo::TieneCasilla(n)) continue;
        const common::Muestra muestra = common::FichaCasilla(n).muestra;
        if (muestra != common::Muestra::Miles && muestra != common::Muestra::Parentesis &&
            muestra != common::Muestra::ConSigno)
            continue;
        if (!rs["i_valor"].isNull()) common::ImporteCasilla(vb::Trim(rs["i_valor"].toText()), n);
    }
    rs.Close();
}

}  // namespace save
