// Fixture of the declaration window's tests: a fresh installation read into the program state,
// with the router opening the real declaration window for "Nueva" and the declaration lists.
#pragma once

#include <memory>

#include <QApplication>
#include <QTabBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "Fixtura.h"
#include "form/Frm943.h"
#include "core/Enrutador.h"
#include "ui/TabControl.h"

namespace fixtura {

class ConVentana : public ConInstalacion {
protected:
    void SetUp() override {
        ConInstalacion::SetUp();
        core::RegistraDeclaracion([] { return std::make_unique<form::Frm943Hijo>(); });
    }
};

// A left click in the middle of a control, and the events it gives handled.
inline void Clic(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    QApplication::processEvents();
}

// A left click on the caption of a tab control's tab, and the events it gives handled.
inline void ClicPestana(ui::TabControl* t, int tab) {
    auto* barra = t->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(barra, nullptr);
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(tab).center());
    QApplication::processEvents();
}

}  // namespace fixtura
