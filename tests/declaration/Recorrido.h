#pragma once
// What the declaration form's walks share (RecorridoVentanaTest.cpp, RechazosVentanaTest.cpp): the
// stored declaration opened on its real window with its open identification questions answered,
// the name of the widget that holds the focus for messages, a box's text replaced and the form left
// without saving as the user does it, and the fixture of the cases that run
// under a window manager, where the user's own clicks and keys reach the program through the X
// server (declaration_window_manager_test runs them there; elsewhere they are skipped).
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "ConVentana.h"
#include "core/Enrutador.h"
#include "form/Frm943.h"
#include "questions/Navegacion.h"
#include "support/Clics.h"
#include "support/EntradaReal.h"
#include "ui/CommandButton.h"
#include "ui/MsgBox.h"
#include "ui/TextBox.h"
#include "ui/Ui.h"
#include "windows/HelpViewer.h"

namespace recorrido {

// The stored declaration leaves identification questions open: the user answers them ("No",
// or the national currency), so that the other tabs can be reached.
inline void Completa(form::Frm943& f) {
    auto& m = f.Modelo();
    for (int vuelta = 0; vuelta < 20 && questions::RevisaIdentificacion(m).fila != 0; ++vuelta) {
        ui::MsgBoxScript guion;
        // A legal basis or a kind asked for: its first item.
        const int fila = questions::RevisaIdentificacion(m).fila;
        const std::pair<int, const char*> listas[] = {{9, "cboBaseLegalExonera"}, {12, "cboBaseLegalInafecta"},
                                                      {21, "cboBeneficiosTrib"}, {27, "cboTipoReorganizacion"}};
        bool elegido = false;
        for (const auto& [f, c] : listas)
            if (fila == f && m.Combo(c).ListCount() > 1) {
                m.Combo(c).SetListIndex(1);
                elegido = true;
            }
        if (elegido) continue;
        for (const char* g : {"OptActEco", "OptDomiciliado", "OptAlquileres", "OptTipoCont", "OptInafectacion",
                              "OptDonaciones", "OptConvEstab", "OptContMonExt", "OptDecPagMonExt", "OptBeneficiosTrib",
                              "OptMineria", "OptHidrocarburos", "OptReorganizacion", "OptItan", "OptItanAnexo",
                              "OptLeyAmazonia", "OptUbicAmazonia", "OptDomFiscal", "OptZona"}) {
            model::GrupoOpciones& o = m.Opcion(g);
            const int no = o.Existe(0) ? 0 : 1;
            if (o.Seleccion() < 0 && o.Enabled(no)) {
                o.Selecciona(no);
                break;
            }
        }
    }
    ASSERT_EQ(questions::RevisaIdentificacion(m).fila, 0) << questions::RevisaIdentificacion(m).mensaje;
}

// The name of the widget with the focus, for messages.
inline std::string Foco(form::Frm943& f) {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "nothing";
    for (int n : model::DeclaracionModelo::NumerosCasilla())
        if (f.TxtValor(n) == w) return "box " + std::to_string(n);
    return w->metaObject()->className() + std::string(" ") + w->objectName().toStdString() + " " +
           (dynamic_cast<QLineEdit*>(w) ? dynamic_cast<QLineEdit*>(w)->text().toStdString() : std::string());
}

// "&Salir", the save question answered "No": the form closes and keeps nothing typed.
inline void SaleSinGuardar(form::Frm943& f) {
    ui::MsgBoxScript guion;
    guion.Answer(ui::vbNo);
    f.CmdCancelar()->click();
}

// Clicks into a box, selects what it holds with the keyboard and types the text over it.
inline void Reemplaza(QWidget* caja, const QString& texto) {
    testsupport::Clic(caja);
    QTest::keyClick(caja, Qt::Key_End);
    QTest::keyClick(caja, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(caja, texto);
    QApplication::processEvents();
}

class Recorrido : public fixtura::ConVentana {
protected:
    void TearDown() override {
        delete windows::HelpViewer::Current();
        core::QuitaRegistros();
        fixtura::ConInstalacion::TearDown();
    }
    // Opens the stored declaration and runs the body on its window, active on the screen; the
    // body may close the window itself, else it is left without saving.
    template <class F>
    void EnLaVentana(F cuerpo) {
        fixtura::DeclaracionGuardada(db());
        bool visto = false;
        ui::ModalHook hook;
        hook.ThenAs<form::Frm943>([&](form::Frm943& f) {
            visto = true;
            ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
            Completa(f);
            cuerpo(f);
            if (!f.isVisible()) return;
            SaleSinGuardar(f);
        });
        core::AbrirDeclaracion(1, {fixtura::kRuc, fixtura::kNombre, false});
        EXPECT_TRUE(visto);
        EXPECT_TRUE(hook.Errors().empty());
    }
};

// The form under a window manager, where the user's own clicks and keys reach it through the X
// server (declaration_window_manager_test runs these cases there; elsewhere they are skipped).
class RecorridoEnEscritorio : public Recorrido {
protected:
    void SetUp() override {
        Recorrido::SetUp();
        if (ui::Headless()) GTEST_SKIP() << "the user's clicks and keys need a window system";
        if (!mano.Lista()) GTEST_SKIP() << mano.Falta();
    }
    // Waits (up to ten seconds) until the condition holds; whether it does.
    static bool Hasta(const std::function<bool()>& condicion) {
        for (int i = 0; i < 200 && !condicion(); ++i) QTest::qWait(50);
        return condicion();
    }
    // The user clicks the title bar of another program's window: the manager makes it the active
    // window and the program's windows lose the activation.
    void Visita(unsigned long otra) {
        ASSERT_TRUE(mano.ClicEnTitulo(otra));
        ASSERT_TRUE(Hasta([&] { return mano.Activa() == otra; }));
        ASSERT_TRUE(Hasta([] { return QApplication::activeWindow() == nullptr; }));
        QTest::qWait(100);
    }
    // The user clicks the title bar of the program's window: it is the active window again.
    void Visita(QWidget* propia) {
        const auto ventana = static_cast<unsigned long>(propia->winId());
        ASSERT_TRUE(mano.ClicEnTitulo(ventana));
        ASSERT_TRUE(Hasta([&] { return mano.Activa() == ventana; }));
        ASSERT_TRUE(Hasta([&] { return QApplication::activeWindow() == propia; }));
        QTest::qWait(100);
    }
    testsupport::EntradaReal mano;
};

}  // namespace recorrido
