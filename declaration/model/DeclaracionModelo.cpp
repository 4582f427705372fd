/*
 * Holds the form's controls as observable objects (elements, text fields, option groups, check
 * boxes, lists, tab sets, payment rows) and the DeclaracionModelo that builds them and finds them
 * by box number or name. Each setter compares with the stored value and returns early when it is
 * unchanged, so Notifica and the control's handler run only on a real change. The constructor
 * creates a text field for each catalogue box that has one, plus the option groups, check boxes,
 * combos and tab sets, and sets their design-time looks. Fields and controls asked for by a name
 * not yet known are created on request until Sella succeeds; after that an unknown name throws. A
 * box's stored answer is read from, or written back into, the control named in its catalogue row,
 * according to the row's espejo kind.
 */
#include "DeclaracionModelo.h"

#include <algorithm>
#include <stdexcept>

#include "common/Casillas.h"
#include "common/Importes.h"
#include "core/EstadoPrograma.h"
#include "vb/vb.h"

namespace model {

namespace {

// The numbers of the catalogue's rows that satisfy `cumple`, ascending.
template <class F>
std::vector<int> Numeros(F cumple) {
    // Each catalogue row covers the numbers from c.numero to c.Ultima(). A row with numero 10 and
    // Ultima() 12 adds 10, 11 and 12; a row whose Ultima() is below numero adds nothing.
    std::vector<int> v;
    for (const common::Casilla& c : common::CatalogoCasillas())
        if (cumple(c))
            for (int n = c.numero; n <= c.Ultima(); ++n) v.push_back(n);
    return v;
}

// Always throws, so it never returns. The reference return type only lets it stand where a
// lookup's result is expected.
const std::string& NoEncontrado(std::string_view clase, std::string_view nombre) {
    throw std::out_of_range(std::string(clase) + " desconocido: " + std::string(nombre));
}

}  // namespace

// ---- Elemento ------------------------------------------------------------------------------------

void Elemento::SetEnabled(bool enabled) {
    // The early return means Notifica is not called when a setter receives the value the element
    // already holds; the same pattern is used by every setter in this file.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Notifica();
}

void Elemento::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    Notifica();
}

void Elemento::SetBackColor(std::uint32_t color) {
    if (backColor_ == color) return;
    backColor_ = color;
    Notifica();
}

// ---- FormaDePago ---------------------------------------------------------------------------------

void FormaDePago::cambia(std::string& campo, std::string_view valor) {
    // The one compare-and-notify step behind the four payment setters below.
    if (campo == valor) return;
    campo = std::string(valor);
    Notifica();
}

void FormaDePago::SetFormapago(std::string_view formapago) { cambia(formapago_, formapago); }
void FormaDePago::SetBanco(std::string_view banco) { cambia(banco_, banco); }
void FormaDePago::SetNumcheque(std::string_view numcheque) { cambia(numcheque_, numcheque); }
void FormaDePago::SetImporte(std::string_view importe) { cambia(importe_, importe); }

// ---- CampoTexto ----------------------------------------------------------------------------------

void CampoTexto::SetTexto(std::string_view texto) {
    // Notifica runs before OnChange. Setting the same text again runs neither, so a box's change
    // handler fires only when its text really differs.
    if (texto_ == texto) return;
    texto_ = std::string(texto);
    Notifica();
    if (OnChange) OnChange();
}

void CampoTexto::SetLocked(bool locked) {
    if (locked_ == locked) return;
    locked_ = locked;
    Notifica();
}

void CampoTexto::SetMaxLength(int length) {
    // A negative length is clamped, so -5 is stored as 0.
    length = std::max(length, 0);
    if (maxLength_ == length) return;
    maxLength_ = length;
    Notifica();
}

// ---- GrupoOpciones -------------------------------------------------------------------------------

GrupoOpciones::GrupoOpciones(std::string nombre, std::vector<std::pair<int, std::string>> botones)
    : nombre_(std::move(nombre)) {
    // A button is identified by its given index, not by its position in the list. Both of its
    // flags start true.
    for (auto& [i, c] : botones) botones_.push_back(Boton{i, std::move(c), true, true});
}

GrupoOpciones::Boton* GrupoOpciones::busca(int indice) {
    // A linear search by index. Indices need not start at 0: OptDecPagMonExt uses 1 and 2. Null
    // means there is no such button, and the callers treat that as absent, disabled or invisible.
    for (auto& b : botones_)
        if (b.indice == indice) return &b;
    return nullptr;
}

const GrupoOpciones::Boton* GrupoOpciones::busca(int indice) const {
    for (const auto& b : botones_)
        if (b.indice == indice) return &b;
    return nullptr;
}

bool GrupoOpciones::Existe(int indice) const { return busca(indice) != nullptr; }

void GrupoOpciones::Selecciona(int indice) {
    // An index with no button is ignored. Reselecting the current one is ignored too, so OnClick
    // runs only on a real change, after Notifica.
    if (!Existe(indice) || seleccion_ == indice) return;
    seleccion_ = indice;
    notifica();
    if (OnClick) OnClick(indice);
}

void GrupoOpciones::Deselecciona(int indice) {
    // Clears only when the given index is the current selection; -1 stands for no selection.
    // OnClick is not run.
    if (seleccion_ != indice) return;
    seleccion_ = -1;
    notifica();
}

void GrupoOpciones::Limpia() {
    // Clears any selection without running OnClick.
    if (seleccion_ == -1) return;
    seleccion_ = -1;
    notifica();
}

void GrupoOpciones::SeleccionInicial(int indice) {
    // Unlike Selecciona, it never runs OnClick, and it notifies even when the index is already
    // selected. The constructor uses it to set the default answers.
    if (!Existe(indice)) return;
    seleccion_ = indice;
    notifica();
}

bool GrupoOpciones::Enabled(int indice) const {
    // An index with no button reads as disabled.
    const Boton* b = busca(indice);
    return b && b->enabled;
}

void GrupoOpciones::SetEnabled(int indice, bool enabled) {
    Boton* b = busca(indice);
    if (!b || b->enabled == enabled) return;
    b->enabled = enabled;
    notifica();
}

// Changes every button, but sends at most one notification for all of them.
void GrupoOpciones::SetEnabled(bool enabled) {
    bool cambio = false;
    for (auto& b : botones_)
        if (b.enabled != enabled) {
            b.enabled = enabled;
            cambio = true;
        }
    if (cambio) notifica();
}

bool GrupoOpciones::Visible(int indice) const {
    const Boton* b = busca(indice);
    return b && b->visible;
}

void GrupoOpciones::SetVisible(int indice, bool visible) {
    Boton* b = busca(indice);
    if (!b || b->visible == visible) return;
    b->visible = visible;
    notifica();
}

// ---- Casilla (check box) -------------------------------------------------------------------------

void Casilla::SetValor(int valor) {
    // OnClick runs only when the value changes, after Notifica.
    if (valor_ == valor) return;
    valor_ = valor;
    Notifica();
    if (OnClick) OnClick();
}

// ---- Lista ---------------------------------------------------------------------------------------

void Lista::AddItem(std::string item) {
    // Always notifies. Duplicate items are kept.
    items_.push_back(std::move(item));
    Notifica();
}

void Lista::Clear() {
    // Resets the selection to -1 without running OnClick.
    items_.clear();
    listIndex_ = -1;
    Notifica();
}

void Lista::SetListIndex(int indice) {
    // -1 is accepted and clears the selection; other values must name an item, so a list of 3
    // items accepts -1 to 2 and throws on 3. OnClick runs only when a real item becomes selected.
    if (indice < -1 || indice >= ListCount()) throw std::out_of_range("índice de lista no válido");
    if (listIndex_ == indice) return;
    listIndex_ = indice;
    Notifica();
    if (indice >= 0 && OnClick) OnClick();
}

// Empty when no item is selected.
std::string Lista::Texto() const { return listIndex_ >= 0 ? items_[static_cast<size_t>(listIndex_)] : std::string(); }

// The item's last ten characters, trimmed. An item ending in "   0000123" gives "0000123"; an item
// shorter than ten characters gives the whole item, trimmed.
std::string Lista::Codigo() const { return vb::Trim(vb::Right(Texto(), 10)); }

void Lista::SetAnchoDesplegable(int caracteres) {
    // Notifies even when the width is unchanged.
    anchoDesplegable_ = caracteres;
    Notifica();
}

// ---- Pestanas ------------------------------------------------------------------------------------

Pestanas::Pestanas(std::vector<std::string> captions)
    : captions_(std::move(captions)),
      visible_(captions_.size(), true),
      enabled_(captions_.size(), true),
      open_(captions_.size(), true) {}

void Pestanas::SetTab(int tab) {
    // OnClick receives the tab that was showing before; MuestraTab below changes the tab without
    // running it.
    if (tab < 0 || tab >= Tabs()) throw std::out_of_range("pestaña no válida");
    if (tab_ == tab) return;
    const int previo = tab_;
    tab_ = tab;
    Notifica();
    if (OnClick) OnClick(previo);
}

void Pestanas::MuestraTab(int tab) {
    if (tab < 0 || tab >= Tabs()) throw std::out_of_range("pestaña no válida");
    if (tab_ == tab) return;
    tab_ = tab;
    Notifica();
}

void Pestanas::SetTabVisible(int tab, bool visible) {
    // at() throws std::out_of_range for a tab index outside the captions.
    if (visible_.at(tab) == visible) return;
    visible_[tab] = visible;
    Notifica();
}

void Pestanas::SetTabEnabled(int tab, bool enabled) {
    if (enabled_.at(tab) == enabled) return;
    enabled_[tab] = enabled;
    Notifica();
}

void Pestanas::SetTabOpen(int tab, bool open) {
    if (open_.at(tab) == open) return;
    open_[tab] = open;
    Notifica();
}

// ---- DetallePyG ----------------------------------------------------------------------------------

std::string& DetallePyG::operator()(int casilla, int detalle) {
    // An 11 × 11 grid: boxes 476 to 486 are the rows and details 430 to 440 the columns, stored
    // row by row. For example, (478, 432) is cell (2 × 11) + 2 = 24.
    if (casilla < 476 || casilla > 486 || detalle < 430 || detalle > 440)
        throw std::out_of_range("gaDetallePyG: subíndice fuera del intervalo");
    return celdas_[static_cast<size_t>((casilla - 476) * 11 + (detalle - 430))];
}

const std::string& DetallePyG::operator()(int casilla, int detalle) const {
    // Shares the bounds check of the non-const overload.
    return const_cast<DetallePyG&>(*this)(casilla, detalle);
}

void DetallePyG::Borrar() {
    for (auto& c : celdas_) c.clear();
}

// A single grid shared by every model, so it outlives any one form.
DetallePyG DeclaracionModelo::gaDetallePyG;

// ---- DeclaracionModelo ---------------------------------------------------------------------------

const std::vector<int>& DeclaracionModelo::NumerosCasilla() {
    // Built once per program, from the catalogue rows that have a box.
    static const std::vector<int> v = Numeros([](const common::Casilla& c) { return c.TieneCaja(); });
    return v;
}

bool DeclaracionModelo::TieneCasilla(int n) {
    const auto& v = NumerosCasilla();
    // The binary search depends on Numeros returning the numbers in ascending order.
    return std::binary_search(v.begin(), v.end(), n);
}

const std::vector<int>& DeclaracionModelo::ListaCasillas() {
    // The order is not ascending (the list ends 876, 877, 610, 481, 483, 120), so it is kept as
    // written and is not searched like NumerosCasilla.
    static const std::vector<int> v = {100, 101, 103, 105, 106, 107, 108, 110, 111, 113, 123, 124, 125, 126,
        127, 128, 129, 130, 131, 134, 136, 137, 138, 139, 140, 141, 142, 144, 145, 146, 150, 155, 156, 157,
        158, 159, 160, 161, 163, 164, 165, 180, 181, 201, 208, 209, 211, 212, 215, 216, 222, 224, 225, 226,
        227, 228, 240, 241, 242, 243, 275, 276, 277, 278, 279, 289, 290, 291, 300, 301, 302, 303, 304, 305,
        306, 307, 308, 310, 311, 313, 314, 315, 316, 317, 325, 326, 327, 328, 329, 330, 331, 332, 333, 335,
        336, 337, 338, 339, 340, 341, 342, 344, 345, 346, 347, 348, 349, 350, 352, 353, 354, 355, 356, 358,
        461, 462, 463, 464, 466, 467, 468, 469, 470, 471, 472, 473, 475, 476, 477, 478, 480, 484, 485, 486,
        487, 489, 490, 492, 493, 504, 505, 506, 565, 876, 877, 610, 481, 483, 120};
    return v;
}

const std::vector<int>& DeclaracionModelo::CasillasRespuesta() {
    static const std::vector<int> v = Numeros([](const common::Casilla& c) { return c.respuesta; });
    return v;
}

DeclaracionModelo::DeclaracionModelo() {
    // The profit-and-loss detail outlives the form: the program's reset clears it.
    static const bool registrado = (core::RegistraReinicio(&BorrarArray), true);
    (void)registrado;
    for (int n : NumerosCasilla()) {
        auto c = std::make_unique<CampoTexto>();
        // Each box's change handler forwards its number. OnCambioCasilla is checked at call time,
        // so it can be assigned after construction.
        c->OnChange = [this, n] {
            if (OnCambioCasilla) OnCambioCasilla(n);
        };
        casillas_.emplace(n, std::move(c));
    }
    // The looks of the boxes at design time: hidden codes, assisted boxes in cyan, read-only boxes.
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        if (!c.TieneCaja()) continue;
        for (int n = c.numero; n <= c.Ultima(); ++n) {
            // These design-time looks apply to every number of a row's range.
            if (c.entrada == common::Entrada::CajaOculta) TxtValor(n).SetVisible(false);
            if (c.asistida) TxtValor(n).SetBackColor(kCian);
            if (c.soloLectura) TxtValor(n).SetLocked(true);
        }
    }

    const std::pair<int, std::string> no{0, "No"}, si{1, "Si"};
    // Insertion order is recorded separately because the map does not keep it; NombresOpciones
    // returns this order.
    auto grupo = [&](const std::string& nombre, std::vector<std::pair<int, std::string>> botones) {
        opciones_.emplace(nombre, std::make_unique<GrupoOpciones>(nombre, std::move(botones)));
        ordenOpciones_.push_back(nombre);
    };
    auto siNo = [&](const std::string& nombre) { grupo(nombre, {no, si}); };
    siNo("OptRectifica");
    siNo("OptITF");
    grupo("OptDomiciliado", {{0, "No Domiciliado"}, {1, "Domiciliado"}});
    siNo("OptActEco");
    siNo("OptAlquileres");
    siNo("OptConvEstab");
    siNo("OptContMonExt");
    grupo("OptDecPagMonExt", {{1, "Moneda Nacional"}, {2, "Moneda Extranjera"}});
    siNo("OptTipoCont");
    siNo("OptBeneficiosTrib");
    siNo("OptInafectacion");
    siNo("OptDonaciones");
    siNo("OptMineria");
    siNo("OptHidrocarburos");
    siNo("OptDomFiscal");
    grupo("OptZona", {{0, "Zona 1"}, {1, "Zona 2"}});
    siNo("OptUbicAmazonia");
    siNo("OptLeyAmazonia");
    siNo("OptItan");
    siNo("OptItanAnexo");
    siNo("OptReorganizacion");
    siNo("OptPTransfRealizo");
    siNo("OptPTransaccPaisesNBI");
    // The two transfer-pricing groups share these three answers, with indices 0 to 2.
    const std::vector<std::pair<int, std::string>> tres = {{0, "Si"},
        {1, "NO; No se encuentra dentro del ámbito de aplicación de los precios de transferencia"},
        {2, "NO, Fue exceptuado por la Resolución de Superintendencia N° XXXXX"}};
    grupo("optPTDesJurInf", tres);
    grupo("optPTEstudioTec", tres);
    grupo("OptArrastre2005", {{0, "A"}, {1, "B"}});
    siNo("optIns");
    grupo("optSistema", {{0, "A"}, {1, "B"}});
    siNo("OptIngAnual");
    siNo("OptPerdidaExtraord");
    siNo("optAutos");
    siNo("OptMermas");
    siNo("OptDesmedros");
    siNo("OptOperFinAdmin");
    siNo("OptOperAdminFin");
    siNo("OptRegalias");
    // The answers set when the form is created, without running any handler.
    Opcion("OptRectifica").SeleccionInicial(0);
    Opcion("OptDomiciliado").SeleccionInicial(1);
    Opcion("OptConvEstab").SeleccionInicial(0);
    Opcion("OptTipoCont").SeleccionInicial(0);
    Opcion("OptInafectacion").SeleccionInicial(0);
    Opcion("OptArrastre2005").SeleccionInicial(0);
    Opcion("optIns").SeleccionInicial(0);
    Opcion("OptIngAnual").SeleccionInicial(0);

    checks_.emplace("ChkRenta", std::make_unique<Casilla>("Renta 3ra. categoría"));
    checks_.emplace("ChkITF", std::make_unique<Casilla>("ITF"));
    // The check boxes of a control array are keyed by name plus index, such as "chkItanPagos(0)".
    checks_.emplace("chkItanPagos(0)", std::make_unique<Casilla>("Gasto"));
    checks_.emplace("chkItanPagos(1)", std::make_unique<Casilla>("Crédito"));

    for (const char* c : {"CmbRuc", "CmbZona", "cboTipDocRepLegal", "cboBaseLegalExonera", "cboBaseLegalInafecta",
                          "cboBeneficiosTrib", "cboTipoReorganizacion"})
        combos_.emplace(c, std::make_unique<Lista>());

    auto tab = [&](const char* nombre, std::vector<std::string> captions) {
        tabs_.emplace(nombre, std::make_unique<Pestanas>(std::move(captions)));
    };
    tab("SSTab1", {"&Identificación", "  Estados  &Financieros", " Impuest&o a  la  Renta", "Créd. contra Imp. &Renta",
                   "Determinac. de la De&uda", "Información C&omplement.", "Imp. Transac. Financieras"});
    tab("SSTab2", {"&Datos generales", "Exonerac.y otros benef", "Minería e Hidrocarb.", "Amazonía y Frontera",
                   "Reorg.Socie. - ITAN", "Precios de Transferencia"});
    tab("SSTab3", {"A&ctivo", "&Pasivo y Patrimonio", "Estado de Gan. y Pérdidas", "Balance Comprobación", "Minería",
                   "Hidrocarburos"});
    tab("SSTab4", {"Información Genera&l", "Retención 4.1% - Distribución de Utilidades", "Pérdidas Extraordinarias",
                   "Gastos realizados con no domic. deducibles de 3ra Categoría",
                   "Identificación Vehículos cat. A2, A3, A4", "100 Principales socios, asociados y otros",
                   "Alquileres Pagados", "Mermas  /  Desmedros", "Operaciones Financieras",
                   "Regalías a Beneficiarios Domiciliados"});
    tab("SSTab6", {"Mermas", "Desmedros"});
    tab("SSTab7", {"Operaciones Financieras que le han Administrado", "Operaciones Financieras Administradas a Terceros"});

    aCasillas.clear();
}

CampoTexto& DeclaracionModelo::TxtValor(int n) {
    auto it = casillas_.find(n);
    // Only catalogue boxes that have a field can be looked up; any other number throws, even
    // before sealing.
    if (it == casillas_.end()) throw std::out_of_range("la casilla " + std::to_string(n) + " no tiene campo");
    return *it->second;
}

const CampoTexto& DeclaracionModelo::TxtValor(int n) const { return const_cast<DeclaracionModelo&>(*this).TxtValor(n); }

// The amount is computed by the common routine from the box's text and its number.
double DeclaracionModelo::ImporteCasilla(int n) const { return common::ImporteCasilla(TxtValor(n).Texto(), n); }

void DeclaracionModelo::Habcasilla(int n) {
    // Enables, whitens and unlocks the box and keeps its text.
    CampoTexto& c = TxtValor(n);
    c.SetEnabled(true);
    c.SetBackColor(kBlanco);
    c.SetLocked(false);
}

void DeclaracionModelo::Descasilla(int n) {
    CampoTexto& c = TxtValor(n);
    // The text is cleared first, which runs the box's change handler if the box held text, and
    // only then is the box disabled and locked.
    c.SetTexto("");
    c.SetEnabled(false);
    c.SetBackColor(kCaraBoton);
    c.SetLocked(true);
}

void DeclaracionModelo::BloqueaCasilla(int n) {
    // Locks the box and greys it but leaves its text and its enabled state as they are.
    CampoTexto& c = TxtValor(n);
    c.SetLocked(true);
    c.SetBackColor(kCaraBoton);
}

CampoTexto& DeclaracionModelo::Campo(std::string_view nombre) {
    auto it = campos_.find(nombre);
    // Before Sella, an unknown name creates an empty field; after it, the name throws
    // out_of_range.
    if (it == campos_.end()) {
        if (sellado_) NoEncontrado("campo", nombre);
        it = campos_.emplace(std::string(nombre), std::make_unique<CampoTexto>()).first;
    }
    return *it->second;
}

GrupoOpciones& DeclaracionModelo::Opcion(std::string_view nombre) {
    auto it = opciones_.find(nombre);
    if (it == opciones_.end()) NoEncontrado("grupo de opciones", nombre);
    return *it->second;
}

const GrupoOpciones& DeclaracionModelo::Opcion(std::string_view nombre) const {
    return const_cast<DeclaracionModelo&>(*this).Opcion(nombre);
}

std::vector<std::string> DeclaracionModelo::NombresOpciones() const { return ordenOpciones_; }

Casilla& DeclaracionModelo::Check(std::string_view nombre) {
    auto it = checks_.find(nombre);
    if (it == checks_.end()) NoEncontrado("casilla de verificación", nombre);
    return *it->second;
}

const Casilla& DeclaracionModelo::Check(std::string_view nombre) const {
    return const_cast<DeclaracionModelo&>(*this).Check(nombre);
}

Lista& DeclaracionModelo::Combo(std::string_view nombre) {
    auto it = combos_.find(nombre);
    if (it == combos_.end()) NoEncontrado("lista", nombre);
    return *it->second;
}

Pestanas& DeclaracionModelo::Tab(std::string_view nombre) {
    auto it = tabs_.find(nombre);
    if (it == tabs_.end()) NoEncontrado("control de pestañas", nombre);
    return *it->second;
}

const Pestanas& DeclaracionModelo::Tab(std::string_view nombre) const { return const_cast<DeclaracionModelo&>(*this).Tab(nombre); }

Elemento& DeclaracionModelo::Control(std::string_view nombre) {
    // The same create-until-sealed rule as Campo, for plain elements.
    auto it = controles_.find(nombre);
    if (it == controles_.end()) {
        if (sellado_) NoEncontrado("control", nombre);
        it = controles_.emplace(std::string(nombre), std::make_unique<Elemento>()).first;
    }
    return *it->second;
}

std::vector<std::string> DeclaracionModelo::SinVista() const {
    // Looks only at boxes, fields and plain elements whose Vista tests false; option groups,
    // checks, combos and tabs are not checked.
    std::vector<std::string> v;
    for (const auto& [n, c] : casillas_)
        if (!c->Vista) v.push_back("TxtValor(" + std::to_string(n) + ")");
    for (const auto& [n, c] : campos_)
        if (!c->Vista) v.push_back(n);
    for (const auto& [n, c] : controles_)
        if (!c->Vista) v.push_back(n);
    return v;
}

void DeclaracionModelo::Sella() {
    const std::vector<std::string> sueltos = SinVista();
    // With any such names, it throws logic_error and leaves the model unsealed. The names are
    // joined with ", ", for example "TxtValor(100), txtTotal".
    if (!sueltos.empty()) {
        std::string nombres;
        for (const auto& n : sueltos) nombres += (nombres.empty() ? "" : ", ") + n;
        throw std::logic_error("elementos sin control en la ventana: " + nombres);
    }
    sellado_ = true;
}

bool DeclaracionModelo::ExisteControl(std::string_view nombre) const { return controles_.find(nombre) != controles_.end(); }

void DeclaracionModelo::HabilitaBotones(std::string_view nombre, int cuantos, bool enabled) {
    // Builds control-array names: for the name "cmdX" and cuantos 3, it sets "cmdX(0)", "cmdX(1)"
    // and "cmdX(2)". Before sealing, any missing one is created.
    for (int i = 0; i < cuantos; ++i) Control(std::string(nombre) + "(" + std::to_string(i) + ")").SetEnabled(enabled);
}

std::string& DeclaracionModelo::sCas(int casilla) {
    // Only boxes marked as having a stored answer may be used; others throw. The first access
    // creates an empty entry.
    const auto& v = CasillasRespuesta();
    if (std::find(v.begin(), v.end(), casilla) == v.end())
        throw std::out_of_range("no hay respuesta guardada de la casilla " + std::to_string(casilla));
    return sCas_[casilla];
}

const std::string& DeclaracionModelo::sCas(int casilla) const { return const_cast<DeclaracionModelo&>(*this).sCas(casilla); }

std::string DeclaracionModelo::Respuesta(int casilla) const {
    const common::Casilla& c = common::FichaCasilla(casilla);
    // The const_cast is needed because Combo and Campo have no const overloads; before sealing,
    // Campo may create the field.
    auto& m = const_cast<DeclaracionModelo&>(*this);
    // Opcion gives the selected index as digits, or empty when there is none. Letra gives "A" for
    // 0, "B" for 1, and otherwise empty. Verificacion gives "1" or "0". Codigo gives the combo's
    // code, and Texto the trimmed field text. Ninguno gives empty.
    switch (c.espejo) {
    case common::Espejo::Ninguno: break;
    case common::Espejo::Opcion: {
        const int s = Opcion(c.control).Seleccion();
        return s < 0 ? std::string() : std::to_string(s);
    }
    case common::Espejo::Letra: {
        const int s = Opcion(c.control).Seleccion();
        return s == 0 ? "A" : s == 1 ? "B" : "";
    }
    case common::Espejo::Verificacion: return Check(c.control).Valor() != 0 ? "1" : "0";
    case common::Espejo::Codigo: return m.Combo(c.control).Codigo();
    case common::Espejo::Texto: return vb::Trim(m.Campo(c.control).Texto());
    }
    return {};
}

bool DeclaracionModelo::RestauraRespuesta(int casilla, std::string_view guardada) {
    const common::Casilla& c = common::FichaCasilla(casilla);
    std::string v;
    // Every space is removed, so " 1 " is read as "1".
    for (char ch : guardada)
        if (ch != ' ') v.push_back(ch);
    switch (c.espejo) {
    case common::Espejo::Opcion:
        // Only a single digit naming an existing button is accepted, so a button index of 10 or
        // more cannot be restored. Selecciona runs the group's handler when the selection changes.
        if (v.size() != 1 || v[0] < '0' || v[0] > '9' || !Opcion(c.control).Existe(v[0] - '0')) return false;
        Opcion(c.control).Selecciona(v[0] - '0');
        return true;
    case common::Espejo::Letra:
        if (v != "A" && v != "B") return false;
        Opcion(c.control).Selecciona(v == "A" ? 0 : 1);
        return true;
    case common::Espejo::Verificacion:
        if (v != "0" && v != "1") return false;
        Check(c.control).SetValor(v == "1" ? 1 : 0);
        return true;
    // Codigo, Texto and Ninguno boxes cannot be restored here. A false result leaves the control
    // unchanged.
    default: return false;
    }
}

void DeclaracionModelo::PideFoco(std::string nombre) {
    // The name is stored before the handler runs, so the handler reads the same name.
    ultimoFoco_ = std::move(nombre);
    if (OnFoco) OnFoco(ultimoFoco_);
}

void DeclaracionModelo::DevuelveFoco(std::string nombre) {
    ultimoFoco_ = std::move(nombre);
    // Falls back to OnFoco when there is no OnDevuelveFoco handler.
    if (OnDevuelveFoco) OnDevuelveFoco(ultimoFoco_);
    else if (OnFoco) OnFoco(ultimoFoco_);
}

void DeclaracionModelo::MuestraSumasBalance(const balance::Sumas& sumas) {
    // The sums are read by position: pies follows kColumnas and casillas follows
    // kCasillasResultado. Setting a result box's text runs its change handler.
    for (std::size_t i = 0; i < balance::kColumnas.size(); ++i) PieBalance[balance::kColumnas[i]] = sumas.pies[i];
    for (std::size_t i = 0; i < balance::kCasillasResultado.size(); ++i)
        TxtValor(balance::kCasillasResultado[i]).SetTexto(sumas.casillas[i]);
}

bool ItfRequerido(const DeclaracionModelo& m) {
    const GrupoOpciones& itf = m.Opcion("OptITF");
    // Not required once answered, or when both buttons are disabled. Otherwise it is required
    // unless OptRectifica's Valor(1) holds; in that case it is required only when ChkITF is 1.
    if (itf.Seleccion() >= 0) return false;
    if (!itf.Enabled(0) && !itf.Enabled(1)) return false;
    return !m.Opcion("OptRectifica").Valor(1) || m.Check("ChkITF").Valor() == 1;
}

}  // namespace model
