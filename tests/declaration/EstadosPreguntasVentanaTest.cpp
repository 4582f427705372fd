// The regime questions as a declaration opens, through the real window: a stored declaration
// opened for modification shows the options, legal-code combos and "other" boxes of its
// exoneration, inafectation, tax-benefit and stability answers enabled or closed as the same
// answers, clicked on a new declaration, leave them; a new declaration shows them as its first
// answers close them. So no text can be typed, stored and printed beside an answer that closes it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "vb/vb.h"

using form::Frm943;

namespace {

using fixtura::Clic;
using fixtura::ClicPestana;

class EstadosPreguntas : public fixtura::ConVentana {
protected:
    void TearDown() override {
        core::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
};

// A taxpayer of the register without a declaration, for the new declarations.
const std::string kRucNueva = "20512345671";

// The question of an answer box and the legal-code combo of a code box.
const std::map<int, std::string> kPreguntas = {
    {803, "OptTipoCont"}, {217, "OptInafectacion"}, {804, "OptConvEstab"},
    {813, "OptContMonExt"}, {816, "OptDecPagMonExt"}, {802, "OptBeneficiosTrib"},
};
const std::map<int, std::string> kCombos = {
    {210, "cboBaseLegalExonera"}, {221, "cboBaseLegalInafecta"}, {199, "cboBeneficiosTrib"},
};

// What the comparison reads: the options of the four questions and of the two currency
// questions, the three legal-code combos and the four boxes the answers open and close.
const char* const kOpciones[] = {
    "OptTipoCont(0)",     "OptTipoCont(1)",     "OptInafectacion(0)", "OptInafectacion(1)",
    "OptBeneficiosTrib(0)", "OptBeneficiosTrib(1)", "OptConvEstab(0)",  "OptConvEstab(1)",
    "OptContMonExt(0)",   "OptContMonExt(1)",   "OptDecPagMonExt(1)", "OptDecPagMonExt(2)",
};
const int kCajas[] = {201, 216, 222, 224};

// Every control of the comparison, by name: "habilitado" or "deshabilitado" as the window shows
// it (within its frames).
using Estado = std::map<std::string, std::string>;

std::string Habilitado(const QWidget* w) { return w->isEnabled() ? "habilitado" : "deshabilitado"; }

Estado Lee(Frm943& f) {
    Estado e;
    for (const char* n : kOpciones) e[n] = Habilitado(f.Widget(n));
    for (const auto& [caja, nombre] : kCombos) e[nombre] = Habilitado(f.Widget(nombre));
    for (int n : kCajas) e["TxtValor(" + std::to_string(n) + ")"] = Habilitado(f.TxtValor(n));
    return e;
}

// One stored declaration: its answers and codes as the save stores them (box, text), in the order
// a user gives them on the form (each question, then its legal code, then the "other" text).
struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> cajas;
};

const Caso kCasos[] = {
    // As both demo declarations: every question answered "No", with the foreign-currency and
    // currency rows they carry.
    {"TodoNo", {{803, "0"}, {217, "0"}, {804, "0"}, {813, "0"}, {816, "1"}, {802, "0"}}},
    {"ExoneracionSiOtros", {{803, "1"}, {210, "4"}, {216, "LEY 12345"}}},
    {"ExoneracionSiUniversidad", {{803, "1"}, {210, "3"}}},
    {"InafectacionSiOtros", {{217, "1"}, {221, "6"}, {222, "ORDENANZA 77"}}},
    {"BeneficiosSiOtros", {{803, "0"}, {217, "0"}, {804, "0"}, {802, "1"}, {199, "9"}, {201, "PROMOCION"}}},
    {"BeneficiosSiAgrario", {{803, "0"}, {217, "0"}, {804, "0"}, {802, "1"}, {199, "1"}}},
    {"ConvenioSiMonedaExtranjera", {{803, "0"}, {217, "0"}, {804, "1"}, {224, "0123456"}, {813, "1"}, {816, "2"}}},
    {"ConvenioSiSinMonedaExtranjera", {{803, "0"}, {217, "0"}, {804, "1"}, {224, "0123456"}, {813, "0"}}},
};

// The window's button of an answer ("OptDecPagMonExt" "2": "OptDecPagMonExt(2)").
std::string Boton(const std::string& grupo, const std::string& valor) { return grupo + "(" + valor + ")"; }

// The other button of a question: the one clicked first when the answer is already set, so that
// the answer is given by its own click and its handler runs.
std::string Otro(const std::string& grupo, const std::string& valor) {
    if (grupo == "OptDecPagMonExt") return valor == "1" ? "2" : "1";
    return valor == "1" ? "0" : "1";
}

// Chooses the item of a legal code as the user does: the list opened with a click, the arrow
// keys down to the item, Enter.
void EligeCodigo(Frm943& f, const std::string& nombre, const std::string& codigo) {
    auto* c = dynamic_cast<ui::ComboBox*>(f.Widget(nombre));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isEnabled()) << nombre;
    Clic(c);
    QAbstractItemView* lista = c->view();
    ASSERT_TRUE(lista->isVisible()) << nombre;
    for (int i = 0; i <= c->count(); ++i) {
        const std::string item = c->List(lista->currentIndex().row());
        if (item.size() >= 10 && vb::Trim(item.substr(item.size() - 10)) == codigo) {
            QTest::keyClick(lista, Qt::Key_Return);
            QApplication::processEvents();
            break;
        }
        QTest::keyClick(lista, Qt::Key_Down);
        QApplication::processEvents();
    }
    ASSERT_EQ(f.Modelo().Combo(nombre).Codigo(), codigo) << nombre;
}

// A new declaration of kRucNueva, its taxpayer chosen from the keyboard in its list.
void EligeContribuyente(Frm943& f) {
    auto& m = f.Modelo();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    ASSERT_EQ(QApplication::focusWidget(), f.Widget("CmbRuc"));
    // The taxpayers passed on the way that already have a declaration are refused with a message.
    ui::MsgBoxScript avisos;
    for (int i = 0; i < 20 && m.sRuc != kRucNueva; ++i) {
        QTest::keyClick(f.Widget("CmbRuc"), Qt::Key_Down);
        QApplication::processEvents();
    }
    ASSERT_EQ(m.sRuc, kRucNueva);
}

// The answers of the stored rows clicked on a new declaration, in their order: an answer already
// set is given again (its other button first), a code chosen from its combo. A button the answers
// before it disabled takes no click, as the user's does not.
void Responde(Frm943& f, const std::vector<std::pair<int, std::string>>& cajas) {
    auto& m = f.Modelo();
    ClicPestana(f.Tab("SSTab2"), 1);
    for (const auto& [caja, valor] : cajas) {
        if (auto p = kPreguntas.find(caja); p != kPreguntas.end()) {
            const std::string& grupo = p->second;
            if (m.Opcion(grupo).Valor(std::stoi(valor))) Clic(f.Widget(Boton(grupo, Otro(grupo, valor))));
            Clic(f.Widget(Boton(grupo, valor)));
        } else if (auto c = kCombos.find(caja); c != kCombos.end()) {
            EligeCodigo(f, c->second, valor);
        }
    }
}

// Leaves the form without saving.
void Sale(Frm943& f) {
    ui::MsgBoxScript guion;
    guion.Answer(ui::vbNo);
    f.CmdCancelar()->click();
}

// The state the answers leave when clicked on a new declaration.
Estado Clicados(const std::vector<std::pair<int, std::string>>& cajas) {
    Estado e;
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        EligeContribuyente(f);
        ui::MsgBoxScript mensajes;
        Responde(f, cajas);
        EXPECT_TRUE(mensajes.Records().empty()) << mensajes.Last().prompt;
        e = Lee(f);
        Sale(f);
    });
    core::AbrirDeclaracion(0, {});
    EXPECT_TRUE(hook.Errors().empty());
    return e;
}

void Compara(const Estado& abierta, const Estado& clicada) {
    for (const auto& [nombre, estado] : clicada) EXPECT_EQ(abierta.at(nombre), estado) << nombre;
}

TEST_F(EstadosPreguntas, AnOpenedDeclarationShowsWhatItsAnswersLeaveOpen) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        db().Execute("DELETE FROM DET", jet::dbFailOnError);
        db().Execute("DELETE FROM CAB", jet::dbFailOnError);
        fixtura::InsertaFila(db(), "CAB", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Estado", 0}, {"cNumero", "654321"}}));
        std::vector<std::pair<int, std::string>> filas = {{807, "1"}};
        filas.insert(filas.end(), c.cajas.begin(), c.cajas.end());
        for (const auto& [caja, valor] : filas)
            fixtura::InsertaFila(db(), "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                                          {{"casilla", std::to_string(caja)}, {"i_valor", valor},
                                                           {"idcasilla", "01"}, {"cNumero", "123456"}}));
        Estado abierta;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            abierta = Lee(f);
            Sale(f);
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        ASSERT_TRUE(hook.Errors().empty());
        ASSERT_FALSE(abierta.empty());
        Compara(abierta, Clicados(c.cajas));
    }
    // A new declaration starts with the exoneration, inafectation and stability questions at "No".
    // Clicked, the agreement's "No" of a domiciled taxpayer opens the benefit's heading and its
    // "other" box before the benefits question is answered; a new declaration, whose "No" is set
    // without its handler, keeps them closed until that question is answered.
    SCOPED_TRACE("Nueva");
    Estado nueva;
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        EligeContribuyente(f);
        nueva = Lee(f);
        Sale(f);
    });
    core::AbrirDeclaracion(0, {});
    ASSERT_TRUE(hook.Errors().empty());
    Estado clicada = Clicados({{803, "0"}, {217, "0"}, {804, "0"}});
    const Estado cerrados = Clicados({{803, "0"}, {217, "0"}, {804, "0"}, {802, "0"}});
    for (const char* n : {"cboBeneficiosTrib", "TxtValor(201)"}) {
        EXPECT_NE(clicada[n], cerrados.at(n)) << n;
        clicada[n] = cerrados.at(n);
    }
    Compara(nueva, clicada);
}

}  // namespace
