/*
 * Describes eight record-entry forms as data. Each one is built once into a function-local static
 * DescripcionRegistro and returned by reference, so every call yields the same object. A
 * description ties a table's key and value columns to on-screen controls and property names, and
 * sets how boxes, dates, lists and option groups behave. It also lists verifications as a check
 * kind, a control and a message, some with their own predicate and a condition for when they
 * apply. Form-specific behaviour is plugged in as hooks that receive the MotorRegistro and act
 * through its controls, reads and database. TodasLasFormas gathers the descriptions into one list.
 */
#include "Formas.h"

#include "common/Parametros.h"
#include "core/DeclaracionAbierta.h"
#include "core/Enrutador.h"
#include "details/FormasListas.h"
#include "details/MotorRegistro.h"
#include "ui/MsgBox.h"
#include "util/Utilitarios.h"
#include "vb/vb.h"

namespace details {

namespace {

using C = Chequeo;
// Messages shared by several forms' verifications, so the same check gives the same wording
// wherever it is repeated.
constexpr const char* kFechaIncompleta = "Registre correctamente la fecha .";
constexpr const char* kSinTipo = "Debe seleccionar el tipo de documento.";
constexpr const char* kSinNumero = "Registre el número de documento.";
constexpr const char* kNumeroIncorrecto = "El número de documento es incorrecto.";
constexpr const char* kRucIncorrecto = "El número de RUC es incorrecto.";

}  // namespace

// Duplicate test for Mermas. It returns true when, among the key's rows with the same document
// kind and number, one has an ind_inf_tecnico that differs from the current elaborated-by code.
// Example: the current code is "1" and a stored row holds "2" for the same document, giving true.
// Rows holding only "1" give false, and no rows give false.
bool ExisteDocumento(MotorRegistro& m) {
    const common::ClaveDeclaracion clave = m.Clave();
    // The key's own WHERE clause comes first and the two document placeholders are appended after
    // it, so their values must follow the clause's values.
    std::string sql = "SELECT * FROM TMPF945MERMAS " + clave.Donde();
    sql += " AND tip_documento=? AND num_documento=?";
    const long long tipo = static_cast<long long>(vb::Val(m.CodigoTipo()));
    const std::string numero = m.Lee("txtNumDoc", Lectura::TextoSinBlancos);
    // tipo and numero are given in the same order as the two appended placeholders.
    const jet::Params valores = clave.Parametros({tipo, numero});
    // The author is read once before the loop and compared against each row's value after trimming
    // that value.
    const std::string autor = m.Lee("cboInformeElabPor", Lectura::CodigoFinal);
    jet::Recordset rs = m.Db().OpenRecordset(sql, jet::dbOpenSnapshot, valores);
    bool otro = false;
    // Every row is scanned rather than stopping at the first mismatch; the result only records
    // whether any mismatch was seen.
    for (; !rs.Eof(); rs.MoveNext())
        if (vb::Trim(rs.Field("ind_inf_tecnico").toText()) != autor) otro = true;
    // The recordset is closed before the result is returned.
    rs.Close();
    return otro;
}

// Mermas form. Its four-column key comes from the elaborated-by list, the report number, and the
// document kind and number; a duplicate test guards the document across different authors.
const DescripcionRegistro& Mermas() {
    // Built on first call by an immediately invoked lambda; C++ initializes a function-local
    // static only once, even when first calls happen concurrently.
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleMermas";
        d.caption = "Registro de Detalle de Mermas";
        d.ayuda = 1050;
        d.tabla = "TMPF945MERMAS";
        // Each key row pairs a table column with its type, the control it comes from, the way that
        // control is read, and a property name.
        d.claves = {
            {"ind_inf_tecnico", TipoClave::Numero, "cboInformeElabPor", Lectura::CodigoFinal, "sIndInfTecnico"},
            {"num_inf_tecnico", TipoClave::Texto, "txtNumInforme", Lectura::TextoSinBlancos, "sNumInfTecnico"},
            {"tip_documento", TipoClave::Numero, "cboTipoDoc", Lectura::CodigoInicial, "sTipDocumento"},
            {"num_documento", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumDocumento"},
        };
        d.valores = {
            {"fec_inf_tecnico", "mkeFecInfTecnico", Lectura::Fecha},
            {"des_nom_razon", "txtDesNomRazon", Lectura::Texto},
            {"num_colegiatura", "txtNumColegiatura", Lectura::Texto},
            {"mto_merma", "txtMontoMerma", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumInforme", ClaseCaja::Alfanumerico, false},
            {"txtNumDoc", ClaseCaja::Documento, false},
            {"txtDesNomRazon", ClaseCaja::Nombre, true},
            {"txtNumColegiatura", ClaseCaja::Alfanumerico, false},
            {"txtMontoMerma", ClaseCaja::Monto, true},
        };
        d.fechas = {{"mkeFecInfTecnico"}};
        // The checks and the duplicate test read this list with Lectura::CodigoFinal, so they
        // compare the final code of the chosen item, such as the "1" in the colegiatura rule.
        d.listas = {{"cboInformeElabPor", "838", 45}};
        // Verifications follow the form's field order: elaborated-by, report number, report date,
        // document, name, colegiatura, amount. The rules for one date box go from incomplete to
        // invalid to range to future.
        d.verificaciones = {
            {C::SinSeleccion, "cboInformeElabPor", "Debe seleccionar quién elaboró el informe técnico."},
            {C::Vacio, "txtNumInforme", "Registre el número del informe técnico."},
            {C::SoloGuiones, "txtNumInforme", "El número del informe técnico es inválido."},
            {C::FechaIncompleta, "mkeFecInfTecnico", kFechaIncompleta},
            {C::FechaInvalida, "mkeFecInfTecnico", "La registrada Fecha no es Válida."},
            {C::FechaRango, "mkeFecInfTecnico", "La registrada Fecha no es Válida.", "01/01/1950", "01/01/2500"},
            {C::FechaFutura, "mkeFecInfTecnico", "La fecha del informe técnico  no puede ser mayor a la fecha actual"},
            {C::SinSeleccion, "cboTipoDoc", kSinTipo},
            {C::Vacio, "txtNumDoc", kSinNumero},
            {C::NumeroDocumento, "txtNumDoc", kNumeroIncorrecto},
            {C::Ruc, "txtNumDoc", kRucIncorrecto},
            {C::RucDeclarante, "txtNumDoc", "El número de RUC no debe ser igual al RUC del declarante."},
            {C::Vacio, "txtDesNomRazon", "Registre los nombres o razón social ."},
            {C::Propio, "txtNumColegiatura", "Debe registrar el número de colegiatura .", "", "",
             [](const MotorRegistro& m) {
                 // Colegiatura is required only when the elaborated-by code is "1"; for any other
                 // code an empty box passes. A box holding only blanks counts as empty because its
                 // text is trimmed.
                 return m.Lee("cboInformeElabPor", Lectura::CodigoFinal) == "1" &&
                        vb::Trim(m.Controls().Texto("txtNumColegiatura")).empty();
             }},
            {C::Vacio, "txtMontoMerma", "Registre el monto de la merma."},
            {C::MontoCero, "txtMontoMerma", "El monto de la merma debe ser mayor a 0."},
        };
        // The single duplicate rule pairs its message with ExisteDocumento, which queries
        // TMPF945MERMAS under the current key.
        d.duplicados = {{"Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe "
                         "técnico.",
                         ExisteDocumento}};
        d.disparador = "sNumDocumento";
        d.primerControl = "cboInformeElabPor";
        // The four key controls, the same ones named in claves.
        d.bloqueados = {"cboInformeElabPor", "txtNumInforme", "cboTipoDoc", "txtNumDoc"};
        return d;
    }();
    return d;
}

// Regalías form, keyed by document kind, document number and contract date, with the beneficiary's
// name and the accrued amount as values.
const DescripcionRegistro& Regalias() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleRegalias";
        d.caption = "Registro de Detalle de Regalías a Beneficiarios Domiciliados";
        d.ayuda = 1053;
        d.lugar = Lugar::DelSistema;
        d.tabla = "TMPF945REGALIAS";
        // The contract date is part of the key, typed TipoClave::Fecha, so two rows for the same
        // document can differ only by date.
        d.claves = {
            {"tip_documento", TipoClave::Numero, "cboTipoDoc", Lectura::CodigoInicial, "sTipDocumento"},
            {"num_documento", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumDocumento"},
            {"fec_contrato", TipoClave::Fecha, "mkeFecContrato", Lectura::Fecha, "sFechaContrato"},
        };
        d.valores = {
            {"des_ape_nom", "txtNomBeneficiario", Lectura::TextoSinBlancos},
            {"mto_regalia", "txtMontoDevengado", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::Documento, false},
            {"txtNomBeneficiario", ClaseCaja::Nombre, true},
            {"txtMontoDevengado", ClaseCaja::Monto, true},
        };
        d.fechas = {{"mkeFecContrato"}};
        // Unlike Mermas, the date range runs from 01/01/1900 to 31/12/2007 and there is no
        // future-date check.
        d.verificaciones = {
            {C::FechaIncompleta, "mkeFecContrato", kFechaIncompleta},
            {C::FechaInvalida, "mkeFecContrato", "La fecha registrada no es Válida."},
            {C::FechaRango, "mkeFecContrato", "La fecha registrada no es Válida.", "01/01/1900", "31/12/2007"},
            {C::SinSeleccion, "cboTipoDoc", kSinTipo},
            {C::Vacio, "txtNumDoc", kSinNumero},
            {C::NumeroDocumento, "txtNumDoc", kNumeroIncorrecto},
            {C::Ruc, "txtNumDoc", kRucIncorrecto},
            {C::RucDeclarante, "txtNumDoc", "El número de RUC no puede ser igual al del declarante."},
            {C::Vacio, "txtNomBeneficiario", "Registre el nombre del beneficiario."},
            {C::Vacio, "txtMontoDevengado", "Registre el monto devengado."},
            {C::MontoCero, "txtMontoDevengado", "El monto devengado debe ser mayor a 0."},
        };
        d.disparador = "sNumDocumento";
        // Focus starts on the contract date, which is also the first of the three locked controls.
        d.primerControl = "mkeFecContrato";
        d.bloqueados = {"mkeFecContrato", "cboTipoDoc", "txtNumDoc"};
        return d;
    }();
    return d;
}

namespace {

// Control names used both by the hooks and by the description below, so a rename has to change
// both.
constexpr const char* kAnteQuien = "cboDestruccionEfectuada";
constexpr const char* kTipoDesmedro = "cboTipoDocumento";

// Before whom the write-off's goods were destroyed: a justice of the peace ("2") or a notary.
bool AnteJuez(const MotorRegistro& m) { return m.Lee(kAnteQuien, Lectura::CodigoFinal) == "2"; }
// With nothing chosen, both AnteJuez and AnteNotario are false.
bool AnteNotario(const MotorRegistro& m) { return m.Lee(kAnteQuien, Lectura::CodigoFinal) == "1"; }

// A "dd/mm/yyyy" text as "yyyymmdd".
std::string AnioMesDia(const std::string& fecha) {
    // vb::Mid is 1-based: "15/03/2007" gives "2007" + "03" + "15" = "20070315". The fixed width
    // makes text comparison of two results follow date order.
    return vb::Mid(fecha, 7, 4) + vb::Mid(fecha, 4, 2) + vb::Mid(fecha, 1, 2);
}

// The choice of before whom opens the boxes that identify them: a justice of the peace by the
// court's identification; a notary by the RUC, the kind chosen and locked, and the name. Losing
// the choice (LimpiaCampos) leaves the notary's layout.
void EligeAnteQuien(MotorRegistro& m, const std::string& control) {
    // Only the ante-quien list drives this hook; a choice in any other control is ignored.
    if (control != kAnteQuien) return;
    Controles& c = m.Controls();
    if (AnteJuez(m)) {
        // The kind is cleared and EligeTipo runs for the cleared kind before the list is locked.
        c.SetListIndex(kTipoDesmedro, -1);
        m.EligeTipo();
        c.Bloquea(kTipoDesmedro);
        // The number and names are emptied as well as locked.
        for (const char* caja : {"txtNumDoc", "txtNombres"}) {
            c.SetTexto(caja, "");
            c.Bloquea(caja);
        }
        // In this layout only the court box is left open.
        c.Abre("txtJuzgado");
        return;
    }
    // Notary branch. It runs for any code other than "2", including no choice at all.
    c.SetCaraBoton(kTipoDesmedro, false);
    std::vector<std::string> items;
    for (int i = 0; i < c.ListCount(kTipoDesmedro); ++i) items.push_back(c.Item(kTipoDesmedro, i));
    // The index for code "06" is looked up with 2 as the length argument. The list is then
    // disabled, so the kind cannot be changed by hand.
    c.SetListIndex(kTipoDesmedro, common::IndiceComboCodigo(items, "06", 2));
    c.SetEnabled(kTipoDesmedro, false);
    c.Abre("txtNumDoc");
    c.Abre("txtNombres");
    // The court box is emptied and locked, the reverse of the justice branch.
    c.SetTexto("txtJuzgado", "");
    c.Bloquea("txtJuzgado");
}

// The record the list names: its number, before whom, and the notary's document or the court.
std::string CondicionesDesmedro(const MotorRegistro& m, std::vector<vb::Variant>& valores) {
    // ante is the numeric form of sIndDestrucc, while the branch tests its trimmed text; for
    // example, " 1" still takes the notary branch.
    const long long ante = static_cast<long long>(vb::Val(m.Propiedad("sIndDestrucc")));
    if (vb::Trim(m.Propiedad("sIndDestrucc")) == "1") {
        const long long tipo = static_cast<long long>(vb::Val(m.Propiedad("sTipDocumento")));
        // The values are appended in the same order as the placeholders returned here; entries
        // already in valores stay ahead of them.
        valores.insert(valores.end(), {ante, tipo, m.Propiedad("sNumDocumento")});
        return " AND ind_destruccion=? AND tip_documento=? AND num_documento=?";
    }
    // Any other indicator, including empty, is treated as a justice and filtered by the court's
    // identification.
    valores.insert(valores.end(), {ante, m.Propiedad("sIndJuzPaz")});
    return " AND ind_destruccion=? AND id_juzg_paz=?";
}

}  // namespace

// Desmedros form, keyed only by a correlative. The layout, the written values and the checks all
// switch between notary and justice according to the ante-quien choice.
const DescripcionRegistro& Desmedros() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleDesmedros";
        d.caption = "Registro de Detalle de Desmedros";
        d.ayuda = 1050;
        d.tabla = "TMPF945DESMEDROS";
        // A single numeric key column with no control. The same column is named as correlativo,
        // and its property is sNumDesmedro.
        d.claves = {{"num_corr_desm", TipoClave::Numero, "", Lectura::Texto, "sNumDesmedro"}};
        d.correlativo = "num_corr_desm";
        // Properties mapped to columns; CondicionesDesmedro reads these four properties to build
        // its filter.
        d.propiedades = {{"sIndDestrucc", "ind_destruccion"},
                         {"sTipDocumento", "tip_documento"},
                         {"sNumDocumento", "num_documento"},
                         {"sIndJuzPaz", "id_juzg_paz"}};
        // This is also true when nothing is chosen, unlike AnteNotario, which needs "1". The
        // values below use this wider test, while the checks use AnteNotario.
        const auto notario = [](const MotorRegistro& m) { return !AnteJuez(m); };
        // Each conditional value is tied to one layout: the notary's kind, number and names with
        // notario, and the court with AnteJuez. The kind and the number also carry a second
        // Variant, 0 and fifteen zeros.
        d.valores = {
            {"ind_destruccion", kAnteQuien, Lectura::CodigoFinal, true},
            {"tip_documento", kTipoDesmedro, Lectura::CodigoInicial, true, notario, vb::Variant(0LL)},
            {"num_documento", "txtNumDoc", Lectura::TextoSinBlancos, true, notario,
             vb::Variant(std::string("000000000000000"))},
            {"des_ape_nom", "txtNombres", Lectura::TextoSinBlancos, true, notario},
            {"id_juzg_paz", "txtJuzgado", Lectura::TextoSinBlancos, true, AnteJuez},
            {"fec_com_kovra", "mkeFecComKovra", Lectura::Fecha},
            {"fec_destruccion", "mkeFecDestrucc", Lectura::Fecha},
            {"mto_desmedro", "txtImporteDesmedro", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::Documento, false},
            {"txtNombres", ClaseCaja::Nombre, true},
            {"txtJuzgado", ClaseCaja::Nombre, true},
            {"txtImporteDesmedro", ClaseCaja::Monto, true},
        };
        // Each date box carries its own invalid-date message.
        d.fechas = {{"mkeFecComKovra", "La Fecha de comunicación previa a KOVRA no es Válida."},
                    {"mkeFecDestrucc", "La fecha de destrucción no es Válida."}};
        d.tipoDoc = kTipoDesmedro;
        d.listas = {{kAnteQuien, "839", 20}};
        constexpr const char* kComunicacion = "La fecha de comunicación previa a KOVRA no es Válida.";
        constexpr const char* kDestruccion = "La fecha de destrucción no es Válida.";
        // Checks on the notary's fields apply only with code "1" and checks on the court only with
        // "2"; with nothing chosen, only the first check here covers this part. The RUC-kind rule
        // fails when the chosen kind's code is numerically anything but 6, so "01", read as 1,
        // fails.
        d.verificaciones = {
            {C::SinSeleccion, kAnteQuien, "Debe seleccionar ante quien fue efectuada la destrucción."},
            {C::SinSeleccion, kTipoDesmedro, kSinTipo, "", "", {}, AnteNotario},
            {C::Vacio, "txtNumDoc", kSinNumero, "", "", {}, AnteNotario},
            {C::Vacio, "txtNombres", "Registre los apellidos y nombres.", "", "", {}, AnteNotario},
            {C::NumeroDocumento, "txtNumDoc", kNumeroIncorrecto, "", "", {}, AnteNotario},
            {C::Propio, kTipoDesmedro, "El tipo de documento debe ser RUC.", "", "",
             [](const MotorRegistro& m) { return vb::Val(m.CodigoTipo()) != 6; }, AnteNotario},
            {C::Ruc, "txtNumDoc", kRucIncorrecto, "", "", {}, AnteNotario},
            {C::RucDeclarante, "txtNumDoc", "El número de RUC no debe ser igual al RUC del declarante.", "", "", {},
             AnteNotario},
            {C::Vacio, "txtJuzgado", "Registre la identificación Juzgado de Paz.", "", "", {}, AnteJuez},
            {C::SoloGuiones, "txtJuzgado", "La identificación Juzgado de Paz es inválida.", "", "", {}, AnteJuez},
            {C::FechaIncompleta, "mkeFecComKovra", "Registre correctamente la fecha de comunicación previa a KOVRA."},
            {C::FechaInvalida, "mkeFecComKovra", kComunicacion},
            {C::FechaRango, "mkeFecComKovra", kComunicacion, "01/01/2007", "31/12/2007"},
            {C::FechaIncompleta, "mkeFecDestrucc", "Registre correctamente la fecha de destrucción."},
            {C::FechaInvalida, "mkeFecDestrucc", kDestruccion},
            {C::FechaFutura, "mkeFecDestrucc", kDestruccion},
            // The destruction strictly after the communication (no calendar of working days).
            {C::Propio, "",
             "La fecha de destrucción debe ser posterior, como mínimo, en 6 días hábiles a la comunicación a KOVRA.", "",
             "",
             [](const MotorRegistro& m) {
                 // Compared as yyyymmdd text. With both dates at 10/05/2007 the strings are equal
                 // and the check fails; a destruction on 11/05/2007 passes.
                 return AnioMesDia(m.Controls().Texto("mkeFecDestrucc")) <=
                        AnioMesDia(m.Controls().Texto("mkeFecComKovra"));
             }},
            {C::Vacio, "txtImporteDesmedro", "Registre el importe del desmedro."},
            {C::MontoCero, "txtImporteDesmedro", "El importe del desmedro debe ser mayor a 0."},
        };
        d.disparador = "sNumDesmedro";
        d.primerControl = kAnteQuien;
        // Every control that identifies the person or the court, plus the ante-quien list itself.
        d.bloqueados = {kAnteQuien, kTipoDesmedro, "txtNumDoc", "txtNombres", "txtJuzgado"};
        // EligeAnteQuien reshapes the layout when a choice is made; CondicionesDesmedro supplies
        // the extra filter and its values from the stored properties.
        d.alElegir = EligeAnteQuien;
        d.condicionesCarga = CondicionesDesmedro;
        return d;
    }();
    return d;
}

namespace {

constexpr const char* kPlazo = "optPlazoDuracion";

// The term written: 9999 when it is indefinite, else the years typed.
long long Plazo(const MotorRegistro& m) {
    // Option index 1 gives 9999. Index 0, or no answer, reads the years box, where empty text
    // gives 0. Example: option 0 with "15" gives 15, while option 1 gives 9999 whatever the box
    // holds.
    return m.Controls().Opcion(kPlazo) == 1 ? 9999LL
                                            : static_cast<long long>(vb::Val(m.Controls().Texto("txtDuracion")));
}

// The indefinite-term answer: "No" opens the years, "Si" empties and closes them.
void EligePlazo(MotorRegistro& m, const std::string& control) {
    // Only the term option group drives this hook.
    if (control != kPlazo) return;
    Controles& c = m.Controls();
    // Index 0 opens the years box and its label; any other index, including none, empties and
    // closes them.
    if (c.Opcion(kPlazo) == 0) {
        c.Abre("txtDuracion");
        c.SetEnabled("lblDuracion", true);
    } else {
        c.SetTexto("txtDuracion", "");
        c.Bloquea("txtDuracion");
        c.SetEnabled("lblDuracion", false);
    }
}

// Both operation lists of the open declaration show the saved term by its value item.
void AgregaPlazo(MotorRegistro& m) {
    // Nothing happens when no declaration is open.
    core::DeclaracionAbierta* d = core::DeclaracionEnCurso();
    if (!d) return;
    // The term is recomputed from the controls at the time of saving, not read back from the
    // table.
    const common::ValorLista item = common::ValorSiNo(static_cast<double>(Plazo(m)));
    // The same value and text go to column 10 of both grids.
    for (const char* grid : {"grdOperAdministradas", "grdAdmistOperaciones"}) d->AgregaItemValor(grid, 10, item.valor, item.texto);
}

}  // namespace

// Operaciones form. Its key is two property-only columns plus document kind and number, and the
// term is stored as years or as 9999.
const DescripcionRegistro& Operaciones() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmOperacFinancieras";
        d.caption = "Operacion financiera";
        d.ayuda = 1051;
        d.tabla = "TMPF945OPERFIN";
        d.claves = {
            {"ind_tipo_oper", TipoClave::Numero, "", Lectura::Texto, "sIndTipo"},
            {"correl_cont", TipoClave::Numero, "", Lectura::Texto, "sCorrContrato"},
            {"tip_documento", TipoClave::Numero, "cboTipoDoc", Lectura::CodigoInicial, "sTipDocumento"},
            {"num_documento", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumDocumento"},
        };
        // correl_cont is the correlative key column; it and ind_tipo_oper have no control and come
        // from properties.
        d.correlativo = "correl_cont";
        // The term column has its own write and show functions: the table holds one number, while
        // the form shows an option plus a years box.
        ColumnaValor plazo{"plazo_durac", "txtDuracion", Lectura::Monto};
        plazo.escribe = [](const MotorRegistro& m) { return vb::Variant(Plazo(m)); };
        plazo.muestra = [](MotorRegistro& m, const vb::Variant& v) {
            // Only 9999 counts as indefinite. Null or any other number selects option 0; for
            // example, 25 selects 0 and shows "25", and Null selects 0 and empties the years.
            const bool indefinido = !v.isNull() && vb::Val(v.toText()) == 9999;
            m.Controls().SetOpcion(kPlazo, indefinido ? 1 : 0);
            // For an indefinite term the years box is left untouched here.
            if (!indefinido) m.Controls().SetTexto("txtDuracion", v.isNull() ? std::string() : v.toText());
        };
        d.valores = {
            {"des_nom_razon", "txtDesNomRazon", Lectura::Texto},
            {"fec_contrato", "mkeFecContrato", Lectura::Fecha},
            plazo,
        };
        // Only the document box names a paste mode here, Pegado::Libre.
        d.cajas = {
            {"txtNumDoc", ClaseCaja::Documento, false, Pegado::Libre},
            {"txtDesNomRazon", ClaseCaja::Nombre, true},
            {"txtDuracion", ClaseCaja::Monto, true},
        };
        d.fechas = {{"mkeFecContrato"}};
        // kPlazo is the only option group; lblDuracion, listed among the other controls, is the
        // label that EligePlazo switches.
        d.opciones = {{kPlazo}};
        d.otros = {"lblDuracion"};
        // The term checks come last. The first needs an answer (an index below 0 means none); the
        // second needs the years, but only when the answer index is 0.
        d.verificaciones = {
            {C::SinSeleccion, "cboTipoDoc", kSinTipo},
            {C::Vacio, "txtNumDoc", kSinNumero},
            {C::NumeroDocumento, "txtNumDoc", kNumeroIncorrecto},
            {C::Ruc, "txtNumDoc", kRucIncorrecto},
            {C::RucDeclarante, "txtNumDoc", "El número de RUC no debe ser igual al RUC del declarante."},
            {C::Vacio, "txtDesNomRazon", "Registre los nombres o razón social ."},
            {C::FechaIncompleta, "mkeFecContrato", kFechaIncompleta},
            {C::FechaInvalida, "mkeFecContrato", kFechaNoValida},
            {C::FechaRango, "mkeFecContrato", kFechaNoValida, "01/01/1950", "31/12/2007"},
            {C::Propio, "", "Seleccione si el plazo de duración es o no indefinido .", "", "",
             [](const MotorRegistro& m) { return m.Controls().Opcion(kPlazo) < 0; }},
            {C::Vacio, "txtDuracion", "Registre los años de duración del contrato.", "", "", {},
             [](const MotorRegistro& m) { return m.Controls().Opcion(kPlazo) == 0; }},
        };
        d.disparador = "sNumDocumento";
        d.primerControl = "cboTipoDoc";
        d.bloqueados = {"cboTipoDoc", "txtNumDoc"};
        // EligePlazo reacts to the option group, and AgregaPlazo runs on save to push the term
        // into the declaration's grids.
        d.alElegir = EligePlazo;
        d.alGrabar = AgregaPlazo;
        return d;
    }();
    return d;
}

namespace {

// The three answer groups; indexes 0 and 1 are their two answers, and a value below 0 means none
// is chosen.
constexpr const char* kCubierta = "OptPerdidaExtraorIndem";
constexpr const char* kInutil = "OptPerdExtraorHInutil";
constexpr const char* kProbado = "OptPerdidaExtraorHecho";

// True only for the exact index, so no answer (below 0) matches neither 0 nor 1.
bool Respuesta(const MotorRegistro& m, const char* grupo, int indice) { return m.Controls().Opcion(grupo) == indice; }
// An amount counts as entered when its trimmed text is not empty; "0" counts as entered and is
// left to the MontoCero check.
bool Importe(const MotorRegistro& m, const char* caja) { return !vb::Trim(m.Controls().Texto(caja)).empty(); }

// "No" to the judicial proof: the resolution date and the court emptied and closed.
void CierraResolucion(MotorRegistro& m) {
    Controles& c = m.Controls();
    // The date is set to kFechaVacia, the same text FechaVacia-style checks in this file compare
    // against.
    c.SetTexto("mkeFecResolJudic", kFechaVacia);
    // Index -1 clears the court selection.
    c.SetListIndex("cboIdentifJuzgado", -1);
    for (const char* k : {"mkeFecResolJudic", "cboIdentifJuzgado"}) c.Bloquea(k);
    for (const char* l : {"lblFecResolJudic", "lblIdentifJuzgado"}) c.SetEnabled(l, false);
}

// "Si" to the useless action: the judicial-proof question cleared and closed, with what it opens.
void CierraPrueba(MotorRegistro& m) {
    // With the proof answer at -1, probado is false, so the resolution date and court are neither
    // written nor checked.
    Controles& c = m.Controls();
    c.SetEnabled("lblHechoProbado", false);
    c.SetEnabled(kProbado, false);
    c.SetOpcion(kProbado, -1);
    // CierraResolucion runs last, so the dependent fields close along with the question.
    CierraResolucion(m);
}

// The answers that open or close the judicial part; each click marks the form.
void EligeRespuesta(MotorRegistro& m, const std::string& control) {
    // Only kInutil and kProbado are handled; any other control returns before MarcaModificado, so
    // only these two mark the form.
    Controles& c = m.Controls();
    if (control == kInutil) {
        // Index 0 opens the proof question; any other index, including none, closes it together
        // with everything under it.
        if (c.Opcion(kInutil) == 0) {
            c.SetEnabled("lblHechoProbado", true);
            c.SetEnabled(kProbado, true);
        } else {
            CierraPrueba(m);
        }
    } else if (control == kProbado) {
        // Index 1 opens the resolution date and the court; 0 or none closes and empties them.
        if (c.Opcion(kProbado) == 1) {
            for (const char* k : {"mkeFecResolJudic", "cboIdentifJuzgado"}) c.Abre(k);
            for (const char* l : {"lblFecResolJudic", "lblIdentifJuzgado"}) c.SetEnabled(l, true);
        } else {
            CierraResolucion(m);
        }
    } else {
        return;
    }
    m.MarcaModificado();
}

}  // namespace

// Pérdidas extraordinarias form. It has a correlative key, three answer groups that open dependent
// fields, and requires exactly one of two amounts.
const DescripcionRegistro& PerdidasExtraord() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmPerdidasExtraord";
        d.caption = "Detalle de Pérdidas Extraordinarias";
        d.ayuda = 1052;
        d.tabla = "TMPF945PEREXTRA";
        d.claves = {{"num_corr_perd", TipoClave::Numero, "", Lectura::Texto, "sNumPerdida"}};
        d.correlativo = "num_corr_perd";
        // noInutil and probado decide what is written and checked: the proof answer only when the
        // useless-action answer is 0, and the resolution date and court only when the proof answer
        // is 1.
        const auto noInutil = [](const MotorRegistro& m) { return Respuesta(m, kInutil, 0); };
        const auto probado = [](const MotorRegistro& m) { return Respuesta(m, kProbado, 1); };
        // The court column writes the final code of the chosen item as text through its escribe
        // function.
        ColumnaValor juzgado{"ind_ident_juz", "cboIdentifJuzgado", Lectura::CodigoFinal, false, probado};
        juzgado.escribe = [](const MotorRegistro& m) {
            return vb::Variant(m.Lee("cboIdentifJuzgado", Lectura::CodigoFinal));
        };
        // fec_res_judic carries a Null Variant along with its condition; both amounts use
        // Lectura::MontoOpcional because only one of them is given.
        d.valores = {
            {"fec_perd_extra", "mkePerdidaExtraord", Lectura::Fecha},
            {"ind_perd_cub", kCubierta, Lectura::Opcion},
            {"ind_hech_inut", kInutil, Lectura::Opcion},
            {"ind_hech_delic", kProbado, Lectura::Opcion, false, noInutil},
            {"fec_res_judic", "mkeFecResolJudic", Lectura::Fecha, false, probado, vb::Variant(vb::Null{})},
            juzgado,
            {"mto_caso_fort", "TxtValor(0)", Lectura::MontoOpcional},
            {"mto_del_comet", "TxtValor(1)", Lectura::MontoOpcional},
        };
        d.cajas = {
            {"TxtValor(0)", ClaseCaja::Monto, true},
            {"TxtValor(1)", ClaseCaja::Monto, true},
        };
        d.fechas = {{"mkePerdidaExtraord", kFechaNoValida, false}, {"mkeFecResolJudic", kFechaNoValida, false}};
        // This form has no document kind, description or number control.
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "";
        d.listas = {{"cboIdentifJuzgado", "836", 20, true, 20}};
        // Three option groups in the order of the questions, matching the three ind_ columns
        // above.
        d.opciones = {{kCubierta}, {kInutil}, {kProbado}};
        d.otros = {"lblHechoProbado", "lblFecResolJudic", "lblIdentifJuzgado"};
        constexpr const char* kFechaPerdida = "La Fecha de pérdida extraordinaria registrada no es Válida.";
        constexpr const char* kImporteCero = "El importe debe ser mayor a 0 .";
        // Required-answer checks test each group for an index below 0, and the proof answer is
        // required only under noInutil. For the amounts, both empty and both filled each have a
        // message, and MontoCero then runs only on the box that holds text.
        d.verificaciones = {
            {C::FechaIncompleta, "mkePerdidaExtraord", "Registre correctamente la fecha de pérdida extraordinaria."},
            {C::FechaInvalida, "mkePerdidaExtraord", kFechaPerdida},
            {C::FechaRango, "mkePerdidaExtraord", kFechaPerdida, "01/01/2007", "31/12/2007"},
            {C::Propio, "", "Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros.", "", "",
             [](const MotorRegistro& m) { return m.Controls().Opcion(kCubierta) < 0; }},
            {C::Propio, "", "Debe seleccionar si es un hecho delictuoso inútil de ejercitar acción judicial.", "", "",
             [](const MotorRegistro& m) { return m.Controls().Opcion(kInutil) < 0; }},
            {C::Propio, "", "Debe seleccionar si el hecho delictuoso ha sido probado judicialmente.", "", "",
             [](const MotorRegistro& m) { return m.Controls().Opcion(kProbado) < 0; }, noInutil},
            // Between the loss date and today, both included.
            {C::Propio, "mkeFecResolJudic", "La fecha de resolución judicial no es válida.", "", "",
             [](const MotorRegistro& m) {
                 // Fails on any remaining mask underscore, on text that is no date, or on a date
                 // outside the range; a resolution dated before the loss date fails, for example.
                 const std::string fecha = m.Controls().Texto("mkeFecResolJudic");
                 return fecha.find('_') != std::string::npos || !vb::IsDate(fecha) ||
                        !m.Util().ValidaRangoFecha(fecha, m.Controls().Texto("mkePerdidaExtraord"),
                                                   vb::FormatDate(vb::Today(), "dd/mm/yyyy"));
             },
             probado},
            {C::Propio, "cboIdentifJuzgado", "Debe seleccionar la identificación del juzgado.", "", "",
             [](const MotorRegistro& m) { return vb::Trim(m.Lee("cboIdentifJuzgado", Lectura::CodigoFinal)).empty(); },
             probado},
            {C::Propio, "TxtValor(0)", "Registre uno de los dos importes.", "", "",
             [](const MotorRegistro& m) { return !Importe(m, "TxtValor(0)") && !Importe(m, "TxtValor(1)"); }},
            {C::Propio, "TxtValor(0)", "Registre solo uno de los dos importes.", "", "",
             [](const MotorRegistro& m) { return Importe(m, "TxtValor(0)") && Importe(m, "TxtValor(1)"); }},
            {C::MontoCero, "TxtValor(0)", kImporteCero, "", "", {},
             [](const MotorRegistro& m) { return Importe(m, "TxtValor(0)"); }},
            {C::MontoCero, "TxtValor(1)", kImporteCero, "", "", {},
             [](const MotorRegistro& m) { return Importe(m, "TxtValor(1)"); }},
        };
        d.disparador = "sNumPerdida";
        d.primerControl = "mkePerdidaExtraord";
        d.alElegir = EligeRespuesta;
        // CierraPrueba also runs when the form is cleared, so a new record starts with the proof
        // question and the resolution closed.
        d.alLimpiar = CierraPrueba;
        return d;
    }();
    return d;
}

namespace {

constexpr const char* kSaldo = "txtSaldo";
constexpr const char* kAnho = "MkeAnho";
// 13 is the key code of Enter.
constexpr int kEnterTecla = 13;

// The year while typing: a complete year after 2007 is refused at once (the text stays).
void CambiaAnho(MotorRegistro& m, const std::string& control) {
    // This change hook also serves the percentage box; the year test below runs only for the year
    // box.
    if (control == kSaldo) {
        // A percentage above 100 becomes 100.
        const std::string texto = m.Controls().Texto(kSaldo);
        // Any value above 100, such as "150", is replaced by "100.00"; empty text is left alone.
        if (!texto.empty() && vb::Val(texto) > 100) m.Controls().SetTexto(kSaldo, "100.00");
        return;
    }
    if (control != kAnho) return;
    const std::string texto = m.Controls().Texto(kAnho);
    // Only a full year is judged: "20__" passes, "2008" is refused, and "1799" passes here and is
    // left to the check at save time.
    if (texto.find('_') == std::string::npos && vb::Val(texto) > 2007) {
        ui::MsgBox("El año no es válido.", ui::vbCritical, m.Descripcion().caption);
        m.Controls().SetFocusRefused(kAnho);
    }
}

// The year's Enter moves on; the percentage takes digits and one point, three digits before it.
bool TeclaVehiculo(MotorRegistro& m, const std::string& control, int& tecla) {
    // The year box only turns Enter into a Tab. The hook returns true for the two boxes it serves
    // and false for any other control.
    if (control == kAnho) {
        if (tecla == kEnterTecla) {
            m.Controls().EnviaTab();
            tecla = 0;
        }
        return true;
    }
    if (control != kSaldo) return false;
    Controles& c = m.Controls();
    if (tecla == 22) {   // Ctrl+V: the box refuses pasting
        tecla = 0;
        return true;
    }
    // Enter moves focus on, but the key still goes through the numeric filter.
    if (tecla == kEnterTecla) c.EnviaTab();
    // The key is replaced by the filter's result before the point test.
    tecla = m.Util().FiltraTeclaNumerica(tecla, true, 0, 0);
    const std::string texto = c.Texto(kSaldo);
    // punto looks at the text before this key is applied, so it tells whether a point is already
    // there.
    const bool punto = texto.find('.') != std::string::npos;
    if (tecla == '.' && punto) {
        tecla = 0;
        return true;
    }
    // Without a point the box takes three characters, as in "100"; once a point exists or is being
    // typed it takes six, as in "100.00".
    c.SetMaxLength(kSaldo, tecla == '.' || punto ? 6 : 3);
    // The same 100 cap as in CambiaAnho, applied to the text as it stood before this key.
    if (!texto.empty() && vb::Val(texto) > 100) c.SetTexto(kSaldo, "100.00");
    // Keys handled while a record is loading do not mark the form.
    if (!m.Cargando()) m.MarcaModificado();
    return true;
}

// The percentage shown "###.#0" while it is edited and "##0.#0" after.
void FormateaSaldo(MotorRegistro& m, const std::string& control, const char* formato) {
    if (control != kSaldo) return;
    // The length is reset to six before formatting, so a formatted "100.00" fits even after the
    // three-character limit set while typing.
    m.Controls().SetMaxLength(kSaldo, 6);
    m.Controls().SetTexto(kSaldo, vb::FormatText(m.Controls().Texto(kSaldo), formato));
}

}  // namespace

// Vehículos form. The key is the category option plus the plate, and keyboard and focus hooks
// shape the year and percentage boxes.
const DescripcionRegistro& Vehiculos() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetVehiculos";
        d.caption = "Detalle de Vehículos";
        d.ayuda = 1044;
        d.tabla = "TMPF945VEHIC";
        d.claves = {
            {"cod_categ", TipoClave::Texto, "optCategVeh", Lectura::Opcion, "sCategoria"},
            {"des_placa", TipoClave::Texto, "txtPlaca", Lectura::Texto, "sPlaca"},
        };
        // Semana is always written as 0 and never shown.
        ColumnaValor semana{"Semana", "", Lectura::Texto, true};
        semana.escribe = [](const MotorRegistro&) { return vb::Variant(0LL); };
        semana.muestra = [](MotorRegistro&, const vb::Variant&) {};
        // The year box uses "____" for empty: saving "____" writes an empty string, and a Null or
        // empty value from the table shows "____".
        ColumnaValor anho{"anho_adquisic", kAnho, Lectura::Texto};
        anho.escribe = [](const MotorRegistro& m) {
            const std::string t = m.Controls().Texto(kAnho);
            return vb::Variant(t == "____" ? std::string() : t);
        };
        anho.muestra = [](MotorRegistro& m, const vb::Variant& v) {
            const std::string t = v.isNull() ? std::string() : v.toText();
            m.Controls().SetTexto(kAnho, t.empty() ? std::string("____") : t);
        };
        ColumnaValor saldo{"por_deprec", kSaldo, Lectura::Texto};
        // A blank percentage is saved as an empty string; otherwise the text is saved as it
        // stands.
        saldo.escribe = [](const MotorRegistro& m) {
            const std::string t = m.Controls().Texto(kSaldo);
            return vb::Variant(vb::Trim(t).empty() ? std::string() : t);
        };
        // Semana first, then the brand, the year and the percentage.
        d.valores = {semana, {"des_marca", "txtMarca", Lectura::Texto}, anho, saldo};
        d.cajas = {
            {"txtPlaca", ClaseCaja::Alfanumerico, false, Pegado::Bloqueado, true},
            {"txtMarca", ClaseCaja::Nombre, false, Pegado::Teclas, true},
            {kSaldo, ClaseCaja::Monto, false},
        };
        // The year box is a four-digit mask whose empty text is "____", the same text the year
        // column and the year check compare with.
        d.fechas = {{kAnho, "", false, "####", "____"}};
        d.tipoDoc = "";
        d.descDoc = "";
        d.numDoc = "";
        // The category group carries the codes "A2", "A3" and "A4" for its options and is part of
        // the key.
        d.opciones = {{"optCategVeh", {"A2", "A3", "A4"}}};
        d.recortaAlSalir = {"txtMarca"};
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        // At save time the year may be "____"; otherwise it must be numeric and from 1800 to 2007.
        // The percentage may be blank, or else above 0 and at most 100, so "0.00" fails and
        // "100.00" passes.
        d.verificaciones = {
            {C::Propio, "", "Debe Seleccionar la Categoría del Vehículo.", "", "",
             [](const MotorRegistro& m) { return m.Controls().Opcion("optCategVeh") < 0; }},
            {C::Vacio, "txtPlaca", "Debe Ingresar la placa del Vehículo"},
            {C::Vacio, "txtMarca", "Debe Ingresar la marca del Vehículo"},
            {C::Propio, kAnho, "El año de Adquisición no es válido.", "", "",
             [](const MotorRegistro& m) {
                 const std::string t = m.Controls().Texto(kAnho);
                 return t != "____" && (!m.Util().ValidaNumerico(t, false, 0, 0) || vb::Val(t) < 1800 || vb::Val(t) > 2007);
             }},
            {C::Propio, kSaldo, "El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%.", "", "",
             [](const MotorRegistro& m) {
                 const std::string t = vb::Trim(m.Controls().Texto(kSaldo));
                 return !t.empty() && (vb::Val(t) <= 0 || vb::Val(t) > 100);
             }},
        };
        d.cargandoAlCargar = true;
        d.bloqueados = {"optCategVeh", "txtPlaca"};
        d.alTeclear = TeclaVehiculo;
        d.alCambiar = CambiaAnho;
        // alEntrar and alSalir both go through FormateaSaldo, which ignores every control but the
        // percentage box.
        d.alEntrar = [](MotorRegistro& m, const std::string& c) { FormateaSaldo(m, c, "###.#0"); };
        d.alSalir = [](MotorRegistro& m, const std::string& c) { FormateaSaldo(m, c, "##0.#0"); };
        // Each vehicle accepted shows at once in the declaration's list.
        d.trasGrabar = [](MotorRegistro&) {
            // The hook returns false after the refresh, and also when no declaration is open.
            if (core::DeclaracionAbierta* dec = core::DeclaracionEnCurso()) dec->RefrescaLista("dtaVehiculos");
            return false;
        };
        return d;
    }();
    return d;
}

namespace {

// Control names shared by the hooks, the verifications and the description.
constexpr const char* kTipoSocio = "cboTipoSocio240";
constexpr const char* kDocSocio = "CmbTipDoc245";
constexpr const char* kNombreSocio = "TxtAccion(10)";
constexpr const char* kPais = "cboPais260";
constexpr const char* kPorcentaje = "TxtValor(265)";
constexpr const char* kNacimiento = "MaskEdBox1";
constexpr const char* kConstitucion = "MaskEdBox2";
// Used both when a date is typed out of order and by the check at save time.
constexpr const char* kOrden =
    "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la fecha de "
    "nacimiento.";

// How the document list stands under a partner kind.
enum class ListaDocumento { Abierta, Bloqueada, BloqueadaCerrada };

// The inputs by partner kind (the last row: no kind, or any other).
struct TipoSocio {
    // Compared with the partner kind's final code; the row whose code is "" is the fallback.
    const char* codigo;
    const char* documento;      // the kind chosen ("06", "99", "  " the blank item); null: the choice stays
    ListaDocumento lista;
    bool pais;                  // the country list filled, open and required
    const char* fechas;         // both dates filled and closed; null: typed
};
// Lookup table by partner kind. "02" picks document kind "06" and locks the list but keeps it
// enabled. "05" picks "99", locks the list and fills both dates with "01/01/2007". "04" picks the
// blank item and both locks and disables the list.
constexpr TipoSocio kTiposSocio[] = {
    {"01", nullptr, ListaDocumento::Abierta, false, nullptr},
    {"02", "06", ListaDocumento::Bloqueada, false, nullptr},
    {"03", nullptr, ListaDocumento::Abierta, true, nullptr},
    {"04", "  ", ListaDocumento::BloqueadaCerrada, true, nullptr},
    {"05", "99", ListaDocumento::Bloqueada, false, "01/01/2007"},
    {"", nullptr, ListaDocumento::Abierta, false, nullptr},
};

// The inputs by document kind (the last row: any other kind).
struct DocumentoSocio {
    const char* codigo;
    bool nacimiento;            // the birth date open; else emptied and closed (unless fijo)
    bool fijo;                  // the number and name filled and closed, the birth date untouched
};
// "01" opens the birth date. "99" fills the number and name with fixed text and locks them. Any
// other kind, or none, empties and closes the birth date.
constexpr DocumentoSocio kDocumentosSocio[] = {
    {"01", true, false},
    {"99", false, true},
    {"", false, false},
};

// Returns the first row whose code equals the given one. An unknown code or "" ends on the last
// row, whose code is "", so that row must stay last.
const TipoSocio& TipoSocioDe(const std::string& codigo) {
    for (const TipoSocio& t : kTiposSocio)
        if (codigo == t.codigo) return t;
    return kTiposSocio[std::size(kTiposSocio) - 1];
}

std::string CodigoSocio(const MotorRegistro& m) { return m.Lee(kTipoSocio, Lectura::CodigoFinal); }
// The document kind is the first two characters of the selected item, trimmed, so the blank item "
// " gives "".
std::string CodigoDocSocio(const MotorRegistro& m) { return vb::Trim(vb::Left(m.Controls().Item(kDocSocio, m.Controls().ListIndex(kDocSocio)), 2)); }
// A date counts as empty only when its text equals kFechaVacia exactly.
bool FechaVacia(const MotorRegistro& m, const char* caja) { return m.Controls().Texto(caja) == kFechaVacia; }

// The partner form's date test: complete, from 1850 to today, a month from 1 to 12 (the day is
// the platform's date test's).
bool ValidaFecha(const std::string& texto) {
    // Any mask underscore means incomplete and fails at once.
    if (texto.find('_') != std::string::npos) return false;
    const std::string amd = AnioMesDia(texto);
    const double mes = vb::Val(vb::Mid(texto, 4, 2));
    // The yyyymmdd text is compared with "18500101" and with today; all are eight digits, so text
    // order is date order. Example: "31/12/1849" gives "18491231", below the floor, and a month of
    // "13" fails the 1-to-12 test.
    return vb::Val(amd) > 0 && amd >= "18500101" && amd <= vb::FormatDate(vb::Today(), "yyyymmdd") && mes >= 1 &&
           mes <= 12;
}
// A date is bad when either the platform date test or ValidaFecha rejects it.
bool FechaMala(const std::string& texto) { return !vb::IsDate(texto) || !ValidaFecha(texto); }

void ListaDocumentoPor(Controles& c, const std::string& socio) {
    const ListaDocumento l = TipoSocioDe(socio).lista;
    // Abierta leaves the list unlocked and enabled, Bloqueada locks it but keeps it enabled, and
    // BloqueadaCerrada locks and disables it.
    c.SetBloqueada(kDocSocio, l != ListaDocumento::Abierta);
    c.SetEnabled(kDocSocio, l != ListaDocumento::BloqueadaCerrada);
}

// A document kind chosen (or lost): the number's length and state, the list's lock by the partner
// kind, and the inputs by the document kind.
void EligeDocumentoSocio(MotorRegistro& m) {
    Controles& c = m.Controls();
    const int i = c.ListIndex(kDocSocio);
    const std::string codigo = CodigoDocSocio(m);
    // No selection, or a blank kind, resets the number's length to 15; a chosen kind leaves the
    // length as it was set elsewhere.
    if (i < 0 || codigo.empty()) c.SetMaxLength("txtNumDoc", 15);
    // The number box is enabled whenever some item, even the blank one, is selected.
    c.SetEnabled("txtNumDoc", i >= 0);
    // While a record is loading, only the length and enablement above are applied; the table rules
    // and the modified mark are skipped.
    if (m.Cargando()) return;
    ListaDocumentoPor(c, CodigoSocio(m));
    // Starts at the fallback row and is replaced by a matching code; "" matches the fallback
    // itself for a blank kind.
    const DocumentoSocio* regla = &kDocumentosSocio[std::size(kDocumentosSocio) - 1];
    for (const DocumentoSocio& r : kDocumentosSocio)
        if (codigo == r.codigo) regla = &r;
    // fijo takes precedence over nacimiento, and in that branch the birth date is left as it is.
    if (regla->fijo) {
        c.SetTexto("txtNumDoc", "000000000000");
        c.SetTexto(kNombreSocio, "CONSOLIDADO OTROS SOCIOS");
        c.Bloquea("txtNumDoc");
        c.Bloquea(kNombreSocio);
    } else if (regla->nacimiento) {
        c.Abre(kNacimiento);
    } else {
        c.SetTexto(kNacimiento, kFechaVacia);
        c.Bloquea(kNacimiento);
    }
    m.MarcaModificado();
}

// A partner kind chosen: the inputs of its row of the table.
void EligeTipoSocio(MotorRegistro& m) {
    // Nothing runs while a record is loading, so stored values are not reset.
    if (m.Cargando()) return;
    Controles& c = m.Controls();
    // Each pick starts by emptying and opening the number, the name and both dates, so the table
    // row afterwards only has to close or fill what differs.
    for (const char* caja : {"txtNumDoc", kNombreSocio}) {
        c.Abre(caja);
        c.SetTexto(caja, "");
    }
    for (const char* fecha : {kNacimiento, kConstitucion}) {
        c.SetTexto(fecha, kFechaVacia);
        c.Abre(fecha);
    }
    const TipoSocio& t = TipoSocioDe(CodigoSocio(m));
    if (t.documento) {
        std::vector<std::string> items;
        for (int i = 0; i < c.ListCount(kDocSocio); ++i) items.push_back(c.Item(kDocSocio, i));
        int elegido = -1;
        // Takes the first item whose first two characters equal the row's document code; for "04"
        // that is the item starting with two blanks. If none matches, elegido stays -1 and the
        // selection is cleared.
        for (std::size_t i = 0; i < items.size() && elegido < 0; ++i)
            if (vb::Left(items[i], 2) == t.documento) elegido = static_cast<int>(i);
        if (elegido >= 0 && elegido == c.ListIndex(kDocSocio)) {
            // Already chosen: its rules are applied again all the same.
            m.EligeTipo();
            EligeDocumentoSocio(m);
        } else {
            // With a different index, this hook only sets the index and calls no document rules
            // itself.
            c.SetListIndex(kDocSocio, elegido);
        }
    }
    // The lock follows the row's code, which for an unknown kind is "", the open state.
    ListaDocumentoPor(c, t.codigo);
    if (t.pais) {
        // The country list is taken from the last entry of listas, so the country list must stay
        // last in this form's listas.
        c.Llena(kPais, m.ItemsLista(m.Descripcion().listas.back()));
        c.Abre(kPais);
    } else {
        // Without a country, the list is emptied as well as locked.
        c.Llena(kPais, {});
        c.Bloquea(kPais);
    }
    // Only kind "05" has fixed dates; they are written and locked after the loop above has
    // reopened them.
    if (t.fechas)
        for (const char* fecha : {kNacimiento, kConstitucion}) {
            c.SetTexto(fecha, t.fechas);
            c.Bloquea(fecha);
        }
    m.MarcaModificado();
}

// Dispatches by control: partner kind, document kind, and the country, which only marks the form.
void EligeSocio(MotorRegistro& m, const std::string& control) {
    if (control == kTipoSocio)
        EligeTipoSocio(m);
    else if (control == kDocSocio)
        EligeDocumentoSocio(m);
    else if (control == kPais)
        m.MarcaModificado();
}

// The name takes letters, digits and the blank, upper-cased; the percentage digits and one point.
bool TeclaSocio(MotorRegistro& m, const std::string& control, int& tecla) {
    if (control == kNombreSocio) {
        if (tecla == kEnterTecla) m.Controls().EnviaTab();
        // Upper-casing happens before the allowed-set test. Keys outside letters, digits, the
        // blank and 8 become 0, so Enter (13) is dropped after its Tab is sent.
        tecla = m.Util().ConvierteMayuscula(tecla);
        const bool pasa = (tecla >= 'A' && tecla <= 'Z') || (tecla >= 'a' && tecla <= 'z') ||
                          (tecla >= '0' && tecla <= '9') || tecla == ' ' || tecla == 8;
        if (!pasa) tecla = 0;
        // The form is marked even when the key is refused.
        m.MarcaModificado();
        return true;
    }
    if (control != kPorcentaje) return false;
    // A second point is refused. Otherwise only a key the filter turns into 0 is dropped; an
    // accepted key is kept as typed, not as the filter returned it.
    if (tecla == '.' && m.Controls().Texto(kPorcentaje).find('.') != std::string::npos) {
        tecla = 0;
    } else if (m.Util().FiltraTeclaNumerica(tecla, true, 0, 0) == 0) {
        // Enter is refused by the filter but still moves focus on.
        if (tecla == kEnterTecla) m.Controls().EnviaTab();
        tecla = 0;
    }
    return true;
}

// A date while typing: incomplete marks the form; a date that is none, or out of order with the
// other, is refused at once.
void CambiaSocio(MotorRegistro& m, const std::string& control) {
    Controles& c = m.Controls();
    // A percentage above 100 only warns, and not while loading; the text is kept and the check at
    // save time refuses it.
    if (control == kPorcentaje) {
        if (vb::Val(c.Texto(kPorcentaje)) > 100 && !m.Cargando())
            ui::MsgBox("El Porcentaje no puede ser mayor a 100%.", ui::vbCritical, m.Descripcion().caption);
        return;
    }
    if (control != kNacimiento && control != kConstitucion) return;
    const std::string texto = c.Texto(control);
    // An incomplete date only marks the form; it is judged once complete.
    if (texto.find('_') != std::string::npos) {
        m.MarcaModificado();
        return;
    }
    if (FechaMala(texto)) {
        ui::MsgBox(kFechaNoValida, ui::vbCritical, m.Descripcion().caption);
        c.SetFocusRefused(control);
        return;
    }
    // The order check runs only when the other date is filled, and it always compares birth with
    // constitution, whichever box changed. Example: birth 10/10/1990 and constitution 01/01/1980
    // give "19901010" > "19800101", which is refused.
    const char* otra = control == kNacimiento ? kConstitucion : kNacimiento;
    if (c.Texto(otra) != kFechaVacia &&
        AnioMesDia(c.Texto(kNacimiento)) > AnioMesDia(c.Texto(kConstitucion))) {
        ui::MsgBox(kOrden, ui::vbCritical, m.Descripcion().caption);
        c.SetFocusRefused(control);
        return;
    }
    m.MarcaModificado();
}

// Something entered, and everything the open inputs ask for given.
bool Incompleto(const MotorRegistro& m) {
    const Controles& c = m.Controls();
    const auto lleno = [&](const char* caja) { return !vb::Trim(c.Texto(caja)).empty(); };
    // algo is true when any field holds something, so a form left untouched passes this check.
    const bool algo = !CodigoSocio(m).empty() || lleno(kNombreSocio) || !CodigoDocSocio(m).empty() ||
                      lleno("txtNumDoc") || c.ListIndex(kPais) >= 0 || lleno(kPorcentaje) ||
                      !FechaVacia(m, kNacimiento) || !FechaVacia(m, kConstitucion);
    if (!algo) return false;
    // Always required: kind, name and percentage, plus the constitution date even when it is
    // closed. The document kind, number, country and birth date are required only while their
    // controls are enabled.
    return CodigoSocio(m).empty() || !lleno(kNombreSocio) || (c.Enabled(kDocSocio) && CodigoDocSocio(m).empty()) ||
           (c.Enabled("txtNumDoc") && !lleno("txtNumDoc")) || (c.Enabled(kPais) && c.ListIndex(kPais) < 0) ||
           !lleno(kPorcentaje) || (c.Enabled(kNacimiento) && FechaVacia(m, kNacimiento)) ||
           FechaVacia(m, kConstitucion);
}

}  // namespace

// Socios form. The key is partner kind, document kind and number, and the input rules are driven
// by tables indexed by partner kind and document kind.
const DescripcionRegistro& Socios() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleSocios";
        d.caption = "Registro de Principales Socios";
        d.ayuda = 1048;
        d.tabla = "TMPF945SOCIOS";
        // The partner kind is written, never looked up: one row per document whatever the kind;
        // kind "04" without a document kind is looked up by its number alone.
        ColumnaClave tipo{"tipo_socio", TipoClave::Texto, kTipoSocio, Lectura::CodigoFinal, "sTipoSocio"};
        // The partner kind never takes part in the lookup.
        tipo.enBusqueda = [](const MotorRegistro&, bool) { return false; };
        ColumnaClave documento{"tipo_doc_socio", TipoClave::Numero, kDocSocio, Lectura::CodigoInicial, "sTipoDoc"};
        // The document kind takes part when the key comes from stored properties. When the key
        // comes from the controls, it takes part except for kind "04" with a blank document kind.
        documento.enBusqueda = [](const MotorRegistro& m, bool desdePropiedades) {
            return desdePropiedades || !(CodigoSocio(m) == "04" && CodigoDocSocio(m).empty());
        };
        // Keys in order: partner kind, document kind, document number.
        d.claves = {tipo, documento, {"nro_doc_socio", TipoClave::Texto, "txtNumDoc", Lectura::TextoSinBlancos, "sNumDoc"}};
        ColumnaValor pais{"cod_pais", kPais, Lectura::CodigoFinal};
        pais.escribe = [](const MotorRegistro& m) { return vb::Variant(m.Lee(kPais, Lectura::CodigoFinal)); };
        // Nothing is shown for a Null value or while the country list is empty.
        pais.muestra = [](MotorRegistro& m, const vb::Variant& v) {
            Controles& c = m.Controls();
            if (v.isNull() || c.ListCount(kPais) == 0) return;
            std::vector<std::string> items;
            for (int i = 0; i < c.ListCount(kPais); ++i) items.push_back(c.Item(kPais, i));
            // The index is looked up by the stored code with 4 as the length argument.
            const int indice = common::IndiceComboCodigoFinal(items, v.toText(), 4);
            // Each index from 0 up to the found one is selected in turn, ending on the found item;
            // a result of -1 selects nothing.
            for (int i = 0; i <= indice; ++i) c.SetListIndex(kPais, i);
        };
        d.valores = {
            {"des_nom_razon", kNombreSocio, Lectura::Texto},
            {"fec_nac_socio", kNacimiento, Lectura::Fecha},
            pais,
            {"porcentaje", kPorcentaje, Lectura::Monto},
            {"fec_cosnt_socio", kConstitucion, Lectura::Fecha},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::Documento, false, Pegado::Teclas},
            {kNombreSocio, ClaseCaja::Nombre, true},
            {kPorcentaje, ClaseCaja::Monto, false},
        };
        d.fechas = {{kNacimiento, kFechaNoValida, false}, {kConstitucion, kFechaNoValida, false}};
        d.tipoDoc = kDocSocio;
        d.columnaTipoDoc = 97;
        d.tipoEnBlanco = true;
        // Partner kinds use two-character codes and countries four; the country list is not filled
        // at load, since EligeTipoSocio fills it for kinds that need a country.
        DescripcionRegistro::ListaParam tipos{kTipoSocio, "841", 35};
        tipos.longitudCodigo = 2;
        DescripcionRegistro::ListaParam paises{kPais, "976", 45};
        paises.orden = 2;
        paises.longitudCodigo = 4;
        paises.llenaAlCargar = false;
        d.listas = {tipos, paises};
        d.botonGrabar = "cmdAccion(0)";
        d.botonSalir = "cmdAccion(1)";
        constexpr const char* kPorcentajeAlto = "El Porcentaje no puede ser mayor a 100%.";
        // Document kind "99" is accepted only under partner kind "05".
        d.verificaciones = {
            {C::Propio, "", "El tipo de documento es inválido.", "", "",
             [](const MotorRegistro& m) { return CodigoSocio(m) != "05" && CodigoDocSocio(m) == "99"; }},
            {C::Propio, "txtNumDoc", "El RUC no es Válido.", "", "",
             [](const MotorRegistro& m) {
                 const std::string n = m.Controls().Texto("txtNumDoc");
                 // For document kind "06", a non-empty number must pass both ValidaRuc on the
                 // trimmed text and ValidaNumeroDoc with "6".
                 return CodigoDocSocio(m) == "06" && !n.empty() &&
                        (!m.Util().ValidaRuc(vb::Trim(n)) ||
                         !common::ValidaNumeroDoc(m.Db(), m.Util(), "6", n));
             }},
            {C::Propio, "txtNumDoc", "El DNI debe ser de 8 dígitos.", "", "",
             [](const MotorRegistro& m) {
                 // For document kind "01", the number must be exactly eight characters, counted
                 // without trimming.
                 return CodigoDocSocio(m) == "01" && m.Controls().Texto("txtNumDoc").size() != 8;
             }},
            {C::Propio, kTipoSocio,
             "Debe consignar toda la información del principal socio, asociado, participacionista u otros.", "", "",
             Incompleto},
            {C::Propio, kNacimiento, "La Fecha de Nacimiento no es Válida.", "", "",
             [](const MotorRegistro& m) {
                 // Empty dates are skipped; FechaMala already bounds the date by 1850 and today,
                 // and the next check narrows the birth date to 1900 through 2007.
                 return !FechaVacia(m, kNacimiento) && FechaMala(m.Controls().Texto(kNacimiento));
             }},
            {C::Propio, kNacimiento, "La fecha de nacimiento registrada no es Válida.", "", "",
             [](const MotorRegistro& m) {
                 return !FechaVacia(m, kNacimiento) &&
                        !m.Util().ValidaRangoFecha(m.Controls().Texto(kNacimiento), "01/01/1900", "31/12/2007");
             }},
            {C::Propio, kConstitucion, "La Fecha en que se constituye como socio no es Válida.", "", "",
             [](const MotorRegistro& m) {
                 return !FechaVacia(m, kConstitucion) && FechaMala(m.Controls().Texto(kConstitucion));
             }},
            {C::FechaRango, kConstitucion, "La fecha en que se constituye como socio no es Válida.", "01/01/1900",
             "31/12/2007"},
            {C::Propio, "", kOrden, "", "",
             [](const MotorRegistro& m) {
                 // The order check at save time needs only a birth date.
                 return !FechaVacia(m, kNacimiento) &&
                        AnioMesDia(m.Controls().Texto(kNacimiento)) > AnioMesDia(m.Controls().Texto(kConstitucion));
             }},
            {C::Propio, "", kPorcentajeAlto, "", "",
             [](const MotorRegistro& m) { return vb::Val(m.Controls().Texto(kPorcentaje)) > 100; }},
            {C::Propio, "", "El Porcentaje no puede ser 0%.", "", "",
             [](const MotorRegistro& m) { return vb::Val(m.Controls().Texto(kPorcentaje)) == 0; }},
        };
        d.disparador = "sTipoSocio";
        d.primerControl = kTipoSocio;
        d.bloqueados = {kTipoSocio, kDocSocio, "txtNumDoc"};
        d.alElegir = EligeSocio;
        d.alTeclear = TeclaSocio;
        d.alCambiar = CambiaSocio;
        // A new partner saved: the declaration's list shows it, and at 49 partners the form closes.
        d.trasGrabar = [](MotorRegistro& m) {
            core::DeclaracionAbierta* dec = core::DeclaracionEnCurso();
            // Only a new record refreshes the list; edits, and the case with no open declaration,
            // return false.
            if (m.iAccion != AccionRegistro::Nuevo || !dec) return false;
            dec->RefrescaLista("dtaSocios");
            // Below 49 rows the form stays open; at 49 or more it unloads and returns true.
            if (dec->FilasLista("dtaSocios") < 49) return false;
            m.Controls().Descarga();
            return true;
        };
        return d;
    }();
    return d;
}

// Alquileres form, keyed by document kind and number, with the name and annual amount as values
// and no hooks.
const DescripcionRegistro& Alquileres() {
    static const DescripcionRegistro d = [] {
        DescripcionRegistro d;
        d.clave = "frmDetalleAlquileres";
        d.caption = "Registro de Detalle de Alquileres";
        d.ayuda = 1031;
        d.lugar = Lugar::DelSistema;
        d.tabla = "TMPF945ALQUILER";
        // nro_doc is read with Lectura::Texto rather than TextoSinBlancos.
        d.claves = {
            {"tipo_doc", TipoClave::Numero, "CmbTipDoc245", Lectura::CodigoInicial, "sTipoDoc"},
            {"nro_doc", TipoClave::Texto, "txtNumDoc", Lectura::Texto, "sNumDoc"},
        };
        d.valores = {
            {"des_nom_razon", "txtNombresAlquiler", Lectura::Texto},
            {"mto_alquiler", "txtMontoAnual", Lectura::Monto},
        };
        d.cajas = {
            {"txtNumDoc", ClaseCaja::DocumentoPorTipo, true},
            {"txtNombresAlquiler", ClaseCaja::Nombre, true},
            {"txtMontoAnual", ClaseCaja::Monto, true},
        };
        d.tipoDoc = "CmbTipDoc245";
        d.mensajeSinTipo = "Tipo de Documento Inválido";
        d.tipoMarcaModificado = true;
        d.rellenaTipos = true;
        d.recortaAlSalir = {"txtNombresAlquiler"};
        d.botonSalir = "cmdCancelar";
        // The usual document, name and amount checks, with no date or duplicate test.
        d.verificaciones = {
            {C::Vacio, "txtNumDoc", "Número de Documento Inválido"},
            {C::SinSeleccion, "CmbTipDoc245", "Tipo de Documento Inválido"},
            {C::NumeroDocumento, "txtNumDoc", "Número de Documento Inválido"},
            {C::Ruc, "txtNumDoc", "Número de RUC es Invalido"},
            {C::RucDeclarante, "txtNumDoc", "No puede registrar alquiler con el número de RUC del declarante"},
            {C::Vacio, "txtNombresAlquiler", "Ingrese Nombres o Razón Social"},
            {C::Vacio, "txtMontoAnual", "Debe ingresar el monto anual del alquiler"},
            {C::MontoCero, "txtMontoAnual", "El monto anual del alquiler debe ser mayor a 0."},
        };
        d.disparador = "sNumDoc";
        d.cargandoAlCargar = true;
        d.primerControl = "CmbTipDoc245";
        d.bloqueados = {"CmbTipDoc245", "txtNumDoc"};
        return d;
    }();
    return d;
}

// Returns pointers to function-local statics, which live until the program ends, so callers may
// keep them.
std::vector<const DescripcionRegistro*> TodasLasFormas() {
    return {&Mermas(),   &Regalias(), &Desmedros(),    &Socios(),        &PerdidasExtraord(),
            &Operaciones(), &Vehiculos(), &Alquileres(), &EmpresasReorg(), &Donaciones()};
}

}  // namespace details
