// Each form's checks in their order: from a valid record, one change makes the check fail with its
// exact message and focus; the valid record passes.
#include <gtest/gtest.h>

#include "Motor.h"
#include "details/Formas.h"

namespace pruebas {
namespace {

// One check case: the changes applied to the valid record and the outcome Valida must give.
struct Caso {
    const char* nombre;
    // Control values that replace the valid record's ones, applied in their order.
    Pasos cambios;
    // Expected message box text; empty means Valida must pass and raise no box.
    std::string mensaje;
    std::string foco;   // "" none
};

// A record description and its cases, listed in the order the form runs its checks.
struct Tabla {
    const details::DescripcionRegistro* forma;
    std::vector<Caso> casos;
};

// The steps of each case are taken in the fixture (the taxpayer numbers need the utility object).
std::vector<Tabla> Tablas() {
    // Shared by Socios' incomplete cases (no name, no percentage, no partnership date, a DNI
    // without birth date, a resident abroad without country), each focusing cboTipoSocio240.
    const std::string kIncompleto =
        "Debe consignar toda la información del principal socio, asociado, participacionista u otros.";
    // PerdidasExtraord accepts loss dates within 2007 only: 31/12/2006 and 01/01/2008 fail,
    // 01/01/2007 and 31/12/2007 pass.
    const std::string kPerdida = "La Fecha de pérdida extraordinaria registrada no es Válida.";
    // The resolution may fall on the loss day (15/05/2007) or Hoy(), but not the day before or
    // Manana().
    const std::string kResolucion = "La fecha de resolución judicial no es válida.";
    // Keeps the first ten characters and replaces the last one by the next digit modulo 10, so
    // only the check digit changes.
    const std::string mala = RucTercero().substr(0, 10) + std::to_string((RucTercero().back() - '0' + 1) % 10);
    // Bounds traced by the cases: Mermas dates run from 1950 to Hoy(), and Regalias contract dates
    // from 1900 to 31/12/2007. In Desmedros, communication dates lie within 2007, and a
    // destruction on 10/03/2007 or the day before fails without moving focus, while 11/03/2007
    // passes. Socios percentages pass from 0.001 to 100, and a birth on 01/03/2000 passes while
    // 02/03/2000 fails. Vehiculos years run from 1800 to 2007. Operaciones dates run from 1950 to
    // 2007 and accept zero years. In Alquileres, a seven-character passport passes where a
    // seven-digit DNI fails.
    return {
        {&details::Mermas(),
         {
             {"NoAuthor", {{"cboInformeElabPor", ""}}, "Debe seleccionar quién elaboró el informe técnico.", "cboInformeElabPor"},
             {"NoReportNumber", {{"txtNumInforme", ""}}, "Registre el número del informe técnico.", "txtNumInforme"},
             {"DashesOnly", {{"txtNumInforme", "---"}}, "El número del informe técnico es inválido.", "txtNumInforme"},
             {"NoDate", {{"mkeFecInfTecnico", ""}}, "Registre correctamente la fecha .", "mkeFecInfTecnico"},
             {"PartialDate", {{"mkeFecInfTecnico", "15/03/20"}}, "Registre correctamente la fecha .", "mkeFecInfTecnico"},
             {"NoDateAtAll", {{"mkeFecInfTecnico", "31/02/2007"}}, "La registrada Fecha no es Válida.", "mkeFecInfTecnico"},
             {"Before1950", {{"mkeFecInfTecnico", "31/12/1949"}}, "La registrada Fecha no es Válida.", "mkeFecInfTecnico"},
             {"Tomorrow", {{"mkeFecInfTecnico", Manana()}},
              "La fecha del informe técnico  no puede ser mayor a la fecha actual", "mkeFecInfTecnico"},
             {"NoKind", {{"cboTipoDoc", ""}}, "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
             {"NoNumber", {{"txtNumDoc", ""}}, "Registre el número de documento.", "txtNumDoc"},
             {"ShortNumber", {{"txtNumDoc", "2010"}}, "El número de documento es incorrecto.", "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "El número de RUC es incorrecto.", "txtNumDoc"},
             {"DeclarantsOwn", {{"txtNumDoc", RucDeclarante()}},
              "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
             {"NoName", {{"txtDesNomRazon", ""}}, "Registre los nombres o razón social .", "txtDesNomRazon"},
             {"ProfessionalWithoutRegistration", {{"cboInformeElabPor", "1"}},
              "Debe registrar el número de colegiatura .", "txtNumColegiatura"},
             {"NoAmount", {{"txtMontoMerma", ""}}, "Registre el monto de la merma.", "txtMontoMerma"},
             {"ZeroAmount", {{"txtMontoMerma", "000"}}, "El monto de la merma debe ser mayor a 0.", "txtMontoMerma"},
             {"Passes", {{"mkeFecInfTecnico", Hoy()}}, "", ""},
         }},
        {&details::Regalias(),
         {
             {"NoDate", {{"mkeFecContrato", ""}}, "Registre correctamente la fecha .", "mkeFecContrato"},
             {"NoDateAtAll", {{"mkeFecContrato", "30/02/2007"}}, "La fecha registrada no es Válida.", "mkeFecContrato"},
             {"AfterTheYear", {{"mkeFecContrato", "01/01/2008"}}, "La fecha registrada no es Válida.", "mkeFecContrato"},
             {"Before1900", {{"mkeFecContrato", "31/12/1899"}}, "La fecha registrada no es Válida.", "mkeFecContrato"},
             {"NoKind", {{"cboTipoDoc", ""}}, "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
             {"NoNumber", {{"txtNumDoc", ""}}, "Registre el número de documento.", "txtNumDoc"},
             {"ShortNumber", {{"txtNumDoc", "2010"}}, "El número de documento es incorrecto.", "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "El número de RUC es incorrecto.", "txtNumDoc"},
             {"DeclarantsOwn", {{"txtNumDoc", RucDeclarante()}},
              "El número de RUC no puede ser igual al del declarante.", "txtNumDoc"},
             {"NoName", {{"txtNomBeneficiario", ""}}, "Registre el nombre del beneficiario.", "txtNomBeneficiario"},
             {"NoAmount", {{"txtMontoDevengado", ""}}, "Registre el monto devengado.", "txtMontoDevengado"},
             {"ZeroAmount", {{"txtMontoDevengado", "000"}}, "El monto devengado debe ser mayor a 0.", "txtMontoDevengado"},
             {"LastDayOfTheYear", {{"mkeFecContrato", "31/12/2007"}}, "", ""},
         }},
        // A notary's kind is chosen (RUC) and locked with the notary: its two checks (no kind, a kind
        // other than RUC) are reached only by a stored row (FormasTest, Desmedros).
        {&details::Desmedros(),
         {
             {"NoBeforeWhom", {{"cboDestruccionEfectuada", ""}},
              "Debe seleccionar ante quien fue efectuada la destrucción.", "cboDestruccionEfectuada"},
             {"NoNumber", {{"txtNumDoc", ""}}, "Registre el número de documento.", "txtNumDoc"},
             {"NoName", {{"txtNombres", ""}}, "Registre los apellidos y nombres.", "txtNombres"},
             {"ShortNumber", {{"txtNumDoc", "2010"}}, "El número de documento es incorrecto.", "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "El número de RUC es incorrecto.", "txtNumDoc"},
             {"DeclarantsOwn", {{"txtNumDoc", RucDeclarante()}},
              "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
             {"JusticeWithoutIdentification", {{"cboDestruccionEfectuada", "2"}},
              "Registre la identificación Juzgado de Paz.", "txtJuzgado"},
             {"JusticeDashesOnly", {{"cboDestruccionEfectuada", "2"}, {"txtJuzgado", "---"}},
              "La identificación Juzgado de Paz es inválida.", "txtJuzgado"},
             {"NoCommunicationDate", {{"mkeFecComKovra", ""}},
              "Registre correctamente la fecha de comunicación previa a KOVRA.", "mkeFecComKovra"},
             {"PartialCommunicationDate", {{"mkeFecComKovra", "10/03/20"}},
              "Registre correctamente la fecha de comunicación previa a KOVRA.", "mkeFecComKovra"},
             {"ImpossibleCommunicationDate", {{"mkeFecComKovra", "31/02/2007"}},
              "La fecha de comunicación previa a KOVRA no es Válida.", "mkeFecComKovra"},
             {"CommunicationBefore2007", {{"mkeFecComKovra", "31/12/2006"}},
              "La fecha de comunicación previa a KOVRA no es Válida.", "mkeFecComKovra"},
             {"CommunicationAfter2007", {{"mkeFecComKovra", "01/01/2008"}},
              "La fecha de comunicación previa a KOVRA no es Válida.", "mkeFecComKovra"},
             {"NoDestructionDate", {{"mkeFecDestrucc", ""}}, "Registre correctamente la fecha de destrucción.",
              "mkeFecDestrucc"},
             {"PartialDestructionDate", {{"mkeFecDestrucc", "2/03/2007"}},
              "Registre correctamente la fecha de destrucción.", "mkeFecDestrucc"},
             {"ImpossibleDestructionDate", {{"mkeFecDestrucc", "30/02/2007"}}, "La fecha de destrucción no es Válida.",
              "mkeFecDestrucc"},
             {"DestructionTomorrow", {{"mkeFecDestrucc", Manana()}}, "La fecha de destrucción no es Válida.",
              "mkeFecDestrucc"},
             {"DestructionOnTheCommunicationDay", {{"mkeFecDestrucc", "10/03/2007"}},
              "La fecha de destrucción debe ser posterior, como mínimo, en 6 días hábiles a la comunicación a KOVRA.",
              ""},
             {"DestructionTheDayBefore", {{"mkeFecDestrucc", "09/03/2007"}},
              "La fecha de destrucción debe ser posterior, como mínimo, en 6 días hábiles a la comunicación a KOVRA.",
              ""},
             {"NoAmount", {{"txtImporteDesmedro", ""}}, "Registre el importe del desmedro.", "txtImporteDesmedro"},
             {"ZeroAmount", {{"txtImporteDesmedro", "000"}}, "El importe del desmedro debe ser mayor a 0.",
              "txtImporteDesmedro"},
             {"JusticePasses", {{"cboDestruccionEfectuada", "2"}, {"txtJuzgado", "JUZGADO DE PAZ 3"}}, "", ""},
             {"FirstDayOfTheYear", {{"mkeFecComKovra", "01/01/2007"}}, "", ""},
             {"LastDayOfTheYearAndTheDayAfter", {{"mkeFecComKovra", "31/12/2007"}, {"mkeFecDestrucc", "01/01/2008"}},
              "", ""},
             {"DestructionTheDayAfter", {{"mkeFecDestrucc", "11/03/2007"}}, "", ""},
             {"DestructionToday", {{"mkeFecDestrucc", Hoy()}}, "", ""},
         }},
        {&details::Socios(),
         {
             {"Kind99UnderAnotherPartnerKind", {{"CmbTipDoc245", "99"}}, "El tipo de documento es inválido.", ""},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "El RUC no es Válido.", "txtNumDoc"},
             {"ShortRuc", {{"txtNumDoc", "2010"}}, "El RUC no es Válido.", "txtNumDoc"},
             {"SevenDigitDni", {{"CmbTipDoc245", "01"}, {"txtNumDoc", "1234567"}}, "El DNI debe ser de 8 dígitos.",
              "txtNumDoc"},
             {"NoName", {{"TxtAccion(10)", ""}}, kIncompleto, "cboTipoSocio240"},
             {"NoPercentage", {{"TxtValor(265)", ""}}, kIncompleto, "cboTipoSocio240"},
             {"NoPartnershipDate", {{"MaskEdBox2", ""}}, kIncompleto, "cboTipoSocio240"},
             {"DniWithoutBirthDate", {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}}, kIncompleto,
              "cboTipoSocio240"},
             {"ResidentAbroadWithoutCountry", {{"cboTipoSocio240", "03"}}, kIncompleto, "cboTipoSocio240"},
             {"BirthAfterToday", {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}, {"MaskEdBox1", Manana()}},
              "La Fecha de Nacimiento no es Válida.", "MaskEdBox1"},
             {"BirthIn1899", {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}, {"MaskEdBox1", "31/12/1899"}},
              "La fecha de nacimiento registrada no es Válida.", "MaskEdBox1"},
             {"ImpossiblePartnershipDate", {{"MaskEdBox2", "31/02/2000"}},
              "La Fecha en que se constituye como socio no es Válida.", "MaskEdBox2"},
             {"PartnershipIn2008", {{"MaskEdBox2", "02/01/2008"}}, "La fecha en que se constituye como socio no es Válida.",
              "MaskEdBox2"},
             {"BirthAfterPartnership", {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}, {"MaskEdBox1", "02/03/2000"}},
              "La Fecha en que se constituye como socio, asociado, participacionista u otro no puede ser menor que la "
              "fecha de nacimiento.",
              ""},
             {"PercentageAbove100", {{"TxtValor(265)", "100.01"}}, "El Porcentaje no puede ser mayor a 100%.", ""},
             {"PercentageZero", {{"TxtValor(265)", "0"}}, "El Porcentaje no puede ser 0%.", ""},
             {"PercentageZeroWithDecimals", {{"TxtValor(265)", "0.0"}}, "El Porcentaje no puede ser 0%.", ""},
             {"Percentage100", {{"TxtValor(265)", "100"}}, "", ""},
             {"PercentageSmall", {{"TxtValor(265)", "0.001"}}, "", ""},
             {"DniWithBirthOnThePartnershipDay",
              {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}, {"MaskEdBox1", "01/03/2000"}}, "", ""},
             {"ResidentAbroadWithCountry", {{"cboTipoSocio240", "03"}, {"cboPais260", "9767"}}, "", ""},
             {"ForeignCompanyWithoutDocumentKind",
              {{"cboTipoSocio240", "04"}, {"txtNumDoc", "AB-12x"}, {"cboPais260", "9767"}}, "", ""},
             {"Consolidated", {{"cboTipoSocio240", "05"}}, "", ""},
         }},
        {&details::PerdidasExtraord(),
         {
             {"NoLossDate", {{"mkePerdidaExtraord", ""}}, "Registre correctamente la fecha de pérdida extraordinaria.",
              "mkePerdidaExtraord"},
             {"PartialLossDate", {{"mkePerdidaExtraord", "15/05"}},
              "Registre correctamente la fecha de pérdida extraordinaria.", "mkePerdidaExtraord"},
             {"ImpossibleLossDate", {{"mkePerdidaExtraord", "31/02/2007"}}, kPerdida, "mkePerdidaExtraord"},
             {"LossIn2006", {{"mkePerdidaExtraord", "31/12/2006"}}, kPerdida, "mkePerdidaExtraord"},
             {"LossIn2008", {{"mkePerdidaExtraord", "01/01/2008"}}, kPerdida, "mkePerdidaExtraord"},
             {"NoCoverAnswer", {{"OptPerdidaExtraorIndem", ""}},
              "Debe seleccionar si la Pérdida está cubierta por indemnizaciones o seguros.", ""},
             {"NoUselessActionAnswer", {{"OptPerdExtraorHInutil", ""}},
              "Debe seleccionar si es un hecho delictuoso inútil de ejercitar acción judicial.", ""},
             {"NoProofAnswer", {{"OptPerdExtraorHInutil", "0"}},
              "Debe seleccionar si el hecho delictuoso ha sido probado judicialmente.", ""},
             {"ProvenWithoutResolutionDate", {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}},
              kResolucion, "mkeFecResolJudic"},
             {"ResolutionTheDayBeforeTheLoss",
              {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "14/05/2007"}},
              kResolucion, "mkeFecResolJudic"},
             {"ResolutionTomorrow",
              {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", Manana()}},
              kResolucion, "mkeFecResolJudic"},
             {"ProvenWithoutCourt",
              {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "15/05/2007"}},
              "Debe seleccionar la identificación del juzgado.", "cboIdentifJuzgado"},
             {"NoAmount", {{"TxtValor(0)", ""}}, "Registre uno de los dos importes.", "TxtValor(0)"},
             {"BothAmounts", {{"TxtValor(1)", "5"}}, "Registre solo uno de los dos importes.", "TxtValor(0)"},
             {"FirstAmountZero", {{"TxtValor(0)", "000"}}, "El importe debe ser mayor a 0 .", "TxtValor(0)"},
             {"SecondAmountZero", {{"TxtValor(0)", ""}, {"TxtValor(1)", "00"}}, "El importe debe ser mayor a 0 .",
              "TxtValor(1)"},
             {"ResolutionOnTheLossDay",
              {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "15/05/2007"},
               {"cboIdentifJuzgado", "2"}},
              "", ""},
             {"ResolutionToday",
              {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", Hoy()},
               {"cboIdentifJuzgado", "4"}},
              "", ""},
             {"NotProven", {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "0"}}, "", ""},
             {"FirstDayOfTheYear", {{"mkePerdidaExtraord", "01/01/2007"}}, "", ""},
             {"LastDayOfTheYear", {{"mkePerdidaExtraord", "31/12/2007"}}, "", ""},
             {"SecondAmountOnly", {{"TxtValor(0)", ""}, {"TxtValor(1)", "7"}}, "", ""},
         }},
        {&details::Vehiculos(),
         {
             {"NoCategory", {{"optCategVeh", ""}}, "Debe Seleccionar la Categoría del Vehículo.", ""},
             {"NoPlate", {{"txtPlaca", ""}}, "Debe Ingresar la placa del Vehículo", "txtPlaca"},
             {"NoMake", {{"txtMarca", ""}}, "Debe Ingresar la marca del Vehículo", "txtMarca"},
             {"Year1799", {{"MkeAnho", "1799"}}, "El año de Adquisición no es válido.", "MkeAnho"},
             {"Year2008", {{"MkeAnho", "2008"}}, "El año de Adquisición no es válido.", "MkeAnho"},
             {"PartialYear", {{"MkeAnho", "19"}}, "El año de Adquisición no es válido.", "MkeAnho"},
             {"ZeroPercentage", {{"txtSaldo", "0"}},
              "El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%.", "txtSaldo"},
             {"ZeroPercentageWithDecimals", {{"txtSaldo", "0.00"}},
              "El porcentaje de Depreciación debe ser mayor que 0 y menor o igual a 100%.", "txtSaldo"},
             {"Year1800", {{"MkeAnho", "1800"}}, "", ""},
             {"Year2007", {{"MkeAnho", "2007"}}, "", ""},
             {"NoYearNorPercentage", {{"MkeAnho", ""}, {"txtSaldo", ""}}, "", ""},
             {"Percentage100", {{"txtSaldo", "100"}}, "", ""},
         }},
        {&details::Operaciones(),
         {
             {"NoKind", {{"cboTipoDoc", ""}}, "Debe seleccionar el tipo de documento.", "cboTipoDoc"},
             {"NoNumber", {{"txtNumDoc", ""}}, "Registre el número de documento.", "txtNumDoc"},
             {"SevenDigitDni", {{"cboTipoDoc", "01"}, {"txtNumDoc", "1234567"}}, "El número de documento es incorrecto.",
              "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "El número de RUC es incorrecto.", "txtNumDoc"},
             {"DeclarantsOwn", {{"txtNumDoc", RucDeclarante()}},
              "El número de RUC no debe ser igual al RUC del declarante.", "txtNumDoc"},
             {"NoName", {{"txtDesNomRazon", ""}}, "Registre los nombres o razón social .", "txtDesNomRazon"},
             {"NoDate", {{"mkeFecContrato", ""}}, "Registre correctamente la fecha .", "mkeFecContrato"},
             {"PartialDate", {{"mkeFecContrato", "15/06"}}, "Registre correctamente la fecha .", "mkeFecContrato"},
             {"ImpossibleDate", {{"mkeFecContrato", "31/02/2007"}}, "La Fecha no es Válida.", "mkeFecContrato"},
             {"Before1950", {{"mkeFecContrato", "31/12/1949"}}, "La Fecha no es Válida.", "mkeFecContrato"},
             {"After2007", {{"mkeFecContrato", "01/01/2008"}}, "La Fecha no es Válida.", "mkeFecContrato"},
             {"NoTermAnswer", {{"optPlazoDuracion", ""}}, "Seleccione si el plazo de duración es o no indefinido .", ""},
             {"NoYears", {{"txtDuracion", ""}}, "Registre los años de duración del contrato.", "txtDuracion"},
             {"FirstDay", {{"mkeFecContrato", "01/01/1950"}}, "", ""},
             {"LastDay", {{"mkeFecContrato", "31/12/2007"}}, "", ""},
             {"ZeroYears", {{"txtDuracion", "0"}}, "", ""},
             {"IndefiniteWithoutYears", {{"optPlazoDuracion", "1"}, {"txtDuracion", ""}}, "", ""},
         }},
        // The kind's own check ("Tipo de Documento Inválido") cannot be reached by typing: a
        // number is typed only after a kind (FormasTest, Alquileres).
        {&details::Alquileres(),
         {
             {"NoNumber", {{"txtNumDoc", ""}}, "Número de Documento Inválido", "txtNumDoc"},
             {"SevenDigitDni", {{"CmbTipDoc245", "01"}, {"txtNumDoc", "1234567"}}, "Número de Documento Inválido",
              "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "Número de RUC es Invalido", "txtNumDoc"},
             {"DeclarantsOwn", {{"txtNumDoc", RucDeclarante()}},
              "No puede registrar alquiler con el número de RUC del declarante", "txtNumDoc"},
             {"NoName", {{"txtNombresAlquiler", ""}}, "Ingrese Nombres o Razón Social", "txtNombresAlquiler"},
             {"NoAmount", {{"txtMontoAnual", ""}}, "Debe ingresar el monto anual del alquiler", "txtMontoAnual"},
             {"ZeroAmount", {{"txtMontoAnual", "0"}}, "El monto anual del alquiler debe ser mayor a 0.", "txtMontoAnual"},
             {"ShortPassport", {{"CmbTipDoc245", "07"}, {"txtNumDoc", "AB12345"}}, "", ""},
         }},
    };
}

class Verificaciones : public ConMotor {};

TEST_F(Verificaciones, EachCheckInTheFormsOrderWithItsMessageAndFocus) {
    // Each case starts from a newly opened form, so changes from an earlier case cannot leak into
    // the next.
    for (const Tabla& t : Tablas())
        for (const Caso& caso : t.casos) {
            // A failure is labelled with the form's key and the case name.
            SCOPED_TRACE(t.forma->clave + "." + caso.nombre);
            Abre(*t.forma);
            // The valid record with only this case's changes applied.
            Hace(Cambia(Valido(*t.forma), caso.cambios));
            // Clears the boxes and focus left by filling in the form, so only what Valida itself
            // does is checked.
            cajas->Clear();
            c->foco.clear();
            // Valida returns true exactly when the case expects no message.
            EXPECT_EQ(m->Valida(), caso.mensaje.empty());
            if (caso.mensaje.empty()) {
                EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
                continue;
            }
            // A failing check raises exactly one box: the given text, the form's caption as title,
            // the critical icon and only an OK button.
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, caso.mensaje);
            EXPECT_EQ(cajas->Last().title, t.forma->caption);
            EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
            EXPECT_EQ(cajas->Last().buttons, ui::vbOKOnly);
            // The focused control must be the expected one; "" means Valida moved no focus, since
            // it was cleared before the call.
            EXPECT_EQ(c->foco, caso.foco);
        }
}

}  // namespace
}  // namespace pruebas
