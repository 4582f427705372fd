#pragma once
// The box catalogue of the declaration: one row per numbered box of form 0941 (or per run of
// alike boxes the form does not show), holding everything the system knows about a box apart
// from its calculations and rules:
//   - whether the form has an entry field TxtValor(n) for it, and whether that field is hidden;
//   - its caption on the form and, where it differs, on the printed page;
//   - the key filter while typing, the edit form and limit on gaining the focus, the display
//     form and limit on losing it, and its look at design time (assisted, read-only) and on a
//     sent declaration;
//   - whether it belongs to the ITF;
//   - how a stored value is shown when a declaration is loaded, and how a value is stored;
//   - whether the form keeps the stored answer (sCasNNN), the control that shows a box that has
//     no entry field, and the answer control (option group, check box, combo) a box mirrors.
// The declaration's model, its loading, the box input, the save, the window and the printed pages
// read it; none of them keeps a list of box numbers of its own for these facts.
//
// The catalogue is plain constant data (no program state), so every layer from common up reads
// it. A look-up by number is a binary search over the rows, sorted by number (about 200 rows).
#include <span>

namespace common {

// How the declaration form holds a box.
enum class Entrada {
    Ninguna,      // no entry field: a stored row only, or a value shown in a control of its own
    Caja,         // an entry field TxtValor(n)
    CajaOculta,   // an entry field that the form keeps hidden (a code behind a combo)
};

// The keys a box accepts (every other key is dropped).
enum class Tecla {
    Digitos,        // digits and Backspace
    Porcentaje,     // the numeric key filter with the decimal point, one point at most
    UnoODos,        // "1", "2" and Backspace; the digit is the box's answer
    Colegiatura,    // upper case first: letters, digits, "-", ".", "/", space, Backspace
    Alfanumerica,   // upper case first: letters, digits, space, Backspace
    DocumentoRL,    // upper case first: digits, and letters when the representative's document
                    // kind is alphanumeric; Backspace
};

// The edit form of a box's text when it gains the focus.
enum class Edicion {
    Entero,          // formatted "###########0"
    AbsolutoSiHay,   // empty stays empty; else formatted "################", absolute, plain digits
    Absoluto,        // formatted "############", absolute, plain digits (empty gives 0)
    TalCual,         // unchanged
    Digitos,         // formatted "########"
    DosDigitos,      // formatted "#0"
    DocumentoRL,     // unchanged; the limit is the document kind's length (8 when it gives 0)
};

// The display form of a box's text when it loses the focus (then trimmed).
enum class Presentacion {
    Miles,                // formatted "#####,###,###,##0"
    ParentesisSiHay,      // empty stays empty; else the number formatted "(###,###,###,##0)"
    ParentesisAbsoluto,   // the absolute number formatted "(###,###,###,##0)", also when empty
    TalCual,              // unchanged, the limit left as it is
    Digitos,              // formatted "########"
    DocumentoRL,          // unchanged; the limit is the document kind's length
};

// How a stored value is shown when the declaration is loaded.
enum class Muestra {
    Miles,           // the entry field gets the number formatted "###,###,###,##0"
    Oculta,          // nothing: a row the form does not show
    Parentesis,      // the absolute number formatted "(###,###,###,##0)"
    ConSigno,        // the number formatted "###,###,###,##0;(###,###,###,##0)"
    Digitos,         // the absolute number formatted "########"
    TalCual,         // the entry field gets the value unchanged
    Combo,           // the combo `control` selects the item whose code is the value
    Fecha,           // the date mask `control` gets "yyyymmdd" as dd/mm/yyyy
    Campo,           // the text field `control` gets the value
    Ubigeo,          // the place code: gsUbigeo, then the field `control`
    Respuesta,       // only kept as the stored answer sCasNNN
    DetallePyG,      // the cell (celda, n) of the profit-and-loss details
    FormaPago,       // the payment kind of the payment control
    Rectificacion,   // the rectification option and its two check boxes
};

// How a value is stored in its DET row (i_valor).
enum class Guarda {
    Entero,       // formatted "###########0"
    TalCual,      // unchanged, untrimmed
    Porcentaje,   // formatted "##0.00", and the entry field then shows the stored text
};

// The control whose answer a box mirrors: the save stores the control's answer as the box's
// value, and opening a declaration sets the control back from the stored value.
enum class Espejo {
    Ninguno,
    Opcion,         // an option group: the index of the chosen button ("" none)
    Letra,          // an option group of two buttons: "A" for the first, "B" for the second
    Verificacion,   // a check box: "1" checked, "0" not
    Codigo,         // a combo: the code of the chosen item
    Texto,          // a text field: its text without surrounding blanks
};

struct Casilla {
    int numero = 0;                          // the box number (the first of a run)
    int hasta = 0;                           // the last box of a run of alike boxes; 0: one box
    Entrada entrada = Entrada::Ninguna;      // entry field or not
    const char* rotulo = "";                 // caption on the form ("" none)
    const char* rotuloImpreso = nullptr;     // caption on the printed page; null: as on the form
    Tecla tecla = Tecla::Digitos;            // key filter
    Edicion edicion = Edicion::Entero;       // edit form on gaining the focus
    int limiteEdicion = 12;                  // its length limit
    Presentacion presentacion = Presentacion::Miles;   // display form on losing the focus
    int limitePresentacion = 17;                       // its length limit
    bool asistida = false;                   // painted cyan at design time
    bool soloLectura = false;                // read-only at design time
    bool abiertaEnviada = false;             // an assisted box left unlocked on a sent declaration
    bool itf = false;                        // a box of the ITF (a rectification of the ITF alone
                                             // stores only these)
    Muestra muestra = Muestra::Miles;        // how a stored value is shown
    const char* control = "";                // the control that shows it (Combo, Fecha, Campo, Ubigeo)
    int celda = 0;                           // DetallePyG: the profit-and-loss box of the cell
    Guarda guarda = Guarda::Entero;          // the stored form
    bool respuesta = false;                  // the form keeps the stored text as sCasNNN
    Espejo espejo = Espejo::Ninguno;         // the answer control it mirrors (named `control`)
    bool soloRenta = false;                  // an answer stored only when the income tax is declared

    constexpr int Ultima() const { return hasta ? hasta : numero; }
    constexpr bool TieneCaja() const { return entrada != Entrada::Ninguna; }
    constexpr const char* RotuloImpreso() const { return rotuloImpreso ? rotuloImpreso : rotulo; }
};

// Every row, ascending by number; runs do not overlap.
std::span<const Casilla> CatalogoCasillas();
// The row of box n (the run it falls in), or null when the catalogue has none: such a box has no
// entry field and is shown and stored with the defaults (Muestra::Miles, Guarda::Entero).
const Casilla* BuscaCasilla(int n);
// The row of box n; a box without a row gets the row of defaults (number 0).
const Casilla& FichaCasilla(int n);
// The caption of box n on the printed page ("" when it has none).
const char* RotuloImpreso(int n);

}  // namespace common
