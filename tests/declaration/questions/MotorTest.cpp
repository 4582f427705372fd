// The questions with the calculation engine attached: the regime answers decide the rate of box
// 113.
#include <gtest/gtest.h>

#include "../Fixtura.h"
#include "calc/MotorCalculo.h"
#include "questions/Cuestionario.h"
#include "ui/MsgBox.h"

namespace {

// The questionnaire's calculation hooks are wired to a real engine, so every answer recalculates
// the rate and box 113.
class ConMotor : public fixtura::ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        m = std::make_unique<model::DeclaracionModelo>();
        m->sPeriodo = "2007";
        m->sFormulario = "0941";
        motor = std::make_unique<calc::MotorCalculo>(*m, db());
        q = std::make_unique<questions::Cuestionario>(*m, db());
        questions::ConectaMotor(q->calculos, *motor);
        m->sRuc = fixtura::kRuc;
        model::Lista& l = m->Combo("cboBeneficiosTrib");
        // The blank first item is list index 0. Each coded item has its code in the last ten
        // characters, so index 1 carries code "1", index 2 code "3" and index 3 code "9".
        l.AddItem(std::string(75, ' '));
        for (const char* c : {"1", "3", "9"}) l.AddItem(std::string(170, 'x') + c + std::string(9, ' '));
        // Box 110 holds 1,000, so box 113 is 1000 times the rate. For example, 15% gives "150" and
        // 5% gives "50".
        m->TxtValor(110).SetTexto("1,000");
    }
    // Released in reverse order of construction, because q and motor hold references to *m.
    void TearDown() override {
        q.reset();
        motor.reset();
        m.reset();
        ConInstalacion::TearDown();
    }
    std::unique_ptr<model::DeclaracionModelo> m;
    std::unique_ptr<calc::MotorCalculo> motor;
    std::unique_ptr<questions::Cuestionario> q;
    ui::MsgBoxScript mensajes;
};

TEST_F(ConMotor, RegimeAnswersSetTheRateOfBox113) {
    struct Paso {
        const char* que;
        std::function<void(model::DeclaracionModelo&)> hace;
        const char* tasa;
        const char* c113;
    };
    // The steps are cumulative: each starts from the answers the earlier steps left. "zone 1"
    // gives 10% only because the Amazon law, domicile and zone-2 answers are already set;
    // "exonerated" gives "0", and box 113 is then "0".
    const Paso pasos[] = {
        {"benefits Si, sector code 1", [](auto& m) { m.Opcion("OptBeneficiosTrib").Selecciona(1); m.Combo("cboBeneficiosTrib").SetListIndex(1); },
         "15", "150"},
        {"frontier code 3", [](auto& m) { m.Combo("cboBeneficiosTrib").SetListIndex(2); }, "10", "100"},
        {"benefits No", [](auto& m) { m.Opcion("OptBeneficiosTrib").Selecciona(0); }, "30", "300"},
        {"Amazon law Si, domicile Si, zone 2",
         [](auto& m) {
             m.Opcion("OptLeyAmazonia").Selecciona(1);
             m.Opcion("OptDomFiscal").Selecciona(1);
             m.Opcion("OptZona").Selecciona(1);
         },
         "5", "50"},
        {"zone 1", [](auto& m) { m.Opcion("OptZona").Selecciona(0); }, "10", "100"},
        {"exonerated", [](auto& m) { m.Opcion("OptTipoCont").Selecciona(1); }, "0", "0"},
    };
    for (const Paso& p : pasos) {
        p.hace(*m);
        EXPECT_EQ(m->gsTasaRenta, p.tasa) << p.que;
        EXPECT_EQ(m->TxtValor(113).Texto(), p.c113) << p.que;
    }
}

// With a stability agreement, box 113 is left empty, enabled and unlocked for the user to fill.
// Box 610 becomes "0", tab 2 of SSTab2 shows and tab 3 hides.
TEST_F(ConMotor, StabilityAgreementLeavesBox113ToTheUser) {
    m->Opcion("OptConvEstab").Selecciona(1);
    EXPECT_EQ(m->TxtValor(113).Texto(), "");
    EXPECT_TRUE(m->TxtValor(113).Enabled());
    EXPECT_FALSE(m->TxtValor(113).Locked());
    EXPECT_EQ(m->TxtValor(610).Texto(), "0");
    EXPECT_TRUE(m->Tab("SSTab2").TabVisible(2));
    EXPECT_FALSE(m->Tab("SSTab2").TabVisible(3));
}

}  // namespace
