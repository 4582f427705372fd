#include "form/Frm943.h"

#include <QApplication>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

#include <utility>

#include "calc/MotorCalculo.h"
#include "save/Grabacion.h"
#include "form/EnlazaCasillas.h"
#include "form/FrmConsist.h"
#include "questions/Cuestionario.h"
#include "questions/ListaNoDomiciliados.h"
#include "questions/Listas.h"
#include "questions/Navegacion.h"
#include "core/Ayuda.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "core/Propiedades.h"
#include "common/Ventanas.h"
#include "ui/Catalogue.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataControl.h"
#include "ui/DataGrid.h"
#include "ui/FormaDePago.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MaskEdBox.h"
#include "ui/MsgBox.h"
#include "ui/OptionGroup.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace form {

// The window shows and edits the declaration's model.
using namespace ::model;

namespace {

using core::Prog;

constexpr int kAlto = 285;    // a text line
constexpr int kPaso = 315;    // a row of boxes

QColor Color(std::uint32_t c) {
    switch (c) {
        case model::kCaraBoton: return ui::ButtonFace();
        case model::kBarraDesplaza: return ui::RGB(200, 200, 200);
        default: return ui::RGB(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    }
}

std::string Tres(int n) {
    std::string s = std::to_string(n);
    while (s.size() < 3) s.insert(s.begin(), '0');
    return s;
}

}  // namespace

// ---- construction --------------------------------------------------------------------------------

Frm943::Frm943(QWidget* parent) : ui::Form(parent) {
    SetCaption(modelo_.Caption);
    SetFixedDialog(true);
    logica_ = std::make_unique<model::Declaracion>(modelo_, Prog().goBaseDatos);
    // The calculation engine reacts to every change of a box and serves the loading.
    motor_ = std::make_unique<calc::MotorCalculo>(modelo_, Prog().goBaseDatos);
    calc::MotorCalculo* motor = motor_.get();
    logica_->servicios.Calcular113 = [motor] { motor->Calcular113(); };
    logica_->servicios.Calcular128 = [motor](int n) { motor->Calcular128(n); };
    logica_->servicios.Calcular131 = [motor](int n) { motor->Calcular131(n); };
    logica_->servicios.Calcular505_138y139 = [motor] { motor->Calcular505_138y139(); };
    // The save command, for the "&Grabar" button and for the exit command's question.
    grabacion_ = std::make_unique<save::Grabacion>(modelo_, *logica_, *motor_, Prog().goBaseDatos);
    grabacion_->Cerrar = [this] { cierra(); };
    logica_->servicios.CmdGrabar_Click = [this] {
        // From the exit command, which closes the form itself afterwards.
        auto cerrar = std::exchange(grabacion_->Cerrar, nullptr);
        const bool guardada = CmdGrabar_Click();
        grabacion_->Cerrar = std::move(cerrar);
        return guardada;
    };
    // The question handlers and the moves between tabs.
    cuestionario_ = std::make_unique<questions::Cuestionario>(modelo_, Prog().goBaseDatos);
    questions::ConectaMotor(cuestionario_->calculos, *motor_);
    model::Declaracion* logica = logica_.get();
    cuestionario_->calculos.HabSaldoFavor = [logica](bool abrir) { logica->HabSaldoFavor(abrir ? -1 : 0); };
    cuestionario_->AbreUbigeo = [](const std::string& caption) { core::AbrirUbigeoZona(caption); };
    navegacion_ = std::make_unique<questions::Navegacion>(modelo_, cuestionario_->calculos);
    modelo_.OnEnlaza = [this](const std::string& dc) { enlazaLista(dc); };
    listas_ = std::make_unique<questions::Listas>(modelo_, Prog().goBaseDatos);
    construye();
    EnlazaCasillas(cajas_, nombrados_, modelo_);
    // Every element of the model has its widget now; a name the window does not carry is an error.
    modelo_.Sella();
    questions::Navegacion* nav = navegacion_.get();
    // The non-resident list loads when its page gets the focus; "&Nuevo" is then the default
    // button, until the focus arrives on a tab control again.
    questions::ListaNoDomic* nd = &questions::NoDomiciliados(*listas_);
    navegacion_->SSTab4_GotFocus = [nd] { nd->SSTab4_GotFocus(); };
    Tab("SSTab4")->OnGotFocus = [nd] { nd->SSTab4_GotFocus(); };
    nd->OnBotonPorDefecto = [b = dynamic_cast<ui::CommandButton*>(nombrados_.at("cmdNoDomic(0)"))](bool d) {
        if (b) b->SetDefault(d);
    };
    Tab("SSTab1")->OnGotFocus = [nav, nd] {
        nd->SetBotonPorDefecto(false);
        nav->SSTab1_GotFocus();
    };
    // Every change of main tab by a click is checked and prepared, also when the tab strip has
    // kept the focus since the click before: the identification check cannot be passed over.
    Tab("SSTab1")->OnClickWithFocus = Tab("SSTab1")->OnGotFocus;
    Tab("SSTab2")->OnGotFocus = [nav] { nav->SSTab2_GotFocus(); };
    Tab("SSTab3")->OnGotFocus = [nav] { nav->SSTab3_GotFocus(); };
    // The same for the statements: a click on another statement's caption from the focused tab
    // strip prepares that statement (its first box, help topic and the consolidation notice).
    Tab("SSTab3")->OnClickWithFocus = Tab("SSTab3")->OnGotFocus;
    modelo_.OnFoco = [this](const std::string& nombre) {
        if (nombre.rfind("TxtValor(", 0) == 0) {
            if (auto* c = TxtValor(std::stoi(nombre.substr(9)))) c->SetFocus();
        } else if (auto it = nombrados_.find(nombre); it != nombrados_.end()) {
            if (auto* c = dynamic_cast<ui::Control*>(it->second)) c->SetFocus();
        }
    };
}

Frm943::~Frm943() {
    // The handlers and the engine detach themselves from the model before the model goes.
    navegacion_->SSTab4_GotFocus = nullptr;
    listas_.reset();
    navegacion_.reset();
    cuestionario_.reset();
    grabacion_.reset();
    motor_.reset();
}

ui::TextBox* Frm943::TxtValor(int n) const {
    auto it = cajas_.find(n);
    return it == cajas_.end() ? nullptr : it->second;
}

ui::TabControl* Frm943::Tab(const std::string& nombre) const {
    auto it = tabs_.find(nombre);
    return it == tabs_.end() ? nullptr : it->second;
}

QWidget* Frm943::Widget(const std::string& nombre) const {
    auto it = nombrados_.find(nombre);
    return it == nombrados_.end() ? nullptr : it->second;
}

ui::DataGrid* Frm943::Grid(const std::string& dataControl) const {
    auto it = grids_.find(dataControl);
    return it == grids_.end() ? nullptr : it->second;
}

void Frm943::enlaza(QWidget* w, Elemento& e) {
    auto* c = dynamic_cast<ui::Control*>(w);
    if (!c) return;
    auto aplica = [c, &e] {
        c->SetEnabled(e.Enabled());
        c->SetVisible(e.Visible());
    };
    e.Vista = aplica;
    aplica();
}

ui::TextBox* Frm943::caja(QWidget* p, int n, int x, int y, int ancho) {
    auto* t = new ui::TextBox(p);
    t->Move(x, y, ancho, kAlto);
    t->SetAlignment(1);
    t->SetBlockPaste(true);
    cajas_[n] = t;
    model::CampoTexto& m = modelo_.TxtValor(n);
    auto aplica = [t, &m] {
        t->SetText(m.Texto());
        t->SetEnabled(m.Enabled());
        t->SetVisible(m.Visible());
        t->SetLocked(m.Locked());
        t->SetBackColor(Color(m.BackColor()));
        t->SetMaxLength(m.MaxLength());
    };
    m.Vista = aplica;
    t->OnChange = [t, &m] { m.SetTexto(t->Text()); };
    aplica();
    return t;
}

int Frm943::fila(QWidget* p, int x, int y, int anchoEtiqueta, int n, const std::string& caption, int anchoCaja,
                 const std::string& nombre) {
    etiqueta(p, caption, x, y + 30, anchoEtiqueta - 60, 255, nombre);
    auto* num = etiqueta(p, Tres(n), x + anchoEtiqueta, y + 30, 360);
    num->SetAlignment(2);
    caja(p, n, x + anchoEtiqueta + 400, y, anchoCaja);
    return y + kPaso;
}

int Frm943::fila2(QWidget* p, int x, int y, int anchoEtiqueta, int n1, int n2, const std::string& caption) {
    etiqueta(p, caption, x, y + 30, anchoEtiqueta - 60);
    int cx = x + anchoEtiqueta;
    for (int n : {n1, n2}) {
        if (n > 0) {
            auto* num = etiqueta(p, Tres(n), cx, y + 30, 360);
            num->SetAlignment(2);
            caja(p, n, cx + 400, y, 1800);
        }
        cx += 2500;
    }
    return y + kPaso;
}

ui::Label* Frm943::etiqueta(QWidget* p, const std::string& texto, int x, int y, int ancho, int alto,
                            const std::string& nombre) {
    auto* l = new ui::Label(p, texto);
    l->Move(x, y, ancho, alto);
    if (!nombre.empty()) {
        enlaza(l, modelo_.Control(nombre));
        nombrados_[nombre] = l;
    }
    return l;
}

ui::Frame* Frm943::marco(QWidget* p, const std::string& caption, int x, int y, int ancho, int alto,
                         const std::string& nombre) {
    auto* f = new ui::Frame(p, caption);
    f->Move(x, y, ancho, alto);
    marcos_.push_back(f);
    if (!nombre.empty()) {
        enlaza(f, modelo_.Control(nombre));
        nombrados_[nombre] = f;
    }
    return f;
}

ui::TextBox* Frm943::campo(QWidget* p, const std::string& nombre, int x, int y, int ancho) {
    auto* t = new ui::TextBox(p);
    t->Move(x, y, ancho, kAlto);
    t->SetBlockPaste(true);
    nombrados_[nombre] = t;
    model::CampoTexto& m = modelo_.Campo(nombre);
    auto aplica = [t, &m] {
        t->SetText(m.Texto());
        t->SetEnabled(m.Enabled());
        t->SetVisible(m.Visible());
        t->SetLocked(m.Locked());
        t->SetMaxLength(m.MaxLength());
    };
    m.Vista = aplica;
    t->OnChange = [t, &m] { m.SetTexto(t->Text()); };
    aplica();
    return t;
}

ui::MaskEdBox* Frm943::campoFecha(QWidget* p, const std::string& nombre, int x, int y, int ancho) {
    auto* t = new ui::MaskEdBox(p);
    t->Move(x, y, ancho, kAlto);
    t->SetMask("##/##/####");
    t->SetPromptChar("_");
    t->SetBlockPaste(true);
    nombrados_[nombre] = t;
    model::CampoTexto& m = modelo_.Campo(nombre);
    auto aplica = [t, &m] {
        t->SetText(m.Texto());
        t->SetEnabled(m.Enabled());
        t->SetVisible(m.Visible());
        t->SetBackColor(Color(m.BackColor()));
    };
    m.Vista = aplica;
    t->OnChange = [t, &m] { m.SetTexto(t->Text()); };
    aplica();
    return t;
}

void Frm943::opciones(QWidget* p, const std::string& nombre, int x, int y, int paso, int ancho, ui::Label* pregunta) {
    model::GrupoOpciones& g = modelo_.Opcion(nombre);
    auto grupo = std::make_unique<ui::OptionGroup>();
    ui::OptionGroup* w = grupo.get();
    int cx = x;
    for (const auto& b : g.Botones()) {
        ui::OptionButton& o = w->Add(p, b.indice, b.caption);
        o.Move(cx, y, ancho, kAlto);
        cx += paso;
    }
    auto aplica = [w, &g, pregunta] {
        const int sel = g.Seleccion();
        if (sel < 0) w->ClearAll();
        else if (w->Exists(sel) && !(*w)(sel).Value()) (*w)(sel).SetValue(true);
        bool alguno = false;
        for (const auto& b : g.Botones()) {
            (*w)(b.indice).SetEnabled(b.enabled);
            (*w)(b.indice).SetVisible(b.visible);
            alguno = alguno || b.enabled;
        }
        // A question label that no handler names greys with its question.
        if (pregunta) pregunta->SetEnabled(alguno);
    };
    g.Vista = aplica;
    w->OnClick = [&g](int i) { g.Selecciona(i); };
    aplica();
    grupos_[nombre] = std::move(grupo);
}

ui::CheckBox* Frm943::check(QWidget* p, const std::string& nombre, int x, int y, int ancho) {
    Casilla& m = modelo_.Check(nombre);
    auto* c = new ui::CheckBox(p, m.Caption());
    c->Move(x, y, ancho, kAlto);
    auto aplica = [c, &m] {
        c->SetValue(m.Valor());
        c->SetEnabled(m.Enabled());
        c->SetVisible(m.Visible());
    };
    m.Vista = aplica;
    c->OnClick = [c, &m] { m.SetValor(c->Value()); };
    aplica();
    return c;
}

ui::ComboBox* Frm943::combo(QWidget* p, const std::string& nombre, int x, int y, int ancho) {
    model::Lista& m = modelo_.Combo(nombre);
    auto* c = new ui::ComboBox(p);
    c->Move(x, y, ancho, kAlto + 30);
    nombrados_[nombre] = c;
    auto aplica = [this, c, &m] {
        if (c->ListCount() != m.ListCount()) {
            c->Clear();
            for (const auto& i : m.Items()) c->AddItem(i);
        }
        if (c->ListIndex() != m.ListIndex()) c->SetListIndex(m.ListIndex());
        if (m.AnchoDesplegable() > 0)
            common::AjustaAnchoCombo(*this, *c, static_cast<std::int16_t>(m.AnchoDesplegable()));
        c->SetEnabled(m.Enabled());
        c->SetVisible(m.Visible());
    };
    m.Vista = aplica;
    c->OnClick = [c, &m] {
        if (c->ListIndex() != m.ListIndex()) m.SetListIndex(c->ListIndex());
    };
    aplica();
    return c;
}

ui::TabControl* Frm943::pestanas(QWidget* p, const std::string& nombre, int x, int y, int ancho, int alto) {
    model::Pestanas& m = modelo_.Tab(nombre);
    auto* t = new ui::TabControl(p);
    for (int i = 0; i < m.Tabs(); ++i) t->AddTab(m.Caption(i));
    t->Move(x, y, ancho, alto);
    tabs_[nombre] = t;
    auto aplica = [t, &m] {
        for (int i = 0; i < m.Tabs(); ++i) {
            t->SetTabVisible(i, m.TabVisible(i));
            t->SetTabEnabled(i, m.TabEnabled(i));
            t->SetTabOpen(i, m.TabOpen(i));
        }
        if (t->Tab() != m.Tab()) t->SetTab(m.Tab());
        t->SetEnabled(m.Enabled());
        t->SetVisible(m.Visible());
    };
    m.Vista = aplica;
    t->OnClick = [t, &m](int) {
        if (t->Tab() != m.Tab()) m.SetTab(t->Tab());
    };
    aplica();
    return t;
}

ui::CommandButton* Frm943::boton(QWidget* p, const std::string& nombre, const std::string& caption, int x, int y,
                                 int ancho) {
    auto* b = new ui::CommandButton(p, caption);
    b->Move(x, y, ancho, 360);
    enlaza(b, modelo_.Control(nombre));
    return b;
}

ui::DataGrid* Frm943::lista(QWidget* p, const std::string& dataControl, const std::string& grid, int x, int y,
                            int ancho, int alto) {
    auto* g = new ui::DataGrid(p);
    g->Move(x, y, ancho, alto);
    enlaza(g, modelo_.Control(grid));
    grids_[dataControl] = g;
    if (questions::ListaDetalle* l = listas_->Busca(dataControl)) enlazaRejilla(*g, *l);
    return g;
}

// A complementary list's grid: its columns, value lists and formats, bound to the list's rows;
// the current cell and the double click go to the list, which tells the grid when to reload.
void Frm943::enlazaRejilla(ui::DataGrid& g, questions::ListaDetalle& l) {
    for (const questions::ColumnaLista& c : l.Def().columnas) {
        ui::GridColumn& col = g.AddColumn(c.caption, c.campo, c.ancho);
        if (!c.formato.empty()) col.SetNumberFormat(c.formato);
        col.SetVisible(!c.oculta);
        for (const auto& [valor, texto] : c.items) col.ValueItems().Add(vb::Variant(valor), texto);
    }
    auto valores = [this, &g, &l] {
        const auto& columnas = l.Def().columnas;
        for (size_t i = 0; i < columnas.size(); ++i) {
            if (columnas[i].valores.empty()) continue;
            const auto& items = modelo_.ValoresColumna[columnas[i].valores];
            ui::ValueItems& v = g.Column(static_cast<int>(i)).ValueItems();
            if (v.Count() == static_cast<int>(items.size())) continue;
            v.Clear();
            for (const auto& it : items) v.Add(vb::Variant(it.valor), it.texto);
        }
    };
    g.SetDataSource(&l.Datos());
    // The data control's refresh has already reloaded the grid: the list's view only brings the
    // value lists up to date and shows its current row.
    l.Vista = [&g, &l, valores] {
        valores();
        if (l.Fila() >= 0 && g.Row() != l.Fila()) g.SetRow(l.Fila());
    };
    g.OnRowColChange = [&g, &l](int, int) { l.MueveA(g.Row(), g.Col()); };
    g.OnDblClick = [&l] { l.DblClick(); };
}

void Frm943::botonesLista(QWidget* p, const std::string& nombre, int cuantos, int x, int y) {
    static const char* captions[] = {"&Nuevo", "&Modificar", "&Eliminar", "&Importar"};
    questions::ListaDetalle* l = listas_->Busca(nombre);
    for (int i = 0; i < cuantos; ++i) {
        ui::CommandButton* b = boton(p, nombre + "(" + std::to_string(i) + ")", captions[i], x + i * 1250, y);
        nombrados_[nombre + "(" + std::to_string(i) + ")"] = b;
        if (l) b->OnClick = [l, i] { l->Click(i); };
    }
}

void Frm943::preguntaConLista(QWidget* p, const std::string& pregunta, int anchoPregunta, const std::string& grupo,
                              const std::string& dataControl, const std::string& grid, const std::string& botones,
                              int y, int ancho, int alto) {
    etiqueta(p, pregunta, 120, y + 30, anchoPregunta);
    opciones(p, grupo, anchoPregunta + 300, y);
    lista(p, dataControl, grid, 120, y + 360, ancho - 240, alto - 360);
    botonesLista(p, botones, 3, 120, y + alto + 100);
}

void Frm943::enlazaLista(const std::string& dataControl) {
    auto it = grids_.find(dataControl);
    if (it == grids_.end()) return;
    auto& dc = datos_[dataControl];
    if (!dc) {
        dc = std::make_unique<ui::DataControl>();
        dc->SetDatabase(&Prog().goBaseDatos);
        dc->SetReadOnly(true);
    }
    dc->SetDatabaseName(Prog().gsRutaBase);
    jet::Params valores;
    for (const std::string& v : modelo_.RecordParams[dataControl]) valores.emplace_back(v);
    dc->SetRecordSource(modelo_.RecordSource[dataControl], std::move(valores));
    dc->Refresh();
    it->second->SetDataSource(dc.get());
    it->second->Refresh();
}

// ---- the pages -----------------------------------------------------------------------------------

void Frm943::construye() {
    Move(80, 80, 14700, 10500);
    const int w = ScaleWidth(), h = ScaleHeight();
    ui::TabControl* t1 = pestanas(this, "SSTab1", 90, 90, w - 180, h - 660);
    paginaIdentificacion(t1->Page(0));
    paginaEstados(t1->Page(1));
    paginaRenta(t1->Page(2));
    paginaCreditos(t1->Page(3));
    paginaDeuda(t1->Page(4));
    paginaComplementaria(t1->Page(5));
    paginaItf(t1->Page(6));
    const int by = h - 480;
    // The help line: what the box under the mouse holds, in two lines.
    for (auto [nombre, dy] : {std::pair{"TxtAyuda", 0}, std::pair{"TxtAyuda1", 240}}) {
        ui::Label* l = etiqueta(this, "", 90, by - 60 + dy, w - 4200, 240);
        nombrados_[nombre] = l;
    }
    cmdValidar_ = boton(this, "CmdValidar", "&Validar", w - 3990, by, 1200);
    cmdGrabar_ = boton(this, "CmdGrabar", "&Grabar", w - 2700, by, 1200);
    cmdCancelar_ = boton(this, "CmdCancelar", "&Salir", w - 1410, by, 1200);
    cmdValidar_->OnClick = [this] { Validar(modelo_, Prog().goBaseDatos, this); };
    cmdGrabar_->OnClick = [this] { CmdGrabar_Click(); };
    cmdCancelar_->OnClick = [this] { CmdCancelar_Click(); };
    agrupaMarcos();
    // The ten complementary tabs do not fit one row: the strip scrolls.
    if (auto* barra = Tab("SSTab4")->findChild<QTabBar*>()) barra->setUsesScrollButtons(true);
}

// Every control that lies inside a frame becomes the frame's child, the innermost frame first, so
// that hiding or disabling a frame hides or disables what it holds.
void Frm943::agrupaMarcos() {
    std::vector<ui::Frame*> marcos = marcos_;
    std::stable_sort(marcos.begin(), marcos.end(), [](ui::Frame* a, ui::Frame* b) {
        return static_cast<long>(a->Width()) * a->Height() < static_cast<long>(b->Width()) * b->Height();
    });
    for (ui::Frame* f : marcos) {
        QWidget* padre = f->parentWidget();
        if (!padre) continue;
        const auto hijos = padre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* w : hijos) {
            if (w == f) continue;
            auto* c = dynamic_cast<ui::Control*>(w);
            if (!c) continue;
            if (c->Left() < f->Left() || c->Top() < f->Top() || c->Left() + c->Width() > f->Left() + f->Width() ||
                c->Top() + c->Height() > f->Top() + f->Height())
                continue;
            const bool oculto = w->isHidden();
            w->setParent(f);
            c->Move(c->Left() - f->Left(), c->Top() - f->Top());
            w->setVisible(!oculto);
        }
    }
}

void Frm943::paginaIdentificacion(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180, H = t1->Height() - top - 90;
    ui::TabControl* t2 = pestanas(p, "SSTab2", 90, top, W, H);
    const int y0 = t2->TabHeight() + 120;
    const int ancho = W - 240;
    const int mitad = (ancho - 120) / 2;
    const int derecha = 240 + mitad;   // left edge of the right column
    // A question: its label, wrapped, left of its two answers at the frame's right edge.
    auto pregunta = [&](QWidget* pg, const std::string& grupo, const std::string& texto, int x, int y, int anchoMarco,
                        int alto, const std::string& nombre = {}) {
        ui::Label* l = etiqueta(pg, texto, x + 180, y, anchoMarco - 2000, alto, nombre);
        l->SetWordWrap(true);
        opciones(pg, grupo, x + anchoMarco - 1600, y, 700, 650, nombre.empty() ? l : nullptr);
    };

    // Datos generales.
    QWidget* g = t2->Page(0);
    marco(g, "Datos básicos del contribuyente", 120, y0, ancho, 1050);
    etiqueta(g, "RUC :", 300, y0 + 330, 1150);
    campo(g, "txtNumRUC", 1500, y0 + 300, 1600);
    combo(g, "CmbRuc", 1500, y0 + 300, 6500);
    etiqueta(g, "Teléfono :", 8300, y0 + 330, 900);
    campo(g, "TxtTelefono", 9300, y0 + 300, 1800);
    etiqueta(g, "Razón Social :", 300, y0 + 660, 1150);
    campo(g, "TxtRazon", 1500, y0 + 630, 9600);
    int y = y0 + 1170;
    marco(g, "Rectificatoria", 120, y, mitad, 1100, "fraRectificatoria");
    pregunta(g, "OptRectifica", "¿La presente declaración rectifica o sustituye a otra?", 120, y + 270, mitad, 450);
    etiqueta(g, "Ingrese el concepto que rectifica:", 300, y + 750, 2700);
    check(g, "ChkRenta", 3000, y + 720, 2100);
    check(g, "ChkITF", 5200, y + 720, 900);
    marco(g, "ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194", derecha, y, mitad, 1100, "fraITF");
    pregunta(g, "OptITF",
             "¿ Ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o Medios de Pago ?",
             derecha, y + 270, mitad, 700, "Label1(27)");
    y += 1220;
    marco(g, "Condición de domicilio", 120, y, mitad, 900, "fraDomicilio");
    opciones(g, "OptDomiciliado", 400, y + 360, 2200, 1900);
    marco(g, "Alquileres", derecha, y, mitad, 900, "fraAlquileres");
    pregunta(g, "OptAlquileres", "¿Ha pagado usted alquiler por algún bien mueble o inmueble durante el ejercicio ?", derecha,
             y + 270, mitad, 480, "Label1(8)");
    y += 1020;
    marco(g, "Balance de Comprobación", 120, y, ancho, 1000, "fraBalanceComprobacion");
    pregunta(g, "OptActEco",
             "¿Ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se encuentra "
             "obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el presente "
             "formulario?",
             120, y + 270, ancho, 600, "Label1(25)");
    y += 1120;
    marco(g, "Número de orden", 120, y, mitad, 700, "fraNOrden");
    etiqueta(g, "Número de Orden :", 300, y + 330, 1800);
    campo(g, "TxtNumOrdenE(0)", 2280, y + 300, 1800);
    etiqueta(g, "-", 4140, y + 330, 120)->SetAlignment(2);
    campo(g, "TxtNumOrdenE(1)", 4320, y + 300, 600);

    // Exoneración y otros beneficios.
    QWidget* e = t2->Page(1);
    y = y0;
    marco(e, "Exoneración", 120, y, mitad, 1500, "fraExoneracion");
    pregunta(e, "OptTipoCont", "¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?", 120, y + 270,
             mitad, 450, "Label1(7)");
    etiqueta(e, "Base Legal :", 300, y + 810, 1200, 255, "Label1(28)");
    combo(e, "cboBaseLegalExonera", 1500, y + 780, mitad - 1550);
    etiqueta(e, "Otros - Especifique :", 300, y + 1140, 1800, 255, "Label1(15)");
    caja(e, 216, 2100, y + 1110, mitad - 2150)->SetAlignment(0);
    marco(e, "Beneficios Tributarios", derecha, y, mitad, 1500, "fraBeneficios");
    pregunta(e, "OptBeneficiosTrib", "¿Está acogido a Beneficios Tributarios?", derecha, y + 270, mitad, 450, "Label1(6)");
    etiqueta(e, "Rubro del Beneficio :", derecha + 180, y + 810, 1800, 255, "Label1(9)");
    combo(e, "cboBeneficiosTrib", derecha + 1980, y + 780, mitad - 2030);
    etiqueta(e, "Otros - Especifique :", derecha + 180, y + 1140, 1800, 255, "Label1(36)");
    caja(e, 201, derecha + 1980, y + 1110, mitad - 2030)->SetAlignment(0);
    y += 1620;
    marco(e, "Inafectación", 120, y, mitad, 1500, "fraInafectacion");
    pregunta(e, "OptInafectacion", "¿Está Inafecto al Impuesto a la Renta por alguna norma legal?", 120, y + 270, mitad, 450);
    etiqueta(e, "Base Legal :", 300, y + 810, 1200, 255, "Label1(33)");
    combo(e, "cboBaseLegalInafecta", 1500, y + 780, mitad - 1550);
    etiqueta(e, "Otros - Especifique :", 300, y + 1140, 1800, 255, "Label1(34)");
    caja(e, 222, 2100, y + 1110, mitad - 2150)->SetAlignment(0);
    marco(e, "Convenio de Estabilidad", derecha, y, mitad, 4150, "fraConvenio");
    pregunta(e, "OptConvEstab", "¿Tiene suscrito uno o más de los siguientes convenios?", derecha, y + 270, mitad, 450,
             "Label1(4)");
    {
        static const char* convenios[] = {"- Convenio de Estabilidad Jurídica", "- Convenio de Estabilidad Tributaria",
                                          "- Convenio de Estabilidad en el sector Minero",
                                          "- Convenio de Estabilidad en el sector Hidrocarburos"};
        int yc = y + 720;
        for (int k = 0; k < 4; ++k, yc += 255)
            etiqueta(e, convenios[k], derecha + 360, yc, mitad - 2200, 255, "Label1(" + std::to_string(47 + k) + ")");
    }
    ui::Label* l46 = etiqueta(e, "Número de orden del formulario con el que comunica el Convenio :", derecha + 180, y + 1800,
                              mitad - 2300, 450, "Label1(46)");
    l46->SetWordWrap(true);
    caja(e, 224, derecha + mitad - 2000, y + 1830, 1800)->SetAlignment(0);
    marco(e, "", derecha + 120, y + 2330, mitad - 240, 850, "fraContMonExt");
    pregunta(e, "OptContMonExt", "¿ Está autorizado a llevar Contabilidad en Moneda Extranjera ?", derecha + 120, y + 2480,
             mitad - 240, 450, "Label1(30)");
    marco(e, "", derecha + 120, y + 3220, mitad - 240, 850, "fraDecPagMonExt");
    etiqueta(e, "La Presente Declaración está expresada en :", derecha + 300, y + 3340, mitad - 600, 255, "Label1(31)");
    opciones(e, "OptDecPagMonExt", derecha + 300, y + 3680, 2100, 2000);
    y += 1620;
    marco(e, "Donaciones", 120, y, mitad, 1400);
    pregunta(e, "OptDonaciones",
             "¿Está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del articulo 37° del TUO "
             "de la Ley del Impuesto a la Renta?",
             120, y + 270, mitad, 700, "Label1(39)");
    fila(e, 300, y + 1030, 2700, 227, "Información  -  Donaciones :", 1800, "Label1(37)");

    // Minería e hidrocarburos.
    QWidget* mh = t2->Page(2);
    y = y0;
    marco(mh, "Minería D.S. 014-92-EM ", 120, y, ancho, 1100, "fraMineria");
    pregunta(mh, "OptMineria",
             "¿Cuenta con Concesiones mineras, de labor general , de transporte minero, de beneficio u otras actividades "
             "mineras? ",
             120, y + 270, ancho, 450, "Label1(44)");
    fila(mh, 300, y + 720, 4500, 228, "Cantidad de concesiones y otras actividades :", 1800, "Label1(43)");
    y += 1220;
    marco(mh, "Hidrocarburos Ley 26221", 120, y, ancho, 1750, "fraHidrocarburos");
    pregunta(mh, "OptHidrocarburos",
             "¿Cuenta con Contratos de exploración y/o explotación, o realiza actividades relacionadas u otras actividades de "
             "Hidrocarburos? ",
             120, y + 270, ancho, 450, "Label1(41)");
    int yy = fila(mh, 300, y + 720, 4500, 275, "Cantidad de contratos de exploración y/o explotación : ", 1800, "Label1(42)");
    yy = fila(mh, 300, yy, 4500, 276, "Cantidad de actividades relacionadas : ", 1800, "Label1(40)");
    fila(mh, 300, yy, 4500, 277, "Cantidad de otras actividades :", 1800, "Label1(38)");

    // Amazonía y frontera.
    QWidget* am = t2->Page(3);
    y = y0;
    marco(am, "Acogimiento a la Ley de la Amazonía", 120, y, ancho, 1000, "fraLeyAmazonia");
    pregunta(am, "OptLeyAmazonia",
             "¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, turismo, o actividades manufactureras "
             "vinculadas al procesamiento, transformación y comercialización de productos primarios provenientes de estas "
             "actividades, o a la transformación o extracción forestal?",
             120, y + 250, ancho, 660, "Label1(12)");
    y += 1060;
    marco(am, "Contribuyentes ubicados en la Amazonía", 120, y, ancho, 1000, "fraUbicAmazonia");
    pregunta(am, "OptUbicAmazonia",
             "¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% de su renta neta en obras de "
             "infraestructura y/o adquisición de bienes de capital orientadas a incrementar el nivel de producción?",
             120, y + 250, ancho, 660, "Label1(17)");
    y += 1060;
    marco(am, "Régimen de Amazonía", 120, y, ancho, 4050, "fraRegimenAmazonia");
    marco(am, "Domicilio Fiscal", 240, y + 270, ancho - 240, 1650, "fraDomFiscal");
    pregunta(am, "OptDomFiscal",
             "¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con el lugar donde tiene su administración "
             "y contabilidad?",
             240, y + 540, ancho - 240, 450, "Label1(13)");
    etiqueta(am, "Señale la Zona a la que corresponde la ubicación de su domicilio", 420, y + 1110, 5600, 255, "Label1(14)");
    opciones(am, "OptZona", 420, y + 1450, 1300, 1200);
    ui::CommandButton* ubigeo = boton(am, "CmdZona1", "Ubigeo", 3200, y + 1400);
    nombrados_["CmdZona1"] = ubigeo;
    ubigeo->OnClick = [this] { cuestionario_->CmdZona1_Click(); };
    campo(am, "TxtUbigeo", 4450, y + 1440, 1200);
    modelo_.Campo("TxtUbigeo").SetEnabled(false);   // only the place picker writes it
    marco(am, "Registros Públicos", 240, y + 2000, ancho - 240, 1050, "fraRegistros");
    etiqueta(am, "Oficina Registral", 420, y + 2330, 1600, 255, "Label1(20)");
    campo(am, "TxtOfReg", 2100, y + 2300, 3000);
    etiqueta(am, "Tomo o Ficha", 5400, y + 2330, 1300, 255, "Label1(18)");
    campo(am, "TxtFicha", 6800, y + 2300, 1800);
    etiqueta(am, "Folio", 420, y + 2660, 1600, 255, "Label1(19)");
    campo(am, "TxtFolio", 2100, y + 2630, 1800);
    etiqueta(am, "Asiento", 5400, y + 2660, 1300, 255, "Label1(22)");
    campo(am, "TxtAsiento", 6800, y + 2630, 1800);
    marco(am, "Activos Fijos", 240, y + 3130, ancho - 240, 820, "fraActivosFijos");
    etiqueta(am, "Monto de activos fijos al 31/12/2007 ubicados en la Amazonía :", 420, y + 3430, 5400, 255, "Label1(24)");
    campo(am, "TxtActFijAmazonia", 5900, y + 3400, 1800);
    etiqueta(am, "(en nuevos soles)", 7800, y + 3430, 2000, 255, "Label1(23)");

    // Reorganización e ITAN.
    QWidget* ri = t2->Page(4);
    y = y0;
    marco(ri, "Reorganización de Sociedades", 120, y, ancho, 1800, "fraReorganizacion");
    pregunta(ri, "OptReorganizacion",
             "¿Ha participado como adquirente en un proceso de reorganización de sociedades durante el ejercicio? ", 120,
             y + 270, ancho, 450);
    etiqueta(ri, "Tipo de Reorganización :", 300, y + 750, 2200, 255, "Label1(63)");
    combo(ri, "cboTipoReorganizacion", 2600, y + 720, 4000);
    etiqueta(ri, "Fecha de Reorganización :", 6900, y + 750, 2200, 255, "Label1(64)");
    campoFecha(ri, "mkeFechaReorganiza", 9200, y + 720, 1300);
    fila(ri, 300, y + 1110, 2300, 278, "Empresas participantes :", 1800, "Label1(65)");
    y += 1920;
    marco(ri, "Impuesto Temporal a los Activos Netos - ITAN", 120, y, ancho, 1900, "fraItan");
    pregunta(ri, "OptItan",
             "¿ Ha presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN ?", 120,
             y + 270, ancho, 450);
    pregunta(ri, "OptItanAnexo",
             "¿Presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° 025-2005 EF)?",
             120, y + 750, ancho, 450, "Label1(68)");
    etiqueta(ri, " Los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN son utilizados como :", 300,
             y + 1290, 7400, 255, "Label1(67)");
    check(ri, "chkItanPagos(0)", 7900, y + 1260, 1200);
    check(ri, "chkItanPagos(1)", 9300, y + 1260, 1200);

    // Precios de transferencia.
    QWidget* pt = t2->Page(5);
    y = y0;
    marco(pt, "Precios de Transferencia", 120, y, ancho, 5150);
    pregunta(pt, "OptPTransfRealizo", "¿ Realizó transacciones con partes vinculadas en el 2006?  ", 120, y + 270, ancho, 300);
    pregunta(pt, "OptPTransaccPaisesNBI",
             "¿ Realizó transacciones desde, hacia o a través de países o territorios de baja o nula imposición en el "
             "ejercicio 2006? ",
             120, y + 630, ancho, 300);
    marco(pt, "Declaración Jurada Informativa", 240, y + 1020, ancho - 240, 1950, "fraDecJurInf");
    etiqueta(pt,
             "¿Está obligado a presentar declaración jurada informativa por las transaccio-nes del ejercicio 2006 que hayan "
             "realizado con partes vinculadas o con sujetos residentes en territorios o países de baja o nula imposición?",
             420, y + 1290, ancho - 700, 450, "Label1(35)")
        ->SetWordWrap(true);
    opciones(pt, "optPTDesJurInf", 420, y + 1800, 0, ancho - 700);
    marco(pt, "Estudio Técnico", 240, y + 3060, ancho - 240, 1950, "fraEstudioTec");
    etiqueta(pt,
             "¿Está obligado a contar con estudio técnico de precios de transferencia por las transacciones del ejercicio "
             "2006?",
             420, y + 3330, ancho - 700, 450, "Label1(71)")
        ->SetWordWrap(true);
    opciones(pt, "optPTEstudioTec", 420, y + 3840, 0, ancho - 700);
    // The three answers of each group stand one under the other.
    for (auto [n, y1] : {std::pair{"optPTDesJurInf", y + 1800}, {"optPTEstudioTec", y + 3840}}) {
        auto& gr = *grupos_[n];
        for (int i = 0; i < 3; ++i) gr(i).SetTop(y1 + i * 330);
    }
}

void Frm943::paginaEstados(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180, H = t1->Height() - top - 90;
    ui::TabControl* t3 = pestanas(p, "SSTab3", 90, top, W, H);
    const int y0 = t3->TabHeight() + 150;
    const int col = (W - 360) / 2;
    const int et = col - 2400;
    auto columnas = [&](QWidget* pg, const std::vector<std::pair<int, std::string>>& filas, const std::string& titulo,
                        const std::string& nombre) {
        marco(pg, titulo, 120, y0 - 60, W - 240, H - y0 - 60, nombre);
        const size_t mitad = (filas.size() + 1) / 2;
        int y = y0 + 240;
        for (size_t i = 0; i < filas.size(); ++i) {
            if (i == mitad) y = y0 + 240;
            const int x = i < mitad ? 300 : 300 + col;
            y = fila(pg, x, y, et, filas[i].first, filas[i].second, 1800);
        }
    };
    columnas(t3->Page(0),
             {{300, "Caja y Bancos"}, {301, "Clientes"}, {302, "Cuentas por cobrar accionistas y personal"},
              {304, "Cuentas por cobrar diversas"}, {303, "Provision de Cuentas por Cobranza Dudosa"}, {305, "Mercaderías"},
              {306, "Productos terminados"}, {307, "Subproductos, desechos y desperdicios"}, {308, "Productos en proceso"},
              {310, "Materia prima y Auxiliares"}, {311, "Envases y embalajes"}, {313, "Suministros diversos"},
              {314, "Existencias por recibir"}, {315, "Otras cuentas del activo corriente"}, {316, "Valores"},
              {317, "Inmuebles, Maquinarias y Equipos"}, {328, "Depreciación de Inmueble Maquinaria y Equipo"},
              {325, "Intangibles"}, {326, "Amortización de Intangibles"}, {327, "Cargas Diferidas"},
              {329, "Otras cuentas del activo no corriente"}, {330, "TOTAL ACTIVO NETO"}},
             "ACTIVO", "frame1(1)");
    columnas(t3->Page(1),
             {{331, "Sobregiros bancarios"}, {332, "Tributos por pagar"}, {333, "Remuneraciones y participaciones por pagar"},
              {335, "Proveedores"}, {336, "Dividendos por pagar"}, {337, "Cuentas por pagar diversas"},
              {338, "Beneficios sociales de los trabajadores"}, {339, "Provisiones diversas"}, {340, "Ganancias diferidas"},
              {341, "Otras cuentas del pasivo"}, {342, "TOTAL PASIVO"}, {344, "Capital"}, {345, "Accionariado laboral"},
              {346, "Capital adicional"}, {347, "Excedente de revaluación"}, {348, "Utilidades Reinvertidas - Ley 27394"},
              {349, "Reservas"}, {350, "Otras cuentas del patrimonio neto"}, {352, "Resultados acumulados positivo"},
              {353, "Resultados acumulados negativo"}, {354, "Utilidad de ejercicio"}, {355, "Pérdida del ejercicio"},
              {356, "TOTAL PATRIMONIO"}, {358, "TOTAL PASIVO Y PATRIMONIO"}},
             "PASIVO Y PATRIMONIO", "frame1(6)");
    columnas(t3->Page(2),
             {{461, "Ventas Netas o ingresos por servicios"}, {462, "(-) Descuentos, rebajas y bonificaciones concedidas"},
              {463, "Ventas Netas"}, {464, "(-) Costo de Ventas"}, {466, "Resultado Bruto - Utilidad"},
              {467, "Resultado Bruto - Pérdida"}, {468, "(-) Gastos de venta"}, {469, "(-) Gastos de administración"},
              {470, "Resultado de operación - Utilidad"}, {471, "Resultado de operación - Pérdida"},
              {472, "(-) Gastos financieros"}, {473, "(+) Ingresos financieros gravados"}, {475, "(+) Otros ingresos gravados"},
              {476, "(+) Otros ingresos no gravados"}, {477, "(+) Enajenación de valores y bienes del activo fijo"},
              {478, "(-) Costo enajenación de valores y bienes activo fijo"}, {480, "(-) Gastos diversos"},
              {481, "REI Positivo"}, {483, "REI Negativo"}, {484, "Resultado antes de participaciones - Utilidad"},
              {485, "Resultado antes de participaciones - Pérdida"}, {486, "(-) Distribución legal de la renta"},
              {487, "Resultado antes del impuesto - Utilidad"}, {489, "Resultado antes del impuesto - Pérdida"},
              {490, "(-) Impuesto a la Renta"}, {492, "Resultado del ejercicio - Utilidad"},
              {493, "Resultado del ejercicio - Pérdida"}},
             "ESTADO DE GANANCIAS Y PERDIDAS", "frame1(7)");

    // Balance de comprobación.
    QWidget* bc = t3->Page(3);
    marco(bc, "Balance de Comprobación", 120, y0 - 60, W - 240, H - y0 - 60);
    ui::DataGrid* gb = lista(bc, "dtaBalanceAPP", "grdBalanceAPP", 240, y0 + 240, W - 480, H - y0 - 1500);
    gb->AddColumn("Cuenta", "codigo", 700);
    gb->AddColumn("Descripción", "descrip", 3200);
    for (const char* c : {"saldos_ini_d", "saldos_ini_h", "mov_ejerci_d", "mov_ejerci_h", "suma_mayor_d", "suma_mayor_h",
                          "saldo_deudor", "saldo_acreed", "tran_cance_d", "tran_cance_h", "cuenta_bal_a", "cuenta_bal_p",
                          "result_nat_p", "result_nat_g"})
        gb->AddColumn(c, c, 1300);
    const int yb = H - 780;
    etiqueta(bc, "Resultado del Ejercicio :", 300, yb + 30, 2200);
    int x = 2600;
    for (auto [n, c] : {std::pair{240, "Activo"}, {241, "Pasivo"}, {242, "Pérdidas"}, {243, "Ganancias"}}) {
        etiqueta(bc, c, x + 380, yb - 300, 1500)->SetAlignment(2);
        etiqueta(bc, Tres(n), x, yb + 30, 360);
        caja(bc, n, x + 380, yb, 1500);
        x += 2100;
    }

    // Minería e hidrocarburos.
    QWidget* mi = t3->Page(4);
    marco(mi, "Concesiones mineras", 120, y0 - 60, W - 240, H - y0 - 60);
    lista(mi, "dtaMineria", "grdMineria", 240, y0 + 240, W - 480, H - y0 - 1700);
    botonesLista(mi, "cmdMineria", 3, 240, H - 1350);
    etiqueta(mi, "Total Saldo a Favor del Fisco :", 4400, H - 1320, 2800);
    campo(mi, "txtSaldoFavorFisco", 7300, H - 1350, 1800);
    etiqueta(mi, "Total Saldo a Favor del Contribuyente :", 4400, H - 990, 2800);
    campo(mi, "txtSaldoFavorContrib", 7300, H - 1020, 1800);
    campo(mi, "txtTotalSaldoItanNoAplicado", 9300, H - 1020, 1500)->SetVisible(false);
    QWidget* hi = t3->Page(5);
    marco(hi, "Contratos de hidrocarburos", 120, y0 - 60, W - 240, H - y0 - 60);
    lista(hi, "dtaHidrocarburos", "grdHidrocarburos", 240, y0 + 240, W - 480, H - y0 - 1700);
    botonesLista(hi, "cmdHidrocarburos", 3, 240, H - 1350);
    etiqueta(hi, "Total Impuesto a la Renta :", 4400, H - 1320, 2800);
    campo(hi, "txtTotalHidrocar", 7300, H - 1350, 1800);
}

void Frm943::paginaRenta(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180;
    marco(p, "DETERMINACION DEL IMPUESTO A LA RENTA", 90, top, W, 5600, "frame1(2)");
    const int et = 7400;
    int y = top + 330;
    for (auto [n, c] : std::initializer_list<std::pair<int, const char*>>{
             {100, "Utilidad antes de adiciones y deducciones"}, {101, "Pérdida antes de adiciones y deducciones"},
             {103, "(+) Adiciones para determinar la renta imponible"},
             {105, "(-) Deducciones para determinar la renta imponible"}, {106, "Renta neta del ejercicio"},
             {107, "Pérdida del ejercicio"}, {120, "Ingresos Exonerados"},
             {108, "(-) Pérdidas netas compensables de ejercicios anteriores"}, {150, "Inversión en la Amazonía"},
             {110, "Renta Neta Imponible"}, {113, "Total Impuesto a la Renta"}, {111, "Saldo de pérdidas no compensadas"}})
        y = fila(p, 300, y, et, n, c);
    y += 120;
    y = fila(p, 300, y, et, 610, "Cálculo coeficiente ó porcentaje-Pagos a cuenta mensual del Impto. a la Renta");
    y += 120;
    marco(p, "", 300, y, 8200, 650, "FrameArrastre2005");
    etiqueta(p, "Seleccionar sistema de arrastre de pérdidas del ejercicio 2007", 480, y + 230, 5400);
    opciones(p, "OptArrastre2005", 6000, y + 200, 1000, 900);
    // The total balance of the losses of earlier years, kept for the taxable income.
    campo(p, "TxtTotalSaldo", 0, 0, 10);
    modelo_.Campo("TxtTotalSaldo").SetVisible(false);
}

void Frm943::paginaCreditos(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180;
    marco(p, "CREDITOS CONTRA EL IMPUESTO A LA RENTA", 90, top, W, 6300, "frame1(3)");
    const int et = 7400;
    int y = top + 330;
    auto titulo = [&](const char* t) {
        etiqueta(p, t, 300, y + 30, 4000)->SetFont("MS Sans Serif", 8, true);
        y += kPaso;
    };
    titulo("Créditos sin Devolución");
    for (auto [n, c] : std::initializer_list<std::pair<int, const char*>>{
             {123, "(-) Crédito por impuesto a la Renta de fuente extranjera"}, {136, "(-) Crédito por reinversiones"},
             {134, "(-) Crédito por Inversión y/o Reinversión - Ley del Libro"},
             {126, "(-) Pago a cuenta del impuesto a la Renta acreditados contra el ITAN"},
             {125, "(-) Otros créditos sin derecho a devolución"}, {504, "SUBTOTAL (Cas. 113 - (123+136+134+126+125))"}})
        y = fila(p, 300, y, et, n, c);
    titulo("Créditos con devolución");
    for (auto [n, c] : std::initializer_list<std::pair<int, const char*>>{
             {127, "(-) Saldo a favor no aplicado del ejercicio anterior"}, {128, "(-) Pagos a cuenta mensuales del ejercicio"},
             {130, "Retenciones de renta de tercera categoría"},
             {124, "Ley 28843 (No incluir monto compensado contra pagos a cta. de Rta.)"},
             {129, "(-) Otros créditos con derecho a devolución"}, {506, "SUBTOTAL ( Cas 504 - Cas (127+128+130+124+129)"},
             {131, "Pagos del ITAN (No incluir monto compensado contra pagos a cta. de Rta.)"}})
        y = fila(p, 300, y, et, n, c);
    titulo("Otros");
    fila(p, 300, y, et, 279, "Saldo del ITAN no aplicado como crédito");
}

void Frm943::paginaDeuda(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180;
    marco(p, "DEUDA TRIBUTARIA", 90, top, W, 6900, "frame1(4)");
    const int et = 6000;
    int y = top + 300;
    auto* a = etiqueta(p, "Imp. Renta 3ra.", 300 + et + 400, y, 1800);
    a->SetAlignment(2);
    auto* b = etiqueta(p, "ITF", 300 + et + 2900, y, 1800);
    b->SetAlignment(2);
    y += kPaso;
    etiqueta(p, "Saldo a favor del contribuyente :", 300, y + 30, 3000);
    etiqueta(p, "1.- Devolución   2.- Aplic. F. P.", 3300, y + 30, 2700);
    etiqueta(p, "137", 300 + et, y + 30, 360)->SetAlignment(2);
    caja(p, 137, 300 + et + 400, y, 500);
    y += kPaso;
    y = fila(p, 300, y, et, 138, "Saldo a favor del contribuyente");
    y = fila2(p, 300, y, et, 139, 161, "Saldo a favor del fisco");
    y = fila(p, 300, y, et, 140, "Importe de la deuda");
    y = fila(p, 300, y, et, 142, "Actualización del Saldo");
    y = fila2(p, 300, y, et, 505, 565, "Total Deuda Tributaria");
    y = fila(p, 300, y, et, 141, "(-) Saldo a favor del exportador");
    y = fila2(p, 300, y, et, 144, 163, "(-) Pagos realizados antes de presentar este formulario");
    y = fila2(p, 300, y, et, 145, 164, "(+) Interés moratorio");
    y = fila2(p, 300, y, et, 146, 165, "SALDO DE LA DEUDA TRIBUTARIA");
    y = fila2(p, 300, y, et, 180, 181, "IMPORTE A PAGAR");
    y += 150;
    marco(p, "Forma de Pago", 300, y, 8000, 1800);
    formaDePago_ = new ui::VXQFormaDePago(p);
    formaDePago_->Move(450, y + 270, 7700, 1400);
    nombrados_["FormaDePagoVXQ1"] = formaDePago_;
    catalogo_ = std::make_unique<ui::ParamCatalogue>(Prog().goBaseDatos);
    enlazaFormaDePago();
}

// The payment control shows the model's payment at every change, and the user's choice reaches
// the model as it is made.
void Frm943::enlazaFormaDePago() {
    model::FormaDePago& m = modelo_.FormaDePagoVXQ1;
    ui::VXQFormaDePago* c = formaDePago_;
    auto aplica = [c, &m] {
        if (c->formapago() != m.formapago()) c->SetFormapago(m.formapago());
        if (c->banco() != m.banco()) c->SetBanco(m.banco());
        if (c->numcheque() != m.numcheque()) c->SetNumcheque(m.numcheque());
        if (c->importe() != m.importe()) c->SetImporte(m.importe());
    };
    m.Vista = aplica;
    c->OnChange = [c, &m] {
        m.SetFormapago(c->formapago());
        m.SetBanco(c->banco());
        m.SetNumcheque(c->numcheque());
    };
    aplica();
}

void Frm943::paginaComplementaria(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180, H = t1->Height() - top - 90;
    ui::TabControl* t4 = pestanas(p, "SSTab4", 90, top, W, H);
    const int y0 = t4->TabHeight() + 120;
    const int ancho = W - 240;
    const int mitad = (ancho - 120) / 2;

    // Información general.
    QWidget* g = t4->Page(0);
    int y = y0;
    marco(g, "Datos del contador", 120, y, mitad, 2000, "fraContador");
    etiqueta(g, "Apellidos :", 300, y + 330, 1300);
    campo(g, "TxtNombreA", 1600, y + 300, mitad - 1650);
    etiqueta(g, "Nombres :", 300, y + 660, 1300);
    campo(g, "TxtNombreN", 1600, y + 630, mitad - 1650);
    etiqueta(g, "Código de zona de la colegiatura o registro :", 300, y + 990, 3500);
    combo(g, "CmbZona", 3800, y + 960, mitad - 3850)->OnKeyPress = [this](int& k) { logica_->CmbZona_KeyPress(k); };
    caja(g, 209, 3800, y + 960, 400);
    fila(g, 300, y + 1290, 1900, 208, "RUC :", 1500);
    etiqueta(g, "C. P. C.  Nro. :", 300, y + 1650, 1300);
    caja(g, 211, 1600, y + 1620, 1300)->SetAlignment(0);
    etiqueta(g, "C. M. A.  Nro. :", 3100, y + 1650, 1300);
    caja(g, 212, 4400, y + 1620, 1300)->SetAlignment(0);
    marco(g, "Datos del representante legal", 240 + mitad, y, mitad, 2000, "fraRepLegal");
    etiqueta(g, "Tip. doc.", 420 + mitad, y + 330, 1300);
    combo(g, "cboTipDocRepLegal", 1720 + mitad, y + 300, 3000);
    caja(g, 225, 4800 + mitad, y + 300, 400);
    etiqueta(g, "Doc. identidad", 420 + mitad, y + 660, 1300);
    caja(g, 226, 1720 + mitad, y + 630, 1800)->SetAlignment(0);
    etiqueta(g, "Apellidos :", 420 + mitad, y + 990, 1300);
    campo(g, "txtApellidoRL", 1720 + mitad, y + 960, mitad - 1650);
    etiqueta(g, "Nombres :", 420 + mitad, y + 1320, 1300);
    campo(g, "txtNombreRL", 1720 + mitad, y + 1290, mitad - 1650);
    y += 2120;
    marco(g, "Información de personal discapacitado empleado", 120, y, mitad, 1350, "fraDiscapacitados");
    int yy = fila(g, 300, y + 300, mitad - 2600, 289, "Número empleado de personal discapacitado", 1700);
    yy = fila(g, 300, yy, mitad - 2600, 290, "Total remuneración a discapacitados", 1700);
    fila(g, 300, yy, mitad - 2600, 291, "Porcentaje de personal con discapacidad contratado", 1700);
    marco(g, "Monto de ingresos anuales no considerados", 240 + mitad, y, mitad, 1350, "fraIngresosAnuales");
    etiqueta(g, "¿Es parte de un contrato de colaboración empresarial o asociación?", 420 + mitad, y + 300, mitad - 2000, 500)
        ->SetWordWrap(true);
    opciones(g, "OptIngAnual", 240 + 2 * mitad - 1600, y + 300);
    fila(g, 420 + mitad, y + 900, mitad - 2600, 215, "Monto de ingresos", 1700);
    y += 1470;
    marco(g, "Instrumentos financieros derivados", 120, y, ancho, 1400, "fraDerivados");
    auto* derivados = etiqueta(g,
                               "¿Ha obtenido Pérdida del ejercicio por instrumentos financieros derivados con fines distintos "
                               "a los de cobertura?",
                               300, y + 330, ancho - 2200);
    opciones(g, "optIns", ancho - 1500, y + 300, 700, 650, derivados);
    marco(g, "", 240, y + 650, 7800, 650, "fraArrPer");
    etiqueta(g, "Seleccionar sistema de arrastre de perdidas del ejercicio 2007", 420, y + 880, 5200);
    opciones(g, "optSistema", 5700, y + 850, 900, 800);

    const int gh = H - y0 - 1200;
    // Retención 4.1 % - distribución de utilidades.
    QWidget* r = t4->Page(1);
    lista(r, "dtaDistribucionUtilidades", "grdDistribucion", 120, y0 + 60, ancho, gh);
    botonesLista(r, "cmdDistribucion", 4, 120, y0 + gh + 180);
    // Pérdidas extraordinarias.
    QWidget* pe = t4->Page(2);
    etiqueta(pe, "¿ Ha sufrido pérdidas extraordinarias por caso fortuito, fuerza mayor o delitos cometidos en su perjuicio durante el 2007 ?", 120, y0 + 90, 10500);
    opciones(pe, "OptPerdidaExtraord", 10800, y0 + 60);
    lista(pe, "dtaPerdidasExtraord", "grdPerdidasExtraord", 120, y0 + 420, ancho, gh - 360);
    botonesLista(pe, "cmdPerdidasExtraord", 3, 120, y0 + gh + 180);
    // Gastos con no domiciliados.
    QWidget* nd = t4->Page(3);
    etiqueta(nd, "Ingresar datos de los no domiciliados :", 120, y0 + 90, 4000);
    lista(nd, "dtaNoDomiciliados", "grdGastos", 120, y0 + 420, ancho, gh - 360);
    botonesLista(nd, "cmdNoDomic", 3, 120, y0 + gh + 180);
    etiqueta(nd, "Total no sujeto a Retención :", ancho - 4600, y0 + gh + 210, 2600);
    campo(nd, "txtTotalNoSujeto", ancho - 1900, y0 + gh + 180, 2000)->SetLocked(true);
    // Vehículos.
    QWidget* ve = t4->Page(4);
    etiqueta(ve, "¿Realizará nueva identificación de vehículos?", 120, y0 + 90, 3800);
    opciones(ve, "optAutos", 4000, y0 + 60);
    etiqueta(ve, "Ingresos Netos Anuales del Ejercicio Anterior :", 120, y0 + 420, 6500);
    etiqueta(ve, "876", 7000, y0 + 420, 360);
    caja(ve, 876, 7400, y0 + 390, 1800);
    etiqueta(ve, "Total de vehículos asignados a actividades de dirección, representación y administración :", 120, y0 + 750,
             6500);
    etiqueta(ve, "877", 7000, y0 + 750, 360);
    caja(ve, 877, 7400, y0 + 720, 1800);
    lista(ve, "dtaVehiculos", "grdVehiculos", 120, y0 + 1100, ancho, gh - 1040);
    botonesLista(ve, "cmdVehiculos", 3, 120, y0 + gh + 180);
    // Socios.
    QWidget* so = t4->Page(5);
    marco(so, "", 120, y0, 10, 10, "frame1(8)")->SetVisible(false);
    for (int n : {1, 2, 3, 4, 245, 249, 264}) caja(so, n, 120, y0, 10)->SetVisible(false);
    lista(so, "dtaSocios", "grdPricipalesSocios", 120, y0 + 60, ancho, gh);
    botonesLista(so, "cmdSocios", 4, 120, y0 + gh + 180);
    // Alquileres.
    QWidget* al = t4->Page(6);
    for (int n : {5, 6, 12}) caja(al, n, 120, y0, 10)->SetVisible(false);
    lista(al, "dtaAlquileres", "grdAlquileres", 120, y0 + 60, ancho, gh);
    botonesLista(al, "cmdAlquileres", 3, 120, y0 + gh + 180);
    for (int n : {854, 856, 858}) caja(p, n, 0, 0, 10)->SetVisible(false);
    // Mermas y desmedros.
    ui::TabControl* t6 = pestanas(t4->Page(7), "SSTab6", 120, y0, ancho, H - y0 - 120);
    const int y6 = t6->TabHeight() + 120, g6 = t6->Height() - y6 - 900;
    preguntaConLista(t6->Page(0), "¿ Ha deducido gastos por mermas en el ejercicio gravable 2007 ?", 5600, "OptMermas", "dtaMermas", "grdMermas",
                     "cmdMermas", y6, ancho, g6);
    preguntaConLista(t6->Page(1), "¿ Ha deducido gastos por desmedros en el ejercicio gravable 2007 ?", 5600, "OptDesmedros", "dtaDesmedros", "grdDesmedros",
                     "cmdDesmedros", y6, ancho, g6);
    // Operaciones financieras.
    ui::TabControl* t7 = pestanas(t4->Page(8), "SSTab7", 120, y0, ancho, H - y0 - 120);
    const int y7 = t7->TabHeight() + 120, g7 = t7->Height() - y7 - 900;
    preguntaConLista(t7->Page(0), "¿Durante el 2007 le han administrado sus operaciones financieras?", 6000, "OptOperFinAdmin",
                     "dtaOperAdministradas", "grdOperAdministradas", "cmdOperAdminis", y7, ancho, g7);
    preguntaConLista(t7->Page(1), "¿Durante el 2007 ha administrado operaciones financieras que correspondan a terceros?", 7600, "OptOperAdminFin",
                     "dtaAdministradorOper", "grdAdmistOperaciones", "cmdAdministradorOper", y7, ancho, g7);
    // Regalías.
    QWidget* re = t4->Page(9);
    etiqueta(re, "¿ Ha devengado Regalías a Beneficiarios Domiciliados durante el ejercicio 2007?", 120, y0 + 90, 7000);
    opciones(re, "OptRegalias", 7300, y0 + 60);
    lista(re, "dtaRegalias", "grdRegalias", 120, y0 + 420, ancho, gh - 360);
    botonesLista(re, "cmdRegalias", 3, 120, y0 + gh + 180);
}

void Frm943::paginaItf(QWidget* p) {
    ui::TabControl* t1 = Tab("SSTab1");
    const int top = t1->TabHeight() + 90;
    const int W = t1->Width() - 180;
    marco(p, "Impuesto a las Transacciones Financieras", 90, top, W, 2500);
    int y = top + 330;
    for (auto [n, c] : std::initializer_list<std::pair<int, const char*>>{
             {155, "Monto total de pagos realizados en el ejercicio gravable"},
             {156, "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago"},
             {157, "Pago efectuados con otros medios de pago"},
             {158, "15% sobre el total de pagos realizados en el ejercicio gravable"},
             {159, "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos"},
             {160, "ITF - Impuesto a Pagar - Base Imponible x  0.08 % x 2"}})
        y = fila(p, 300, y, 7400, n, c);
}

// ---- events --------------------------------------------------------------------------------------

void Frm943::Form_Load() {
    SetMousePointer(11);
    formaDePago_->SetCatalogue(catalogo_.get());
    logica_->Form_Load();
    // The loading fills the grids' value lists after it has bound the lists.
    for (const auto& l : listas_->Todas())
        if (l->Vista) l->Vista();
    formaDePago_->SetEnabled(modelo_.Control("frame1(4)").Enabled());
    SetMousePointer(0);
}

void Frm943::Form_Activate() {
    modelo_.Tab("SSTab2").SetTabVisible(5, false);
    if (!modelo_.AlgunCambio) {
        if (modelo_.bHistorico && modelo_.Campo("TxtNumOrdenE(0)").Enabled()) modelo_.PideFoco("TxtNumOrdenE(0)");
        if (logica_->servicios.ActualizaBarraEstado)
            logica_->servicios.ActualizaBarraEstado(modelo_.sRuc, modelo_.sRazon, Prog().gsPeriodo, Prog().gsFormulario);
    }
    if (modelo_.iAccion == 0) {
        if (modelo_.Combo("CmbRuc").Enabled()) modelo_.PideFoco("CmbRuc");
    } else if (modelo_.Campo("TxtTelefono").Enabled()) {
        modelo_.PideFoco("TxtTelefono");
    }
    modelo_.Campo("TxtUbigeo").SetTexto(Prog().gsUbigeo);
}

void Frm943::mousePressEvent(QMouseEvent* e) {
    logica_->Form_Click();
    ui::Form::mousePressEvent(e);
}

void Frm943::focusInEvent(QFocusEvent* e) {
    logica_->Form_Click();
    ui::Form::focusInEvent(e);
}

void Frm943::Form_QueryUnload(int& cancel, int unloadMode) {
    if (unloadMode != ui::vbFormControlMenu) return;
    if (!logica_->CmdCancelar_Click()) {
        cancel = 1;
        return;
    }
    sueltaListas();
}

void Frm943::keyPressEvent(QKeyEvent* e) {
    if (core::TeclaAyuda(*e, modelo_.HelpContextID)) return;
    ui::Form::keyPressEvent(e);
}

// Closing an existing or sent declaration gives the list of current declarations back to the user.
void Frm943::Form_Unload(int&) {
    if (modelo_.iAccion != 1) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "FrmContAbrir") w->setEnabled(true);
}

void Frm943::sueltaListas() {
    for (auto& [n, g] : grids_) g->SetDataSource(nullptr);
    for (auto& [n, d] : datos_) d->Close();
}

void Frm943::cierra() {
    sueltaListas();
    Unload();
}

bool Frm943::CmdGrabar_Click() {
    SetMousePointer(11);
    const bool guardada = grabacion_->CmdGrabar_Click();
    SetMousePointer(0);
    return guardada;
}

void Frm943::CmdCancelar_Click() {
    if (logica_->CmdCancelar_Click()) cierra();
}

// ---- the router's window --------------------------------------------------------------------------

Frm943Hijo::Frm943Hijo() : form_(std::make_unique<Frm943>(Prog().goPrincipal)) {}

Frm943Hijo::~Frm943Hijo() = default;

namespace {

// The properties the opener gives the declaration form, on its model.
const core::TablaPropiedades<DeclaracionModelo>& PropiedadesDeclaracion() {
    using M = DeclaracionModelo;
    static const core::TablaPropiedades<M> tabla = {
        core::Entero("iAccion", &M::iAccion),
        core::TextoSinBlancos("sRuc", &M::sRuc),
        core::Texto("sRazon", &M::sRazon),
        core::Logico("bHistorico", &M::bHistorico),
        core::Texto("sCorrel", &M::sCorrel),
        core::Texto("sNumControl", &M::sNumControl),
        core::SoloLectura(core::Logico("AlgunCambio", &M::AlgunCambio)),
    };
    return tabla;
}

}  // namespace

void Frm943Hijo::Asigna(std::string_view propiedad, const vb::Variant& valor) {
    core::AsignaPropiedad(PropiedadesDeclaracion(), form_->Modelo(), propiedad, valor);
}

vb::Variant Frm943Hijo::Lee(std::string_view propiedad) const {
    return core::LeePropiedad(PropiedadesDeclaracion(), form_->Modelo(), propiedad);
}

void Frm943Hijo::MuestraModal() {
    try {
        form_->ShowModal();
    } catch (const jet::Error& e) {
        // An opening that fails is reported and abandoned.
        ui::MsgBox(std::string(common::kTextoErrorNumero) + std::to_string(e.Number()) + "\n" + e.Description(),
                   ui::vbCritical, form_->Modelo().Caption);
        form_->Unload();
    }
}

// ---- the open declaration --------------------------------------------------------------------------

core::ClaveAbierta Frm943Hijo::Clave() const {
    const DeclaracionModelo& m = form_->Modelo();
    return {m.sRuc, Prog().gsPeriodo, Prog().gsFormulario, m.bHistorico, m.sCorrel};
}

void Frm943Hijo::RefrescaLista(std::string_view lista) { form_->Listas().Lista(lista).Refresca(); }

long Frm943Hijo::FilasLista(std::string_view lista) const { return form_->Listas().Lista(lista).RecordCount(); }

// The item joins the model's value list of the column, from which the grid's column takes its
// items whenever the list shows itself; the list shows itself at once.
void Frm943Hijo::AgregaItemValor(std::string_view grid, int columna, const vb::Variant& valor,
                                 const std::string& texto) {
    questions::ListaDetalle* l = form_->Listas().Busca(grid);
    const auto& columnas = l ? l->Def().columnas : std::vector<questions::ColumnaLista>{};
    if (!l || !vb::EqualsNoCase(l->Def().grid, grid) || columna < 0 ||
        static_cast<std::size_t>(columna) >= columnas.size() ||
        columnas[static_cast<std::size_t>(columna)].valores.empty())
        throw std::out_of_range("no value list in column " + std::to_string(columna) + " of " + std::string(grid));
    form_->Modelo().ValoresColumna[columnas[static_cast<std::size_t>(columna)].valores].push_back(
        {valor.toText(), texto});
    if (l->Vista) l->Vista();
}

void Frm943Hijo::EscribeCasilla(int casilla, const std::string& texto) {
    form_->Modelo().TxtValor(casilla).SetTexto(texto);
}

void Frm943Hijo::MarcaCambio() { form_->Modelo().MarcaCambio(); }

}  // namespace form
