#pragma once
// The record control value cNumero: six digits computed from a row's own fields and stored with
// every row the system writes to a declaration table, right before the row is written.
//
// The row is read by position in the table's column order. Its last column is the control column
// itself and never enters the value. Each other column enters through a text form of its value:
//   numbers          their decimal text ("6", "1500", "-2.5"; a Double with at most 15
//                    significant digits, never in exponent form; a Boolean as -1 or 0);
//   dates            "yyyymmdd";
//   texts            without the blanks around them;
//   Null and Empty   the empty text.
// First part: the sum of the numeric values of the texts of columns 0 to n - 1. A text counts by
//   its value when the whole of it is one plain decimal number (an optional sign, digits, an
//   optional point with digits); any other text, the empty one included, counts 0. The sum is
//   exact (no rounding or overflow however large or long the numbers), rounded to a whole number
//   half away from zero; its last three digits, without sign, are the part ("537" for a sum of
//   20100075537 and of -20100075537).
// Second part: over columns n to the last but one, for each character of the text, its position
//   in the text (from 1) times its code in the Western European code page (Windows-1252: "ñ" is
//   241, "Ñ" 209; a character outside the code page counts as "?", 63); the last three digits of
//   the sum.
// The value is the first part followed by the second, each with leading zeros: always six digits.
#include <string>
#include <vector>

#include "vb/Variant.h"

namespace jet {
class Recordset;
}

namespace schema {

// `row` holds the table's columns in order, the control column last; `n` is the table's count of
// leading numeric columns. Throws std::invalid_argument when n is negative and std::out_of_range
// when n exceeds the number of columns.
std::string CalculaCNumero(const std::vector<vb::Variant>& row, int n);

// The same over the current row of a record set (the edited values while adding or editing),
// reading its fields by position. A count larger than the field count raises the database
// layer's error for a missing field (jet::Error 3265).
std::string CalculaCNumero(const jet::Recordset& record, int n);

// The text form in which a field enters the value (above).
std::string ControlText(const vb::Variant& value);

}  // namespace schema
