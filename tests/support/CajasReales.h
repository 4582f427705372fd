#pragma once
// The program's real message boxes, shown by the window system and answered as a user answers
// them: while one lives (and no ui::MsgBoxScript does), every message box the program shows is
// noted, its text in the order shown, and once the window system has made it the active window,
// answered by Enter on the control that holds its focus (its default button), or by the key the
// test chose (Alt and a button's letter answers by that button). A test sees what a
// box's coming and going does to the window under it (the focus leaving it with the window and
// coming back), which a script that shows no box hides. It needs a window system (the xcb
// platform): on the offscreen platform no box is shown.
//
//     testsupport::CajasReales cajas;
//     QTest::keyClick(foco, Qt::Key_Tab, Qt::ControlModifier);
//     cajas.Espera(ventana);
//     EXPECT_EQ(cajas.Textos(), std::vector<std::string>{"..."});
//
// Header only: the programs that use it link Qt Widgets and Qt Test.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "ui/MsgBox.h"
#include "ui/Ui.h"

namespace testsupport {

class CajasReales : public QObject {
public:
    CajasReales() { qApp->installEventFilter(this); }
    ~CajasReales() override { qApp->removeEventFilter(this); }
    CajasReales(const CajasReales&) = delete;
    CajasReales& operator=(const CajasReales&) = delete;

    // The texts of the boxes shown, in order.
    const std::vector<std::string>& Textos() const { return textos_; }
    void Limpia() { textos_.clear(); }
    // Boxes that the window system never made active (each was closed by Escape after the wait).
    const std::vector<std::string>& Errores() const { return errores_; }

    // The boxes from now on are answered by this key (Alt+N: "&No"), not by Enter.
    void RespondeCon(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
        tecla_ = tecla;
        modificadores_ = modificadores;
    }

    // Waits until the window is active again and every box it shows on its way back has been
    // answered: the window has stayed active, without a box, for a moment. The program activates
    // the window itself; nothing here does it for it.
    void Espera(QWidget* ventana) {
        for (int vuelta = 0; vuelta < 20; ++vuelta) {
            const std::size_t antes = textos_.size();
            if (!Activa(ventana, 5000)) continue;
            QTest::qWait(300);
            if (textos_.size() == antes && QApplication::activeWindow() == ventana) return;
        }
        errores_.push_back("the window did not come back");
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* caja = qobject_cast<QMessageBox*>(o)) {
                QPointer<QMessageBox> p(caja);
                QTimer::singleShot(0, this, [this, p] { Responde(p); });
            }
        return false;
    }

private:
    // The window system has made the window the program's active window: it has the keyboard.
    // (QTest::qWaitForWindowActive also takes a dialog for active while the window that owns it is,
    // before the manager has even shown the dialog.)
    static bool Activa(QWidget* ventana, int espera) {
        return QTest::qWaitFor([&] { return ventana && QApplication::activeWindow() == ventana; }, espera);
    }

    void Responde(const QPointer<QMessageBox>& caja) {
        if (!caja) return;
        textos_.push_back(caja->text().toStdString());
        if (!Activa(caja, 10000)) {
            if (!caja) return;
            errores_.push_back("not made active: " + caja->text().toStdString());
            QTest::keyClick(caja, Qt::Key_Escape);
            return;
        }
        QWidget* foco = caja->focusWidget() ? caja->focusWidget() : caja.data();
        QTest::keyClick(foco, tecla_, modificadores_);
    }

    Qt::Key tecla_ = Qt::Key_Return;
    Qt::KeyboardModifiers modificadores_ = Qt::NoModifier;
    std::vector<std::string> textos_;
    std::vector<std::string> errores_;
};

// The message boxes of one run of a case, the same case run twice: under a ui::MsgBoxScript
// (each box recorded and answered by its default button, none shown) and with the real boxes,
// where a window system shows them (none on the offscreen platform: Reales() lists the script
// alone there). What a real box's coming and going changes shows as a difference between the runs.
class Cajas {
public:
    explicit Cajas(bool reales) {
        if (reales) reales_.emplace();
        else guion_.emplace();
    }
    // The runs a case makes here: the script's, and the real boxes' where a window system shows them.
    static std::vector<bool> Corridas() { return ui::Headless() ? std::vector<bool>{false} : std::vector<bool>{false, true}; }
    static const char* Nombre(bool reales) { return reales ? "real message boxes" : "a script's message boxes"; }

    std::vector<std::string> Textos() const {
        if (reales_) return reales_->Textos();
        std::vector<std::string> t;
        for (const ui::MsgBoxRecord& r : guion_->Records()) t.push_back(r.prompt);
        return t;
    }
    void Limpia() {
        if (reales_) reales_->Limpia();
        else guion_->Clear();
    }
    // Waits until the window is back with every box answered (at once under the script, which
    // shows none).
    void Espera(QWidget* ventana) {
        if (reales_) reales_->Espera(ventana);
        else QApplication::processEvents();
    }
    std::vector<std::string> Errores() const {
        if (reales_) return reales_->Errores();
        return guion_->Errors();
    }

private:
    std::optional<ui::MsgBoxScript> guion_;
    std::optional<CajasReales> reales_;
};

}  // namespace testsupport
