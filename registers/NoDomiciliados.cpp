// The non-resident beneficiary register.
#include "registers/Formas.h"

#include "common/Parametros.h"
#include "core/Programa.h"
#include "details/MotorRegistro.h"
#include "model/Declaracion.h"
#include "schema/ControlValue.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace registers {

namespace {

using details::Chequeo;
using details::Lectura;
using details::MotorRegistro;

constexpr const char* kTipoDoc = "txtTipoDoc";
constexpr const char* kNumDoc = "txtNumDoc";
constexpr const char* kBeneficiario = "TxtBeneficiario";
constexpr const char* kPais = "cboPais";
constexpr const char* kNombrePais = "lblPais";
constexpr const char* kDireccion = "txtDireccion";
constexpr const char* kMonto = "txtSinRetencion";
// 13 is the ASCII carriage return that Enter sends, and 8 is the ASCII backspace, which every text
// filter lets through.
constexpr int kEnter = 13;
constexpr int kBorra = 8;

// ASCII ranges only: an accented letter or Ñ fails this test, so Tecla drops it.
bool EsLetraODigito(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9'); }

// ItemsPais writes each item as the argument padded to 12, five blanks and the name, so the first
// four characters hold the code that cod_pais stores and the country check trims.
std::string CodigoPais(const MotorRegistro& m) {
    const details::Controles& c = m.Controls();
    return vb::Left(c.Item(kPais, c.ListIndex(kPais)), 4);
}

// Every key typed into the five boxes marks the window modified; Enter moves on, then meets the
// box's filter like any other key. The texts take ASCII letters (upper-cased), digits and, but
// for the number, blanks; the amount takes digits.
bool Tecla(MotorRegistro& m, const std::string& control, int& tecla) {
    if (control != kTipoDoc && control != kNumDoc && control != kBeneficiario && control != kDireccion &&
        control != kMonto)
        return false;
    // Enter moves focus first and is then filtered; in a text box 13 is neither letter, digit,
    // blank nor backspace, so it becomes 0 and nothing is typed.
    if (tecla == kEnter) m.Controls().EnviaTab();
    if (control == kMonto) {
        tecla = m.Util().FiltraTeclaNumerica(tecla, false, 0, 0);
    } else {
        tecla = m.Util().ConvierteMayuscula(tecla);
        // Upper-casing has already run, so 'a' arrives as 'A'. A blank passes in the type, name
        // and address boxes but becomes 0 in the number box.
        const bool blanco = tecla == ' ' && control != kNumDoc;
        if (!(EsLetraODigito(tecla) || tecla == kBorra || blanco)) tecla = 0;
    }
    // This runs after filtering, even when tecla was set to 0, so a refused key still counts as a
    // change.
    m.MarcaModificado();
    return true;
}

// The row handed over by the list, shown as the list holds it.
void MuestraEntregado(MotorRegistro& m) {
    const core::Programa& g = core::Prog();
    details::Controles& c = m.Controls();
    // Focus goes to the beneficiary box, since the document boxes are among the description's
    // locked controls.
    c.SetFocus(kBeneficiario);
    c.SetTexto(kTipoDoc, g.gsNoDomTipoDoc);
    c.SetTexto(kNumDoc, g.gsNoDomNumDoc);
    c.SetTexto(kBeneficiario, g.gsNoDomBeneficiario);
    const std::string pais = vb::Trim(g.gsNoDomPais);
    // The stored country is compared with each item's first four characters, the slice CodigoPais
    // writes. The first match wins, and with no match the list keeps its selection.
    int indice = -1;
    for (int i = 0; i < c.ListCount(kPais) && indice < 0; ++i)
        if (vb::Left(c.Item(kPais, i), 4) == pais) indice = i;
    if (indice >= 0) c.SetListIndex(kPais, indice);
    c.SetTexto(kDireccion, g.gsNoDomDireccion);
    c.SetTexto(kMonto, g.gsNoDomSinRetencion.empty() ? std::string("0") : g.gsNoDomSinRetencion);
}

}  // namespace

// Builds the country list from the Param rows of catalogue `numero` whose Argumento matches the
// Jet Like pattern `patron`. It takes `longitud` characters of Funcion from `inicio` as the name
// and sorts by that name; the query leaves one fixed argument out. primeroEnBlanco puts a blank
// item of the common width first.
std::vector<std::string> ItemsPais(jet::Database& db, const util::Utilitarios& util, const std::string& numero,
                                   const std::string& patron, int longitud, int inicio, bool primeroEnBlanco) {
    std::vector<std::string> items;
    if (primeroEnBlanco) items.push_back(vb::Space(common::kAnchoItemBlanco));
    jet::Recordset rs = db.OpenRecordset(
        " Select Argumento,mid(Funcion,?,?) as Func From Param  Where Numero = ? and Argumento Like ? and "
        "Argumento <>'9589' Order By 2",
        jet::dbOpenSnapshot, {inicio, longitud, numero, patron});
    for (; !rs.Eof(); rs.MoveNext()) {
        const vb::Variant& f = rs.Field("Func");
        std::string nombre = f.isNull() ? std::string() : f.toText();
        // A name whose first 15 characters are blank is dropped, as a null Funcion is, so the item
        // is just the padded argument and five blanks.
        if (vb::Trim(vb::Left(nombre, 15)).empty()) nombre.clear();
        items.push_back(util.AlineaIzquierda(rs.Field("Argumento").toText(), 12) + vb::Space(5) + nombre);
    }
    rs.Close();
    return items;
}

const details::DescripcionRegistro& NoDomic() {
    static const details::DescripcionRegistro d = [] {
        details::DescripcionRegistro d;
        d.clave = "frmNoDomic";
        d.caption = "Gastos realizados con no domiciliados deducibles de 3era Categoría";
        d.ayuda = 1042;
        d.tabla = "F945NODOMIC";
        d.accionModificar = 1;
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "";
        // The change looks the row up in week 0, as the list shows it; a new row by its document.
        details::ColumnaClave semana{"Semana", details::TipoClave::Numero, "", Lectura::Texto, "", "0"};
        semana.enBusqueda = [](const MotorRegistro& m, bool) {
            return m.iAccion == details::AccionRegistro::Modificar;
        };
        d.claves = {semana,
                    {"tipo_doc", details::TipoClave::Texto, kTipoDoc, Lectura::Texto, "sTipoDoc"},
                    {"nro_doc", details::TipoClave::Texto, kNumDoc, Lectura::Texto, "sNumDoc"}};
        details::ColumnaValor pais{"cod_pais", kPais, Lectura::Texto};
        pais.escribe = [](const MotorRegistro& m) { return vb::Variant(CodigoPais(m)); };
        details::ColumnaValor monto{"No_retencion", kMonto, Lectura::Texto};
        // The amount is stored as plain digits without separators, the form alEntrar shows; an
        // empty result is stored as "0".
        monto.escribe = [](const MotorRegistro& m) {
            const std::string t = vb::FormatText(m.Controls().Texto(kMonto), "###########0");
            return vb::Variant(t.empty() ? std::string("0") : t);
        };
        // Neither retencion nor mto_retenido has a control; both are always written "0", the
        // second through the first's writer.
        details::ColumnaValor retencion{"retencion", "", Lectura::Texto};
        retencion.escribe = [](const MotorRegistro&) { return vb::Variant("0"); };
        details::ColumnaValor retenido{"mto_retenido", "", Lectura::Texto};
        retenido.escribe = retencion.escribe;
        d.valores = {{"Beneficiario", kBeneficiario, Lectura::Texto}, pais, {"direccion", kDireccion, Lectura::Texto},
                     monto, retencion, retenido};
        d.cNumero = [](const jet::Recordset& rs) { return schema::CalculaCNumero(rs, 7); };
        d.cajas = {
            {kTipoDoc, details::ClaseCaja::Alfanumerico, true},
            {kNumDoc, details::ClaseCaja::Alfanumerico, true},
            {kBeneficiario, details::ClaseCaja::Alfanumerico, true},
            {kDireccion, details::ClaseCaja::Alfanumerico, true},
            {kMonto, details::ClaseCaja::Monto, true},
        };
        d.recortaAlSalir = {kTipoDoc};
        details::DescripcionRegistro::ListaParam paises{kPais, "976", 40};
        // The engine does not fill this list on load; alAbrir fills it from ItemsPais, which gives
        // the item layout that CodigoPais and alElegir rely on.
        paises.llenaAlCargar = false;
        d.listas = {paises};
        d.otros = {kNombrePais};
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        d.bloqueados = {kTipoDoc, kNumDoc};
        // Each Propio function returns true when its message applies: a blank country code, an
        // empty or zero amount, or an amount not above 3 UIT.
        d.verificaciones = {
            {Chequeo::Vacio, kTipoDoc, "Ingrese el tipo de documento."},
            {Chequeo::Vacio, kNumDoc, "Ingrese el número de documento."},
            {Chequeo::Vacio, kBeneficiario, "Ingrese el beneficiario."},
            {Chequeo::Propio, kPais, "Ingrese el País.", "", "",
             [](const MotorRegistro& m) { return vb::Trim(CodigoPais(m)).empty(); }},
            {Chequeo::Vacio, kDireccion, "Ingrese la dirección."},
            {Chequeo::Propio, kMonto, "Debe ingresar el monto no Sujeto a retención.", "", "",
             [](const MotorRegistro& m) {
                 const std::string t = vb::Trim(m.Controls().Texto(kMonto));
                 return t.empty() || vb::Val(t) == 0;
             }},
            {Chequeo::Propio, kMonto, "El monto No sujeto a retención debe ser mayor a 3 UIT.", "", "",
             [](const MotorRegistro& m) {
                 // The amount is read as whole units and compared strictly: with a UIT of 1000,
                 // 3000 fails and 3001 passes. With no UIT stored the limit is 0, and any positive
                 // amount passes.
                 const double monto = vb::Val(vb::FormatText(vb::Trim(m.Controls().Texto(kMonto)), "#############"));
                 auto it = m.datos.find(kUit);
                 const double uit = it == m.datos.end() ? 0 : vb::Val(it->second.toText());
                 return !(monto > 3 * uit);
             }},
        };
        d.datoRegistrado = "Ya se registró el gasto.";
        d.focoDatoRegistrado = kBeneficiario;
        d.preguntaGuardar = "¿Los datos han sido modificados, desea guardar los cambios?";
        d.cargandoAlAbrir = true;
        // A change of a beneficiary that is gone writes nothing.
        d.soloEdita = [](const MotorRegistro& m) { return m.iAccion == details::AccionRegistro::Modificar; };
        // A sent declaration is only looked at.
        d.soloLectura = [](const MotorRegistro& m) { return m.bHistorico; };
        d.alAbrir = [](MotorRegistro& m) {
            m.sRuc = core::Prog().gsNoDomRuc;
            details::Controles& c = m.Controls();
            c.AjustaAnchoCombo(kPais, 40);
            // Catalogue "976" with pattern "*" takes every argument, using Funcion from position 1
            // for 40 characters, with no blank item.
            c.Llena(kPais, ItemsPais(m.Db(), m.Util(), "976", "*", 40, 1, false));
            // The period's UIT is read once here and kept in datos for the 3 UIT check.
            m.datos[kUit] = vb::Variant(common::BuscaParametro(m.Db(), "404", m.Periodo()));
        };
        d.cargaPropia = MuestraEntregado;
        d.alTeclear = Tecla;
        d.alElegir = [](MotorRegistro& m, const std::string& control) {
            if (control != kPais) return;
            details::Controles& c = m.Controls();
            // The name is the item from its fifth character on, with the padding and blanks
            // trimmed.
            c.SetTexto(kNombrePais, vb::Trim(vb::Mid(c.Item(kPais, c.ListIndex(kPais)), 5)));
            // A selection made while the engine is loading leaves the window unmodified.
            if (!m.Cargando()) m.MarcaModificado();
        };
        // The amount in plain digits while it is typed, with separators once left.
        d.alEntrar = [](MotorRegistro& m, const std::string& control) {
            if (control != kMonto) return;
            m.Controls().SetMaxLength(kMonto, 12);
            m.Controls().SetTexto(kMonto, vb::FormatText(m.Controls().Texto(kMonto), "###########0"));
        };
        d.alSalir = [](MotorRegistro& m, const std::string& control) {
            if (control != kMonto) return;
            // Twelve typed digits such as 123456789012 become 123,456,789,012, which is fifteen
            // characters, hence the wider limit.
            m.Controls().SetMaxLength(kMonto, 15);
            m.Controls().SetTexto(kMonto, vb::FormatText(m.Controls().Texto(kMonto), "###,###,###,##0"));
        };
        // The declaration's header placeholder goes with the row, in its transaction.
        d.previo = [](MotorRegistro& m) { model::AseguraCabecera(m.Db(), m.Clave(), 0); };
        // A new beneficiary saved closes the window too.
        d.trasGrabar = [](MotorRegistro& m) {
            // A modified row returns false without unloading the window.
            if (m.iAccion != details::AccionRegistro::Nuevo) return false;
            m.Controls().Descarga();
            return true;
        };
        return d;
    }();
    return d;
}

}  // namespace registers
