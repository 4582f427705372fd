/*
 * Window helpers shared by the forms. They place and center windows in twips, size a combo's
 * drop-down from the average character width, and fill combos and grid value lists from the item
 * builders. They also select a combo entry by its code and write the status bar's fields. The
 * combo loaders clear before adding. The code locators read the combo's current entries back into
 * a vector before searching, so they see whatever the last load put there.
 */
#include "common/Ventanas.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>
#include <cmath>

#include "ui/ComboBox.h"
#include "ui/DataGrid.h"
#include "ui/StatusBar.h"
#include "ui/Form.h"
#include "ui/Ui.h"

namespace common {

namespace {

void Llena(ui::ComboBox& combo, const std::vector<std::string>& items) {
    // Clearing first makes each load replace the list instead of appending to it.
    combo.Clear();
    for (const std::string& item : items) combo.AddItem(item);
}

std::vector<std::string> Items(const ui::ComboBox& combo) {
    std::vector<std::string> items;
    for (int i = 0; i < combo.ListCount(); ++i) items.push_back(combo.List(i));
    return items;
}

}  // namespace

void UbicaVentana(QWidget& form, std::int16_t left, std::int16_t top, std::int16_t height,
                  std::int16_t width) {
    // The minimized, maximized and full-screen states are cleared first, so the geometry set below
    // is that of a normal window.
    form.setWindowState(form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized |
                                               Qt::WindowFullScreen));
    // Left, top, height and width are set one at a time, each converted from twips to pixels.
    // Every other coordinate keeps its current value.
    form.move(ui::PxFromTwips(left), form.y());
    form.move(form.x(), ui::PxFromTwips(top));
    form.resize(form.width(), ui::PxFromTwips(height));
    form.resize(ui::PxFromTwips(width), form.height());
}

void UbicaVentana(ui::Form& form, std::int16_t left, std::int16_t top, std::int16_t height,
                  std::int16_t width) {
    form.setWindowState(form.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized |
                                               Qt::WindowFullScreen));
    // A ui::Form takes the same four steps through its own twip-based Move. Each call reuses the
    // values the call before it set.
    form.Move(left, top);
    form.Move(form.Left(), form.Top(), form.Width(), height);
    form.Move(form.Left(), form.Top(), width, form.Height());
}

void CentraFormEnMDI(const QWidget& principal, ui::Form& form) {
    int ancho = 0, alto = 0;
    // A ui::Form reports its size in twips directly. A plain widget's frame size is in pixels and
    // is converted, so PosicionCentrada gets twips on both sides.
    if (const auto* f = dynamic_cast<const ui::Form*>(&principal)) {
        ancho = f->Width();
        alto = f->Height();
    } else {
        ancho = ui::TwipsFromPx(principal.frameGeometry().width());
        alto = ui::TwipsFromPx(principal.frameGeometry().height());
    }
    const auto [left, top] = PosicionCentrada(ancho, alto, form.Width(), form.Height());
    form.Move(left, top);
}

int AnchoPromedioCaracter(const QWidget& form) {
    // The stock variable-pitch font is "MS Sans Serif" 8 point, drawn with Liberation Sans.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    const QFontMetrics m(font, &form);
    const int ancho =
        m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The total advance of the 52 letters divided by 52 gives the average width in pixels, rounded
    // down. For example, 312 pixels gives 6.
    return ancho / 52;
}

void AjustaAnchoCombo(const QWidget& form, ui::ComboBox& combo, std::int16_t n) {
    // The drop-down gets room for n - 2 average characters: n = 12 with a 5-pixel average gives 50
    // pixels.
    combo.SetDropDownWidth(AnchoPromedioCaracter(form) * (n - 2));
}

void EnviaTab(const std::string& texto) { ui::EnviaTab(texto); }

void CargaComboTipoDoc(jet::Database& db, ui::ComboBox& combo, std::int16_t posicion,
                       bool primeroEnBlanco) {
    Llena(combo, ItemsTipoDoc(db, posicion, primeroEnBlanco, false));
}

void CargaComboTipoDocDesc(jet::Database& db, ui::ComboBox& combo, std::int16_t posicion,
                           bool primeroEnBlanco, const std::vector<std::string>& excluidos) {
    Llena(combo, ItemsTipoDoc(db, posicion, primeroEnBlanco, true, excluidos));
}

void CargaComboParam(jet::Database& db, ui::ComboBox& combo, const std::string& numero,
                     const std::string& condicion, const jet::Params& valores,
                     std::int16_t longitud, std::int16_t inicio, bool primeroEnBlanco,
                     std::uint8_t ordenColumna) {
    Llena(combo, ItemsParam(db, numero, condicion, valores, longitud, inicio, primeroEnBlanco,
                            ordenColumna));
}

void UbicaComboCodigo(ui::ComboBox& combo, const std::string& codigo, std::int16_t longitud) {
    // The index is found among the combo's current entries and then passed to RecorreCombo.
    RecorreCombo(combo, IndiceComboCodigo(Items(combo), codigo, longitud));
}

void UbicaComboCodigoFinal(ui::ComboBox& combo, const std::string& codigo, std::int16_t longitud) {
    RecorreCombo(combo, IndiceComboCodigoFinal(Items(combo), codigo, longitud));
}

void ActualizaBarraEstado(ui::VXQStatBar& barra, const std::string& ruc, const std::string& nombre,
                          const std::string& periodo, const std::string& formulario) {
    // The first field is always set to "1"; the other four are copied from the arguments.
    barra.SetEsruc("1");
    barra.SetNumdoc(ruc);
    barra.SetRazonsocial(nombre);
    barra.SetPeriodo_ejercicio(periodo);
    barra.SetFormulario(formulario);
}

namespace {
void Agrega(ui::GridColumn& columna, const std::vector<ValorLista>& valores) {
    // Entries are appended without clearing, so calling this twice on a column lists its values
    // twice.
    for (const ValorLista& v : valores) columna.ValueItems().Add(v.valor, v.texto);
}
}  // namespace

void CargaValoresTipoDoc(jet::Database& db, ui::DataGrid& grid, const std::string& columna) {
    Agrega(grid.Column(columna), ValoresTipoDoc(db));
}

void CargaValoresParam(jet::Database& db, ui::DataGrid& grid, const std::string& columna,
                       const std::string& numero, std::int16_t inicio, std::int16_t longitud,
                       bool codigosNumericos) {
    Agrega(grid.Column(columna), ValoresParam(db, numero, inicio, longitud, codigosNumericos));
}

void AgregaValorSiNo(ui::DataGrid& grid, std::int16_t columna, double valor) {
    // The column is chosen by its index, and the single yes/no entry for valor is appended to it.
    Agrega(grid.Column(columna), {ValorSiNo(valor)});
}

}  // namespace common
