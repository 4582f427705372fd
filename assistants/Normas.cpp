/*
 * Builds the two descriptions that drive the norm detail of a box: the list of one box's
 * TMPF945CREDITOS rows and the entry window for one norm. Each description is built on its first
 * call and lives for the whole run. The list opens frmDetalleCredReinversIng with the selected
 * row's four key parts as parameters. The entry window reads its box back from sCasilla, so both
 * must agree on the table and on the key columns. Captions are looked up per box in a fixed table.
 */
#include "Normas.h"

#include <array>

#include "common/ListaDetalle.h"
#include "common/Parametros.h"
#include "details/MotorRegistro.h"

namespace assistants {

namespace {

using C = details::Chequeo;
using T = common::CondicionClave::Tipo;
using details::ClaseCaja;
using details::Lectura;
using details::TipoClave;

// The texts of one box: the list's caption, its frame's caption and the entry's caption.
struct Textos {
    // Empty only in the default row, so De never matches that row by its key, not even for an
    // empty box.
    std::string_view casilla;
    const char* lista;
    const char* marco;
    const char* detalle;
};

// The first row is the default, for a box outside the table.
constexpr std::array<Textos, 6> kTextos = {{
    {"", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Crédito por Reinversiones",
     "Ingreso de Detalle de Créditos por Reinversiones"},
    {"136", "Detalle de la casilla 136 - Crédito por Reinversiones", "Detalle de Créditos por Reinversiones",
     "Detalle Crédito por Reinversiones"},
    {"125", "Detalle de la casilla 125 - Otros créditos sin derecho a devolución",
     "Detalle de Créditos sin Derecho a Devolución", "Detalle Otros Créditos sin Derecho a Devolución"},
    {"129", "Detalle de la casilla 129 - Otros créditos con derecho a devolución",
     "Detalle de Créditos con Derecho a Devolución", "Detalle Otros créditos con derecho a devolución"},
    {"546", "Asistente de la casilla Otras Adiciones", "Detalle de Otras Adiciones",
     "Ingreso del detalle de Otras Adiciones"},
    {"554", "Asistente de la casilla Otras Deducciones", "Detalle de Otras Deducciones",
     "Ingreso del detalle de Otras Deducciones"},
}};

// Linear search over the table, for example "125" gives the third row, while "", "999" or any
// unlisted box falls through to the front row.
const Textos& De(std::string_view casilla) {
    for (const Textos& t : kTextos)
        if (!t.casilla.empty() && t.casilla == casilla) return t;
    return kTextos.front();
}

// The two "Otros" lines take the total as it is; the credits in parentheses.
bool EsLineaOtros(std::string_view casilla) { return casilla == "546" || casilla == "554"; }

}  // namespace

// Each accessor copies the chosen static text into a new std::string.
std::string CaptionListaNormas(std::string_view casilla) { return De(casilla).lista; }
std::string MarcoListaNormas(std::string_view casilla) { return De(casilla).marco; }
std::string CaptionDetalleNorma(std::string_view casilla) { return De(casilla).detalle; }

// The function-local static is built by the lambda once, on first use, and handed out by reference
// afterwards.
const details::DescripcionLista& DetalleNormas() {
    static const details::DescripcionLista d = [] {
        details::DescripcionLista d;
        d.clave = "frmLstDetalleCredReinvers";
        // The caption is computed when the list opens, from the box it was opened for.
        d.caption = [](std::string_view casilla) { return CaptionListaNormas(casilla); };
        d.tabla = "TMPF945CREDITOS";
        d.casilla = details::kParametroCasilla;
        // Year and article stay hidden but remain columns, so the row's full key can be passed on.
        d.lista.columnas = {
            common::Columna("Tipo de norma", "tip_norma", 2800, "", "tip_norma"),
            common::Columna("Número", "num_norma", 2000),
            common::ColumnaOculta("anho_norma", "Año"),
            common::ColumnaOculta("art_norma", "Artículo"),
            common::Columna("Monto", "mto_credito", 1500, "#,###,###,##0"),
        };
        d.lista.clave = "frmDetalleCredReinversIng";
        // The selected row's key parts are handed to the entry window in this order.
        d.lista.parametros = {"tip_norma", "num_norma", "anho_norma", "art_norma"};
        d.lista.tabla = "TMPF945CREDITOS";
        // The condition types follow the entry's claves, with the kind numeric and the rest text.
        d.lista.condiciones = {{"casilla", T::Texto}, {"tip_norma", T::Numero}, {"num_norma", T::Texto},
                               {"anho_norma", T::Texto}, {"art_norma", T::Texto}};
        // A new norm starts with all four key parameters empty.
        d.parametrosNuevo = {"", "", "", ""};
        d.valores = {{"tip_norma", [](jet::Database& db) { return common::ValoresParam(db, "833", 1, 25, true); }}};
        d.total = {"mto_credito", "##,###,###,###,##0"};
        // Box "546" or "554" gives the plain grouped format, and every other box, such as "136",
        // gets the parenthesised credit format.
        d.formatoResultadoDe = [](std::string_view casilla) {
            return std::string(EsLineaOtros(casilla) ? "###,###,###,##0" : "(###,###,###,##0)");
        };
        d.conservaPosicion = true;
        // The help number is the same for every box, so the box argument is ignored.
        d.ayuda = [](std::string_view) { return 1032; };
        d.dobleClicModifica = false;
        d.casillaEnValor = true;
        return d;
    }();
    return d;
}

const details::DescripcionRegistro& DetalleNorma() {
    static const details::DescripcionRegistro d = [] {
        details::DescripcionRegistro d;
        d.clave = "frmDetalleCredReinversIng";
        // The fixed caption is that of the default row, and captionDe replaces it with the one for
        // the box in sCasilla.
        d.caption = CaptionDetalleNorma("");
        d.captionDe = [](const details::MotorRegistro& m) { return CaptionDetalleNorma(m.Propiedad("sCasilla")); };
        d.ayuda = 1032;
        d.tabla = "TMPF945CREDITOS";
        // The year and the article are never typed: a new norm takes "0000" and "00000", and its
        // duplicate check looks at the box, the kind and the number only; a modified norm is found
        // by the four parts it was loaded with.
        const auto cargada = [](const details::MotorRegistro& m, bool desdePropiedades) {
            // When a new norm is read from the form, this returns false, so the listed default
            // ("0000" or "00000") is used instead of a property.
            return desdePropiedades || m.iAccion != details::AccionRegistro::Nuevo;
        };
        // Casilla has no control and comes only from the sCasilla property.
        d.claves = {
            {"Casilla", TipoClave::Texto, "", Lectura::Texto, "sCasilla"},
            {"tip_norma", TipoClave::Numero, "cboNorma", Lectura::CodigoFinal, "sTipoNorma"},
            {"num_norma", TipoClave::Texto, "txtNumero", Lectura::TextoSinBlancos, "sNumNorma"},
            {"anho_norma", TipoClave::Texto, "", Lectura::Texto, "sAnhoNorma", "", cargada, "0000"},
            {"art_norma", TipoClave::Texto, "", Lectura::Texto, "sArticNorma", "", cargada, "00000"},
        };
        d.valores = {{"mto_credito", "TxtMtoRetenido", Lectura::Monto}};
        d.cajas = {
            {"txtNumero", ClaseCaja::Nombre, true},
            {"TxtMtoRetenido", ClaseCaja::Monto, true},
        };
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "";
        // The kinds of norm by their description; choosing one does not mark the form modified.
        d.listas = {{.control = "cboNorma", .numero = "833", .longitud = 25, .orden = 2, .longitudCodigo = 1}};
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        // These checks cover an unselected kind, an empty number, and an amount that is empty or
        // zero.
        d.verificaciones = {
            {C::SinSeleccion, "cboNorma", "Seleccione el tipo de norma "},
            {C::Vacio, "txtNumero", "Registre el número de la norma."},
            {C::Vacio, "TxtMtoRetenido", "Registre el monto del crédito."},
            {C::MontoCero, "TxtMtoRetenido", "El monto del crédito debe ser mayor a 0."},
        };
        d.disparador = "sNumNorma";
        d.cargandoAlCargar = true;
        d.primerControl = "cboNorma";
        // These are the two controls that hold the typed parts of the norm's key.
        d.bloqueados = {"cboNorma", "txtNumero"};
        return d;
    }();
    return d;
}

}  // namespace assistants
