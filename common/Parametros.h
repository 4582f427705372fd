#pragma once
// Lookups in the code catalogue PARAM and the items of the combos and grid value lists filled
// from it; the users' type and the message texts by code; the taxpayer-list query; small date,
// text and counter helpers. Every routine opens its own read-only record set on the database it
// is given and closes it; none keeps state. Database errors reach the caller (jet::Error).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jet/Jet.h"
#include "vb/Variant.h"

namespace util {
class Utilitarios;
}

namespace common {

// A query with its values, ready for Database::OpenRecordset.
struct Consulta {
    std::string sql;
    jet::Params params;
};

// ---- users and messages ---------------------------------------------------------------------
// The Tipo of the user's CLAVES row as text; "1" when the user has none.
std::string TipoUsuario(jet::Database& db, const std::string& usuario);
// The DescError of the ERROR row of the code written with four digits ("0039"); "" when none.
std::string TextoError(jet::Database& db, int code);

// ---- single lookups -------------------------------------------------------------------------
std::string NombreDepartamento(jet::Database& db, const std::string& ubigeo);  // "030", 1-25
std::string NombreProvincia(jet::Database& db, const std::string& ubigeo);     // "031", 1-25
std::string NombreDistrito(jet::Database& db, const std::string& ubigeo);      // "001", 1-30
// Short name of a document kind (columns 32-42 of catalogue "044", untrimmed), or "".
std::string DescripcionTipoDoc(jet::Database& db, const std::string& tipoDoc);
// True when catalogue "044" has the kind and, for a position above 0, offers it there.
bool ExisteTipoDoc(jet::Database& db, const std::string& tipoDoc, int posicion);
bool ExisteParam(jet::Database& db, const std::string& numero, const std::string& codigo);
// The slice of Funcion from `inicio` for `longitud` characters (untrimmed), or "". For "044" a
// slice that reads "OTROS" once trimmed gives "".
std::string LeerParam(jet::Database& db, const std::string& numero, const std::string& codigo,
                      int longitud, int inicio);
// True when the document number suits the kind's length and character rules.
bool ValidaNumeroDoc(jet::Database& db, const util::Utilitarios& util, const std::string& tipoDoc,
                     const std::string& numero);
// The length and character rules of ValidaNumeroDoc over the kind's Funcion already read (callers
// that check many numbers of few kinds read each kind once).
bool NumeroDocCumple(const std::string& funcion, const util::Utilitarios& util, const std::string& numero);
// The query of the taxpayers offered to the user `usuario` in the form `formulario`.
Consulta SqlContribuyentes(jet::Database& db, const std::string& usuario,
                           const std::string& formulario);

// ---- values by date ------------------------------------------------------------------------
// Catalogues whose Argumento begins with the date "yyyymmdd" from which the row holds (UIT "404",
// dividend retention rate "916", minimum wage "982"). Both read every row of the catalogue up to
// the date and write no state.
// The Funcion (untrimmed) of the row in force at `hasta`: the last row, in the order of Argumento,
// whose Argumento cut to the length of `hasta` is not after it. "2007" takes every row of 2007 and
// before, "20070101" the rows up to 1 January 2007. nullopt when no row qualifies.
std::optional<std::string> FuncionVigente(jet::Database& db, std::string_view numero,
                                          std::string_view hasta);
// The amount of that row: its Funcion trimmed, read as a number and written back as text ("3450"
// for "00003450.00"); "" when no row qualifies.
std::string BuscaParametro(jet::Database& db, std::string_view numero, std::string_view hasta);

// ---- combo items ----------------------------------------------------------------------------
inline constexpr int kAnchoItemBlanco = 75;   // the optional blank first item

// Document kinds offered at a usage position: "00" code, "  -  ", the short name (or with
// `nombreLargo` the long name) padded to 60, the length, " ", the data kind, " ", the length kind.
// The codes in `excluidos` ("99") are left out.
std::vector<std::string> ItemsTipoDoc(jet::Database& db, int posicion, bool primeroEnBlanco,
                                      bool nombreLargo = false,
                                      const std::vector<std::string>& excluidos = {});
// Codes of a catalogue: the slice padded to 170 characters, then the code. `condicion` is an
// extra SQL condition that the caller writes (such as " and argumento <> ? "), with its values
// in `valores`; `ordenColumna` 1 orders by code, 2 by text.
std::vector<std::string> ItemsParam(jet::Database& db, const std::string& numero,
                                    const std::string& condicion, const jet::Params& valores,
                                    int longitud, int inicio, bool primeroEnBlanco,
                                    std::uint8_t ordenColumna);
// Index of the item that carries the code in its first `longitud` characters (trimmed), or at
// the start of its last ten characters; -1 when none does (a code the user never chose is
// never put forward in its place).
int IndiceComboCodigo(const std::vector<std::string>& items, const std::string& codigo,
                      int longitud);
int IndiceComboCodigoFinal(const std::vector<std::string>& items, const std::string& codigo,
                           int longitud);
// Walks a combo to the item at `indice` as the code locators do (UbicaComboCodigo and
// UbicaComboCodigoFinal of Ventanas.h): the first item, then each item in turn up to it, so the
// combo's click runs for each; -1 selects no item and walks none. Any combo with SetListIndex
// (the window's combo box, the form model's list).
template <class Combo>
void RecorreCombo(Combo& combo, int indice) {
    if (indice < 0) {
        combo.SetListIndex(-1);
        return;
    }
    combo.SetListIndex(0);
    for (int i = 0; i <= indice; ++i) combo.SetListIndex(i);
}

// ---- grid value lists -----------------------------------------------------------------------
struct ValorLista {
    vb::Variant valor;
    std::string texto;   // display value
    bool operator==(const ValorLista&) const = default;
};
// Catalogue "044": value = the numeric code, text = columns 32-42.
std::vector<ValorLista> ValoresTipoDoc(jet::Database& db);
// A catalogue: value = the numeric code when `codigosNumericos`, else the code as text; text =
// the slice of Funcion.
std::vector<ValorLista> ValoresParam(jet::Database& db, const std::string& numero, int inicio,
                                     int longitud, bool codigosNumericos);
// "SI" for 9999, else "NO".
ValorLista ValorSiNo(double valor);

// ---- small helpers --------------------------------------------------------------------------
// True when the date "dd/mm/yyyy" is not later than `hoy` (today when not given).
bool ValidaFechaNoFutura(const std::string& fecha, const vb::Date& hoy);
bool ValidaFechaNoFutura(const std::string& fecha);
// Position (from 1) of the last occurrence of the character, 0 when absent.
int UltimaPosicion(const std::string& texto, const std::string& caracter);
// Adds the step to the 16-bit counter and returns the new value as text; std::overflow_error
// (the platform's overflow, number 6) when it leaves the 16-bit range.
std::string AvanzaPosicion(std::int16_t& contador, std::int16_t paso);
// Left and top of a form centred on the main window (twips; the main window's position is not
// added).
std::pair<int, int> PosicionCentrada(int anchoPrincipal, int altoPrincipal, int anchoForm,
                                     int altoForm);

}  // namespace common
