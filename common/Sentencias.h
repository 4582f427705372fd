#pragma once
// The action-statement runner with its error box and the connection message, as every program of
// the system shows them: the database, the statement and the box's title are passed in, nothing
// is read from a program's state.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "jet/Jet.h"

namespace common {

// Titles and texts of the boxes shown here.
inline constexpr std::string_view kTituloConexion = "Error de Conección";
inline constexpr std::string_view kTextoBloqueada = "- Base esta bloqueda";
inline constexpr std::string_view kTituloSql = "Error al Ejecutar Sentencia SQL";
inline constexpr std::string_view kTextoErrorNumero = "Error Número : ";

// The text of the connection message for an error: " 3051- Base esta bloqueda" for 3051; else
// the description, a line feed and the number preceded by a blank.
std::string MensajeConexion(const jet::Error& error);

// Runs an action statement on the database (option 16, no fail-on-error, no transaction), its
// values bound. A failure shows the statement's error box (MuestraErrorSQL) with the title given;
// the result tells whether the statement ran.
bool EjecutaSQL(jet::Database& db, std::string_view sql, const jet::Params& params = {},
                std::string_view titulo = kTituloSql);

// Runs the work in one transaction on the database: what its statements and record sets write is
// committed together or not at all. A jet::Error raised by the work or by the commit rolls
// everything back and shows the statement's error box with the title given; the result tells
// whether the work was committed. Any other exception rolls back and passes on.
//
//     if (!common::EjecutaEnTransaccion(db, [&] { ... db.Execute(...); rs.Update(); ... }))
//         return;   // nothing written, the box shown
bool EjecutaEnTransaccion(jet::Database& db, const std::function<void()>& trabajo,
                          std::string_view titulo = kTituloSql);

// The box of a failed statement: "Error Número : <n>", a line feed and the description, critical
// icon, the title given ("Error al Ejecutar Sentencia SQL" unless said).
void MuestraErrorSQL(const jet::Error& e, std::string_view titulo = kTituloSql);

// The two ways the error boxes write an error: its number, a line feed and its description; or
// its description, a line feed and its number preceded by a blank.
std::string NumeroYDescripcion(const jet::Error& e);
std::string DescripcionYNumero(const jet::Error& e);

// A failure of any kind as the error boxes name it: a database error and an error of the
// platform's rules by their number and description; an amount beyond the range of its type as
// the platform's overflow (6, "Desbordamiento."); anything else by its own text, with number 0.
struct Falla {
    int numero = 0;
    std::string descripcion;
};
Falla DescribeFalla(const std::exception& e);

// The box of a failure that nothing closer handled: "Error Número : <n>", a line feed and the
// description (only the description when the failure has no number), critical icon, the title
// given.
void MuestraFalla(const std::exception& e, std::string_view titulo = kTituloSql);

}  // namespace common
