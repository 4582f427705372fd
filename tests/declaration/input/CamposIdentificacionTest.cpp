/*
 * Checks the identification fields. ProcesaTeclaCampo filters each key by the field's FiltroCampo
 * and reports the key to type, whether to send a TAB and whether to mark a change. The table
 * behind BuscaCampo gives each field's filter, limit, change handling and paste options, looked up
 * by control name and optional index. Teclea replays a string of keys through the filter to
 * rebuild the text a field would hold.
 */
#include <gtest/gtest.h>

#include "CamposIdentificacion.h"

using namespace input;

namespace {
// Types the keys into a field of the filter and gives the text that results.
std::string Teclea(input::FiltroCampo f, const std::string& teclas, bool* cambio = nullptr) {
    std::string t;
    for (char c : teclas) {
        const auto e = ProcesaTeclaCampo(f, static_cast<unsigned char>(c));
        // cambio is only ever set to true, so the caller must clear it first. Any single key that
        // marks a change marks the whole sequence.
        if (cambio && e.marcaCambio) *cambio = true;
        // Key 8 works as backspace on the rebuilt text and does nothing on an empty text. A
        // returned key of 0 means the filter dropped the key.
        if (e.tecla == 8) {
            if (!t.empty()) t.pop_back();
        } else if (e.tecla != 0) {
            t.push_back(static_cast<char>(e.tecla));
        }
    }
    return t;
}
}  // namespace

// Registro and Nombre uppercase letters but keep different punctuation ('-' for Registro, the
// blank for Nombre). Importe and Numerico keep digits only. An Importe key that is dropped still
// marks a change. NumeroOrden marks nothing from keys, and Ninguno passes every key through
// untouched.
TEST(Identificacion, TypingByFilter) {
    struct Caso {
        FiltroCampo filtro;
        std::string teclas, texto;
        bool cambio;
    };
    const std::vector<Caso> casos = {
        {FiltroCampo::Registro, "ab-12", "AB-12", true},
        {FiltroCampo::Registro, "a b/.", "AB", true},
        {FiltroCampo::Nombre, "perez diaz-", "PEREZ DIAZ", true},
        {FiltroCampo::Nombre, "ab\bc", "AC", true},
        {FiltroCampo::Importe, "12a3.,-", "123", true},
        {FiltroCampo::Importe, "x", "", true},               // dropped but still a change
        {FiltroCampo::Numerico, "4-5.6a", "456", true},
        {FiltroCampo::NumeroOrden, "12a3", "123", false},    // marked by the change handler
        {FiltroCampo::Ninguno, "ab-12", "ab-12", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.teclas);
        bool cambio = false;
        EXPECT_EQ(Teclea(c.filtro, c.teclas, &cambio), c.texto);
        EXPECT_EQ(cambio, c.cambio);
    }
}

// Enter (13) sends a TAB and types nothing for every filter listed here except Ninguno, which is
// not checked. An ordinary letter never sends a TAB.
TEST(Identificacion, EnterMovesOnAndTypesNothing) {
    for (auto f : {FiltroCampo::Registro, FiltroCampo::Nombre, FiltroCampo::Importe,
                   FiltroCampo::Numerico, FiltroCampo::NumeroOrden}) {
        const auto e = input::ProcesaTeclaCampo(f, 13);
        EXPECT_TRUE(e.enviaTab);
        EXPECT_EQ(e.tecla, 0);
    }
    EXPECT_FALSE(input::ProcesaTeclaCampo(input::FiltroCampo::Registro, 'a').enviaTab);
}

// TxtNumOrdenE has two entries, told apart by the index argument, with limits 10 and 2. An unknown
// name gives a null pointer, which the last check relies on.
TEST(Identificacion, TableOfFields) {
    EXPECT_EQ(input::TablaCamposIdentificacion().size(), 14u);
    const auto* ficha = input::BuscaCampo("TxtFicha");
    ASSERT_TRUE(ficha);
    EXPECT_FALSE(ficha->teclasPegado);
    EXPECT_TRUE(ficha->botonDerecho);
    EXPECT_EQ(ficha->casilla, 281);
    EXPECT_TRUE(input::BuscaCampo("TxtOfReg")->teclasPegado);
    EXPECT_FALSE(input::BuscaCampo("txtNombreRL")->teclasPegado);
    EXPECT_EQ(input::BuscaCampo("TxtNumOrdenE", 0)->limite, 10);
    EXPECT_EQ(input::BuscaCampo("TxtNumOrdenE", 1)->limite, 2);
    EXPECT_FALSE(input::BuscaCampo("TxtNumOrdenE", 1)->botonDerecho);
    EXPECT_EQ(input::BuscaCampo("TxtNumOrdenE", 1)->cambio, CambioCampo::MarcaCambio);
    EXPECT_EQ(input::BuscaCampo("TxtUbigeo")->cambio, CambioCampo::FijaUbigeo);
    EXPECT_EQ(input::BuscaCampo("TxtActFijAmazonia")->filtro, FiltroCampo::Importe);
    EXPECT_EQ(input::BuscaCampo("TxtNumRuc")->filtro, FiltroCampo::Ninguno);
    EXPECT_FALSE(input::BuscaCampo("TxtNada"));
}

// Blanks around the place code are removed, and an empty text stays empty.
TEST(Identificacion, PlaceCodeWithoutBlanks) {
    EXPECT_EQ(input::UbigeoDeTexto(" 150101 "), "150101");
    EXPECT_EQ(input::UbigeoDeTexto(""), "");
}
