// The property tables of the router's windows: the conversion of each kind of member, the refusal
// of a name the table lacks and of a read-only row, and a window bound by its table as the router
// opens it.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "core/Enrutador.h"
#include "core/Propiedades.h"

namespace {

// One member per property kind; fijo starts true, so a write that wrongly reached it would show.
struct Objeto {
    std::string texto;
    std::string sinBlancos;
    bool logico = false;
    std::int16_t entero = 0;
    long largo = 0;
    double numero = 0;
    bool fijo = true;
};

// One row per kind, keyed by name, with fijo wrapped read-only; the static table is built once and
// shared by the tests.
const core::TablaPropiedades<Objeto>& Tabla() {
    static const core::TablaPropiedades<Objeto> t = {
        core::Texto("texto", &Objeto::texto),
        core::TextoSinBlancos("sinBlancos", &Objeto::sinBlancos),
        core::Logico("logico", &Objeto::logico),
        core::Entero("entero", &Objeto::entero),
        core::Entero("largo", &Objeto::largo),
        core::Numero("numero", &Objeto::numero),
        core::SoloLectura(core::Logico("fijo", &Objeto::fijo)),
    };
    return t;
}

// A value assigned to a property and what the member holds, read back through the table.
struct Conversion {
    const char* propiedad;
    vb::Variant valor;
    // What LeePropiedad must return after the assignment; the integer kinds read back as long
    // long.
    vb::Variant leido;
};

// Traced cases: entero takes 2.5 to 2 and 3.5 to 4 (half to even), true to -1 and "1,024" to 1024;
// numero reads "(5)" as -5; texto writes true as "True"; logico reads " 2 " as true and "" as
// false.
TEST(Propiedades, EachKindConvertsTheValueAssigned) {
    const std::vector<Conversion> casos = {
        {"texto", 12, "12"},
        {"texto", "  a b ", "  a b "},
        {"texto", true, "True"},
        {"sinBlancos", " 20100458714  ", "20100458714"},
        {"logico", true, true},
        {"logico", -1, true},
        {"logico", 0, false},
        {"logico", "True", true},
        {"logico", "false", false},
        {"logico", " 2 ", true},
        {"logico", "", false},
        {"logico", vb::Variant(), false},
        {"entero", 1, 1LL},
        {"entero", 2.5, 2LL},
        {"entero", 3.5, 4LL},
        {"entero", "-7", -7LL},
        {"entero", "1,024", 1024LL},
        {"entero", true, -1LL},
        {"entero", vb::Variant(), 0LL},
        {"largo", 40000, 40000LL},
        {"numero", " 1,234.5 ", 1234.5},
        {"numero", "(5)", -5.0},
        {"numero", 7, 7.0},
    };
    // The trace names the property and the value in any failure.
    for (const Conversion& c : casos) {
        SCOPED_TRACE(std::string(c.propiedad) + " = " + c.valor.toText());
        Objeto o;
        core::AsignaPropiedad(Tabla(), o, c.propiedad, c.valor);
        EXPECT_EQ(core::LeePropiedad(Tabla(), o, c.propiedad), c.leido);
    }
}

// Each refusal must throw its message and leave the members untouched.
TEST(Propiedades, RefusesWhatTheMemberCannotHold) {
    struct Rechazo {
        const char* propiedad;
        vb::Variant valor;
        const char* mensaje;
    };
    // 32768 is one above the range of int16_t, and -32768.6 rounds to -32769, one below it.
    const std::vector<Rechazo> casos = {
        {"logico", "quizas", "No coinciden los tipos"},
        {"entero", "12a", "No coinciden los tipos"},
        {"entero", 32768, "Desbordamiento"},
        {"entero", -32768.6, "Desbordamiento"},
        {"numero", "uno", "No coinciden los tipos"},
        {"noHay", 1, "El objeto no admite esta propiedad o método: noHay"},
        {"fijo", false, "No se puede asignar a una propiedad de sólo lectura: fijo"},
    };
    for (const Rechazo& c : casos) {
        SCOPED_TRACE(c.propiedad);
        Objeto o;
        try {
            core::AsignaPropiedad(Tabla(), o, c.propiedad, c.valor);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.mensaje);
        }
        // The member keeps what it held.
        EXPECT_EQ(o.entero, 0);
        EXPECT_TRUE(o.fijo);
    }
    Objeto o;
    // A read-only row can still be read, while an unknown name throws invalid_argument on reading
    // too.
    EXPECT_EQ(core::LeePropiedad(Tabla(), o, "fijo"), vb::Variant(true));
    EXPECT_THROW(core::LeePropiedad(Tabla(), o, "noHay"), std::invalid_argument);
}

// A box assistant bound by its table, opened by the router: the common properties and the key's
// own arrive in the members, the result is read back from its member.
class Asistente : public core::FormularioConPropiedades<Asistente> {
public:
    // The six properties the router sets on the assistant or reads back from it.
    static const core::TablaPropiedades<Asistente>& Propiedades() {
        static const core::TablaPropiedades<Asistente> t = {
            core::TextoSinBlancos("sRuc", &Asistente::sRuc), core::Entero("iAccion", &Asistente::iAccion),
            core::Logico("bHistorico", &Asistente::bHistorico), core::Texto("sCorrel", &Asistente::sCorrel),
            core::Texto("sCasilla", &Asistente::sCasilla),   core::Numero("dTotal", &Asistente::dTotal),
        };
        return t;
    }
    // Instead of showing a window, runs the test's callback, which sees the members the router has
    // set.
    void MuestraModal() override {
        if (alMostrar) alMostrar(*this);
    }
    std::string sRuc, sCorrel, sCasilla;
    // Starts at -1, so an iAccion the router failed to set would show.
    std::int16_t iAccion = -1;
    bool bHistorico = false;
    double dTotal = 0;
    // Set by each test's factory.
    std::function<void(Asistente&)> alMostrar;
};

class PropiedadesEnrutador : public ::testing::Test {
protected:
    // Registrations are cleared before and after each test, so no factory serves a later test.
    void SetUp() override { core::QuitaRegistros(); }
    void TearDown() override { core::QuitaRegistros(); }
};

// The router must trim the number into sRuc, pass 1 as iAccion, "126" as sCasilla, true as
// bHistorico and "002" as sCorrel, and return dTotal, -1500, which reads as the text "-1500".
TEST_F(PropiedadesEnrutador, TheRouterSetsAndReadsThroughTheTable) {
    Asistente visto;
    // The factory is registered under its key, and the router builds a new window through it at
    // each open.
    core::RegistraFormulario("frmAnexo126", [&] {
        auto a = std::make_unique<Asistente>();
        a->alMostrar = [&](Asistente& x) {
            visto.sRuc = x.sRuc;
            visto.iAccion = x.iAccion;
            visto.bHistorico = x.bHistorico;
            visto.sCorrel = x.sCorrel;
            visto.sCasilla = x.sCasilla;
            // Written during the modal show and read back by the router as the result.
            x.dTotal = -1500;
        };
        return a;
    });
    const vb::Variant r = core::AbrirFormulario(" 20100458714 ", 1, "frmAnexo126", "", "126", true, "002", {});
    EXPECT_EQ(visto.sRuc, "20100458714");
    EXPECT_EQ(visto.iAccion, 1);
    EXPECT_TRUE(visto.bHistorico);
    EXPECT_EQ(visto.sCorrel, "002");
    EXPECT_EQ(visto.sCasilla, "126");
    EXPECT_EQ(core::TextoResultado(r), "-1500");
}

// A window on the shared opener's properties: the router's four and the window's own arrive by
// name, the four reach its engine, and its own rows keep their place after them.
struct MotorAsistente {
    std::string sRuc;
    // Starts at -1, so a value that never reached the engine would show.
    int iAccion = -1;
    bool bHistorico = false;
    std::string sCorrel;
};

class AsistenteApertura : public core::FormularioConApertura<AsistenteApertura> {
public:
    static const core::TablaPropiedades<AsistenteApertura>& Propiedades() {
        // TablaConApertura puts the four shared rows first and these rows after them.
        static const core::TablaPropiedades<AsistenteApertura> t = core::TablaConApertura<AsistenteApertura>({
            core::Texto("sCasilla", &AsistenteApertura::sCasilla),
            {"sTotal", nullptr, [](const AsistenteApertura& o) { return vb::Variant(o.sTotal); }},
        });
        return t;
    }
    void MuestraModal() override {
        // PasaApertura passes the four shared values to the engine; sTotal is derived from
        // sCasilla, so "130" gives "(130)".
        PasaApertura(motor);
        sTotal = "(" + sCasilla + ")";
    }
    std::string sCasilla, sTotal;
    MotorAsistente motor;
};

TEST_F(PropiedadesEnrutador, TheOpenersFourPropertiesAreSharedByTheWindowsThatTakeThem) {
    std::vector<std::string> nombres;
    // The row order: the four shared names first, then the window's own.
    for (const auto& p : AsistenteApertura::Propiedades()) nombres.push_back(p.nombre);
    EXPECT_EQ(nombres, (std::vector<std::string>{"sRuc", "iAccion", "bHistorico", "sCorrel", "sCasilla", "sTotal"}));
    MotorAsistente visto;
    core::RegistraFormulario("frmAnexo130", [&] {
        // A subclass that copies the engine into the outer visto after the base show.
        struct Visto : AsistenteApertura {
            explicit Visto(MotorAsistente& v) : v_(v) {}
            void MuestraModal() override {
                AsistenteApertura::MuestraModal();
                v_ = motor;
            }
            MotorAsistente& v_;
        };
        return std::make_unique<Visto>(visto);
    });
    const vb::Variant r = core::AbrirFormulario("20100458714", 2, "frmAnexo130", "", "130", true, "002", {});
    EXPECT_EQ(visto.sRuc, "20100458714");
    EXPECT_EQ(visto.iAccion, 2);
    EXPECT_TRUE(visto.bHistorico);
    EXPECT_EQ(visto.sCorrel, "002");
    EXPECT_EQ(core::TextoResultado(r), "(130)");
    // The four convert as their kinds do.
    AsistenteApertura a;
    // Text converts by each row's kind: "3" gives 3 and "True" gives true; 40000 overflows
    // iAccion's integer kind, and sTotal refuses any assignment.
    core::AsignaPropiedad(AsistenteApertura::Propiedades(), a, "iAccion", vb::Variant(std::string("3")));
    core::AsignaPropiedad(AsistenteApertura::Propiedades(), a, "bHistorico", vb::Variant(std::string("True")));
    EXPECT_EQ(a.iAccion, 3);
    EXPECT_TRUE(a.bHistorico);
    EXPECT_THROW(core::AsignaPropiedad(AsistenteApertura::Propiedades(), a, "iAccion", vb::Variant(40000.0)),
                 std::overflow_error);
    EXPECT_THROW(core::AsignaPropiedad(AsistenteApertura::Propiedades(), a, "sTotal", vb::Variant(std::string("1"))),
                 std::invalid_argument);
}

// Opening a key whose own properties the table lacks throws invalid_argument before the window's
// show runs.
TEST_F(PropiedadesEnrutador, AWindowWhoseTableLacksAPropertyOfItsKeyIsRefused) {
    // frmAnexo103 sets sCasilla481 and sCasilla483, which the assistant above does not have.
    int mostrado = 0;
    core::RegistraFormulario("frmAnexo103", [&] {
        auto a = std::make_unique<Asistente>();
        a->alMostrar = [&](Asistente&) { ++mostrado; };
        return a;
    });
    EXPECT_THROW(core::AbrirFormulario("20100458714", 1, "frmAnexo103", "1", "2", false, "", {}),
                 std::invalid_argument);
    // The refused window is never shown.
    EXPECT_EQ(mostrado, 0);
}

}  // namespace
