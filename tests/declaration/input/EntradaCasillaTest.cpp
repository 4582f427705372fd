/*
 * Checks how a box of the declaration takes input. AbreAsistente looks up the box's assistant and
 * calls an Enrutador with the session, a window key, values read through a TextoCasilla and extra
 * parameters, then returns the router's answer as text or nothing. ProcesaTecla filters one key
 * for a box, decides TABs, opening the assistant and marking a change. FormaEdicion and
 * FormaPresentacion give the text and typing limit a box takes when it gains and loses focus.
 * Llamada and Grabador record what the router received.
 */
#include <gtest/gtest.h>

#include <map>

#include "EntradaCasilla.h"
#include "ItemTipoDoc.h"

using namespace input;

namespace {

using prueba::ItemTipoDoc;

// Holds the last router call's arguments; veces counts calls, so a test can tell whether the
// router was reached at all. iAccion starts at -1 so an untouched record is recognisable.
struct Llamada {
    std::string sRuc, clave, sValor, sCasilla, sCorrel;
    int iAccion = -1;
    bool bHistorico = false;
    std::vector<vb::Variant> parametros;
    int veces = 0;
};

// The router captures ll by reference, so ll must outlive it. Each call overwrites every field and
// adds one to veces, so reusing the same Llamada keeps counting across routers. Every call returns
// the fixed resultado.
Enrutador Grabador(Llamada& ll, vb::Variant resultado) {
    return [&ll, resultado](const std::string& sRuc, int iAccion, const std::string& clave,
                            const std::string& sValor, const std::string& sCasilla, bool bHistorico,
                            const std::string& sCorrel, const std::vector<vb::Variant>& p) {
        ll = {sRuc, clave, sValor, sCasilla, sCorrel, iAccion, bHistorico, p, ll.veces + 1};
        return resultado;
    };
}

// The map is copied into the lambda. A box with no entry reads as an empty string, just as an
// empty box would.
TextoCasilla Textos(std::map<int, std::string> t) {
    return [t](int n) {
        auto it = t.find(n);
        return it == t.end() ? std::string() : it->second;
    };
}

// Its four fields reach the router as sRuc, iAccion, bHistorico and sCorrel, as the first
// assistant test checks.
const Sesion kSesion{"20100458714", 1, true, "002"};

}  // namespace

// For box 108 the router gets no value or box, only the absolute amounts of 106 and 107 with a
// leading blank: "1,234" becomes " 1234", an empty 107 becomes " 0", "(56)" becomes " 56" and "-7"
// becomes " 7". A numeric answer of 4321.0 comes back as the text "4321".
TEST(Asistente, Box108PassesTheAbsoluteAmountsOf106And107WithTheSignBlank) {
    Llamada ll;
    auto r = input::AbreAsistente(108, Textos({{106, "1,234"}, {107, ""}, {108, "99"}}), kSesion,
                           Grabador(ll, vb::Variant(4321.0)));
    ASSERT_EQ(ll.veces, 1);
    EXPECT_EQ(ll.clave, "frmAnexo108");
    EXPECT_EQ(ll.sValor, "");
    EXPECT_EQ(ll.sCasilla, "");
    ASSERT_EQ(ll.parametros.size(), 2u);
    EXPECT_EQ(ll.parametros[0], vb::Variant(" 1234"));
    EXPECT_EQ(ll.parametros[1], vb::Variant(" 0"));
    EXPECT_EQ(ll.sRuc, "20100458714");
    EXPECT_EQ(ll.iAccion, 1);
    EXPECT_TRUE(ll.bHistorico);
    EXPECT_EQ(ll.sCorrel, "002");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, "4321");

    input::AbreAsistente(108, Textos({{106, "(56)"}, {107, "-7"}}), kSesion, Grabador(ll, vb::Variant()));
    EXPECT_EQ(ll.parametros[0], vb::Variant(" 56"));
    EXPECT_EQ(ll.parametros[1], vb::Variant(" 7"));
}

// The table holds these 24 boxes plus 108. Boxes 125 and 129 share the key frmAnexo136 and are
// told apart by sCasilla. Boxes 103 and 105 pass the texts of 106 and 108. The frasiscasillasef
// boxes pass their number and a prompt. The frmpergan boxes pass 476's text and three blanks.
// Every router answers "15", and that answer is returned unchanged.
TEST(Asistente, KeysAndArgumentsOfTheTable) {
    struct Caso {
        int casilla;
        std::string clave, sValor, sCasilla;
        std::vector<std::string> parametros;
    };
    const auto textos = Textos({{106, "500"}, {108, "300"}, {123, "12"}, {125, "(5)"}, {127, "7"},
                                {130, "3"}, {476, "1,000"}, {486, ""}, {278, "8"}});
    const std::vector<Caso> casos = {
        {103, "frmAnexo103", "500", "300", {}},
        {105, "frmAnexo105", "500", "300", {}},
        {123, "frmAnexo123", "12", "", {}},
        {125, "frmAnexo136", "(5)", "125", {}},
        {126, "frmAnexo126", "", "126", {}},
        {127, "frmAnexo127", "7", "", {}},
        {128, "frmanexo128", "", "", {}},
        {129, "frmAnexo136", "", "129", {}},
        {130, "frmAnexo130", "3", "130", {}},
        {131, "frmAnexo131", "", "131", {}},
        {136, "frmAnexo136", "", "136", {}},
        {150, "frmAnexo150", "", "", {}},
        {227, "frmAnexo227", "", "", {}},
        {278, "frmAnexo278", "8", "", {}},
        {301, "frasiscasillasef", "", "", {"301", "Ingrese el Detalle de Clientes : "}},
        {303, "frasiscasillasef", "", "", {"303", "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "}},
        {304, "frasiscasillasef", "", "", {"304", "Ingrese el Detalle de Cuentas por Cobrar Diversas : "}},
        {335, "frasiscasillasef", "", "", {"335", "Ingrese el Detalle de Proveedores : "}},
        {337, "frasiscasillasef", "", "", {"337", "Ingrese el Detalle de Cuentas por Pagar Diversas : "}},
        {317, "frmanexo317A", "317", "317", {}},
        {328, "frmanexo328B", "328", "328", {}},
        {476, "frmpergan", "476", "476", {"1,000", "", "", ""}},
        {477, "frmpergan", "477", "477", {"", "", "", ""}},
        {486, "frmpergan", "486", "486", {"", "", "", ""}},
    };
    EXPECT_EQ(input::TablaAsistidas().size(), casos.size() + 1);   // and 108
    for (const auto& c : casos) {
        SCOPED_TRACE(c.casilla);
        Llamada ll;
        auto r = input::AbreAsistente(c.casilla, textos, kSesion, Grabador(ll, vb::Variant("15")));
        ASSERT_EQ(ll.veces, 1);
        EXPECT_EQ(ll.clave, c.clave);
        EXPECT_EQ(ll.sValor, c.sValor);
        EXPECT_EQ(ll.sCasilla, c.sCasilla);
        std::vector<vb::Variant> esperados(c.parametros.begin(), c.parametros.end());
        EXPECT_EQ(ll.parametros, esperados);
        EXPECT_EQ(r, std::optional<std::string>("15"));
    }
}

// An empty Variant answer gives nothing even though the router ran. Box 100 has no assistant, so
// the router is never called and veces stays 1. The default router with no window bound also gives
// nothing.
TEST(Asistente, EmptyResultKeepsTheBoxAndPlainBoxesOpenNothing) {
    Llamada ll;
    EXPECT_FALSE(input::AbreAsistente(128, Textos({}), kSesion, Grabador(ll, vb::Variant())));
    EXPECT_EQ(ll.veces, 1);
    EXPECT_FALSE(input::AbreAsistente(100, Textos({}), kSesion, Grabador(ll, vb::Variant("1"))));
    EXPECT_EQ(ll.veces, 1);
    // The program's router with no window bound gives empty as well.
    EXPECT_FALSE(input::AbreAsistente(335, Textos({}), kSesion));
    EXPECT_TRUE(input::BuscaAsistida(103) && !input::BuscaAsistida(103)->soloLectura);
    EXPECT_TRUE(input::BuscaAsistida(128)->soloLectura);
}

TEST(Teclas, ByBoxKind) {
    struct Caso {
        int casilla;
        int tecla;
        std::string texto, item;
        int pasa, tabs;
        bool abre, marca;
    };
    // These two items differ in the document kind's data type: with '5' box 226 refuses letters,
    // and with '0' it takes them uppercased.
    const std::string numerico = ItemTipoDoc("08", '5'), alfa = ItemTipoDoc("12", '0');
    const std::vector<Caso> casos = {
        {100, '5', "", "", '5', 0, false, true},
        {100, 'a', "", "", 0, 0, false, true},
        {100, '-', "", "", 0, 0, false, true},
        {100, '.', "", "", 0, 0, false, true},
        {100, 22, "", "", 0, 0, false, true},          // Ctrl+V
        {100, 8, "", "", 8, 0, false, true},
        {100, 13, "", "", 0, 1, false, true},          // Enter moves on, is not typed
        {113, 13, "", "", 0, 0, false, true},          // Enter in 113 stays
        {128, '7', "", "", '7', 0, true, true},        // a digit opens the assistant, then goes on
        {128, 8, "", "", 8, 0, true, true},
        {128, 13, "", "", 0, 0, true, true},
        {128, 'x', "", "", 0, 0, false, true},
        {103, '1', "", "", '1', 0, true, true},
        {291, '.', "12", "", '.', 0, false, true},
        {291, '.', "12.5", "", 0, 0, false, false},    // second point: not even marked changed
        {291, '5', "12.", "", '5', 0, false, true},
        {291, 13, "", "", 0, 2, false, true},          // refused Enter sends a second TAB
        {291, 'a', "", "", 0, 0, false, true},
        {137, '1', "", "", '1', 0, false, true},
        {137, '3', "", "", 0, 0, false, true},
        {211, 'a', "", "", 'A', 0, false, true},
        {211, '/', "", "", '/', 0, false, true},
        {212, ' ', "", "", ' ', 0, false, true},
        {212, '#', "", "", 0, 0, false, true},
        {226, 'a', "", numerico, 0, 0, false, true},
        {226, '4', "", numerico, '4', 0, false, true},
        {226, 'a', "", alfa, 'A', 0, false, true},
        {226, '-', "", alfa, 0, 0, false, true},
        {201, 'b', "", "", 'B', 0, false, true},
        {201, ' ', "", "", ' ', 0, false, true},
        {201, '-', "", "", 0, 0, false, true},
        {227, 'z', "", "", 'Z', 0, false, true},
        {227, '9', "", "", '9', 0, true, true},
    };
    // In these cases Enter in box 100 sends one TAB, in 113 none, and in 291 two when refused.
    // Digits, backspace and Enter in 128 open the assistant. A second point in 291 is dropped
    // without even marking a change.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.casilla) + " key " + std::to_string(c.tecla));
        const EfectoTecla e = ProcesaTecla(c.casilla, c.tecla, {c.texto, c.item});
        EXPECT_EQ(e.tecla, c.pasa);
        EXPECT_EQ(e.tabs, c.tabs);
        EXPECT_EQ(e.abreAsistente, c.abre);
        EXPECT_EQ(e.marcaCambio, c.marca);
    }
}

// Only keys accepted in box 137 record the answer; backspace and keys in other boxes leave cas137
// empty.
TEST(Teclas, Box137RecordsTheAnswer) {
    EXPECT_EQ(input::ProcesaTecla(137, '2', {}).cas137, std::optional<std::string>("2"));
    EXPECT_EQ(input::ProcesaTecla(137, '1', {}).cas137, std::optional<std::string>("1"));
    EXPECT_FALSE(input::ProcesaTecla(137, 8, {}).cas137);
    EXPECT_FALSE(input::ProcesaTecla(100, '2', {}).cas137);
}

// Each display is computed from the edit text, not the original. So 123's "1,500" edits to "1500"
// and shows "(1,500)", 279's empty text edits to "0" and shows "(0)", and 101's "12.5" rounds to
// "13" and shows "(13)". Blanks survive editing in 105 and 201, but display empties or trims them.
TEST(Formas, EditAndDisplay) {
    struct Caso {
        int casilla;
        std::string texto;
        int limiteEd;
        std::string edicion;
        std::optional<int> limitePr;
        std::string presentacion;   // from the edit text
    };
    const std::vector<Caso> casos = {
        {105, "(1,234)", 17, "1234", 17, "(1,234)"},
        {105, "", 17, "", 17, ""},
        {105, "  ", 17, "  ", 17, ""},
        {328, "(7)", 19, "7", 19, "(7)"},
        {486, "(12)", 12, "12", 19, "(12)"},
        {123, "1,500", 12, "1500", 17, "(1,500)"},
        {279, "", 12, "0", 17, "(0)"},
        {127, "(45)", 12, "45", 17, "(45)"},
        {101, "12.5", 12, "13", 17, "(13)"},
        {103, "-1,234", 15, "-1234", 17, "-1,234"},
        {113, "1,234,567", 17, "1234567", 17, "1,234,567"},
        {100, "1,234", 12, "1234", 17, "1,234"},
        {100, "", 12, "", 17, ""},
        // A limit bounds typing only: a longer text the program wrote stays whole.
        {100, "1234567890123", 12, "1234567890123", 17, "1,234,567,890,123"},
        {330, "14,999,999,999,985", 12, "14999999999985", 17, "14,999,999,999,985"},
        {137, "2", 1, "2", 17, "2"},
        {201, " ab ", 12, " ab ", std::nullopt, "ab"},
        {291, "12.5", 6, "12.5", std::nullopt, "12.5"},
        {208, "20100458714", 11, "20100458714", 11, "20100458714"},
        {224, "12345", 10, "12345", std::nullopt, "12345"},
        {228, "5", 2, "5", 17, "5"},
        {228, "", 2, "", 17, ""},
        {317, "1234", 20, "1234", 17, "1,234"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.casilla) + " '" + c.texto + "'");
        const Forma ed = FormaEdicion(c.casilla, {c.texto, false, true, ""});
        ASSERT_TRUE(ed.cambia);
        EXPECT_EQ(ed.limite, std::optional<int>(c.limiteEd));
        EXPECT_EQ(ed.texto, c.edicion);
        const Forma pr = FormaPresentacion(c.casilla, {ed.texto, false, true, ""});
        ASSERT_TRUE(pr.cambia);
        EXPECT_EQ(pr.limite, c.limitePr);
        EXPECT_EQ(pr.texto, c.presentacion);
    }
}

// The second flag set makes 128 report no change. With the third flag cleared, 180's limits become
// 13 and 18, and "(1,234)" goes to "-1234" and back. Box 226 takes its limits from the document
// kind in the item: a blank item gives 8 for editing and 0 for display, and a kind of length 11
// gives 11.
TEST(Formas, ReadOnlyDisabledAndDocumentLength) {
    EXPECT_FALSE(input::FormaEdicion(128, {"5", true, true, ""}).cambia);
    EXPECT_FALSE(input::FormaPresentacion(128, {"5", true, true, ""}).cambia);

    const Forma ed = FormaEdicion(180, {"(1,234)", false, false, ""});
    EXPECT_EQ(ed.limite, std::optional<int>(13));
    EXPECT_EQ(ed.texto, "-1234");
    const Forma pr = FormaPresentacion(180, {"-1234", false, false, ""});
    EXPECT_EQ(pr.limite, std::optional<int>(18));
    EXPECT_EQ(pr.texto, "(1,234)");

    std::string blanco(75, ' ');
    EXPECT_EQ(input::FormaEdicion(226, {"", false, true, blanco}).limite, std::optional<int>(8));
    EXPECT_EQ(input::FormaPresentacion(226, {"", false, true, blanco}).limite, std::optional<int>(0));
    EXPECT_EQ(input::FormaEdicion(226, {"", false, true, ItemTipoDoc("11", '5')}).limite, std::optional<int>(11));
    const Forma largo = FormaPresentacion(226, {"ABCDEFGHIJKLM", false, true, ItemTipoDoc("11", '0')});
    EXPECT_EQ(largo.limite, std::optional<int>(11));
    EXPECT_EQ(largo.texto, "ABCDEFGHIJKLM") << "the limit bounds typing only";
}

// For key 45 only the second argument 1 empties the clipboard. For key 93 both 0 and 2 do, and for
// key 86 with 2 it does not. For the mouse, 2 empties it and 1 does not.
TEST(Pegado, ClipboardKeysAndRightButton) {
    EXPECT_TRUE(input::VaciaPortapapelesTecla(45, 1));
    EXPECT_FALSE(input::VaciaPortapapelesTecla(45, 0));
    EXPECT_FALSE(input::VaciaPortapapelesTecla(45, 3));
    EXPECT_TRUE(input::VaciaPortapapelesTecla(93, 0));
    EXPECT_TRUE(input::VaciaPortapapelesTecla(93, 2));
    EXPECT_FALSE(input::VaciaPortapapelesTecla(86, 2));
    EXPECT_TRUE(input::VaciaPortapapelesRaton(2));
    EXPECT_FALSE(input::VaciaPortapapelesRaton(1));
}
