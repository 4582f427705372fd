#pragma once
// The consistency check of the declaration form: the rule set over the form model and the
// working copies, the inconsistency list "Mens.txt", the reference-value lookups the rules use,
// and the date test of a masked date field.
//
//     rules::Resultado r = rules::ValidaDeclaracion(modelo, db, "0");   // lists every failure
//     bool consistente = rules::ValidaDeclaracion(modelo, db, "2").valida;   // stops at the first
//
// Mode "0" writes one line per failed rule to gsSysPath + "Mens.txt" (Windows-1252, CR LF after
// each line; written whole to a temporary file and renamed into place) and sets gsNombreArchivo;
// its result is false only when the new-declaration guard, a closing identity check or a failure
// of the database or of the list file stopped it, or an amount beyond the range of its type (a
// trial-balance total) kept a rule from being computed (each with its message box). Mode "2"
// writes no file and shows nothing: the result is false at the first failed rule.
//
// The check reads the model and the database and changes neither; the guard and the closing
// checks select tabs and ask for the focus, as the user is shown the field concerned.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Declaracion.h"
#include "model/DeclaracionModelo.h"
#include "jet/Jet.h"

namespace util {
class Utilitarios;
}

namespace rules {

// The module state of the check.
struct Estado {
    std::string gsMensaje;               // the message of the rule being recorded
    std::int16_t giInconsistencia = 0;   // 1 once a line has been written in the last check
    std::string sUit;                    // UIT of the declaration year (BuscaUit)
    std::string sRmv;                    // minimum monthly wage of the year (BuscaRmv)
    std::string sUitPeriodo;             // UIT of the year last looked up (BuscaUitPeriodo)
};
Estado& EstadoReglas();

struct Resultado {
    bool valida = false;                 // the answer of the check (see above)
    std::int16_t giInconsistencia = 0;   // as EstadoReglas().giInconsistencia after the check
    std::vector<std::string> lineas;     // the lines recorded (mode "0"), in rule order
    explicit operator bool() const { return valida; }
};

// The consistency check. sTipo "2" stops at the first failure; any other text lists them all.
Resultado ValidaDeclaracion(model::DeclaracionModelo& modelo, jet::Database& db, std::string_view sTipo);

// The declaration's taxpayer number: the first 11 characters, trimmed, of txtNumRUC (existing or
// sent declaration) or of the taxpayer list CmbRuc (new declaration).
std::string RucDeclaracion(const model::DeclaracionModelo& modelo);

// The identity checks of the accountant's and the legal representative's documents, in their
// order; the first that fails, as the validate and the save commands report them:
//   - RucContador: box 208 trimmed is not empty and is no valid taxpayer number (ValidaRuc) or
//     no valid document of kind "06" (ValidaNumeroDoc);
//   - RucRepresentante: the representative's document kind (first two characters of
//     cboTipDocRepLegal) is "06", box 226 trimmed is not empty and it fails the same two tests;
//   - DniRepresentante: the kind is "01" and box 226 is not exactly 8 characters long.
enum class Identidad { Valida, RucContador, RucRepresentante, DniRepresentante };
Identidad ChequeaIdentidad(model::DeclaracionModelo& modelo, jet::Database& db, const util::Utilitarios& util);

// The form's date check (a "dd/mm/yyyy" text of a masked date field inside the year).
using model::ValidaPer_Ann;

// ---- reference values ---------------------------------------------------------------------------
// Each lookup stores its value in EstadoReglas() and returns it: the amount of the parameter row
// as plain number text ("00003450.00" gives "3450", a text that is no number "0"), or "" when no
// row applies. For a year, the row with the latest date (Argumento "yyyymmdd") not after the
// year's end.
std::string BuscaUit(jet::Database& db);                                // UIT of gsPeriodo
std::string BuscaUitPeriodo(jet::Database& db, std::string_view anno);   // UIT of another year
std::string BuscaRmv(jet::Database& db);                                 // minimum wage of gsPeriodo
// The stored box row (DET) of the declaration of that taxpayer and period (form gsFormulario).
bool ExisteCasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc, std::string_view periodo);
std::string LeeCasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc, std::string_view periodo);
// Both in one read: the row's i_valor ("" for Null), or nothing when there is no row.
std::optional<std::string> CasillaDet(jet::Database& db, std::string_view casilla, std::string_view ruc,
                                      std::string_view periodo);
// The same for the stored declaration of the key.
std::optional<std::string> CasillaDet(jet::Database& db, std::string_view casilla, const common::ClaveDeclaracion& clave);

// The element names the rules read besides those the model's comments list.
inline constexpr std::string_view kFrameUbicAmazonia = "fraUbicAmazonia";

}  // namespace rules
