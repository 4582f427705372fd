#pragma once
// Rows written by column name into a table the schema describes, every column bound.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "jet/Jet.h"
#include "schema/Tables.h"
#include "vb/vb.h"

namespace testsupport {

// The value given for the column (names compared without case; the last match wins), or nullptr.
const vb::Variant* ValorDado(const std::map<std::string, vb::Variant>& valores, const std::string& columna);

// Inserts one row, its columns in the table's order: each takes `valor(column, default)`, the
// default being "0" for texts, 01/01/2008 for dates and 0 for numbers. A table the schema does not
// describe throws std::runtime_error.
void InsertaFila(jet::Database& db, const std::string& tabla,
                 const std::function<vb::Variant(const schema::Column&, vb::Variant porOmision)>& valor);

// The same with the values given by column name.
void InsertaFila(jet::Database& db, const std::string& tabla, const std::map<std::string, vb::Variant>& valores);

// The monthly payment rows, stored (ACTA) then in the working table (TMPACTA), each as
// "TABLE|value|value..." in month order.
std::vector<std::string> Pagos(jet::Database& db);

}  // namespace testsupport
