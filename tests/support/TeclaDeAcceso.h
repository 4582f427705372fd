#pragma once
// An access key pressed as the user presses it: Alt and the letter, sent to the control that has
// the focus through the application's shortcut handling (as the window system delivers it), then
// whatever the key left queued is run (a button that clicked only a moment later would click
// then), so that a test sees the same end as the user.
#include <QTest>
#include <QWidget>

namespace testsupport {

inline void TeclaDeAcceso(QWidget* foco, Qt::Key letra) {
    QTest::keyClick(foco, letra, Qt::AltModifier);
    QTest::qWait(200);
}

}  // namespace testsupport
