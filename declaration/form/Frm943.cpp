#include "form/Frm943.h"

#include <QApplication>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <optional>

#include <utility>

#include "balance/ui/PestanaBalance.h"
#include "calc/MotorCalculo.h"
#include "save/Grabacion.h"
#include "form/EnlazaCasillas.h"
#include "form/Frm943Disposicion.h"
#include "form/FrmConsist.h"
#include "questions/Cuestionario.h"
#include "questions/ListaNoDomiciliados.h"
#include "questions/Listas.h"
#include "questions/Navegacion.h"
#include "core/Ayuda.h"
#include "core/Configuracion.h"
#include "core/Programa.h"
#include "core/Propiedades.h"
#include "common/RejillaLista.h"
#include "common/Sentencias.h"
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
#include "ui/Layout.h"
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

QColor Color(std::uint32_t c) {
    switch (c) {
        case model::kCaraBoton: return ui::ButtonFace();
        case model::kBarraDesplaza: return ui::RGB(200, 200, 200);
        default: return ui::RGB(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
    }
}

// What a text field shows of its model besides its text and its enabled and visible states.
enum Muestra : unsigned { kBloqueo = 1, kColor = 2, kLongitud = 4 };

// Binds a text field to its model both ways: the model's changes are shown at once, the user's
// typing goes into the model.
template <unsigned muestra, class Caja>
void EnlazaTexto(Caja& caja, model::CampoTexto& m) {
    Caja* t = &caja;
    auto aplica = [t, &m] {
        t->SetText(m.Texto());
        t->SetEnabled(m.Enabled());
        t->SetVisible(m.Visible());
        if constexpr ((muestra & kBloqueo) != 0) t->SetLocked(m.Locked());
        if constexpr ((muestra & kColor) != 0) t->SetBackColor(Color(m.BackColor()));
        if constexpr ((muestra & kLongitud) != 0) t->SetMaxLength(m.MaxLength());
    };
    m.Vista = aplica;
    t->OnChange = [t, &m] { m.SetTexto(t->Text()); };
    aplica();
}

}  // namespace

// ---- construction --------------------------------------------------------------------------------

Frm943::Frm943(QWidget* parent) : ui::Form(parent) {
    SetCaption(modelo_.Caption);
    SetFixedDialog(true);
    // The period and form number of the run complete the declaration key the logic filters by.
    modelo_.sPeriodo = Prog().gsPeriodo;
    modelo_.sFormulario = Prog().gsFormulario;
    logica_ = std::make_unique<model::Declaracion>(modelo_, Prog().goBaseDatos);
    // The calculation engine reacts to every change of a box and serves the loading.
    motor_ = std::make_unique<calc::MotorCalculo>(modelo_, Prog().goBaseDatos);
    calc::MotorCalculo* motor = motor_.get();
    logica_->servicios.Calcular113 = [motor] { motor->Calcular113(); };
    logica_->servicios.Calcular128 = [motor](int n) { motor->Calcular128(n); };
    logica_->servicios.Calcular131 = [motor](int n) { motor->Calcular131(n); };
    logica_->servicios.Calcular505_138y139 = [motor] { motor->Calcular505_138y139(); };
    logica_->servicios.Calcular504 = [motor] { motor->Calcular504(); };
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
    balance_ = std::make_unique<balance::PestanaBalance>(modelo_, Prog().goBaseDatos);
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
        if (ui::Control* c = ControlDe(nombre)) c->SetFocus();
    };
    modelo_.OnDevuelveFoco = [this](const std::string& nombre) {
        if (ui::Control* c = ControlDe(nombre)) c->SetFocusRefused();
    };
}

ui::Control* Frm943::ControlDe(const std::string& nombre) const {
    if (nombre.rfind("TxtValor(", 0) == 0) return TxtValor(std::stoi(nombre.substr(9)));
    return dynamic_cast<ui::Control*>(Widget(nombre));
}

Frm943::~Frm943() {
    // The handlers and the engine detach themselves from the model before the model goes.
    navegacion_->SSTab4_GotFocus = nullptr;
    balance_.reset();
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

// ---- construction from the layout ---------------------------------------------------------------

namespace {

// The grids and the data controls whose rows they show.
const std::map<std::string, std::string, std::less<>> kDatosDeRejilla = {
    {"grdBalanceAPP", "dtaBalanceAPP"},
    {"grdMineria", "dtaMineria"},
    {"grdHidrocarburos", "dtaHidrocarburos"},
    {"grdDistribucion", "dtaDistribucionUtilidades"},
    {"grdPerdidasExtraord", "dtaPerdidasExtraord"},
    {"grdGastos", "dtaNoDomiciliados"},
    {"grdVehiculos", "dtaVehiculos"},
    {"grdPricipalesSocios", "dtaSocios"},
    {"grdAlquileres", "dtaAlquileres"},
    {"grdMermas", "dtaMermas"},
    {"grdDesmedros", "dtaDesmedros"},
    {"grdOperAdministradas", "dtaOperAdministradas"},
    {"grdAdmistOperaciones", "dtaAdministradorOper"},
    {"grdRegalias", "dtaRegalias"},
};

// An element of a control array: its base name and index ("cmdMermas(2)": "cmdMermas", 2).
std::optional<std::pair<std::string, int>> ElementoDe(const std::string& nombre) {
    const auto p = nombre.find('(');
    if (p == std::string::npos) return std::nullopt;
    return std::pair{nombre.substr(0, p), std::stoi(nombre.substr(p + 1))};
}

}  // namespace

void Frm943::construye() {
    Move(kVentanaFrm943.x, kVentanaFrm943.y, kVentanaFrm943.ancho, kVentanaFrm943.alto);
    const std::vector<ui::LayoutRow> filas = DisposicionFrm943(modelo_);
    disposicion_ = std::make_unique<ui::Layout>(this, filas);
    catalogo_ = std::make_unique<ui::ParamCatalogue>(Prog().goBaseDatos);
    std::vector<std::string> grupos;
    for (const ui::LayoutRow& f : filas) {
        enlazaControl(f);
        if (f.kind != ui::Kind::OptionButton) continue;
        const std::string grupo = ElementoDe(f.name)->first;
        if (std::find(grupos.begin(), grupos.end(), grupo) == grupos.end()) grupos.push_back(grupo);
    }
    std::map<std::string, std::string> preguntas(PreguntasDeGrupos().begin(), PreguntasDeGrupos().end());
    for (const std::string& g : grupos) {
        auto p = preguntas.find(g);
        enlazaOpciones(g, p == preguntas.end() ? nullptr : &disposicion_->Get<ui::Label>(p->second));
    }
    // What the table hides stays so after the model's first view of it; what it locks is locked in
    // the model, so that no later view of the field (a list writing its total) unlocks it.
    for (const ui::LayoutRow& f : filas) {
        auto* c = dynamic_cast<ui::Control*>(&disposicion_->Get<QWidget>(f.name));
        if (!c) continue;
        if (!f.props.visible) c->SetVisible(false);
        if (!f.props.enabled) disenoDeshabilitado(f);
        if (f.props.locked && f.kind == ui::Kind::TextBox) {
            const auto elemento = ElementoDe(f.name);
            if (elemento && elemento->first == "TxtValor") modelo_.TxtValor(elemento->second).SetLocked(true);
            else modelo_.Campo(f.name).SetLocked(true);
        }
    }

    modelo_.Campo("TxtUbigeo").SetEnabled(false);   // only the place picker writes it
    // The total balance of the losses of earlier years, kept for the taxable income.
    modelo_.Campo("TxtTotalSaldo").SetVisible(false);
    auto& zona = disposicion_->Get<ui::ComboBox>("CmbZona");
    zona.OnKeyPress = [this](int& k) { logica_->CmbZona_KeyPress(k); };
    disposicion_->Get<ui::CommandButton>("CmdZona1").OnClick = [this] { cuestionario_->CmdZona1_Click(); };
    enlazaBalance();
    formaDePago_ = &disposicion_->Get<ui::VXQFormaDePago>("FormaDePagoVXQ1");
    enlazaFormaDePago();
    cmdValidar_ = &disposicion_->Get<ui::CommandButton>("CmdValidar");
    cmdGrabar_ = &disposicion_->Get<ui::CommandButton>("CmdGrabar");
    cmdCancelar_ = &disposicion_->Get<ui::CommandButton>("CmdCancelar");
    cmdValidar_->OnClick = [this] { Validar(modelo_, Prog().goBaseDatos, this); };
    cmdGrabar_->OnClick = [this] { CmdGrabar_Click(); };
    cmdCancelar_->OnClick = [this] { CmdCancelar_Click(); };
    // The ten complementary tabs do not fit one row: the strip scrolls.
    if (auto* barra = Tab("SSTab4")->findChild<QTabBar*>()) barra->setUsesScrollButtons(true);
}

// A control the table makes disabled starts so in the model, which every view of it follows; a
// numbered box or a combo also in the button-face colour, as a question's answer closes them.
void Frm943::disenoDeshabilitado(const ui::LayoutRow& f) {
    using ui::Kind;
    const auto elemento = ElementoDe(f.name);
    switch (f.kind) {
        case Kind::TextBox:
            if (elemento && elemento->first == "TxtValor") {
                modelo_.TxtValor(elemento->second).SetEnabled(false);
                modelo_.TxtValor(elemento->second).SetBackColor(model::kCaraBoton);
            } else {
                modelo_.Campo(f.name).SetEnabled(false);
            }
            break;
        case Kind::ComboBox:
            modelo_.Combo(f.name).SetEnabled(false);
            modelo_.Combo(f.name).SetBackColor(model::kCaraBoton);
            break;
        case Kind::CheckBox: modelo_.Check(f.name).SetEnabled(false); break;
        case Kind::OptionButton: modelo_.Opcion(elemento->first).SetEnabled(elemento->second, false); break;
        default: modelo_.Control(f.name).SetEnabled(false); break;
    }
}

// A control of the layout bound to the model's element of its name.
void Frm943::enlazaControl(const ui::LayoutRow& f) {
    using ui::Kind;
    QWidget& w = disposicion_->Get<QWidget>(f.name);
    const auto elemento = ElementoDe(f.name);
    if (f.kind == Kind::TextBox && elemento && elemento->first == "TxtValor") {
        enlazaCaja(static_cast<ui::TextBox&>(w), elemento->second);
        return;
    }
    nombrados_[f.name] = &w;
    switch (f.kind) {
        case Kind::TextBox: enlazaCampo(static_cast<ui::TextBox&>(w), f.name); break;
        case Kind::MaskEdBox: enlazaFecha(static_cast<ui::MaskEdBox&>(w), f.name); break;
        case Kind::CheckBox: enlazaCheck(static_cast<ui::CheckBox&>(w), f.name); break;
        case Kind::ComboBox: enlazaCombo(static_cast<ui::ComboBox&>(w), f.name); break;
        case Kind::TabControl: enlazaPestanas(static_cast<ui::TabControl&>(w), f.name); break;
        // The question labels of the array Label1 and every frame follow the model's element.
        case Kind::Label:
            if (elemento && elemento->first == "Label1") enlaza(&w, modelo_.Control(f.name));
            break;
        case Kind::Frame: enlaza(&w, modelo_.Control(f.name)); break;
        case Kind::CommandButton: {
            auto& b = static_cast<ui::CommandButton&>(w);
            enlaza(&b, modelo_.Control(f.name));
            // The buttons of a list: "&Nuevo", "&Modificar", "&Eliminar" and "&Importar" by index.
            if (questions::ListaDetalle* l = elemento ? listas_->Busca(elemento->first) : nullptr)
                b.OnClick = [l, i = elemento->second] { l->Click(i); };
            break;
        }
        case Kind::DataGrid: {
            auto& g = static_cast<ui::DataGrid&>(w);
            const std::string& dataControl = kDatosDeRejilla.at(f.name);
            enlaza(&g, modelo_.Control(f.name));
            grids_[dataControl] = &g;
            if (questions::ListaDetalle* l = listas_->Busca(dataControl)) common::EnlazaRejilla(g, *l);
            break;
        }
        default: break;
    }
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

void Frm943::enlazaCaja(ui::TextBox& caja, int n) {
    cajas_[n] = &caja;
    EnlazaTexto<kBloqueo | kColor | kLongitud>(caja, modelo_.TxtValor(n));
}

void Frm943::enlazaCampo(ui::TextBox& campo, const std::string& nombre) {
    EnlazaTexto<kBloqueo | kLongitud>(campo, modelo_.Campo(nombre));
}

void Frm943::enlazaFecha(ui::MaskEdBox& fecha, const std::string& nombre) {
    EnlazaTexto<kColor>(fecha, modelo_.Campo(nombre));
}

void Frm943::enlazaOpciones(const std::string& nombre, ui::Label* pregunta) {
    model::GrupoOpciones& g = modelo_.Opcion(nombre);
    ui::OptionGroup* w = &disposicion_->Group(nombre);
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
}

void Frm943::enlazaCheck(ui::CheckBox& check, const std::string& nombre) {
    ui::CheckBox* c = &check;
    Casilla& m = modelo_.Check(nombre);
    auto aplica = [c, &m] {
        c->SetValue(m.Valor());
        c->SetEnabled(m.Enabled());
        c->SetVisible(m.Visible());
    };
    m.Vista = aplica;
    c->OnClick = [c, &m] { m.SetValor(c->Value()); };
    aplica();
}

void Frm943::enlazaCombo(ui::ComboBox& combo, const std::string& nombre) {
    ui::ComboBox* c = &combo;
    model::Lista& m = modelo_.Combo(nombre);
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
}

void Frm943::enlazaPestanas(ui::TabControl& pestanas, const std::string& nombre) {
    ui::TabControl* t = &pestanas;
    model::Pestanas& m = modelo_.Tab(nombre);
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
    t->OnBroughtForward = [t, &m] { m.MuestraTab(t->Tab()); };
    aplica();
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

// ---- events --------------------------------------------------------------------------------------

void Frm943::Form_Load() {
    SetMousePointer(11);
    formaDePago_->SetCatalogue(catalogo_.get());
    logica_->Form_Load();
    // The loading fills the grids' value lists after it has bound the lists.
    for (const auto& l : listas_->Todas())
        if (l->Vista) l->Vista();
    if (balance_->Vista) balance_->Vista();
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
    } catch (const std::exception& e) {
        // An opening that fails is reported and abandoned.
        common::MuestraFalla(e, form_->Modelo().Caption);
        form_->Unload();
    }
}

// ---- the open declaration --------------------------------------------------------------------------

common::ClaveDeclaracion Frm943Hijo::Clave() const { return form_->Modelo().Clave(); }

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
