// The regime questions as a declaration opens, through the real window: a stored declaration
// opened for modification shows the options, legal-code combos and boxes of its exoneration,
// inafectation, tax-benefit, stability, mining and hydrocarbon answers as the same answers, clicked
// on a new declaration, leave them (in the window and in the model that the completeness check
// and the consistency rules read), with the Amazon tab shown or hidden alike and the same
// completeness message on a click on another main tab; a new declaration shows them as its first
// answers close them. A box that its answer closes opens empty, so no text can be typed, stored and
// printed beside an answer that closes it; a stored exonerated declaration reaches every main tab,
// validates and saves as it did when its answers were clicked.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ConVentana.h"
#include "form/Frm943.h"
#include "form/FrmConsist.h"
#include "core/Enrutador.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/MultiLineTextBox.h"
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
    {878, "OptITF"},          {821, "OptActEco"},        {829, "OptAlquileres"},   {803, "OptTipoCont"},
    {217, "OptInafectacion"}, {819, "OptDonaciones"},    {804, "OptConvEstab"},    {813, "OptContMonExt"},
    {816, "OptDecPagMonExt"}, {802, "OptBeneficiosTrib"}, {822, "OptMineria"},     {820, "OptHidrocarburos"},
};
const std::map<int, std::string> kCombos = {
    {210, "cboBaseLegalExonera"}, {221, "cboBaseLegalInafecta"}, {199, "cboBeneficiosTrib"},
};

// What the comparison reads: the options of the four questions and of the two currency
// questions, the three legal-code combos and the boxes the answers open and close.
const char* const kOpciones[] = {
    "OptTipoCont(0)",     "OptTipoCont(1)",     "OptInafectacion(0)", "OptInafectacion(1)",
    "OptBeneficiosTrib(0)", "OptBeneficiosTrib(1)", "OptConvEstab(0)",  "OptConvEstab(1)",
    "OptContMonExt(0)",   "OptContMonExt(1)",   "OptDecPagMonExt(1)", "OptDecPagMonExt(2)",
};
const int kCajas[] = {201, 216, 222, 224, 228, 275, 276, 277};
// The questions whose answers it reads. The currency questions are left out: the demo declarations
// store their answers beside an agreement "No", which the loading sets back in their closed groups.
const char* const kRespuestas[] = {"OptITF",        "OptActEco",         "OptAlquileres", "OptTipoCont",
                                   "OptInafectacion", "OptDonaciones",   "OptConvEstab",  "OptBeneficiosTrib",
                                   "OptMineria",    "OptHidrocarburos"};

// Every control of the comparison by name: enabled or not as the window shows it (within its
// frames) and in the model's own state, a box with its text, each question's answer, whether the
// Amazon tab is shown, and the message of a click on another main tab.
using Estado = std::map<std::string, std::string>;

std::string Habilitado(bool b) { return b ? "habilitado" : "deshabilitado"; }
std::string Habilitado(bool ventana, bool modelo) {
    return "ventana " + Habilitado(ventana) + ", modelo " + Habilitado(modelo);
}

void Activa(Frm943& f) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
}

Estado Lee(Frm943& f) {
    auto& m = f.Modelo();
    Estado e;
    for (const std::string n : kOpciones) {
        const std::string grupo = n.substr(0, n.find('('));
        const int indice = n[n.find('(') + 1] - '0';
        e[n] = Habilitado(f.Widget(n)->isEnabled(), m.Opcion(grupo).Enabled(indice));
    }
    for (const auto& [caja, nombre] : kCombos) e[nombre] = Habilitado(f.Widget(nombre)->isEnabled(), m.Combo(nombre).Enabled());
    for (int n : kCajas)
        e["TxtValor(" + std::to_string(n) + ")"] =
            Habilitado(f.TxtValor(n)->isEnabled(), m.TxtValor(n).Enabled()) + ", texto \"" + m.TxtValor(n).Texto() + "\"";
    for (const char* grupo : kRespuestas) e[grupo] = "respuesta " + std::to_string(m.Opcion(grupo).Seleccion());
    e["Amazonía y Frontera"] = m.Tab("SSTab2").TabVisible(3) ? "visible" : "oculta";
    Activa(f);
    ui::MsgBoxScript guion;
    ClicPestana(f.Tab("SSTab1"), 1);
    e["clic en Estados Financieros"] = guion.Records().empty() ? "sin mensaje" : guion.Records().front().prompt;
    return e;
}

using Filas = std::vector<std::pair<int, std::string>>;

// One stored declaration: its answers, codes and texts as the save stores them (box, text), in the
// order a user gives them on the form (each question, then its legal code, then its boxes).
struct Caso {
    const char* nombre;
    Filas cajas;
};

// The answers every case gives before its own, so that the completeness check reaches the
// questions of the cases: the ITF, trial-balance and rental questions, all "No".
const Filas kComunes = {{878, "0"}, {821, "0"}, {829, "0"}};

const Caso kCasos[] = {
    // As both demo declarations: every question answered "No", with the foreign-currency and
    // currency rows they carry.
    {"TodoNo", {{803, "0"}, {217, "0"}, {819, "0"}, {804, "0"}, {813, "0"}, {816, "1"}, {802, "0"}}},
    {"ExoneracionSiOtros", {{803, "1"}, {210, "4"}, {216, "LEY 12345"}}},
    {"ExoneracionSiUniversidad", {{803, "1"}, {210, "3"}}},
    {"InafectacionSiOtros", {{217, "1"}, {221, "6"}, {222, "ORDENANZA 77"}}},
    {"BeneficiosSiOtros", {{803, "0"}, {217, "0"}, {819, "0"}, {804, "0"}, {802, "1"}, {199, "9"}, {201, "PROMOCION"}}},
    {"BeneficiosSiAgrario", {{803, "0"}, {217, "0"}, {819, "0"}, {804, "0"}, {802, "1"}, {199, "1"}}},
    {"ConvenioSiMonedaExtranjera",
     {{803, "0"}, {217, "0"}, {819, "0"}, {804, "1"}, {224, "01234567"}, {813, "1"}, {816, "2"}}},
    {"ConvenioSiSinMonedaExtranjera", {{803, "0"}, {217, "0"}, {819, "0"}, {804, "1"}, {224, "0123456"}, {813, "0"}}},
    {"ConvenioSiHidrocarburos",
     {{803, "0"}, {217, "0"}, {819, "0"}, {804, "1"}, {224, "01234567"}, {813, "0"}, {820, "1"}, {275, "1"},
      {276, "2"}, {277, "3"}}},
    // Texts stored beside the answers that close their boxes, as the form let a user type them
    // before those boxes started closed: the user cannot type them now.
    {"TodoNoConTextos",
     {{803, "0"}, {216, "LEY 999"}, {217, "0"}, {222, "ORDENANZA 5"}, {819, "0"}, {804, "0"}, {224, "01234567"},
      {228, "3"}, {275, "1"}, {276, "2"}, {277, "3"}, {802, "0"}, {201, "PROMOCION"}}},
};

// The window's button of an answer ("OptDecPagMonExt" "2": "OptDecPagMonExt(2)").
std::string Boton(const std::string& grupo, const std::string& valor) { return grupo + "(" + valor + ")"; }

// The other button of a question: the one clicked first when the answer is already set, so that
// the answer is given by its own click and its handler runs.
std::string Otro(const std::string& grupo, const std::string& valor) {
    if (grupo == "OptDecPagMonExt") return valor == "1" ? "2" : "1";
    return valor == "1" ? "0" : "1";
}

// The identification page that holds a control, brought to the front with a click on its tab.
void EnFrente(Frm943& f, QWidget* w) {
    ui::TabControl* t = f.Tab("SSTab2");
    for (int i = 0; i < 6; ++i)
        if (t->Page(i)->isAncestorOf(w) && t->Tab() != i) ClicPestana(t, i);
}

// Chooses the item of a legal code as the user does: the list opened with a click, the arrow
// keys down to the item, Enter.
void EligeCodigo(Frm943& f, const std::string& nombre, const std::string& codigo) {
    auto* c = dynamic_cast<ui::ComboBox*>(f.Widget(nombre));
    ASSERT_NE(c, nullptr);
    EnFrente(f, c);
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

// Types a text into a box as the user does: a click into it, the text, Tab. A box that the
// answers keep closed takes no focus, and so no text.
void Teclea(Frm943& f, ui::TextBox* caja, const std::string& texto) {
    EnFrente(f, caja);
    Clic(caja);
    if (QApplication::focusWidget() != caja) return;
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(caja, QString::fromStdString(texto));
    QTest::keyClick(caja, Qt::Key_Tab);
    QApplication::processEvents();
}

// A new declaration of kRucNueva, its taxpayer chosen from the keyboard in its list.
void EligeContribuyente(Frm943& f) {
    auto& m = f.Modelo();
    Activa(f);
    ASSERT_EQ(QApplication::focusWidget(), f.Widget("CmbRuc"));
    // The taxpayers passed on the way that already have a declaration are refused with a message.
    ui::MsgBoxScript avisos;
    for (int i = 0; i < 20 && m.sRuc != kRucNueva; ++i) {
        QTest::keyClick(f.Widget("CmbRuc"), Qt::Key_Down);
        QApplication::processEvents();
    }
    ASSERT_EQ(m.sRuc, kRucNueva);
}

// The stored rows given on the form, in their order: an answer already set is given again (its
// other button first), a code chosen from its combo, a text typed into its box. A button or a box
// that the answers before it closed takes no click and no text, as the user's do not.
void Responde(Frm943& f, const Filas& cajas) {
    auto& m = f.Modelo();
    for (const auto& [caja, valor] : cajas) {
        if (auto p = kPreguntas.find(caja); p != kPreguntas.end()) {
            const std::string& grupo = p->second;
            QWidget* boton = f.Widget(Boton(grupo, valor));
            EnFrente(f, boton);
            if (m.Opcion(grupo).Valor(std::stoi(valor))) Clic(f.Widget(Boton(grupo, Otro(grupo, valor))));
            Clic(boton);
        } else if (auto c = kCombos.find(caja); c != kCombos.end()) {
            EligeCodigo(f, c->second, valor);
        } else {
            Teclea(f, f.TxtValor(caja), valor);
        }
    }
}

// Leaves the form without saving.
void Sale(Frm943& f) {
    ui::MsgBoxScript guion;
    guion.Answer(ui::vbNo);
    f.CmdCancelar()->click();
}

// The state the answers leave when clicked on a new declaration, after the common ones.
Estado Clicados(const Filas& cajas) {
    Estado e;
    ui::ModalHook hook;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        EligeContribuyente(f);
        ui::MsgBoxScript mensajes;
        Responde(f, kComunes);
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

// "&Grabar" clicked: true when the declaration was stored, as its closing notice says.
bool Graba(Frm943& f) {
    ui::MsgBoxScript guion;
    Clic(f.CmdGrabar());
    const std::string& aviso = guion.Last().prompt;
    EXPECT_TRUE(aviso == "La información de la declaración fue grabada correctamente." ||
                aviso == "La infomación de la declaración fue grabada con inconsistencias. En estas condiciones no "
                         "podrá ser enviada a KOVRA.")
        << aviso;
    return !f.Modelo().AlgunCambio && guion.Last().icon != ui::vbCritical && !aviso.empty();
}

// The only declaration of the database: kRuc's, with the rows of the case after the domicile
// and the common answers.
void Guarda(jet::Database& db, const Caso& c) {
    db.Execute("DELETE FROM DET", jet::dbFailOnError);
    db.Execute("DELETE FROM CAB", jet::dbFailOnError);
    fixtura::InsertaFila(db, "CAB", fixtura::Con(fixtura::Clave(fixtura::kRuc), {{"Estado", 0}, {"cNumero", "654321"}}));
    Filas filas = {{807, "1"}};
    filas.insert(filas.end(), kComunes.begin(), kComunes.end());
    filas.insert(filas.end(), c.cajas.begin(), c.cajas.end());
    for (const auto& [caja, valor] : filas)
        fixtura::InsertaFila(db, "DET", fixtura::Con(fixtura::Clave(fixtura::kRuc),
                                                    {{"casilla", std::to_string(caja)}, {"i_valor", valor},
                                                     {"idcasilla", "01"}, {"cNumero", "123456"}}));
}

TEST_F(EstadosPreguntas, AnOpenedDeclarationShowsWhatItsAnswersLeaveOpen) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nombre);
        Guarda(db(), c);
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
        Responde(f, kComunes);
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

// Texts stored beside the answers that close their boxes: "&Grabar" stores no row for them, as
// for the same answers clicked.
TEST_F(EstadosPreguntas, ASaveStoresNoTextOfABoxItsAnswerCloses) {
    const Caso& caso = kCasos[std::size(kCasos) - 1];
    ASSERT_STREQ(caso.nombre, "TodoNoConTextos");
    Guarda(db(), caso);
    const std::string cajas = "('201', '216', '222', '224', '228', '275', '276', '277')";
    ASSERT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE casilla IN " + cajas), 8);
    ui::ModalHook hook;
    bool visto = false;
    hook.ThenAs<Frm943>([&](Frm943& f) {
        visto = true;
        Activa(f);
        EXPECT_TRUE(Graba(f));
        Sale(f);
    });
    core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
    EXPECT_TRUE(visto);
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE casilla IN " + cajas), 0);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE casilla='803' AND i_valor='0'"), 1);
}

// ---- a stored exonerated declaration, saved and opened again --------------------------------------

// "&Validar" clicked: the messages shown and the inconsistency list's text when it shows.
std::vector<std::string> Valida(Frm943& f) {
    std::vector<std::string> v;
    ui::ModalHook lista;
    lista.ThenAs<form::FrmConsist>([&](form::FrmConsist& c) {
        v.push_back(c.TxtPreliminar().Text());
        c.close();
    });
    ui::MsgBoxScript guion;
    Clic(f.CmdValidar());
    for (const auto& r : guion.Records()) v.push_back(r.prompt);
    return v;
}

// A click on each main tab that the answers leave open, in turn: each comes to the front without a
// message.
void RecorrePestanas(Frm943& f) {
    Activa(f);
    for (int tab = 1; tab <= 6; ++tab) {
        if (!f.Modelo().Tab("SSTab1").TabOpen(tab)) continue;
        SCOPED_TRACE(tab);
        ui::MsgBoxScript guion;
        ClicPestana(f.Tab("SSTab1"), tab);
        EXPECT_TRUE(guion.Records().empty()) << guion.Last().prompt;
        EXPECT_EQ(f.Tab("SSTab1")->Tab(), tab);
    }
    ClicPestana(f.Tab("SSTab1"), 0);
}

// The declaration's box rows as "&Grabar" left them, sorted.
std::vector<std::string> Guardadas(jet::Database& db) {
    std::vector<std::string> v = fixtura::Filas(db, "DET");
    std::sort(v.begin(), v.end());
    return v;
}

// The demo declaration made exonerated by its legal basis "Otros - Especifique" with box 216, its
// missing answers given, validated and saved with "&Grabar"; opened again, it goes to every main
// tab, validates with the same lines and, saved unchanged, stores the same rows.
TEST_F(EstadosPreguntas, AStoredExoneratedDeclarationOpensAsItsAnswersWereClicked) {
    fixtura::DeclaracionGuardada(db());
    const auto abre = [&](const std::function<void(Frm943&)>& accion) {
        ui::ModalHook hook;
        bool visto = false;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            accion(f);
            Sale(f);
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
    };
    std::vector<std::string> lineas, filas;
    abre([&](Frm943& f) {
        Activa(f);
        Responde(f, {{821, "1"}, {829, "0"}, {803, "0"}, {803, "1"}, {210, "4"}, {216, "LEY 12345"}});
        for (const char* boton : {"OptReorganizacion(0)", "OptItan(0)"}) {
            EnFrente(f, f.Widget(boton));
            Clic(f.Widget(boton));
        }
        // The accountant's number of the demo is not a valid one.
        ui::MsgBoxScript guion;
        ClicPestana(f.Tab("SSTab1"), 5);
        ASSERT_TRUE(guion.Records().empty()) << guion.Last().prompt;
        Teclea(f, f.TxtValor(208), "20100070970");
        ASSERT_EQ(f.Modelo().TxtValor(208).Texto(), "20100070970");
        RecorrePestanas(f);
        lineas = Valida(f);
        ASSERT_TRUE(Graba(f));
        filas = Guardadas(db());
    });
    ASSERT_FALSE(lineas.empty());
    ASSERT_FALSE(filas.empty());
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE casilla='216' AND i_valor='LEY 12345'"), 1);
    EXPECT_EQ(fixtura::Cuenta(db(), "SELECT * FROM DET WHERE casilla IN ('804', '802', '217', '819')"), 0);
    abre([&](Frm943& f) {
        RecorrePestanas(f);
        EXPECT_EQ(Valida(f), lineas);
        ASSERT_TRUE(Graba(f));
        EXPECT_EQ(Guardadas(db()), filas);
    });
}

}  // namespace
