// The fixed-asset assistants' windows, opened through the router and driven with the keyboard and
// the mouse (offscreen): the worked examples typed and accepted, the percentage's keys, the
// total-charge cell, Enter across both pages, the page of a cell reached by Tab, Shift+Tab or a
// click shown, the sent declaration's look, a failing acceptance keeping the window open, a failing
// load closing it, "&Cancelar", and the pictures of both pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <sqlite3.h>
#include <tuple>

#include "FixturaActivo.h"
#include "assistants/ui/Activos.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "support/RotuloEntero.h"
#include "support/TeclaDeAcceso.h"
#include "ui/CommandButton.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MsgBox.h"
#include "ui/ScrollBar.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace {

using assistants::VentanaActivo;
using activos::kRuc;

class VentanaActivoTest : public asistentes::ConBase {
protected:
    void SetUp() override {
        ConBase::SetUp();
        assistants::RegistraActivos();
    }
    // Opens the key through the router as the declaration form's box handler does, the body
    // acting on the window while it is open.
    vb::Variant Abre(const std::string& clave, std::function<void(VentanaActivo&)> cuerpo, int accion = 1,
                     bool historico = false, const std::string& correl = {}) {
        const std::string casilla = clave == "frmanexo317A" ? "317" : "328";
        ui::ModalHook hook;
        hook.ThenAs<VentanaActivo>([&](VentanaActivo& v) { cuerpo(v); });
        vb::Variant r = core::AbrirFormulario(kRuc, accion, clave, casilla, casilla, historico, correl, {});
        EXPECT_EQ(hook.Pending(), 0) << clave << " was not shown";
        EXPECT_TRUE(hook.Errors().empty()) << (hook.Errors().empty() ? "" : hook.Errors().front());
        return r;
    }
};

void Foco(QWidget& w) {
    w.setFocus();
    QApplication::processEvents();
}

// Types the digits into the cell as the user does: the cell takes the focus (its text selected
// whole, so typing replaces it) and the keys go to it.
void Teclea(ui::TextBox& caja, const std::string& texto) {
    Foco(caja);
    caja.selectAll();
    QTest::keyClicks(&caja, QString::fromStdString(texto));
}

void Enter(QWidget& w) {
    QTest::keyClick(&w, Qt::Key_Return);
    QApplication::processEvents();
}

void Clic(ui::CommandButton& b) { QTest::mouseClick(&b, Qt::LeftButton); }

void TecleaEjemplo(VentanaActivo& v, const std::vector<activos::Tecleo>& tecleos) {
    for (const auto& t : tecleos) Teclea(v.Celda(t.clase, t.columna), t.texto);
    Foco(v.Celda(9, 1));   // the last cell typed is left
}

std::vector<std::string> Saldos(VentanaActivo& v) {
    std::vector<std::string> s;
    for (int c = 1; c <= assistants::kClases; ++c) s.push_back(v.Celda(c, v.Motor().Columnas()).Text());
    return s;
}

void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

TEST_F(VentanaActivoTest, TheMovementsExampleTypedAndAccepted) {
    const vb::Variant r = Abre("frmanexo317A", [](VentanaActivo& v) {
        EXPECT_EQ(v.Caption(), " ");
        EXPECT_FALSE(v.ControlBox());
        EXPECT_EQ(v.ScaleWidth(), 9405);
        EXPECT_EQ(v.Controls().Get<ui::Label>("Label2").Caption(),
                  "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblA131A", 3).Caption(),
                  "Maquinaria y equipo y otras unidades de explotación");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblEncabezado", 1).Caption(),
                  std::string(29, ' ') + "SALDOS INICIALES al  01/01/2007");
        EXPECT_EQ(v.EtiquetaTotal().Caption(), "Total casilla 317");
        TecleaEjemplo(v, activos::Ejemplo317());
        EXPECT_EQ(v.Celda(1, 8).Text(), "(200,000)");
        EXPECT_EQ(v.Celda(1, 9).Text(), "(100,000)");
        EXPECT_EQ(v.Celda(4, 8).Text(), "(1,500)");
        EXPECT_EQ(v.Celda(1, 1).Text(), "1,000,000");
        EXPECT_EQ(Saldos(v), (std::vector<std::string>{"1,000,000", "", "", "0", "", "", "80,000", "", ""}));
        EXPECT_EQ(v.TxtTotalCas().Text(), "1,080,000");
        // With the focus a retirement shows its plain digits.
        Foco(v.Celda(1, 8));
        EXPECT_EQ(v.Celda(1, 8).Text(), "200000");
        // Letters, signs and points are not typed.
        QTest::keyClicks(&v.Celda(1, 8), "a-.,");
        EXPECT_EQ(v.Celda(1, 8).Text(), "200000");
        EXPECT_FALSE(v.Celda(1, 10).Enabled());
        EXPECT_EQ(v.Celda(1, 10).BackColor(), ui::ButtonFace());
        EXPECT_FALSE(v.TxtTotalCas().Enabled());
        Clic(v.CmdGrabar());
        EXPECT_FALSE(v.Loaded());
    });
    EXPECT_EQ(r, vb::Variant(std::string("1080000")));
    EXPECT_EQ(activos::Det(db()), (std::map<std::string, std::string>{{"318", "1000000"}, {"322", "0"}, {"395", "80000"}}));
    EXPECT_EQ(activos::Clases(db(), assistants::Anexo317A())[0],
              "1: 1000000|250000|~|~|~|~|50000|-200000|-100000|1000000");

    // Opened again, the stored rows show; edited and cancelled, the grouped total shown comes
    // back and nothing is written.
    const auto antes = fixtura::Volcado(db(), true);
    const vb::Variant cancelado = Abre("frmanexo317A", [](VentanaActivo& v) {
        EXPECT_EQ(v.Celda(1, 9).Text(), "(100,000)");
        EXPECT_EQ(v.TxtTotalCas().Text(), "1,080,000");
        Teclea(v.Celda(2, 1), "5");
        EXPECT_EQ(v.TxtTotalCas().Text(), "1,080,005");
        Clic(v.cmdCerrar());
    });
    EXPECT_EQ(cancelado, vb::Variant(std::string("1,080,005")));
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
}

// "&Aceptar" by its access key with the focus still in a sales retirement acts as a click on it:
// the cell is left first, so the retirement is stored as the negative number its display form
// reads as.
TEST_F(VentanaActivoTest, AltAWithTheFocusInARetirementStoresItAsTheMouseDoes) {
    const vb::Variant r = Abre("frmanexo317A", [](VentanaActivo& v) {
        Teclea(v.Celda(1, 1), "1000");
        Teclea(v.Celda(1, 8), "300");
        ASSERT_EQ(QApplication::focusWidget(), &v.Celda(1, 8));
        EXPECT_EQ(v.Celda(1, 8).Text(), "300");
        testsupport::TeclaDeAcceso(&v.Celda(1, 8), Qt::Key_A);
        EXPECT_EQ(v.Celda(1, 8).Text(), "(300)");
        EXPECT_FALSE(v.Loaded());
    });
    EXPECT_EQ(r, vb::Variant(std::string("700")));
    EXPECT_EQ(activos::Clases(db(), assistants::Anexo317A())[0], "1: 1000|~|~|~|~|~|~|-300|~|700");
}

TEST_F(VentanaActivoTest, TheDepreciationExampleTypedAndAccepted) {
    const vb::Variant r = Abre("frmanexo328B", [](VentanaActivo& v) {
        EXPECT_EQ(v.Controls().Get<ui::Label>("Label2").Caption(),
                  "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y  EQUIPO");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblEncabezado", 2).Caption(), std::string(21, ' ') + "%       DEPRE CIACION");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblGrupo", 0).Caption(), "CARGO POR DEPRECIACION DEL PERIODO");
        EXPECT_EQ(v.Controls().Get<ui::Label>("lblClase").Caption(), std::string(44, ' ') + "CLASE DE ACTIVO    FIJO");
        for (int c = 1; c <= assistants::kClases; ++c) {
            EXPECT_TRUE(v.Celda(c, 9).Locked());
            EXPECT_EQ(v.Celda(c, 9).BackColor(), ui::ButtonFace());
            EXPECT_TRUE(v.Celda(c, 11).Locked());
            EXPECT_TRUE(v.Celda(c, 11).Enabled());
        }
        TecleaEjemplo(v, activos::Ejemplo328());
        EXPECT_EQ(v.Celda(2, 2).Text(), "10.00");
        EXPECT_EQ(v.Celda(2, 9).Text(), "45,000");
        EXPECT_EQ(v.Celda(6, 9).Text(), "3,000");
        EXPECT_EQ(Saldos(v), (std::vector<std::string>{"", "425,000", "", "", "", "15,000", "", "", ""}));
        EXPECT_EQ(v.TxtTotalCas().Text(), "440,000");
        Clic(v.CmdGrabar());
    });
    EXPECT_EQ(r, vb::Variant(std::string("440000")));
    EXPECT_EQ(activos::Det(db()), (std::map<std::string, std::string>{{"556", "425000"}, {"594", "15000"}}));
    EXPECT_EQ(activos::Clases(db(), assistants::Anexo328B())[1], "2: 400000|10.00|40000|5000|~|~|~|~|45000|-20000|425000");

    // Cancelled after editing: an empty text, nothing written.
    const auto antes = fixtura::Volcado(db(), true);
    EXPECT_EQ(Abre("frmanexo328B",
                   [](VentanaActivo& v) {
                       EXPECT_EQ(v.TxtTotalCas().Text(), "440,000");
                       Teclea(v.Celda(1, 1), "7");
                       Clic(v.cmdCerrar());
                   }),
              vb::Variant(std::string()));
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);
}

TEST_F(VentanaActivoTest, ThePercentageKeepsItsOwnRulesAndTheTotalChargeMovesOn) {
    Abre("frmanexo328B", [](VentanaActivo& v) {
        struct Caso {
            std::string tecleado, conFoco, sinFoco;
        };
        for (const Caso& c : std::vector<Caso>{{"150", "100.00", "100.00"},
                                               {"1000", "100", "100.00"},   // a fourth digit before the point
                                               {"0999", "099", "99.00"},
                                               {"12.5", "12.5", "12.50"},
                                               {"1.2.3", "1.23", "1.23"},   // a second point
                                               {"4a-,", "4", "4.00"}}) {
            ui::TextBox& caja = v.Celda(3, 2);
            Teclea(caja, c.tecleado);
            EXPECT_EQ(caja.Text(), c.conFoco) << c.tecleado;
            Foco(v.Celda(3, 1));
            EXPECT_EQ(caja.Text(), c.sinFoco) << c.tecleado;
            Foco(caja);
            EXPECT_EQ(caja.Text(), c.sinFoco) << c.tecleado;   // "###.#0" with the focus again
        }
        EXPECT_EQ(v.Celda(3, 11).Text(), "");

        // Whatever is typed into a total charge, the focus moves on and the sum stays.
        Teclea(v.Celda(5, 3), "40000");
        Teclea(v.Celda(5, 8), "5000");
        Foco(v.Celda(5, 9));
        EXPECT_EQ(v.Celda(5, 9).Text(), "45,000");
        QTest::keyClicks(&v.Celda(5, 9), "7");
        QApplication::processEvents();
        EXPECT_TRUE(v.Celda(5, 10).HasFocus());
        EXPECT_EQ(v.Celda(5, 9).Text(), "45,000");
        Foco(v.Celda(5, 9));
        QTest::keyClick(&v.Celda(5, 9), Qt::Key_Backspace);
        QApplication::processEvents();
        EXPECT_TRUE(v.Celda(5, 10).HasFocus());
        EXPECT_EQ(v.Celda(5, 9).Text(), "45,000");
        Clic(v.cmdCerrar());
    });
}

TEST_F(VentanaActivoTest, EnterWalksTheGridAcrossBothPages) {
    struct Paso {
        int clase, columna;           // the cell Enter is pressed in
        int pagina;                   // the page then shown (0 unchanged)
        int claseFoco, columnaFoco;   // the cell with the focus then (0: the control named)
        std::string control;
    };
    const std::vector<std::pair<std::string, std::vector<Paso>>> casos = {
        {"frmanexo317A",
         {{4, 1, 0, 4, 2, ""}, {4, 4, 0, 4, 5, ""}, {4, 5, 2, 4, 6, ""}, {4, 6, 0, 4, 7, ""}, {4, 8, 0, 4, 9, ""},
          {4, 9, 1, 5, 1, ""}, {9, 5, 2, 9, 6, ""}, {9, 9, 0, 0, 0, "CmdGrabar"}}},
        {"frmanexo328B",
         {{4, 1, 0, 4, 2, ""}, {4, 2, 0, 4, 3, ""}, {4, 5, 0, 4, 6, ""}, {4, 6, 2, 4, 7, ""}, {4, 8, 0, 4, 9, ""},
          {4, 9, 0, 4, 10, ""}, {4, 10, 1, 5, 1, ""}, {9, 6, 2, 9, 7, ""}, {9, 10, 0, 1, 11, ""}}},
    };
    for (const auto& [clave, pasos] : casos) {
        Abre(clave, [&](VentanaActivo& v) {
            ui::Label& etiqueta = v.EtiquetaTotal();
            EXPECT_FALSE(etiqueta.Visible());
            EXPECT_EQ(v.MarcoRejilla().Left(), 2100);   // its designed place until the bar first moves
            for (const Paso& p : pasos) {
                Foco(v.Celda(p.clase, p.columna));
                const int antes = v.HScroll1().Value();
                Enter(v.Celda(p.clase, p.columna));
                const int pagina = p.pagina == 0 ? (antes == 0 ? 1 : 2) : p.pagina;
                EXPECT_EQ(v.HScroll1().Value(), pagina == 2 ? 45 : 0) << clave << " " << p.clase << "," << p.columna;
                EXPECT_EQ(etiqueta.Visible(), pagina == 2);
                if (p.pagina != 0) {
                    EXPECT_EQ(v.MarcoRejilla().Left(), p.pagina == 2 ? -4232 : 2163);
                }
                QWidget* foco = QApplication::focusWidget();
                if (p.control.empty()) {
                    EXPECT_EQ(foco, &v.Celda(p.claseFoco, p.columnaFoco)) << clave << " " << p.clase << "," << p.columna;
                } else {
                    EXPECT_EQ(foco, &v.Controls().Get<ui::CommandButton>(p.control)) << clave;
                }
            }
            // The tab order of the depreciation grid: columns 1 to 6 class by class, then 7 to 10.
            if (clave == "frmanexo328B") {
                Foco(v.Celda(3, 6));
                QTest::keyClick(&v.Celda(3, 6), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), &v.Celda(4, 1));
                Foco(v.Celda(9, 6));
                QTest::keyClick(&v.Celda(9, 6), Qt::Key_Tab);
                EXPECT_EQ(QApplication::focusWidget(), &v.Celda(1, 7));
            }
            Clic(v.cmdCerrar());
        });
    }
}

// Whether the widget shows whole inside the window: within its inner area, clear of the class frame
// that stays on the left above the sliding grid.
bool ALaVista(VentanaActivo& v, const QWidget& w) {
    const QRect r(w.mapTo(&v, QPoint(0, 0)), w.size());
    return v.rect().contains(r) && !r.intersects(v.Controls().Get<ui::Frame>("fraClases").geometry());
}

// Tab from the first cell to "&Aceptar" and Shift+Tab back: every cell that takes the focus (the
// total charges and final balances of the depreciation grid too) takes it once each way, and each one shows inside the window when
// it has it, wherever the tab order crosses from one page to the other.
TEST_F(VentanaActivoTest, TabAndShiftTabShowThePageOfEveryCellTheyReach) {
    for (const auto& [clave, celdas] : std::vector<std::pair<std::string, int>>{{"frmanexo317A", 81}, {"frmanexo328B", 99}}) {
        Abre(clave, [&, celdas = celdas](VentanaActivo& v) {
            const QWidget* rejilla = &v.MarcoRejilla();
            for (const auto& [tecla, desde, hasta] :
                 {std::tuple<Qt::Key, QWidget*, QWidget*>{Qt::Key_Tab, &v.Celda(1, 1), &v.CmdGrabar()},
                  {Qt::Key_Backtab, &v.CmdGrabar(), &v.Celda(1, 1)}}) {
                Foco(*desde);
                int vistas = 0;
                for (int n = 0; QApplication::focusWidget() != hasta && n < 200; ++n) {
                    QTest::keyClick(QApplication::focusWidget(), tecla);
                    QWidget* foco = QApplication::focusWidget();
                    if (!rejilla->isAncestorOf(foco)) continue;
                    ++vistas;
                    EXPECT_TRUE(ALaVista(v, *foco)) << clave << " " << foco->objectName().toStdString() << " page "
                                                    << v.HScroll1().Value();
                }
                EXPECT_EQ(vistas, tecla == Qt::Key_Tab ? celdas - 1 : celdas) << clave;
            }
            Clic(v.cmdCerrar());
        });
    }
}

// A click on the part of a cell that shows beside the page shown brings its page into view.
TEST_F(VentanaActivoTest, AClickedCellBringsItsPageIntoView) {
    Abre("frmanexo317A", [](VentanaActivo& v) {
        ui::TextBox& derecha = v.Celda(3, 6);   // on page 2, its left end showing at the window's right edge
        ui::TextBox& izquierda = v.Celda(3, 5);   // on page 1, its right end showing beside the class frame
        Foco(v.Celda(3, 1));
        QTest::mouseClick(&derecha, Qt::LeftButton, {}, QPoint(3, derecha.height() / 2));
        EXPECT_EQ(QApplication::focusWidget(), &derecha);
        EXPECT_EQ(v.HScroll1().Value(), 45);
        EXPECT_TRUE(ALaVista(v, derecha));
        QTest::mouseClick(&izquierda, Qt::LeftButton, {}, QPoint(izquierda.width() - 3, izquierda.height() / 2));
        EXPECT_EQ(QApplication::focusWidget(), &izquierda);
        EXPECT_EQ(v.HScroll1().Value(), 0);
        EXPECT_TRUE(ALaVista(v, izquierda));
        Clic(v.cmdCerrar());
    });
}

TEST_F(VentanaActivoTest, ASentDeclarationShowsItsRowsLockedWithoutAceptar) {
    for (const auto* d : {&assistants::Anexo317A(), &assistants::Anexo328B()}) {
        activos::FilaClase(db(), "H" + d->tabla, d->casilla, "1", {{"SaldoIni", "100"}, {"SaldoFin", "100"}}, "001");
        activos::FilaClase(db(), "H" + d->tabla, d->casilla, "2", {{"SaldoIni", "2500"}, {"RetVentas", "-500"}, {"SaldoFin", "2000"}}, "002");
        const std::string clave = d->casilla == "317" ? "frmanexo317A" : "frmanexo328B";
        const vb::Variant r = Abre(
            clave,
            [&](VentanaActivo& v) {
                EXPECT_EQ(v.Celda(1, 1).Text(), "");
                EXPECT_EQ(v.Celda(2, 1).Text(), "2,500");
                EXPECT_EQ(v.TxtTotalCas().Text(), "2,000");
                for (int c = 1; c <= assistants::kClases; ++c)
                    for (int k = 1; k < v.Motor().Columnas(); ++k) {
                        EXPECT_TRUE(v.Celda(c, k).Locked()) << c << "," << k;
                        EXPECT_EQ(v.Celda(c, k).BackColor(), ui::ButtonFace());
                    }
                EXPECT_FALSE(v.CmdGrabar().Visible());
                Foco(v.Celda(2, 1));
                EXPECT_EQ(v.Celda(2, 1).Text(), "2500");   // the focus still switches its form
                QTest::keyClicks(&v.Celda(2, 1), "9");
                EXPECT_EQ(v.Celda(2, 1).Text(), "2500");
                Clic(v.cmdCerrar());
            },
            1, true, "002");
        EXPECT_EQ(r, vb::Variant(std::string(d->casilla == "317" ? "2,000" : "")));
    }
}

TEST_F(VentanaActivoTest, AFailingAcceptanceKeepsTheWindowOpenAndAFailingLoadClosesIt) {
    activos::FilaClase(db(), "F945MOV_IME", "317", "1", {{"SaldoIni", "10"}, {"SaldoFin", "10"}});
    sqlite3* otra = nullptr;
    ASSERT_EQ(sqlite3_open(inst->DatabasePath().string().c_str(), &otra), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otra, "CREATE TRIGGER falla BEFORE DELETE ON F945MOV_IME BEGIN SELECT RAISE(ABORT, 'forzado'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(otra);
    ui::MsgBoxScript cajas;
    const auto antes = fixtura::Volcado(db(), true);
    const vb::Variant r = Abre(
        "frmanexo317A",
        [&](VentanaActivo& v) {
            Teclea(v.Celda(3, 1), "120");
            Clic(v.CmdGrabar());
            EXPECT_TRUE(v.Loaded());
            ASSERT_EQ(cajas.Records().size(), 1u);
            EXPECT_EQ(cajas.Last().title, "Error al Ejecutar Sentencia SQL");
            EXPECT_EQ(cajas.Last().prompt.rfind("Error Número : ", 0), 0u);
            EXPECT_EQ(v.Celda(3, 1).Text(), "120");
            Clic(v.cmdCerrar());
        },
        0);
    EXPECT_EQ(r, vb::Variant(std::string("130")));
    EXPECT_EQ(fixtura::Volcado(db(), true), antes);

    db().Execute("DROP TABLE F945MOV_IME");
    db().Execute("DROP TABLE F945MOVDA_IME");
    ui::ModalHook hook;   // the window closes by itself: no action is taken from the hook
    for (const char* clave : {"frmanexo317A", "frmanexo328B"}) {
        cajas.Clear();
        EXPECT_TRUE(core::AbrirFormulario(kRuc, 1, clave, "317", "317", false, "", {}).isEmpty()) << clave;
        EXPECT_EQ(cajas.Records().size(), 1u) << clave;
    }
    EXPECT_TRUE(hook.Shown().empty());
}

// The title and the subtitle stand whole inside the window, in the fonts installed, the title's
// text as the window gives it.
TEST_F(VentanaActivoTest, TheTitlesShowWhole) {
    for (const auto& [clave, titulo] : std::vector<std::pair<std::string, std::string>>{
             {"frmanexo317A", "RESUMEN DEL MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO"},
             {"frmanexo328B", "RESUMEN DEL MOVIMIENTO DE LA DEPRECIACION ACUMULADA DE INMUEBLES, MAQUINARIA Y  EQUIPO"}}) {
        Abre(clave, [&](VentanaActivo& v) {
            const ui::Label& l = v.Controls().Get<ui::Label>("Label2");
            EXPECT_EQ(l.Caption(), titulo);
            EXPECT_EQ(l.font().pointSize(), 9);
            EXPECT_TRUE(l.font().bold());
            EXPECT_EQ(testsupport::FaltaEnRotulo(l), "") << clave;
            EXPECT_EQ(testsupport::FaltaEnRotulo(v.Controls().Get<ui::Label>("Label3")), "") << clave;
            Clic(v.cmdCerrar());
        });
    }
}

TEST_F(VentanaActivoTest, PicturesOfBothPagesOfBothWindows) {
    for (const auto& [clave, ejemplo] :
         std::vector<std::pair<std::string, std::vector<activos::Tecleo>>>{{"frmanexo317A", activos::Ejemplo317()},
                                                                          {"frmanexo328B", activos::Ejemplo328()}}) {
        Abre(clave, [&](VentanaActivo& v) {
            TecleaEjemplo(v, ejemplo);
            Teclea(v.Celda(8, 1), "12345678901");
            Foco(v.Celda(1, 1));
            v.HScroll1().SetValue(0);
            v.HScroll1().SetValue(45);
            v.HScroll1().SetValue(0);
            Captura(v, "activo_" + v.Motor().Descripcion().casilla + "_pagina1");
            // Page 2 as Tab from the last cell of page 1 in the tab order shows it.
            ui::TextBox& ultima = v.Motor().Descripcion().casilla == "317" ? v.Celda(1, 5) : v.Celda(9, 6);
            Foco(ultima);
            QTest::keyClick(&ultima, Qt::Key_Tab);
            EXPECT_EQ(v.HScroll1().Value(), 45);
            Captura(v, "activo_" + v.Motor().Descripcion().casilla + "_pagina2");
            Clic(v.cmdCerrar());
        });
    }
}

}  // namespace
