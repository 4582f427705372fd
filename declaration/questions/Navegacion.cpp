/*
 * Checks the identification answers of the declaration form and prepares each tab as the user
 * enters it. RevisaIdentificacion walks a fixed table of 42 numbered rows in order. Each row holds
 * a failure test, a message, a sub-tab and a focus target. A second table of gates, each standing
 * before a row, can skip ahead or end the check early. ValidaContForm1 turns the first failure
 * into a message plus tab and focus moves. Navegacion hooks four tab sets' click handlers in its
 * constructor, unhooks them in its destructor and sets help-context numbers per tab; when SSTab1
 * gets the focus it reruns calculations, runs the check for tabs 1 to 6 and prepares the tab
 * reached.
 */
#include "Navegacion.h"

#include "Pasos.h"
#include "ui/MsgBox.h"
#include "ui/Ui.h"

namespace questions {

namespace {

// Blank means empty after trimming, so a field holding only spaces counts as missing.
bool Blanco(const std::string& s) { return vb::Trim(s).empty(); }

// A row of the check: when `falla` holds, the row reports. `foco` "" leaves the focus; with
// `siHabilitado` the focus moves only to an enabled control.
struct Fila {
    // Must equal the row's position plus one, because a gate jump indexes the table with hasta -
    // 1.
    int numero;
    std::function<bool(model::DeclaracionModelo&)> falla;
    const char* mensaje;
    // Sub-tab of SSTab2 to bring forward, or -1 to leave it.
    int subTab;
    const char* foco;
    // Only rows 27 to 29 set it; for them a disabled target means the focus is not moved.
    bool siHabilitado;
};

// A gate: when it holds, the check jumps to row `hasta` (0: ends and passes).
struct Puerta {
    // Matched against Fila::numero, so a gate acts only when the walk reaches that row.
    int antes;   // the row it stands before
    std::function<bool(model::DeclaracionModelo&)> cumple;
    // Row number to continue from; 0 ends the walk with a pass.
    int hasta;
};

// True when the group's Seleccion() is negative, the case the rows treat as unanswered.
bool Sin(model::DeclaracionModelo& m, const char* g) { return m.Opcion(g).Seleccion() < 0; }
// True when option 1 of the group is set. The rows use this for the answer that demands detail.
bool Si(model::DeclaracionModelo& m, const char* g) { return m.Opcion(g).Valor(1); }
bool Hab(model::DeclaracionModelo& m, const char* g, int i) { return m.Opcion(g).Enabled(i); }
// T(m, n) reads the text of box TxtValor(n), e.g. T(m, 216) for TxtValor(216).
const std::string& T(model::DeclaracionModelo& m, int n) { return m.TxtValor(n).Texto(); }
const std::string& F(model::DeclaracionModelo& m, const char* c) { return m.Campo(c).Texto(); }
std::string Cod(model::DeclaracionModelo& m, const char* c) { return m.Combo(c).Codigo(); }

constexpr const char* kSalir = "CmdCancelar";

const std::vector<Fila>& Filas() {
    using M = model::DeclaracionModelo;
    // A function-local static, built once on first use and shared by every later check. Rows run
    // top to bottom and the first whose falla is true is reported. The order therefore decides
    // which message appears when several answers are missing.
    static const std::vector<Fila> v = {
        {1, [](M& m) { return m.iAccion == 0 && Blanco(vb::Left(m.Combo("CmbRuc").Texto(), 11)); },
         model::kEligeContribuyente, -1, "CmbRuc", false},
        {2, [](M& m) { return model::ItfRequerido(m); }, model::kContestaItf, -1, "", false},
        {3, [](M& m) {
             // A length of 1 to 5 fails, while an empty field passes. So "12345" is rejected,
             // "123456" is accepted, and "" is not reported by this row.
             const long n = vb::Len(m.Campo("TxtTelefono").Texto());
             return n >= 1 && n <= 5;
         },
         "Ingrese su número de teléfono o un número de referencia.", -1, "TxtTelefono", false},
        {4, [](M& m) { return m.sPermiteNueva == "N" && m.iAccion == 0; },
         model::kDeclaracionExiste, -1, "CmbRuc", false},
        {5, [](M& m) { return Sin(m, "OptActEco"); },
         "Indique si ha obtenido ingresos al 31 de diciembre del 2007 iguales o superiores a S/. 1'725,000 (500 UIT) y se "
         "encuentra obligado a declarar el Balance de Comprobación según la Resolución de Superintendencia que aprueba el "
         "presente formulario.",
         -1, kSalir, false},
        {6, [](M& m) { return Sin(m, "OptDomiciliado"); }, "Indique la condición de domicilio.", 0, kSalir, false},
        {7, [](M& m) { return Sin(m, "OptAlquileres") && Hab(m, "OptAlquileres", 0); },
         "Debe seleccionar si ha pagado alquiler por algún bien mueble o inmueble durante el ejercicio.", -1, kSalir, false},
        {8, [](M& m) { return Sin(m, "OptTipoCont") && Hab(m, "OptTipoCont", 1); },
         "Indique si está exonerado totalmente del Impuesto a la Renta por alguna norma legal.", 1, kSalir, false},
        {9, [](M& m) { return Si(m, "OptTipoCont") && Blanco(m.Combo("cboBaseLegalExonera").Texto()); },
         "Seleccione la base legal.", 1, "cboBaseLegalExonera", false},
        {10, [](M& m) { return Si(m, "OptTipoCont") && m.TxtValor(216).Enabled() && Blanco(T(m, 216)); },
         "Especifique Otros tipos de base legal.", 1, "TxtValor(216)", false},
        {11, [](M& m) { return Sin(m, "OptInafectacion") && Hab(m, "OptInafectacion", 1); },
         "Está Inafecto al Impuesto a la Renta por alguna norma legal.", 1, kSalir, false},
        {12, [](M& m) { return Si(m, "OptInafectacion") && Blanco(m.Combo("cboBaseLegalInafecta").Texto()); },
         "Seleccione la base legal.", 1, "cboBaseLegalInafecta", false},
        {13, [](M& m) { return Si(m, "OptInafectacion") && m.TxtValor(222).Enabled() && Blanco(T(m, 222)); },
         "Especifique Otros tipos de base legal.", 1, "TxtValor(222)", false},
        {14, [](M& m) { return Sin(m, "OptDonaciones") && Hab(m, "OptDonaciones", 0); },
         "Debe seleccionar si está deduciendo gastos por concepto de donaciones según lo dispuesto en el literal x) del "
         "artículo 37° del TUO del Impuesto a la Renta.",
         1, kSalir, false},
        {15, [](M& m) { return Si(m, "OptDonaciones") && m.TxtValor(227).Enabled() && Blanco(T(m, 227)); },
         "Registre información de detalle de Donaciones.", 1, "TxtValor(227)", false},
        {16, [](M& m) { return Sin(m, "OptConvEstab") && Hab(m, "OptConvEstab", 0); },
         "Indique si tiene o no convenio de estabilidad.", 1, kSalir, false},
        {17, [](M& m) {
             // When the agreement answer is option 1, box 224 must hold 8 to 10 characters; e.g. 7
             // characters or a blank box fails.
             const long n = vb::Len(T(m, 224));
             return Si(m, "OptConvEstab") && (Blanco(T(m, 224)) || n < 8 || n > 10);
         },
         "Registre correctamente el número de orden del formulario con el que comunicó el Convenio de Estabilidad.", 1,
         "TxtValor(224)", false},
        {18, [](M& m) { return Sin(m, "OptContMonExt") && Hab(m, "OptContMonExt", 0); },
         "Indique si está autorizado a llevar Contabilidad en Moneda Extranjera.", 1, kSalir, false},
        {19, [](M& m) { return Sin(m, "OptDecPagMonExt") && Hab(m, "OptDecPagMonExt", 2); },
         "Indique si está autorizado a presentar sus Declaraciones de Tributos en Moneda Extranjera.", 1, kSalir, false},
        {20, [](M& m) { return Sin(m, "OptBeneficiosTrib") && Hab(m, "OptBeneficiosTrib", 0); },
         "Indique si esta acogido o no a Beneficios Tributarios", 1, kSalir, false},
        {21, [](M& m) { return Si(m, "OptBeneficiosTrib") && m.Combo("cboBeneficiosTrib").Texto().empty(); },
         "Selecciones el rubro del beneficio.", 1, "cboBeneficiosTrib", false},
        {22, [](M& m) {
             // Only code "9" of the benefits combo demands text in box 201, and only while that
             // box is enabled; an empty combo is left to row 21.
             return Si(m, "OptBeneficiosTrib") && !m.Combo("cboBeneficiosTrib").Texto().empty() &&
                    Cod(m, "cboBeneficiosTrib") == "9" && m.TxtValor(201).Enabled() && Blanco(T(m, 201));
         },
         "Especifique Otros rubros del beneficio.", 1, "TxtValor(201)", false},
        {23, [](M& m) { return Sin(m, "OptHidrocarburos") && Sin(m, "OptMineria"); },
         "Indique si tiene concesiones mineras o hidrocarburos.", 2, kSalir, false},
        {24, [](M& m) { return Si(m, "OptHidrocarburos") && (T(m, 275).empty() || T(m, 276).empty() || T(m, 277).empty()); },
         "Registre información en las casillas 275, 276 y 277.", 2, "TxtValor(275)", false},
        {25, [](M& m) { return Si(m, "OptMineria") && T(m, 228).empty(); }, "Registre información en la casillas 228.", 2,
         "TxtValor(228)", false},
        {26, [](M& m) { return Sin(m, "OptReorganizacion") && Hab(m, "OptReorganizacion", 0); },
         "Indicar si ha participado en un proceso de reorganización de sociedades durante el ejercicio 2007.", 4, kSalir,
         false},
        {27, [](M& m) { return Si(m, "OptReorganizacion") && m.Combo("cboTipoReorganizacion").Texto().empty(); },
         "Debe seleccionar el tipo de Reorganización", 4, "cboTipoReorganizacion", true},
        {28, [](M& m) {
             // The unfilled mask "__/__/____" is rejected first. A complete, valid date still
             // fails when ValidaPer_Ann rejects it against sPeriodo.
             const std::string& f = F(m, "mkeFechaReorganiza");
             return Si(m, "OptReorganizacion") &&
                    (f == "__/__/____" || !vb::IsDate(f) || !ValidaPer_Ann(f, m.sPeriodo));
         },
         "Registre la fecha de reorganización correctamente.", 4, "mkeFechaReorganiza", true},
        {29, [](M& m) { return Si(m, "OptReorganizacion") && T(m, 278).empty(); },
         "Registre las empresas participantes en la reorganización.", 4, "TxtValor(278)", true},
        {30, [](M& m) { return Sin(m, "OptItan") && Hab(m, "OptItan", 0); },
         "Indicar si presentado el Formulario Virtual - VXQ 951 del Impuesto Temporal a los Activos Netos - ITAN.", 4,
         kSalir, false},
        {31, [](M& m) { return Sin(m, "OptItanAnexo") && Hab(m, "OptItanAnexo", 0); },
         "Indicar si presentó Anexo aprobado por el Reg. del Impuesto Temporal a los Activos Netos - ITAN ( D.S.N° "
         "025-2005 EF).",
         4, kSalir, false},
        {32, [](M& m) {
             // Once the annex answer is option 1, at least one of the two chkItanPagos boxes must
             // have value 1.
             return Si(m, "OptItanAnexo") && m.Check("chkItanPagos(0)").Valor() != 1 &&
                    m.Check("chkItanPagos(1)").Valor() != 1;
         },
         "Registre como son utilizados los pagos por concepto de Impuesto Temporal a los Activos Netos - ITAN.", 4, kSalir,
         false},
        {33, [](M& m) { return m.Control("fraLeyAmazonia").Enabled() && Sin(m, "OptLeyAmazonia"); },
         "Señale si tiene acogimiento a la ley de amazonía.", 3, kSalir, false},
        {34, [](M& m) { return m.Control("fraUbicAmazonia").Enabled() && Sin(m, "OptUbicAmazonia"); },
         "Señale si esta ubicado en la amazonía.", 3, kSalir, false},
        {35, [](M& m) { return Sin(m, "OptDomFiscal"); },
         "Indique si su domicilio fiscal se encuentra ubicado en la Amazonia y coincide con el lugar donde tiene su "
         "administración y contabilidad.",
         3, kSalir, false},
        {36, [](M& m) { return Sin(m, "OptZona"); }, "Señale la zona a la que corresponde su domicilio.", 3, kSalir, false},
        {37, [](M& m) { return F(m, "TxtUbigeo").empty(); }, "Señale el ubigeo al que corresponde su zona.", 3, "CmdZona1",
         false},
        {38, [](M& m) { return F(m, "TxtOfReg").empty(); }, "Ingrese la oficina registral.", 3, "TxtOfReg", false},
        {39, [](M& m) { return F(m, "TxtFicha").empty(); }, "Ingrese el tomo o ficha.", 3, "TxtFicha", false},
        {40, [](M& m) { return F(m, "TxtFolio").empty(); }, "Ingrese el folio.", 3, "TxtFolio", false},
        {41, [](M& m) { return F(m, "TxtAsiento").empty(); }, "Ingrese el asiento.", 3, "TxtAsiento", false},
        {42, [](M& m) { return F(m, "TxtActFijAmazonia").empty(); },
         "Monto de activos fijos al 31/12/2007 ubicados en la Amazonia.", 3, "TxtActFijAmazonia", false},
    };
    return v;
}

const std::vector<Puerta>& Puertas() {
    using M = model::DeclaracionModelo;
    // Gates, tried in the walk before their row. Example: with tab 2 of SSTab2 hidden, the walk
    // reaches row 23 and G1 sends it to row 26. If OptInafectacion is option 1, G2 there sends it
    // on to row 33. If tab 3 is hidden, G3 then ends with a pass, so rows 23 to 42 are never
    // tested.
    static const std::vector<Puerta> v = {
        {23, [](M& m) { return !m.Tab("SSTab2").TabVisible(2); }, 26},                    // G1
        {26, [](M& m) { return Si(m, "OptInafectacion"); }, 33},                          // G2
        {33, [](M& m) { return !m.Tab("SSTab2").TabVisible(3); }, 0},                     // G3
        {35, [](M& m) { return !Si(m, "OptLeyAmazonia") && !Si(m, "OptUbicAmazonia"); }, 0},   // G4
        {36, [](M& m) { return m.Opcion("OptDomFiscal").Valor(0); }, 0},                  // G5
    };
    return v;
}

}  // namespace

// Walks the rows by index. Before testing a row it tries each gate standing before it; the first
// gate that holds either ends the walk or moves the index. After a jump the loop continues without
// advancing, so the target row's own gates are tried too; that is how G1 chains into G2.
FallaIdentificacion RevisaIdentificacion(model::DeclaracionModelo& m) {
    const auto& filas = Filas();
    size_t k = 0;
    while (k < filas.size()) {
        const Fila& f = filas[k];
        bool salto = false;
        for (const Puerta& p : Puertas())
            if (p.antes == f.numero && p.cumple(m)) {
                if (p.hasta == 0) return {};
                // Rows are numbered from 1 at index 0, so row hasta sits at index hasta - 1.
                k = static_cast<size_t>(p.hasta - 1);
                salto = true;
                break;
            }
        if (salto) continue;
        if (f.falla(m)) {
            std::string foco = f.foco;
            // Picks the enabled test by the target's name. The last branch covers row 29, whose
            // target is TxtValor(278).
            if (f.siHabilitado) {
                const bool hab = foco == "cboTipoReorganizacion" ? m.Combo(foco).Enabled()
                                 : foco == "mkeFechaReorganiza" ? m.Campo(foco).Enabled()
                                                                : m.TxtValor(278).Enabled();
                if (!hab) foco.clear();
            }
            // Returns the row's own number, so fila is never 0 on a failure.
            return {f.numero, f.mensaje, f.subTab, foco};
        }
        ++k;
    }
    // Reached when every row has passed or been skipped; a default result has fila 0.
    return {};
}

// ---- Navegacion -----------------------------------------------------------------------------------

Navegacion::Navegacion(model::DeclaracionModelo& modelo, Calculos& calculos) : m_(modelo), calc_(calculos) {
    // The handlers capture this, which is why the destructor must clear them.
    m_.Tab("SSTab1").OnClick = [this](int) { SSTab1_Click(); };
    m_.Tab("SSTab3").OnClick = [this](int) { SSTab3_Click(); };
    m_.Tab("SSTab6").OnClick = [this](int) { SSTab6_Click(); };
    m_.Tab("SSTab7").OnClick = [this](int) { SSTab7_Click(); };
}

Navegacion::~Navegacion() {
    // Clears the same four handlers so the model never calls into a destroyed Navegacion.
    for (const char* t : {"SSTab1", "SSTab3", "SSTab6", "SSTab7"}) m_.Tab(t).OnClick = nullptr;
}

bool Navegacion::ValidaContForm1() {
    const FallaIdentificacion f = RevisaIdentificacion(m_);
    // fila 0 is the pass case: no tab moves and no message.
    if (f.fila == 0) return true;
    // Brings the identification tab forward first, so the sub-tab and the focus target are on
    // screen when the message appears.
    m_.Tab("SSTab1").SetTab(0);
    if (f.subTab >= 0) m_.Tab("SSTab2").SetTab(f.subTab);
    ui::MsgBox(f.mensaje, ui::vbCritical | ui::vbOKOnly, m_.Caption);
    if (!f.foco.empty()) m_.DevuelveFoco(f.foco);
    return false;
}

namespace {
// Help-context numbers per SSTab1 tab, indexed by tab number 0 to 6.
constexpr int kAyudaPrincipal[] = {1043, 1034, 1045, 1032, 1033, 1047, 1046};
}

void Navegacion::SSTab1_Click() {
    const int t = m_.Tab("SSTab1").Tab();
    // A tab outside 0 to 6 keeps the previous help number.
    if (t >= 0 && t <= 6) m_.HelpContextID = kAyudaPrincipal[t];
}

void Navegacion::SSTab2_GotFocus() { m_.HelpContextID = 1043; }

void Navegacion::SSTab3_Click() {
    // Fallback for a tab outside 0 to 5; tabs 4 and 5 share one number.
    m_.HelpContextID = 1034;
    static constexpr int ayuda[] = {1035, 1040, 1037, 1036, 1039, 1039};
    const int t = m_.Tab("SSTab3").Tab();
    if (t >= 0 && t <= 5) m_.HelpContextID = ayuda[t];
}

void Navegacion::SSTab3_GotFocus() {
    // A click on a caption gives the focus first; the change of tab is still pending.
    ui::DoEvents();
    m_.HelpContextID = 1034;
    const int t = m_.Tab("SSTab3").Tab();
    // The consolidation notice shows only outside historical mode, for tabs 0 to 3, and when
    // OptMineria or OptHidrocarburos has option 1 set.
    if (!m_.bHistorico && t >= 0 && t <= 3 && (m_.Opcion("OptMineria").Valor(1) || m_.Opcion("OptHidrocarburos").Valor(1)))
        ui::MsgBox("La información ingresada es consolidada sólo para efectos de la presentación y no para la "
                   "determinación del Impuesto",
                   ui::vbInformation | ui::vbOKOnly, m_.Caption);
    switch (t) {
    case 0:
        // Box 300 gets the focus only while enabled, whereas tabs 1 and 2 ask for the focus
        // unconditionally.
        if (m_.TxtValor(300).Enabled()) m_.PideFoco("TxtValor(300)");
        m_.HelpContextID = 1035;
        break;
    case 1:
        m_.PideFoco("TxtValor(331)");
        m_.HelpContextID = 1040;
        break;
    case 2:
        m_.PideFoco("TxtValor(461)");
        m_.HelpContextID = 1037;
        break;
    case 3: m_.HelpContextID = 1036; break;
    case 4:
    case 5: m_.HelpContextID = 1039; break;
    default: break;
    }
    // Runs after the switch, whatever the tab: outside historical mode, when OptConvEstab has
    // option 1 and OptContMonExt has option 0 set.
    if (!m_.bHistorico && m_.Opcion("OptConvEstab").Valor(1) && m_.Opcion("OptContMonExt").Valor(0))
        ui::MsgBox("Debe ingresar la información ajustada por inflación", ui::vbExclamation | ui::vbOKOnly, m_.Caption);
}

void Navegacion::SSTab6_Click() { m_.HelpContextID = 1050; }
void Navegacion::SSTab7_Click() { m_.HelpContextID = 1051; }

void Navegacion::SSTab1_GotFocus() {
    // Both recalculations run before the tab is read, whatever tab is reached. Each runs only when
    // its hook is assigned.
    if (calc_.Calcular126) calc_.Calcular126(126);
    if (calc_.Calcular505_138y139) calc_.Calcular505_138y139();
    // A click on a caption gives the focus first; the change of tab is still pending, and the
    // tab is read only once it has arrived.
    ui::DoEvents();
    const int t = m_.Tab("SSTab1").Tab();
    // Tab 0 is the identification tab itself: it shows its three frames and skips the check.
    if (t == 0) {
        for (const char* f : {"frame1(1)", "frame1(2)", "frame1(4)"}) m_.Control(f).SetVisible(true);
        m_.HelpContextID = 1043;
        return;
    }
    if (t < 1 || t > 6) return;
    const model::GrupoOpciones& r = m_.Opcion("OptRectifica");
    // The check guards tabs 1 to 6 only when OptRectifica option 0 is set, or option 1 with
    // ChkRenta ticked. A failing check has already brought tab 0 forward, so preparation stops.
    if (r.Valor(0) || (r.Valor(1) && m_.Check("ChkRenta").Valor() == 1))
        if (!ValidaContForm1()) return;
    switch (t) {
    case 1:
        m_.PideFoco("TxtValor(300)");
        m_.HelpContextID = 1034;
        // Calls the SSTab3 focus handler directly, so the inner tab's focus, help number and
        // notices apply at once.
        SSTab3_GotFocus();
        // The query goes into the program-wide gsSQL and into the record source of dtaBalanceAPP.
        // OnEnlaza, when set, is then told to rebind that data control.
        core::Prog().gsSQL = "SELECT * FROM TMPF945BALANCE ";
        m_.RecordSource["dtaBalanceAPP"] = core::Prog().gsSQL;
        if (m_.OnEnlaza) m_.OnEnlaza("dtaBalanceAPP");
        break;
    case 2:
        m_.Control("frame1(2)").SetVisible(true);
        m_.PideFoco("TxtValor(103)");
        m_.HelpContextID = 1045;
        break;
    case 3:
        if (m_.Control("frame1(3)").Visible() && m_.TxtValor(123).Enabled()) m_.PideFoco("TxtValor(123)");
        m_.HelpContextID = 1032;
        break;
    case 4:
        SaldosDeuda();
        m_.HelpContextID = 1033;
        break;
    case 5:
        m_.HelpContextID = 1047;
        // Optional hook assigned by the owner; it is skipped when empty.
        if (SSTab4_GotFocus) SSTab4_GotFocus();
        if (m_.Campo("TxtNombreA").Enabled()) m_.PideFoco("TxtNombreA");
        break;
    case 6: m_.HelpContextID = 1046; break;
    default: break;
    }
}

// The balance boxes of the debt tab: 137, 141 and 145 open or close by the mining answer and the
// balances of boxes 138 and 139.
void Navegacion::SaldosDeuda() {
    // Reruns the 138/139 calculation before boxes 138 and 139 are read below.
    if (calc_.Calcular505_138y139) calc_.Calcular505_138y139();
    // Closing disables the box and paints it kCaraBoton; vaciar also empties it.
    auto cierra = [&](int n, bool vaciar) {
        if (vaciar) m_.TxtValor(n).SetTexto("");
        m_.TxtValor(n).SetEnabled(false);
        m_.TxtValor(n).SetBackColor(model::kCaraBoton);
    };
    auto abre = [&](int n) {
        m_.TxtValor(n).SetEnabled(true);
        m_.TxtValor(n).SetBackColor(model::kBlanco);
    };
    // rectifica means option 1 of OptRectifica; renta means ChkRenta is ticked.
    const bool rectifica = m_.Opcion("OptRectifica").Valor(1);
    const bool renta = m_.Check("ChkRenta").Valor() == 1;
    const std::string& t138 = m_.TxtValor(138).Texto();
    const std::string& t139 = m_.TxtValor(139).Texto();
    if (m_.Opcion("OptMineria").Valor(1)) {
        // Box 138 is formatted to whole digits before Val. A value of "0" closes and empties 137;
        // any nonzero value opens 137 unless the user is rectifying without ChkRenta.
        if (vb::Val(vb::FormatText(t138, "#############")) == 0) cierra(137, true);
        else if (!rectifica || renta) abre(137);
        // While bCargando is set, 141 and 145 are closed without being emptied, so loaded values
        // stay.
        cierra(141, !m_.bCargando);
        cierra(145, !m_.bCargando);
    } else if (vb::Val(t139) > 0) {
        cierra(137, true);
        if (m_.Opcion("OptRectifica").Valor(0) || renta) {
            abre(141);
            abre(145);
        }
    } else {
        // Only the exact text "0" in both boxes closes 137. E.g. an empty box 138 opens 137, under
        // the same rectification rule as above.
        if (t139 == "0" && t138 == "0") cierra(137, true);
        else if (!rectifica || renta) abre(137);
        cierra(141, !m_.bCargando);
        cierra(145, !m_.bCargando);
    }
    // Focus goes to the first enabled box among 137, 141, 144 and 145. Box 144 is only read here,
    // never opened or closed.
    for (int n : {137, 141, 144, 145})
        if (m_.TxtValor(n).Enabled()) {
            m_.PideFoco("TxtValor(" + std::to_string(n) + ")");
            break;
        }
}

}  // namespace questions
