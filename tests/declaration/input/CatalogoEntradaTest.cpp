// The box input follows the box catalogue for every box number: the key filter, the edit form and
// the display form of each box are those its row names, as the forms are described (a box without
// a row has the defaults: digits only, a whole number while editing, an amount when shown).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EntradaCasilla.h"
#include "ItemTipoDoc.h"
#include "common/Casillas.h"

using namespace input;

namespace {

using prueba::ItemTipoDoc;

struct CasoTecla {
    common::Tecla filtro;
    int tecla;
    const char* texto;   // the box's text
    char tipoDoc;        // data type of the representative's document kind
    int resultado;
};

// Each filter on keys that tell the filters apart.
const CasoTecla kTeclas[] = {
    {common::Tecla::Digitos, '5', "", '0', '5'},       {common::Tecla::Digitos, 'a', "", '0', 0},
    {common::Tecla::Digitos, '-', "", '0', 0},         {common::Tecla::Digitos, ' ', "", '0', 0},
    {common::Tecla::Digitos, 8, "", '0', 8},           {common::Tecla::Porcentaje, '.', "12", '0', '.'},
    {common::Tecla::Porcentaje, '.', "1.5", '0', 0},   {common::Tecla::Porcentaje, '7', "", '0', '7'},
    {common::Tecla::Porcentaje, 'a', "", '0', 0},      {common::Tecla::UnoODos, '1', "", '0', '1'},
    {common::Tecla::UnoODos, '2', "", '0', '2'},       {common::Tecla::UnoODos, '3', "", '0', 0},
    {common::Tecla::UnoODos, 8, "", '0', 8},           {common::Tecla::Colegiatura, 'a', "", '0', 'A'},
    {common::Tecla::Colegiatura, '-', "", '0', '-'},   {common::Tecla::Colegiatura, '/', "", '0', '/'},
    {common::Tecla::Colegiatura, ' ', "", '0', ' '},   {common::Tecla::Colegiatura, '*', "", '0', 0},
    {common::Tecla::Alfanumerica, 'a', "", '0', 'A'},  {common::Tecla::Alfanumerica, ' ', "", '0', ' '},
    {common::Tecla::Alfanumerica, '-', "", '0', 0},    {common::Tecla::Alfanumerica, '9', "", '0', '9'},
    {common::Tecla::DocumentoRL, 'a', "", '0', 'A'},   {common::Tecla::DocumentoRL, 'a', "", '5', 0},
    {common::Tecla::DocumentoRL, '4', "", '5', '4'},   {common::Tecla::DocumentoRL, ' ', "", '0', 0},
};

// The edit form of "(1,234)" and of "" (limit from the row; 0 for the document kind: its length).
struct CasoEdicion {
    common::Edicion forma;
    const char* conValor;
    const char* vacio;
};
const CasoEdicion kEdiciones[] = {
    {common::Edicion::Entero, "-1234", ""},           {common::Edicion::AbsolutoSiHay, "1234", ""},
    {common::Edicion::Absoluto, "1234", "0"},         {common::Edicion::TalCual, "(1,234)", ""},
    {common::Edicion::Digitos, "-1234", ""},          {common::Edicion::DosDigitos, "-1234", ""},
    {common::Edicion::DocumentoRL, "(1,234)", ""},
};

// The display form of "1234" and of "" (the limit is the row's; none for a text kept as typed).
struct CasoPresentacion {
    common::Presentacion forma;
    const char* conValor;
    const char* vacio;
};
const CasoPresentacion kPresentaciones[] = {
    {common::Presentacion::Miles, "1,234", ""},
    {common::Presentacion::ParentesisSiHay, "(1,234)", ""},
    {common::Presentacion::ParentesisAbsoluto, "(1,234)", "(0)"},
    {common::Presentacion::TalCual, "1234", ""},
    {common::Presentacion::Digitos, "1234", ""},
    {common::Presentacion::DocumentoRL, "1234", ""},
};

TEST(CatalogoEntrada, EveryBoxFiltersItsKeysAsItsRowSays) {
    for (int n = 0; n <= 999; ++n) {
        const common::Tecla filtro = common::FichaCasilla(n).tecla;
        for (const CasoTecla& c : kTeclas) {
            if (c.filtro != filtro) continue;
            ContextoTecla ctx{c.texto, ItemTipoDoc("08", c.tipoDoc)};
            EXPECT_EQ(FiltraTeclaCasilla(n, c.tecla, ctx), c.resultado)
                << "box " << n << " key " << c.tecla << " text " << c.texto;
        }
    }
}

TEST(CatalogoEntrada, EveryBoxTakesTheEditAndDisplayFormsOfItsRow) {
    const std::string item = ItemTipoDoc("11", '5');
    for (int n = 0; n <= 999; ++n) {
        const common::Casilla& c = common::FichaCasilla(n);
        for (const CasoEdicion& e : kEdiciones) {
            if (e.forma != c.edicion) continue;
            const std::optional<int> limite =
                c.edicion == common::Edicion::DocumentoRL ? 11 : c.limiteEdicion;
            for (auto [texto, esperado] : {std::pair{"(1,234)", e.conValor}, std::pair{"", e.vacio}}) {
                const Forma f = FormaEdicion(n, {texto, false, true, item});
                EXPECT_TRUE(f.cambia) << n;
                EXPECT_EQ(f.texto, esperado) << "box " << n << " edits \"" << texto << "\"";
                EXPECT_EQ(f.limite, limite) << "box " << n;
            }
        }
        for (const CasoPresentacion& p : kPresentaciones) {
            if (p.forma != c.presentacion) continue;
            std::optional<int> limite = c.limitePresentacion;
            if (c.presentacion == common::Presentacion::TalCual) limite.reset();
            if (c.presentacion == common::Presentacion::DocumentoRL) limite = 11;
            for (auto [texto, esperado] : {std::pair{"1234", p.conValor}, std::pair{"", p.vacio}}) {
                const Forma f = FormaPresentacion(n, {texto, false, true, item});
                EXPECT_TRUE(f.cambia) << n;
                EXPECT_EQ(f.texto, esperado) << "box " << n << " shows \"" << texto << "\"";
                EXPECT_EQ(f.limite, limite) << "box " << n;
            }
        }
    }
}

// A representative's document kind without a length: the edit limit falls back to the row's, the
// display limit is the kind's (none).
TEST(CatalogoEntrada, TheDocumentBoxFallsBackToItsRowsLimitWhileEditing) {
    const std::string sinLongitud = ItemTipoDoc("00", '0');
    for (const common::Casilla& c : common::CatalogoCasillas()) {
        if (c.edicion != common::Edicion::DocumentoRL) continue;
        EXPECT_EQ(FormaEdicion(c.numero, {"X", false, true, sinLongitud}).limite, std::optional<int>(8));
        EXPECT_EQ(FormaPresentacion(c.numero, {"X", false, true, sinLongitud}).limite, std::optional<int>(0));
    }
}

}  // namespace
