#pragma once
// The rows of one catalogue of the parameter table, as the family's controls read them (the
// place picker: departments "030", provinces "031", districts "001"; the payment control: banks
// "004"). Tests give their own rows; ParamCatalogue reads the shared database.
#include <string>
#include <string_view>
#include <vector>

namespace jet {
class Database;
}

namespace ui {

struct CatalogueRow {
    std::string argumento;   // the code
    std::string funcion;     // the fixed-width record
};

class CatalogueSource {
public:
    virtual ~CatalogueSource() = default;
    // The rows of the catalogue, in code order.
    virtual std::vector<CatalogueRow> Rows(std::string_view numero) const = 0;
};

class ParamCatalogue : public CatalogueSource {
public:
    explicit ParamCatalogue(jet::Database& db) : db_(db) {}
    std::vector<CatalogueRow> Rows(std::string_view numero) const override;

private:
    jet::Database& db_;
};

}  // namespace ui
