// The record control value over the current row of a record set.
#include "ControlValue.h"

#include <algorithm>
#include <stdexcept>

#include "jet/Jet.h"

namespace schema {

std::string CalculaCNumero(const jet::Recordset& record, int n) {
    if (n < 0) throw std::invalid_argument("CalculaCNumero: negative count of numeric columns");
    const int count = record.FieldCount();
    std::vector<vb::Variant> row;
    row.reserve(static_cast<std::size_t>(std::max(count, n)));
    // Fields up to n - 1 are read even past the last field, so that the layer reports the missing
    // field as it reports any other.
    for (int i = 0; i < count || i < n; ++i) row.push_back(record.Field(i));
    return CalculaCNumero(row, n);
}

}  // namespace schema
