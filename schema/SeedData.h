#pragma once
// The rows taxdbup writes on every run: the code catalogue rows of PARAM, the report codes of
// Reportes and the chart of accounts of the trial balance (F941BALCUEN of form "0941").
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace schema::seed {

struct ParamRow {
    std::string numero;
    std::string argumento;
    std::string funcion;       // the fixed-width record
    std::string correlParam;   // three digits, or empty
};

// PARAM rows written before the report codes: catalogues "996", "992", "845" and "880".
const std::vector<ParamRow>& ParamRowsBeforeReports();
// The first district rows ("001") and the province row ("031"), written before the deletions.
const std::vector<ParamRow>& ParamRowsBeforeDeletions();
// The districts ("001" Argumento) removed from the catalogue.
std::span<const std::string_view> DeletedDistricts();
// Every row after the deletions: the other districts, banks, UIT, kinds of income of
// non-residents, relations and investments abroad, trusts, legal bases and courts, kinds of
// partner, and last the kinds of identity document ("044").
const std::vector<ParamRow>& ParamRowsAfterDeletions();

struct ReportRow {
    std::string_view codRep;
    std::string_view descRep;
};
std::span<const ReportRow> ReportRows();

struct AccountRow {
    std::string_view codigo;
    std::string_view descrip;
};
// The 313 accounts of form "0941", in the order written.
std::span<const AccountRow> ChartOfAccounts();
// The kind of an account: "9" for 891, "1" when the code begins with 0 to 5, "2" otherwise.
std::string_view AccountKind(std::string_view codigo);

inline constexpr std::string_view kFormulario = "0941";

}  // namespace schema::seed
