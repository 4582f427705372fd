#pragma once
// The layout builder: makes a window's controls from a table, one row per control, as a window's
// design lists them, and hands them back by name.
//
// A row gives the control's kind, its name, its caption, its container, its place and size in
// twips within that container, its tab index and the few properties the design sets:
//
//     static const std::vector<ui::LayoutRow> kControles = {
//         // kind               name          caption                      container    x    y     w     h   tab
//         {ui::Kind::Frame,     "Frame1",     "Declaraciones Registradas", "",          120, 60, 8865, 3375, -1},
//         {ui::Kind::Label,     "Label1",     "Seleccione ...",            "Frame1",    150, 270, 8500, 285, -1},
//         {ui::Kind::TextBox,   "txtRuc",     "",                          "SSTab1:0", 1200, 500, 1500, 285, 0,
//          {.alignment = 1, .maxLength = 11}},
//         {ui::Kind::CommandButton, "CmdOpciones(0)", "&Modificar",       "",        6420, 3540, 1215, 405, 1},
//     };
//     ui::Layout layout(this, kControles);
//     auto& ruc = layout.Get<ui::TextBox>("txtRuc");
//     auto& modificar = layout.Get<ui::CommandButton>("CmdOpciones", 0);
//
// Names. A name is unique on the window; an element of a control array is written with its index
// in parentheses ("Label1(47)", "TxtValor(112)") and is found by name and index. Option buttons
// are elements of their option group: "OptConvEstab(1)" adds the button with index 1 to the
// group "OptConvEstab", which the layout keeps (Group).
//
// Containers are named, never guessed from the geometry: "" is the window itself, a frame by its
// name ("Frame13", or "Frame2(3)" for an element of a frame array), a tab page of a tab control
// by the tab control's name, a colon and the tab ("SSTab1:2" is the third tab's page). A
// container's row comes before the rows it holds. Coordinates are the container's own: within a
// frame from its top-left corner, on a tab page from the tab control's top-left corner (the strip
// of captions included).
//
// Tab order. The controls with a tab index (0, 1, 2, ...; -1 for none) take the focus from the Tab
// key in the order of their indexes, whatever container they lie in. Each index is used once on a
// window. A control without one is left where its creation put it in the focus chain.
//
// Failures. A fault of the table (a name or tab index used twice, an unknown or later container,
// a property that the kind does not have) throws LayoutError naming the row; asking for a name
// the layout did not make, or as another kind, throws LayoutError naming it.
//
// The controls belong to their containers (Qt ownership); the layout keeps the option groups and
// the table of names, so it lives as long as the window. Building costs one widget per row and a
// map insertion by name (logarithmic in the rows); the tab order is set again over every control
// with a tab index at the end of each Build.
#include <QColor>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ControlArray.h"
#include "OptionGroup.h"

class QWidget;

namespace ui {

// What a row makes. Every kind but Image and Line is a control of this layer.
enum class Kind {
    Label,             // ui::Label
    TextBox,           // ui::TextBox
    MultiLineTextBox,  // ui::MultiLineTextBox
    MaskEdBox,         // ui::MaskEdBox
    CommandButton,     // ui::CommandButton
    CheckBox,          // ui::CheckBox
    OptionButton,      // ui::OptionButton, an element of an option group
    ComboBox,          // ui::ComboBox (drop-down list unless .style says 0)
    Frame,             // ui::Frame, a container
    TabControl,        // ui::TabControl, its pages containers; caption: the tab captions, "|" between
    DataGrid,          // ui::DataGrid (its columns are the window's: they come with its data)
    ProgressBar,       // ui::ProgressBar
    VScrollBar,        // ui::VScrollBar (ui::ScrollBar, vertical)
    HScrollBar,        // ui::HScrollBar (ui::ScrollBar, horizontal)
    StatusBar,         // ui::VXQStatBar
    Ubigeo,            // ui::VXQUbigeo
    FormaDePago,       // ui::VXQFormaDePago
    Image,             // QLabel showing a picture the window gives it, stretched to its size
    Line,              // QFrame: a sunken horizontal rule
};

// Name of a kind, as error messages write it.
const char* KindName(Kind kind);

// The properties a row may give; what a row leaves out keeps the control's own default. A
// property the kind does not have is a fault of the table. A row names them in the order they are
// declared here ({.alignment = 1, .maxLength = 11}), as designated initializers must.
struct LayoutProps {
    std::optional<int> alignment = {};     // 0 left, 1 right, 2 centre: labels, text and masked boxes
    std::optional<int> maxLength = {};     // text, multi-line and masked boxes
    std::optional<QColor> backColor = {};  // every control
    std::optional<QColor> foreColor = {};  // every control
    std::string fontName = {};             // every control; "" the window font
    double fontSize = 0;                   // points; 0 the window font's size
    bool bold = false;
    bool visible = true;
    bool enabled = true;
    bool tabStop = true;                   // false: the control takes no focus from the Tab key
    bool locked = false;                   // text, multi-line and masked boxes
    bool blockPaste = false;               // text and masked boxes: no paste by any way
    std::string mask = {};                 // masked boxes ("##/##/####")
    std::string promptChar = {};           // masked boxes ("_" by default)
    std::optional<int> style = {};         // combo boxes: 0 editable, 2 drop-down list
    bool isDefault = false;                // command buttons: Enter clicks it
    bool isCancel = false;                 // command buttons: Escape clicks it
    bool wordWrap = false;                 // labels
    std::optional<int> backStyle = {};     // labels: 0 transparent, 1 opaque
    std::optional<int> borderStyle = {};   // labels, multi-line boxes and frames: 0 none, 1 fixed single
    std::optional<int> scrollBars = {};    // multi-line boxes: 0 none, 1 horizontal, 2 vertical, 3 both
    std::string toolTip = {};              // every control
    std::optional<int> tabsPerRow = {};    // tab controls: captions per row, in as many rows as the tabs need
};

// One control of the table.
struct LayoutRow {
    Kind kind;
    std::string name;        // "txtRuc", or "Label1(47)" for an element of a control array
    std::string caption;     // "" when the kind has none
    std::string container;   // "" the window, "Frame1", "SSTab1:2" (tab 2 of SSTab1)
    int x, y, width, height; // twips, in the container
    int tabIndex = -1;       // -1: none
    LayoutProps props = {};
};

// The height in twips that the label of a row needs to show its whole caption at the row's width
// in the fonts installed (word-wrapped as the row says; its frame and indent included), and never
// less than the row's own height. A window whose design gives a caption too little room for the
// face its font is drawn with grows the row by it. Costs one label made and measured.
int LabelHeightForCaption(const LayoutRow& row);

class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Layout {
public:
    // The builder of the controls of this window (or of any widget that holds a layout).
    explicit Layout(QWidget* window);
    // Builds the rows at once.
    Layout(QWidget* window, const std::vector<LayoutRow>& rows);
    ~Layout();
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    // Makes the controls of the rows, in order, then sets the tab order. May be called again with
    // more rows (rows computed by the window); names and tab indexes stay unique across calls.
    void Build(const std::vector<LayoutRow>& rows);

    // The control of that name, or that element of a control array.
    template <class T>
    T& Get(std::string_view name, std::optional<int> index = std::nullopt) const {
        const std::string key = Key(name, index);
        QWidget* w = widget(key);
        if (auto* t = dynamic_cast<T*>(w)) return *t;
        throw LayoutError("control \"" + key + "\" is a " + kindOf(key) + ", not the kind asked for");
    }
    bool Exists(std::string_view name, std::optional<int> index = std::nullopt) const;
    // The elements of a control array, by index.
    template <class T>
    ControlArray<T> Array(std::string_view name) const {
        ControlArray<T> a;
        for (int i : indexes(name)) a.Add(i, &Get<T>(name, i));
        return a;
    }
    // An option group made by the rows of its buttons.
    OptionGroup& Group(std::string_view name) const;
    // The widget that holds a container's controls: the window for "", a frame, a tab page.
    QWidget* Container(std::string_view container) const;

    // The key of a control: the name, with "(index)" for an element of a control array.
    static std::string Key(std::string_view name, std::optional<int> index = std::nullopt);

private:
    struct Entry {
        QWidget* widget;
        Kind kind;
    };
    QWidget* widget(const std::string& key) const;
    std::string kindOf(const std::string& key) const;
    std::vector<int> indexes(std::string_view name) const;
    QWidget* make(const LayoutRow& row, QWidget* parent, const std::string& key);
    void applyTabOrder();
    QWidget* window_;
    std::map<std::string, Entry, std::less<>> controls_;
    std::map<std::string, std::unique_ptr<OptionGroup>, std::less<>> groups_;
    std::map<int, std::string> tabOrder_;   // tab index -> key
};

}  // namespace ui
