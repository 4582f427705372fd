// The checks of the entry forms that the lists of box details open, in their order: from a valid
// record, one change makes the check fail with its exact message and focus; the valid record
// passes. Then each form's own departures.
#include <gtest/gtest.h>

#include "Motor.h"
#include "assistants/FormasCasillas.h"
#include "assistants/Normas.h"
#include "core/Programa.h"
#include "util/Utilitarios.h"
#include "details/FormasListas.h"
#include "support/Filas.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

using Caso = CasoVerificacion;
using Tabla = TablaVerificaciones;

// Keeps the first ten characters and replaces the last one by the next digit modulo 10 (a final 7
// becomes 8, a 9 becomes 0). For an eleven-digit number, only the check digit changes.
std::string Mala(const std::string& ruc) { return ruc.substr(0, 10) + std::to_string((ruc.back() - '0' + 1) % 10); }

std::vector<Tabla> Tablas() {
    const std::string mala = Mala(RucTercero());
    // A taxpayer number that the check digit accepts but that begins with 10, and one it refuses.
    const std::string diez = core::Prog().goUtil->CalculaVerificador("1010007097");
    // diezMala breaks both rules; its case shows that the check-digit message comes before the
    // begins-with-20 one.
    const std::string diezMala = Mala(diez);
    // Three spaces: a name made only of blanks counts as missing.
    const std::string blancos = "   ";
    // Each entry pairs a record description with its cases in the form's check order: name,
    // changes to the valid record, expected message ("" means it passes) and focused control (""
    // means none). Donaciones accepts dates within 2007 only, 01/01/2007 through 31/12/2007, and
    // takes 0.50 as a non-zero amount. In DetalleNorma's NoKind, the number and amount are cleared
    // too, and the kind's message still comes first.
    return {
        {&details::EmpresasReorg(),
         {
             {"NoRuc", {{"TxtNumDoc", ""}}, "Registre el número de RUC", "TxtNumDoc"},
             {"BadCheckDigit", {{"TxtNumDoc", mala}}, "Número de RUC es Invalido", "TxtNumDoc"},
             {"BeginsWith10", {{"TxtNumDoc", diez}}, "Número de RUC es Invalido. Debe empezar con 20", "TxtNumDoc"},
             {"BadAndBeginsWith10", {{"TxtNumDoc", diezMala}}, "Número de RUC es Invalido", "TxtNumDoc"},
             {"DeclarantsOwn", {{"TxtNumDoc", RucDeclarante()}}, "El número de RUC no debe ser igual al del declarante.",
              "TxtNumDoc"},
             {"BlankName", {{"TxtRazon", blancos}}, "Ingrese la Razón Social", "TxtRazon"},
             {"Passes", {}, "", ""},
         }},
        // Its checks move no focus.
        {&details::Donaciones(),
         {
             {"NoRuc", {{"txtNumRUC", ""}}, "Debe registrar el número de RUC ", ""},
             {"BadCheckDigit", {{"txtNumRUC", mala}}, "El  número de RUC registrado no es válido", ""},
             {"DeclarantsOwn", {{"txtNumRUC", RucDeclarante()}},
              "El  número de RUC registrado no debe ser igual al RUC del declarante.", ""},
             {"NoName", {{"txtNombres", ""}}, "Debe registrar Apellidos y Nombres, o Razón Social", ""},
             {"NoDate", {{"mkeFecDonacion", ""}}, "Debe registrar la Fecha de Donación.", ""},
             {"PartialDate", {{"mkeFecDonacion", "05/03/20"}}, "La Fecha de Donación No es Válida ", ""},
             {"NoDateAtAll", {{"mkeFecDonacion", "31/02/2007"}}, "La Fecha de donación no es Válida ", ""},
             {"DayBeforeTheYear", {{"mkeFecDonacion", "31/12/2006"}}, "La Fecha de Donación Registrada No es Válida", ""},
             {"DayAfterTheYear", {{"mkeFecDonacion", "01/01/2008"}}, "La Fecha de Donación Registrada No es Válida", ""},
             {"NoAmount", {{"txtMontoDonacion", ""}}, "Debe registrar el monto de la donación", ""},
             {"ZeroAmount", {{"txtMontoDonacion", "0"}}, "El monto de la donación No puede ser 0. ", ""},
             {"ZeroWithDecimals", {{"txtMontoDonacion", "0.00"}}, "El monto de la donación No puede ser 0. ", ""},
             {"FirstDayOfTheYear", {{"mkeFecDonacion", "01/01/2007"}}, "", ""},
             {"LastDayOfTheYear", {{"mkeFecDonacion", "31/12/2007"}, {"txtMontoDonacion", "0.50"}}, "", ""},
         }},
        {&assistants::FuenteExterior(),
         {
             {"NoCountry", {{"cboPais", ""}}, "Seleccione el país ", "cboPais"},
             {"NoAmount", {{"TxtMtoImpuesto", ""}}, "Registre el monto del impuesto.", "TxtMtoImpuesto"},
             {"ZeroAmount", {{"TxtMtoImpuesto", "000"}}, "El monto del impuesto debe ser mayor a 0.", "TxtMtoImpuesto"},
             {"Passes", {}, "", ""},
         }},
        {&assistants::InversionAmazonia(),
         {
             {"NoRuc", {{"txtNumDoc", ""}}, "Registre el número de RUC", "txtNumDoc"},
             {"BadCheckDigit", {{"txtNumDoc", mala}}, "Número de RUC es Invalido", "txtNumDoc"},
             {"DeclarantsOwn", {{"txtNumDoc", RucDeclarante()}}, "El Número de RUC no puede ser igual al del declarante",
              "txtNumDoc"},
             {"NoName", {{"TxtRazon", ""}}, "Ingrese la Razón Social", "TxtRazon"},
             {"NoAmount", {{"txtMontoInv", ""}}, "Registre el monto invertido.", "txtMontoInv"},
             {"ZeroAmount", {{"txtMontoInv", "0"}}, "El monto invertido debe ser mayor a 0.", "txtMontoInv"},
             {"Passes", {}, "", ""},
         }},
        {&assistants::DetalleNorma(),
         {
             {"NoKind", {{"cboNorma", ""}, {"txtNumero", ""}, {"TxtMtoRetenido", ""}}, "Seleccione el tipo de norma ",
              "cboNorma"},
             {"NoNumber", {{"txtNumero", ""}, {"TxtMtoRetenido", ""}}, "Registre el número de la norma.", "txtNumero"},
             {"BlankNumber", {{"txtNumero", "   "}}, "Registre el número de la norma.", "txtNumero"},
             {"NoAmount", {{"TxtMtoRetenido", ""}}, "Registre el monto del crédito.", "TxtMtoRetenido"},
             {"ZeroAmount", {{"TxtMtoRetenido", "0"}}, "El monto del crédito debe ser mayor a 0.", "TxtMtoRetenido"},
             {"Zeros", {{"TxtMtoRetenido", "000"}}, "El monto del crédito debe ser mayor a 0.", "TxtMtoRetenido"},
             {"Passes", {}, "", ""},
         }},
    };
}

class VerificacionesListas : public ConMotor {};

// Runs every table above against a freshly opened form per case.
TEST_F(VerificacionesListas, EachCheckInTheFormsOrderWithItsMessageAndFocus) {
    CompruebaVerificaciones(Tablas());
}

TEST_F(VerificacionesListas, TheCompanyNameIsStoredTrimmedAndTheCompanyOfBox150IsNoDuplicate) {
    Abre(details::EmpresasReorg());
    // The name is typed with two leading and two trailing blanks.
    Hace({{"TxtNumDoc", RucTercero()}, {"TxtRazon", "  EMPRESA NORTE  "}});
    m->CmdGrabar_Click();
    // The valid Amazon record carries the same third-party number as the 278 row just saved, but
    // in box 150.
    Abre(assistants::InversionAmazonia());
    Hace(Valido(assistants::InversionAmazonia()));
    m->CmdGrabar_Click();
    // No message box and two stored rows show that the second save was not refused as a duplicate.
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The stored name has its blanks trimmed.
    EXPECT_EQ(Fila("TMPF945DETVAR", " WHERE casilla='278'").at("des_razon"), "EMPRESA NORTE");
    EXPECT_EQ(Fila("TMPF945DETVAR", " WHERE casilla='150'").at("nro_ruc"), RucTercero());
    EXPECT_EQ(Filas("TMPF945DETVAR"), 2);
}

TEST_F(VerificacionesListas, TheDonationAmountTakesOnePointAndIsStoredAsTyped) {
    Abre(details::Donaciones());
    // A second point is dropped as it is typed, so "0.5.0" reads "0.50".
    Hace({{"txtMontoDonacion", "0.5.0"}});
    EXPECT_EQ(c->Texto("txtMontoDonacion"), "0.50");
    // 15 characters: twelve digits, a point and two decimals.
    EXPECT_EQ(c->Get("txtMontoDonacion").maxLength, 15);
    Hace(Cambia(Valido(details::Donaciones()), {{"txtMontoDonacion", ""}}));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    // The amount is stored as typed, "0.50", not reformatted.
    EXPECT_EQ(Fila("TMPF943DONAC").at("mto_donacion"), "0.50");
    // Twelve digits, then a point and two decimals.
    Hace({{"txtMontoDonacion", "1234567890123"}});
    // The thirteenth digit is refused.
    EXPECT_EQ(c->Texto("txtMontoDonacion"), "123456789012");
    Hace({{"txtMontoDonacion", ".55"}});
    // The point and decimals can still be added after the twelve digits.
    EXPECT_EQ(c->Texto("txtMontoDonacion"), "123456789012.55");
}

TEST_F(VerificacionesListas, TheDonationFormRefusesAnotherDonationOnceTheDeclarationHoldsFifty) {
    db().BeginTrans();
    // 49 donations dated 01/01/2007 plus i days (01/01/2007 to 18/02/2007), so the valid record
    // saved next is the fiftieth.
    for (int i = 0; i < 49; ++i)
        testsupport::InsertaFila(db(), "TMPF943DONAC",
                                 {{"tip_doc_d", 6LL}, {"doc_id_d", RucDeclarante()}, {"periodo", "2007"},
                                  {"formulario", "0941"}, {"tip_documento", 6LL}, {"num_documento", RucTercero()},
                                  {"fec_donacion", vb::Variant(vb::DateFromSerial(vb::DateToSerial(*vb::ParseDate("01/01/2007")) + i))},
                                  {"des_nom_razon", "ENTIDAD"}, {"mto_donacion", "10"}, {"cnumero", "000000"}});
    db().CommitTrans();
    Abre(details::Donaciones());
    Hace(Valido(details::Donaciones()));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Filas("TMPF943DONAC"), 50);
    // The form is still open for another one: the fifty-first is refused, by Grabar and by Salir's Yes.
    Hace(Cambia(Valido(details::Donaciones()), {{"mkeFecDonacion", "06/03/2007"}}));
    m->CmdGrabar_Click();
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().prompt, " Solo deben registrarse las 50 principales donaciones. Estan registradas 50");
    EXPECT_EQ(cajas->Last().title, details::Donaciones().caption);
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    // Yes is queued for the question Salir asks, so Salir tries to save and is refused the same
    // way.
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    // The form stays open and no fifty-first row is written.
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Filas("TMPF943DONAC"), 50);
}

TEST_F(VerificacionesListas, TheAmazonInvestmentIsStoredInBox150WhateverBoxItIsGiven) {
    // Opened as new with sCasilla set to 278.
    Abre(assistants::InversionAmazonia(), details::AccionRegistro::Nuevo, {{"sCasilla", "278"}});
    Hace(Cambia(Valido(assistants::InversionAmazonia()), {{"txtMontoInv", "000150"}}));
    m->CmdGrabar_Click();
    const auto fila = Fila("TMPF945DETVAR");
    // The row is filed under 150 regardless, and "000150" is stored as "150" with its leading
    // zeros dropped.
    EXPECT_EQ(fila.at("casilla"), "150");
    EXPECT_EQ(fila.at("monto"), "150");
}

TEST_F(VerificacionesListas, TheCountryListOffersEveryCountryButTheDeclarantsOwnByName) {
    Abre(assistants::FuenteExterior());
    const auto& items = c->Get("cboPais").items;
    ASSERT_GT(items.size(), 3u);
    // The last 10 characters of each item, trimmed, hold the country code; no item has code 9589.
    for (const std::string& i : items) EXPECT_NE(vb::Trim(vb::Right(i, 10)), "9589") << i;
    // The first 170 characters hold the name, and consecutive items are in non-decreasing order by
    // it.
    for (size_t i = 1; i < items.size(); ++i) EXPECT_LE(vb::Left(items[i - 1], 170), vb::Left(items[i], 170));
}

}  // namespace
}  // namespace pruebas
