#pragma once
// Whether a window shows whole as drawn in the installed fonts: the window fits a 1024 x 768
// screen; every visible control lies inside the inner area of its container (the window, a
// frame inside its border, a tab page below its strip of captions); and every text the window
// draws for the user shows whole: labels (RotuloEntero.h), button, check box and option
// captions, frame captions, tab captions, the code (first word) of every combo item in the
// combo's shown area, every grid column heading in its header section, and the text of a
// multi-line box without scroll bars, wrapped at its width, within its height.
//
//     for (const std::string& falta : testsupport::FaltasEnVentana(ventana)) ADD_FAILURE() << falta;
//
// Header only: the programs that use it link the window layer (ui/). Costs one pass over the
// window's widgets, measuring each text once.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <string>
#include <vector>

#include "RotuloEntero.h"
#include "ui/ComboBox.h"
#include "ui/Control.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/MultiLineTextBox.h"
#include "ui/ScrollBar.h"
#include "ui/TabControl.h"
#include "ui/Ui.h"

namespace testsupport {

inline constexpr int kPantallaAncho = 1024;   // pixels
inline constexpr int kPantallaAlto = 768;

namespace detalle {

inline std::string Nombre(const QWidget* w) {
    std::string n = w->objectName().toStdString();
    return n.empty() ? std::string(w->metaObject()->className()) : n;
}

// A caption as drawn: "&&" shows one "&", a single "&" marks the access key and is not drawn.
inline QString Mostrado(const QString& caption) {
    QString s;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) s += caption[++i];
            continue;
        }
        s += caption[i];
    }
    return s;
}

// The area of a container where its controls show: a window's client area; a bordered frame
// within its etched border (below the line its caption stands on); a tab page below its tab
// control's strip of captions, within the control's border; any other holder whole.
//
// A pane that the window scrolls (a frame larger than its container, in a window with a scroll
// bar that moves) is the one exception: it may reach past its container, and what it holds shows
// whole within the pane.
inline QRect AreaInterior(const QWidget* c) {
    if (c->isWindow()) return c->rect();
    if (const auto* f = dynamic_cast<const ui::Frame*>(c)) {
        if (f->BorderStyle() == 0) return f->rect();
        const int arriba = QFontMetrics(f->font()).height() / 2;
        return f->rect().adjusted(2, arriba + 2, -2, -2);
    }
    if (const auto* t = dynamic_cast<const ui::TabControl*>(c->parentWidget())) {
        const int tira = ui::PxFromTwips(t->TabHeight());
        return c->rect().adjusted(1, tira, -1, -1);
    }
    return c->rect();
}

inline std::string Texto(const QString& s) { return '"' + s.toStdString() + '"'; }

// Whether the window has a scroll bar that moves something (its range is not empty).
inline bool Desplaza(const ui::Form& f) {
    for (QWidget* w : f.findChildren<QWidget*>())
        if (auto* b = dynamic_cast<ui::ScrollBar*>(w); b && b->isVisible() && b->Max() > b->Min()) return true;
    return false;
}

// The pane the window scrolls that holds the widget (itself included), or null.
inline const QWidget* Panel(const QWidget* w, bool desplaza) {
    if (!desplaza) return nullptr;
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (dynamic_cast<const ui::Frame*>(w) && w->parentWidget() &&
            !AreaInterior(w->parentWidget()).contains(w->geometry()))
            return w;
    return nullptr;
}

}  // namespace detalle

// What keeps the window from showing whole, one line per fault; empty when nothing does.
inline std::vector<std::string> FaltasEnVentana(const ui::Form& f) {
    using namespace detalle;
    std::vector<std::string> faltas;
    const std::string ventana = f.Caption() + ": ";
    const int ancho = ui::PxFromTwips(f.Width()), alto = ui::PxFromTwips(f.Height());
    if (ancho > kPantallaAncho || alto > kPantallaAlto)
        faltas.push_back(ventana + "the window is " + std::to_string(ancho) + " x " + std::to_string(alto) +
                         " pixels, more than a 1024 x 768 screen");

    const bool desplaza = Desplaza(f);
    for (QWidget* w : f.findChildren<QWidget*>()) {
        if (!dynamic_cast<ui::Control*>(w) || !w->isVisible()) continue;
        const std::string nombre = ventana + Nombre(w);
        QWidget* c = w->parentWidget();
        const QWidget* panel = Panel(w, desplaza);
        // A tab control's strip and pages are its own parts; the window layer places them.
        if (c && !dynamic_cast<ui::TabControl*>(w->parentWidget()) && panel != w) {
            const QRect area = AreaInterior(c);
            if (!area.contains(w->geometry()))
                faltas.push_back(nombre + " stands at " + Rectangulo(w->geometry()) + ", outside the inner area " +
                                 Rectangulo(area) + " of " + (c->isWindow() ? std::string("the window") : Nombre(c)));
        }
        const QFontMetrics fm(w->font());
        if (auto* l = dynamic_cast<ui::Label*>(w)) {
            if (!l->text().isEmpty()) {
                const std::string falta = FaltaEnRotulo(*l, panel);
                if (!falta.empty()) faltas.push_back(ventana + falta);
            }
        } else if (auto* b = dynamic_cast<QPushButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const QRect area = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            const QRect texto = fm.boundingRect(area, Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
            if (!b->text().isEmpty() && !area.contains(texto))
                faltas.push_back(nombre + ": its caption " + Texto(b->text()) + " takes " + Rectangulo(texto) +
                                 ", the button draws in " + Rectangulo(area));
        } else if (auto* b = dynamic_cast<QAbstractButton*>(w); b && (dynamic_cast<QCheckBox*>(w) || dynamic_cast<QRadioButton*>(w))) {
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const bool radio = dynamic_cast<QRadioButton*>(w) != nullptr;
            const QRect area =
                b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &o, b);
            const QRect texto =
                fm.boundingRect(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, b->text());
            if (!b->text().isEmpty() && !area.contains(texto))
                faltas.push_back(nombre + ": its caption " + Texto(b->text()) + " takes " + Rectangulo(texto) +
                                 ", the control draws it in " + Rectangulo(area));
        } else if (auto* m = dynamic_cast<ui::Frame*>(w)) {
            const QString titulo = Mostrado(m->title());
            if (m->BorderStyle() != 0 && !titulo.isEmpty() && 7 + fm.horizontalAdvance(titulo) + 4 > m->width() - 2)
                faltas.push_back(nombre + ": its caption " + Texto(titulo) + " is " +
                                 std::to_string(fm.horizontalAdvance(titulo)) + " wide in a frame " +
                                 std::to_string(m->width()) + " wide");
        } else if (auto* cb = dynamic_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(cb);
            o.editable = cb->isEditable();
            o.frame = cb->hasFrame();
            o.subControls = QStyle::SC_All;
            const QRect area =
                cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb).adjusted(1, 0, -1, 0);
            for (int i = 0; i < cb->count(); ++i) {
                // A drive list's folder path is no code.
                const QString codigo = cb->itemText(i).trimmed().section(QLatin1Char(' '), 0, 0);
                if (codigo.isEmpty() || codigo.startsWith(QLatin1Char('/'))) continue;
                if (fm.horizontalAdvance(codigo) > area.width() || fm.height() > area.height()) {
                    faltas.push_back(nombre + ": the item " + Texto(cb->itemText(i)) + " shows " +
                                     std::to_string(area.width()) + " of the " +
                                     std::to_string(fm.horizontalAdvance(codigo)) + " pixels of its code " +
                                     Texto(codigo));
                    break;
                }
            }
        } else if (auto* g = dynamic_cast<ui::DataGrid*>(w)) {
            const QHeaderView* h = g->horizontalHeader();
            const QFontMetrics fh(h->font());
            for (int i = 0; h->isVisible() && i < g->ColumnCount(); ++i) {
                if (h->isSectionHidden(i) || h->sectionSize(i) <= 0) continue;
                const QString titulo = ui::Q(g->Column(i).Caption());
                if (titulo.isEmpty()) continue;
                // As the grid sizes its header: four pixels each side of a caption, the lines within
                // the section's top and bottom border.
                const QRect area(0, 0, h->sectionSize(i) - 8, h->height() - 2);
                const QRect texto = fh.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, titulo);
                if (!area.contains(texto))
                    faltas.push_back(nombre + ": the heading " + Texto(titulo) + " of column " + std::to_string(i) +
                                     " takes " + Rectangulo(texto) + " in a header section of " +
                                     std::to_string(area.width()) + " x " + std::to_string(area.height()));
            }
        } else if (auto* m = dynamic_cast<ui::MultiLineTextBox*>(w)) {
            const QString texto = m->toPlainText();
            if (!texto.isEmpty() && m->ScrollBars() == 0) {
                const int margen = static_cast<int>(m->document()->documentMargin());
                const QRect area(0, 0, m->viewport()->width() - 2 * margen, m->viewport()->height() - 2 * margen);
                const QRect ocupa = fm.boundingRect(QRect(0, 0, area.width(), 100000), Qt::TextWordWrap, texto);
                if (ocupa.width() > area.width() || ocupa.height() > area.height())
                    faltas.push_back(nombre + ": its text " + Texto(texto) + " takes " + Rectangulo(ocupa) +
                                     ", the box shows " + Rectangulo(area));
            }
        } else if (auto* t = dynamic_cast<ui::TabControl*>(w)) {
            for (int i = 0; i < t->Tabs(); ++i) {
                if (!t->TabVisible(i)) continue;
                const QRect r = t->TabRect(i);
                const QRect texto = t->TabTextRect(i);
                if (!t->rect().contains(r) || !r.contains(texto))
                    faltas.push_back(nombre + ": the caption " + Texto(ui::Q(t->TabCaption(i))) + " of tab " +
                                     std::to_string(i) + " takes " + Rectangulo(texto) + " in its tab " + Rectangulo(r) +
                                     " of a control " + std::to_string(t->width()) + " wide");
            }
        }
    }
    return faltas;
}

}  // namespace testsupport
