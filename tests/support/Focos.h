#pragma once
// The widgets that take the keyboard focus, in order, while one lives: a test sees the way the
// focus went, not only where it ended.
//
//     testsupport::Focos focos;
//     QTest::keyClick(&caja, Qt::Key_Tab);
//     EXPECT_EQ(focos.Recibidos(), std::vector<QWidget*>{&siguiente});
//
// Header only: the programs that use it link Qt Widgets.
#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

namespace testsupport {

class Focos : public QObject {
public:
    Focos() { qApp->installEventFilter(this); }
    ~Focos() override { qApp->removeEventFilter(this); }

    const std::vector<QWidget*>& Recibidos() const { return recibidos_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn)
            if (auto* w = qobject_cast<QWidget*>(o)) recibidos_.push_back(w);
        return false;
    }

private:
    std::vector<QWidget*> recibidos_;
};

// The tab order walked round from the keyboard: Tab pressed once for each control of `vuelta` (the
// order from the control that holds the focus, vuelta[0], round again to it), then Shift+Tab as
// many times back. After each key `revisa(k)` checks the window, the focus due on vuelta[k].
inline void DaLaVuelta(std::size_t controles, const std::function<void(std::size_t k)>& revisa) {
    for (std::size_t k = 1; k <= controles; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        revisa(k % controles);
    }
    for (std::size_t k = controles; k > 0; --k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        revisa(k - 1);
    }
}

}  // namespace testsupport
