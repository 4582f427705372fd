/*
 * Builds a window's controls from a table of rows and hands them back by a normalised name key.
 * Build checks each row's name, control-array membership, tab index and caption. It then resolves
 * the row's container through Container and calls make, which rejects properties the kind lacks
 * before creating and styling the widget. Each control is recorded in controls_ by key. Option
 * buttons also go into groups_ under their base name, and rows with a tab index go into tabOrder_.
 * After every Build, applyTabOrder rechains the focus order over all recorded tab indexes,
 * including those from earlier calls.
 */
#include "Layout.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <charconv>

#include "CheckBox.h"
#include "ComboBox.h"
#include "CommandButton.h"
#include "DataGrid.h"
#include "FormaDePago.h"
#include "Frame.h"
#include "Label.h"
#include "MaskEdBox.h"
#include "MultiLineTextBox.h"
#include "ProgressBar.h"
#include "ScrollBar.h"
#include "StatusBar.h"
#include "TabControl.h"
#include "TextBox.h"
#include "Ubigeo.h"
#include "Ui.h"

namespace ui {

namespace {

// A name split into its base and its control-array index ("Label1(47)": "Label1", 47).
struct Name {
    std::string base;
    std::optional<int> index;
};

// Succeeds only when the whole text is one integer that fits an int, so " 7", "7x", "" and
// out-of-range digits give nullopt. Leading zeros parse, and from_chars also takes a leading minus
// ("-1" gives -1).
std::optional<int> Number(std::string_view text) {
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return n;
}

// Empty when the text is not a name: letters, digits and "_", with an optional "(index)".
std::optional<Name> ParseName(std::string_view text) {
    Name n;
    // The first "(" splits base from index. For "Label1(47)", open is 6 and the index text is
    // substr(7, 10 - 6 - 2), which is "47".
    const size_t open = text.find('(');
    std::string_view base = text.substr(0, open);
    if (open != std::string_view::npos) {
        // "X(" and "X(1)y" fail here, and "X()" fails in Number on its empty index text.
        if (text.back() != ')') return std::nullopt;
        n.index = Number(text.substr(open + 1, text.size() - open - 2));
        if (!n.index) return std::nullopt;
    }
    // A text starting with "(" has an empty base and is not a name. A base holding a "(" cannot
    // pass the character check below.
    if (base.empty()) return std::nullopt;
    for (char c : base)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return std::nullopt;
    n.base = std::string(base);
    return n;
}

// Always returns at least one part, and empty parts are kept: "" gives one empty caption and
// "A||B" gives "A", "", "B".
std::vector<std::string> SplitCaptions(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t bar = text.find('|', from);
        parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return parts;
        from = bar + 1;
    }
}

// Kinds whose row may carry a caption. For the text, multi-line and masked boxes it becomes the
// initial text in make.
bool HasCaption(Kind k) {
    switch (k) {
        case Kind::Label: case Kind::TextBox: case Kind::MultiLineTextBox: case Kind::MaskEdBox:
        case Kind::CommandButton: case Kind::CheckBox: case Kind::OptionButton: case Kind::Frame:
        case Kind::TabControl:
            return true;
        default:
            return false;
    }
}

}  // namespace

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::MultiLineTextBox: return "MultiLineTextBox";
        case Kind::MaskEdBox: return "MaskEdBox";
        case Kind::CommandButton: return "CommandButton";
        case Kind::CheckBox: return "CheckBox";
        case Kind::OptionButton: return "OptionButton";
        case Kind::ComboBox: return "ComboBox";
        case Kind::Frame: return "Frame";
        case Kind::TabControl: return "TabControl";
        case Kind::DataGrid: return "DataGrid";
        case Kind::ProgressBar: return "ProgressBar";
        case Kind::VScrollBar: return "VScrollBar";
        case Kind::HScrollBar: return "HScrollBar";
        case Kind::StatusBar: return "StatusBar";
        case Kind::Ubigeo: return "Ubigeo";
        case Kind::FormaDePago: return "FormaDePago";
        case Kind::Image: return "Image";
        case Kind::Line: return "Line";
    }
    // Reached only for a value outside the listed enumerators.
    return "control";
}

Layout::Layout(QWidget* window) : window_(window) {}

Layout::Layout(QWidget* window, const std::vector<LayoutRow>& rows) : window_(window) { Build(rows); }

Layout::~Layout() = default;

std::string Layout::Key(std::string_view name, std::optional<int> index) {
    if (!index) {
        // Written with its index already: the index as a number ("X( 7)" and "X(07)" are "X(7)").
        if (auto n = ParseName(name); n && n->index) return n->base + "(" + std::to_string(*n->index) + ")";
        return std::string(name);
    }
    return std::string(name) + "(" + std::to_string(*index) + ")";
}

QWidget* Layout::widget(const std::string& key) const {
    auto it = controls_.find(key);
    // Unlike kindOf, an unknown key is an error here, so Get fails loudly for a name no row made.
    if (it == controls_.end()) throw LayoutError("the window has no control \"" + key + "\"");
    return it->second.widget;
}

std::string Layout::kindOf(const std::string& key) const {
    auto it = controls_.find(key);
    return it == controls_.end() ? std::string("control") : KindName(it->second.kind);
}

bool Layout::Exists(std::string_view name, std::optional<int> index) const {
    return controls_.count(Key(name, index)) != 0;
}

std::vector<int> Layout::indexes(std::string_view name) const {
    std::vector<int> found;
    const std::string prefix = std::string(name) + "(";
    // Keys starting with "name(" are contiguous in the ordered map, so lower_bound jumps to the
    // first. The result follows string order of the keys, not numeric order: index 10 ("X(10)")
    // comes before index 2 ("X(2)").
    for (auto it = controls_.lower_bound(prefix); it != controls_.end() && it->first.starts_with(prefix); ++it)
        if (auto n = ParseName(it->first); n && n->index && n->base == name) found.push_back(*n->index);
    return found;
}

OptionGroup& Layout::Group(std::string_view name) const {
    // The transparent std::less<> comparator lets the map be searched with a string_view without
    // building a string.
    auto it = groups_.find(name);
    if (it == groups_.end()) throw LayoutError("the window has no option group \"" + std::string(name) + "\"");
    return *it->second;
}

QWidget* Layout::Container(std::string_view container) const {
    if (container.empty()) return window_;
    // rfind keeps a frame-array name whole: "SSTab1:2" splits into "SSTab1" and "2", while
    // "Frame2(3)" has no colon and is taken whole. Key also normalises "Frame2(03)" to
    // "Frame2(3)".
    const size_t colon = container.rfind(':');
    // The container must already be in controls_, which is why a container's row has to come
    // before the rows it holds.
    const std::string key = Key(container.substr(0, colon));
    auto it = controls_.find(key);
    if (it == controls_.end()) throw LayoutError("the window has no container \"" + key + "\"");
    const Entry& e = it->second;
    if (colon == std::string_view::npos) {
        if (e.kind == Kind::Frame) return e.widget;
        if (e.kind == Kind::TabControl)
            throw LayoutError("container \"" + std::string(container) + "\": a tab control holds controls on its tabs (write \"" +
                              key + ":tab\")");
        throw LayoutError("container \"" + std::string(container) + "\": a " + KindName(e.kind) + " holds no controls");
    }
    const std::optional<int> tab = Number(container.substr(colon + 1));
    // The kind check guarantees the widget was created as a TabControl in make before it is cast.
    auto* tabs = e.kind == Kind::TabControl ? static_cast<TabControl*>(e.widget) : nullptr;
    if (!tabs) throw LayoutError("container \"" + std::string(container) + "\": \"" + key + "\" has no tabs");
    // "SSTab1:" and "SSTab1:x" give no number, and an index with no page (out of range) also lands
    // here.
    if (!tab || !tabs->Page(*tab))
        throw LayoutError("container \"" + std::string(container) + "\": \"" + key + "\" has no such tab");
    return tabs->Page(*tab);
}

void Layout::Build(const std::vector<LayoutRow>& rows) {
    for (const LayoutRow& row : rows) {
        // Wraps every message with the row's name, so a failure from a later check or from
        // Container still points at its row.
        auto fault = [&row](const std::string& what) {
            return LayoutError("layout row \"" + row.name + "\": " + what);
        };
        const std::optional<Name> name = ParseName(row.name);
        if (!name) throw fault("not a control name");
        // The normalised key is what gets stored, so "X(07)" and "X(7)" count as the same name in
        // the duplicate check.
        const std::string key = Key(row.name);
        if (controls_.count(key) != 0) throw fault("the name \"" + key + "\" is used twice");
        // Option groups are keyed by base name, so a plain control may not take a group's name.
        if (groups_.count(key) != 0) throw fault("the name \"" + key + "\" is an option group");
        if (row.kind == Kind::OptionButton && !name->index)
            throw fault("an option button is an element of its group: give it its index, \"" + key + "(0)\"");
        // A plain name and array elements of the same base cannot coexist. These two checks catch
        // either arriving second.
        if (!name->index && !indexes(key).empty()) throw fault("\"" + key + "\" is a control array");
        if (name->index && controls_.count(name->base) != 0) throw fault("\"" + name->base + "\" is not a control array");
        // The elements of a control array are of one kind.
        if (const std::vector<int> others = indexes(name->base); name->index && !others.empty()) {
            // Any existing element's kind stands for the whole array, since every element was
            // checked the same way when it was added.
            const Kind kind = controls_.at(Key(name->base, others.front())).kind;
            if (kind != row.kind)
                throw fault("the elements of \"" + name->base + "\" are of kind " + KindName(kind) + ", not " +
                            KindName(row.kind));
        }
        if (row.tabIndex >= 0) {
            // tabOrder_ persists across Build calls, so an index reused in a later call is caught
            // too.
            if (auto it = tabOrder_.find(row.tabIndex); it != tabOrder_.end())
                throw fault("tab index " + std::to_string(row.tabIndex) + " is used twice (also by \"" + it->second + "\")");
        }
        if (!row.caption.empty() && !HasCaption(row.kind))
            throw fault(std::string("a ") + KindName(row.kind) + " has no caption");
        QWidget* parent = nullptr;
        try {
            // A container fault is rethrown under this row's name rather than the container's.
            parent = Container(row.container);
        } catch (const LayoutError& e) {
            throw fault(e.what());
        }
        QWidget* w = make(row, parent, key);
        // A row is recorded only once make has succeeded. A throw part-way through leaves the
        // earlier rows' controls recorded and skips applyTabOrder for this call.
        controls_.emplace(key, Entry{w, row.kind});
        if (row.tabIndex >= 0) tabOrder_.emplace(row.tabIndex, key);
    }
    // Rechains all tab indexes, old and new, so controls added by a later Build slot into the
    // existing order.
    applyTabOrder();
}

int LabelHeightForCaption(const LayoutRow& row) {
    if (row.kind != Kind::Label) throw LayoutError("layout row \"" + row.name + "\": only a label is measured");
    // The label is built alone on a temporary holder. Clearing its container and tab index means
    // no other row is needed and no clash with the window's tab indexes can occur. The holder is
    // declared before the layout, so the layout goes first and the label goes with its parent.
    QWidget holder;
    LayoutRow alone = row;
    alone.container.clear();
    alone.tabIndex = -1;
    const Layout layout(&holder, {alone});
    const Label& label = layout.Get<Label>(alone.name);
    // The measured pixel height is converted to twips and never goes below the row's own height.
    return std::max(row.height, TwipsFromPx(label.HeightForCaption()));
}

QWidget* Layout::make(const LayoutRow& row, QWidget* parent, const std::string& key) {
    const LayoutProps& p = row.props;
    auto fault = [&row](const std::string& what) { return LayoutError("layout row \"" + row.name + "\": " + what); };
    // All the property checks below run before any widget exists, so a rejected row creates
    // nothing.
    auto refuse = [&](const char* property) {
        return fault(std::string("a ") + KindName(row.kind) + " has no property " + property);
    };
    // Properties that only some kinds have: checked before anything is made.
    const bool edit = row.kind == Kind::TextBox || row.kind == Kind::MaskEdBox;
    const bool multi = row.kind == Kind::MultiLineTextBox;
    const bool label = row.kind == Kind::Label;
    const bool widgetOnly = row.kind == Kind::Image || row.kind == Kind::Line;
    if (p.alignment && !edit && !label) throw refuse("alignment");
    if (p.maxLength && !edit && !multi) throw refuse("maxLength");
    if (p.locked && !edit && !multi) throw refuse("locked");
    if (p.blockPaste && !edit) throw refuse("blockPaste");
    if ((!p.mask.empty()) && row.kind != Kind::MaskEdBox) throw refuse("mask");
    if ((!p.promptChar.empty()) && row.kind != Kind::MaskEdBox) throw refuse("promptChar");
    if (p.style && row.kind != Kind::ComboBox) throw refuse("style");
    // Only the two style constants ComboBox defines are accepted; any other value fails even on a
    // combo box.
    if (p.style && *p.style != ComboBox::kDropdownCombo && *p.style != ComboBox::kDropdownList)
        throw fault("a combo box's style is 0 or 2");
    // When both flags are set on a wrong kind, the message names isDefault.
    if ((p.isDefault || p.isCancel) && row.kind != Kind::CommandButton) throw refuse(p.isDefault ? "isDefault" : "isCancel");
    if (p.wordWrap && !label) throw refuse("wordWrap");
    if (p.backStyle && !label) throw refuse("backStyle");
    if (p.borderStyle && !label && !multi && row.kind != Kind::Frame) throw refuse("borderStyle");
    if (p.scrollBars && !multi) throw refuse("scrollBars");
    if (p.tabsPerRow && row.kind != Kind::TabControl) throw refuse("tabsPerRow");
    // Image and Line are plain Qt widgets without the Control setters used below. tabStop defaults
    // to true, so only an explicit false counts as given.
    if (widgetOnly && (p.backColor || p.foreColor || !p.fontName.empty() || p.fontSize > 0 || p.bold || !p.tabStop ||
                       !p.toolTip.empty()))
        throw fault(std::string("a ") + KindName(row.kind) + " takes no colours, font, tab stop or tool tip");
    // An empty caption would otherwise yield a single tab with an empty caption, since
    // SplitCaptions always returns one part.
    if (row.kind == Kind::TabControl && row.caption.empty()) throw fault("a tab control needs its tab captions");

    QWidget* w = nullptr;
    switch (row.kind) {
        case Kind::Label: {
            auto* l = new Label(parent, row.caption);
            if (p.alignment) l->SetAlignment(*p.alignment);
            if (p.wordWrap) l->SetWordWrap(true);
            if (p.backStyle) l->SetBackStyle(*p.backStyle);
            if (p.borderStyle) l->SetBorderStyle(*p.borderStyle);
            w = l;
            break;
        }
        case Kind::TextBox: {
            auto* t = new TextBox(parent);
            if (p.maxLength) t->SetMaxLength(*p.maxLength);
            if (!row.caption.empty()) t->SetText(row.caption);
            w = t;
            break;
        }
        case Kind::MultiLineTextBox: {
            auto* t = new MultiLineTextBox(parent);
            if (p.maxLength) t->SetMaxLength(*p.maxLength);
            if (p.locked) t->SetLocked(true);
            if (p.scrollBars) t->SetScrollBars(*p.scrollBars);
            if (p.borderStyle) t->SetBorderStyle(*p.borderStyle);
            if (!row.caption.empty()) t->SetText(row.caption);
            w = t;
            break;
        }
        case Kind::MaskEdBox: {
            auto* m = new MaskEdBox(parent);
            if (!p.mask.empty()) m->SetMask(p.mask);
            if (!p.promptChar.empty()) m->SetPromptChar(p.promptChar);
            if (p.maxLength) m->SetMaxLength(*p.maxLength);
            if (!row.caption.empty()) m->SetText(row.caption);
            w = m;
            break;
        }
        case Kind::CommandButton: {
            auto* b = new CommandButton(parent, row.caption);
            if (p.isDefault) b->SetDefault(true);
            if (p.isCancel) b->SetCancel(true);
            w = b;
            break;
        }
        case Kind::CheckBox: w = new CheckBox(parent, row.caption); break;
        case Kind::OptionButton: {
            // The key came from a name that Build already parsed and required to have an index, so
            // both the name and its index are present here.
            const std::optional<Name> name = ParseName(key);
            auto& group = groups_[name->base];
            // The group is created by the first button of its base name and reused by the rest.
            if (!group) group = std::make_unique<OptionGroup>();
            w = &group->Add(parent, *name->index, row.caption);
            break;
        }
        // With no style given the combo box is a drop-down list.
        case Kind::ComboBox: w = new ComboBox(parent, p.style.value_or(ComboBox::kDropdownList)); break;
        case Kind::Frame: {
            auto* f = new Frame(parent, row.caption);
            if (p.borderStyle) f->SetBorderStyle(*p.borderStyle);
            w = f;
            break;
        }
        case Kind::TabControl: {
            auto* t = new TabControl(parent);
            if (p.tabsPerRow) t->SetTabsPerRow(*p.tabsPerRow);
            for (const std::string& caption : SplitCaptions(row.caption)) t->AddTab(caption);
            w = t;
            break;
        }
        case Kind::DataGrid: w = new DataGrid(parent); break;
        case Kind::ProgressBar: w = new ProgressBar(parent); break;
        case Kind::VScrollBar: w = new VScrollBar(parent); break;
        case Kind::HScrollBar: w = new HScrollBar(parent); break;
        case Kind::StatusBar: w = new VXQStatBar(parent); break;
        case Kind::Ubigeo: w = new VXQUbigeo(parent); break;
        case Kind::FormaDePago: w = new VXQFormaDePago(parent); break;
        case Kind::Image: {
            auto* i = new QLabel(parent);
            i->setScaledContents(true);
            w = i;
            break;
        }
        case Kind::Line: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::HLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
    }
    // The object name is the normalised key, for example "X(7)" for a row written "X(07)".
    w->setObjectName(Q(key));

    if (auto* c = dynamic_cast<Control*>(w)) {
        // Control::Move takes the row's twips directly. Only the plain-widget branch converts to
        // pixels itself.
        c->Move(row.x, row.y, row.width, row.height);
        // Edit kinds derived from EditBase get alignment, locked and blockPaste here. Labels and
        // multi-line boxes got theirs in their own cases above.
        if (auto* e = dynamic_cast<EditBase*>(w)) {
            if (p.alignment) e->SetAlignment(*p.alignment);
            if (p.locked) e->SetLocked(true);
            if (p.blockPaste) e->SetBlockPaste(true);
        }
        if (p.backColor) c->SetBackColor(*p.backColor);
        if (p.foreColor) c->SetForeColor(*p.foreColor);
        // A part of the font the row leaves out keeps the widget's current one, while bold is
        // always passed. For example, fontSize 10 alone keeps the current family at 10 points, not
        // bold.
        if (!p.fontName.empty() || p.fontSize > 0 || p.bold)
            c->SetFont(p.fontName.empty() ? S(w->font().family()) : p.fontName,
                       p.fontSize > 0 ? p.fontSize : w->font().pointSizeF(), p.bold);
        if (!p.tabStop) c->SetTabStop(false);
        if (!p.toolTip.empty()) c->SetToolTipText(p.toolTip);
        if (!p.enabled) c->SetEnabled(false);
        if (!p.visible) c->SetVisible(false);
    } else {
        // Plain Qt widgets take pixels, so the row's twips are converted here.
        w->setGeometry(PxFromTwips(row.x), PxFromTwips(row.y), PxFromTwips(row.width), PxFromTwips(row.height));
        if (!p.enabled) w->setEnabled(false);
        if (!p.visible) w->hide();
        else if (parent->isVisible()) w->show();
    }
    return w;
}

void Layout::applyTabOrder() {
    QWidget* previous = nullptr;
    // The map iterates by ascending tab index, so gaps such as 0, 2, 5 still chain in that order.
    // Controls without an index are not touched.
    for (const auto& [index, key] : tabOrder_) {
        QWidget* w = controls_.at(key).widget;
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace ui
