/*
 * Runs a record entry form from its description: the constructor installs the engine's handlers on
 * the form's controls, and Load fills the lists and, when the record exists, shows it. Key strokes
 * are filtered by the kind of box, checks run in the description's order, and a save writes the
 * row of the declaration picked out by the key columns, adding it with the declaration key when it
 * does not exist. The key values come either from named properties (set by the opener before Load)
 * or from the controls (what the user typed). bCargando_ keeps loading and clearing from marking
 * the form modified, and bModificado_ decides whether "Cancelar" asks to save.
 */
#include "MotorRegistro.h"

#include <cstdint>
#include <stdexcept>

#include "common/Parametros.h"
#include "common/Sentencias.h"
#include "core/Enrutador.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace details {

namespace {

// Key codes as they arrive in the key handler: Enter, Backspace and Ctrl+V.
constexpr int kEnter = 13;
constexpr int kBorra = 8;
constexpr int kPegar = 22;   // Ctrl+V

// Plain ASCII ranges: no accented letters.
bool EsDigito(int k) { return k >= '0' && k <= '9'; }
bool EsLetra(int k) { return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z'); }

// How a value read from a control is stored: a date that does not parse as Null, a code as an
// integer (e.g. "05" becomes 5), anything else as text.
vb::Variant ValorColumna(const std::string& texto, Lectura lectura) {
    switch (lectura) {
    case Lectura::Fecha:
        if (auto d = vb::ParseDate(texto)) return vb::Variant(*d);
        return vb::Variant(vb::Null{});
    case Lectura::CodigoInicial:
    case Lectura::CodigoFinal:
        return vb::Variant(static_cast<long long>(vb::Val(texto)));
    default:
        return vb::Variant(texto);
    }
}

}  // namespace

MotorRegistro::MotorRegistro(const DescripcionRegistro& descripcion, Controles& controles, jet::Database& db,
                             const util::Utilitarios& util, std::string periodo, std::string formulario)
    : d_(descripcion), c_(controles), db_(db), util_(util), periodo_(std::move(periodo)),
      formulario_(std::move(formulario)) {
    // Seeds each key property and each declared property with "", so that SetPropiedad and
    // Propiedad accept those names only.
    ayuda = d_.ayuda;
    for (const ColumnaClave& k : d_.claves)
        if (!k.propiedad.empty()) propiedades_[k.propiedad] = "";
    for (const DescripcionRegistro::Propiedad& p : d_.propiedades) propiedades_[p.nombre] = "";
    // The handlers capture this, so the controls must not raise events once the engine is gone.
    c_.Instala({[this](const std::string& c) { AlCambiar(c); }, [this](const std::string& c) { AlClick(c); },
                [this](const std::string& c, int& t) { AlTeclear(c, t); }, [this](const std::string& c) { AlSalir(c); },
                [this](const std::string& c) {
                    if (d_.alEntrar) d_.alEntrar(*this, c);
                }});
}

void MotorRegistro::SetPropiedad(std::string_view nombre, std::string valor) {
    auto it = propiedades_.find(nombre);
    // Unknown names are refused, never added.
    if (it == propiedades_.end()) throw std::invalid_argument("propiedad desconocida: " + std::string(nombre));
    it->second = std::move(valor);
}

const std::string& MotorRegistro::Propiedad(std::string_view nombre) const {
    auto it = propiedades_.find(nombre);
    if (it == propiedades_.end()) throw std::invalid_argument("propiedad desconocida: " + std::string(nombre));
    return it->second;
}

// ---- events ------------------------------------------------------------------------------------

const Caja* MotorRegistro::CajaDe(std::string_view control) const {
    for (const Caja& c : d_.cajas)
        if (c.control == control) return &c;
    return nullptr;
}

const CajaFecha* MotorRegistro::FechaDe(std::string_view control) const {
    for (const CajaFecha& f : d_.fechas)
        if (f.control == control) return &f;
    return nullptr;
}

void MotorRegistro::AlCambiar(const std::string& control) {
    // Its destructor runs the description's alCambiar hook last, on every return path below.
    struct Propio {
        MotorRegistro& m;
        const std::string& control;
        ~Propio() {
            if (m.d_.alCambiar) m.d_.alCambiar(m, control);
        }
    } propio{*this, control};
    // A box flagged marcaAlCambiar marks the form modified, except while loading or clearing.
    if (const Caja* caja = CajaDe(control); caja && caja->marcaAlCambiar && !bCargando_) bModificado_ = true;
    const CajaFecha* fecha = FechaDe(control);
    // Only watched date boxes are checked below.
    if (!fecha || !fecha->vigilada) return;
    if (!bCargando_) bModificado_ = true;
    const std::string texto = c_.Texto(control);
    // An underscore means the date mask is not yet filled: no check while the user is still
    // typing.
    if (texto.find('_') != std::string::npos) return;
    // The empty mask is accepted; any other text must be a date, or the message is shown and the
    // focus goes back to the box.
    if (texto != kFechaVacia && !vb::IsDate(texto)) {
        ui::MsgBox(fecha->mensaje, ui::vbCritical, Caption());
        c_.SetFocusRefused(control);
    }
}

void MotorRegistro::AlClick(const std::string& control) {
    // Choosing a document kind resets the number box to that kind.
    if (!d_.tipoDoc.empty() && control == d_.tipoDoc) {
        EligeTipo();
        // With tipoMarcaModificado a user's choice moves to the number box when it is enabled and
        // marks the form modified; a choice made while loading does neither.
        if (d_.tipoMarcaModificado && !bCargando_) {
            if (c_.Enabled(d_.numDoc)) c_.SetFocus(d_.numDoc);
            bModificado_ = true;
        }
    }
    if (d_.alElegir) d_.alElegir(*this, control);
}

void MotorRegistro::AlSalir(const std::string& control) {
    for (const std::string& r : d_.recortaAlSalir)
        if (r == control) c_.SetTexto(control, vb::Trim(c_.Texto(control)));
    if (d_.alSalir) d_.alSalir(*this, control);
}

void MotorRegistro::EligeTipo() {
    c_.AjustaAnchoCombo(d_.tipoDoc, 40);
    // The item of the kind chosen: its characters 68 and 69 give the number box's maximum length
    // and its characters 8 to 67 the description.
    const std::string item = c_.Item(d_.tipoDoc, c_.ListIndex(d_.tipoDoc));
    c_.SetMaxLength(d_.numDoc, static_cast<int>(vb::Val(vb::Mid(item, 68, 2))));
    // The number is cleared so that one typed for the previous kind does not stay.
    c_.SetTexto(d_.numDoc, "");
    c_.SetTexto(d_.descDoc, vb::Mid(item, 8, 60));
}

void MotorRegistro::AlTeclear(const std::string& control, int& tecla) {
    // The description's hook goes first; when it returns true the key is left to it.
    if (d_.alTeclear && d_.alTeclear(*this, control, tecla)) return;
    // Option groups and date boxes only turn Enter into Tab; every other key passes as it is.
    if (const GrupoOpciones* g = GrupoDe(control)) {
        if (g->enterAvanza && tecla == kEnter) {
            c_.EnviaTab();
            tecla = 0;
        }
        return;
    }
    if (const CajaFecha* fecha = FechaDe(control)) {
        if (fecha->enterAvanza && tecla == kEnter) {
            c_.EnviaTab();
            tecla = 0;
        }
        return;
    }
    const Caja* caja = CajaDe(control);
    if (!caja) return;
    // A refused paste returns before the modified mark.
    if (tecla == kPegar && caja->pegado != Pegado::Libre) {
        // Pasting is refused where the box refuses it: nothing unfiltered gets in.
        tecla = 0;
        return;
    }
    // A number box of this kind takes no key while no document kind is chosen (the item's first
    // two characters blank): the key is dropped and the focus goes to the kind.
    if (caja->clase == ClaseCaja::DocumentoPorTipo && !d_.mensajeSinTipo.empty() &&
        vb::Trim(vb::Left(c_.Item(d_.tipoDoc, c_.ListIndex(d_.tipoDoc)), 2)).empty()) {
        ui::MsgBox(d_.mensajeSinTipo, ui::vbCritical, Caption());
        tecla = 0;
        c_.SetFocusRefused(d_.tipoDoc);
        return;
    }
    // Enter moves to the next control in every kind of box.
    if (tecla == kEnter) {
        c_.EnviaTab();
        tecla = 0;
    } else {
        switch (caja->clase) {
        case ClaseCaja::Nombre:
            tecla = util_.FiltraTeclaNombre(util_.ConvierteMayuscula(tecla), 0);
            break;
        case ClaseCaja::MontoDecimal: {
            tecla = util_.FiltraTeclaNumerica(tecla, true, 0, 0);
            // Checked on the text before the key is added: a second dot is dropped. The length
            // allows 12 characters for a whole amount and 15 once a dot is typed or present.
            const bool conPunto = c_.Texto(control).find('.') != std::string::npos;
            if (tecla == '.' && conPunto) {
                tecla = 0;
                return;
            }
            c_.SetMaxLength(control, tecla == '.' || conPunto ? 15 : 12);
            break;
        }
        case ClaseCaja::Monto:
            tecla = util_.FiltraTeclaNumerica(tecla, false, 0, 0);
            break;
        case ClaseCaja::Alfanumerico:
            tecla = util_.ConvierteMayuscula(tecla);
            // The hyphen passes without the alphanumeric filter.
            if (tecla != '-') tecla = util_.FiltraTeclaAlfanumerica(tecla, 0, 0);
            break;
        case ClaseCaja::Documento: {
            tecla = util_.ConvierteMayuscula(tecla);
            const std::string item = c_.Item(d_.tipoDoc, c_.ListIndex(d_.tipoDoc));
            // Letters are allowed only when character 71 of the kind's item reads as 0; Backspace
            // and digits always pass, anything else is dropped.
            const bool letras = vb::Val(vb::Mid(item, 71, 1)) == 0;
            if (!(tecla == kBorra || EsDigito(tecla) || (letras && EsLetra(tecla)))) tecla = 0;
            break;
        }
        case ClaseCaja::DocumentoPorTipo: {
            const std::string item = c_.Item(d_.tipoDoc, c_.ListIndex(d_.tipoDoc));
            // Character 71 of the kind's item "5" takes the numeric filter, any other the
            // alphanumeric one; the key is upper-cased afterwards.
            tecla = vb::Mid(item, 71, 1) == "5" ? util_.FiltraTeclaNumerica(tecla, false, 0, 0)
                                                : util_.FiltraTeclaAlfanumerica(tecla, 0, 0);
            tecla = util_.ConvierteMayuscula(tecla);
            break;
        }
        }
    }
    // Reached for every kept or changed key, Enter included; nothing is marked while loading.
    if (caja->marcaModificado && !bCargando_) bModificado_ = true;
}

// ---- reading the controls ------------------------------------------------------------------------

std::string MotorRegistro::Lee(std::string_view control, Lectura lectura) const {
    switch (lectura) {
    case Lectura::Texto:
    // A date is read as its text; ValorColumna turns it into a date when it is stored.
    case Lectura::Fecha:
        return c_.Texto(control);
    case Lectura::TextoSinBlancos:
        return vb::Trim(c_.Texto(control));
    case Lectura::Monto:
        // Example: "  120.50 " is read as 120.5 and written back as "120.5"; a text that does not
        // start with a number reads as "0".
        return vb::Trim(vb::Str(vb::Val(vb::Trim(c_.Texto(control)))));
    case Lectura::MontoOpcional:
        // An empty box stays empty instead of reading as "0".
        return vb::Trim(c_.Texto(control)).empty() ? std::string() : Lee(control, Lectura::Monto);
    case Lectura::Opcion: {
        const int i = c_.Opcion(control);
        // No option chosen reads as "".
        if (i < 0) return "";
        const GrupoOpciones* g = GrupoDe(control);
        // With codes, the code at the chosen index (at throws when the index is beyond the codes);
        // without codes, the index itself.
        return g && !g->codigos.empty() ? g->codigos.at(static_cast<std::size_t>(i)) : std::to_string(i);
    }
    case Lectura::CodigoInicial:
        // The code at the start of the item chosen, e.g. the first two characters; the code at the
        // end is its last ten.
        return vb::Trim(vb::Left(c_.Item(control, c_.ListIndex(control)), 2));
    case Lectura::CodigoFinal:
        return vb::Trim(vb::Right(c_.Item(control, c_.ListIndex(control)), 10));
    }
    return "";
}

std::string MotorRegistro::ValorClave(const ColumnaClave& clave, bool desdePropiedades) const {
    // Order of precedence: a fixed value, then a value for new records (only while adding), then
    // the property or the control.
    if (!clave.fijo.empty()) return clave.fijo;
    if (!clave.nuevo.empty() && iAccion == AccionRegistro::Nuevo) return clave.nuevo;
    return desdePropiedades || clave.control.empty() ? Propiedad(clave.propiedad) : Lee(clave.control, clave.lectura);
}

const GrupoOpciones* MotorRegistro::GrupoDe(std::string_view grupo) const {
    for (const GrupoOpciones& g : d_.opciones)
        if (g.nombre == grupo) return &g;
    return nullptr;
}

int MotorRegistro::IndiceOpcion(std::string_view grupo, const std::string& codigo) const {
    const GrupoOpciones* g = GrupoDe(grupo);
    // Without codes: "0" is the first option and any other code the second. With codes {"S","N"},
    // "N" gives 1 and an unknown code -1, no option chosen.
    if (!g || g->codigos.empty()) return vb::Trim(codigo) == "0" ? 0 : 1;
    for (std::size_t i = 0; i < g->codigos.size(); ++i)
        if (g->codigos[i] == vb::Trim(codigo)) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> MotorRegistro::ItemsLista(const DescripcionRegistro::ListaParam& l) {
    jet::Params valores;
    for (const std::string& v : l.valores) valores.emplace_back(v);
    return common::ItemsParam(db_, l.numero, l.condicion, valores, l.longitud, 1, l.primeroEnBlanco,
                              static_cast<std::uint8_t>(l.orden));
}

std::string MotorRegistro::CodigoTipo() const {
    // A form without a kind combo uses its fixed kind written as two digits (6 gives "06"), or ""
    // when that is 0.
    if (d_.tipoDoc.empty()) return d_.tipoFijo ? vb::Format(vb::Variant(d_.tipoFijo), "00") : std::string();
    return Lee(d_.tipoDoc, Lectura::CodigoInicial);
}

// ---- statements ----------------------------------------------------------------------------------

std::string MotorRegistro::CondicionClave(const ColumnaClave& clave, const std::string& valor, jet::Params& valores) {
    switch (clave.tipo) {
    case TipoClave::Numero: {
        // Example: "0012" is bound as 12.
        const long long numero = static_cast<long long>(vb::Val(valor));
        valores.insert(valores.end(), {numero});
        return " AND " + clave.columna + "=?";
    }
    case TipoClave::Texto:
        valores.insert(valores.end(), {valor});
        return " AND " + clave.columna + "=?";
    case TipoClave::Fecha:
        valores.insert(valores.end(), {valor});
        // A date key is matched by the column's dd/mm/yyyy text against the value as typed.
        return " AND format(" + clave.columna + ",'dd/mm/yyyy')=?";
    }
    return "";
}

std::string MotorRegistro::SqlRegistro(bool desdePropiedades, jet::Params& valores) const {
    const common::ClaveDeclaracion clave = Clave();
    std::string sql = "SELECT * FROM " + d_.tabla + clave.Donde();
    // The declaration key's values go first, as its condition comes first in the statement.
    const jet::Params valoresClave = clave.Parametros();
    valores.insert(valores.end(), valoresClave.begin(), valoresClave.end());
    for (const ColumnaClave& k : d_.claves)
        if (!k.enBusqueda || k.enBusqueda(*this, desdePropiedades))
            sql += CondicionClave(k, ValorClave(k, desdePropiedades), valores);
    return sql;
}

bool MotorRegistro::ExisteRegistro() {
    jet::Params valores;
    // Looks for a row with the key values the user entered.
    const std::string sql = SqlRegistro(false, valores);
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    const bool existe = rs.RecordCount() > 0;
    rs.Close();
    return existe;
}

bool MotorRegistro::GrabaRegistro() {
    jet::Params valores;
    const std::string sql = SqlRegistro(false, valores);
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenDynaset, valores);
    // No row with this key: the record is added.
    const bool nuevo = rs.Eof();
    // A description may forbid adding here; then nothing is written and false is returned.
    if (nuevo && d_.soloEdita && d_.soloEdita(*this)) {
        rs.Close();
        return false;
    }
    if (nuevo) {
        rs.AddNew();
        const common::ClaveDeclaracion clave = Clave();
        // A new row gets the declaration key columns and every key column; a date key that does
        // not parse is stored as Null.
        rs.SetField("TIP_DOC_D", vb::Variant(common::ClaveDeclaracion::kTipoDocumento));
        rs.SetField("Doc_id_d", vb::Variant(clave.Ruc()));
        rs.SetField("periodo", vb::Variant(clave.Periodo()));
        rs.SetField("Formulario", vb::Variant(clave.Formulario()));
        for (const ColumnaClave& k : d_.claves) {
            const std::string v = ValorClave(k, false);
            switch (k.tipo) {
            case TipoClave::Numero: rs.SetField(k.columna, vb::Variant(static_cast<long long>(vb::Val(v)))); break;
            case TipoClave::Texto: rs.SetField(k.columna, vb::Variant(v)); break;
            case TipoClave::Fecha: rs.SetField(k.columna, ValorColumna(v, Lectura::Fecha)); break;
            }
        }
    } else {
        rs.Edit();
    }
    for (const ColumnaValor& v : d_.valores) {
        // soloAlAgregar values are written only when the row is added.
        if (v.soloAlAgregar && !nuevo) continue;
        if (v.aplica && !v.aplica(*this)) {
            // A value that does not apply is overwritten with sinAplicar, unless
            // conservaSinAplicar keeps what the row holds.
            if (!v.conservaSinAplicar) rs.SetField(v.columna, v.sinAplicar);
        }
        else if (v.escribe)
            rs.SetField(v.columna, v.escribe(*this));
        else
            rs.SetField(v.columna, ValorColumna(Lee(v.control, v.lectura), v.lectura));
    }
    // "000000" when the description computes no number.
    rs.SetField("cNumero", vb::Variant(d_.cNumero ? d_.cNumero(rs) : std::string("000000")));
    rs.Update();
    rs.Close();
    return true;
}

// ---- checks ----------------------------------------------------------------------------------------

bool MotorRegistro::Falla(const Verificacion& v) const {
    const auto texto = [&] { return c_.Texto(v.control); };
    // The RUC checks below apply only when the document kind's code reads as 6.
    const bool ruc = vb::Val(CodigoTipo()) == 6;
    switch (v.chequeo) {
    case Chequeo::SinSeleccion: return c_.ListIndex(v.control) < 0;
    case Chequeo::Vacio: return vb::Trim(texto()).empty();
    // Fails when the trimmed text padded to 20 with "-" is nothing but dashes.
    case Chequeo::SoloGuiones: return util_.RellenaTexto(vb::Trim(texto()), 20, "-") == std::string(20, '-');
    case Chequeo::FechaIncompleta: return texto().empty() || texto().find('_') != std::string::npos;
    case Chequeo::FechaInvalida: return !vb::IsDate(texto());
    case Chequeo::FechaRango: return !util_.ValidaRangoFecha(texto(), v.desde, v.hasta);
    case Chequeo::FechaFutura: return !common::ValidaFechaNoFutura(texto());
    case Chequeo::NumeroDocumento:
        // The kind's code goes to the check without leading zeros, e.g. "06" becomes "6", Str's
        // first character dropped.
        return !common::ValidaNumeroDoc(db_, util_, vb::Str(vb::Val(CodigoTipo())).substr(1), vb::Trim(texto()));
    case Chequeo::Ruc: return ruc && !util_.ValidaRuc(vb::Trim(texto()));
    // Fails when a RUC typed is the declarant's own.
    case Chequeo::RucDeclarante: return ruc && vb::Trim(texto()) == sRuc;
    case Chequeo::MontoCero: return vb::Val(vb::Trim(texto())) == 0;
    // A Propio check without a function never fails.
    case Chequeo::Propio: return v.falla && v.falla(*this);
    }
    return false;
}

// Always false, so Valida can return its result; the focus stays where it is when refusaSinFoco is
// set, no control is named or the control is disabled.
bool MotorRegistro::Refusa(const std::string& mensaje, const std::string& control) {
    ui::MsgBox(mensaje, ui::vbCritical, Caption());
    if (!d_.refusaSinFoco && !control.empty() && c_.Enabled(control)) c_.SetFocusRefused(control);
    return false;
}

bool MotorRegistro::Valida() {
    for (const Verificacion& v : d_.verificaciones)
        if ((!v.cuando || v.cuando(*this)) && Falla(v)) return Refusa(v.mensajeDe ? v.mensajeDe(*this) : v.mensaje, v.control);
    return true;
}

void MotorRegistro::Guarda() {
    const bool numerado = iAccion == AccionRegistro::Nuevo && !d_.correlativo.empty();
    // Neither a number to take nor a previous step: one write, without a transaction. alGrabar
    // runs even when nothing was written.
    if (!numerado && !d_.previo) {
        if (GrabaRegistro()) core::MarcaCambioDeclaracion();
        if (d_.alGrabar) d_.alGrabar(*this);
        return;
    }
    const ColumnaClave* numerada = nullptr;
    if (numerado) {
        for (const ColumnaClave& k : d_.claves)
            if (k.columna == d_.correlativo) numerada = &k;
        // The numbered column must be one of the keys, since its value is held in that key's
        // property.
        if (!numerada) throw std::logic_error("correlativo sin columna clave: " + d_.correlativo);
    }
    // Kept so that a failed save restores the property.
    const std::string anterior = numerada ? Propiedad(numerada->propiedad) : std::string();
    bool escrito = false;
    try {
        jet::Transaction t(db_);
        // The previous step runs inside the same transaction as the write.
        if (d_.previo) d_.previo(*this);
        if (numerada) {
            // The next number among the declaration's rows of the same key properties.
            const common::ClaveDeclaracion clave = Clave();
            jet::Params valores = clave.Parametros();
            std::string sql = "SELECT max(" + d_.correlativo + ") AS sig FROM " + d_.tabla + clave.Donde();
            for (const ColumnaClave& k : d_.claves)
                if (&k != numerada && k.control.empty())
                    sql += CondicionClave(k, ValorClave(k, true), valores);
            jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
            long long sig = 0;
            // No rows gives 0, so the first record is 1; a maximum of 7 gives 8.
            if (!rs.Eof() && !rs.Field("sig").isNull()) sig = static_cast<long long>(vb::Val(rs.Field("sig").toText()));
            rs.Close();
            SetPropiedad(numerada->propiedad, std::to_string(sig + 1));
        }
        escrito = GrabaRegistro();
        t.Commit();
    } catch (...) {
        // Any failure puts the previous number back before passing the exception on.
        if (numerada) SetPropiedad(numerada->propiedad, anterior);
        throw;
    }
    // The declaration is marked changed only after the commit and only when a row was written.
    if (escrito) core::MarcaCambioDeclaracion();
    if (d_.alGrabar) d_.alGrabar(*this);
}

bool MotorRegistro::RefusaDuplicado() {
    // A numbered record takes a number no row holds: it never clashes on the key.
    if (!d_.correlativo.empty()) return false;
    // Looks up the key as typed in the controls; the message falls back to kDatoRegistrado and the
    // focus goes to focoDatoRegistrado.
    if (ExisteRegistro()) {
        Refusa(d_.datoRegistrado.empty() ? std::string(kDatoRegistrado) : d_.datoRegistrado, d_.focoDatoRegistrado);
        return true;
    }
    for (const Duplicado& dup : d_.duplicados)
        if (dup.existe(*this)) {
            // The description's other duplicate checks give their message without moving the
            // focus.
            Refusa(dup.mensaje, "");
            return true;
        }
    return false;
}

// ---- the form's steps ------------------------------------------------------------------------------

void MotorRegistro::Load() {
    if (d_.cargandoAlAbrir) bCargando_ = true;
    struct Baja {
        MotorRegistro& m;
        ~Baja() {
            // Cleared on every way out of Load, an exception included.
            if (m.d_.cargandoAlAbrir) m.bCargando_ = false;
        }
    } baja{*this};
    try {
        if (d_.alAbrir) d_.alAbrir(*this);
        // A read-only form keeps its save button disabled.
        if (d_.soloLectura && d_.soloLectura(*this)) c_.SetEnabled(d_.botonGrabar, false);
        if (!d_.tipoDoc.empty()) {
            c_.Llena(d_.tipoDoc, common::ItemsTipoDoc(db_, d_.columnaTipoDoc, d_.tipoEnBlanco, true, d_.tiposExcluidos));
            c_.AjustaAnchoCombo(d_.tipoDoc, 40);
        }
        for (const DescripcionRegistro::ListaParam& l : d_.listas) {
            if (!l.llenaAlCargar) continue;
            c_.Llena(l.control, ItemsLista(l));
            if (l.ancho > 0) c_.AjustaAnchoCombo(l.control, l.ancho);
        }
        if (d_.alLimpiar) d_.alLimpiar(*this);
        // Without a disparador the record is loaded only when modifying; with one, whenever that
        // property is not empty.
        if (d_.disparador.empty() ? iAccion == AccionRegistro::Modificar : !Propiedad(d_.disparador).empty()) {
            if (d_.cargaPropia) {
                d_.cargaPropia(*this);
                // A custom load locks the same controls that CargaRegistro locks.
                for (const std::string& b : d_.bloqueados) c_.Bloquea(b);
            } else {
                CargaRegistro();
            }
        }
    } catch (const jet::Error& e) {
        // Database errors are shown and the form stays open with what was filled so far; other
        // exceptions pass on.
        common::MuestraErrorSQL(e);
    }
}

void MotorRegistro::CargaRegistro() {
    if (d_.cargandoAlCargar) bCargando_ = true;
    struct Baja {
        MotorRegistro& m;
        ~Baja() {
            if (m.d_.cargandoAlCargar) m.bCargando_ = false;
        }
    } baja{*this};
    jet::Params valores;
    std::string sql = SqlRegistro(true, valores);
    // The description may add conditions and their values after the key's.
    if (d_.condicionesCarga) sql += d_.condicionesCarga(*this, valores);
    jet::Recordset rs = db_.OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    if (!rs.Eof()) {
        const auto ubica = [this](const std::string& combo, int indice) {
            if (indice < 0) {
                c_.SetListIndex(combo, -1);
                return;
            }
            // Each index from 0 up to the target is set in turn, ending on the target.
            for (int i = 0; i <= indice; ++i) c_.SetListIndex(combo, i);
        };
        const auto items = [this](const std::string& combo) {
            std::vector<std::string> v;
            for (int i = 0; i < c_.ListCount(combo); ++i) v.push_back(c_.Item(combo, i));
            return v;
        };
        // A code chosen in a list by its code, a date shown day first, a text as it is.
        const auto muestra = [&](const std::string& control, Lectura lectura, const std::string& texto,
                                 const vb::Variant& campo) {
            switch (lectura) {
            case Lectura::CodigoFinal: {
                int longitud = 1;
                for (const DescripcionRegistro::ListaParam& l : d_.listas)
                    if (l.control == control) longitud = l.longitudCodigo;
                ubica(control, common::IndiceComboCodigoFinal(items(control), texto, longitud));
                break;
            }
            case Lectura::CodigoInicial:
                // A stored code is written as two digits before it is matched, e.g. "5" becomes
                // "05".
                ubica(control, common::IndiceComboCodigo(items(control), vb::Format(vb::Variant(vb::Val(texto)), "00"), 2));
                break;
            case Lectura::Fecha:
                // A Null date shows the empty mask.
                c_.SetTexto(control, campo.isNull() ? std::string(kFechaVacia) : vb::Format(campo, "dd/mm/yyyy"));
                break;
            case Lectura::Opcion: c_.SetOpcion(control, IndiceOpcion(control, texto)); break;
            default: c_.SetTexto(control, texto); break;
            }
        };
        for (const ColumnaClave& k : d_.claves)
            if (!k.control.empty()) muestra(k.control, k.lectura, Propiedad(k.propiedad), rs.Field(k.columna));
        for (const ColumnaValor& v : d_.valores) {
            if (v.aplica && !v.aplica(*this)) continue;
            const vb::Variant& campo = rs.Field(v.columna);
            if (v.muestra) {
                v.muestra(*this, campo);
                continue;
            }
            // A Null column shows as an empty text.
            muestra(v.control, v.lectura, campo.isNull() ? std::string() : campo.toText(), campo);
        }
    }
    rs.Close();
    // The locks apply whether or not a row was found.
    for (const std::string& b : d_.bloqueados) c_.Bloquea(b);
}

void MotorRegistro::LimpiaCampos() {
    // Set while clearing so that the change events do not mark the form modified.
    bCargando_ = true;
    if (!d_.tipoDoc.empty()) {
        if (d_.rellenaTipos) {
            c_.Llena(d_.tipoDoc, common::ItemsTipoDoc(db_, d_.columnaTipoDoc, d_.tipoEnBlanco, true, d_.tiposExcluidos));
            c_.AjustaAnchoCombo(d_.tipoDoc, 40);
        } else {
            c_.SetListIndex(d_.tipoDoc, -1);
        }
        EligeTipo();
        // Each selection reset is followed by the description's hook, as a user's choice would be.
        if (d_.alElegir) d_.alElegir(*this, d_.tipoDoc);
    }
    for (const DescripcionRegistro::ListaParam& l : d_.listas) {
        c_.SetListIndex(l.control, -1);
        if (d_.alElegir) d_.alElegir(*this, l.control);
    }
    for (const GrupoOpciones& g : d_.opciones) c_.SetOpcion(g.nombre, -1);
    // The hook runs before the boxes are emptied.
    if (d_.alLimpiar) d_.alLimpiar(*this);
    for (const Caja& caja : d_.cajas) c_.SetTexto(caja.control, "");
    // Date boxes get their own empty text, not "".
    for (const CajaFecha& f : d_.fechas) c_.SetTexto(f.control, f.vacia);
    bCargando_ = false;
    // The cleared form counts as unmodified, so "Cancelar" closes it without asking.
    bModificado_ = false;
}

void MotorRegistro::CmdGrabar_Click() {
    if (d_.soloLectura && d_.soloLectura(*this)) return;
    if (!Valida()) return;
    c_.Ocupado(true);
    try {
        // Modifying: save, then the form unloads whatever trasGrabar returns.
        if (iAccion != AccionRegistro::Nuevo) {
            Guarda();
            if (d_.trasGrabar) d_.trasGrabar(*this);
            c_.Ocupado(false);
            c_.Descarga();
            return;
        }
        // A duplicate new record keeps the form open with its message, unsaved.
        if (!RefusaDuplicado()) {
            Guarda();
            // trasGrabar returning true keeps the form as it is; otherwise it is cleared for the
            // next record and the focus goes to its first control.
            if (d_.trasGrabar && d_.trasGrabar(*this)) {
                c_.Ocupado(false);
                return;
            }
            LimpiaCampos();
            if (!d_.primerControl.empty() && c_.Enabled(d_.primerControl)) c_.SetFocus(d_.primerControl);
        }
    } catch (const jet::Error& e) {
        // A database error leaves the form open as it was.
        c_.Ocupado(false);
        common::MuestraErrorSQL(e);
        return;
    }
    c_.Ocupado(false);
}

void MotorRegistro::CmdCancelar_Click() {
    // Nothing to save, or nothing may be saved: the form closes without asking.
    if (!bModificado_ || (d_.soloLectura && d_.soloLectura(*this))) {
        c_.Descarga();
        return;
    }
    const int respuesta = ui::MsgBox(d_.preguntaGuardar, ui::vbYesNoCancel | ui::vbQuestion, Caption());
    // Cancel keeps the form open; No closes it without saving.
    if (respuesta == ui::vbCancel) return;
    if (respuesta == ui::vbNo) {
        c_.Descarga();
        return;
    }
    // Yes saves only when the checks pass; a failed check keeps the form open.
    if (!Valida()) return;
    try {
        // A new record is refused on a duplicate here as on Grabar: Yes never overwrites a row
        // that the form did not load.
        if (iAccion == AccionRegistro::Nuevo && RefusaDuplicado()) return;
        c_.Ocupado(true);
        Guarda();
    } catch (const jet::Error& e) {
        c_.Ocupado(false);
        common::MuestraErrorSQL(e);
        return;
    }
    c_.Ocupado(false);
    c_.Descarga();
}

}  // namespace details
