#pragma once
// The state of the declaration form Frm943 that is not a window: the numbered boxes (text,
// enabled, locked, background, visibility, length limit), the other text fields, the option
// groups, check boxes and combos of the questions, the tab flags, the enabled and visible flags
// of frames, labels, buttons and grids, the payment-method control, the stored answers sCasNNN,
// the box list aCasillas, the profit-and-loss detail gaDetallePyG and the form's properties and
// flags. Everything is readable and writable without a window; the window binds its widgets to
// it (each element has one view observer) and the form's logic reads and writes it.
//
// Change events, as the controls raise them:
//   - a text field (a box included) raises OnChange synchronously, before SetTexto returns, and
//     only when the text really changes; a handler may write other fields (re-entrantly);
//   - a box's change also runs the model's OnCambioCasilla(box) (the form's TxtValor_Change);
//   - an option group runs OnClick(index) when a button goes from not set to set;
//   - a check box runs OnClick when its value changes;
//   - a combo runs OnClick when its selected index changes to an item (not to -1).
// The view observer of an element (Vista) runs before the change event, so that a window shows
// the new state before the logic reacts to it.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "balance/Balance.h"
#include "common/ClaveDeclaracion.h"

namespace model {

// Colours as the original wrote them (VB long values).
inline constexpr std::uint32_t kBlanco = 0x00FFFFFFu;          // white
inline constexpr std::uint32_t kCaraBoton = 0x8000000Fu;       // system button face
inline constexpr std::uint32_t kBarraDesplaza = 0x80000000u;   // system scroll-bar colour
inline constexpr std::uint32_t kCian = 0x00FFFF00u;            // cyan (assisted boxes)

// Messages that the taxpayer choice, the identification check and the validate and save commands
// share.
inline constexpr const char* kEligeContribuyente = "Debe seleccionar un Contribuyente.";
inline constexpr const char* kDeclaracionExiste =
    "La declaración que desea registrar ya existe, elija la opción modificar declaración o elija otro contribuyente.";
inline constexpr const char* kContestaItf =
    "Debe contestar si ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar dinero en efectivo o "
    "Medios de Pago.";

// What every element of the form has.
class Elemento {
public:
    virtual ~Elemento() = default;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    std::uint32_t BackColor() const { return backColor_; }
    void SetBackColor(std::uint32_t color);

    // The window's observer: runs after any change of the element's state.
    std::function<void()> Vista;

protected:
    void Notifica() const {
        if (Vista) Vista();
    }

private:
    bool enabled_ = true;
    bool visible_ = true;
    std::uint32_t backColor_ = kBlanco;
};

// A text box (a numbered box TxtValor(n), or a named field such as TxtRazon).
class CampoTexto : public Elemento {
public:
    const std::string& Texto() const { return texto_; }
    // Writes the text; OnChange runs synchronously when it differs from the one held.
    void SetTexto(std::string_view texto);
    bool Locked() const { return locked_; }
    void SetLocked(bool locked);
    int MaxLength() const { return maxLength_; }   // 0: no limit
    void SetMaxLength(int length);

    std::function<void()> OnChange;

private:
    std::string texto_;
    bool locked_ = false;
    int maxLength_ = 0;
};

// A control array of option buttons (index 1 "Si", 0 "No" unless the captions say otherwise).
class GrupoOpciones {
public:
    struct Boton {
        int indice = 0;
        std::string caption;
        bool enabled = true;
        bool visible = true;
    };
    GrupoOpciones(std::string nombre, std::vector<std::pair<int, std::string>> botones);

    const std::string& Nombre() const { return nombre_; }
    const std::vector<Boton>& Botones() const { return botones_; }
    bool Existe(int indice) const;
    int Seleccion() const { return seleccion_; }   // -1: unanswered
    bool Valor(int indice) const { return seleccion_ == indice; }
    // Sets the button (as Value = True): clears the others and runs OnClick(indice) when it was
    // not set. Setting an unknown index does nothing.
    void Selecciona(int indice);
    // Value = False on one button: clears it without running anything.
    void Deselecciona(int indice);
    void Limpia();   // every button cleared, no handler runs
    // Sets the button without running the handler (the design-time state of the form).
    void SeleccionInicial(int indice);
    bool Enabled(int indice) const;
    void SetEnabled(int indice, bool enabled);
    void SetEnabled(bool enabled);   // every button (lock or unlock the group)
    bool Visible(int indice) const;
    void SetVisible(int indice, bool visible);

    std::function<void(int indice)> OnClick;
    std::function<void()> Vista;

private:
    Boton* busca(int indice);
    const Boton* busca(int indice) const;
    void notifica() const {
        if (Vista) Vista();
    }
    std::string nombre_;
    std::vector<Boton> botones_;
    int seleccion_ = -1;
};

// A check box: 0 unchecked, 1 checked, 2 greyed.
class Casilla : public Elemento {
public:
    explicit Casilla(std::string caption = {}) : caption_(std::move(caption)) {}
    const std::string& Caption() const { return caption_; }
    int Valor() const { return valor_; }
    void SetValor(int valor);   // OnClick when it changes
    std::function<void()> OnClick;

private:
    std::string caption_;
    int valor_ = 0;
};

// A drop-down list whose items carry their code at a fixed position.
class Lista : public Elemento {
public:
    const std::vector<std::string>& Items() const { return items_; }
    void AddItem(std::string item);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    int ListIndex() const { return listIndex_; }
    // Selects the item (-1: none); OnClick runs when the index changes to an item.
    void SetListIndex(int indice);
    // The text of the selected item, "" when none.
    std::string Texto() const;
    // The code a legal-code combo's item carries: its last ten characters, trimmed ("" for none).
    std::string Codigo() const;
    int AnchoDesplegable() const { return anchoDesplegable_; }   // characters
    void SetAnchoDesplegable(int caracteres);
    std::function<void()> OnClick;

private:
    std::vector<std::string> items_;
    int listIndex_ = -1;
    int anchoDesplegable_ = 0;
};

// A tab control: per tab TabVisible, TabEnabled and the open flag, and the current tab.
class Pestanas : public Elemento {
public:
    explicit Pestanas(std::vector<std::string> captions);
    int Tabs() const { return static_cast<int>(captions_.size()); }
    const std::string& Caption(int tab) const { return captions_.at(tab); }
    int Tab() const { return tab_; }
    void SetTab(int tab);   // OnClick(previous) when it changes
    // The tab brought forward to show a box the program refused (by the refusal, or by the window
    // that brings the box into sight): no OnClick runs.
    void MuestraTab(int tab);
    bool TabVisible(int tab) const { return visible_.at(tab); }
    void SetTabVisible(int tab, bool visible);
    bool TabEnabled(int tab) const { return enabled_.at(tab); }
    void SetTabEnabled(int tab, bool enabled);
    bool TabOpen(int tab) const { return open_.at(tab); }
    void SetTabOpen(int tab, bool open);
    std::function<void(int previo)> OnClick;

private:
    std::vector<std::string> captions_;
    std::vector<bool> visible_, enabled_, open_;
    int tab_ = 0;
};

// The family's payment-method control as the form uses it: the one place where the payment kind,
// the bank, the cheque number and the amount to pay are held. The cascade, the loading, the
// validate and save commands read and write it here; the window's control shows every change at
// once (Vista) and writes the user's choice back at once.
class FormaDePago : public Elemento {
public:
    const std::string& formapago() const { return formapago_; }   // "X" none chosen, "C" cheque, "E" cash
    void SetFormapago(std::string_view formapago);
    const std::string& banco() const { return banco_; }   // the bank's two-character code
    void SetBanco(std::string_view banco);
    const std::string& numcheque() const { return numcheque_; }
    void SetNumcheque(std::string_view numcheque);
    const std::string& importe() const { return importe_; }   // the amount to pay, boxes 180 and 181 together
    void SetImporte(std::string_view importe);

private:
    void cambia(std::string& campo, std::string_view valor);
    std::string formapago_;
    std::string banco_;
    std::string numcheque_;
    std::string importe_;
};

// gaDetallePyG(476 To 486, 430 To 440): module-level, it outlives the form.
class DetallePyG {
public:
    std::string& operator()(int casilla, int detalle);   // std::out_of_range outside the bounds
    const std::string& operator()(int casilla, int detalle) const;
    void Borrar();   // every one of the 121 cells ""
private:
    std::array<std::string, 121> celdas_{};
};

class DeclaracionModelo {
public:
    DeclaracionModelo();
    DeclaracionModelo(const DeclaracionModelo&) = delete;
    DeclaracionModelo& operator=(const DeclaracionModelo&) = delete;

    // ---- the numbered boxes --------------------------------------------------------------------
    // The 162 box numbers that have an entry field, ascending.
    static const std::vector<int>& NumerosCasilla();
    static bool TieneCasilla(int n);
    // The box n (std::out_of_range for a number without an entry field).
    CampoTexto& TxtValor(int n);
    const CampoTexto& TxtValor(int n) const;
    // The amount of box n (NumCasilla): thousands separators ignored, parentheses negative, rounded
    // half away from zero to a whole number, empty 0. Every calculation, rule and save step reads a
    // box's amount here. An amount beyond the range of the amounts (as a stored row may hold) raises
    // the database layer's overflow, jet::Error 3349 naming the box, never a wrapped amount.
    double ImporteCasilla(int n) const;
    // The change handler of every box (TxtValor_Change), with the box number.
    std::function<void(int casilla)> OnCambioCasilla;

    // The 149 boxes that the save writes, in their fixed order (aCasillas(0) is box 100).
    static const std::vector<int>& ListaCasillas();
    std::vector<int> aCasillas;   // filled by the loading (ListaCasillas())

    // Looks of a box.
    void Habcasilla(int n);    // enabled, white, not locked; text kept
    void Descasilla(int n);    // text "", disabled, button face, locked
    void BloqueaCasilla(int n);   // locked, button face; Enabled and text kept (sent declaration)

    // ---- named elements ----------------------------------------------------------------------------
    // Text fields by name: "TxtRazon", "txtNumRUC", "TxtTelefono", "TxtUbigeo", "TxtNombreA",
    // "TxtNombreN", "txtApellidoRL", "txtNombreRL", "TxtActFijAmazonia", "TxtOfReg", "TxtFicha",
    // "TxtFolio", "TxtAsiento", "mkeFechaReorganiza", "TxtNumOrdenE(0)", "txtSaldoFavorFisco",
    // "txtSaldoFavorContrib", "txtTotalSaldoItanNoAplicado", "txtTotalHidrocar", ...
    CampoTexto& Campo(std::string_view nombre);
    // Option groups by name ("OptTipoCont", "OptRectifica", ...): std::out_of_range when unknown.
    GrupoOpciones& Opcion(std::string_view nombre);
    const GrupoOpciones& Opcion(std::string_view nombre) const;
    // Names of every option group of the form, in the order of the questionnaire.
    std::vector<std::string> NombresOpciones() const;
    // Check boxes: "ChkRenta", "ChkITF", "chkItanPagos(0)", "chkItanPagos(1)".
    Casilla& Check(std::string_view nombre);
    const Casilla& Check(std::string_view nombre) const;
    // Combos: "CmbRuc", "CmbZona", "cboTipDocRepLegal", "cboBaseLegalExonera",
    // "cboBaseLegalInafecta", "cboBeneficiosTrib", "cboTipoReorganizacion".
    Lista& Combo(std::string_view nombre);
    // Tab controls: "SSTab1", "SSTab2", "SSTab3", "SSTab4", "SSTab6", "SSTab7".
    Pestanas& Tab(std::string_view nombre);
    const Pestanas& Tab(std::string_view nombre) const;
    // Frames, labels, buttons, grids and other elements by name, made on first use:
    // "fraNOrden", "frame1(4)", "Label1(27)", "CmdValidar", "cmdVehiculos(0)", "grdVehiculos", ...
    // Once the model is sealed, Campo and Control of a name never made raise std::out_of_range.
    Elemento& Control(std::string_view nombre);
    bool ExisteControl(std::string_view nombre) const;
    // A button array enabled or disabled: nombre(0) to nombre(cuantos - 1) ("cmdMermas", 3).
    void HabilitaBotones(std::string_view nombre, int cuantos, bool enabled);

    // The window has bound its widgets: from now on no named field or control is made on first
    // use, so that a name the window does not carry is an error and not a silent element that
    // nothing shows. Raises std::logic_error, naming them, when fields or controls made before
    // have no view.
    void Sella();
    bool Sellado() const { return sellado_; }
    // The named fields and controls, and the boxes, that no view is bound to.
    std::vector<std::string> SinVista() const;

    FormaDePago FormaDePagoVXQ1;

    // ---- stored answers ----------------------------------------------------------------------------
    // sCas137, sCas217, ..., sCas895, sCas113, sCas120 by box number ("" when never set).
    std::string& sCas(int casilla);
    const std::string& sCas(int casilla) const;
    static const std::vector<int>& CasillasRespuesta();   // the numbers that have an sCas field
    // The answer of box n as the save stores it, read from the answer control its catalogue row
    // names (an option group's chosen index or letter, a check box's "1" or "0", a combo's code, a
    // field's trimmed text); "" when nothing is chosen or the box mirrors no control.
    std::string Respuesta(int casilla) const;
    // Sets the answer control of box n back from its stored answer (blanks removed), as opening a
    // declaration does: the option or the check state that the text stands for, its click handler
    // running. False, and nothing set, when the text stands for none.
    bool RestauraRespuesta(int casilla, std::string_view guardada);

    // ---- profit-and-loss details (module-level) ------------------------------------------------------
    static DetallePyG gaDetallePyG;
    static void BorrarArray() { gaDetallePyG.Borrar(); }

    // ---- properties set by the opener --------------------------------------------------------------
    std::int16_t iAccion = 0;    // 0 new, 1 existing or sent
    std::string sRuc;
    std::string sRazon;
    bool bHistorico = false;
    std::string sCorrel;
    std::string sNumControl;
    std::string sPeriodo;        // the period of the run (gsPeriodo)
    std::string sFormulario;     // the form number of the run (gsFormulario)

    // The key of the declaration on the form: sRuc (or the taxpayer number given), sPeriodo and
    // sFormulario, with bHistorico and sCorrel. Every statement of the declaration's logic that
    // filters by the declaration takes it from here.
    common::ClaveDeclaracion Clave() const { return Clave(sRuc); }
    common::ClaveDeclaracion Clave(std::string_view ruc) const {
        return common::ClaveDeclaracion(ruc, sPeriodo, sFormulario, bHistorico, sCorrel);
    }

    // ---- flags ---------------------------------------------------------------------------------------
    bool AlgunCambio = false;   // set through MarcaCambio; cleared by the load and the save
    bool bCargando = false;
    std::string sPermiteNueva;   // "S" or "N"
    bool bHayBalance = false;
    int HelpContextID = 0;
    // A real edit by the user marks the declaration changed (AlgunCambio), so that leaving asks to
    // save: never while the form loads, never on a sent declaration.
    void MarcaCambio() {
        if (!bCargando && !bHistorico) AlgunCambio = true;
    }
    // The order number typed on a sent declaration marks it too: leaving then asks, and Yes
    // records the number. Never while the form loads.
    void MarcaNumeroOrden() {
        if (!bCargando) AlgunCambio = true;
    }

    // ---- module state of the open declaration --------------------------------------------------------
    std::string gsTasaRenta;
    std::string gsAceptado;
    std::int16_t giEstadoDecl = 0;

    // The taxpayer number of the loading's refills (fixed by the loading).
    std::string sRucCarga;

    // The footers of the trial-balance grid by column name (saldos_ini_d ... result_nat_g).
    std::map<std::string, std::string> PieBalance;
    // The trial balance's sums shown: the footers, and boxes 240 to 243 written (their change
    // events run).
    void MuestraSumasBalance(const balance::Sumas& sumas);

    // ---- lists of the form ----------------------------------------------------------------------------
    // A value item of a grid column: the stored value and the text shown for it.
    struct ItemValor {
        std::string valor;
        std::string texto;
        bool operator==(const ItemValor&) const = default;
    };
    // The query of each data control ("dtaSocios" -> "SELECT * FROM TMPF945SOCIOS").
    std::map<std::string, std::string, std::less<>> RecordSource;
    // The values bound to the "?" of a data control's query, in order (none for most lists).
    std::map<std::string, std::vector<std::string>, std::less<>> RecordParams;
    // The value items of grid columns, keyed "grid.column" ("grdSocios.cod_pais"; a column given
    // by position: "grdOperAdministradas.10").
    std::map<std::string, std::vector<ItemValor>, std::less<>> ValoresColumna;
    // Runs after a data control got its query (the window binds and refreshes its grid).
    std::function<void(const std::string& dataControl)> OnEnlaza;

    // ---- focus ---------------------------------------------------------------------------------------
    // Asks for the focus on an element ("TxtValor(113)", "CmbRuc", ...): the window moves it; the
    // last request is kept for tests.
    void PideFoco(std::string nombre);
    // Sends the focus back to the element `nombre` whose value the program refused, the call of
    // every refusal that names one (OnDevuelveFoco): the tabs that hold it come forward without
    // their steps, and the focus goes to it with its whole text selected, as on an arrival, also
    // where it held the focus already (a value refused as the user typed it).
    void DevuelveFoco(std::string nombre);
    const std::string& UltimoFoco() const { return ultimoFoco_; }
    std::function<void(const std::string&)> OnFoco;
    std::function<void(const std::string&)> OnDevuelveFoco;

    // The form's caption (message titles).
    std::string Caption = "941 Declaración Pago Anual Impuesto a la Renta 2007 3ra. Categoría e ITF";

private:
    std::map<int, std::unique_ptr<CampoTexto>> casillas_;
    std::map<std::string, std::unique_ptr<CampoTexto>, std::less<>> campos_;
    std::map<std::string, std::unique_ptr<GrupoOpciones>, std::less<>> opciones_;
    std::vector<std::string> ordenOpciones_;
    std::map<std::string, std::unique_ptr<Casilla>, std::less<>> checks_;
    std::map<std::string, std::unique_ptr<Lista>, std::less<>> combos_;
    std::map<std::string, std::unique_ptr<Pestanas>, std::less<>> tabs_;
    std::map<std::string, std::unique_ptr<Elemento>, std::less<>> controles_;
    std::map<int, std::string> sCas_;
    std::string ultimoFoco_;
    bool sellado_ = false;
};

// The ITF question must be answered: it is enabled and the ITF applies (the declaration does not
// rectify, or rectifies the ITF). The identification completeness check, "&Validar" and the save
// ask this one rule before they demand the answer.
bool ItfRequerido(const DeclaracionModelo& m);

}  // namespace model
