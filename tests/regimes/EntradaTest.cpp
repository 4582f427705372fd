// The box input of both annex windows without a window: the key filters, the marking, the edit
// form with the focus, and the assisted boxes with the recording Router().
#include <gtest/gtest.h>

#include <memory>

#include "Anexo.h"
#include "regimes/Anexos.h"
#include "support/FormulariosGrabados.h"

namespace pruebas {
namespace {

using regimes::Regimen;
constexpr Regimen H = Regimen::Hidrocarburos;
constexpr Regimen M = Regimen::Mineria;

class Entrada : public ConAnexo {
protected:
    // One key through the box's handler: the key as it goes on (0 refused).
    int Tecla(int caja, int tecla) {
        motor->TxtValor_KeyPress(caja, tecla);
        return tecla;
    }
    // These box numbers come from the open regime's description, so one test runs for both
    // regimes.
    int Adiciones() const { return D().roles.adiciones; }
    int Deducciones() const { return D().roles.deducciones; }
    int Tasa() const { return D().roles.tasa; }
    // The opening settings for an annex already stored, here annex "1" under the given number.
    Apertura Existente(const std::string& numero) const {
        Apertura a;
        a.iAccion = 2;
        a.sNumAnexo = "1";
        a.sNumLote = numero;
        return a;
    }
};

TEST_F(Entrada, EachBoxClassFiltersItsKeys) {
    struct Caso {
        const char* que;
        int caja;   // -1 the rate box
        int tecla;
        int queda;
    };
    // Box 0 upper-cases and takes digits but refuses minus, ñ (0xF1) and blank. Box 1 takes blank
    // and refuses comma. The amount boxes take digits only, and box 8 refuses Ctrl+V (22). The
    // rate takes a point, and box 5 takes a minus while empty.
    const std::vector<Caso> casos = {
        {"box 0 upper-cases", 0, 'a', 'A'}, {"box 0 digit", 0, '7', '7'}, {"box 0 minus", 0, '-', 0},
        {"box 0 eñe", 0, 0xF1, 0}, {"box 0 blank", 0, ' ', 0}, {"box 0 backspace", 0, 8, 8},
        {"box 1 blank", 1, ' ', ' '}, {"box 1 comma", 1, ',', 0}, {"box 1 letter", 1, 'b', 'B'},
        {"box 4 letter", 4, 'x', 0}, {"box 6 minus", 6, '-', 0}, {"box 6 digit", 6, '3', '3'},
        {"box 8 letter", 8, 'q', 0}, {"box 8 paste", 8, 22, 0}, {"box 14 digit", 14, '4', '4'},
        {"rate point", -1, '.', '.'}, {"rate letter", -1, 'e', 0}, {"rate digit", -1, '9', '9'},
        {"box 5 empty minus", 5, '-', '-'}, {"box 7 letter", 7, 'z', 0},
    };
    for (Regimen r : {H, M}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.que) + (r == H ? " H" : " M"));
            Abre(r);
            // -1 stands for the rate box, whose number differs between the regimes.
            const int caja = c.caja < 0 ? Tasa() : c.caja;
            EXPECT_EQ(Tecla(caja, c.tecla), c.queda);
            // Kept or refused, the key marks the annex.
            EXPECT_TRUE(motor->Modificado());
        }
    }
}

TEST_F(Entrada, TheMinusGoesInFrontOnceAndAPointOnce) {
    for (Regimen r : {H, M}) {
        SCOPED_TRACE(r == H ? "H" : "M");
        Abre(r);
        for (int caja : {5, 7}) {
            Teclea(caja, "123");
            // The key itself is refused, but the handler puts the minus in front of "123"; a
            // second minus changes nothing.
            EXPECT_EQ(Tecla(caja, '-'), 0);
            EXPECT_EQ(T(caja), "-123");
            EXPECT_EQ(Tecla(caja, '-'), 0);
            EXPECT_EQ(T(caja), "-123");
        }
        // The rate: three whole digits, then six characters once a point is typed or held.
        Teclea(Tasa(), "12");
        EXPECT_EQ(Tecla(Tasa(), '5'), '5');
        EXPECT_EQ(modelo->TxtValor(Tasa()).MaxLength(), 3);
        EXPECT_EQ(Tecla(Tasa(), '.'), '.');
        EXPECT_EQ(modelo->TxtValor(Tasa()).MaxLength(), 6);
        Teclea(Tasa(), "5.");
        EXPECT_EQ(Tecla(Tasa(), '.'), 0);
        EXPECT_EQ(Tecla(Tasa(), '1'), '1');
        EXPECT_EQ(modelo->TxtValor(Tasa()).MaxLength(), 6);
    }
}

TEST_F(Entrada, EnterMovesOnWithoutMarking) {
    Abre(H);
    ASSERT_FALSE(motor->Modificado());
    // Enter is consumed in each of the three boxes and moves the focus once, giving 3 tabs,
    // without marking the annex.
    for (int caja : {0, 5, 8}) EXPECT_EQ(Tecla(caja, 13), 0);
    EXPECT_FALSE(motor->Modificado());
    EXPECT_EQ(modelo->Tabs(), 3);
}

TEST_F(Entrada, TheEditFormWithTheFocus) {
    struct Caso {
        int caja;   // -1 the rate box
        std::string texto, edicion;
        int limite;
    };
    // On focus, box 9 drops its parentheses and box 7 turns them into a minus. The rate gets two
    // decimals, and text boxes keep their text. Amount boxes get a limit of 12, boxes 0, 1 and 4
    // get 15, 40 and 2, and a limite of 0 means the limit stays as it was.
    for (Regimen r : {H, M})
        for (const Caso& c : {Caso{9, "(1,234)", "1234", 12}, Caso{7, "(1,234)", "-1234", 12},
                              Caso{5, "1,234", "1234", 12}, Caso{-1, "12.5", "12.50", 0}, Caso{8, "", "", 12},
                              Caso{0, "ab,1", "ab,1", 15}, Caso{1, "X, Y", "X, Y", 40}, Caso{4, "7", "7", 2},
                              Caso{8, "1,234", "1234", 12}}) {
            SCOPED_TRACE(c.texto + " " + std::to_string(c.caja));
            Abre(r);
            const int caja = c.caja < 0 ? Tasa() : c.caja;
            modelo->TxtValor(caja).SetTexto(c.texto);
            const int antes = modelo->TxtValor(caja).MaxLength();
            motor->TxtValor_GotFocus(caja);
            EXPECT_EQ(T(caja), c.edicion);
            EXPECT_EQ(modelo->TxtValor(caja).MaxLength(), c.limite ? c.limite : antes);
        }
    // A loaded amount in parentheses tabbed through comes back intact.
    Abre(H);
    modelo->TxtValor(9).SetTexto("(1,500)");
    motor->TxtValor_GotFocus(9);
    motor->TxtValor_LostFocus(9);
    EXPECT_EQ(T(9), "(1,500)");
}

// ---- the assisted boxes ---------------------------------------------------------------------------

class Asistidas : public Entrada {
protected:
    void SetUp() override {
        Entrada::SetUp();
        // The three assistant forms are registered by key, so opening one records its key and
        // properties, runs alMostrar and returns resultado instead of showing a window.
        grabados = std::make_unique<testsupport::FormulariosGrabados>(
            std::vector<std::string>{"DetAdicionesMH", "DetDeduccionesMH", "frmpergan"});
    }
    void TearDown() override {
        grabados.reset();
        Entrada::TearDown();
    }
    std::unique_ptr<testsupport::FormulariosGrabados> grabados;
    testsupport::FormulariosGrabados& Router() { return *grabados; }
};

TEST_F(Asistidas, BoxZeroEmptyOpensNothing) {
    for (Regimen r : {H, M}) {
        Abre(r);
        // With box 0 empty, each assisted box refuses with the message its regime defines for that
        // box, under the annex's caption, and box 0 stays enabled for the number.
        for (int caja : {Adiciones(), Deducciones(), 14}) {
            SCOPED_TRACE(caja);
            cajas->Clear();
            EXPECT_FALSE(motor->AbreAsistente(caja));
            const std::string& esperado = caja == Adiciones()     ? D().sinNumeroAdiciones
                                          : caja == Deducciones() ? D().sinNumeroDeducciones
                                                                  : D().sinNumeroDistribucion;
            ASSERT_EQ(cajas->Records().size(), 1u);
            EXPECT_EQ(cajas->Last().prompt, esperado);
            EXPECT_EQ(cajas->Last().title, D().caption);
            EXPECT_TRUE(Abierta(0));
        }
    }
    EXPECT_TRUE(Router().aperturas.empty());
    Abre(H);
    EXPECT_EQ(D().sinNumeroAdiciones,
              "Para ingresar a registrar las Adiciones debe primero ingresar el Número de Lote en Exploración y/o "
              "Explotación o Actividad");
    EXPECT_EQ(D().sinNumeroDistribucion,
              "Para ingresar a registrar la Distribución Legal de la Renta debe primero ingresar el Número de Lote en "
              "Exploración y/o Explotación o Actividad");
    Abre(M);
    EXPECT_EQ(D().sinNumeroDeducciones,
              "Para ingresar a registrar las Deducciones debe primero ingresar el Número de Concesión ");
    EXPECT_EQ(D().sinNumeroDistribucion,
              "Para ingresar a registrar la Distribución Legal de la Renta debe primero ingresar el Número de "
              "Concesión ");
}

TEST_F(Asistidas, ANewAnnexRefusesANumberInUse) {
    Inserta("TMPF941HIDROCAR", 1, "L-1");
    Inserta("TMPF941MINERIA", 2, "C-1");
    struct Caso {
        Regimen r;
        std::string numero, sNumAnexo, mensaje;
    };
    // A number already in either regime's table is refused, with wording that depends on which
    // table holds it. An annex count of "255" is refused on its own.
    for (const Caso& c : {Caso{H, "L-1", "0", "Ya se registró este Número de Lote en Exploración y/o Explotación o Actividad"},
                          Caso{M, "C-1", "0", "Ya se registró este Número de Concesión "},
                          Caso{H, "C-1", "0", "Ya se registró este número como concesión."},
                          Caso{M, "L-1", "0", "Ya se registró este número como lote."},
                          Caso{H, "L-9", "255", "No se pueden registrar más de 255 anexos."}}) {
        SCOPED_TRACE(c.numero + c.sNumAnexo);
        Apertura a;
        a.sNumAnexo = c.sNumAnexo;
        Abre(c.r, a);
        Teclea(0, c.numero);
        cajas->Clear();
        // The first key into the additions box is refused, and no form opens.
        EXPECT_EQ(Tecla(Adiciones(), '5'), 0);
        ASSERT_EQ(cajas->Records().size(), 1u);
        EXPECT_EQ(cajas->Last().prompt, c.mensaje);
        EXPECT_TRUE(Abierta(0));
    }
    EXPECT_TRUE(Router().aperturas.empty());
    // The existing annex opens its assistant.
    Abre(H, Existente("L-1"));
    EXPECT_TRUE(motor->AbreAsistente(14));
    EXPECT_EQ(Router().aperturas.size(), 1u);
}

TEST_F(Asistidas, TheRouterArgumentsAndTheResult) {
    for (Regimen r : {H, M}) {
        SCOPED_TRACE(r == H ? "H" : "M");
        Router().aperturas.clear();
        Abre(r);
        const std::string letra = r == H ? "H" : "M";
        Teclea(0, "N-5");
        Router().resultado = [](const testsupport::Apertura& a) {
            return vb::Variant(std::string(a.clave == "frmpergan" ? "1,200" : "300"));
        };
        // Opening the first assistant closes box 0, so the number can no longer change.
        motor->TxtValor_DblClick(Adiciones());
        EXPECT_FALSE(Abierta(0));
        int tecla = '7';
        // A digit typed into the deductions box opens its assistant as well.
        motor->TxtValor_KeyPress(Deducciones(), tecla);
        modelo->TxtValor(14).SetTexto("(50)");
        motor->TxtValor_DblClick(14);
        motor->TxtValor_DblClick(8);   // not assisted: nothing
        ASSERT_EQ(Router().aperturas.size(), 3u);
        const auto& ad = Router().aperturas[0];
        EXPECT_EQ(ad.clave, "DetAdicionesMH");
        // The annex number passes with its leading blank (" 1"), and bHistorico passes as "False".
        EXPECT_EQ(ad.propiedades,
                  (std::map<std::string, std::string>{{"sRuc", kRuc}, {"bHistorico", "False"}, {"sCorrel", ""},
                                                      {"sNumAnexo", " 1"}, {"sNumLote_Con", "N-5"}, {"sTipo", letra}}));
        EXPECT_EQ(Router().aperturas[1].clave, "DetDeduccionesMH");
        const auto& pg = Router().aperturas[2];
        EXPECT_EQ(pg.clave, "frmpergan");
        EXPECT_EQ(pg.Prop("nCas"), "0");
        // TotIni carries box 14's text as shown, parentheses included.
        EXPECT_EQ(pg.Prop("TotIni"), "(50)");
        EXPECT_EQ(pg.Prop("iAccion"), "1");
        EXPECT_EQ(pg.Prop("sNumLote_Con"), "N-5");
        EXPECT_EQ(pg.Prop("sTipo"), letra);
        // The results written, the annex recomputed; the focus back and on.
        EXPECT_EQ(T(Adiciones()), "300");
        // The results land in their boxes; box 14's 1,200 flows through to box 16 as "(1,200)".
        EXPECT_EQ(T(Deducciones()), "300");
        EXPECT_EQ(T(14), "1,200");
        EXPECT_EQ(T(16), "(1,200)");
        EXPECT_EQ(modelo->UltimoFoco(), "TxtValor(14)");
        // An empty result empties the box.
        Router().resultado = nullptr;
        motor->TxtValor_DblClick(Adiciones());
        EXPECT_EQ(T(Adiciones()), "");
        // Backspace opens nothing.
        const auto antes = Router().aperturas.size();
        EXPECT_EQ(Tecla(Adiciones(), 8), 0);
        // A digit into box 14 passes through unchanged, and no form is recorded.
        EXPECT_EQ(Tecla(14, '3'), '3');
        EXPECT_EQ(Router().aperturas.size(), antes);
    }
}

TEST_F(Asistidas, LeavingWithoutSavingGivesTheRowsBack) {
    Abre(H);
    Teclea(0, "R-1");
    // alMostrar inserts the row while the assistant is showing, as a save in the assistant would.
    Router().alMostrar = [this](const testsupport::Apertura&) {
        Inserta("TMPF943ADMINH", 1, "R-1", {{"mto_adicion_1", "5"}, {"mto_adicion_tot", "5"}});
    };
    Router().resultado = [](const testsupport::Apertura&) { return vb::Variant(std::string("5")); };
    motor->TxtValor_DblClick(Adiciones());
    EXPECT_EQ(Filas("TMPF943ADMINH"), 1);
    // The No given to the Cancelar question leaves without saving; the annex unloads and the row
    // inserted by the assistant is removed.
    cajas->Answer(ui::vbNo);
    motor->CmdCancelar_Click();
    EXPECT_TRUE(modelo->Descargado());
    EXPECT_EQ(Filas("TMPF943ADMINH"), 0);
}

}  // namespace
}  // namespace pruebas
