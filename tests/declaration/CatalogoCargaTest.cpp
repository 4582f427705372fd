// The loading and the storing of box values follow the box catalogue for every box number: a
// stored value reaches the element its row names, in its row's form, and a value is stored in its
// row's stored form (a box without a row: an amount in its entry field, a whole number stored); an
// answer box stores the answer of the control its row names, and opening sets that answer back.
#include <gtest/gtest.h>

#include "Fixtura.h"
#include "common/Casillas.h"
#include "model/Declaracion.h"
#include "vb/vb.h"

using model::Declaracion;
using model::DeclaracionModelo;
using core::Prog;
using M = common::Muestra;

namespace {

class CatalogoCarga : public fixtura::ConInstalacion {
protected:
    std::string Tres(int n) {
        char t[8];
        std::snprintf(t, sizeof t, "%03d", n);
        return t;
    }
};

// What a loaded value shows in the box's entry field, by the row's form.
std::string EnCaja(M forma, const std::string& valor) {
    switch (forma) {
    case M::Miles: return valor == "-1234" ? "-1,234" : valor;
    case M::Parentesis: return "(1,234)";
    case M::ConSigno: return "(1,234)";
    case M::Digitos: return "1234";
    case M::TalCual: return valor;
    default: return "x";   // the entry field is left alone
    }
}

TEST_F(CatalogoCarga, EveryStoredBoxIsShownWhereAndAsItsRowSays) {
    DeclaracionModelo m;
    Declaracion d(m, db());
    int cambios = 0;
    for (int n = 1; n <= 999; ++n) {
        const common::Casilla& c = common::FichaCasilla(n);
        const bool caja = DeclaracionModelo::TieneCasilla(n);
        ASSERT_EQ(caja, c.TieneCaja()) << n;
        const std::string valor = c.muestra == M::Fecha           ? "20070315"
                                  : c.muestra == M::Rectificacion ? "10"
                                  : c.muestra == M::Combo         ? "7"
                                                                  : "-1234";
        if (caja) m.TxtValor(n).SetTexto("x");
        m.OnCambioCasilla = [&](int) { ++cambios; };
        cambios = 0;
        if (c.muestra == M::Combo) {
            m.Combo(c.control).Clear();
            m.Combo(c.control).AddItem("OTRO" + std::string(30, ' ') + "2");
            m.Combo(c.control).AddItem("ESTE" + std::string(30, ' ') + "7");
        }
        d.MuestraCasilla(Tres(n), valor);
        if (caja) {
            EXPECT_EQ(m.TxtValor(n).Texto(), EnCaja(c.muestra, valor)) << "box " << n;
        } else {
            EXPECT_EQ(cambios, 0) << "box " << n << " has no entry field";
        }
        switch (c.muestra) {
        case M::Combo: EXPECT_EQ(m.Combo(c.control).ListIndex(), 1) << n; break;
        case M::Fecha: EXPECT_EQ(m.Campo(c.control).Texto(), "15/03/2007") << n; break;
        case M::Campo: EXPECT_EQ(m.Campo(c.control).Texto(), valor) << n; break;
        case M::Ubigeo:
            EXPECT_EQ(m.Campo(c.control).Texto(), valor) << n;
            EXPECT_EQ(Prog().gsUbigeo, valor) << n;
            break;
        case M::DetallePyG: EXPECT_EQ(DeclaracionModelo::gaDetallePyG(c.celda, n), valor) << n; break;
        case M::FormaPago: EXPECT_EQ(m.FormaDePagoVXQ1.formapago(), valor) << n; break;
        case M::Rectificacion:
            EXPECT_EQ(m.Opcion("OptRectifica").Seleccion(), 1) << n;
            EXPECT_EQ(m.Check("ChkRenta").Valor(), 1) << n;
            break;
        default: break;
        }
        if (c.respuesta) {
            EXPECT_EQ(m.sCas(n), valor) << "box " << n;
        } else {
            EXPECT_THROW(m.sCas(n), std::out_of_range) << "box " << n << " keeps no answer";
        }
    }
}

// A sent declaration is read-only: every box the save writes is locked, but for the assisted boxes
// whose rows keep them open, so that their assistants show the sent detail.
TEST_F(CatalogoCarga, ASentDeclarationLocksEveryBoxButTheAssistedOnesItsRowsKeepOpen) {
    fixtura::DeclaracionesEnviadas(db());
    DeclaracionModelo m;
    Declaracion d(m, db());
    d.servicios.ActualizaBarraEstado = nullptr;
    m.iAccion = 1;
    m.sRuc = fixtura::kRucEnv;
    m.sRazon = fixtura::kNombreEnv;
    m.bHistorico = true;
    m.sCorrel = "002";
    m.sNumControl = "999";
    d.Form_Load();
    int abiertas = 0;
    for (int n : m.aCasillas) {
        const common::Casilla& c = common::FichaCasilla(n);
        if (c.abiertaEnviada) ++abiertas;
        EXPECT_EQ(m.TxtValor(n).Locked(), c.soloLectura || !c.abiertaEnviada) << "box " << n;
    }
    EXPECT_GT(abiertas, 0);
}

TEST_F(CatalogoCarga, EveryBoxIsStoredInTheFormOfItsRow) {
    DeclaracionModelo m;
    m.sPeriodo = Prog().gsPeriodo;
    m.sFormulario = Prog().gsFormulario;
    Declaracion d(m, db());
    for (int n = 1; n <= 999; ++n) {
        const common::Guarda forma = common::FichaCasilla(n).guarda;
        const std::string valor = " 1,234.5";
        ASSERT_TRUE(d.GrabaCasillaDet(Tres(n), valor, fixtura::kRuc, Prog().gsPeriodo)) << n;
        jet::Recordset rs = db().OpenRecordset("SELECT i_valor FROM DET WHERE DOC_ID_D=? AND PERIODO=? AND CASILLA=?",
                                               jet::dbOpenSnapshot, {fixtura::kRuc, Prog().gsPeriodo, Tres(n)});
        ASSERT_FALSE(rs.Eof()) << n;
        const std::string guardado = rs["i_valor"].toText();
        switch (forma) {
        case common::Guarda::Entero: EXPECT_EQ(guardado, "1235") << "box " << n; break;
        case common::Guarda::TalCual: EXPECT_EQ(guardado, valor) << "box " << n; break;
        case common::Guarda::Porcentaje:
            EXPECT_EQ(guardado, "1234.50") << "box " << n;
            EXPECT_EQ(m.TxtValor(n).Texto(), "1234.50") << "box " << n << " shows what was stored";
            break;
        }
    }
}

}  // namespace

namespace {

// Every answer box mirrors a control of the form: each answer the control can give is the text
// the save stores, and that text, stored and read back, sets the same answer again.
TEST(CatalogoRespuestas, EveryAnswerOfAMirroredControlIsStoredAndComesBack) {
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        if (c.espejo == common::Espejo::Ninguno) continue;
        const int n = c.numero;
        ASSERT_EQ(c.Ultima(), n) << "an answer box is a row of its own";
        DeclaracionModelo vacia;
        switch (c.espejo) {
        case common::Espejo::Opcion:
        case common::Espejo::Letra: {
            for (const auto& b : vacia.Opcion(c.control).Botones()) {
                DeclaracionModelo a;
                a.Opcion(c.control).Limpia();
                EXPECT_EQ(a.Respuesta(n), "") << n;
                a.Opcion(c.control).Selecciona(b.indice);
                const std::string texto = a.Respuesta(n);
                const std::string esperado = c.espejo == common::Espejo::Letra ? std::string(1, static_cast<char>('A' + b.indice))
                                                                               : std::to_string(b.indice);
                EXPECT_EQ(texto, esperado) << n;
                DeclaracionModelo otra;
                otra.Opcion(c.control).Limpia();
                EXPECT_TRUE(otra.RestauraRespuesta(n, " " + texto + " ")) << n;
                EXPECT_EQ(otra.Opcion(c.control).Seleccion(), b.indice) << n;
            }
            DeclaracionModelo otra;
            otra.Opcion(c.control).Limpia();
            EXPECT_FALSE(otra.RestauraRespuesta(n, "9")) << n;
            EXPECT_EQ(otra.Opcion(c.control).Seleccion(), -1) << n;
            break;
        }
        case common::Espejo::Verificacion:
            for (int v : {1, 0}) {
                DeclaracionModelo a;
                a.Check(c.control).SetValor(v);
                EXPECT_EQ(a.Respuesta(n), std::to_string(v)) << n;
                DeclaracionModelo otra;
                otra.Check(c.control).SetValor(1 - v);
                EXPECT_TRUE(otra.RestauraRespuesta(n, std::to_string(v))) << n;
                EXPECT_EQ(otra.Check(c.control).Valor(), v) << n;
            }
            break;
        case common::Espejo::Codigo: {
            DeclaracionModelo a;
            a.Combo(c.control).AddItem("RUBRO" + std::string(40, ' ') + "07        ");
            EXPECT_EQ(a.Respuesta(n), "") << n;
            a.Combo(c.control).SetListIndex(0);
            EXPECT_EQ(a.Respuesta(n), "07") << n;
            break;
        }
        case common::Espejo::Texto: {
            DeclaracionModelo a;
            a.Campo(c.control).SetTexto(" 150101 ");
            EXPECT_EQ(a.Respuesta(n), "150101") << n;
            break;
        }
        case common::Espejo::Ninguno: break;
        }
    }
}

}  // namespace
