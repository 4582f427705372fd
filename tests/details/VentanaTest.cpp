// The entry forms' windows as the router opens them: the user's keys and clicks on the real
// widgets, the form's pictures in new and modify mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <filesystem>

#include "Motor.h"
#include "PasosVentana.h"
#include "common/Parametros.h"
#include "core/Enrutador.h"
#include "core/Programa.h"
#include "details/Formas.h"
#include "details/ui/Formularios.h"
#include "shell/Formularios.h"
#include "support/TeclaDeAcceso.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/MaskEdBox.h"
#include "ui/OptionGroup.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "vb/vb.h"

#ifndef TAXDESK_CAPTURAS
#define TAXDESK_CAPTURAS "screenshots"
#endif

namespace pruebas {
namespace {

using details::VentanaRegistro;

class Ventana : public ConFormularios {};

void Captura(QWidget& w, const std::string& nombre) {
    std::filesystem::create_directories(TAXDESK_CAPTURAS);
    const auto ruta = std::filesystem::path(TAXDESK_CAPTURAS) / (nombre + ".png");
    EXPECT_TRUE(w.grab().save(QString::fromStdString(ruta.string())));
}

vb::Variant AbreConRouter(const std::string& clave, int accion, const std::vector<vb::Variant>& parametros) {
    return core::AbrirFormulario(RucDeclarante(), accion, clave, "", "", false, "", parametros);
}

TEST_F(Ventana, TheShrinkageFormTakesTwoRecordsInOneOpeningFromTheKeyboardAndMouse) {
    ui::ModalHook hook;
    hook.ThenAs<details::frmDetalleMermas>([&](details::frmDetalleMermas& f) {
        EXPECT_EQ(f.Caption(), "Registro de Detalle de Mermas");
        EXPECT_FALSE(f.ControlBox());
        HaceEnVentana(f, Valido(details::Mermas()));
        EXPECT_EQ(f.txtNumDoc.MaxLength(), 11);
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_EQ(f.txtDesNomRazon.Text(), "");
        EXPECT_EQ(f.mkeFecInfTecnico.Text(), "__/__/____");
        EXPECT_EQ(f.cboInformeElabPor.ListIndex(), -1);
        EXPECT_EQ(QApplication::focusWidget(), &f.cboInformeElabPor);
        HaceEnVentana(f, Cambia(Valido(details::Mermas()), {{"txtNumInforme", "IT-002"}}));
        // A name typed in lower case is upper-cased; the right button pastes nothing.
        QTest::mouseClick(&f.txtDesNomRazon, Qt::RightButton);
        QTest::keyClick(&f.txtDesNomRazon, Qt::Key_V, Qt::ControlModifier);
        f.txtDesNomRazon.setFocus();
        QTest::keyClicks(&f.txtDesNomRazon, "x");
        EXPECT_EQ(f.txtDesNomRazon.Text(), "PERITOS ASOCIADOSX");
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(AbreConRouter("frmDetalleMermas", 1, {"", "", "", ""}).toText(), "");
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(Filas("TMPF945MERMAS"), 2);
    EXPECT_EQ(Fila("TMPF945MERMAS", " WHERE num_inf_tecnico=?", {"IT-002"}).at("des_nom_razon"), "PERITOS ASOCIADOSX");
}

TEST_F(Ventana, TheOperationNumberTakesAPasteThatItsChecksThenRefuse) {
    ui::ModalHook hook;
    hook.ThenAs<details::frmOperacFinancieras>([&](details::frmOperacFinancieras& f) {
        EXPECT_EQ(f.Caption(), "Operacion financiera");
        HaceEnVentana(f, Cambia(Valido(details::Operaciones()), {{"txtNumDoc", ""}}));
        QApplication::clipboard()->setText("2010A07097");
        f.txtNumDoc.setFocus();
        QTest::keyClick(&f.txtNumDoc, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(f.txtNumDoc.Text(), "2010A07097");
        // The name box refuses the same paste.
        f.txtDesNomRazon.setFocus();
        QTest::keyClick(&f.txtDesNomRazon, Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(f.txtDesNomRazon.Text(), "BANCO DEL SUR");
        QTest::mouseClick(&f.CmdGrabar, Qt::LeftButton);
        ASSERT_FALSE(cajas->Records().empty());
        EXPECT_EQ(cajas->Last().prompt, "El número de documento es incorrecto.");
        EXPECT_EQ(QApplication::focusWidget(), &f.txtNumDoc);
        // "Si" closes the years.
        HaceEnVentana(f, {{"optPlazoDuracion", "1"}});
        EXPECT_FALSE(f.txtDuracion.Enabled());
        EXPECT_EQ(f.txtDuracion.Text(), "");
        cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.CmdCancelar, Qt::LeftButton);
    });
    AbreConRouter("frmOperacFinancieras", 1, {"2", "", "", ""});
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(Filas("TMPF945OPERFIN"), 0);
}

// Enter in a completed date box, pressed on the real box: it moves on to the next control where the
// form's date box takes Enter, and leaves the focus in the box where the form has no key handling
// for it.
TEST_F(Ventana, EnterInADateBoxMovesOnOnlyWhereTheFormTakesIt) {
    struct Caso {
        const char* clave;
        std::vector<vb::Variant> nuevo;   // the list's parameters for a new record
        const char* fecha;
        const char* siguiente;            // the control that has the focus after Enter
    };
    const Caso casos[] = {
        {"frmDetalleDonaciones", {"", ""}, "mkeFecDonacion", "txtMontoDonacion"},
        {"frmRetDistribucionUtil", {"", "", "", ""}, "mkeFecDistrib", "txtBaseImponible"},
        {"frmRetDistribucionUtil", {"", "", "", ""}, "mkeFecPago", "cmdAccion(0)"},
        {"frmDetalleMermas", {"", "", "", ""}, "mkeFecInfTecnico", "mkeFecInfTecnico"},
        {"frmPerdidasExtraord", {""}, "mkePerdidaExtraord", "mkePerdidaExtraord"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.clave) + " " + caso.fecha);
        cajas->Clear();
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            auto& v = dynamic_cast<VentanaRegistro&>(f);
            auto& fecha = v.Controls().Get<ui::MaskEdBox>(caso.fecha);
            fecha.setFocus();
            QTest::keyClicks(&fecha, "15032007");
            EXPECT_EQ(fecha.Text(), "15/03/2007");
            QTest::keyClick(&fecha, Qt::Key_Return);
            QApplication::processEvents();   // the Tab that Enter sends is delivered from the event loop
            EXPECT_EQ(QApplication::focusWidget(), v.Controls().Get<ui::Control>(caso.siguiente).widget());
            EXPECT_EQ(fecha.Text(), "15/03/2007");
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            if (v.Motor().Modificado()) cajas->Answer(ui::vbNo);
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(v.Motor().Descripcion().botonSalir), Qt::LeftButton);
        });
        AbreConRouter(caso.clave, 1, caso.nuevo);
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(hook.Shown().size(), 1u);
    }
}

// A stored vehicle opened through the router shows its percentage as stored until the user enters
// the box, which then shows it in its editing form; leaving the box gives its shown form. A
// percentage typed as "25" is stored as "25.00", the form the box takes when the user leaves it for
// "&Aceptar", so such a vehicle reopens showing "25.00".
TEST_F(Ventana, AStoredVehicleShowsItsPercentageAsStoredUntilTheBoxIsEntered) {
    {
        ui::ModalHook hook;
        hook.ThenAs<details::frmDetVehiculos>([&](details::frmDetVehiculos& f) {
            HaceEnVentana(f, Cambia(Valido(details::Vehiculos()), {{"txtPlaca", "XYZ-999"}}));
            EXPECT_EQ(f.txtSaldo.Text(), "25");
            QTest::mouseClick(&f.cmdAccion(0), Qt::LeftButton);
            EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
            QTest::mouseClick(&f.cmdAccion(1), Qt::LeftButton);
        });
        AbreConRouter("frmDetVehiculos", 1, {"", ""});
        EXPECT_TRUE(hook.Errors().empty());
        EXPECT_EQ(Fila("TMPF945VEHIC", " WHERE des_placa=?", {"XYZ-999"}).at("por_deprec"), "25.00");
    }
    db().Execute("INSERT INTO TMPF945VEHIC (TIP_DOC_D, Doc_id_d, periodo, Formulario, Semana, cod_categ, des_placa, "
                 "des_marca, anho_adquisic, por_deprec, cNumero) "
                 "VALUES (6, ?, '2007', '0941', 0, 'A3', 'ABC-123', 'TOYOTA', '2005', '25', '000000')",
                 jet::dbFailOnError, {RucDeclarante()});
    ui::ModalHook hook;
    hook.ThenAs<details::frmDetVehiculos>([&](details::frmDetVehiculos& f) {
        EXPECT_EQ(f.txtSaldo.Text(), "25");
        EXPECT_EQ(f.txtMarca.Text(), "TOYOTA");
        EXPECT_EQ(QApplication::focusWidget(), &f.txtMarca);
        Captura(f, "frmDetVehiculos_guardado");
        QTest::mouseClick(&f.txtSaldo, Qt::LeftButton);
        EXPECT_EQ(f.txtSaldo.Text(), "25.00");
        QTest::keyClick(&f.txtSaldo, Qt::Key_Tab);
        EXPECT_EQ(f.txtSaldo.Text(), "25.00");
        if (f.Motor().Modificado()) cajas->Answer(ui::vbNo);
        QTest::mouseClick(&f.cmdAccion(1), Qt::LeftButton);
    });
    AbreConRouter("frmDetVehiculos", 2, {"A3", "ABC-123"});
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(hook.Shown().size(), 1u);
    EXPECT_EQ(Fila("TMPF945VEHIC", " WHERE des_placa=?", {"ABC-123"}).at("por_deprec"), "25");
}

// Typing 150 in the percentage box turns its text into "100.00", which stands whole although the
// box takes three characters before a point; "&Aceptar" by its access key, with the focus still
// in the box, leaves it first and stores what it shows.
TEST_F(Ventana, AVehiclePercentageOver100ShowsAndStores100Point00) {
    ui::ModalHook hook;
    hook.ThenAs<details::frmDetVehiculos>([&](details::frmDetVehiculos& f) {
        HaceEnVentana(f, Cambia(Valido(details::Vehiculos()), {{"txtSaldo", "150"}}));
        ASSERT_EQ(QApplication::focusWidget(), &f.txtSaldo);
        EXPECT_EQ(f.txtSaldo.Text(), "100.00");
        testsupport::TeclaDeAcceso(&f.txtSaldo, Qt::Key_A);
        EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
        EXPECT_EQ(f.txtPlaca.Text(), "");   // stored, and the form cleared for the next vehicle
        QTest::mouseClick(&f.cmdAccion(1), Qt::LeftButton);
    });
    AbreConRouter("frmDetVehiculos", 1, {"", ""});
    EXPECT_TRUE(hook.Errors().empty());
    EXPECT_EQ(Fila("TMPF945VEHIC", " WHERE des_placa=?", {"ABC-123"}).at("por_deprec"), "100.00");
}

// Where a record form opens: centred over the main window (the main window's own place not
// added), or, for the royalty, rental, foreign-investment and Amazon-investment forms, where the
// window system places a new window: the form sets no place of its own (Qt's explicit-place flag
// stays down) and does not stand centred over the main window.
TEST_F(Ventana, EachFormOpensWhereItsDesignPlacesIt) {
    ui::Form principal;
    principal.SetSize(9000, 7200);
    principal.Move(1500, 900);
    core::Prog().goPrincipal = &principal;
    struct Suelta {
        ~Suelta() { core::Prog().goPrincipal = nullptr; }
    } suelta;
    struct Caso {
        const char* clave;
        std::vector<vb::Variant> nuevo;
        bool centrada;
    };
    const std::vector<Caso> casos = {
        {"frmDetalleMermas", {"", "", "", ""}, true},
        {"frmDetVehiculos", {"", ""}, true},
        {"frmDetalleRegalias", {"", "", ""}, false},
        {"frmDetalleAlquileres", {"", ""}, false},
        {"frmDetalleFuenteExt", {"", ""}, false},
        {"frmDetInverAmazoniaIng", {"", ""}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave);
        int left = -1, top = -1, ancho = 0, alto = 0;
        bool puesta = false;
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            left = f.Left();
            top = f.Top();
            ancho = f.Width();
            alto = f.Height();
            puesta = f.testAttribute(Qt::WA_Moved);
        });
        AbreConRouter(c.clave, 1, c.nuevo);
        ASSERT_EQ(hook.Shown().size(), 1u);
        const std::pair<int, int> centrada{(9000 - ancho) / 2, (7200 - alto) / 2};
        EXPECT_EQ(puesta, c.centrada);
        if (c.centrada)
            EXPECT_EQ(std::make_pair(left, top), centrada);
        else
            EXPECT_NE(std::make_pair(left, top), centrada);
    }
}

// The loss form's judicial part answered and open.
Pasos Judicial() {
    return {{"OptPerdExtraorHInutil", "0"}, {"OptPerdidaExtraorHecho", "1"}, {"mkeFecResolJudic", "20/05/2007"},
            {"cboIdentifJuzgado", "2"}};
}

TEST_F(Ventana, PicturesOfEachFormInNewAndModifyMode) {
    struct Forma {
        const details::DescripcionRegistro* d;
        std::vector<vb::Variant> nuevo;   // the list's parameters for a new record
    };
    for (const Forma& forma : {Forma{&details::Mermas(), {"", "", "", ""}}, Forma{&details::Regalias(), {"", "", ""}},
                               Forma{&details::Desmedros(), {"", "", "", "", ""}},
                               Forma{&details::Socios(), {"", "", ""}},
                               Forma{&details::PerdidasExtraord(), {""}},
                               Forma{&details::Operaciones(), {"1", "", "", ""}},
                               Forma{&details::Vehiculos(), {"", ""}},
                               Forma{&details::Alquileres(), {"", ""}}}) {
        SCOPED_TRACE(forma.d->clave);
        ui::ModalHook hook;
        hook.Then([&](ui::Form& f) {
            auto& v = dynamic_cast<VentanaRegistro&>(f);
            Pasos pasos = Valido(*forma.d);
            if (forma.d == &details::PerdidasExtraord())
                pasos = Cambia(pasos, Judicial());
            if (forma.d == &details::Socios()) pasos = {{"cboTipoSocio240", "05"}, {"TxtValor(265)", "12.50"}};
            HaceEnVentana(v, pasos);
            Captura(f, forma.d->clave + "_nuevo");
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.d->botonGrabar), Qt::LeftButton);
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.d->botonSalir), Qt::LeftButton);
        });
        AbreConRouter(forma.d->clave, 1, forma.nuevo);
        const auto fila = Fila(forma.d->tabla);
        ASSERT_FALSE(fila.empty());
        // The row's key as its list passes it: each element of the router's key, from its column.
        std::map<std::string, std::string> columnas;
        for (const auto& k : forma.d->claves) columnas[k.propiedad] = k.columna;
        for (const auto& p : forma.d->propiedades) columnas[p.nombre] = p.columna;
        std::vector<vb::Variant> clave(forma.nuevo.size());
        for (const core::Asignacion& a : core::BuscaFormulario(forma.d->clave)->propias)
            clave.at(static_cast<size_t>(a.elemento)) = fila.at(vb::LCase(columnas.at(a.propiedad)));
        cajas->Answer(ui::vbNo);
        hook.Then([&](ui::Form& f) {
            auto& v = dynamic_cast<VentanaRegistro&>(f);
            for (const auto& b : forma.d->bloqueados) {
                EXPECT_FALSE(v.Enabled(b)) << b;
                if (v.Motor().GrupoDe(b)) {
                    for (const ui::OptionButton* o : v.Controls().Group(b).Buttons())
                        EXPECT_EQ(o->BackColor(), ui::ButtonFace()) << b;
                } else {
                    EXPECT_EQ(v.Controls().Get<ui::Control>(b).BackColor(), ui::ButtonFace()) << b;
                }
            }
            // The document number shown as stored.
            for (const auto& k : forma.d->claves)
                if (!k.control.empty() && k.control == forma.d->numDoc) {
                    EXPECT_EQ(v.Texto(k.control), fila.at(vb::LCase(k.columna)));
                }
            Captura(f, forma.d->clave + "_modificar");
            cajas->Clear();
            QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(forma.d->botonSalir), Qt::LeftButton);
            // Loading wrote the date box: Salir asked (a form that loads under bCargando does not).
            EXPECT_EQ(cajas->Records().empty(), forma.d->cargandoAlCargar);
        });
        AbreConRouter(forma.d->clave, 2, clave);
        EXPECT_TRUE(hook.Errors().empty());
    }
}

}  // namespace
}  // namespace pruebas
