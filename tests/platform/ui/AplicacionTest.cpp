// The application object: a failure out of a handler during a real modal loop goes to the
// program's failure routine, and the window and its loop go on; without a routine it passes on.
#include <QDialog>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTest.h"
#include "ui/Aplicacion.h"
#include "ui/CommandButton.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using namespace uitest;

namespace {

class AplicacionTest : public UiTest {
protected:
    void TearDown() override { ui::Aplicacion::SetAlFallar({}); }

#if defined(__SANITIZE_ADDRESS__)
    // These tests send an exception through Qt's own frames on purpose. Qt is built without
    // unwinding clean-ups there, so what those frames hold (the event Qt made for the widget, its
    // accessibility entry) is never freed: Qt's memory, lost on this path by design, and left out
    // of the leak check for these tests alone.
    __lsan::ScopedDisabler sinFugasDeQt_;
#endif
};

// Qt's modal loop cannot carry an exception: a dialog whose loop one crossed ends the program when
// it is released. The routine takes the failure where the click is delivered, and the dialog is
// clicked again, closed and released, twice over.
TEST_F(AplicacionTest, AHandlersFailureInAModalLoopGoesToTheRoutineAndTheDialogGoesOn) {
    std::vector<std::string> vistas;
    ui::Aplicacion::SetAlFallar([&](const std::exception& e) { vistas.push_back(e.what()); });
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        vistas.clear();
        auto dialogo = std::make_unique<QDialog>();
        auto* boton = new ui::CommandButton(dialogo.get(), "&Aceptar");
        int clics = 0;
        boton->OnClick = [&] {
            if (++clics == 1) throw std::overflow_error("Currency overflow");
        };
        QTimer::singleShot(0, dialogo.get(), [&] {
            Click(boton);
            Click(boton);
            dialogo->done(QDialog::Accepted);
        });
        EXPECT_EQ(dialogo->exec(), QDialog::Accepted);
        EXPECT_EQ(clics, 2);
        EXPECT_EQ(vistas, std::vector<std::string>{"Currency overflow"});
        dialogo.reset();
    }
}

TEST_F(AplicacionTest, WithoutARoutineTheFailureReachesTheCaller) {
    QDialog dialogo;
    auto* boton = new ui::CommandButton(&dialogo, "&Aceptar");
    boton->OnClick = [] { throw std::overflow_error("Currency overflow"); };
    EXPECT_THROW(Click(boton), std::overflow_error);
}

}  // namespace
