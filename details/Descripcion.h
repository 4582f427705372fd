#pragma once
// A one-record entry form as data: what the record entry engine (MotorRegistro.h) needs to know
// of a form to load, check, write and clear one row of its working table. Each form of the
// complementary information is one such description (Formas.h); what a form does beyond the
// common steps it says through the hooks at the end, never by a copy of the engine.
//
// Controls are named as the window names them ("txtNumDoc", "cboTipoDoc", "mkeFecContrato");
// the engine reaches them only through the Controles interface (Controles.h), so that the same
// description runs over the window and over the plain model that tests drive.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Ventanas.h"
#include "jet/Jet.h"
#include "vb/Variant.h"

namespace details {

class MotorRegistro;

inline constexpr const char* kFechaNoValida = common::kFechaNoValida;

// A condition on the form's state (the chosen codes, the answers), for what applies only to some
// records: a check, a column.
using Condicion = std::function<bool(const MotorRegistro&)>;

// What the opener asks of an entry form (its iAccion). The declaration form's mode, which the box
// assistants also call iAccion, is another thing and never converts to this.
enum class AccionRegistro { Nuevo = 1, Modificar = 2 };

// How a record key column is compared and written.
enum class TipoClave {
    Numero,   // a byte or integer column: bound as a whole number
    Texto,    // a text column: bound as the trimmed text
    Fecha,    // a date column: written from the box's "dd/mm/yyyy" text, found by its "dd/mm/yyyy" form
};

// Where a control's value is read from when it is written.
enum class Lectura {
    Texto,          // a text box: its text as typed
    TextoSinBlancos,// a text box: its text without leading and trailing blanks
    Monto,          // an amount box: the whole-number text of its value (leading zeros dropped)
    Fecha,          // a masked date box: its "dd/mm/yyyy" text
    CodigoInicial,  // a combo: the first two characters of the chosen item, trimmed ("06")
    CodigoFinal,    // a combo: the last ten characters of the chosen item, trimmed ("1")
    Opcion,         // an option group: the chosen button's code ("" none; GrupoOpciones)
    MontoOpcional,  // an amount box: as Monto, or the empty text when the box is empty
};

// A record key column: written from its control on a save, found from a key property on a load.
// A key column without a control takes its value from its key property on a save as well (the
// kind of operation a list passes, the number a numbered record was given).
struct ColumnaClave {
    std::string columna;        // "num_documento"
    TipoClave tipo;
    std::string control;        // "txtNumDoc" ("" none: the key property)
    Lectura lectura;            // how the control gives its value
    std::string propiedad;      // the key property that names the record to load ("sNumDocumento")
    std::string fijo = {};      // a column of one value for the whole form ("278"): no control, no property
    // Whether the column takes part in the lookup of the row (from the key properties on a load,
    // from the controls otherwise); empty: always. A column outside it is still written when the
    // row is added.
    std::function<bool(const MotorRegistro&, bool desdePropiedades)> enBusqueda = {};
    // A new record's value (iAccion Nuevo) in place of its key property: a key part that the form
    // never asks for and writes with one value (the year "0000" of a new legal norm), while a
    // modified record keeps the one it was loaded with. "" none.
    std::string nuevo = {};
};

// A value column, written from its control and shown back on a load, in the order of the
// description (a list chosen on loading runs its choice before the boxes after it are filled).
struct ColumnaValor {
    std::string columna;        // "mto_merma"
    std::string control;        // "txtMontoMerma"
    Lectura lectura;
    // Written only when the row is added: an identification that a modification never changes.
    bool soloAlAgregar = false;
    // The column applies only when this holds: otherwise it is written as `sinAplicar` and its
    // control is not filled on a load. Empty: always.
    Condicion aplica = {};
    vb::Variant sinAplicar = vb::Variant(std::string());
    // The value written, in place of the control's reading (a value made of several inputs).
    std::function<vb::Variant(const MotorRegistro&)> escribe = {};
    // Shows the stored value, in place of filling the control.
    std::function<void(MotorRegistro&, const vb::Variant&)> muestra = {};
    // Where the column does not apply, it keeps what the row held (a new row: no value) instead
    // of being written as `sinAplicar`.
    bool conservaSinAplicar = false;
};

// An option group ("optPlazoDuracion", its buttons "optPlazoDuracion(0)", ...): its choice is
// read as the code of the chosen button. Without codes a group is a "No" (0) / "Si" (1) answer:
// read as "0" or "1", and a stored "0" chooses "No", any other value "Si".
struct GrupoOpciones {
    std::string nombre;
    std::vector<std::string> codigos = {};   // by button index ("A2", "A3", "A4")
    bool enterAvanza = false;                // Enter on a button moves on to the next control
};

// A masked date box and its message while typing, when the box is complete and holds no date.
struct CajaFecha {
    std::string control;        // "mkeFecContrato"
    std::string mensaje = kFechaNoValida;
    // False: the box has no change handling (no check while typing, no mark of the form).
    bool vigilada = true;
    std::string mascara = "##/##/####";
    std::string vacia = "__/__/____";   // the empty box
    // Enter in the box moves on to the next control (a form whose date box has no key handling
    // leaves Enter to the window).
    bool enterAvanza = false;
};

// The kinds of text boxes, by their key rules.
enum class ClaseCaja {
    Nombre,         // upper case, the name filter; marks the form modified
    Monto,          // digits only; marks the form modified
    Alfanumerico,   // upper case, letters, digits and "-"
    Documento,      // the document number: digits, and letters when the chosen kind allows them
    DocumentoPorTipo,   // the document number after a kind: digits when the kind's data kind is
                        // "5", else letters and digits; upper case
    MontoDecimal,   // digits and one decimal point; 12 characters, 15 once it holds the point
};

// How a text box refuses pasting.
enum class Pegado {
    Bloqueado,      // no way: the right button, Shift+Insert, the context-menu key, Ctrl+V
    Teclas,         // the keys only: Shift+Insert, the context-menu key, Ctrl+V
    Libre,          // every way open (the form's checks cover what gets in)
};

struct Caja {
    std::string control;
    ClaseCaja clase;
    bool marcaModificado;       // a key press in it sets bModificado (unless the form is loading)
    Pegado pegado = Pegado::Bloqueado;
    bool marcaAlCambiar = false;    // every change of its text sets bModificado (unless loading)
};

// One check of Valida. The recurring ones are kinds the engine knows; a form's own condition is
// given as a function that returns true when the check fails.
enum class Chequeo {
    SinSeleccion,       // a combo with nothing chosen
    Vacio,              // a text empty once trimmed
    SoloGuiones,        // a number made only of "-"
    FechaIncompleta,    // a date box still holding "_"
    FechaInvalida,      // a complete date box that is no date
    FechaRango,         // a date outside [desde, hasta]
    FechaFutura,        // a date later than today
    NumeroDocumento,    // ValidaNumeroDoc false for the chosen kind and the number
    Ruc,                // kind 6: ValidaRuc false
    RucDeclarante,      // kind 6: the number equal to the declarant's
    MontoCero,          // an amount whose value is 0
    Propio,             // the form's own condition (falla)
};

struct Verificacion {
    Chequeo chequeo;
    std::string control;        // the control checked and focused on a failure ("" none)
    std::string mensaje;        // the exact message
    std::string desde = {};     // FechaRango: the bounds "dd/mm/yyyy"
    std::string hasta = {};
    Condicion falla = {};       // Propio
    Condicion cuando = {};      // the check runs only when this holds (empty: always)
    // The message read when the check fails, in place of `mensaje` (a text of the message table).
    std::function<std::string(const MotorRegistro&)> mensajeDe = {};
};

// A duplicate check of Grabar beyond the key's own ("Ya se registró el dato.").
struct Duplicado {
    std::string mensaje;
    std::function<bool(MotorRegistro&)> existe;
};

// Where the form's window opens.
enum class Lugar {
    CentradaEnPrincipal,   // centred over the main window (the main window's own place not added)
    DelSistema,            // where the window system places a new window: the form sets no place
};

// The whole form.
struct DescripcionRegistro {
    std::string clave;          // router key and form name ("frmDetalleMermas")
    std::string caption;        // title of the window and of every message box
    // The caption when it follows the record's properties (the box a form of several boxes
    // writes), in place of `caption`. Empty: always `caption`.
    std::function<std::string(const MotorRegistro&)> captionDe = {};
    int ayuda = 0;              // help context id (0 none)
    Lugar lugar = Lugar::CentradaEnPrincipal;
    std::string tabla;          // working table ("TMPF945MERMAS")
    std::vector<ColumnaClave> claves;
    std::vector<ColumnaValor> valores;
    std::vector<Caja> cajas;    // the text boxes the user types in
    std::vector<CajaFecha> fechas;     // masked date boxes
    std::string tipoDoc = "cboTipoDoc";         // the document kind combo ("" none)
    std::string descDoc = "txtDescDoc";         // the kind's description beside it
    std::string numDoc = "txtNumDoc";           // the document number box
    // Non-empty: a key in the number box before a kind is chosen is dropped with this message and
    // the focus goes to the kind list.
    std::string mensajeSinTipo;
    bool tipoMarcaModificado = false;  // choosing a kind marks the form modified and moves to the number
    bool rellenaTipos = false;         // LimpiaCampos fills the kind list again
    std::vector<std::string> recortaAlSalir;   // text boxes trimmed when they lose the focus
    std::string botonGrabar = "CmdGrabar";     // the Grabar button's name
    std::string botonSalir = "CmdCancelar";    // the Salir button's name
    int columnaTipoDoc = 89;                    // PARAM 044 usage column of the kinds offered
    bool tipoEnBlanco = false;                  // the kind list starts with a blank item
    struct ListaParam {
        std::string control;    // "cboInformeElabPor"
        std::string numero;     // "838"
        int longitud;           // characters of Funcion shown
        bool primeroEnBlanco = false;   // a blank first item
        int ancho = 0;          // AjustaAnchoCombo's characters on loading (0 none)
        std::string condicion = {};                // an extra condition (" and argumento <> ? ")
        std::vector<std::string> valores = {};     // its values
        int orden = 1;                             // 1 by code, 2 by name
        int longitudCodigo = 1;                    // characters of the code that locate a record's item
        bool llenaAlCargar = true;                 // false: the form's hooks fill it
    };
    std::vector<ListaParam> listas;             // other combos filled from PARAM (code at the end)
    std::vector<Verificacion> verificaciones;   // Valida, in order
    std::vector<Duplicado> duplicados;          // Grabar in new-record mode, after ExisteRegistro
    // Key properties beyond the key columns' own, each with the column of the list's row it is
    // taken from.
    struct Propiedad {
        std::string nombre;     // "sIndDestrucc"
        std::string columna;    // "ind_destruccion"
    };
    std::vector<Propiedad> propiedades;
    std::string disparador;     // the key property whose non-empty value loads the record ("": modify mode)
    // The key column numbered by the form: a new record takes the largest number of the
    // declaration's rows plus one (among the rows of the same key properties, such as the kind of
    // operation), or 1, when it is saved, and adds its row in the same transaction; its key
    // property then holds the number. New records never clash on the key: no duplicate check
    // refuses them. "" none.
    std::string correlativo;
    bool cargandoAlCargar = false;   // bCargando raised while the record is loaded
    bool cargandoAlAbrir = false;    // bCargando raised for the whole of Load
    std::string primerControl;  // the focus after a new record is saved (when enabled)
    std::vector<std::string> bloqueados;   // locked after loading (the key controls)
    std::vector<GrupoOpciones> opciones;   // option groups (a choice raises the hooks' alElegir)
    std::vector<std::string> otros;        // further controls the hooks set (labels)
    // The forms without a kind list whose number is always a taxpayer number: its kind (6), which
    // the taxpayer-number checks read.
    int tipoFijo = 0;
    bool refusaSinFoco = false;     // Valida's refusals leave the focus where it is
    std::string datoRegistrado;     // the duplicate key's message ("" the frame's own)
    std::string focoDatoRegistrado; // the control focused after that message ("" none)
    std::vector<std::string> tiposExcluidos;   // kind codes left out of the kind list ("99")
    // The save question of Salir.
    std::string preguntaGuardar = common::kPreguntaGuardarFormulario;
    // The opener's iAccion that asks to modify a record; any other asks for a new one.
    int accionModificar = 2;
    // The form only shows: Grabar is disabled when it loads and does nothing, Salir closes
    // without asking.
    Condicion soloLectura = {};
    // A save that finds no row to edit writes nothing (the record is gone) when this holds.
    Condicion soloEdita = {};
    // The row's control value, computed from the record being written; empty: "000000".
    std::function<std::string(const jet::Recordset&)> cNumero = {};

    // Hooks: what a form adds to the common steps.
    // First of Load: what the form reads once for its life (a rate, the UIT), its caption and
    // help from the key properties.
    std::function<void(MotorRegistro&)> alAbrir = {};
    // Fills the record in place of CargaRegistro (from what the opener handed over), before the
    // key controls are locked.
    std::function<void(MotorRegistro&)> cargaPropia = {};
    // In the save's transaction, before the row is written (the declaration's header).
    std::function<void(MotorRegistro&)> previo = {};
    // A combo of the form's PARAM lists or an option group chosen by the user or by code, and a
    // PARAM list on LimpiaCampos, where it loses its choice (after the kind list), as a combo's
    // click runs in either case.
    std::function<void(MotorRegistro&, const std::string& control)> alElegir = {};
    // The form's own clearing: when the form loads (before a record is loaded) and at the end of
    // LimpiaCampos (while bCargando is raised).
    std::function<void(MotorRegistro&)> alLimpiar = {};
    // A box's own events: a key (true when the hook handled it; it may drop or replace it), a
    // change of its text (after the engine's own handling), the focus gained and lost.
    std::function<bool(MotorRegistro&, const std::string& control, int& tecla)> alTeclear = {};
    std::function<void(MotorRegistro&, const std::string& control)> alCambiar = {};
    std::function<void(MotorRegistro&, const std::string& control)> alEntrar = {};
    std::function<void(MotorRegistro&, const std::string& control)> alSalir = {};
    // After every save (Grabar and Salir's Yes), the row written.
    std::function<void(MotorRegistro&)> alGrabar = {};
    // After Grabar's save, before a new record clears the form: true when the form unloaded
    // itself instead.
    std::function<bool(MotorRegistro&)> trasGrabar = {};
    // Further conditions of the lookup of CargaRegistro, with their bound values, from the key
    // properties.
    std::function<std::string(const MotorRegistro&, std::vector<vb::Variant>&)> condicionesCarga = {};
};

}  // namespace details
