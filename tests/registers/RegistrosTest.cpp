// The three counterparty registers on the record entry engine, over the plain model of their
// controls: their checks in order, what they store, their own rules.
#include <gtest/gtest.h>

#include "common/Parametros.h"
#include "core/Programa.h"
#include "details/Motor.h"
#include "registers/Formas.h"
#include "registers/Identidad.h"
#include "schema/ControlValue.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

using details::AccionRegistro;
using Caso = CasoVerificacion;

// Accessors for the three register descriptions the tests open.
const details::DescripcionRegistro& Distribucion() { return registers::RetDistribucionUtil(); }
const details::DescripcionRegistro& CasillasEF() { return registers::AsisCasillasEFIng(); }
const details::DescripcionRegistro& NoDomic() { return registers::NoDomic(); }

// Adds to the engine fixture the table names and helpers to count rows by condition and to run
// inserts with bound values.
class Registros : public ConMotor {
protected:
    void SetUp() override {
        ConMotor::SetUp();
        // Set before each test to the declarant's RUC.
        core::Prog().gsNoDomRuc = RucDeclarante();
    }
    // The third party's RUC with its last digit raised by one, 9 wrapping to 0. Its length stays
    // the same but the check digit fails; for example a final 5 becomes 6.
    std::string Mala() const {
        const std::string r = RucTercero();
        return r.substr(0, 10) + std::to_string((r.back() - '0' + 1) % 10);
    }
    // Error text 8 read from the database, which the tests expect for a person without names.
    std::string Mensaje8() { return common::TextoError(db(), 8); }
    const char* Dist = "TMPF943REDUIT";
    const char* Casef = "TMPF945CASEF";
    const char* NoDom = "F945NODOMIC";
    // The rows of a table by a condition on its own columns.
    int Cuenta(const std::string& tabla, const std::string& donde = "", const jet::Params& valores = {}) {
        jet::Recordset rs = db().OpenRecordset("SELECT * FROM " + tabla + donde, jet::dbOpenSnapshot, valores);
        return static_cast<int>(rs.RecordCount());
    }
    void Inserta(const std::string& sql, const jet::Params& valores) { db().Execute(sql, jet::dbFailOnError, valores); }
};

// ---- checks in order -------------------------------------------------------------------------------

TEST_F(Registros, EachRegisterRefusesWithItsMessagesInOrder) {
    // Asserted non-empty so that cases expecting error 8 cannot pass by matching an empty prompt.
    const std::string mensaje8 = Mensaje8();
    ASSERT_FALSE(mensaje8.empty());
    const std::string kAcuerdo = "La fecha de Acuerdo no es Válida.";
    const std::string kPago = "La fecha de Pago no es Válida.";
    const std::string kUit = "El monto No sujeto a retención debe ser mayor a 3 UIT.";
    const std::string kMonto = "Debe ingresar el monto no Sujeto a retención.";
    // Each group pairs a register with edits over its valid record, the expected message and
    // focus, and optional opening properties. The box-detail editor runs with sCasilla 301 and
    // again with 303, where the declarant's own RUC is refused. Three UIT of 3450 make 10350,
    // which fails, while 10351 passes. The agreement date must fall from 01/01/1950 to 31/12/2007.
    // A base of 0.40 fails as zero. A payment date may be empty or partial, but not later than
    // today.
    CompruebaVerificaciones({
        {&Distribucion(),
         {
             {"Valid", {}, "", ""},
             {"NoNumber", {{"TxtNumDoc", ""}}, "Número de Documento Inválido", "TxtNumDoc"},
             {"ShortDni", {{"cboDocumento", "01"}, {"TxtNumDoc", "1234567"}}, "Número de Documento Inválido", "TxtNumDoc"},
             {"BadCheckDigit", {{"TxtNumDoc", Mala()}}, "Número de RUC es Invalido", "TxtNumDoc"},
             {"NoBusinessName", {{"TxtRazon", ""}}, "Ingrese Razón Social", "TxtRazon"},
             {"PersonWithoutNames", {{"optDesc", "1"}}, mensaje8, "TxtApePat"},
             {"PersonWithoutGivenNames", {{"optDesc", "1"}, {"TxtApePat", "QUISPE"}}, mensaje8, "TxtApePat"},
             {"PersonWithoutSecondSurname", {{"optDesc", "1"}, {"TxtApePat", "QUISPE"}, {"txtNombre1", "ANA"}}, "", ""},
             {"NoAgreementDate", {{"mkeFecDistrib", ""}}, "Ingrese correctamente la fecha de Acuerdo.", "mkeFecDistrib"},
             {"PartialAgreementDate", {{"mkeFecDistrib", "15/03/20"}}, "Ingrese correctamente la fecha de Acuerdo.",
              "mkeFecDistrib"},
             {"NoSuchDate", {{"mkeFecDistrib", "31/02/2007"}}, kAcuerdo, "mkeFecDistrib"},
             {"Before1950", {{"mkeFecDistrib", "31/12/1949"}}, kAcuerdo, "mkeFecDistrib"},
             {"From1950", {{"mkeFecDistrib", "01/01/1950"}}, "", ""},
             {"LastDayOfThePeriod", {{"mkeFecDistrib", "31/12/2007"}}, "", ""},
             {"AfterThePeriod", {{"mkeFecDistrib", "01/01/2008"}}, kAcuerdo, "mkeFecDistrib"},
             {"NoBase", {{"txtBaseImponible", ""}}, "Debe ingresar la Base Imponible.", "txtBaseImponible"},
             {"BaseRoundingToZero", {{"txtBaseImponible", "0.40"}}, "La Base Imponible debe ser mayor a 0.",
              "txtBaseImponible"},
             {"NoSuchPaymentDate", {{"mkeFecPago", "31/02/2007"}}, kPago, "mkeFecPago"},
             {"PaymentBefore1850", {{"mkeFecPago", "31/12/1849"}}, kPago, "mkeFecPago"},
             {"PaymentTomorrow", {{"mkeFecPago", Manana()}}, "La fecha de Pago no puede ser mayor a la fecha actual",
              "mkeFecPago"},
             {"PaymentToday", {{"mkeFecPago", Hoy()}}, "", ""},
             {"PartialPaymentDate", {{"mkeFecPago", "20/03"}}, "", ""},
             {"NoPaymentDate", {{"mkeFecPago", ""}}, "", ""},
         }},
        {&CasillasEF(),
         {
             {"Valid", {}, "", ""},
             {"NoNumber", {{"txtNumDoc", ""}}, "Número de Documento Inválido", "txtNumDoc"},
             {"ShortDni", {{"cboDocumento", "01"}, {"txtNumDoc", "1234567"}}, "Número de Documento Inválido", "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", Mala()}}, "Número de RUC es Invalido", "txtNumDoc"},
             {"DeclarantsOwnOutsideBox303", {{"txtNumDoc", RucDeclarante()}}, "", ""},
             {"NoBusinessName", {{"TxtRazon", ""}}, "Ingrese Razón Social", "TxtRazon"},
             {"PersonWithoutNames", {{"optDesc", "1"}}, mensaje8, "TxtApePat"},
             {"NoBalance", {{"txtSaldo", ""}}, "Debe ingresar el Saldo al 31/12/2007", "txtSaldo"},
             {"ThreeUit", {{"txtSaldo", "10350"}}, "El Saldo debe ser Mayor a 3 UIT", "txtSaldo"},
             {"AboveThreeUit", {{"txtSaldo", "10351"}}, "", ""},
             {"ConsolidatedTakesAnyBalance", {{"cboDocumento", "99"}, {"txtNumDoc", ""}, {"TxtRazon", ""}, {"txtSaldo", "500"}},
              "", ""},
         },
         {{"sCasilla", "301"}}},
        {&CasillasEF(),
         {
             {"DeclarantsOwnInBox303", {{"txtNumDoc", RucDeclarante()}},
              "El número de RUC no puede ser igual al del declarante.", "txtNumDoc"},
         },
         {{"sCasilla", "303"}}},
        {&NoDomic(),
         {
             {"Valid", {}, "", ""},
             {"NoKind", {{"txtTipoDoc", ""}}, "Ingrese el tipo de documento.", "txtTipoDoc"},
             {"NoNumber", {{"txtNumDoc", ""}}, "Ingrese el número de documento.", "txtNumDoc"},
             {"NoBeneficiary", {{"TxtBeneficiario", ""}}, "Ingrese el beneficiario.", "TxtBeneficiario"},
             {"NoCountry", {{"cboPais", ""}}, "Ingrese el País.", "cboPais"},
             {"NoAddress", {{"txtDireccion", ""}}, "Ingrese la dirección.", "txtDireccion"},
             {"NoAmount", {{"txtSinRetencion", ""}}, kMonto, "txtSinRetencion"},
             {"ZeroAmount", {{"txtSinRetencion", "0"}}, kMonto, "txtSinRetencion"},
             {"ThreeUit", {{"txtSinRetencion", "10350"}}, kUit, "txtSinRetencion"},
             {"AboveThreeUit", {{"txtSinRetencion", "10351"}}, "", ""},
             {"OnlyTheFirstFailure", {{"txtTipoDoc", ""}, {"txtSinRetencion", ""}}, "Ingrese el tipo de documento.",
              "txtTipoDoc"},
         }},
    });
}

// ---- the dividend register ------------------------------------------------------------------------

TEST_F(Registros, TheKindListOffersTheSeededKindsWithoutTheConsolidatedRow) {
    // The kind codes come in this order, and no item is chosen on opening.
    Abre(Distribucion());
    std::vector<std::string> codigos;
    for (const std::string& item : c->Get("cboDocumento").items) codigos.push_back(item.substr(0, 2));
    EXPECT_EQ(codigos, (std::vector<std::string>{"06", "01", "02", "03", "04", "07", "00"}));
    // Each item begins with its two-digit code; the name starts at position 7.
    EXPECT_EQ(c->Get("cboDocumento").items.front().substr(7, 28), "REG. UNICO DE CONTRIBUYENTES");
    EXPECT_EQ(c->ListIndex("cboDocumento"), -1);
    // The editor of box details keeps "99" last.
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "301"}});
    EXPECT_EQ(c->Get("cboDocumento").items.back().substr(0, 2), "99");
}

// The document kind picks the name panel and the number length. "06" shows the business panel,
// leaves the option open and allows 11 digits. "01" forces the person's panel and allows 8.
TEST_F(Registros, TheKindDecidesTheNamePanel) {
    Abre(Distribucion());
    // Opening: the person's panel, as after clearing.
    EXPECT_EQ(c->Opcion("optDesc"), 1);
    EXPECT_TRUE(c->Visible("fraDescripcion(1)"));
    EXPECT_FALSE(c->Visible("fraDescripcion(0)"));
    Hace({{"cboDocumento", "06"}});
    EXPECT_EQ(c->Opcion("optDesc"), 0);
    EXPECT_TRUE(c->Enabled("optDesc"));
    EXPECT_TRUE(c->Visible("fraDescripcion(0)"));
    EXPECT_FALSE(c->Visible("fraDescripcion(1)"));
    // Choosing a kind sends the focus to the number box and marks the record modified.
    EXPECT_EQ(c->foco, "TxtNumDoc");
    EXPECT_EQ(c->Get("TxtNumDoc").maxLength, 11);
    EXPECT_TRUE(m->Modificado());
    Hace({{"cboDocumento", "01"}});
    EXPECT_EQ(c->Opcion("optDesc"), 1);
    EXPECT_FALSE(c->Enabled("optDesc"));
    EXPECT_TRUE(c->Visible("fraDescripcion(1)"));
    EXPECT_FALSE(c->Visible("fraDescripcion(0)"));
    EXPECT_EQ(c->Get("TxtNumDoc").maxLength, 8);
    // "00" names a business here, a person in the box-detail editor.
    Hace({{"cboDocumento", "00"}});
    EXPECT_EQ(c->Opcion("optDesc"), 0);
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "301"}});
    Hace({{"cboDocumento", "00"}});
    EXPECT_EQ(c->Opcion("optDesc"), 1);
    EXPECT_TRUE(c->Enabled("optDesc"));
    // In the box-detail editor, choosing the business option moves the focus to the business name.
    c->Elige("optDesc", 0);
    EXPECT_EQ(c->foco, "TxtRazon");
}

// The figures fit a rate of 4.1% on the base rounded to whole units. 1000.49 becomes 1000 and
// gives 41.00; 1000.50 becomes 1001 and gives 41.04; 0.40 becomes 0. An empty base leaves the
// retention empty.
TEST_F(Registros, TheRetentionIsWorkedOutOnTheWholeBaseAtTheRate) {
    Abre(Distribucion());
    struct Caso {
        const char* base;
        const char* retencion;
    };
    for (const Caso& k : {Caso{"1000.49", "41.00"}, Caso{"1000.50", "41.04"}, Caso{"0.40", "0.00"}, Caso{"", ""}}) {
        // Typing adds to the box's text, as the ".5.6" step further down shows, so the box is
        // emptied before each base.
        c->SetTexto("txtBaseImponible", "");
        Hace({{"txtBaseImponible", k.base}});
        EXPECT_EQ(c->Texto("mkeRetencion"), k.retencion) << k.base;
    }
    // The separators come once the box is left and go when it is entered again.
    c->SetTexto("txtBaseImponible", "");
    Hace({{"txtBaseImponible", "1000.50"}});
    c->Enfoca("mkeFecPago");
    EXPECT_EQ(c->Texto("txtBaseImponible"), "1,000.50");
    c->Enfoca("txtBaseImponible");
    EXPECT_EQ(c->Texto("txtBaseImponible"), "1000.50");
    // Twelve digits fill it without a point; a point allows fifteen; a second point is refused.
    c->SetTexto("txtBaseImponible", "");
    // The thirteenth digit is refused. Then ".5.6" adds the point and both digits, dropping the
    // second point.
    Hace({{"txtBaseImponible", "1234567890123"}});
    EXPECT_EQ(c->Texto("txtBaseImponible"), "123456789012");
    Hace({{"txtBaseImponible", ".5.6"}});
    EXPECT_EQ(c->Texto("txtBaseImponible"), "123456789012.56");
}

// A valid distribution saves as correlative 1 with the business name in both name columns and a
// null surname. The form then clears to the person's panel and is no longer marked modified.
TEST_F(Registros, ADistributionIsStoredWithItsNumberBaseAndRetention) {
    Abre(Distribucion());
    Hace(Valido(Distribucion()));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    auto fila = Fila(Dist);
    EXPECT_EQ(fila["num_correlativo"], "1");
    EXPECT_EQ(fila["tipo_doc"], "6");
    EXPECT_EQ(fila["nro_doc"], RucTercero());
    EXPECT_EQ(fila["tipo_des"], "0");
    EXPECT_EQ(fila["des_razon"], "INVERSIONES DEL NORTE");
    EXPECT_EQ(fila["des_nom_razon"], "INVERSIONES DEL NORTE");
    // An empty column is expected back as "<null>".
    EXPECT_EQ(fila["des_apellido_p"], "<null>");
    EXPECT_EQ(fila["mto_imp_base"], "1000.50");
    EXPECT_EQ(fila["mto_retenc"], "41.04");
    EXPECT_EQ(fila["fec_dist_div"], "15/03/2007");
    EXPECT_EQ(fila["fec_pago"], "20/03/2007");
    EXPECT_EQ(fila["cnumero"], "000000");
    // Cleared for the next one, on the person's panel.
    EXPECT_EQ(c->ListIndex("cboDocumento"), -1);
    EXPECT_EQ(c->Texto("mkeRetencion"), "");
    EXPECT_EQ(c->Texto("mkeFecPago"), "__/__/____");
    EXPECT_EQ(c->Opcion("optDesc"), 1);
    EXPECT_FALSE(m->Modificado());
    // A second distribution to the same recipient, and a person with a payment date typed in part.
    Hace(Valido(Distribucion()));
    m->CmdGrabar_Click();
    Hace({{"cboDocumento", "01"}, {"TxtNumDoc", "12345678"}, {"TxtApePat", "QUISPEHUAMANCHUMBEZ"},
          {"txtNombre1", "MARIA DEL ROSARIO DE"}, {"txtApeMat", ""}, {"mkeFecDistrib", "15/03/2007"},
          {"txtBaseImponible", "500"}, {"mkeFecPago", "20/03"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Cuenta(Dist, " WHERE nro_doc=?", {RucTercero()}), 2);
    fila = Fila(Dist, " WHERE num_correlativo=3");
    EXPECT_EQ(fila["nro_doc"], "12345678");
    EXPECT_EQ(fila["tipo_des"], "1");
    // With no second surname, surname and given names are joined by " , ". The partly typed
    // payment date stores as null.
    EXPECT_EQ(fila["des_nom_razon"], "QUISPEHUAMANCHUMBEZ , MARIA DEL ROSARIO DE");
    EXPECT_EQ(fila["fec_pago"], "<null>");
    EXPECT_EQ(fila["des_razon"], "<null>");
    EXPECT_EQ(Fila(Dist, " WHERE num_correlativo=2")["nro_doc"], RucTercero());
}

// With all three parts the surnames are joined by a space, then ", " and the given names, and the
// whole is cut to 60 characters. Three 20-letter parts make 63 characters, so the last three
// letters are lost.
TEST_F(Registros, TheComposedNameIsCutToSixtyCharacters) {
    EXPECT_EQ(registers::NombreCompuesto("QUISPE", "", "ANA"), "QUISPE , ANA");
    const std::string veinte(20, 'A');
    EXPECT_EQ(registers::NombreCompuesto(veinte, veinte, veinte), (veinte + " " + veinte + ", " + veinte).substr(0, 60));
}

// While typing, 31/12/1949 raises nothing yet. A year after the period is told at once and the box
// is marked as rejected. An impossible payment date is also told as it is typed.
TEST_F(Registros, AgreementAndPaymentDatesWhileTyping) {
    Abre(Distribucion());
    Hace({{"mkeFecDistrib", "31/12/1949"}});
    EXPECT_TRUE(cajas->Records().empty());
    // The mask is reset so the next date is typed into an empty mask.
    c->SetTexto("mkeFecDistrib", "__/__/____");
    Hace({{"mkeFecDistrib", "01/01/2008"}});
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "El año de la fecha de Acuerdo no es Válido.");
    EXPECT_EQ(cajas->Last().title, Distribucion().caption);
    EXPECT_EQ(c->rechazado, "mkeFecDistrib");
    cajas->Clear();
    Hace({{"mkeFecPago", "31/02/2007"}});
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "La fecha de Pago no es Válida.");
}

// Two rows have numbers that differ only by a dash. Opening "AB-12" at correlative 4 loads that
// row alone and locks its key controls.
TEST_F(Registros, AModifiedDistributionKeepsItsKeyAndTheOtherKindsNames) {
    Inserta("INSERT INTO TMPF943REDUIT (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc, num_correlativo,"
            " tipo_des, des_nom_razon, des_apellido_p, des_nombres, fec_dist_div, mto_imp_base, mto_retenc, cnumero)"
            " VALUES (6, ?, '2007', '0941', 0, ?, 4, '1', 'O''BRIEN , ANA', 'O''BRIEN', 'ANA', '10/02/2007', '2000.00',"
            " '99.00', '000000')",
            {RucDeclarante(), "AB-12"});
    Inserta("INSERT INTO TMPF943REDUIT (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc, num_correlativo,"
            " tipo_des, des_nom_razon, des_razon, mto_imp_base, cnumero) VALUES (6, ?, '2007', '0941', 0, 'AB12', 5, '0',"
            " 'OTRA', 'OTRA', '10.00', '000000')",
            {RucDeclarante()});
    Abre(Distribucion(), AccionRegistro::Modificar, {{"sTipoDoc", "0"}, {"sNumDoc", "AB-12"}, {"sNumDistribucion", "4"}});
    EXPECT_EQ(c->Texto("TxtNumDoc"), "AB-12");
    EXPECT_EQ(c->Item("cboDocumento", c->ListIndex("cboDocumento")).substr(0, 2), "00");
    EXPECT_FALSE(c->Enabled("TxtNumDoc"));
    EXPECT_FALSE(c->Enabled("cboDocumento"));
    EXPECT_EQ(c->Opcion("optDesc"), 1);
    // The doubled quote in the insert stores one quote, which loads back as O'BRIEN.
    EXPECT_EQ(c->Texto("TxtApePat"), "O'BRIEN");
    EXPECT_EQ(c->Texto("mkeFecDistrib"), "10/02/2007");
    EXPECT_EQ(c->Texto("mkeFecPago"), "__/__/____");
    // The retention is worked out afresh at the current rate, not the stored one.
    EXPECT_EQ(c->Texto("mkeRetencion"), "82.00");
    // Loading does not mark the record modified.
    EXPECT_FALSE(m->Modificado());
    // After switching to the business panel and saving, the stored surname remains beside the new
    // business name, and saving the modification closes the form.
    c->Elige("optDesc", 0);
    Hace({{"TxtRazon", "EMPRESA"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(c->descargado);
    auto fila = Fila(Dist, " WHERE num_correlativo=4");
    EXPECT_EQ(fila["tipo_des"], "0");
    EXPECT_EQ(fila["des_razon"], "EMPRESA");
    EXPECT_EQ(fila["des_apellido_p"], "O'BRIEN");
    EXPECT_EQ(fila["mto_retenc"], "82.00");
    EXPECT_EQ(Fila(Dist, " WHERE num_correlativo=5")["des_razon"], "OTRA");
    // Row 5, reached only through its own correlative, stays untouched.
    EXPECT_EQ(Filas(Dist), 2);
}

// Without parameter 916 the retention is 0.00 on screen and in the row.
TEST_F(Registros, WithoutARateTheRetentionIsZero) {
    db().Execute("DELETE * FROM PARAM WHERE Numero='916'");
    Abre(Distribucion());
    Hace(Valido(Distribucion()));
    EXPECT_EQ(c->Texto("mkeRetencion"), "0.00");
    m->CmdGrabar_Click();
    EXPECT_EQ(Fila(Dist)["mto_retenc"], "0.00");
}

// ---- the box-detail row editor ----------------------------------------------------------------------

TEST_F(Registros, TheBoxEditorTakesItsCaptionAndTheUitOfThePeriod) {
    // Box 335 in 2007 gives help topic 1040 and a UIT of 3450. A separate engine for 2006 reads
    // 3400 and topic 1035, so both values follow the period.
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "335"}});
    EXPECT_EQ(m->Caption(), "Detalle de Asistente Casilla 335");
    EXPECT_EQ(m->ayuda, 1040);
    EXPECT_EQ(m->datos.at(registers::kUit).toText(), "3450");
    // A model of its own, so the 2006 engine does not touch the fixture's controls.
    details::ModeloControles otros(CasillasEF());
    details::MotorRegistro m2006(CasillasEF(), otros, db(), *core::Prog().goUtil, "2006", "0941");
    m2006.SetPropiedad("sCasilla", "301");
    m2006.Load();
    EXPECT_EQ(m2006.datos.at(registers::kUit).toText(), "3400");
    EXPECT_EQ(m2006.ayuda, 1035);
    // No UIT row: any balance passes.
    db().Execute("DELETE * FROM PARAM WHERE Numero='404'");
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "301"}});
    // The valid balance is replaced by 1, far below three UIT.
    Hace(Cambia(Valido(CasillasEF()), {{"txtSaldo", "1"}}));
    EXPECT_TRUE(m->Valida());
}

// Kind "99" fills the number with twelve zeros and the consolidated name, locks both and sets the
// business option. The row saves with semana 0 and any balance; a second consolidated row in the
// same box is refused.
TEST_F(Registros, TheConsolidatedRowIsFilledLockedAndOnePerBox) {
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "301"}});
    Hace({{"cboDocumento", "99"}});
    EXPECT_EQ(c->Texto("txtNumDoc"), "000000000000");
    EXPECT_EQ(c->Texto("TxtRazon"), "CONSOLIDADO SALDOS MENORES A 3 UIT");
    EXPECT_FALSE(c->Enabled("txtNumDoc"));
    EXPECT_FALSE(c->Enabled("TxtRazon"));
    EXPECT_FALSE(c->Enabled("optDesc"));
    EXPECT_EQ(c->Opcion("optDesc"), 0);
    Hace({{"txtSaldo", "500"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    auto fila = Fila(Casef);
    EXPECT_EQ(fila["tipo_doc"], "99");
    EXPECT_EQ(fila["nro_doc"], "000000000000");
    EXPECT_EQ(fila["des_razon"], "CONSOLIDADO SALDOS MENORES A 3 UIT");
    EXPECT_EQ(fila["casilla"], "301");
    EXPECT_EQ(fila["semana"], "0");
    EXPECT_EQ(fila["saldo"], "500");
    Hace({{"cboDocumento", "99"}, {"txtSaldo", "700"}});
    m->CmdGrabar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el dato.");
    EXPECT_EQ(Filas(Casef), 1);
    // From "99" to "06": the name stays, now open, and the number is emptied.
    Hace({{"cboDocumento", "06"}});
    EXPECT_EQ(c->Texto("TxtRazon"), "CONSOLIDADO SALDOS MENORES A 3 UIT");
    EXPECT_TRUE(c->Enabled("TxtRazon"));
    EXPECT_EQ(c->Texto("txtNumDoc"), "");
    EXPECT_TRUE(c->Enabled("txtNumDoc"));
}

// A second row with the same key in the same box is refused on Grabar. On Cancel answered Yes the
// save is tried and refused again, so the form stays open and the stored balance is unchanged.
TEST_F(Registros, ABoxRowDuplicateIsRefusedOnGrabarAndOnSalirYes) {
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "301"}});
    Hace(Valido(CasillasEF()));
    m->CmdGrabar_Click();
    EXPECT_EQ(Fila(Casef)["saldo"], "10351");
    Hace(Cambia(Valido(CasillasEF()), {{"txtSaldo", "20000"}}));
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el dato.");
    cajas->Clear();
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    ASSERT_EQ(cajas->Records().size(), 2u);
    EXPECT_EQ(cajas->Records()[0].prompt, "¿El formulario ha sido modificado, desea guardar los cambios?");
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el dato.");
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Fila(Casef)["saldo"], "10351");
    // The same row in another box is another row.
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "304"}});
    Hace(Valido(CasillasEF()));
    m->CmdGrabar_Click();
    // Box 304 takes the same row as a separate one, so the table reaches two.
    EXPECT_EQ(Filas(Casef), 2);
}

// Zeros alone empty the balance when the focus leaves, so validation then asks for it. Leading
// zeros before other digits are dropped, and 0012000 becomes 12000.
TEST_F(Registros, AZeroBalanceEmptiesTheBoxOnLeaving) {
    Abre(CasillasEF(), AccionRegistro::Nuevo, {{"sCasilla", "301"}});
    Hace(Cambia(Valido(CasillasEF()), {{"txtSaldo", "000"}}));
    c->Enfoca("txtNumDoc");
    EXPECT_EQ(c->Texto("txtSaldo"), "");
    cajas->Clear();
    EXPECT_FALSE(m->Valida());
    EXPECT_EQ(cajas->Last().prompt, "Debe ingresar el Saldo al 31/12/2007");
    c->SetTexto("txtSaldo", "");
    Hace({{"txtSaldo", "0012000"}});
    c->Enfoca("txtNumDoc");
    EXPECT_EQ(c->Texto("txtSaldo"), "12000");
}

// Loaded by box, kind 99 and its number, the consolidated row locks every key field. Saving a new
// balance updates that one row and closes the form.
TEST_F(Registros, AModifiedBoxRowKeepsItsKey) {
    Inserta("INSERT INTO TMPF945CASEF (tip_doc_d, doc_id_d, periodo, formulario, semana, Casilla, tipo_doc, nro_doc,"
            " tipo_des, des_nom_razon, des_razon, saldo, cnumero) VALUES (6, ?, '2007', '0941', 0, '301', 99,"
            " '000000000000', '0', 'CONSOLIDADO SALDOS MENORES A 3 UIT', 'CONSOLIDADO SALDOS MENORES A 3 UIT', '900',"
            " '000000')",
            {RucDeclarante()});
    Abre(CasillasEF(), AccionRegistro::Modificar, {{"sCasilla", "301"}, {"sTipoDoc", "99"}, {"sNumDoc", "000000000000"}});
    EXPECT_FALSE(c->Enabled("txtNumDoc"));
    EXPECT_FALSE(c->Enabled("cboDocumento"));
    EXPECT_FALSE(c->Enabled("TxtRazon"));
    EXPECT_EQ(c->Texto("txtSaldo"), "900");
    c->SetTexto("txtSaldo", "");
    Hace({{"txtSaldo", "950"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Fila(Casef)["saldo"], "950");
    EXPECT_EQ(Filas(Casef), 1);
}

// ---- the non-resident register ----------------------------------------------------------------------

TEST_F(Registros, TheCountryListHasTheCatalogueByNameWithoutPeru) {
    Abre(NoDomic());
    // Each item is a four-digit code, thirteen spaces, then the name from position 17. Code 9589
    // is absent, the names are sorted, and the list is 40 wide.
    const auto& items = c->Get("cboPais").items;
    ASSERT_FALSE(items.empty());
    std::vector<std::string> nombres;
    for (const std::string& i : items) {
        EXPECT_NE(i.substr(0, 4), "9589");
        EXPECT_EQ(i.substr(4, 13), std::string(13, ' '));
        nombres.push_back(vb::Trim(i.substr(17)));
    }
    EXPECT_TRUE(std::is_sorted(nombres.begin(), nombres.end()));
    EXPECT_EQ(items.front().substr(0, 4), "9013");
    EXPECT_EQ(c->Get("cboPais").anchoLista, 40);
    // Picking a code shows its name in the label.
    Hace({{"cboPais", "9249"}});
    EXPECT_EQ(c->Texto("lblPais"), "ESTADOS UNIDOS DE AMERICA");
}

// A valid beneficiary saves with zero retention, the declarant's key and a cnumero computed with
// CalculaCNumero over the table, then closes. The first save also creates one header row with
// cnumero 0.
TEST_F(Registros, ANewBeneficiaryIsStoredWithItsHeaderPlaceholderAndCloses) {
    Abre(NoDomic());
    Hace(Valido(NoDomic()));
    // Leaving the amount box adds the separator; the row still stores the amount plain.
    c->Enfoca("txtTipoDoc");
    EXPECT_EQ(c->Texto("txtSinRetencion"), "10,351");
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_TRUE(c->descargado);
    auto fila = Fila(NoDom);
    EXPECT_EQ(fila["doc_id_d"], RucDeclarante());
    EXPECT_EQ(fila["semana"], "0");
    EXPECT_EQ(fila["tip_doc_d"], "6");
    EXPECT_EQ(fila["tipo_doc"], "PASAPORTE");
    EXPECT_EQ(fila["nro_doc"], "X123");
    EXPECT_EQ(fila["beneficiario"], "JOHN SMITH");
    EXPECT_EQ(fila["cod_pais"], "9249");
    EXPECT_EQ(fila["direccion"], "MAIN STREET 100");
    EXPECT_EQ(fila["no_retencion"], "10351");
    EXPECT_EQ(fila["retencion"], "0");
    EXPECT_EQ(fila["mto_retenido"], "0");
    jet::Recordset rs = db().OpenRecordset("SELECT * FROM F945NODOMIC", jet::dbOpenSnapshot);
    EXPECT_EQ(fila["cnumero"], schema::CalculaCNumero(rs, 7));
    rs.Close();
    const std::string donde = " WHERE DOC_ID_D=? AND PERIODO='2007' AND FORMULARIO='0941'";
    ASSERT_EQ(Cuenta("CAB", donde, {RucDeclarante()}), 1);
    EXPECT_EQ(Fila("CAB", donde, {RucDeclarante()})["cnumero"], "0");
    // A second one keeps the header as it is.
    db().Execute("UPDATE CAB SET cNumero='123456' WHERE DOC_ID_D=?", jet::dbFailOnError, {RucDeclarante()});
    Abre(NoDomic());
    // Another number makes a second, distinct beneficiary.
    Hace(Cambia(Valido(NoDomic()), {{"txtNumDoc", "Y9"}}));
    m->CmdGrabar_Click();
    EXPECT_EQ(Cuenta("CAB", donde, {RucDeclarante()}), 1);
    EXPECT_EQ(Fila("CAB", donde, {RucDeclarante()})["cnumero"], "123456");
    EXPECT_EQ(Filas(NoDom), 2);
}

// The same type and number under another beneficiary name count as a duplicate.
TEST_F(Registros, ABeneficiaryDuplicateIsRefusedOnAceptarAndOnSalirYes) {
    Abre(NoDomic());
    Hace(Valido(NoDomic()));
    m->CmdGrabar_Click();
    Abre(NoDomic());
    Hace(Cambia(Valido(NoDomic()), {{"TxtBeneficiario", "OTRO"}}));
    // The focus is cleared so the test can see that the refusal itself sets it.
    c->foco.clear();
    m->CmdGrabar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el gasto.");
    EXPECT_EQ(cajas->Last().title, NoDomic().caption);
    EXPECT_EQ(c->foco, "TxtBeneficiario");
    EXPECT_FALSE(c->descargado);
    cajas->Clear();
    cajas->Answer(ui::vbYes);
    // Cancel answered Yes retries the save, which is refused the same way, and the form stays
    // open.
    m->CmdCancelar_Click();
    ASSERT_EQ(cajas->Records().size(), 2u);
    EXPECT_EQ(cajas->Records()[0].prompt, "¿Los datos han sido modificados, desea guardar los cambios?");
    EXPECT_EQ(cajas->Last().prompt, "Ya se registró el gasto.");
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Fila(NoDom)["beneficiario"], "JOHN SMITH");
}

// Answering No closes without saving and leaves the existing expense row. After that, each single
// input (a name, a country, or Return in the type box) marks the form, so Cancel asks once;
// answering Cancel keeps the form open.
TEST_F(Registros, SalirNoLeavesTheExpensesAndEveryInputMakesSalirAsk) {
    Inserta("INSERT INTO TMPF945GNDOMRRTA (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc,"
            " cod_denom, mto_tasa, mto_base, mto_gasto_costo, mto_retenc, cnumero)"
            " VALUES (6, ?, '2007', '0941', 0, 'PASAPORTE', 'X123', '01', '30', '100', '100', '30', '000000')",
            {RucDeclarante()});
    Abre(NoDomic());
    Hace(Valido(NoDomic()));
    cajas->Answer(ui::vbNo);
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Filas("TMPF945GNDOMRRTA"), 1);
    EXPECT_EQ(Filas(NoDom), 0);
    for (const Pasos& pasos : {Pasos{{"TxtBeneficiario", "A"}}, Pasos{{"cboPais", "9028"}}, Pasos{{"txtTipoDoc", "\r"}}}) {
        Abre(NoDomic());
        EXPECT_FALSE(m->Modificado());
        Hace(pasos);
        cajas->Clear();
        cajas->Answer(ui::vbCancel);
        m->CmdCancelar_Click();
        // The streamed control names the input that failed to make Cancel ask.
        ASSERT_EQ(cajas->Records().size(), 1u) << pasos[0].control;
        EXPECT_FALSE(c->descargado);
    }
}

// Letters are raised to upper case and ñ is dropped. The address keeps its space but loses the
// point and the dash. The number loses the space and the dash. The amount keeps digits only.
TEST_F(Registros, TheBeneficiaryBoxesTakeUpperCaseAsciiOnly) {
    Abre(NoDomic());
    Hace({{"txtDireccion", "av. ñuñoa-12"}, {"txtNumDoc", "ab 12-"}, {"txtSinRetencion", "12a.5"}});
    EXPECT_EQ(c->Texto("txtDireccion"), "AV UOA12");
    EXPECT_EQ(c->Texto("txtNumDoc"), "AB12");
    EXPECT_EQ(c->Texto("txtSinRetencion"), "125");
}

// Two rows differ only by a quote. The modification opens from the program's global values, and
// saving must update only the quoted row.
TEST_F(Registros, AModifiedBeneficiaryIsEditedInPlaceFromWhatTheListHandedOver) {
    for (const char* numero : {"AB'1", "AB1"})
        Inserta("INSERT INTO F945NODOMIC (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc,"
                " Beneficiario, cod_pais, direccion, No_retencion, retencion, mto_retenido, cnumero)"
                " VALUES (6, ?, '2007', '0941', 0, 'DNI EXT', ?, 'ANA', '9028', 'CALLE 1', NULL, '0', '0', '000000')",
                {RucDeclarante(), std::string(numero)});
    core::Programa& g = core::Prog();
    g.gsNoDomTipoDoc = "DNI EXT";
    g.gsNoDomNumDoc = "AB'1";
    g.gsNoDomBeneficiario = "ANA";
    g.gsNoDomPais = "9028";
    g.gsNoDomDireccion = "CALLE 1";
    g.gsNoDomSinRetencion = "";
    Abre(NoDomic(), AccionRegistro::Modificar);
    EXPECT_FALSE(c->Enabled("txtTipoDoc"));
    EXPECT_FALSE(c->Enabled("txtNumDoc"));
    EXPECT_EQ(c->Texto("txtNumDoc"), "AB'1");
    EXPECT_EQ(c->Texto("lblPais"), "ARGENTINA");
    // An empty amount handed over shows as 0.
    EXPECT_EQ(c->Texto("txtSinRetencion"), "0");
    EXPECT_EQ(c->foco, "TxtBeneficiario");
    EXPECT_FALSE(m->Modificado());
    c->SetTexto("txtSinRetencion", "");
    Hace({{"txtSinRetencion", "20000"}, {"cboPais", "9105"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_TRUE(c->descargado);
    auto fila = Fila(NoDom, " WHERE nro_doc=?", {std::string("AB'1")});
    EXPECT_EQ(fila["no_retencion"], "20000");
    EXPECT_EQ(fila["cod_pais"], "9105");
    // Saving replaces the inserted zeros with a computed cnumero, and the other row's null amount
    // stays null.
    EXPECT_NE(fila["cnumero"], "000000");
    EXPECT_EQ(Fila(NoDom, " WHERE nro_doc='AB1'")["no_retencion"], "<null>");
    EXPECT_EQ(Filas(NoDom), 2);
    // A beneficiary that is gone is not written again.
    db().Execute("DELETE * FROM F945NODOMIC");
    g.gsNoDomSinRetencion = "20000";
    Abre(NoDomic(), AccionRegistro::Modificar);
    m->CmdGrabar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Filas(NoDom), 0);
}

// A historic engine is built by hand. Its action button is disabled, and Grabar and Cancel neither
// write nor ask, leaving no row and no header.
TEST_F(Registros, ASentDeclarationsBeneficiaryIsOnlyShown) {
    d = &NoDomic();
    c = std::make_unique<details::ModeloControles>(NoDomic());
    m = std::make_unique<details::MotorRegistro>(NoDomic(), *c, db(), *core::Prog().goUtil, "2007", "0941");
    m->bHistorico = true;
    m->Load();
    EXPECT_FALSE(c->Enabled("cmdAccion(0)"));
    Hace(Valido(NoDomic()));
    m->CmdGrabar_Click();
    m->CmdCancelar_Click();
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Filas(NoDom), 0);
    EXPECT_EQ(Cuenta("CAB", " WHERE DOC_ID_D=?", {RucDeclarante()}), 0);
}

}  // namespace
}  // namespace pruebas
