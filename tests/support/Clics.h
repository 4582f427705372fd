#pragma once
// Clicks as the user gives them: a left click in the middle of a control, or on the caption of a
// tab control's tab, and then the events the click gave handled.
#include <QApplication>
#include <QTabBar>
#include <QtTest/QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/TabControl.h"

namespace testsupport {

inline void Clic(QWidget* w) {
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    QApplication::processEvents();
}

inline void ClicPestana(ui::TabControl* t, int tab) {
    ASSERT_NE(t, nullptr);
    // The strip in sight: the one-row strip, or the rows of captions that stand over it.
    const QPoint centro = t->TabRect(tab).center();
    QWidget* tira = t->childAt(centro);
    ASSERT_NE(tira, nullptr);
    QTest::mouseClick(tira, Qt::LeftButton, {}, tira->mapFrom(t, centro));
    QApplication::processEvents();
}

}  // namespace testsupport
