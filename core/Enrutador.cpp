/*
 * Routes the opening of child windows by a key string. A fixed table tells, for each key, which
 * common values (taxpayer, action, history flag, correlative) and which of its own properties the
 * window receives, and which property is read back as its result. Factories are registered per
 * key, with single slots for the declaration form, the printing form, the report viewer and the
 * zone picker; while a factory is missing, the matching call opens nothing. AbrirFormulario builds
 * the window, assigns its values, shows it modally and reads its result. AbrirDeclaracion also
 * publishes its form as the DeclaracionAbierta for the windows shown over it.
 */
#include "Enrutador.h"

#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "DeclaracionAbierta.h"
#include "Programa.h"
#include "Propiedades.h"
#include "common/ClaveDeclaracion.h"
#include "common/Sentencias.h"
#include "ui/Form.h"
#include "ui/Ui.h"
#include "vb/vb.h"

namespace core {

namespace {

using F = Fuente;
using C = Comunes;

// Shorthand for a property assigned the text of element `elemento` of the caller's parameter
// vector.
Asignacion E(std::string propiedad, int elemento) { return {std::move(propiedad), F::Elemento, elemento}; }

// Each entry holds the key callers pass, then a name, which common values the window takes, its
// own assignments in the order they are applied, and the property read as result (empty for none).
// Keys match exactly, case included. An element index must exist in the caller's vector even when
// lower ones go unused: frmDetEmpresasReorg reads only element 1, yet needs at least two elements.
std::vector<EntradaFormulario> CreaTabla() {
    return {
        // Box assistants: the declaration form writes the result into the box.
        {"frmanexo128", "FrmAnexo128", C::Todos, {}, "dTotal"},
        {"frmAnexo126", "FrmAnexo126", C::Todos, {{"sCasilla", F::Casilla, 0}}, "dTotal"},
        {"frmAnexo131", "FrmAnexo131", C::Todos, {{"sCasilla", F::Casilla, 0}}, "dTotal"},
        {"frmAnexo130", "FrmAnexo130", C::Todos, {{"sCasilla", F::Casilla, 0}}, "sTotal"},
        {"frmAnexo127", "frmSaldoFavorEjercAnt", C::Todos, {{"sTotal", F::ValorFormateado, 0}}, "sTotal"},
        {"frmAnexo103", "FrmAnexo103", C::Todos,
         {{"sCasilla481", F::Valor, 0}, {"sCasilla483", F::Casilla, 0}}, "sTotal"},
        {"frmAnexo105", "FrmAnexo105", C::Todos, {}, "sTotal"},
        {"frmAnexo108", "FrmAnexo108", C::Todos,
         {{"sValor106", F::ElementoDouble, 0}, {"sValor107", F::ElementoDouble, 1}}, "dTotal"},
        {"frmAnexo123", "frmLstDetFuenteExt", C::Todos, {}, "sTotal"},
        {"frmAnexo136", "frmLstDetalleCredReinvers", C::Todos, {{"sCasilla", F::Casilla, 0}}, "sTotal"},
        {"frmAnexo150", "frmListDetInverAmazonia", C::Todos, {}, "sTotal"},
        {"frmAnexo227", "frmListDetDonaciones", C::Todos, {}, "sTotal"},
        {"frmAnexo278", "frmListaDetEmpReorg", C::Todos, {}, "sTotal"},
        {"frasiscasillasef", "frmAsisCasillasEF", C::Todos, {E("sCasilla", 0), E("sTitulo", 1)}, "TxtTotalImp"},
        {"frmanexo317A", "FrmAnexo317A", C::Todos, {}, "sTotal"},
        {"frmanexo328B", "FrmAnexo328B", C::Todos, {}, "sTotal"},
        {"frmpergan", "frmPerGan", C::Todos,
         {{"nCas", F::ValorEntero, 0}, E("TotIni", 0), E("sNumAnexo", 1), E("sNumLote_Con", 2), E("sTipo", 3)},
         "sTotal"},
        // Record forms, lists and importers: no result.
        {"frmDetalleSocios", "frmDetalleSocios", C::Todos, {E("sTipoSocio", 0), E("sTipoDoc", 1), E("sNumDoc", 2)}, ""},
        {"frmDetVehiculos", "frmDetVehiculos", C::Todos, {E("sCategoria", 0), E("sPlaca", 1)}, ""},
        {"frmDetalleMermas", "frmDetalleMermas", C::Todos,
         {E("sIndInfTecnico", 0), E("sNumInfTecnico", 1), E("sTipDocumento", 2), E("sNumDocumento", 3)}, ""},
        {"frmDetalleAlquileres", "frmDetalleAlquileres", C::Todos, {E("sTipoDoc", 0), E("sNumDoc", 1)}, ""},
        {"frmDetalleDesmedros", "frmDetalleDesmedros", C::Todos,
         {E("sIndDestrucc", 0), E("sTipDocumento", 1), E("sNumDocumento", 2), E("sIndJuzPaz", 3), E("sNumDesmedro", 4)},
         ""},
        {"frmDetalleRegalias", "frmDetalleRegalias", C::Todos,
         {E("sTipDocumento", 0), E("sNumDocumento", 1), E("sFechaContrato", 2)}, ""},
        {"frmPerdidasExtraord", "frmPerdidasExtraord", C::Todos, {E("sNumPerdida", 0)}, ""},
        {"frmOperacFinancieras", "frmOperacFinancieras", C::Todos,
         {E("sIndTipo", 0), E("sCorrContrato", 1), E("sTipDocumento", 2), E("sNumDocumento", 3)}, ""},
        {"frmDetalleDonaciones", "frmDetalleDonaciones", C::Todos, {E("sRucDonante", 0), E("sFecDonacion", 1)}, ""},
        {"frmDetEmpresasReorg", "frmDetEmpresasReorg", C::Todos, {E("sNumRuc", 1)}, ""},
        {"frmDetalleFuenteExt", "frmDetalleFuenteExt", C::Todos, {E("sCodPais", 1)}, ""},
        {"frmDetalleCredReinversIng", "frmDetalleCredReinversIng", C::Todos,
         {{"sCasilla", F::Valor, 0}, E("sTipoNorma", 0), E("sNumNorma", 1), E("sAnhoNorma", 2), E("sArticNorma", 3)},
         ""},
        {"frmDetInverAmazoniaIng", "frmDetInverAmazoniaIng", C::Todos, {E("sCasilla", 0), E("sNumRuc", 1)}, ""},
        {"frasiscasillasefing", "frmAsisCasillasEFIng", C::Todos,
         {E("sCasilla", 0), E("sTipoDoc", 1), E("sNumDoc", 2)}, ""},
        {"frmRetDistribucionUtil", "frmRetDistribucionUtil", C::Todos,
         {E("sTipoDoc", 0), E("sNumDoc", 1), E("sNumDistribucion", 2)}, ""},
        {"frmNoDomic", "frmNoDomic", C::Todos, {}, ""},
        {"frmDetalleHidrocarburos", "frmDetalleHidrocarburos", C::Todos,
         {E("sNumAnexo", 0), E("sNumLote", 1), {"bActivaRei", F::ElementoEsUno, 2},
          {"bActivaPerdOtrCont", F::ElementoEsUno, 3}},
         ""},
        {"frmDetalleMineras", "frmDetalleMineras", C::Todos,
         {E("sNumAnexo", 0), E("sNumConcesion", 1), {"bActivaRei", F::ElementoEsUno, 2}}, ""},
        {"DetAdicionesMH", "DetAdicionesMH", C::SinAccion, {E("sNumAnexo", 0), E("sNumLote_Con", 1), E("sTipo", 2)},
         "sTotal"},
        {"DetDeduccionesMH", "DetDeduccionesMH", C::SinAccion,
         {E("sNumAnexo", 0), E("sNumLote_Con", 1), E("sTipo", 2)}, "sTotal"},
        {"frmImportarSocios", "frmImportarSocios", C::SoloRuc, {E("sRegActuales", 0)}, ""},
        {"frmImportarU41", "frmImportarU41", C::SoloRuc, {}, ""},
        {"frasiscasillasefimp", "frmImportarCasEF", C::SoloRuc, {E("sCasilla", 0)}, ""},
    };
}

// The registered factories. They live in a function-local static, so registering works whatever
// the order of static initialisation.
struct Registros {
    // The transparent comparison also allows lookups by string_view without building a
    // std::string.
    std::map<std::string, FabricaFormulario, std::less<>> formularios;
    FabricaFormulario declaracion;
    FabricaFormulario impresion;
    FabricaVisor visor;
    FabricaFormulario ubigeo;
};

// Built on first use and kept for the run.
Registros& Reg() {
    static Registros r;
    return r;
}

// Set only while AbrirDeclaracion shows its form; null at every other time.
DeclaracionAbierta* gDeclaracion = nullptr;

// Throws std::out_of_range with the subscript message when n falls outside the vector, for example
// n = 2 on a two-element vector.
std::string Elemento(const std::vector<vb::Variant>& a, int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= a.size())
        throw std::out_of_range("Subíndice fuera del intervalo");
    return a[static_cast<std::size_t>(n)].toText();
}

// Gives the value of one of the window's own assignments, according to its source: an element of
// aParametros, the caller's sValor, or sCasilla.
vb::Variant ValorDe(const Asignacion& a, const std::string& sValor, const std::string& sCasilla,
                    const std::vector<vb::Variant>& aParametros) {
    switch (a.fuente) {
        case F::Elemento: return Elemento(aParametros, a.elemento);
        case F::ElementoDouble: return ComoNumero(Elemento(aParametros, a.elemento));
        // True only for the exact text "1"; "01" or " 1" give false.
        case F::ElementoEsUno: return Elemento(aParametros, a.elemento) == "1";
        case F::Valor: return sValor;
        // The value is read with Val and rounded half to even, so "2.5" gives 2 and "3.5" gives 4.
        // It must fit a 16-bit integer, so "40000" throws overflow_error.
        case F::ValorEntero: {
            const double v = vb::RoundHalfEven(vb::Val(sValor));
            if (v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
                throw std::overflow_error("Desbordamiento");
            return static_cast<int>(v);
        }
        case F::ValorFormateado: return vb::Format(vb::Variant(sValor), "#############");
        case F::Casilla: return sCasilla;
    }
    // Reached only for a fuente outside the enumerators, and then gives an empty Variant.
    return {};
}

}  // namespace

// Built once on first use. Entries are handed out by address, so the pointers BuscaFormulario
// returns stay valid for the run.
const std::vector<EntradaFormulario>& TablaFormularios() {
    static const std::vector<EntradaFormulario> tabla = CreaTabla();
    return tabla;
}

// A linear search with an exact, case-sensitive match; gives null when no entry has the key.
const EntradaFormulario* BuscaFormulario(std::string_view clave) {
    for (const auto& e : TablaFormularios())
        if (e.clave == clave) return &e;
    return nullptr;
}

// Only keys of the table can be registered, so every factory has an entry that says what it
// receives. An empty factory unregisters the key, and registering the same key again replaces the
// earlier factory.
void RegistraFormulario(std::string_view clave, FabricaFormulario fabrica) {
    if (!BuscaFormulario(clave)) throw std::invalid_argument("clave de formulario desconocida: " + std::string(clave));
    if (fabrica) Reg().formularios[std::string(clave)] = std::move(fabrica);
    else Reg().formularios.erase(std::string(clave));
}

// Single slots: a later call replaces the factory, and an empty one makes the matching Abrir call
// do nothing.
void RegistraDeclaracion(FabricaFormulario fabrica) { Reg().declaracion = std::move(fabrica); }
void RegistraImpresion(FabricaFormulario fabrica) { Reg().impresion = std::move(fabrica); }
void RegistraVisor(FabricaVisor fabrica) { Reg().visor = std::move(fabrica); }
void RegistraUbigeo(FabricaFormulario fabrica) { Reg().ubigeo = std::move(fabrica); }
// Clears every factory, keyed and single, at once.
void QuitaRegistros() { Reg() = Registros{}; }

// Returns an empty Variant when the key is unknown, has no factory, the factory gives null, or the
// window fails; returns an empty string when the entry reads no result.
vb::Variant AbrirFormulario(const std::string& sRuc, int iAccion, const std::string& sNombreForm,
                            const std::string& sValor, const std::string& sCasilla, bool bHistorico,
                            const std::string& sCorrel, const std::vector<vb::Variant>& aParametros) {
    const EntradaFormulario* entrada = BuscaFormulario(sNombreForm);
    if (!entrada) return {};
    auto it = Reg().formularios.find(sNombreForm);
    if (it == Reg().formularios.end() || !it->second) return {};

    std::unique_ptr<FormularioHijo> form = it->second();
    if (!form) return {};
    form->Asigna("sRuc", sRuc);
    if (entrada->comunes == C::Todos) form->Asigna("iAccion", iAccion);
    if (entrada->comunes != C::SoloRuc) {
        form->Asigna("bHistorico", bHistorico);
        form->Asigna("sCorrel", sCorrel);
    }
    // Assigned after the common values, in table order. A bad element index or an integer out of
    // range throws here, before the window is shown, and that exception reaches the caller instead
    // of the catch below.
    for (const Asignacion& a : entrada->propias) form->Asigna(a.propiedad, ValorDe(a, sValor, sCasilla, aParametros));
    try {
        form->MuestraModal();
    } catch (const std::exception& e) {
        // The window failed (its load, or one of its handlers): it is closed, the failure shown,
        // and the window under it goes on with what the user typed, as after a key whose window
        // is not bound.
        form.reset();
        // The window is destroyed before the message appears, so the box takes its title from the
        // modal window underneath, if any.
        MuestraFallaVentana(e);
        return {};
    }
    // Read after MuestraModal returns, from the window still held in form; the window is destroyed
    // when the function ends.
    vb::Variant resultado = entrada->resultado.empty() ? vb::Variant(std::string()) : form->Lee(entrada->resultado);
    return resultado;
}

// Restores the default mouse pointer, then shows the failure titled with the active modal window's
// caption, or with kTituloFalla when there is none.
void MuestraFallaVentana(const std::exception& e) {
    ui::SetScreenMousePointer(0);
    const ui::Form* abierta = ui::Form::ActiveModal();
    common::MuestraFalla(e, abierta ? abierta->Caption() : std::string(kTituloFalla));
}

// Empty and Null give ""; numbers go through CStr of their double value, so 1500 gives "1500"; any
// other value gives its text.
std::string TextoResultado(const vb::Variant& resultado) {
    if (resultado.isEmpty() || resultado.isNull()) return {};
    if (resultado.isNumeric()) return vb::CStr(resultado.toDouble());
    return resultado.toText();
}

// With action 1, elements 0 and 1 are the taxpayer number and name and element 2 is the history
// flag; for a sent declaration, elements 3 and 4 add the correlative and control number. Any other
// action assigns only iAccion.
void AbrirDeclaracion(int iAccion, const std::vector<vb::Variant>& aParametros) {
    if (!Reg().declaracion) return;
    std::unique_ptr<FormularioHijo> form = Reg().declaracion();
    if (!form) return;
    form->Asigna("iAccion", iAccion);
    if (iAccion == 1) {
        form->Asigna("sRuc", Elemento(aParametros, 0));
        form->Asigna("sRazon", Elemento(aParametros, 1));
        Elemento(aParametros, 2);   // present, or an index error
        // The flag is converted from the Variant itself, not from its text; the check on the line
        // above raises the index error first.
        const bool historico = ComoBooleano(aParametros[2]);
        form->Asigna("bHistorico", historico);
        if (historico) {
            form->Asigna("sCorrel", Elemento(aParametros, 3));
            form->Asigna("sNumControl", Elemento(aParametros, 4));
        }
    }
    // Declared after form, so it is destroyed first: the pointer is cleared before the form is, on
    // a normal return and on an exception alike.
    struct Reset {
        ~Reset() { gDeclaracion = nullptr; }
    } reset;
    // Null when the registered declaration form does not implement DeclaracionAbierta.
    gDeclaracion = dynamic_cast<DeclaracionAbierta*>(form.get());
    form->MuestraModal();
}

DeclaracionAbierta* DeclaracionEnCurso() { return gDeclaracion; }

void MarcaCambioDeclaracion() {
    // Does nothing without an open declaration, or when the declaration's key marks it as sent.
    if (gDeclaracion && !gDeclaracion->Clave().Historico()) gDeclaracion->MarcaCambio();
}

// Does nothing when no factory is registered or when the factory gives a null window.
void AbrirImpresion(bool bHistorico) {
    if (!Reg().impresion) return;
    std::unique_ptr<FormularioHijo> form = Reg().impresion();
    if (!form) return;
    form->Asigna("bHistorico", bHistorico);
    form->MuestraModal();
}

// The caption is the only value given to the zone picker.
void AbrirUbigeoZona(const std::string& caption) {
    if (!Reg().ubigeo) return;
    std::unique_ptr<FormularioHijo> form = Reg().ubigeo();
    if (!form) return;
    form->Asigna("Caption", caption);
    form->MuestraModal();
}

void MostrarReporte(const std::string& archivo, const std::string& modo) {
    if (!Reg().visor) return;
    std::unique_ptr<VisorReporte> visor = Reg().visor();
    if (!visor) return;
    visor->AsignaArchivo(archivo);
    // Only the exact text "Vprevia" shows the viewer; any other mode passes the file and the mode
    // to pDesencripta.
    if (modo == "Vprevia") visor->MuestraModal();
    else visor->pDesencripta(archivo, modo);
}

// Reads i_valor of one box from the DET table of the declaration's kind (clave.Tabla picks it),
// filtered by the key's condition and CASILLA.
std::string LeerValorCasilla(const std::string& casilla, const std::string& ruc, const std::string& periodo,
                             const std::string& formulario, bool bHistorico, const std::string& correl) {
    const common::ClaveDeclaracion clave(ruc, periodo, formulario, bHistorico, correl);
    // The key's parameters are followed by the box number, in the same order as the ? placeholders
    // of the condition plus CASILLA.
    jet::Recordset rs = Prog().goBaseDatos.OpenRecordset(
        "SELECT i_valor FROM " + clave.Tabla("DET") + clave.Donde() + " AND CASILLA=?", jet::dbOpenSnapshot,
        clave.Parametros({casilla}));
    // A missing row reads as "0", so a box never written counts as zero.
    std::string valor = rs.Eof() ? std::string("0") : rs["i_valor"].toText();
    rs.Close();
    return valor;
}

}  // namespace core
