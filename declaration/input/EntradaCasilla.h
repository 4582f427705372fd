#pragma once
// What a numbered box of the declaration form does with keys and focus, as plain rules:
// the assisted boxes (boxes whose value comes from a child form opened through the router),
// the key filter of each box, and the edit form (on gaining the focus) and display form (on
// losing it) of the box text with the box's length limit. Which filter and which forms a box has
// is the box catalogue's (common/Casillas.h); the rules here apply them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Variant.h"

namespace input {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// ---- assisted boxes ----------------------------------------------------------------------------
// Where an argument text of the router comes from.
struct Origen {
    enum Tipo { Vacio, TextoDeCasilla, Literal } tipo = Vacio;
    int casilla = 0;          // TextoDeCasilla
    std::string literal;      // Literal
};

// Which result of the child form comes back (the router reads it; kept for reference).
enum class Resultado { STotal, DTotal, TotalLista };

struct CasillaAsistida {
    int casilla = 0;
    bool soloLectura = false;   // read-only at design time
    std::string clave;          // router key, compared exactly
    Origen valor;               // sValor
    Origen casillaTexto;        // sCasilla
    // Extra parameters: literal texts, or the box's current text (TextoDeCasilla). Box 108 is
    // built apart (see ArgumentosAsistente).
    std::vector<Origen> parametros;
    Resultado resultado = Resultado::STotal;
};

// Every assisted box, in box order of the table.
const std::vector<CasillaAsistida>& TablaAsistidas();
const CasillaAsistida* BuscaAsistida(int casilla);
inline bool EsAsistida(int casilla) { return BuscaAsistida(casilla) != nullptr; }

// The texts the router is called with for an assisted box.
struct ArgumentosAsistente {
    std::string clave;
    std::string sValor;
    std::string sCasilla;
    std::vector<vb::Variant> parametros;
};
using TextoCasilla = std::function<std::string(int)>;   // the current text of a box
// The arguments of the assisted box `casilla`, reading other boxes' texts now. Box 108 gets the
// amounts of boxes 106 and 107: each text formatted "############", read as a number, made
// absolute and written with a leading blank for the sign (" 1234", " 0").
ArgumentosAsistente ArgumentosDe(const CasillaAsistida& asistida, const TextoCasilla& texto);

// The open declaration as the router receives it.
struct Sesion {
    std::string sRuc;
    int iAccion = 0;
    bool bHistorico = false;
    std::string sCorrel;
};
// The child-form router's signature (AbrirFormulario).
using Enrutador = std::function<vb::Variant(
    const std::string& sRuc, int iAccion, const std::string& clave, const std::string& sValor,
    const std::string& sCasilla, bool bHistorico, const std::string& sCorrel,
    const std::vector<vb::Variant>& aParametros)>;
// Opens the assistant of the assisted box through the router and gives back the text to write
// into the box; nullopt when the router gives an empty result (no window bound to the key), so
// the box keeps its text. Not assisted: nullopt, nothing opened.
std::optional<std::string> AbreAsistente(int casilla, const TextoCasilla& texto,
                                         const Sesion& sesion, const Enrutador& enrutador);
// The same through the program's router.
std::optional<std::string> AbreAsistente(int casilla, const TextoCasilla& texto, const Sesion& sesion);

// ---- key press ---------------------------------------------------------------------------------
// What the form knows when a key is typed in a box.
struct ContextoTecla {
    std::string texto;             // the box's current text (box 291's "." rule)
    std::string itemTipoDocRL;     // the selected item of the legal representative's document kind
};

// What the key press does, in order: open the assistant (when `abreAsistente`), send `tabs` TAB
// keystrokes, pass on `tecla` (0 drops it); when `marcaCambio`, drop the leading blanks of the
// box text and set the change mark. `cas137` is the box-137 answer recorded by the key.
struct EfectoTecla {
    int tecla = 0;
    bool abreAsistente = false;
    int tabs = 0;
    bool marcaCambio = false;
    std::optional<std::string> cas137;
};
EfectoTecla ProcesaTecla(int casilla, int tecla, const ContextoTecla& contexto);

// Just the key filter of the box (no Enter handling, no assistant).
int FiltraTeclaCasilla(int casilla, int tecla, const ContextoTecla& contexto, int* tabs = nullptr);

// ---- edit and display forms ---------------------------------------------------------------------
// The state of a box the focus handlers read.
struct EstadoCasilla {
    std::string texto;
    bool soloLectura = false;
    bool habilitada = true;
    std::string itemTipoDocRL;   // box 226: the selected document-kind item
};
// The new limit (nullopt: keep the current one) and the new text. The limit bounds what the user
// types; the text is never cut to it, so a long total stays whole.
struct Forma {
    bool cambia = false;          // false: the box is left alone (read-only)
    std::optional<int> limite;    // 0: no limit
    std::string texto;
};
Forma FormaEdicion(int casilla, const EstadoCasilla& estado);       // on gaining the focus
Forma FormaPresentacion(int casilla, const EstadoCasilla& estado);  // on losing the focus

// The document-number length of a document-kind item (characters 68 and 69 read as a number).
int LongitudTipoDoc(std::string_view item);

// Paste blocking: true when the clipboard must be emptied.
bool VaciaPortapapelesTecla(int codigoTecla, int shift);
bool VaciaPortapapelesRaton(int boton);

}  // namespace input
