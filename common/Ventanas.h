#pragma once
// Window placement, the status bar, the combos and grid value lists filled from the code
// catalogue, the drop-down width of combos and the Enter-moves-on keystroke.
#include <cstdint>
#include <string>

#include "jet/Jet.h"
#include "common/Parametros.h"

class QWidget;

namespace ui {
class ComboBox;
class DataGrid;
class Form;
class VXQStatBar;
}

namespace common {

// The messages every entry window shares: the question before unsaved changes are lost, and a
// complete date box that holds no date.
inline constexpr const char* kPreguntaGuardarFormulario =
    "¿El formulario ha sido modificado, desea guardar los cambios?";
inline constexpr const char* kFechaNoValida = "La Fecha no es Válida.";

// Normal window state, then left, top, height and width (twips) in this order.
void UbicaVentana(ui::Form& form, std::int16_t left, std::int16_t top, std::int16_t height,
                  std::int16_t width);
void UbicaVentana(QWidget& form, std::int16_t left, std::int16_t top, std::int16_t height,
                  std::int16_t width);
// Centres the form on the main window: left and top := (main window's outer size - the form's)
// / 2, in twips; the main window's own position is not added.
void CentraFormEnMDI(const QWidget& principal, ui::Form& form);

// Average character width in pixels of the system's variable-pitch font on the form: the width
// of the 52 letters A-Z and a-z divided by 52, truncated.
int AnchoPromedioCaracter(const QWidget& form);
// Drop-down list width := AnchoPromedioCaracter(form) x (n - 2) pixels.
void AjustaAnchoCombo(const QWidget& form, ui::ComboBox& combo, std::int16_t n);

// When the text is exactly "TAB" (case-sensitive), the focus moves to the next control once the
// running handler has finished; any other text does nothing.
void EnviaTab(const std::string& texto);

// Combo fillers: the combo is emptied, then filled with the items of Parametros.h.
void CargaComboTipoDoc(jet::Database& db, ui::ComboBox& combo, std::int16_t posicion,
                       bool primeroEnBlanco);
void CargaComboTipoDocDesc(jet::Database& db, ui::ComboBox& combo, std::int16_t posicion,
                           bool primeroEnBlanco, const std::vector<std::string>& excluidos = {});
void CargaComboParam(jet::Database& db, ui::ComboBox& combo, const std::string& numero,
                     const std::string& condicion, const jet::Params& valores,
                     std::int16_t longitud, std::int16_t inicio, bool primeroEnBlanco,
                     std::uint8_t ordenColumna);
// Selects the first item, then each item in turn (its click runs each time) until the one that
// carries the code at its start (UbicaComboCodigo) or at the start of its last ten characters
// (UbicaComboCodigoFinal). When no item carries the code, no item is selected.
void UbicaComboCodigo(ui::ComboBox& combo, const std::string& codigo, std::int16_t longitud);
void UbicaComboCodigoFinal(ui::ComboBox& combo, const std::string& codigo, std::int16_t longitud);

// The status bar: the taxpayer flag := "1", then the taxpayer number, name, period and form
// number, in this order (empty texts allowed).
void ActualizaBarraEstado(ui::VXQStatBar& barra, const std::string& ruc, const std::string& nombre,
                          const std::string& periodo, const std::string& formulario);

// Grid value lists: items added to the value list of the column bound to `columna`.
void CargaValoresTipoDoc(jet::Database& db, ui::DataGrid& grid, const std::string& columna);
void CargaValoresParam(jet::Database& db, ui::DataGrid& grid, const std::string& columna,
                       const std::string& numero, std::int16_t inicio, std::int16_t longitud,
                       bool codigosNumericos);
// Adds to the column with this index the item of `valor`, shown "SI" for 9999, else "NO".
void AgregaValorSiNo(ui::DataGrid& grid, std::int16_t columna, double valor);

}  // namespace common
