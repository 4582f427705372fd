// The annex record: the opening, the row stored and loaded back, the clearing for the next annex,
// the checks of a new annex before it is stored, leaving with and without saving, and the detail
// rows that leaving without saving gives back.
#include <gtest/gtest.h>

#include "Anexo.h"
#include "SqliteFaults.h"
#include "common/ClaveDeclaracion.h"
#include "core/Programa.h"

namespace pruebas {
namespace {

using regimes::Regimen;
constexpr Regimen H = Regimen::Hidrocarburos;
constexpr Regimen M = Regimen::Mineria;

class Registro : public ConAnexo {
protected:
    std::string Tabla() const { return D().tabla; }
    std::string Columna(int caja) const { return modelo->Fila(caja).columna; }
    Apertura Existente(const std::string& numero, bool rei = true) const {
        Apertura a;
        a.iAccion = 2;
        a.sNumAnexo = "1";
        a.sNumLote = numero;
        a.bActivaRei = rei;
        return a;
    }
    int FilasDe(const std::string& tabla, const std::string& numero) {
        return Fila(tabla, numero).empty() ? 0 : 1;
    }
};

struct Ida {
    int hidrocarburos, mineria;   // the box in each twin (-1: not in that twin)
    const char* tecleado;          // typed, then left
    const char* guardado;          // the column's text
    const char* cargado;           // the box's text once loaded
};

// Typed, stored, loaded: the kinds R, P and S of both twins.
const Ida kIdas[] = {
    {7, 7, "-200", "-200", "(200)"},            // equity: signed
    {5, 5, "1034", "1034", "1034"},              // assets: as stored
    {6, 6, "1,234", "1234", "1234"},             // grouping dropped
    {9, 9, "1500", "-1500", "(1,500)"},          // cost of sales: shown and stored negative
    {13, 13, "75", "-75", "(75)"},
    {17, -1, "40", "-40", "(40)"},               // loss of other contracts
    {25, 24, "18", "18.00", "18.00"},             // the rate
    {26, 25, "90", "90", "90"},                  // minimum tax
    {-1, 27, "10", "-10", "(10)"},
    {-1, 32, "1234", "1234", "1,234"},           // ITAN payments: signed kind
};

TEST_F(Registro, AnAnnexIsStoredAndLoadedBack) {
    for (Regimen r : {H, M}) {
        SCOPED_TRACE(static_cast<int>(r));
        // A block and a concession never share a number.
        const std::string numero = r == H ? "N-7" : "C-7";
        Apertura nuevo;
        nuevo.sNumAnexo = " 2";
        Abre(r, nuevo);
        EXPECT_EQ(modelo->lblTitulo.Texto(), "Anexo  3");
        HaceValido(numero);
        for (const Ida& i : kIdas) {
            const int caja = r == H ? i.hidrocarburos : i.mineria;
            if (caja >= 0) Hace({{caja, i.tecleado}});
        }
        modelo->optSistema.Selecciona(1);   // the choice is kept even closed
        motor->CmdGrabar_Click();
        ASSERT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        // Stored.
        const auto fila = Fila(Tabla(), numero);
        ASSERT_FALSE(fila.empty());
        EXPECT_EQ(fila.at("nro_anexo"), "3");
        EXPECT_EQ(fila.at("cnumero"), "000000");
        EXPECT_EQ(fila.at("ind_sistema"), "B");
        EXPECT_EQ(fila.at("des_activ_rel"), "LOTE DEMOSTRATIVO");
        EXPECT_EQ(fila.at("fec_firma_conv"), "10/03/2000");
        EXPECT_EQ(fila.at("num_plazo_dura"), "20");
        EXPECT_EQ(fila.at("mto_rei_positi"), "");
        for (const Ida& i : kIdas) {
            const int caja = r == H ? i.hidrocarburos : i.mineria;
            if (caja >= 0) {
                EXPECT_EQ(fila.at(Columna(caja)), i.guardado) << "box " << caja;
            }
        }
        // Cleared for the next annex.
        EXPECT_EQ(modelo->lblTitulo.Texto(), "Anexo  4");
        EXPECT_EQ(T(0), "");
        EXPECT_TRUE(Abierta(0));
        EXPECT_EQ(T(8), "");
        // The results the clearing does not empty hold what the empty boxes give.
        if (r == H) {
            EXPECT_EQ(T(27), "");
        } else {
            EXPECT_EQ(T(34), "0");
            EXPECT_EQ(T(35), "0");
        }
        EXPECT_EQ(modelo->mkeFecFirma.Texto(), "__/__/____");
        EXPECT_EQ(modelo->optSistema.Seleccion(), -1);
        EXPECT_FALSE(modelo->fraSistema.Enabled());
        EXPECT_FALSE(motor->Modificado());
        EXPECT_EQ(modelo->UltimoFoco(), "TxtValor(0)");
        // Loaded back.
        Abre(r, Existente(numero));
        EXPECT_EQ(T(0), numero);
        EXPECT_FALSE(Abierta(0));
        EXPECT_EQ(T(1), "LOTE DEMOSTRATIVO");
        EXPECT_EQ(modelo->mkeFecFirma.Texto(), "10/03/2000");
        EXPECT_EQ(modelo->mkeFecVigencia.Texto(), "15/04/2000");
        EXPECT_EQ(modelo->optSistema.Seleccion(), 1);
        EXPECT_EQ(modelo->lblTitulo.Texto(), "Anexo 1");
        for (const Ida& i : kIdas) {
            const int caja = r == H ? i.hidrocarburos : i.mineria;
            if (caja >= 0) {
                EXPECT_EQ(T(caja), i.cargado) << "box " << caja;
            }
        }
        EXPECT_TRUE(motor->Modificado());   // loading changed every box
    }
}

TEST_F(Registro, AStoredAmountLoadsInTheFormOfItsKind) {
    Inserta("TMPF941HIDROCAR", 1, "K-1",
            {{"des_activ_rel", "LOTE"}, {"mto_cost_vntas", "1500"}, {"mto_rei_negati", "-20"},
             {"mto_tot_patrim", "300"}, {"mto_tot_activo", "-5"}, {"tasa_imp_renta", "18.00"},
             {"ind_sistema", "A"}});
    Abre(H, Existente("K-1"));
    EXPECT_EQ(T(9), "(1,500)");    // P: the magnitude between parentheses, whatever the sign
    EXPECT_EQ(T(12), "(20)");
    EXPECT_EQ(T(7), "300");        // S
    EXPECT_EQ(T(5), "-5");         // R: as stored
    EXPECT_EQ(T(25), "18.00");
    EXPECT_EQ(modelo->optSistema.Seleccion(), 0);
    // The stored choice is shown even though the last run of the rule left it closed.
    EXPECT_FALSE(modelo->fraSistema.Enabled());
}

// Stored amounts beyond the range of the amounts (rows other software wrote): each is shown as
// stored, the overflow naming the first box the computation reads is shown once while the annex
// loads, and once for each change typed afterwards, which computes no garbled result. The largest
// amount within the range is computed as any other.
TEST_F(Registro, AStoredAmountBeyondTheRangeOverflowsNamingItsBox) {
    struct Caso {
        std::string ventas, otros;   // boxes 8 and 10 as stored
        std::string muestra8;        // box 8 once loaded
        std::string desborde;        // the box the overflow names; empty: none
        std::string utilidad;        // box 15 once 1 is typed into box 9
    };
    const Caso casos[] = {
        {"1E15", "5", "1E15", "8", ""},
        {"922337203685478", "1E308", "922337203685478", "8", ""},
        {"7", "1E308", "7", "10", ""},
        {"922337203685477", "0", "922337203685477", "", "922,337,203,685,476"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ventas + " " + c.otros);
        db().Execute("DELETE * FROM TMPF941HIDROCAR");
        Inserta("TMPF941HIDROCAR", 1, "K-1", {{"des_activ_rel", "LOTE"}, {"mto_vtas_netas", c.ventas}, {"mto_otros_ingr", c.otros}});
        cajas->Clear();
        Abre(H, Existente("K-1"));
        EXPECT_EQ(T(8), c.muestra8);
        const std::string mensaje =
            "Desbordamiento del campo numérico. El importe de la casilla " + c.desborde + " está fuera de rango.";
        const std::size_t mensajes = c.desborde.empty() ? 0u : 1u;
        ASSERT_EQ(cajas->Records().size(), mensajes) << cajas->Last().prompt;
        Teclea(9, "1");
        EXPECT_EQ(T(15), c.utilidad);
        ASSERT_EQ(cajas->Records().size(), 2 * mensajes);
        for (const auto& caja : cajas->Records()) {
            EXPECT_EQ(caja.prompt, mensaje);
            EXPECT_EQ(caja.icon, ui::vbCritical);
            EXPECT_EQ(caja.title, "Hidrocarburos - Anexo");
        }
    }
}

TEST_F(Registro, AnEmptyDateIsStoredNullAndLoadsEmpty) {
    Abre(H);
    HaceValido("L-1");
    modelo->mkeFecVigencia.SetTexto("__/__/____");
    motor->CmdGrabar_Click();
    ASSERT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "L-1").at("fec_vigen_conv"), "<Null>");
    Abre(H, Existente("L-1"));
    EXPECT_EQ(modelo->mkeFecVigencia.Texto(), "__/__/____");
}

TEST_F(Registro, WithoutReiAnExistingAnnexLosesItsReiAmounts) {
    Abre(M);
    HaceValido("C-1");
    Escribe(11, "50");
    motor->CmdGrabar_Click();
    ASSERT_EQ(Fila("TMPF941MINERIA", "C-1").at("mto_rei_positi"), "50");
    Abre(M, Existente("C-1", false));
    EXPECT_EQ(T(11), "");
    EXPECT_EQ(T(12), "");
    EXPECT_FALSE(Abierta(11));
    EXPECT_FALSE(Abierta(12));
    EXPECT_FALSE(Abierta(36));
    motor->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_TRUE(modelo->Descargado());
    EXPECT_EQ(Fila("TMPF941MINERIA", "C-1").at("mto_rei_positi"), "");
    EXPECT_EQ(Fila("TMPF941MINERIA", "C-1").at("mto_rei_negati"), "");
}

TEST_F(Registro, AnExistingAnnexWithoutItsRowOpensEmptyAndLocked) {
    Abre(H, Existente("NO-EXISTE"));
    EXPECT_EQ(T(0), "");
    EXPECT_FALSE(Abierta(0));
    EXPECT_TRUE(cajas->Records().empty());
}

// A new annex whose number is taken, in this regime or the other, or numbered above 255: the
// message, nothing stored, the window keeps what was typed; "&Grabar" and "&Salir" alike.
TEST_F(Registro, ANewAnnexIsRefusedBeforeAnythingIsStored) {
    struct Caso {
        Regimen regimen;
        const char* numero;
        const char* anexo;
        const char* mensaje;
    };
    Inserta("TMPF941HIDROCAR", 1, "TOMADO");
    Inserta("TMPF941MINERIA", 1, "OTRO");
    Inserta("TMPF941HIDROCAR", 2, "LOTE-9");
    for (const Caso& c : {Caso{H, "TOMADO", "1", "Ya se registró este lote."},
                          Caso{M, "OTRO", "1", "Ya se registró esta concesión."},
                          Caso{H, "OTRO", "1", "Ya se registró este número como concesión."},
                          Caso{M, "LOTE-9", "1", "Ya se registró este número como lote."},
                          Caso{H, "NUEVO", "255", "No se pueden registrar más de 255 anexos."}}) {
        for (const bool salir : {false, true}) {
            SCOPED_TRACE(std::string(c.mensaje) + (salir ? " Salir" : " Grabar"));
            Apertura a;
            a.sNumAnexo = c.anexo;
            Abre(c.regimen, a);
            HaceValido(c.numero);
            const int antes = Filas("TMPF941HIDROCAR") + Filas("TMPF941MINERIA");
            cajas->Clear();
            if (salir) {
                cajas->Answer(ui::vbYes);
                motor->CmdCancelar_Click();
            } else {
                motor->CmdGrabar_Click();
            }
            ASSERT_FALSE(cajas->Records().empty());
            const ui::MsgBoxRecord& r = cajas->Last();
            EXPECT_EQ(r.prompt, c.mensaje);
            EXPECT_EQ(r.icon, ui::vbCritical);
            EXPECT_EQ(r.title, D().caption);
            EXPECT_EQ(Filas("TMPF941HIDROCAR") + Filas("TMPF941MINERIA"), antes);
            EXPECT_FALSE(modelo->Descargado());
            EXPECT_EQ(T(0), c.numero);
            EXPECT_FALSE(modelo->OcupadoAhora());
        }
    }
    // Annex 255 is the last one stored.
    Apertura a;
    a.sNumAnexo = "254";
    Abre(H, a);
    HaceValido("ULTIMO");
    cajas->Clear();
    motor->CmdGrabar_Click();
    EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_EQ(Fila("TMPF941HIDROCAR", "ULTIMO").at("nro_anexo"), "255");
}

TEST_F(Registro, LeavingAsksOnlyAfterAChange) {
    struct Caso {
        const char* nombre;
        std::function<void()> cambio;   // null: untouched
        int respuesta;                           // 0: no question expected
        bool cierra;
        bool guarda;
    };
    const Caso casos[] = {
        {"untouched", nullptr, 0, true, false},
        {"changed, Yes", [this] { HaceValido("S-1"); }, ui::vbYes, true, true},
        {"changed, No", [this] { HaceValido("S-1"); }, ui::vbNo, true, false},
        {"changed, Cancel", [this] { HaceValido("S-1"); }, ui::vbCancel, false, false},
        {"a date only, No", [this] { TecleaFecha(modelo->mkeFecFirma, "01/03/2005"); }, ui::vbNo, true, false},
        {"the choice only, Cancel", [this] { modelo->optSistema.Selecciona(0); }, ui::vbCancel, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Abre(M);
        if (c.cambio) c.cambio();
        cajas->Clear();
        if (c.respuesta) cajas->Answer(c.respuesta);
        motor->CmdCancelar_Click();
        if (c.respuesta) {
            ASSERT_EQ(cajas->Records().size(), 1u) << cajas->Last().prompt;
            EXPECT_EQ(cajas->Last().prompt, "¿El formulario ha sido modificado, desea guardar los cambios?");
            EXPECT_EQ(cajas->Last().buttons, ui::vbYesNoCancel);
            EXPECT_EQ(cajas->Last().icon, ui::vbQuestion);
            EXPECT_EQ(cajas->Last().title, "Mineras - Anexo");
        } else {
            EXPECT_TRUE(cajas->Records().empty());
        }
        EXPECT_EQ(modelo->Descargado(), c.cierra);
        EXPECT_EQ(FilasDe("TMPF941MINERIA", "S-1"), c.guarda ? 1 : 0);
        db().Execute("DELETE * FROM TMPF941MINERIA");
    }
}

TEST_F(Registro, AnExistingAnnexAsksBeforeLeavingAtOnce) {
    Abre(H);
    HaceValido("E-1");
    motor->CmdGrabar_Click();
    Abre(H, Existente("E-1"));
    cajas->Answer(ui::vbCancel);
    motor->CmdCancelar_Click();
    EXPECT_EQ(cajas->Records().size(), 1u);
    EXPECT_FALSE(modelo->Descargado());
}

TEST_F(Registro, SavingAnAnnexMarksTheDeclarationChanged) {
    Abre(H);
    int marcas = 0;
    motor->AlGrabar = [&] { ++marcas; };
    HaceValido("G-1");
    motor->CmdGrabar_Click();
    EXPECT_EQ(marcas, 1);
    Abre(H, Existente("G-1"));
    motor->AlGrabar = [&] { ++marcas; };
    cajas->Answer(ui::vbNo);
    motor->CmdCancelar_Click();
    EXPECT_EQ(marcas, 1);
}

// The assistants' rows of the annex's number, as an assistant would have changed them.
class Detalle : public Registro {
protected:
    void Detalles(const std::string& numero, const std::string& adicion) {
        Inserta("TMPF943ADMINH", 1, numero, {{"mto_adicion_1", adicion}, {"mto_adicion_tot", adicion}});
        Inserta("TMPF943DEMINH", 1, numero, {{"mto_deduc_1", "5"}, {"mto_deduc_tot", "5"}});
        Inserta("TMPF941DISLEG", 1, numero, {{"mto_tra", "3"}, {"mto_tot", "3"}});
    }
    std::string Estado(const std::string& numero) {
        const auto a = Fila("TMPF943ADMINH", numero), d = Fila("TMPF943DEMINH", numero),
                   l = Fila("TMPF941DISLEG", numero);
        return (a.empty() ? "-" : a.at("mto_adicion_tot")) + "|" + (d.empty() ? "-" : d.at("mto_deduc_tot")) + "|" +
               (l.empty() ? "-" : l.at("mto_tot"));
    }
    // What an assistant does while the window is open: its rows change, its total comes back.
    void Asistente(const std::string& numero) {
        const common::ClaveDeclaracion clave(kRuc, "2007", "0941");
        db().Execute("DELETE * FROM TMPF943DEMINH" + clave.Donde() + " AND num_conc_lote=?", 0,
                     clave.Parametros({numero}));
        db().Execute("UPDATE TMPF943ADMINH SET mto_adicion_tot='999'" + clave.Donde() + " AND num_conc_lote=?", 0,
                     clave.Parametros({numero}));
        if (Fila("TMPF941DISLEG", numero).empty()) Inserta("TMPF941DISLEG", 1, numero, {{"mto_tot", "8"}});
        modelo->TxtValor(D().roles.adiciones).SetTexto("999");
    }
};

TEST_F(Detalle, LeavingWithoutSavingGivesTheRowsBack) {
    // An existing block: its rows as they were when the first assistant opened.
    Abre(H);
    HaceValido("D-1");
    motor->CmdGrabar_Click();
    Detalles("D-1", "10");
    Abre(H, Existente("D-1"));
    motor->CopiaDetalle();
    Asistente("D-1");
    motor->CopiaDetalle();   // a second assistant keeps the first copy
    EXPECT_EQ(Estado("D-1"), "999|-|3");
    cajas->Answer(ui::vbNo);
    motor->CmdCancelar_Click();
    EXPECT_TRUE(modelo->Descargado());
    EXPECT_EQ(Estado("D-1"), "10|5|3");
    // A new concession: none.
    Abre(M);
    Escribe(0, "D-2");
    motor->CopiaDetalle();
    Asistente("D-2");
    EXPECT_EQ(Estado("D-2"), "-|-|8");
    cajas->Answer(ui::vbNo);
    motor->CmdCancelar_Click();
    EXPECT_EQ(Estado("D-2"), "-|-|-");
}

TEST_F(Detalle, AnAnnexStoredKeepsTheRows) {
    Abre(M);
    HaceValido("D-3");
    motor->CopiaDetalle();
    Asistente("D-3");
    motor->CmdGrabar_Click();
    ASSERT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
    EXPECT_FALSE(motor->TieneCopiaDetalle());
    EXPECT_EQ(Estado("D-3"), "-|-|8");
    // The next annex, left without saving, gives back nothing of the one stored.
    HaceValido("D-4");
    cajas->Answer(ui::vbNo);
    motor->CmdCancelar_Click();
    EXPECT_EQ(Estado("D-3"), "-|-|8");
}

// A failing statement: the error box, the window open with its values, nothing half written.
class Fallas : public Registro {
protected:
    void SetUp() override {
        testsupport::faults::Install();
        Registro::SetUp();
    }
    void TearDown() override {
        testsupport::faults::Disarm();
        Registro::TearDown();
    }
};

TEST_F(Fallas, AFailedSaveKeepsTheWindowAndItsValues) {
    for (const bool salir : {false, true}) {
        SCOPED_TRACE(salir);
        Abre(H);
        HaceValido("F-1");
        cajas->Clear();
        testsupport::faults::FailStatementWith("INSERT");
        if (salir) cajas->Answer(ui::vbYes);
        salir ? motor->CmdCancelar_Click() : motor->CmdGrabar_Click();
        ASSERT_TRUE(testsupport::faults::Fired());
        ASSERT_FALSE(cajas->Records().empty());
        EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
        EXPECT_EQ(Filas("TMPF941HIDROCAR"), 0);
        EXPECT_FALSE(modelo->Descargado());
        EXPECT_FALSE(modelo->OcupadoAhora());
        EXPECT_EQ(T(0), "F-1");
        EXPECT_EQ(T(8), "5,000");
        EXPECT_TRUE(motor->Modificado());
        testsupport::faults::Disarm();
    }
}

TEST_F(Fallas, AFailedLoadShowsTheErrorAndLocksTheNumber) {
    testsupport::faults::FailStatementWith("TMPF941HIDROCAR");
    Abre(H, Existente("F-0"));
    ASSERT_TRUE(testsupport::faults::Fired());
    ASSERT_EQ(cajas->Records().size(), 1u);
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_FALSE(Abierta(0));
    EXPECT_FALSE(modelo->Descargado());
    EXPECT_EQ(modelo->lblTitulo.Texto(), "Anexo 1");
}

TEST_F(Fallas, AFailedRestoreKeepsTheRowsAndTheWindow) {
    Abre(H);
    HaceValido("F-2");
    motor->CmdGrabar_Click();
    Inserta("TMPF943ADMINH", 1, "F-2", {{"mto_adicion_tot", "10"}});
    Abre(H, Existente("F-2"));
    motor->CopiaDetalle();
    Inserta("TMPF943DEMINH", 1, "F-2", {{"mto_deduc_tot", "4"}});
    testsupport::faults::FailStatementWith("INSERT");
    cajas->Answer(ui::vbNo);
    motor->CmdCancelar_Click();
    ASSERT_TRUE(testsupport::faults::Fired());
    EXPECT_EQ(cajas->Last().title, "Error al Ejecutar Sentencia SQL");
    EXPECT_FALSE(modelo->Descargado());
    // Nothing of the restore stayed: the delete was undone with the failed insert.
    EXPECT_EQ(Fila("TMPF943ADMINH", "F-2").at("mto_adicion_tot"), "10");
    EXPECT_EQ(Fila("TMPF943DEMINH", "F-2").at("mto_deduc_tot"), "4");
}

}  // namespace
}  // namespace pruebas
