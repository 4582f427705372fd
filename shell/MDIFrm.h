#pragma once
// The main window of taxdesk: menus, toolbar, background and the family's status bar. Its load
// fixes the form number and period, reads the configuration and opens the database; its
// commands open the declaration form, the declaration lists, the print chooser, the reference
// lists, the help and the About box.
#include <QMainWindow>
#include <map>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace ui {
class VXQStatBar;
}

namespace shell {

inline constexpr const char* kTituloPrincipal =
    "941 Declaración Pago Anual Impuesto a la Renta 2007 3ra. Categoría e ITF - v 1.0";

class MDIFrm : public QMainWindow {
public:
    explicit MDIFrm(QWidget* parent = nullptr);
    ~MDIFrm() override;

    // The load: false when the program must end (the configuration or the database could not
    // be used; the message has been shown).
    bool Form_Load();

    // Menu commands.
    void mnuNueva_Click();
    void mnuModificar_Click();
    void mnuEliminar_Click();
    void mnuImprimir_Click();
    void mnuSalir_Click();
    void mnuRegistrar_Click();
    void mnuEliminar1_Click();
    void mnuImprimir1_Click();
    void mnuDocIdent_Click();
    void mnupais_Click();
    void mnuUIT_Click();
    void mnuContenido_Click();
    void mnuAcercade_Click();
    // Toolbar button by index from 1 (separators do nothing).
    void tlbMenu_ButtonClick(int index);
    void MostrarHelp();

    // Mouse moves: over the window, the background, or the toolbar at x (pixels, toolbar
    // coordinates).
    void Form_MouseMove();
    void tlbMenu_MouseMove(int x);

    // The controls, for the program and its tests.
    ui::VXQStatBar& BarradeEstadoVXQ1() { return *barra_; }
    QToolBar& tlbMenu() { return *toolbar_; }
    QWidget& Picture2() { return *picture2_; }
    // Menu items by control name ("mnuNueva", ...); the menus by name ("mnuDeclara", ...).
    QAction* Item(const std::string& name) const;
    QMenu* Menu(const std::string& name) const;
    // The toolbar's items in order (index from 1); separators included.
    const std::vector<QAction*>& Botones() const { return botones_; }
    // Left edge and width (pixels) of toolbar item `index` (from 1).
    std::pair<int, int> ExtensionBoton(int index) const;
    // True once the window has ended the program (by "&Salir" or its close box).
    bool Terminado() const { return terminado_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void construyeMenus();
    void construyeBarra();
    void vaciaRazonSocial();
    void fin();
    QAction* item(QMenu* menu, const std::string& name, const char* caption, void (MDIFrm::*handler)());

    ui::VXQStatBar* barra_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QWidget* picture2_ = nullptr;
    QLabel* imgFondo_ = nullptr;
    std::map<std::string, QAction*> items_;
    std::map<std::string, QMenu*> menus_;
    std::vector<QAction*> botones_;
    bool terminado_ = false;
};

// The mouse-move rule of the toolbar: true when x lies within the extent of button 1, 2, 3, 4,
// 6 or 8 (left edge to left edge plus width, both ends included), where a move does nothing.
bool PunteroSobreBotonQuieto(int x, const std::vector<std::pair<int, int>>& extensiones);

}  // namespace shell
