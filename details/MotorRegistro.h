#pragma once
// The record entry engine: one engine runs every one-record entry form of the complementary
// information from its description (Descripcion.h) over its controls (Controles.h). It is the
// form's behaviour: the window only builds the controls, forwards their events and shows itself.
//
//     details::ModeloControles c;                        // or the window's controls
//     details::MotorRegistro m(details::Mermas(), c, core::Prog().goBaseDatos, *core::Prog().goUtil,
//                              "2007", "0941");
//     m.sRuc = "20100070970";
//     m.iAccion = details::AccionRegistro::Nuevo;
//     m.Load();
//     c.Teclea("txtNumInforme", "IT-1"); ...
//     m.CmdGrabar_Click();                              // saved, cleared, focus on the first input
//     m.CmdCancelar_Click();                            // closes, or asks the save question
//
// Load fills the kind list and the form's PARAM lists and, when the trigger property is filled,
// loads the record and locks its key controls. Grabar checks (Valida), refuses a duplicate key
// with "Ya se registró el dato." and the form's own duplicate checks, then writes: a new record
// clears the form for the next one; a modified one closes the form. Salir closes at once when
// nothing marked the form modified, else asks the save question; its Yes runs the same checks as
// Grabar (the duplicate checks too, for a new record) before writing and closing. A numbered form
// (its description's correlativo) gives each new record the next number of the declaration when
// it is saved, taken and written in one transaction, and has no duplicate to refuse. Every row
// written marks the open declaration changed, so that leaving it asks to save; a refused or failed
// save, a load and Salir without saving mark nothing.
//
// Statements: every value is bound; the row is selected by the declaration key (document type 6,
// the taxpayer number, period, form number) and one condition per key column (a number bound as
// a whole number, a text as its trimmed text, a date through format(col,'dd/mm/yyyy')). A failing
// statement shows the standard statement error box and leaves the form open with what was typed;
// the row is written by one update, so nothing is half written. Each operation opens one record
// set and closes it: a check or a save costs one indexed lookup of the working table.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/ClaveDeclaracion.h"
#include "common/Ventanas.h"
#include "details/Controles.h"
#include "details/Descripcion.h"
#include "jet/Jet.h"

namespace util {
class Utilitarios;
}

namespace details {

inline constexpr const char* kDatoRegistrado = "Ya se registró el dato.";
inline constexpr const char* kPreguntaGuardar = common::kPreguntaGuardarFormulario;
inline constexpr const char* kFechaVacia = "__/__/____";

class MotorRegistro {
public:
    MotorRegistro(const DescripcionRegistro& descripcion, Controles& controles, jet::Database& db,
                  const util::Utilitarios& util, std::string periodo, std::string formulario);
    MotorRegistro(const MotorRegistro&) = delete;
    MotorRegistro& operator=(const MotorRegistro&) = delete;

    // The properties the opener sets before Load.
    std::string sRuc;
    AccionRegistro iAccion = AccionRegistro::Nuevo;
    bool bHistorico = false;    // kept; read only by the forms' own hooks
    std::string sCorrel;        // kept; read by no entry form
    // The window's help topic: the description's, unless its alAbrir changes it.
    int ayuda = 0;
    // What a form's hooks read once and keep for the window's life (the UIT, a rate), by name.
    std::map<std::string, vb::Variant, std::less<>> datos;
    // A key property of the description by name (std::invalid_argument for another name).
    void SetPropiedad(std::string_view nombre, std::string valor);
    const std::string& Propiedad(std::string_view nombre) const;

    // Handlers.
    void Load();
    void CmdGrabar_Click();
    void CmdCancelar_Click();

    // Operations.
    bool Valida();
    bool ExisteRegistro();      // jet::Error reaches the caller
    // Writes the row; false when it wrote nothing (a record gone that the form only edits).
    bool GrabaRegistro();       // jet::Error reaches the caller
    void LimpiaCampos();
    void CargaRegistro();       // jet::Error reaches the caller
    // The save of Grabar and of Salir's Yes: GrabaRegistro, for a new numbered record with its
    // number taken in the same transaction (jet::Error reaches the caller, nothing written). A row
    // written marks the open declaration changed (core::MarcaCambioDeclaracion).
    void Guarda();
    // The kind list's choice (or its loss): the number's length and the kind's name.
    void EligeTipo();

    bool Modificado() const { return bModificado_; }
    // A form's own handler marks the form modified (whatever bCargando says).
    void MarcaModificado() { bModificado_ = true; }
    bool Cargando() const { return bCargando_; }

    // What the forms' own checks and hooks read.
    const DescripcionRegistro& Descripcion() const { return d_; }
    // The window's caption and the title of its message boxes, for the properties set.
    std::string Caption() const { return d_.captionDe ? d_.captionDe(*this) : d_.caption; }
    const Controles& Controls() const { return c_; }
    Controles& Controls() { return c_; }
    jet::Database& Db() const { return db_; }
    const util::Utilitarios& Util() const { return util_; }
    const std::string& Periodo() const { return periodo_; }
    // A control's value as the column takes it (Lectura).
    std::string Lee(std::string_view control, Lectura lectura) const;
    // The key of the declaration the record belongs to: sRuc with the run's period and form.
    common::ClaveDeclaracion Clave() const { return common::ClaveDeclaracion(sRuc, periodo_, formulario_); }
    // A key column's condition with its bound value.
    static std::string CondicionClave(const ColumnaClave& clave, const std::string& valor, jet::Params& valores);
    // A key column's value: from its control, or from its key property (on a load, or when it has
    // no control).
    std::string ValorClave(const ColumnaClave& clave, bool desdePropiedades) const;
    // An option group of the description (null for another name), and the index of its button
    // that a stored code chooses (-1 none).
    const GrupoOpciones* GrupoDe(std::string_view grupo) const;
    int IndiceOpcion(std::string_view grupo, const std::string& codigo) const;
    // The items of a PARAM list of the description (jet::Error reaches the caller).
    std::vector<std::string> ItemsLista(const DescripcionRegistro::ListaParam& l);
    // The chosen kind's code ("06"), "" with none.
    std::string CodigoTipo() const;

private:
    void AlCambiar(const std::string& control);
    void AlClick(const std::string& control);
    void AlTeclear(const std::string& control, int& tecla);
    void AlSalir(const std::string& control);
    bool Falla(const Verificacion& v) const;
    bool Refusa(const std::string& mensaje, const std::string& control);
    // The duplicate checks of a new record: true when one refused (its message shown).
    bool RefusaDuplicado();
    std::string SqlRegistro(bool desdePropiedades, jet::Params& valores) const;
    const Caja* CajaDe(std::string_view control) const;
    const CajaFecha* FechaDe(std::string_view control) const;

    const DescripcionRegistro& d_;
    Controles& c_;
    jet::Database& db_;
    const util::Utilitarios& util_;
    std::string periodo_, formulario_;
    std::map<std::string, std::string, std::less<>> propiedades_;
    bool bModificado_ = false;
    bool bCargando_ = false;
};

}  // namespace details
