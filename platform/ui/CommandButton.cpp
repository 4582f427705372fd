#include "CommandButton.h"

#include <QKeyEvent>
#include <QShortcutEvent>

#include "Ui.h"

namespace ui {

CommandButton::CommandButton(QWidget* parent, std::string_view caption) : QPushButton(Q(caption), parent), Control(this) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { if (OnClick) OnClick(); });
}

std::string CommandButton::Caption() const { return S(text()); }
void CommandButton::SetCaption(std::string_view caption) { setText(Q(caption)); }

void CommandButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    setDefault(isDefault);   // drawn with the heavier border
}

void CommandButton::SetValue(bool value) {
    if (value && OnClick) OnClick();
}

bool CommandButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
        // The access key: the focus moves here first (the box left runs its leaving step), then
        // the click runs, as after a click of the mouse; without the delayed press Qt animates.
        e->accept();
        if (!isEnabled() || !isVisible()) return true;
        if (focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        e->accept();
        click();   // the focused button takes Enter
        return;
    }
    QPushButton::keyPressEvent(e);
}

}  // namespace ui
