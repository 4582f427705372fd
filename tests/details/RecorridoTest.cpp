// From the declaration form: its shrinkage, royalty, write-off and rental lists open the record forms through
// the router, and the lists show what the forms saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

#include "Motor.h"
#include "PasosVentana.h"
#include "core/Enrutador.h"
#include "details/Formas.h"
#include "details/ui/Formularios.h"
#include "form/Frm943.h"
#include "shell/Formularios.h"
#include "ui/CommandButton.h"
#include "ui/ComboBox.h"
#include "ui/DataGrid.h"
#include "ui/EditBase.h"
#include "ui/Form.h"
#include "ui/TextBox.h"
#include "vb/vb.h"

namespace pruebas {
namespace {

using form::Frm943;

const std::string kRuc = "20100458714";   // a demo taxpayer
const std::string kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";

// Fixture for these walk-throughs: it adds to ConFormularios only the helper that wraps each test
// body inside an open declaration window.
class Recorrido : public ConFormularios {
protected:
    // Opens the taxpayer's declaration, runs the body on its window and leaves it without saving.
    void EnLaDeclaracion(const std::function<void(Frm943&)>& cuerpo) {
        // Set only inside the hook, so a declaration window that never opens fails the check after
        // AbrirDeclaracion instead of letting the body pass unrun.
        bool visto = false;
        ui::ModalHook hook;
        // The body runs while the declaration is shown modally, so every list form it opens is
        // itself shown from inside that window's modal loop.
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            cuerpo(f);
            // A No is queued before the cancel so the question the cancel may ask is answered and
            // the declaration closes without saving; the shrinkage test's final zero-row check
            // depends on this.
            cajas->Answer(ui::vbNo);
            f.CmdCancelar()->click();
        });
        // Returns only once the declaration window has closed, which is why the flag and the
        // hook's errors are checked after it.
        core::AbrirDeclaracion(1, {kRuc, kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
    }
};

// An ASSERT failing here returns from Clic only, not from the calling test; the test goes on and
// records the failure.
void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    auto* b = dynamic_cast<QAbstractButton*>(w);
    ASSERT_NE(b, nullptr);
    // QAbstractButton::click does nothing on a disabled button, so without this check a list
    // button left disabled would be skipped without any sign.
    ASSERT_TRUE(b->isEnabled());
    b->click();
}

// Takes the save button's name from the engine's description, so one helper serves every
// VentanaRegistro whatever its save button is called; the click goes through Qt's mouse events
// rather than calling click().
void Graba(details::VentanaRegistro& v) {
    QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(v.Motor().Descripcion().botonGrabar), Qt::LeftButton);
}

TEST_F(Recorrido, TheShrinkageListEntersTwoRecordsAndModifiesOne) {
    EnLaDeclaracion([&](Frm943& f) {
        // Answering the question enables the list's buttons; the next Clic asserts that
        // cmdMermas(0) is enabled.
        Clic(f.Widget("OptMermas(1)"));
        ui::ModalHook hook;
        hook.ThenAs<details::frmDetalleMermas>([&](details::frmDetalleMermas& v) {
            HaceEnVentana(v, Valido(details::Mermas()));
            Graba(v);
            // Only the report number differs from the first record, so the second save adds a
            // second row and the grid ends with two.
            HaceEnVentana(v, Cambia(Valido(details::Mermas()), {{"txtNumInforme", "IT-002"}}));
            Graba(v);
            // The streamed prompt is evaluated only if the expectation fails, so Last() is read
            // only when some message box was recorded.
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        Clic(f.Widget("cmdMermas(0)"));
        EXPECT_TRUE(hook.Errors().empty());
        ASSERT_NE(f.Grid("dtaMermas"), nullptr);
        EXPECT_EQ(f.Grid("dtaMermas")->RowCount(), 2);
        // The same hook catches the modify opening, so Shown() counts both openings and must reach
        // 2.
        hook.ThenAs<details::frmDetalleMermas>([&](details::frmDetalleMermas& v) {
            // The modify form loads the stored row: the third party's number and the amount "150"
            // that Valido typed, with the report number and document type locked.
            EXPECT_EQ(v.txtNumDoc.Text(), RucTercero());
            EXPECT_EQ(v.txtMontoMerma.Text(), "150");
            EXPECT_FALSE(v.txtNumInforme.Enabled());
            EXPECT_FALSE(v.cboTipoDoc.Enabled());
            cajas->Answer(ui::vbNo);
            QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
        });
        Clic(f.Widget("cmdMermas(1)"));
        EXPECT_EQ(hook.Shown().size(), 2u);
    });
    // The forms wrote the working copy only; the declaration was left without saving.
    EXPECT_EQ(Filas("F945MERMAS"), 0);
}

TEST_F(Recorrido, TheRoyaltyWriteOffLossAndRentalListsEachEnterAndModifyARecord) {
    EnLaDeclaracion([&](Frm943& f) {
        // botones names the list's "new" button, ending in "(0)"; its "modify" button is derived
        // from it further down.
        struct Lista {
            const char* pregunta;
            const char* botones;
            const char* datos;
            const details::DescripcionRegistro* d;
        };
        for (const Lista& l : {Lista{"OptRegalias(1)", "cmdRegalias(0)", "dtaRegalias", &details::Regalias()},
                               Lista{"OptDesmedros(1)", "cmdDesmedros(0)", "dtaDesmedros", &details::Desmedros()},
                               Lista{"OptPerdidaExtraord(1)", "cmdPerdidasExtraord(0)", "dtaPerdidasExtraord",
                                     &details::PerdidasExtraord()},
                               Lista{"OptAlquileres(1)", "cmdAlquileres(0)", "dtaAlquileres", &details::Alquileres()}}) {
            // Labels each failure with the form key, since all four lists run in one test.
            SCOPED_TRACE(l.d->clave);
            Clic(f.Widget(l.pregunta));
            ui::ModalHook hook;
            hook.Then([&](ui::Form& w) {
                // A reference dynamic_cast throws std::bad_cast if the shown form is not a
                // VentanaRegistro.
                auto& v = dynamic_cast<details::VentanaRegistro&>(w);
                HaceEnVentana(v, Valido(*l.d));
                Graba(v);
                EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
                QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(l.d->botonSalir), Qt::LeftButton);
            });
            Clic(f.Widget(l.botones));
            ASSERT_EQ(hook.Shown().size(), 1u);
            // Shown() records window captions, so this checks that the list opened its own record
            // form.
            EXPECT_EQ(hook.Shown()[0], l.d->caption);
            EXPECT_EQ(f.Grid(l.datos)->RowCount(), 1);
            // "&Modificar" opens the row loaded, with its key locked.
            hook.Then([&](ui::Form& w) {
                auto& v = dynamic_cast<details::VentanaRegistro&>(w);
                for (const auto& b : l.d->bloqueados) EXPECT_FALSE(v.Enabled(b)) << b;
                for (const auto& val : l.d->valores)
                    if (val.lectura == details::Lectura::Monto) {
                        EXPECT_EQ(v.Texto(val.control), "150") << val.control;
                    }
                // The exit asks a question only when the engine marks the record modified, so No
                // is queued only then.
                if (v.Motor().Modificado()) cajas->Answer(ui::vbNo);
                QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(l.d->botonSalir), Qt::LeftButton);
            });
            std::string modificar = l.botones;
            // Swaps the digit before the closing parenthesis: "cmdRegalias(0)" has 14 characters,
            // so index 12, the '0', becomes '1', giving "cmdRegalias(1)".
            modificar.replace(modificar.size() - 2, 1, "1");
            Clic(f.Widget(modificar));
            EXPECT_EQ(hook.Shown().size(), 2u);
            EXPECT_EQ(f.Grid(l.datos)->RowCount(), 1);
            // Drops this list's recorded boxes so the next list's empty-records check starts
            // fresh.
            cajas->Clear();
        }
    });
}

TEST_F(Recorrido, ThePartnerListTakesNewPartnersUntilThe49thClosesTheForm) {
    EnLaDeclaracion([&](Frm943& f) {
        // Puts 47 partners straight into the working table, numbered P0 to P46 and named SOCIO;
        // the form's first save makes the 48th and its second the 49th. The bound values fill the
        // three ? in order.
        for (int n = 0; n < 47; ++n)
            db().Execute("INSERT INTO TMPF945SOCIOS (tip_doc_d, doc_id_d, periodo, formulario, tipo_socio, "
                         "tipo_doc_socio, nro_doc_socio, des_nom_razon, porcentaje, fec_cosnt_socio, cnumero) "
                         "VALUES (6, ?, '2007', '0941', '04', 0, ?, 'SOCIO', '1', ?, '000000')",
                         jet::dbFailOnError,
                         {kRuc, "P" + std::to_string(n), vb::Variant(*vb::ParseDate("01/01/2000"))});
        ui::ModalHook hook;
        bool abierta = false;
        hook.ThenAs<details::frmDetalleSocios>([&](details::frmDetalleSocios& v) {
            HaceEnVentana(v, Valido(details::Socios()));
            Graba(v);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            // The grid already shows 48 rows while the form is still open, so each save refreshes
            // the list at once.
            EXPECT_EQ(f.Grid("dtaSocios")->RowCount(), 48);
            abierta = v.isVisible();
            // The name is typed in lower case; the check after the form closes expects it stored
            // as "ANA".
            HaceEnVentana(v, {{"cboTipoSocio240", "01"}, {"CmbTipDoc245", "01"}, {"txtNumDoc", "87654321"},
                              {"TxtAccion(10)", "ana"}, {"MaskEdBox1", "01/01/1980"}, {"TxtValor(265)", "5"},
                              {"MaskEdBox2", "01/01/2000"}});
            Graba(v);   // the 49th: the form closes
        });
        Clic(f.Widget("cmdSocios(0)"));
        EXPECT_TRUE(abierta);
        ASSERT_EQ(hook.Shown().size(), 1u);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_EQ(f.Grid("dtaSocios")->RowCount(), 49);
        EXPECT_EQ(Fila("TMPF945SOCIOS", " WHERE nro_doc_socio='87654321'").at("des_nom_razon"), "ANA");
        // Modified: the first partner of the list, loaded and locked.
        hook.ThenAs<details::frmDetalleSocios>([&](details::frmDetalleSocios& v) {
            EXPECT_FALSE(v.cboTipoSocio240.Enabled());
            EXPECT_FALSE(v.txtNumDoc.Enabled());
            // "SOCIO" is the name the inserted rows carry, so the modify form has loaded one of
            // them.
            EXPECT_EQ(v.TxtAccion10.Text(), "SOCIO");
            cajas->Answer(ui::vbNo);
            QTest::mouseClick(&v.cmdAccion(1), Qt::LeftButton);
        });
        Clic(f.Widget("cmdSocios(1)"));
        EXPECT_EQ(hook.Shown().size(), 2u);
    });
}

TEST_F(Recorrido, TheVehicleListShowsEachVehicleAsSoonAsItIsAccepted) {
    EnLaDeclaracion([&](Frm943& f) {
        Clic(f.Widget("optAutos(1)"));
        ui::ModalHook hook;
        hook.ThenAs<details::frmDetVehiculos>([&](details::frmDetVehiculos& v) {
            HaceEnVentana(v, Valido(details::Vehiculos()));
            Graba(v);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            // Checked while the vehicle form is still open: the row appears as soon as the record
            // is accepted.
            EXPECT_EQ(f.Grid("dtaVehiculos")->RowCount(), 1);
            // A different category makes the second record distinct, so a second row is added.
            HaceEnVentana(v, Cambia(Valido(details::Vehiculos()), {{"optCategVeh", "A3"}}));
            Graba(v);
            EXPECT_EQ(f.Grid("dtaVehiculos")->RowCount(), 2);
            QTest::mouseClick(&v.cmdAccion(1), Qt::LeftButton);
        });
        Clic(f.Widget("cmdVehiculos(0)"));
        ASSERT_EQ(hook.Shown().size(), 1u);
        hook.ThenAs<details::frmDetVehiculos>([&](details::frmDetVehiculos& v) {
            EXPECT_FALSE(v.txtPlaca.Enabled());
            EXPECT_EQ(v.txtPlaca.Text(), "ABC-123");
            EXPECT_EQ(v.txtMarca.Text(), "TOYOTA");
            // Accepting unchanged in modify mode leaves the grid at two rows.
            QTest::mouseClick(&v.cmdAccion(0), Qt::LeftButton);
        });
        Clic(f.Widget("cmdVehiculos(1)"));
        EXPECT_EQ(hook.Shown().size(), 2u);
        EXPECT_EQ(f.Grid("dtaVehiculos")->RowCount(), 2);
    });
}

TEST_F(Recorrido, EachOperationListEntersAndModifiesItsKindAndBothGridsShowTheTerm) {
    EnLaDeclaracion([&](Frm943& f) {
        struct Lista {
            const char* pregunta;
            const char* botones;
            const char* datos;
            const char* plazo;      // the term answer: "1" indefinite
            const char* mostrado;   // what both grids show for it
        };
        // botones is a prefix: "(0)" is appended to enter a record and "(1)" to modify it.
        for (const Lista& l : {Lista{"OptOperFinAdmin(1)", "cmdOperAdminis", "dtaOperAdministradas", "1", "SI"},
                               Lista{"OptOperAdminFin(1)", "cmdAdministradorOper", "dtaAdministradorOper", "0", "NO"}}) {
            SCOPED_TRACE(l.datos);
            Clic(f.Widget(l.pregunta));
            ui::ModalHook hook;
            hook.ThenAs<details::frmOperacFinancieras>([&](details::frmOperacFinancieras& v) {
                HaceEnVentana(v, Cambia(Valido(details::Operaciones()), {{"optPlazoDuracion", l.plazo}}));
                Graba(v);
                EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
                QTest::mouseClick(&v.CmdCancelar, Qt::LeftButton);
            });
            Clic(f.Widget(std::string(l.botones) + "(0)"));
            ASSERT_EQ(hook.Shown().size(), 1u);
            ASSERT_EQ(f.Grid(l.datos)->RowCount(), 1);
            // Column 10 shows the term, "SI" for answer "1" and "NO" for "0", after saving and
            // again after modifying.
            EXPECT_EQ(f.Grid(l.datos)->CellText(0, 10), l.mostrado);
            // Modified: the name changed, the document locked.
            hook.ThenAs<details::frmOperacFinancieras>([&](details::frmOperacFinancieras& v) {
                EXPECT_FALSE(v.txtNumDoc.Enabled());
                // The option group's selected index matches the term answer: 1 for "1", otherwise
                // 0.
                EXPECT_EQ(v.optPlazoDuracion.Selected(), std::string(l.plazo) == "1" ? 1 : 0);
                v.txtDesNomRazon.setFocus();
                QTest::keyClick(&v.txtDesNomRazon, Qt::Key_End);
                // End then "X" appends to the loaded name, turning "BANCO DEL SUR" into "BANCO DEL
                // SURX"; each list's modify does this, and the last check reads one of the two
                // rows.
                QTest::keyClicks(&v.txtDesNomRazon, "X");
                Graba(v);
            });
            Clic(f.Widget(std::string(l.botones) + "(1)"));
            EXPECT_EQ(hook.Shown().size(), 2u);
            EXPECT_EQ(f.Grid(l.datos)->CellText(0, 10), l.mostrado);
        }
        EXPECT_EQ(Filas("TMPF945OPERFIN"), 2);
        EXPECT_EQ(Fila("TMPF945OPERFIN", " WHERE ind_tipo_oper=2").at("des_nom_razon"), "BANCO DEL SURX");
    });
}

}  // namespace
}  // namespace pruebas
