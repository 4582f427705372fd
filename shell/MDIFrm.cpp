/*
 * Main window: builds the menu bar and toolbar, a background image above a status bar, and
 * registers itself and the bar in the shared program state. Every menu and toolbar command runs
 * through Ejecuta, so a database error or a standard exception ends in an error box instead of
 * escaping the handler. Toolbar buttons map onto the menu handlers by their 1-based position,
 * separators included. Mouse moves over the window or the toolbar clear the status bar's company
 * name, except over certain buttons. fin closes the database and releases shared objects, and
 * terminado_ keeps the close path from running it a second time.
 */
#include "MDIFrm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QVBoxLayout>
#include <functional>
#include <stdexcept>

#include "core/Ayuda.h"
#include "core/BarraEstado.h"
#include "core/Configuracion.h"
#include "shell/Arranque.h"
#include "Dibujos.h"
#include "core/Enrutador.h"
#include "FrmConsultas.h"
#include "FrmContAbrir.h"
#include "FrmContAbrirEnv.h"
#include "core/Programa.h"
#include "frmAcercade.h"
#include "common/Ventanas.h"
#include "ui/MsgBox.h"
#include "ui/StatusBar.h"
#include "ui/Ui.h"

namespace shell {

namespace {
// A command's error that nothing below handled: said in a box, and the program goes on.
void Ejecuta(const std::function<void()>& orden) {
    // Only jet::Error and std::exception are caught. The busy pointer is reset before the box
    // because a command may have left it set.
    try {
        orden();
    } catch (const jet::Error& e) {
        ui::SetScreenMousePointer(0);
        ui::MsgBox(common::NumeroYDescripcion(e), ui::vbCritical, "Error");
    } catch (const std::exception& e) {
        ui::SetScreenMousePointer(0);
        ui::MsgBox(e.what(), ui::vbCritical, "Error");
    }
}
}  // namespace

// Both ends of an extent count: with extent (10, 24), both x 10 and x 34 return true. An extent of
// (-1, -1) covers x from -1 to -2, an empty range, so it never matches.
bool PunteroSobreBotonQuieto(int x, const std::vector<std::pair<int, int>>& extensiones) {
    for (const auto& [izquierda, ancho] : extensiones)
        if (x >= izquierda && x <= izquierda + ancho) return true;
    return false;
}

MDIFrm::MDIFrm(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(ui::Q(kTituloPrincipal));
    // Only the title, system menu and close hints are requested; no minimize or maximize hint is
    // given.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    construyeMenus();
    construyeBarra();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    picture2_ = new QWidget(central);
    picture2_->setObjectName("Picture2");
    imgFondo_ = new QLabel(picture2_);
    imgFondo_->setObjectName("imgFondo");
    imgFondo_->setScaledContents(true);
    auto* fondoLayout = new QVBoxLayout(picture2_);
    fondoLayout->setContentsMargins(0, 0, 0, 0);
    fondoLayout->addWidget(imgFondo_);
    // The background is drawn once at 640 by 400 and stretched to the label's size through scaled
    // contents.
    imgFondo_->setPixmap(Fondo(640, 400));
    layout->addWidget(picture2_, 1);
    barra_ = new ui::VXQStatBar(central);
    // The status bar's height is 345 twips converted to pixels.
    barra_->setFixedHeight(ui::PxFromTwips(345));
    layout->addWidget(barra_);
    setCentralWidget(central);

    // Mouse tracking makes moves arrive without a pressed button, and the filter routes them to
    // eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(central), picture2_, static_cast<QWidget*>(imgFondo_)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    // Other forms read goPrincipal to centre themselves over it. The destructor clears both
    // pointers, but only while they still point here.
    core::Prog().goPrincipal = this;
    core::Prog().goBarraEstado = barra_;
}

MDIFrm::~MDIFrm() {
    if (core::Prog().goPrincipal == this) core::Prog().goPrincipal = nullptr;
    if (core::Prog().goBarraEstado == barra_) core::Prog().goBarraEstado = nullptr;
}

// Each item is stored by name in items_ for Item; a second item with the same name would replace
// the earlier map entry.
QAction* MDIFrm::item(QMenu* menu, const std::string& name, const char* caption, void (MDIFrm::*handler)()) {
    QAction* a = menu->addAction(ui::Q(caption));
    a->setObjectName(ui::Q(name));
    // The handler runs inside Ejecuta, so an exception from any menu command becomes a message
    // box.
    connect(a, &QAction::triggered, this, [this, handler] { Ejecuta([this, handler] { (this->*handler)(); }); });
    items_[name] = a;
    return a;
}

void MDIFrm::construyeMenus() {
    QMenuBar* barra = menuBar();
    auto menu = [&](const std::string& name, const char* caption) {
        QMenu* m = barra->addMenu(ui::Q(caption));
        m->setObjectName(ui::Q(name));
        menus_[name] = m;
        return m;
    };
    QMenu* declara = menu("mnuDeclara", "&Declaraciones");
    item(declara, "mnuNueva", "&Nueva", &MDIFrm::mnuNueva_Click);
    item(declara, "mnuModificar", "&Modificar", &MDIFrm::mnuModificar_Click);
    item(declara, "mnuEliminar", "&Eliminar", &MDIFrm::mnuEliminar_Click);
    declara->addSeparator();
    item(declara, "mnuImprimir", "&Imprimir", &MDIFrm::mnuImprimir_Click);
    declara->addSeparator();
    item(declara, "mnuSalir", "&Salir", &MDIFrm::mnuSalir_Click);

    QMenu* enviadas = menu("mnuDeclarEnv", "Declaraciones &Enviadas");
    item(enviadas, "mnuRegistrar", "&Registrar número de orden", &MDIFrm::mnuRegistrar_Click);
    item(enviadas, "mnuEliminar1", "&Eliminar", &MDIFrm::mnuEliminar1_Click);
    enviadas->addSeparator();
    item(enviadas, "mnuImprimir1", "&Imprimir", &MDIFrm::mnuImprimir1_Click);

    QMenu* consultas = menu("mnuConsultas", "&Consultas");
    item(consultas, "mnuDocIdent", "&Bancos", &MDIFrm::mnuDocIdent_Click);
    item(consultas, "mnupais", "&Paises", &MDIFrm::mnupais_Click);
    item(consultas, "mnuUIT", "&UIT", &MDIFrm::mnuUIT_Click);

    QMenu* ayuda = menu("mnuayuda", "&Ayuda");
    item(ayuda, "mnuContenido", "&Contenido", &MDIFrm::mnuContenido_Click);
    ayuda->addSeparator();
    item(ayuda, "mnuAcercade", "Acerca &de VXQ", &MDIFrm::mnuAcercade_Click);
}

void MDIFrm::construyeBarra() {
    toolbar_ = addToolBar("tlbMenu");
    toolbar_->setObjectName("tlbMenu");
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(24, 24));
    toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // A null tip marks a separator, and its Signo is then unused.
    struct Boton { const char* tip; Signo signo; };
    const Boton botones[] = {{"Nueva", Signo::Nueva},       {"Modificar", Signo::Modificar},
                             {"Eliminar", Signo::Eliminar}, {"Imprimir", Signo::Imprimir},
                             {"Salir", Signo::Salir},       {nullptr, Signo::Nueva},
                             {"Num. Orden", Signo::NumOrden}, {nullptr, Signo::Nueva},
                             {nullptr, Signo::Nueva},       {"Ayuda", Signo::Ayuda}};
    // indice counts every entry from 1, separators included, so the buttons get 1, 2, 3, 4, 5, 7
    // and 10, the numbers tlbMenu_ButtonClick switches on.
    int indice = 0;
    for (const Boton& b : botones) {
        ++indice;
        QAction* a = nullptr;
        if (!b.tip) {
            a = toolbar_->addSeparator();
        } else {
            a = toolbar_->addAction(QIcon(IconoBarra(b.signo)), ui::Q(b.tip));
            a->setToolTip(ui::Q(b.tip));
            connect(a, &QAction::triggered, this, [this, indice] { Ejecuta([this, indice] { tlbMenu_ButtonClick(indice); }); });
        }
        // Separators are stored too, so botones_[n-1] is toolbar item n.
        botones_.push_back(a);
    }
    toolbar_->setMouseTracking(true);
    toolbar_->installEventFilter(this);
    // The button widgets are filtered as well, because moves over a button are delivered to that
    // widget and not to the toolbar.
    for (QAction* a : botones_)
        if (QWidget* w = toolbar_->widgetForAction(a)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
}

QAction* MDIFrm::Item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MDIFrm::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

std::pair<int, int> MDIFrm::ExtensionBoton(int index) const {
    // An index out of range, or an item with no widget, gives (-1, -1), which
    // PunteroSobreBotonQuieto never matches.
    if (index < 1 || index > static_cast<int>(botones_.size())) return {-1, -1};
    QWidget* w = toolbar_->widgetForAction(botones_[static_cast<std::size_t>(index - 1)]);
    if (!w) return {-1, -1};
    return {w->geometry().left(), w->geometry().width()};
}

// Fixes the form and period, places and shows the window, then runs configuration, database and
// single-copy checks in order. The first failure skips the rest, calls fin and returns false.
bool MDIFrm::Form_Load() {
    core::Programa& g = core::Prog();
    g.gsFormulario = "0941";
    g.gsPeriodo = "2007";
    common::UbicaVentana(*this, 0, 0, 7320, 9720);
    show();
    ui::SetScreenMousePointer(11);
    if (!core::LeerConfiguracion() || !core::AbrirBaseDatos() || !UnaCopiaPorBase()) {
        ui::SetScreenMousePointer(0);
        fin();
        return false;
    }
    // On success the status bar starts with empty taxpayer fields and the fixed period and form.
    core::MuestraEnBarra("", "", g.gsPeriodo, g.gsFormulario);
    ui::SetScreenMousePointer(0);
    return true;
}

void MDIFrm::vaciaRazonSocial() { barra_->SetRazonsocial(""); }

// giOpcion is shared state that the opened forms read; each command here sets its own value before
// opening them.
void MDIFrm::mnuNueva_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 0;
    ui::SetScreenMousePointer(11);
    core::AbrirDeclaracion(0, {});
    ui::SetScreenMousePointer(0);
}

void MDIFrm::mnuModificar_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 1;
    FrmContAbrir lista(this);
    lista.iOpcion = 1;
    lista.ShowModal();
    ui::SetScreenMousePointer(0);
}

// Only the list's own iOpcion is set to 3 here; giOpcion keeps whatever value an earlier command
// left.
void MDIFrm::mnuEliminar_Click() {
    vaciaRazonSocial();
    FrmContAbrir lista(this);
    lista.iOpcion = 3;
    lista.ShowModal();
    ui::SetScreenMousePointer(0);
}

// The flag and the argument both select current declarations; mnuImprimir1_Click sets both to
// sent.
void MDIFrm::mnuImprimir_Click() {
    vaciaRazonSocial();
    core::Prog().gbImprimeHistorico = false;
    core::AbrirImpresion(false);
}

void MDIFrm::mnuRegistrar_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 1;
    ui::SetScreenMousePointer(11);
    FrmContAbrirEnv lista(this);
    lista.ShowModal();
    ui::SetScreenMousePointer(0);
}

void MDIFrm::mnuEliminar1_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 3;
    ui::SetScreenMousePointer(11);
    FrmContAbrirEnv lista(this);
    lista.ShowModal();
    ui::SetScreenMousePointer(0);
}

void MDIFrm::mnuImprimir1_Click() {
    vaciaRazonSocial();
    core::Prog().gbImprimeHistorico = true;
    core::AbrirImpresion(true);
}

// One reference-list form shows a different list depending on giOpcion: 1 here, 2 for countries, 3
// for UIT.
void MDIFrm::mnuDocIdent_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 1;
    FrmConsultas consulta(this);
    consulta.ShowModal();
}

void MDIFrm::mnupais_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 2;
    FrmConsultas consulta(this);
    consulta.ShowModal();
}

void MDIFrm::mnuUIT_Click() {
    vaciaRazonSocial();
    core::Prog().giOpcion = 3;
    FrmConsultas consulta(this);
    consulta.ShowModal();
}

void MDIFrm::mnuContenido_Click() {
    vaciaRazonSocial();
    MostrarHelp();
}

void MDIFrm::mnuAcercade_Click() {
    ui::SetScreenMousePointer(11);
    frmAcercade acerca(this);
    acerca.ShowModal();
    ui::SetScreenMousePointer(0);
}

void MDIFrm::MostrarHelp() { core::MuestraAyuda(0); }

// Indices 6, 8 and 9 are separators and reach default. Button 7 runs the menu's order-number
// registration.
void MDIFrm::tlbMenu_ButtonClick(int index) {
    switch (index) {
        case 1: mnuNueva_Click(); break;
        case 2: mnuModificar_Click(); break;
        case 3: mnuEliminar_Click(); break;
        case 4: mnuImprimir_Click(); break;
        case 5: mnuSalir_Click(); break;
        case 7: mnuRegistrar_Click(); break;
        case 10: MostrarHelp(); break;
        default: break;   // separators
    }
}

void MDIFrm::Form_MouseMove() { vaciaRazonSocial(); }

// Moves over items 1 to 4 and over positions 6 and 8 leave the name in place; anywhere else,
// including Salir at 5 and Ayuda at 10, they clear it.
void MDIFrm::tlbMenu_MouseMove(int x) {
    std::vector<std::pair<int, int>> quietos;
    for (int i : {1, 2, 3, 4, 6, 8}) quietos.push_back(ExtensionBoton(i));
    if (!PunteroSobreBotonQuieto(x, quietos)) vaciaRazonSocial();
}

bool MDIFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* w = qobject_cast<QWidget*>(watched);
        auto* me = static_cast<QMouseEvent*>(event);
        if (w == toolbar_ || (w && w->parentWidget() == toolbar_)) {
            // Child widgets report in their own coordinates, so the point is mapped into the
            // toolbar's coordinates before its x is used.
            const QPoint p = w == toolbar_ ? me->position().toPoint() : w->mapTo(toolbar_, me->position().toPoint());
            tlbMenu_MouseMove(p.x());
        } else if (w) {
            // Any other watched widget is the central area, the background holder or its image.
            Form_MouseMove();
        }
    }
    // The event is never consumed, so it goes on to its normal handling.
    return QMainWindow::eventFilter(watched, event);
}

// Sets terminado_ so that closeEvent does not repeat the shutdown.
void MDIFrm::fin() {
    core::Programa& g = core::Prog();
    g.goBaseDatos.Cierra();
    g.goUnicaCopia.reset();
    g.goUtil.reset();
    terminado_ = true;
}

void MDIFrm::mnuSalir_Click() {
    fin();
    // close() reaches closeEvent, which finds terminado_ already set and only accepts the event.
    close();
    QCoreApplication::quit();
}

void MDIFrm::closeEvent(QCloseEvent* e) {
    // Close-box path: shuts down and quits here. The event is accepted in both cases.
    if (!terminado_) {
        fin();
        QCoreApplication::quit();
    }
    e->accept();
}

}  // namespace shell
