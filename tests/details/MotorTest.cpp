// The record entry engine's suite: run against every form description.
#include <gtest/gtest.h>

#include <algorithm>

#include "Motor.h"
#include "common/Sentencias.h"
#include "assistants/FormasCasillas.h"
#include "details/Formas.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

using details::AccionRegistro;
using details::DescripcionRegistro;

class Motor : public ConMotor, public ::testing::WithParamInterface<const DescripcionRegistro*> {
protected:
    const DescripcionRegistro& D() const { return *GetParam(); }
    // A key the marking box takes.
    std::string Tecla() const {
        for (const auto& k : D().cajas)
            if (k.control == Marcadora()) return k.clase == details::ClaseCaja::Monto ? "7" : "A";
        return "A";
    }
    // The name box (its keys mark the form modified), else the first box that marks it.
    std::string Marcadora() const {
        for (const auto& k : D().cajas)
            if (k.clase == details::ClaseCaja::Nombre) return k.control;
        for (const auto& k : D().cajas)
            if (k.marcaModificado) return k.control;
        return "";
    }
    // The amount: the box refused at zero, or else the form's first digits-only box that is not a
    // key (a taxpayer number); "" for a form without one.
    std::string Monto() const {
        for (const auto& v : D().verificaciones)
            if (v.chequeo == details::Chequeo::MontoCero) return v.control;
        for (const auto& k : D().cajas) {
            bool clave = false;
            for (const auto& c : D().claves) clave = clave || c.control == k.control;
            if (k.clase == details::ClaseCaja::Monto && !clave) return k.control;
        }
        return "";
    }
    // A value box and a new value for it: the amount, or the name of a form without one.
    Paso Cambio() const {
        if (!Monto().empty()) return {Monto(), "99"};
        return {Marcadora(), "OTRA"};
    }
    std::string Duplicado() const {
        return D().datoRegistrado.empty() ? std::string(details::kDatoRegistrado) : D().datoRegistrado;
    }
    std::string MensajeCero() const {
        for (const auto& v : D().verificaciones)
            if (v.chequeo == details::Chequeo::MontoCero) return v.mensaje;
        return "";
    }
    // Every input of the form as the user left it.
    std::map<std::string, std::string> Entradas() const {
        std::map<std::string, std::string> e;
        for (const auto& k : D().cajas) e[k.control] = c->Texto(k.control);
        for (const auto& f : D().fechas) e[f.control] = c->Texto(f.control);
        return e;
    }
    // What the box holds when empty.
    std::string Vacia(const std::string& control) const {
        for (const auto& f : D().fechas)
            if (f.control == control) return f.vacia;
        return "";
    }
    // The row numbered n of a numbered form.
    std::map<std::string, std::string> Numerada(int n) {
        return Fila(D().tabla, " WHERE " + D().correlativo + "=?", {static_cast<long long>(n)});
    }
    // The key properties of the row as its list passes them.
    std::map<std::string, std::string> Propiedades(const std::map<std::string, std::string>& fila) const {
        std::map<std::string, std::string> p;
        for (const auto& k : D().claves)
            if (!k.propiedad.empty()) p[k.propiedad] = fila.at(vb::LCase(k.columna));
        for (const auto& o : D().propiedades) p[o.nombre] = o.columna.empty() ? "" : fila.at(vb::LCase(o.columna));
        return p;
    }
    void EsperaCaja(const std::string& texto, int icono = ui::vbCritical) {
        ASSERT_FALSE(cajas->Records().empty());
        EXPECT_EQ(cajas->Last().prompt, texto);
        // A form of several boxes is titled for the box it was opened for.
        EXPECT_EQ(cajas->Last().title, D().captionDe ? D().captionDe(*m) : D().caption);
        EXPECT_EQ(cajas->Last().icon, icono);
    }
};

TEST_P(Motor, ANewRecordSavedClearsTheFormKeepsItOpenAndFocusesTheFirstInput) {
    Abre(D());
    Hace(Valido(D()));
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    ASSERT_EQ(Filas(D().tabla), 1);
    const auto fila = Fila(D().tabla);
    EXPECT_EQ(fila.at("cnumero"), "000000");
    EXPECT_EQ(fila.at("tip_doc_d"), "6");
    EXPECT_EQ(fila.at("doc_id_d"), RucDeclarante());
    EXPECT_EQ(fila.at("periodo"), "2007");
    EXPECT_EQ(fila.at("formulario"), "0941");
    for (const auto& [control, texto] : Entradas())
        EXPECT_EQ(texto, Vacia(control)) << control;
    // No kind is left chosen, unless the form's own lists choose one when they lose their choice
    // (its own cases); the kind's name and the number's length follow the kind.
    if (!D().tipoDoc.empty()) {
        const int tipo = c->ListIndex(D().tipoDoc);
        const std::string item = c->Item(D().tipoDoc, tipo);
        if (!D().alElegir) {
            EXPECT_EQ(tipo, -1);
            EXPECT_EQ(c->Get(D().numDoc).maxLength, tipo < 0 ? 0 : static_cast<int>(vb::Val(vb::Mid(item, 68, 2))));
        }
        EXPECT_EQ(c->Texto(D().descDoc), tipo < 0 ? "" : vb::Mid(item, 8, 60));
    }
    for (const auto& g : D().opciones) EXPECT_EQ(c->Opcion(g.nombre), -1) << g.nombre;
    if (!D().primerControl.empty()) {
        EXPECT_EQ(c->foco, D().primerControl);
    }
    EXPECT_FALSE(c->descargado);
    EXPECT_FALSE(c->ocupadoAlFinal);
    // Nothing typed since: Salir closes without a question.
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_TRUE(cajas->Records().empty());
}

TEST_P(Motor, GrabarRefusesADuplicateKeyAndWritesNothing) {
    Abre(D());
    Hace(Valido(D()));
    m->CmdGrabar_Click();
    const auto antes = Fila(D().tabla);
    Hace(Cambia(Valido(D()), {Cambio()}));
    const auto escrito = Entradas();
    m->CmdGrabar_Click();
    if (!D().correlativo.empty()) {
        // A numbered form has no duplicate: the same record again is a second row, numbered next.
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        ASSERT_EQ(Filas(D().tabla), 2);
        EXPECT_EQ(Numerada(1), antes);
        auto segunda = Numerada(2);
        ASSERT_FALSE(segunda.empty());
        for (const auto& v : D().valores)
            if (v.control == Cambio().control) segunda[vb::LCase(v.columna)] = antes.at(vb::LCase(v.columna));
        segunda[vb::LCase(D().correlativo)] = "1";
        EXPECT_EQ(segunda, antes);
        EXPECT_FALSE(c->descargado);
        return;
    }
    EsperaCaja(Duplicado());
    EXPECT_EQ(Filas(D().tabla), 1);
    EXPECT_EQ(Fila(D().tabla), antes);
    EXPECT_EQ(Entradas(), escrito);
    EXPECT_FALSE(c->descargado);
}

TEST_P(Motor, SalirClosesAtOnceWhenNothingMarkedTheForm) {
    Abre(D());
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_TRUE(cajas->Records().empty());
    EXPECT_EQ(Filas(D().tabla), 0);
}

TEST_P(Motor, SalirAsksTheSaveQuestionAndEachAnswerDoesItsPart) {
    Abre(D());
    Hace({{Marcadora(), Tecla()}});
    cajas->Answer(ui::vbCancel);
    m->CmdCancelar_Click();
    EsperaCaja(details::kPreguntaGuardar, ui::vbQuestion);
    EXPECT_EQ(cajas->Last().buttons, ui::vbYesNoCancel);
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(c->Texto(Marcadora()), Tecla());

    cajas->Answer(ui::vbNo);
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Filas(D().tabla), 0);

    // Yes with a valid record: written, and the form closes.
    Abre(D());
    Hace(Valido(D()));
    cajas->Clear();
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Filas(D().tabla), 1);
    EXPECT_EQ(cajas->Records().size(), 1u);

    // Yes with an invalid record: Valida's message, the form stays open.
    Abre(D());
    Hace({{Marcadora(), Tecla()}});
    cajas->Clear();
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    EXPECT_EQ(cajas->Records().size(), 2u);
    std::vector<std::string> mensajes;
    for (const auto& v : D().verificaciones) mensajes.push_back(v.mensaje);
    EXPECT_NE(std::find(mensajes.begin(), mensajes.end(), cajas->Last().prompt), mensajes.end()) << cajas->Last().prompt;
    EXPECT_EQ(Filas(D().tabla), 1);   // the record the first Yes saved
    EXPECT_FALSE(c->descargado);
}

TEST_P(Motor, SalirYesOnADuplicateKeyIsRefusedAsGrabarRefusesIt) {
    Abre(D());
    Hace(Valido(D()));
    m->CmdGrabar_Click();
    const auto antes = Fila(D().tabla);
    Hace(Cambia(Valido(D()), {Cambio()}));
    cajas->Answer(ui::vbYes);
    m->CmdCancelar_Click();
    if (!D().correlativo.empty()) {
        // A numbered form: Yes adds the record under the next number and closes.
        EXPECT_EQ(cajas->Records().size(), 1u);
        EXPECT_TRUE(c->descargado);
        EXPECT_EQ(Numerada(1), antes);
        ASSERT_EQ(Filas(D().tabla), 2);
        for (const auto& v : D().valores)
            if (v.control == Cambio().control) {
                EXPECT_EQ(Numerada(2).at(vb::LCase(v.columna)), Cambio().valor);
            }
        return;
    }
    EsperaCaja(Duplicado());
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Fila(D().tabla), antes);
    EXPECT_EQ(c->Texto(Cambio().control), Cambio().valor);
}

TEST_P(Motor, ModifyModeLoadsLocksTheKeySavesAndCloses) {
    Abre(D());
    Hace(Valido(D()));
    m->CmdGrabar_Click();
    const auto fila = Fila(D().tabla);
    Abre(D(), AccionRegistro::Modificar, Propiedades(fila));
    for (const auto& b : D().bloqueados) {
        EXPECT_FALSE(c->Enabled(b)) << b;
        EXPECT_TRUE(c->Get(b).caraBoton) << b;
    }
    for (const auto& v : D().valores) {
        if ((v.aplica && !v.aplica(*m)) || v.muestra) continue;   // shown by the form's own rule
        const std::string esperado = fila.at(vb::LCase(v.columna));
        if (v.lectura == details::Lectura::Opcion)
            EXPECT_EQ(m->Lee(v.control, v.lectura), esperado) << v.control;
        else if (v.lectura == details::Lectura::CodigoInicial || v.lectura == details::Lectura::CodigoFinal)
            EXPECT_EQ(vb::Val(m->Lee(v.control, v.lectura)), vb::Val(esperado)) << v.control;
        else
            EXPECT_EQ(c->Texto(v.control), esperado == "<null>" ? Vacia(v.control) : esperado) << v.control;
    }
    if (!D().numDoc.empty()) {
        EXPECT_EQ(c->Texto(D().numDoc), RucTercero());
    }
    if (!D().tipoDoc.empty()) {
        ASSERT_GE(c->ListIndex(D().tipoDoc), 0);
        EXPECT_EQ(c->Item(D().tipoDoc, c->ListIndex(D().tipoDoc)).substr(0, 2), "06");
    }
    // The amount (or the name) changed and saved: the form closes, the one row holds it.
    const Paso cambio = {Cambio().control, Monto().empty() ? "NUEVA" : "25"};
    c->Enfoca(cambio.control);
    for (size_t i = c->Texto(cambio.control).size(); i > 0; --i) c->Tecla(cambio.control, 8);
    Hace({cambio});
    m->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_TRUE(c->descargado);
    EXPECT_EQ(Filas(D().tabla), 1);
    auto despues = Fila(D().tabla);
    std::string columnaMonto;
    for (const auto& v : D().valores)
        if (v.control == cambio.control) columnaMonto = vb::LCase(v.columna);
    EXPECT_EQ(despues.at(columnaMonto), cambio.valor);
    despues[columnaMonto] = fila.at(columnaMonto);
    EXPECT_EQ(despues, fila);
}

// The open declaration is marked changed by every row the form writes (new and modified), and by
// nothing else: opening, leaving, a refused save, a refused duplicate, loading a record.
TEST_P(Motor, OnlyARowWrittenMarksTheOpenDeclaration) {
    Grabacion g;
    const auto marcas = [&g] { return std::count(g.llamadas.begin(), g.llamadas.end(), "MarcaCambio"); };
    EnDeclaracion(g, [&] {
        Abre(D());
        m->CmdCancelar_Click();
        Abre(D());
        Hace({{Marcadora(), Tecla()}});
        m->CmdGrabar_Click();
        EXPECT_FALSE(cajas->Records().empty());   // refused by a check
        cajas->Answer(ui::vbNo);
        m->CmdCancelar_Click();
        EXPECT_EQ(marcas(), 0);
        Abre(D());
        Hace(Valido(D()));
        m->CmdGrabar_Click();
        ASSERT_EQ(Filas(D().tabla), 1);
        EXPECT_EQ(marcas(), 1);
        if (D().correlativo.empty()) {
            Hace(Cambia(Valido(D()), {Cambio()}));
            m->CmdGrabar_Click();
            EsperaCaja(Duplicado());
            EXPECT_EQ(marcas(), 1);
        }
        Abre(D(), AccionRegistro::Modificar, Propiedades(Fila(D().tabla)));
        EXPECT_EQ(marcas(), 1);
        m->CmdGrabar_Click();
        EXPECT_TRUE(c->descargado) << cajas->Last().prompt;
        EXPECT_EQ(marcas(), 2);
    });
}

TEST_P(Motor, ChoosingAKindEmptiesTheNumberAndSetsItsLength) {
    if (D().tipoDoc.empty()) GTEST_SKIP() << "the form has no document kind";
    Abre(D());
    Hace({{D().tipoDoc, "06"}, {D().numDoc, "2010"}});
    const int ruc = c->ListIndex(D().tipoDoc);
    EXPECT_EQ(c->Get(D().numDoc).maxLength, 11);
    EXPECT_EQ(c->Texto(D().numDoc), "2010");
    EXPECT_EQ(vb::Trim(c->Texto(D().descDoc)), vb::Trim(c->Item(D().tipoDoc, ruc).substr(7, 60)));
    Hace({{D().tipoDoc, "01"}});
    EXPECT_EQ(c->Texto(D().numDoc), "");
    EXPECT_EQ(c->Get(D().numDoc).maxLength, static_cast<int>(vb::Val(c->Item(D().tipoDoc, c->ListIndex(D().tipoDoc)).substr(67, 2))));
    EXPECT_EQ(c->Get(D().numDoc).maxLength, 8);
}

TEST_P(Motor, AnImpossibleDateIsRefusedAsSoonAsItIsComplete) {
    for (const auto& f : D().fechas) {
        if (!f.vigilada) continue;
        SCOPED_TRACE(f.control);
        Abre(D());
        cajas->Clear();
        Hace({{f.control, "31/02/200"}});
        EXPECT_TRUE(cajas->Records().empty());
        Hace({{f.control, "7"}});
        EsperaCaja(f.mensaje);
        EXPECT_EQ(c->foco, f.control);
        EXPECT_EQ(c->Texto(f.control), "31/02/2007");
    }
}

TEST_P(Motor, AnAmountOfZerosIsRefusedAndLeadingZerosAreDropped) {
    if (MensajeCero().empty()) GTEST_SKIP() << "the form refuses no amount of zero";
    Abre(D());
    Hace(Cambia(Valido(D()), {{Monto(), "000"}}));
    c->foco.clear();
    m->CmdGrabar_Click();
    EsperaCaja(MensajeCero());
    EXPECT_EQ(c->foco, D().refusaSinFoco ? "" : Monto());
    EXPECT_EQ(Filas(D().tabla), 0);
    c->Tecla(Monto(), 8);
    c->Tecla(Monto(), 8);
    c->Tecla(Monto(), 8);
    Hace({{Monto(), "000150"}});
    m->CmdGrabar_Click();
    ASSERT_EQ(Filas(D().tabla), 1);
    for (const auto& v : D().valores) {
        if (v.control == Monto()) {
            // An amount is stored as its whole number, or as typed where it may hold decimals.
            EXPECT_EQ(Fila(D().tabla).at(vb::LCase(v.columna)), v.lectura == details::Lectura::TextoSinBlancos ? "000150" : "150");
        }
    }
}

TEST_P(Motor, PastingIsRefusedInEveryBoxThatRefusesIt) {
    Abre(D());
    for (const auto& k : D().cajas) {
        if (k.pegado == details::Pegado::Libre || !c->Enabled(k.control)) continue;
        c->Tecla(k.control, 22);
        EXPECT_EQ(c->Texto(k.control), "") << k.control;
    }
}

TEST_P(Motor, AFailingStatementShowsTheStandardBoxAndLeavesTheFormOpenWithItsInputs) {
    Abre(D());
    Hace(Valido(D()));
    const auto escrito = Entradas();
    db().Execute("DROP TABLE " + D().tabla);
    m->CmdGrabar_Click();
    ASSERT_FALSE(cajas->Records().empty());
    EXPECT_EQ(cajas->Last().title, std::string(common::kTituloSql));
    EXPECT_EQ(cajas->Last().prompt.rfind(std::string(common::kTextoErrorNumero), 0), 0u) << cajas->Last().prompt;
    EXPECT_EQ(cajas->Last().icon, ui::vbCritical);
    EXPECT_FALSE(c->descargado);
    EXPECT_EQ(Entradas(), escrito);
    EXPECT_FALSE(c->ocupadoAlFinal);
}

std::string Nombre(const ::testing::TestParamInfo<const DescripcionRegistro*>& i) { return i.param->clave; }

std::vector<const DescripcionRegistro*> Todas() {
    std::vector<const DescripcionRegistro*> v = details::TodasLasFormas();
    for (const DescripcionRegistro* d : assistants::Formas()) v.push_back(d);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Formas, Motor, ::testing::ValuesIn(Todas()), Nombre);

}  // namespace
}  // namespace pruebas
