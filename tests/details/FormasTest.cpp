// The cases of each form beyond the engine's suite: the shrinkage form's document check, the
// royalty form's date key, the stored row that holds a quote.
#include <gtest/gtest.h>

#include "Motor.h"
#include "details/Formas.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

using details::AccionRegistro;

constexpr const char* kOtroAutor =
    "Ya se registró el mismo tipo y número de documento para otro tipo elaboración del informe técnico.";

class Mermas : public ConMotor {
protected:
    // A stored shrinkage row of the declarant.
    void Guarda(int autor, const std::string& informe, const std::string& numero, const std::string& monto) {
        db().Execute(
            "INSERT INTO TMPF945MERMAS (tip_doc_d, doc_id_d, periodo, formulario, ind_inf_tecnico, num_inf_tecnico, "
            "fec_inf_tecnico, tip_documento, num_documento, des_nom_razon, num_colegiatura, mto_merma, cnumero) "
            "VALUES (6, ?, '2007', '0941', ?, ?, ?, 6, ?, 'PERITOS', 'CIP-1', ?, '000000')",
            jet::dbFailOnError,
            {RucDeclarante(), autor, informe, vb::Variant(*vb::ParseDate("10/02/2007")), numero, monto});
    }
};

TEST_F(Mermas, TheSameDocumentUnderTheOtherKindOfAuthorIsRefusedAfterTheKeyCheck) {
    Guarda(2, "IT-001", RucTercero(), "10");
    Guarda(1, "IT-009", RucTercero(), "20");
    Abre(details::Mermas());
    // Both checks would refuse: the key's own message comes first.
    Hace(Valido(details::Mermas()));
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, details::kDatoRegistrado);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
}

TEST_F(Mermas, OneDocumentCarriesReportsOfOneKindOfAuthorOnly) {
    Abre(details::Mermas());
    Hace(Valido(details::Mermas()));
    m->CmdGrabar_Click();
    // A second report of the same kind of author: a new row.
    Hace(Cambia(Valido(details::Mermas()), {{"txtNumInforme", "IT-002"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
    // The other kind of author: refused on Grabar, and on Salir's Yes.
    Hace(Cambia(Valido(details::Mermas()),
                {{"cboInformeElabPor", "1"}, {"txtNumInforme", "IT-003"}, {"txtNumColegiatura", "CIP-77"}}));
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, kOtroAutor);
    EXPECT_EQ(cajas->Last().title, "Registro de Detalle de Mermas");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    EXPECT_EQ(cajas->Last().prompt, kOtroAutor);
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
}

TEST_F(Mermas, AnOrganismNeedsNoRegistrationNumberAndTheNameKeepsItsBlanks) {
    Abre(details::Mermas());
    Hace(Cambia(Valido(details::Mermas()), {{"txtDesNomRazon", "PERITOS SAC  "}, {"txtNumInforme", "A-1-B"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    const auto fila = Fila("TMPF945MERMAS");
    EXPECT_EQ(fila.at("des_nom_razon"), "PERITOS SAC  ");
    EXPECT_EQ(fila.at("num_colegiatura"), "");
    EXPECT_EQ(fila.at("num_inf_tecnico"), "A-1-B");
    EXPECT_EQ(fila.at("ind_inf_tecnico"), "2");
    EXPECT_EQ(fila.at("tip_documento"), "6");
    EXPECT_EQ(fila.at("fec_inf_tecnico"), "15/03/2007");
    EXPECT_EQ(fila.at("mto_merma"), "150");
}

TEST_F(Mermas, AStoredRowWhoseNumberHoldsAQuoteOpensAndSavesAlone) {
    Guarda(2, "IT'7", RucTercero(), "10");
    Guarda(2, "IT-8", RucTercero(), "20");
    const auto otra = Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT-8"});
    Abre(details::Mermas(), AccionRegistro::Modificar,
         {{"sIndInfTecnico", "2"}, {"sNumInfTecnico", "IT'7"}, {"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}});
    EXPECT_EQ(c->Texto("txtNumInforme"), "IT'7");
    EXPECT_EQ(c->Texto("mkeFecInfTecnico"), "10/02/2007");
    EXPECT_EQ(c->Texto("txtMontoMerma"), "10");
    // Loading wrote the date box: Salir asks even before a change.
    EXPECT_TRUE(m->Modificado());
    c->Tecla("txtMontoMerma", 8);
    c->Tecla("txtMontoMerma", 8);
    Hace({{"txtMontoMerma", "35"}});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT'7"}).at("mto_merma"), "35");
    EXPECT_EQ(Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT-8"}), otra);
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
}

class Regalias : public ConMotor {};

TEST_F(Regalias, AContractDateWithADayBelow13IsFoundAgainDayFirst) {
    Abre(details::Regalias());
    Hace(Valido(details::Regalias()));
    m->CmdGrabar_Click();
    EXPECT_EQ(Fila("TMPF945REGALIAS").at("fec_contrato"), "05/03/2007");
    // Found again by the list's key properties.
    Abre(details::Regalias(), AccionRegistro::Modificar,
         {{"sTipDocumento", "6"}, {"sNumDocumento", RucTercero()}, {"sFechaContrato", "05/03/2007"}});
    EXPECT_EQ(c->Texto("mkeFecContrato"), "05/03/2007");
    EXPECT_EQ(c->Texto("txtNomBeneficiario"), "AUTORES UNIDOS");
    EXPECT_FALSE(c->Enabled("mkeFecContrato"));
    // Refused as a duplicate; another contract date of the same beneficiary is a new row.
    Abre(details::Regalias());
    Hace(Valido(details::Regalias()));
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, details::kDatoRegistrado);
    Abre(details::Regalias());
    cajas->Clear();
    Hace(Cambia(Valido(details::Regalias()), {{"mkeFecContrato", "03/05/2007"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945REGALIAS"), 2);
}

TEST_F(Regalias, TheNameIsStoredTrimmed) {
    Abre(details::Regalias());
    Hace(Cambia(Valido(details::Regalias()), {{"txtNomBeneficiario", "  AUTORES  "}}));
    m->CmdGrabar_Click();
    EXPECT_EQ(Fila("TMPF945REGALIAS").at("des_ape_nom"), "AUTORES");
}

class Alquileres : public ConMotor {};

TEST_F(Alquileres, AKeyInTheNumberBoxBeforeAnyKindIsDroppedAndSendsTheFocusToTheKindList) {
    Abre(details::Alquileres());
    c->Tecla("txtNumDoc", '1');
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, "Tipo de Documento Inválido");
    EXPECT_EQ(cajas->Last().title, "Registro de Detalle de Alquileres");
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_EQ(c->Texto("txtNumDoc"), "");
    EXPECT_EQ(c->foco, "CmbTipDoc245");
}

TEST_F(Alquileres, ChoosingAKindMarksTheFormModifiedAndMovesToTheNumber) {
    Abre(details::Alquileres());
    EXPECT_FALSE(m->Modificado());
    Hace({{"CmbTipDoc245", "07"}});
    EXPECT_TRUE(m->Modificado());
    EXPECT_EQ(c->foco, "txtNumDoc");
    EXPECT_EQ(c->Get("txtNumDoc").maxLength, 12);
    // A passport number takes letters, upper-cased.
    Hace({{"txtNumDoc", "ab12"}});
    EXPECT_EQ(c->Texto("txtNumDoc"), "AB12");
    cajas->Answer(ui::vbCancel);
    m->CmdCancelar_Click();
    EXPECT_EQ(cajas->Last().prompt, details::kPreguntaGuardar);
    EXPECT_FALSE(c->descargado);
}

TEST_F(Alquileres, TheNameIsTrimmedWhenItsBoxLosesTheFocus) {
    Abre(details::Alquileres());
    Hace({{"txtNombresAlquiler", "ARRENDADORA  "}});
    EXPECT_EQ(c->Texto("txtNombresAlquiler"), "ARRENDADORA  ");
    c->Enfoca("txtMontoAnual");
    EXPECT_EQ(c->Texto("txtNombresAlquiler"), "ARRENDADORA");
}

TEST_F(Alquileres, OneNumberUnderTwoKindsIsTwoRows) {
    Abre(details::Alquileres());
    Hace(Cambia(Valido(details::Alquileres()), {{"CmbTipDoc245", "07"}, {"txtNumDoc", "12345678"}}));
    m->CmdGrabar_Click();
    Hace(Cambia(Valido(details::Alquileres()), {{"CmbTipDoc245", "01"}, {"txtNumDoc", "12345678"}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF945ALQUILER"), 2);
}

TEST_F(Alquileres, AStoredKindThatIsNotInTheListSelectsNothingAndIsRefusedOnSaving) {
    db().Execute("INSERT INTO TMPF945ALQUILER (tip_doc_d, doc_id_d, periodo, formulario, tipo_doc, nro_doc, "
                 "des_nom_razon, mto_alquiler, cnumero) VALUES (6, ?, '2007', '0941', 5, 'X1', 'ARR', '10', '000000')",
                 jet::dbFailOnError, {RucDeclarante()});
    Abre(details::Alquileres(), AccionRegistro::Modificar, {{"sTipoDoc", "5"}, {"sNumDoc", "X1"}});
    EXPECT_EQ(c->ListIndex("CmbTipDoc245"), -1);
    EXPECT_EQ(c->Texto("txtNumDoc"), "X1");
    EXPECT_EQ(c->Texto("txtNombresAlquiler"), "ARR");
    // Loaded under bCargando: nothing marked the form.
    EXPECT_FALSE(m->Modificado());
    m->CmdGrabar_Click();
    EXPECT_EQ(cajas->Last().prompt, "Tipo de Documento Inválido");
    EXPECT_EQ(c->foco, "");   // the kind list is locked: the focus stays
    EXPECT_FALSE(c->descargado);
}

}  // namespace
}  // namespace pruebas
