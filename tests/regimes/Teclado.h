#pragma once
// The user's typing on the annex windows and their assistants: text typed into a control that
// takes the focus, then left with Tab.
#include <QTest>
#include <QWidget>
#include <string>

namespace pruebas {

inline void TecleaYSale(QWidget& w, const std::string& texto) {
    w.setFocus();
    QTest::keyClicks(&w, QString::fromStdString(texto));
    QTest::keyClick(&w, Qt::Key_Tab);
}

}  // namespace pruebas
