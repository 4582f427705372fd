#pragma once
// The window of a fixed-asset assistant: a fixed dialog without control box whose controls are
// laid out from a table made from its description: the title, the class frame fixed on the left
// (the class header and the nine row labels), the grid frame wider than the window (the group and
// column headers, one cell per class and column, the box total and its label), the scroll bar
// that slides the grid frame between its two pages, and the buttons. The grid engine
// (assistants/ActivoFijo.h) keeps the cells; the window forwards every change of a cell to it and
// shows what it writes, and has no rule of its own.
//
// The input cells are the kit's amount boxes (common/CajaImporte.h) with the column's forms and
// lengths: digits and Backspace only, the percentage with its point and its bound; Enter moves as
// the engine says (the next control, or the other page and a cell). The total charge is locked on
// the button-face colour and every key in it moves on; the final balances are computed (locked in
// the depreciation grid, where they take the focus; disabled in the movements grid). A cell that
// takes the focus, by Tab, Shift+Tab, a click or Enter, brings its page into view, so what is
// typed is seen where it goes. The box total's label shows on page 2 only. In a sent declaration
// every input cell is locked on the button-face colour and "&Aceptar" is hidden. F1 shows the
// help topic of the description. A title whose text would run past the window's right edge at its
// designed place spans the whole inner width, centred.
//
// FrmAnexo317A and FrmAnexo328B (Activos.h) are this window over their descriptions; the router
// opens them through HijoActivo.
#include <QKeyEvent>
#include <memory>

#include "assistants/ActivoFijo.h"
#include "ui/Form.h"
#include "ui/Layout.h"

namespace ui {
class CommandButton;
class Frame;
class HScrollBar;
class Label;
class TextBox;
}

namespace assistants {

class VentanaActivo : public ui::Form {
public:
    explicit VentanaActivo(const DescripcionActivo& descripcion, QWidget* parent = nullptr);
    ~VentanaActivo() override;

    AsistenteActivo& Motor() { return *motor_; }
    const ui::Layout& Controls() const { return layout_; }

    // The cell of a class and column (both from 1), the box total and its label, the grid frame,
    // the scroll bar and the buttons.
    ui::TextBox& Celda(int clase, int columna) const;
    ui::TextBox& TxtTotalCas() const;
    ui::Label& EtiquetaTotal() const;
    ui::Frame& MarcoRejilla() const;
    ui::HScrollBar& HScroll1() const;
    ui::CommandButton& CmdGrabar() const;
    ui::CommandButton& cmdCerrar() const;

    // The window's public operations.
    void CalcularTotal(int index) { motor_->CalcularTotal(index); }
    void CalcularTotCarPer(int index) { motor_->CalcularTotCarPer(index); }
    // The background of the nine total-charge cells: white when active, else the button face.
    void ActivarCasillas(bool bActiva);

protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void AjustaTitulo();                  // the title whole inside the window
    void CajaDeEntrada(int clase, int columna);
    void Pagina();                        // the scroll bar's Change and Scroll
    void MuestraPagina(int pagina);       // the scroll bar moved to the page (1 or 2) unless there
    void Ve(const DestinoEnter& destino);   // Enter to a page and a cell
    void CmdGrabar_Click();

    const DescripcionActivo& d_;
    ui::Layout layout_;
    std::unique_ptr<AsistenteActivo> motor_;
    bool escribiendo_ = false;   // the engine writes a cell: its change is the engine's own
};

}  // namespace assistants
