/*
 * The fixture behind the annex tests. SetUp opens a temporary installation, gives the program a
 * Utilitarios whose messages go through ui::MsgBox, and creates a MsgBoxScript for the tests to
 * answer those boxes. Abre builds a new model and engine from a regime's description and runs
 * Form_Load. The typing helpers change the model's box texts one keystroke at a time and then call
 * the engine's lost-focus handler. Filas, Fila and Inserta read and write the working tables of
 * the declaration keyed by kRuc, period "2007" and form "0941", the same key Abre gives the
 * engine.
 */
#include "Anexo.h"

#include "Filas.h"
#include "common/ClaveDeclaracion.h"
#include "core/EstadoPrograma.h"
#include "core/Programa.h"
#include "support/ProgramaPrueba.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace pruebas {

namespace {

// The block or concession number's column of an annex table or of an assistant's table.
std::string ColumnaNumero(const std::string& tabla) {
    // The checks run in order, so "TMPF941HIDROCAR" gives nro_lote and a name containing neither
    // word gives num_conc_lote.
    if (tabla.find("MINERIA") != std::string::npos) return "nro_concesion";
    if (tabla.find("HIDROCAR") != std::string::npos) return "nro_lote";
    return "num_conc_lote";
}

}  // namespace

void ConAnexo::SetUp() {
    testsupport::AbreInstalacion(inst, {.taxdbup = true});
    core::Prog().goUtil = std::make_unique<util::Utilitarios>(
        [](const std::string& texto, const std::string& titulo) { ui::MsgBox(texto, ui::vbOKOnly, titulo); });
    cajas = std::make_unique<ui::MsgBoxScript>();
}

void ConAnexo::TearDown() {
    // The engine goes first because it was built over *modelo; the installation goes last, after
    // the program state that uses its database is reset.
    motor.reset();
    modelo.reset();
    cajas.reset();
    core::ReiniciaEstado();
    inst.reset();
}

jet::Database& ConAnexo::db() { return core::Prog().goBaseDatos; }

void ConAnexo::Abre(regimes::Regimen regimen, const Apertura& a) {
    const regimes::DescripcionAnexo& d = regimes::Descripcion(regimen);
    // The old engine refers to the old model, so it is dropped before that model is replaced.
    motor.reset();
    modelo = std::make_unique<regimes::ModeloAnexo>(d);
    // Period "2007" and form "0941" are the same key that Fila and Inserta build with
    // ClaveDeclaracion.
    motor = std::make_unique<regimes::MotorAnexo>(d, *modelo, db(), *core::Prog().goUtil, "2007", "0941");
    motor->sRuc = kRuc;
    motor->iAccion = a.iAccion;
    motor->sNumAnexo = a.sNumAnexo;
    motor->sNumLote = a.sNumLote;
    motor->bActivaRei = a.bActivaRei;
    motor->bActivaPerdOtrCont = a.bActivaPerdOtrCont;
    // Runs last, so the load sees the RUC and the opening's action, numbers and flags already set.
    motor->Form_Load();
}

void ConAnexo::Teclea(int caja, const std::string& texto) {
    model::CampoTexto& c = modelo->TxtValor(caja);
    // Each character sets the whole grown text, so whatever reacts to SetTexto sees every
    // intermediate state; "ab\b" passes through "a", "ab" and "a".
    for (char ch : texto) {
        std::string t = c.Texto();
        if (ch == '\b') {
            // A Backspace on an empty box changes nothing.
            if (!t.empty()) t.pop_back();
        } else {
            t += ch;
        }
        c.SetTexto(t);
    }
}

// One Backspace per current character: a box holding "L-100" gets five.
void ConAnexo::Borra(int caja) { Teclea(caja, std::string(T(caja).size(), '\b')); }

void ConAnexo::Hace(const Pasos& pasos) {
    for (const auto& [caja, texto] : pasos) {
        if (caja == -2 || caja == -3) {
            // A date typed anew over an empty box.
            model::CampoTexto& fecha = caja == -2 ? modelo->mkeFecFirma : modelo->mkeFecVigencia;
            // Resetting to the empty mask gives each digit a '_' placeholder to fill.
            fecha.SetTexto(regimes::kFechaVacia);
            TecleaFecha(fecha, texto);
        } else {
            Borra(caja);
            Escribe(caja, texto);
        }
    }
}

void ConAnexo::TecleaFecha(model::CampoTexto& fecha, const std::string& ddmmyyyy) {
    for (char ch : ddmmyyyy) {
        // Each digit replaces the first '_' left; once none is left, the remaining characters are
        // dropped.
        if (ch == '/') continue;
        std::string t = fecha.Texto();
        const auto p = t.find('_');
        if (p == std::string::npos) return;
        t[p] = ch;
        fecha.SetTexto(t);
    }
}

Pasos ConAnexo::Valido(const std::string& numero, regimes::Regimen regimen) {
    const regimes::Roles& r = regimes::Descripcion(regimen).roles;
    // The rate's box number differs by regime, so it comes from the description's roles.
    return {{0, numero},          {1, "LOTE DEMOSTRATIVO"}, {-2, "10/03/2000"}, {-3, "15/04/2000"},
            {4, "20"},            {5, "1000"},              {6, "800"},         {7, "200"},
            {8, "5000"},          {9, "3000"},              {r.tasa, "30"}};
}

void ConAnexo::HaceValido(const std::string& numero) { Hace(Valido(numero)); }

int ConAnexo::Filas(const std::string& tabla) {
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM " + tabla, jet::dbOpenSnapshot);
    const int n = static_cast<int>(rs.RecordCount());
    rs.Close();
    return n;
}

std::map<std::string, std::string> ConAnexo::Fila(const std::string& tabla, const std::string& numero) {
    const common::ClaveDeclaracion clave(kRuc, "2007", "0941");
    const std::string columna = ColumnaNumero(tabla);
    // The number is bound as a parameter after the declaration's own key parameters.
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM " + tabla + clave.Donde() + " AND " + columna + "=?",
                                           jet::dbOpenSnapshot, clave.Parametros({numero}));
    std::map<std::string, std::string> fila;
    // No matching row gives an empty map, so a later .at() on it throws.
    if (!rs.Eof())
        for (int i = 0; i < rs.FieldCount(); ++i) {
            const vb::Variant& v = rs.Field(i);
            // Nulls are shown as "<Null>", so a test can tell them apart from an empty text.
            fila[rs.FieldName(i)] = v.isNull() ? "<Null>" : v.toText();
        }
    rs.Close();
    return fila;
}

void ConAnexo::Inserta(const std::string& tabla, int anexo, const std::string& numero,
                       const std::map<std::string, vb::Variant>& valores) {
    const std::string columna = ColumnaNumero(tabla);
    std::map<std::string, vb::Variant> todos = valores;
    // The key columns are written after copying, so they override any value the caller gave for
    // them.
    todos["tip_doc_d"] = 6;
    todos["doc_id_d"] = kRuc;
    todos["periodo"] = "2007";
    todos["formulario"] = "0941";
    todos["nro_anexo"] = anexo;
    todos[columna] = numero;
    // Every other column gets a default: Dates get Null; Texts get "" if a zero-length value is
    // allowed, otherwise "000000" for cnumero (any case) and "0" for the rest; all other types get
    // 0.
    testsupport::InsertaFila(db(), tabla, [&](const schema::Column& c, vb::Variant) -> vb::Variant {
        if (const vb::Variant* v = testsupport::ValorDado(todos, c.name)) return *v;
        if (c.type == schema::Type::Date) return vb::Null{};
        if (c.type == schema::Type::Text)
            return std::string(c.allowZeroLength ? "" : vb::EqualsNoCase(c.name, "cnumero") ? "000000" : "0");
        return 0;
    });
}

}  // namespace pruebas
