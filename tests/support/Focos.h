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
#include <QWidget>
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

}  // namespace testsupport
