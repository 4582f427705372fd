#pragma once
// The child-form router and the openers of the declaration form, the print chooser and the
// report viewer.
//
// Every child form of the declaration form is opened by a key text through AbrirFormulario. The
// key table (TablaFormularios) says, key by key, which properties the router sets on the new
// form, from which argument, and which property it reads back as the result. The windows
// themselves are bound to their keys by the program (RegistraFormulario): a key whose window is
// not bound opens nothing and gives an empty result, as a key that is not in the table does.
// Each window binds the properties it is given to its members through a table of its own
// (core/Propiedades.h). While the declaration opener shows the declaration form, the windows reach
// the open declaration through DeclaracionEnCurso (core/DeclaracionAbierta.h).
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vb/Variant.h"

namespace core {

class DeclaracionAbierta;

// A window opened by the router or an opener: it takes its properties by name before it is
// shown, shows itself modally (returning when it has closed), and gives a property back after.
class FormularioHijo {
public:
    virtual ~FormularioHijo() = default;
    virtual void Asigna(std::string_view propiedad, const vb::Variant& valor) = 0;
    virtual vb::Variant Lee(std::string_view propiedad) const = 0;
    virtual void MuestraModal() = 0;
};
using FabricaFormulario = std::function<std::unique_ptr<FormularioHijo>()>;

// The report viewer as MostrarReporte uses it.
class VisorReporte {
public:
    virtual ~VisorReporte() = default;
    virtual void AsignaArchivo(const std::string& sRut) = 0;       // the file, in the report folder
    virtual void MuestraModal() = 0;                                 // previews it page by page
    virtual void pDesencripta(const std::string& archivo, const std::string& modo) = 0;   // prints it
};
using FabricaVisor = std::function<std::unique_ptr<VisorReporte>()>;

// ---- the key table ------------------------------------------------------------------------------
// Which of sRuc, iAccion, bHistorico and sCorrel the router sets (sRuc always).
enum class Comunes { Todos, SinAccion, SoloRuc };

// Where a form's own property takes its value from.
enum class Fuente {
    Elemento,            // the text of aParametros(n)
    ElementoDouble,      // the text of aParametros(n), trimmed, as a number (a type error if it is none)
    ElementoEsUno,       // True when the text of aParametros(n) is "1"
    Valor,               // sValor
    ValorEntero,         // sValor read as a number, rounded to a 16-bit integer
    ValorFormateado,     // sValor formatted "#############"
    Casilla,             // sCasilla
};

struct Asignacion {
    std::string propiedad;
    Fuente fuente = Fuente::Elemento;
    int elemento = 0;
};

struct EntradaFormulario {
    std::string clave;         // compared exactly
    std::string formulario;    // the window's class name
    Comunes comunes = Comunes::Todos;
    std::vector<Asignacion> propias;   // in the order they are set
    std::string resultado;     // property read back; empty: the result is an empty text
};

// Every key of the router, in table order.
const std::vector<EntradaFormulario>& TablaFormularios();
// The entry of the key (exact comparison), or null.
const EntradaFormulario* BuscaFormulario(std::string_view clave);

// Binds a window to a key of the table (std::invalid_argument for a key not in the table); an
// empty factory unbinds it.
void RegistraFormulario(std::string_view clave, FabricaFormulario fabrica);
// The windows of the openers.
// The declaration form's window is the open declaration as well: it implements DeclaracionAbierta.
void RegistraDeclaracion(FabricaFormulario fabrica);   // Frm943
void RegistraImpresion(FabricaFormulario fabrica);     // FrmTipPrnR
void RegistraVisor(FabricaVisor fabrica);              // frmPreview
void RegistraUbigeo(FabricaFormulario fabrica);        // frmUbigeo
// Unbinds every window (tests).
void QuitaRegistros();

// ---- the router and the openers ----------------------------------------------------------------
// A failure that no handler closer to it dealt with, in the failure box (common::MuestraFalla)
// titled with the caption of the modal window open, else kTituloFalla; the mouse pointer goes back
// to the default first.
inline constexpr const char* kTituloFalla = "Error";
void MuestraFallaVentana(const std::exception& e);
// Opens the form of the key modally with its properties set and returns its result: empty when
// the key matches nothing or its window is not bound, an empty text for forms without a result.
// An element the key reads but aParametros lacks raises std::out_of_range; a text that is not a
// number where the key converts one raises std::invalid_argument. A failure of the window itself
// (an exception out of its load or its handlers) closes it, is shown by MuestraFallaVentana over
// the window under it and gives an empty result: the caller goes on as for a key whose window is
// not bound.
vb::Variant AbrirFormulario(const std::string& sRuc, int iAccion, const std::string& sNombreForm,
                            const std::string& sValor, const std::string& sCasilla, bool bHistorico,
                            const std::string& sCorrel, const std::vector<vb::Variant>& aParametros);

// The router's result as its callers write it: empty for empty, a text as it is, a number as its
// plain decimal digits (with "-" when negative).
std::string TextoResultado(const vb::Variant& resultado);

// The declaration form: iAccion 0 new, 1 existing; for 1, aParametros holds the taxpayer number,
// the name, the history flag and, for a sent declaration, its correlative and control number.
void AbrirDeclaracion(int iAccion, const std::vector<vb::Variant>& aParametros);
// The open declaration while AbrirDeclaracion shows the declaration form, else null (also when
// the window bound to the opener is not one).
DeclaracionAbierta* DeclaracionEnCurso();
// A window or an importer has written the open declaration's working rows: the declaration is
// marked changed (its MarcaCambio), so that leaving it asks to save and the rows reach the stored
// tables. Called by the engines that write (record entry, lists, importers) once the write has
// succeeded; nothing when no declaration is open, and never for a sent one, which nothing marks.
void MarcaCambioDeclaracion();

// The print chooser over current (false) or sent (true) declarations.
void AbrirImpresion(bool bHistorico);

// The place picker of the declaration form's "Ubigeo" button, with the caption given ("Ubigeo
// Zona " and the zone of gsModoUbigeo), shown modally; the chosen code comes back in gsUbigeo.
void AbrirUbigeoZona(const std::string& caption);

// Previews the report file (relative to the report folder) when the mode is exactly "Vprevia";
// any other mode prints it.
void MostrarReporte(const std::string& archivo, const std::string& modo);

// The stored value of a box of a declaration (DET, or HDET of the correlative when bHistorico);
// "0" when there is no row.
std::string LeerValorCasilla(const std::string& casilla, const std::string& ruc,
                             const std::string& periodo, const std::string& formulario,
                             bool bHistorico, const std::string& correl);

}  // namespace core
