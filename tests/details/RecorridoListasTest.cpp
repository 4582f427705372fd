// From the declaration form: Enter in a box of details opens its list, the list's "&Nuevo" opens
// the record form, two records are entered in one opening, and "&Salir" writes the list's result
// into the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "Lista.h"
#include "PasosVentana.h"
#include "assistants/FormasCasillas.h"
#include "core/Enrutador.h"
#include "details/FormasListas.h"
#include "details/ListasCasillas.h"
#include "details/ui/VentanaLista.h"
#include "form/Frm943.h"
#include "shell/Formularios.h"
#include "support/Filas.h"
#include "ui/CommandButton.h"
#include "ui/Form.h"
#include "ui/TextBox.h"

namespace pruebas {
namespace {

using form::Frm943;

// The taxpayer whose declaration is opened; rows inserted straight into the tables use the same
// number so the declaration finds them.
const std::string kRuc = "20100458714";   // a demo taxpayer
const std::string kNombre = "DISTRIBUIDORA ANDINA DEL SUR S.A.C.";

class RecorridoListas : public ConLista {
protected:
    void SetUp() override {
        ConLista::SetUp();
        shell::RegistraFormularios();
    }
    // Opens the taxpayer's declaration, runs the body on its window and leaves it without saving.
    void EnLaDeclaracion(const std::function<void(Frm943&)>& cuerpo) {
        bool visto = false;
        ui::ModalHook hook;
        hook.ThenAs<Frm943>([&](Frm943& f) {
            visto = true;
            cuerpo(f);
            cajas->Answer(ui::vbNo);
            f.CmdCancelar()->click();
        });
        core::AbrirDeclaracion(1, {kRuc, kNombre, false});
        EXPECT_TRUE(visto);
        // The streamed message is built only when the check fails, that is only when there is at
        // least one error, so front() is never called on an empty list.
        EXPECT_TRUE(hook.Errors().empty()) << hook.Errors().front();
    }
};

// Enter in the box, as the user presses it.
void Enter(QWidget* caja) {
    // A null box fails the check and returns from Enter without sending any key.
    ASSERT_NE(caja, nullptr);
    // The key press and release are sent straight to the box, with "\r" as text, whatever widget
    // has the focus.
    QKeyEvent baja(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(caja, &baja);
    QKeyEvent sube(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(caja, &sube);
}

void Clic(details::VentanaLista& v, int boton) {
    QTest::mouseClick(&v.Controls().Get<ui::CommandButton>("cmdAccion", boton), Qt::LeftButton);
}

struct Caso {
    int casilla;
    const details::DescripcionRegistro* forma;
    // Each second record starts from the valid steps of the form, with only these changed, so the
    // two records differ in one field.
    Pasos segundo;              // the second record: the first one's steps with these changed
    std::string resultado;      // box's text after "&Salir"
};

TEST_F(RecorridoListas, TwoRecordsThroughOneNuevoAndSalirWriteTheBox) {
    // Each case covers a different record form: two from details and two from assistants, with the
    // result written into the box after Salir.
    for (const Caso& caso : {Caso{278, &details::EmpresasReorg(), {{"TxtNumDoc", RucFila(1)}}, "2"},
                             Caso{227, &details::Donaciones(), {{"mkeFecDonacion", "06/03/2007"}}, "300"},
                             Caso{123, &assistants::FuenteExterior(), {{"cboPais", "9767"}}, "(300)"},
                             Caso{150, &assistants::InversionAmazonia(), {{"txtNumDoc", RucFila(1)}}, "(300)"}}) {
        SCOPED_TRACE(caso.casilla);
        // Cleared for each case, so the empty-records check below only looks at this case's
        // message boxes.
        cajas->Clear();
        std::string caja;
        EnLaDeclaracion([&](Frm943& f) {
            ui::ModalHook hook;
            hook.Then([&](ui::Form& w) {
                auto& l = dynamic_cast<details::VentanaLista&>(w);
                // Nuevo opens the record form, whose handler runs in full during this click, and
                // only then is the list closed with Salir.
                Clic(l, 0);
                Clic(l, 3);
            });
            hook.Then([&](ui::Form& w) {
                auto& v = dynamic_cast<details::VentanaRegistro&>(w);
                auto graba = [&] {
                    QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(caso.forma->botonGrabar), Qt::LeftButton);
                };
                HaceEnVentana(v, Valido(*caso.forma));
                graba();
                // The second record is typed into the same window right after the first save.
                HaceEnVentana(v, Cambia(Valido(*caso.forma), caso.segundo));
                graba();
                EXPECT_TRUE(cajas->Records().empty()) << cajas->Last().prompt;
                QTest::mouseClick(&v.Controls().Get<ui::CommandButton>(caso.forma->botonSalir), Qt::LeftButton);
            });
            // Enter opens the box's list modally and returns once the list is closed; the box's
            // text is read only after that.
            Enter(f.TxtValor(caso.casilla));
            EXPECT_EQ(hook.Shown().size(), 2u);
            EXPECT_TRUE(hook.Errors().empty());
            caja = f.TxtValor(caso.casilla)->Text();
        });
        EXPECT_EQ(caja, caso.resultado);
    }
}

TEST_F(RecorridoListas, Box301ShowsTheTotalOfItsStoredRowsAndAnEmptyDonationListLeavesBox227Empty) {
    // Two rows of box 301, 1200 and 34, for the taxpayer; together they give 1,234.
    for (int i = 0; i < 2; ++i)
        testsupport::InsertaFila(db(), "F945CASEF",
                                 {{"tip_doc_d", 6LL}, {"doc_id_d", kRuc}, {"periodo", "2007"}, {"formulario", "0941"},
                                  {"semana", 0LL}, {"casilla", "301"}, {"tipo_doc", 6LL}, {"nro_doc", RucFila(i)},
                                  {"tipo_des", "2"}, {"des_nom_razon", "CLIENTE"}, {"saldo", i == 0 ? "1200" : "34"},
                                  {"cnumero", "000000"}});
    std::string c301, c227;
    EnLaDeclaracion([&](Frm943& f) {
        ui::ModalHook hook;
        hook.Then([&](ui::Form& w) {
            auto& l = dynamic_cast<details::VentanaLista&>(w);
            EXPECT_EQ(w.Caption(), "Asistente de la Casilla 301");
            // The list shows its stored total in a text box, and Salir writes the same 1,234 into
            // the declaration's box.
            EXPECT_EQ(l.Controls().Get<ui::TextBox>("TxtTotalImp").Text(), "1,234");
            Clic(l, 3);
        });
        // The second handler serves box 227's list, which has no rows and is closed at once.
        hook.Then([&](ui::Form& w) { Clic(dynamic_cast<details::VentanaLista&>(w), 3); });
        Enter(f.TxtValor(301));
        Enter(f.TxtValor(227));
        EXPECT_EQ(hook.Shown().size(), 2u);
        c301 = f.TxtValor(301)->Text();
        c227 = f.TxtValor(227)->Text();
    });
    EXPECT_EQ(c301, "1,234");
    // A donation list with no rows hands back an empty text, so box 227 stays empty rather than
    // showing zero.
    EXPECT_EQ(c227, "");
}

}  // namespace
}  // namespace pruebas
