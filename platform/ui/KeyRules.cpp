#include "KeyRules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcutEvent>
#include <QWidget>
#include <climits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CommandButton.h"
#include "Label.h"
#include "TabControl.h"
#include "Ui.h"

namespace ui {

namespace {

// A control that holds the access key: a button, or a tab of a tab control.
struct Holder {
    QWidget* widget;            // the button, or the tab control's strip in sight
    TabControl* tabs = nullptr; // for a tab: its tab control
    int tab = -1;               // for a tab: the tab
};

bool InSight(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

std::vector<Holder> Holders(QWidget* window, const QKeySequence& key) {
    std::vector<Holder> v;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!InSight(w)) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (!b->text().isEmpty() && QKeySequence::mnemonic(b->text()) == key) v.push_back({b});
        } else if (auto* l = dynamic_cast<Label*>(w)) {
            if (l->buddy() == l && QKeySequence::mnemonic(l->text()) == key) v.push_back({l});
        } else if (auto* t = dynamic_cast<TabControl*>(w)) {
            QWidget* strip = t->focusProxy();
            if (!strip) continue;
            for (int i = 0; i < t->Tabs(); ++i)
                if (t->TabVisible(i) && t->TabEnabled(i) && t->TabOpen(i) &&
                    QKeySequence::mnemonic(Q(t->TabCaption(i))) == key)
                    v.push_back({strip, t, i});
        }
    }
    return v;
}

// Whether a comes before b by standing: b is a tab of a tab control whose page in sight holds a.
bool Outranks(const Holder& a, const Holder& b) {
    if (!b.tabs) return false;
    const QWidget* page = b.tabs->Page(b.tabs->Tab());
    return page && page->isAncestorOf(a.widget);
}

// The key reached: a button takes the focus, a tab is chosen as by a click on its caption.
void Reach(const Holder& h) {
    if (h.tabs) {
        h.tabs->Choose(h.tab);
    } else if (auto* l = dynamic_cast<Label*>(h.widget)) {
        l->TakeAccessKey();
    } else if (h.widget->focusPolicy() != Qt::NoFocus) {
        h.widget->setFocus(Qt::ShortcutFocusReason);
        h.widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    }
}

// The key of a control held by it alone: it acts as its own access key does.
void Act(const Holder& h) {
    if (h.tabs) {
        h.tabs->Choose(h.tab);
    } else if (auto* l = dynamic_cast<Label*>(h.widget)) {
        l->TakeAccessKey();
    } else if (auto* c = dynamic_cast<CommandButton*>(h.widget)) {
        if (c->focusPolicy() != Qt::NoFocus) c->setFocus(Qt::ShortcutFocusReason);
        c->click();
    } else if (auto* b = qobject_cast<QAbstractButton*>(h.widget)) {
        b->animateClick();
    }
}

// An access key that Qt found held by several controls: true when the rules placed it.
bool SharedAccessKey(QWidget* receiver, const QKeySequence& key) {
    QWidget* window = receiver->window();
    const std::vector<Holder> all = Holders(window, key);
    if (all.empty()) return false;
    if (all.size() == 1) {
        Act(all.front());
        return true;
    }
    std::vector<Holder> first;
    for (const Holder& h : all) {
        bool outranked = false;
        for (const Holder& o : all)
            if (&o != &h && Outranks(o, h)) outranked = true;
        if (!outranked) first.push_back(h);
    }
    // Places in the tab order: the window's focus chain, from the window.
    std::unordered_map<const QWidget*, int> place;
    int n = 0;
    for (QWidget* w = window->nextInFocusChain(); w && w != window && n < 100000; w = w->nextInFocusChain())
        place.emplace(w, n++);
    auto placeOf = [&](const QWidget* w) {
        auto it = place.find(w);
        return it == place.end() ? INT_MAX : it->second;
    };
    using Key = std::pair<int, int>;
    auto keyOf = [&](const Holder& h) { return Key{placeOf(h.widget), h.tab}; };
    // Where the focus stands: inside a tab control whose tabs hold the key, at its tab in front
    // (the innermost such control); else at its own place, after every holder there.
    Key focus{-1, -1};
    if (QWidget* f = QApplication::focusWidget(); f && f->window() == window) {
        focus = {placeOf(f), INT_MAX};
        const TabControl* inner = nullptr;
        for (const Holder& h : first)
            if (h.tabs && h.tabs->isAncestorOf(f) && (!inner || inner->isAncestorOf(h.tabs))) inner = h.tabs;
        if (inner) focus = {placeOf(inner->focusProxy()), inner->Tab()};
    }
    const Holder* next = nullptr;
    const Holder* lowest = nullptr;
    for (const Holder& h : first) {
        if (!lowest || keyOf(h) < keyOf(*lowest)) lowest = &h;
        if (keyOf(h) > focus && (!next || keyOf(h) < keyOf(*next))) next = &h;
    }
    Reach(next ? *next : *lowest);
    return true;
}

class Rules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Shortcut) {
            auto* s = static_cast<QShortcutEvent*>(e);
            auto* w = qobject_cast<QWidget*>(o);
            return w && s->isAmbiguous() && SharedAccessKey(w, s->key());
        }
        if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
            if (!tab || !(k->modifiers() & Qt::ControlModifier) || (k->modifiers() & Qt::AltModifier)) return false;
            auto* w = qobject_cast<QWidget*>(o);
            for (; w && !w->isWindow(); w = w->parentWidget())
                if (auto* t = dynamic_cast<TabControl*>(w)) {
                    t->Step(k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier));
                    return true;
                }
        }
        return false;
    }
};

}  // namespace

void InstallKeyRules() {
    static QPointer<QObject> rules;
    if (!qApp || (rules && rules->parent() == qApp)) return;
    rules = new Rules(qApp);
    qApp->installEventFilter(rules);
}

}  // namespace ui
