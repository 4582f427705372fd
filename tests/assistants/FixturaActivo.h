#pragma once
// What the fixed-asset assistants' tests share: class rows written and read back, the DET rows of
// the sub-boxes, and the two worked examples as the cells the user types.
#include <map>
#include <string>
#include <vector>

#include "Fixtura.h"
#include "assistants/ActivoFijo.h"

namespace activos {

using asistentes::kRuc;

// A class row of the box in the table (F945MOV_IME, HF945MOVDA_IME, ...): the key of kRuc (with
// the correlative for a history table), the box, ClaseAct and the fields given.
void FilaClase(jet::Database& db, const std::string& tabla, const std::string& casilla, const vb::Variant& claseAct,
               const std::map<std::string, vb::Variant>& campos, const std::string& correl = {});
// The class rows of kRuc in the table, by class: "clase: v1|v2|...|vN" over the description's
// columns, "~" for Null; the rows' box and week are checked to be the description's and 0.
std::vector<std::string> Clases(jet::Database& db, const assistants::DescripcionActivo& d);
// The DET rows of kRuc: box -> i_valor.
std::map<std::string, std::string> Det(jet::Database& db);

// A cell typed by the user: the class, the column and the digits.
struct Tecleo {
    int clase, columna;
    std::string texto;
};
// Class 1 opening 1,000,000, purchases 250,000, other additions 50,000, sales 200,000, other
// retirements 100,000; class 4 opening 1,000 and sales 1,500; class 7 reorganisation cost 80,000.
const std::vector<Tecleo>& Ejemplo317();
// Class 2 opening 400,000, percentage 10, charges 40,000 on the opening balance and 5,000 on
// purchases, retirements 20,000; class 6 opening 12,000, other charges 3,000.
const std::vector<Tecleo>& Ejemplo328();

}  // namespace activos
