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
    auto* barra = t->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(barra, nullptr);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(tab).center());
    QApplication::processEvents();
}

}  // namespace testsupport
