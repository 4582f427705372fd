/*
 * Gives the window-layer tests one shared application and sends synthetic key and mouse events to
 * a widget through QApplication::sendEvent, which delivers each event at once instead of queueing
 * it. Each helper sends a press and then its release.
 */
#pragma once
// Helpers of the window-layer tests: one application, and keys and clicks sent as a user's.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/Ui.h"
#include "support/AplicacionPrueba.h"

namespace uitest {

inline QApplication& App() { return testsupport::AplicacionPrueba(); }

inline void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Types the characters as plain key presses.
inline void Type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Qt key codes for letters are their upper-case values, so 'a' and 'A' give the same key
        // while the event text keeps the case.
        int key = c.toUpper().unicode();
        if (c == QLatin1Char('\b')) key = Qt::Key_Backspace;
        Key(w, key, Qt::NoModifier, QString(c));
    }
}

inline void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = {5, 5}) {
    const QPointF local(at);
    const QPointF global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The release carries no held buttons, since the button is up once it is released.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class UiTest : public ::testing::Test {
protected:
    // Runs before the test body, so a QApplication exists before any widget is built.
    UiTest() { App(); }
};

}  // namespace uitest
