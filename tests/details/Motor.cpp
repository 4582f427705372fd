/*
 * Helpers shared by the record-entry tests. Valido holds one hand-typed valid record per form key,
 * and Cambia merges a case's changes into it. DeclaracionGrabadora is the double that
 * EnDeclaracion installs as the open declaration. The ConMotor fixture runs in a fixed order:
 * SetUp opens the installation, Abre builds a control model and an engine over it, and Hace types
 * the steps into that model. Filas and Fila read the results back from the database, and
 * CompruebaVerificaciones repeats that whole cycle for each check case. TearDown releases
 * everything in the reverse order of its dependencies.
 */
#include "Motor.h"

#include "common/Parametros.h"
#include "core/DeclaracionAbierta.h"
#include "core/Enrutador.h"
#include "core/EstadoPrograma.h"
#include "core/Programa.h"
#include "support/ProgramaPrueba.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace pruebas {

namespace {

// This dereferences the utility object that ConMotor::SetUp installs, so these helpers need SetUp
// to have run first.
util::Utilitarios& Util() { return *core::Prog().goUtil; }

std::vector<std::string> Items(const details::ModeloControles& c, const std::string& control) {
    return c.Get(control).items;
}

}  // namespace

// The ten-digit bases pass through the installed utility's CalculaVerificador, so both numbers are
// produced the same way the program builds them.
std::string RucDeclarante() { return Util().CalculaVerificador("2010045871"); }
std::string RucTercero() { return Util().CalculaVerificador("2010007097"); }
std::string Hoy() { return vb::FormatDate(vb::Today(), "dd/mm/yyyy"); }
// One day is added through the date serial, so month and year rollovers come from DateFromSerial;
// 31/12 becomes 01/01 of the next year.
std::string Manana() {
    return vb::FormatDate(vb::DateFromSerial(vb::DateToSerial(vb::Today()) + 1), "dd/mm/yyyy");
}

// Amounts are typed with leading zeros, such as "000150", and dates as "dd/mm/yyyy", which Hace
// types as digits. Each control listed must exist on the form, because Hace looks every one of
// them up.
Pasos Valido(const details::DescripcionRegistro& d) {
    if (d.clave == "frmDetalleMermas")
        return {{"cboInformeElabPor", "2"}, {"txtNumInforme", "IT-001"}, {"mkeFecInfTecnico", "15/03/2007"},
                {"cboTipoDoc", "06"}, {"txtNumDoc", RucTercero()}, {"txtDesNomRazon", "PERITOS ASOCIADOS"},
                {"txtNumColegiatura", ""}, {"txtMontoMerma", "000150"}};
    if (d.clave == "frmDetalleRegalias")
        return {{"mkeFecContrato", "05/03/2007"}, {"cboTipoDoc", "06"}, {"txtNumDoc", RucTercero()},
                {"txtNomBeneficiario", "AUTORES UNIDOS"}, {"txtMontoDevengado", "000150"}};
    if (d.clave == "frmDetalleDesmedros")
        return {{"cboDestruccionEfectuada", "1"}, {"txtNumDoc", RucTercero()}, {"txtNombres", "NOTARIA CENTRAL"},
                {"txtJuzgado", ""}, {"mkeFecComKovra", "10/03/2007"}, {"mkeFecDestrucc", "20/03/2007"},
                {"txtImporteDesmedro", "000150"}};
    if (d.clave == "frmDetalleSocios")
        return {{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "06"}, {"txtNumDoc", RucTercero()},
                {"TxtAccion(10)", "INVERSIONES DEL NORTE"}, {"TxtValor(265)", "12.50"}, {"MaskEdBox2", "01/03/2000"}};
    if (d.clave == "frmPerdidasExtraord")
        return {{"mkePerdidaExtraord", "15/05/2007"}, {"OptPerdidaExtraorIndem", "0"}, {"OptPerdExtraorHInutil", "1"},
                {"TxtValor(0)", "000150"}};
    if (d.clave == "frmOperacFinancieras")
        return {{"cboTipoDoc", "06"}, {"txtNumDoc", RucTercero()}, {"txtDesNomRazon", "BANCO DEL SUR"},
                {"mkeFecContrato", "15/06/2007"}, {"optPlazoDuracion", "0"}, {"txtDuracion", "005"}};
    if (d.clave == "frmDetVehiculos")
        return {{"optCategVeh", "A2"}, {"txtPlaca", "ABC-123"}, {"txtMarca", "TOYOTA"}, {"MkeAnho", "2005"},
                {"txtSaldo", "25"}};
    if (d.clave == "frmDetalleAlquileres")
        return {{"CmbTipDoc245", "06"}, {"txtNumDoc", RucTercero()}, {"txtNombresAlquiler", "ARRENDADORA SUR"},
                {"txtMontoAnual", "000150"}};
    if (d.clave == "frmDetEmpresasReorg") return {{"TxtNumDoc", RucTercero()}, {"TxtRazon", "EMPRESA NORTE"}};
    if (d.clave == "frmDetalleDonaciones")
        return {{"txtNumRUC", RucTercero()}, {"txtNombres", "ENTIDAD BENEFICA"}, {"mkeFecDonacion", "05/03/2007"},
                {"txtMontoDonacion", "000150"}};
    if (d.clave == "frmDetalleFuenteExt") return {{"cboPais", "9628"}, {"TxtMtoImpuesto", "000150"}};
    if (d.clave == "frmDetInverAmazoniaIng")
        return {{"txtNumDoc", RucTercero()}, {"TxtRazon", "FORESTAL AMAZONICA"}, {"txtMontoInv", "000150"}};
    if (d.clave == "frmDetalleCredReinversIng")
        return {{"cboNorma", "1"}, {"txtNumero", "27037"}, {"TxtMtoRetenido", "000150"}};
    if (d.clave == "frmRetDistribucionUtil")
        return {{"cboDocumento", "06"}, {"TxtNumDoc", RucTercero()}, {"TxtRazon", "INVERSIONES DEL NORTE"},
                {"mkeFecDistrib", "15/03/2007"}, {"txtBaseImponible", "1000.50"}, {"mkeFecPago", "20/03/2007"}};
    if (d.clave == "frmAsisCasillasEFIng")
        return {{"cboDocumento", "06"}, {"txtNumDoc", RucTercero()}, {"TxtRazon", "CLIENTES DEL SUR"},
                {"txtSaldo", "10351"}};
    if (d.clave == "frmNoDomic")
        return {{"txtTipoDoc", "PASAPORTE"}, {"txtNumDoc", "X123"}, {"TxtBeneficiario", "JOHN SMITH"},
                {"cboPais", "9249"}, {"txtDireccion", "MAIN STREET 100"}, {"txtSinRetencion", "10351"}};
    // ADD_FAILURE is used because gtest's ASSERT macros only work in void functions. An unknown
    // form fails its test but still returns empty steps.
    ADD_FAILURE() << "no valid record for " << d.clave;
    return {};
}

// The steps arrive by value, so the caller's list is not touched. A change replaces every step
// naming its control and keeps its place. For example, changes {b=9, c=3} on {a=1, b=2} give {a=1,
// b=9, c=3}.
Pasos Cambia(Pasos pasos, const Pasos& cambios) {
    for (const Paso& n : cambios) {
        bool hecho = false;
        for (Paso& p : pasos)
            if (p.control == n.control) {
                p.valor = n.valor;
                hecho = true;
            }
        if (!hecho) pasos.push_back(n);
    }
    return pasos;
}

namespace {

// The double is both the child form that the opener shows and the open declaration. MuestraModal
// runs the test body, so the body runs while the double is open. Property reads and writes are
// ignored; every other request is appended to the Grabacion as text.
class DeclaracionGrabadora : public core::FormularioHijo, public core::DeclaracionAbierta {
public:
    DeclaracionGrabadora(Grabacion& g, std::function<void()> cuerpo) : g_(g), cuerpo_(std::move(cuerpo)) {}
    void Asigna(std::string_view, const vb::Variant&) override {}
    vb::Variant Lee(std::string_view) const override { return {}; }
    void MuestraModal() override { cuerpo_(); }
    // Same declarant, period and form that Abre hands the engine.
    common::ClaveDeclaracion Clave() const override { return common::ClaveDeclaracion(RucDeclarante(), "2007", "0941"); }
    void RefrescaLista(std::string_view lista) override { g_.llamadas.push_back("RefrescaLista " + std::string(lista)); }
    long FilasLista(std::string_view lista) const override {
        g_.llamadas.push_back("FilasLista " + std::string(lista));
        // Every list answers the same scripted row count.
        return g_.filas;
    }
    void AgregaItemValor(std::string_view grid, int columna, const vb::Variant& valor, const std::string& texto) override {
        g_.llamadas.push_back("AgregaItemValor " + std::string(grid) + " " + std::to_string(columna) + " " +
                              valor.toText() + " " + texto);
    }
    void EscribeCasilla(int casilla, const std::string& texto) override {
        g_.llamadas.push_back("EscribeCasilla " + std::to_string(casilla) + " " + texto);
    }
    void MarcaCambio() override { g_.llamadas.push_back("MarcaCambio"); }

private:
    // The double holds a reference, so the Grabacion must outlive it.
    Grabacion& g_;
    std::function<void()> cuerpo_;
};

}  // namespace

void EnDeclaracion(Grabacion& g, const std::function<void()>& cuerpo) {
    // The factory copies the body but refers to g, so the caller's Grabacion collects every call.
    core::RegistraDeclaracion([&g, cuerpo] { return std::make_unique<DeclaracionGrabadora>(g, cuerpo); });
    core::AbrirDeclaracion(1, {RucDeclarante(), "DECLARANTE", false});
}

// The utility is replaced by one whose messages go through ui::MsgBox, like the engine's own
// boxes. Only then are the scripted boxes created.
void ConMotor::SetUp() {
    testsupport::AbreInstalacion(inst, {.taxdbup = true});
    core::Prog().goUtil = std::make_unique<util::Utilitarios>(
        [](const std::string& texto, const std::string& titulo) { ui::MsgBox(texto, ui::vbOKOnly, titulo); });
    cajas = std::make_unique<ui::MsgBoxScript>();
}

void ConMotor::TearDown() {
    // The engine goes before the model it was built over, and the installation goes last, after
    // the program state is reset.
    m.reset();
    c.reset();
    cajas.reset();
    core::ReiniciaEstado();
    inst.reset();
}

// This is the program's database, which exists only once SetUp has opened the installation.
jet::Database& ConMotor::db() { return core::Prog().goBaseDatos; }

void ConMotor::Abre(const details::DescripcionRegistro& desc, details::AccionRegistro accion,
                    const std::map<std::string, std::string>& propiedades) {
    d = &desc;
    // The old engine refers to the old model, so it is dropped before the model is replaced.
    m.reset();
    c = std::make_unique<details::ModeloControles>(desc);
    m = std::make_unique<details::MotorRegistro>(desc, *c, db(), Util(), "2007", "0941");
    m->sRuc = RucDeclarante();
    m->iAccion = accion;
    // The operation form is opened by the list of one kind of operation (kind 1 unless told).
    if (desc.clave == "frmOperacFinancieras") m->SetPropiedad("sIndTipo", "1");
    // The legal-norm form is opened by the list of one box.
    if (desc.clave == "frmDetalleCredReinversIng") m->SetPropiedad("sCasilla", "136");
    // The caller's properties come after the defaults above, so they override them. All properties
    // are set before Load, which is what reads them.
    for (const auto& [k, v] : propiedades) m->SetPropiedad(k, v);
    m->Load();
}

// Each step goes to one kind of control. Option groups use the engine's index for the code, and an
// empty value chooses nothing. The document kind, and any control whose name starts with "cbo",
// use a combo item. Date boxes are typed as digits, so "15/03/2007" becomes "15032007". Everything
// else is typed as given.
void ConMotor::Hace(const Pasos& pasos) {
    for (const Paso& p : pasos) {
        const details::ModeloControles::Control& ctl = c->Get(p.control);
        if (ctl.opciones > 0) {
            if (!p.valor.empty()) c->Elige(p.control, m->IndiceOpcion(p.control, p.valor));
        } else if (p.control == d->tipoDoc || p.control.rfind("cbo", 0) == 0) {
            int i = -1;
            if (!p.valor.empty()) {
                const int largo = static_cast<int>(p.valor.size());
                // The kind combo matches a two-character code at the start of an item. Other
                // combos match the code's full length at the end of an item, and fall back to
                // matching at the start.
                i = p.control == d->tipoDoc ? common::IndiceComboCodigo(Items(*c, p.control), p.valor, 2)
                                            : common::IndiceComboCodigoFinal(Items(*c, p.control), p.valor, largo);
                // A list whose items carry their code at the start (the countries of a register).
                if (i < 0 && p.control != d->tipoDoc) i = common::IndiceComboCodigo(Items(*c, p.control), p.valor, largo);
                // A fatal failure here returns from Hace, so later steps are not typed.
                ASSERT_GE(i, 0) << p.control << " has no item " << p.valor;
            }
            // With an empty value, i stays -1 and nothing is chosen.
            if (i >= 0) c->Elige(p.control, i);
        } else if (ctl.fecha) {
            std::string digitos;
            for (char ch : p.valor)
                if (ch != '/') digitos += ch;
            c->Teclea(p.control, digitos);
        } else {
            c->Teclea(p.control, p.valor);
        }
    }
}

int ConMotor::Filas(const std::string& tabla) {
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM " + tabla, jet::dbOpenSnapshot);
    return static_cast<int>(rs.RecordCount());
}

std::map<std::string, std::string> ConMotor::Fila(const std::string& tabla, const std::string& donde,
                                                  const jet::Params& valores) {
    // donde is appended as written, so it must begin with a space, as in " WHERE x=?".
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM " + tabla + donde, jet::dbOpenSnapshot, valores);
    std::map<std::string, std::string> fila;
    // No row at all gives an empty map.
    if (rs.Eof()) return fila;
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const vb::Variant& v = rs.Field(i);
        // Keys are lowercased column names. Nulls become "<null>" and dates become "dd/mm/yyyy",
        // matching how the tests compare rows.
        fila[vb::LCase(rs.FieldName(i))] =
            v.isNull() ? "<null>" : (v.kind() == vb::Variant::Kind::Date ? vb::Format(v, "dd/mm/yyyy") : v.toText());
    }
    return fila;
}

void ConMotor::CompruebaVerificaciones(const std::vector<TablaVerificaciones>& tablas) {
    for (const TablaVerificaciones& t : tablas)
        for (const CasoVerificacion& caso : t.casos) {
            SCOPED_TRACE(t.forma->clave + "." + caso.nombre);
            // Every case gets a fresh New opening, so changes never carry over from one case to
            // the next.
            Abre(*t.forma, details::AccionRegistro::Nuevo, t.propiedades);
            Hace(Cambia(Valido(*t.forma), caso.cambios));
            // Typing can raise boxes or move the focus, for example through date checks. Clearing
            // them here leaves only Valida's effects to check.
            cajas->Clear();
            c->foco.clear();
            c->rechazado.clear();
            // Valida returns true exactly when the case expects no message.
            EXPECT_EQ(m->Valida(), caso.mensaje.empty());
            if (caso.mensaje.empty()) {
                EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
                // A passing case has no box, focus or refusal left to check.
                continue;
            }
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, caso.mensaje);
            EXPECT_EQ(cajas->Last().title, m->Caption());
            EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas->Last().buttons, ui::vbOKOnly);
            // The refusal sends the user back to the box named, its value to be replaced.
            EXPECT_EQ(c->foco, caso.foco);
            // The refused control must both receive the focus and be marked for replacement.
            EXPECT_EQ(c->rechazado, caso.foco);
        }
}

}  // namespace pruebas
