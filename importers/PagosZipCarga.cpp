#include "importers/PagosZipCarga.h"

#include <algorithm>
#include <stdexcept>

#include "common/ArchivoTexto.h"
#include "common/Importes.h"
#include "common/SumasCasillas.h"
#include "core/Programa.h"
#include "core/Enrutador.h"
#include "vb/vb.h"

namespace importers {

namespace {

constexpr char kSeparador = '|';
constexpr std::size_t kMaxCampos = 40;

bool EsBlanca(std::string_view linea) { return linea.find_first_not_of(' ') == std::string_view::npos; }

// The refusals of one row: the table keeps its key and its field rules; the line is left out.
bool EsRechazoDeFila(int numero) {
    switch (numero) {
    case jet::errDuplicateKey:
    case jet::errNullInKey:
    case jet::errRequired:
    case jet::errZeroLength:
    case jet::errTextTooLong:
        return true;
    default:
        return false;
    }
}

// "INSERT INTO TMPACTA (<columns>, tipo_asist) VALUES (?, ..., ?)" for the twin.
std::string SentenciaFila(const GemeloPagos& g) {
    std::string columnas, marcas;
    for (const std::string& c : g.columnas) {
        columnas += c + ", ";
        marcas += "?, ";
    }
    return "INSERT INTO TMPACTA (" + columnas + "tipo_asist) VALUES (" + marcas + "?)";
}

// The fields of a line that holds the twin's every field, none empty; nullopt for a line the
// table refuses (an empty field).
std::optional<std::vector<std::string>> CamposCompletos(std::string_view linea, std::size_t n) {
    std::vector<std::string> campos = CamposPagos(linea);
    if (campos.size() < n) return std::nullopt;
    for (std::size_t c = 0; c < n; ++c)
        if (campos[c].empty()) return std::nullopt;
    return campos;
}

// Whether the line's amounts (every field after the period) and their sum, the month's total in
// the assistant, lie within the range of the amounts, each read as the assistant reads a box.
bool ImportesEnRango(const std::vector<std::string>& campos, std::size_t n) {
    double suma = 0;
    try {
        for (std::size_t c = 1; c < n; ++c) {
            suma += vb::BoxAmount(campos[c]);
            if (!common::EnRango(suma)) return false;
        }
    } catch (const std::overflow_error&) {
        return false;
    }
    return true;
}

// Whether the box's total over the rows stored so far lies within the range of the amounts (a
// line of a period the box does not read changes nothing). Any other failure of the read leaves
// as the database error it is.
bool TotalEnRango(jet::Database& db, const common::CasillaMensual& caja, const std::string& periodo,
                  const std::string& perPag) {
    const std::vector<std::string> meses = common::PeriodosMensuales(caja, periodo);
    if (std::find(meses.begin(), meses.end(), perPag) == meses.end()) return true;
    try {
        common::TotalMensual(db, caja, periodo);
    } catch (const jet::Error& e) {
        if (e.Number() != jet::errOverflow) throw;
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> LeeLineasPagos(const std::filesystem::path& archivo,
                                                       common::Lectura* lectura) {
    common::ArchivoLineas lector;
    const auto fin = [&lector, lectura] {
        if (lectura) *lectura = lector.Estado();
        return lector.Estado() == common::Lectura::Leido;
    };
    lector.Abre(archivo);
    if (!fin()) return std::nullopt;
    std::vector<std::string> lineas;
    for (std::string linea; lector.Lee(linea);) lineas.push_back(std::move(linea));
    if (!fin()) return std::nullopt;
    return lineas;
}

bool CuentaPye(const std::vector<std::string>& lineas, int separadores) {
    bool resultado = true;
    for (const std::string& linea : lineas) {
        if (EsBlanca(linea)) break;
        const std::string recortada = vb::Trim(linea);
        if (recortada.back() != kSeparador) return false;
        const auto cuenta = std::count(linea.begin(), linea.end(), kSeparador);
        if (cuenta != separadores) resultado = false;
    }
    return resultado;
}

std::vector<std::string> CamposPagos(std::string_view linea) {
    std::vector<std::string> campos;
    std::string_view resto = linea;
    while (!resto.empty() && campos.size() < kMaxCampos) {
        const std::size_t sep = resto.find(kSeparador);
        if (sep == std::string_view::npos) break;   // only blanks can remain after the last one
        campos.push_back(vb::Trim(vb::UCase(resto.substr(0, sep))));
        resto.remove_prefix(sep + 1);
    }
    return campos;
}

ResultadoCarga CargaPagos(jet::Database& db, const GemeloPagos& gemelo, const std::vector<std::string>& lineas,
                          const std::function<void()>& porLinea) {
    ResultadoCarga r;
    const std::string insercion = SentenciaFila(gemelo);
    const std::size_t n = gemelo.columnas.size();
    try {
        const common::CasillaMensual* caja = common::CasillaMensualDeTipo(gemelo.tipo);
        const std::string& periodo = core::Prog().gsPeriodo;
        jet::Transaction t(db);
        db.Execute("Delete * from TMPACTA where tipo_asist=?", jet::dbFailOnError, {gemelo.tipo});
        jet::Params valores(n + 1);
        valores[n] = gemelo.tipo;
        for (std::size_t i = 0; i < lineas.size(); ++i) {
            if (porLinea) porLinea();
            if (EsBlanca(lineas[i])) break;
            // A line with an empty field is refused as the table refuses a row: the working table
            // keeps the empty text for what the save stores, never for an imported payment.
            const auto campos = CamposCompletos(lineas[i], n);
            if (!campos) {
                r.omitidas.push_back(static_cast<long>(i + 1));
                continue;
            }
            for (std::size_t c = 0; c < n; ++c) valores[c] = (*campos)[c];
            try {
                db.Execute(insercion, jet::dbFailOnError, valores);
            } catch (const jet::Error& e) {
                if (!EsRechazoDeFila(e.Number())) throw;
                r.omitidas.push_back(static_cast<long>(i + 1));
                continue;
            }
            // A stored line whose amounts lie beyond the range stops the import: the transaction,
            // not committed, takes back every change (the refused lines were never read).
            // So does a line that brings the total its box reads from the months (the assistant's
            // total, the declaration's box at its next opening) beyond the range.
            if (!ImportesEnRango(*campos, n) || (caja && !TotalEnRango(db, *caja, periodo, (*campos)[0]))) {
                ResultadoCarga fuera;
                fuera.fueraDeRango = static_cast<long>(i + 1);
                return fuera;
            }
        }
        t.Commit();
        r.completa = true;
        // The kind's rows were replaced: the open declaration's change, to be saved with it.
        core::MarcaCambioDeclaracion();
    } catch (const jet::Error& e) {
        r = ResultadoCarga{};
        r.error = e;
    }
    return r;
}

std::string MensajeFueraDeRango(long linea) {
    return "Los importes de la línea " + std::to_string(linea) +
           " están fuera de rango. No se ha importado ninguna línea.";
}

std::string MensajeLineasOmitidas(const std::vector<long>& omitidas) {
    std::string texto = "La importación ha terminado. Líneas no importadas (período repetido o campo vacío): ";
    for (std::size_t i = 0; i < omitidas.size(); ++i) texto += (i ? ", " : "") + std::to_string(omitidas[i]);
    return texto;
}

}  // namespace importers
