// The layout builder: every kind of control made from its row with its properties, named
// containers nested (a frame on a tab page), control arrays and option groups, the tab order of
// the tab index column, and the faults of a table refused with the row's name.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "UiTest.h"
#include "support/RotuloEntero.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/CommandButton.h"
#include "ui/DataGrid.h"
#include "ui/Form.h"
#include "ui/FormaDePago.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/MaskEdBox.h"
#include "ui/MultiLineTextBox.h"
#include "ui/ProgressBar.h"
#include "ui/StatusBar.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Ubigeo.h"

using namespace uitest;
using ui::Kind;

namespace {

// Adds nothing to UiTest; each test builds its own windows.
class LayoutTest : public UiTest {};

// One row of every kind, each with the properties its kind has.
const std::vector<ui::LayoutRow> kTodas = {
    // kind                    name             caption                  container    x     y     w     h    tab
    {Kind::Label,            "lblTitulo",     "&Renta Anual",          "",          120,  120, 3000,  300, -1,
     {.alignment = 2, .foreColor = ui::RGB(128, 0, 0), .fontSize = 12, .bold = true, .borderStyle = 1}},
    {Kind::TextBox,          "txtRuc",        "",                      "",          120,  480, 1500,  285,  0,
     {.alignment = 1, .maxLength = 11, .backColor = ui::Cyan(), .blockPaste = true, .toolTip = "Número de RUC"}},
    {Kind::TextBox,          "txtNombre",     "DEMO S.A.",             "",         1800,  480, 3000,  285, -1,
     {.enabled = false, .locked = true}},
    {Kind::MultiLineTextBox, "TxtPreliminar", "",                      "",          120,  840, 4800,  900,  1,
     {.maxLength = 200, .fontName = "Courier New", .fontSize = 8.25, .locked = true, .borderStyle = 0,
      .scrollBars = 3}},
    {Kind::MaskEdBox,        "mskFecha",      "",                      "",          120, 1860, 1200,  285,  2,
     {.mask = "##/##/####", .promptChar = "_"}},
    {Kind::CommandButton,    "cmdAceptar",    "&Aceptar",              "",         3600, 4800, 1215,  405,  3,
     {.isDefault = true}},
    {Kind::CommandButton,    "cmdCancelar",   "&Cancelar",             "",         4920, 4800, 1215,  405,  4,
     {.isCancel = true}},
    {Kind::CheckBox,         "ChkAnexo",      "Con Anexos",            "",          120, 2220, 1500,  285,  5,
     {.visible = false}},
    {Kind::OptionButton,     "OptSi(1)",      "Si",                    "",         1800, 2220,  600,  285,  6},
    {Kind::OptionButton,     "OptSi(0)",      "No",                    "",         2520, 2220,  600,  285,  7},
    {Kind::ComboBox,         "cboMoneda",     "",                      "",          120, 2580, 2400,  315,  8},
    {Kind::ComboBox,         "cboRuc",        "",                      "",         2640, 2580, 2400,  315,  9,
     {.tabStop = false, .style = 0}},
    {Kind::Frame,            "Frame1",        "Pagos",                 "",          120, 3000, 5000,  900, -1,
     {.backColor = ui::ButtonFace()}},
    {Kind::TabControl,       "SSTab1",        "&General|&Detalle",     "",         5400,  120, 4000, 3000, 10},
    {Kind::DataGrid,         "grdDetalle",    "",                      "SSTab1:1",  120,  480, 3600, 2000, -1},
    {Kind::ProgressBar,      "pbAvance",      "",                      "",          120, 4000, 3000,  240, -1},
    {Kind::StatusBar,        "BarraEstado",   "",                      "",            0, 5400, 9600,  315, -1},
    {Kind::Ubigeo,           "UbigeoVXQ1",    "",                      "SSTab1:0",  120,  480, 3600, 1500, -1},
    {Kind::FormaDePago,      "FormaPago1",    "",                      "Frame1",    120,  240, 4700,  600, -1},
    {Kind::Image,            "imgBanner",     "",                      "",         9600, 3300,  600,  600, -1},
    {Kind::Line,             "Line1",         "",                      "",          120, 4500, 5000,   60, -1},
};

// A window of 10200 by 6300 twips, 680 by 420 pixels at 15 twips to a pixel, large enough for
// every row of the table.
struct Formulario : ui::Form {
    Formulario() { SetSize(10200, 6300); }
};

TEST_F(LayoutTest, EveryKindIsMadeWithItsPlaceAndProperties) {
    Formulario form;
    // Builds every row of the table onto the form; the controls are then reached by name and kind
    // through Get.
    ui::Layout layout(&form, kTodas);

    struct Lugar { const char* name; QWidget* widget; };
    // Pairs each row's name with its control, asked for as its kind; an element of a control array
    // is asked for by the name before the parentheses and its index, so "OptSi", 1 is the row
    // "OptSi(1)".
    const std::vector<Lugar> lugares = {
        {"lblTitulo", &layout.Get<ui::Label>("lblTitulo")},
        {"txtRuc", &layout.Get<ui::TextBox>("txtRuc")},
        {"TxtPreliminar", &layout.Get<ui::MultiLineTextBox>("TxtPreliminar")},
        {"mskFecha", &layout.Get<ui::MaskEdBox>("mskFecha")},
        {"cmdAceptar", &layout.Get<ui::CommandButton>("cmdAceptar")},
        {"ChkAnexo", &layout.Get<ui::CheckBox>("ChkAnexo")},
        {"OptSi(1)", &layout.Get<ui::OptionButton>("OptSi", 1)},
        {"cboMoneda", &layout.Get<ui::ComboBox>("cboMoneda")},
        {"Frame1", &layout.Get<ui::Frame>("Frame1")},
        {"SSTab1", &layout.Get<ui::TabControl>("SSTab1")},
        {"grdDetalle", &layout.Get<ui::DataGrid>("grdDetalle")},
        {"pbAvance", &layout.Get<ui::ProgressBar>("pbAvance")},
        {"BarraEstado", &layout.Get<ui::VXQStatBar>("BarraEstado")},
        {"UbigeoVXQ1", &layout.Get<ui::VXQUbigeo>("UbigeoVXQ1")},
        {"FormaPago1", &layout.Get<ui::VXQFormaDePago>("FormaPago1")},
        {"imgBanner", &layout.Get<QLabel>("imgBanner")},
        {"Line1", &layout.Get<QFrame>("Line1")},
    };
    // Each control at its row's rectangle, in pixels of its container (15 twips to a pixel).
    for (const Lugar& l : lugares) {
        const auto row = std::find_if(kTodas.begin(), kTodas.end(), [&](const ui::LayoutRow& r) { return r.name == l.name; });
        ASSERT_NE(row, kTodas.end()) << l.name;
        // Example: txtRuc's row at 120, 480, 1500 by 285 twips gives the rectangle 8, 32, 100 by
        // 19 pixels; a control inside a container, as grdDetalle on its tab page, is measured in
        // that container's coordinates.
        EXPECT_EQ(l.widget->geometry(), QRect(ui::PxFromTwips(row->x), ui::PxFromTwips(row->y),
                                              ui::PxFromTwips(row->width), ui::PxFromTwips(row->height)))
            << l.name;
        // The control takes the row's name whole, index included, as its object name.
        EXPECT_EQ(l.widget->objectName().toStdString(), l.name);
    }

    auto& titulo = layout.Get<ui::Label>("lblTitulo");
    EXPECT_EQ(titulo.Caption(), "&Renta Anual");
    EXPECT_EQ(titulo.text().toStdString(), "&Renta Anual");   // drawn with its access key underlined
    EXPECT_EQ(titulo.Alignment(), 2);
    EXPECT_EQ(titulo.ForeColor(), ui::RGB(128, 0, 0));
    EXPECT_TRUE(titulo.font().bold());
    EXPECT_DOUBLE_EQ(titulo.font().pointSizeF(), 12);
    // A border style of 1 is drawn as a sunken panel.
    EXPECT_EQ(titulo.frameStyle(), QFrame::Panel | QFrame::Sunken);

    auto& ruc = layout.Get<ui::TextBox>("txtRuc");
    EXPECT_EQ(ruc.Alignment(), 1);
    EXPECT_EQ(ruc.BackColor(), ui::Cyan());
    EXPECT_TRUE(ruc.BlockPaste());
    EXPECT_EQ(ruc.toolTip().toStdString(), "Número de RUC");
    // maxLength 11 keeps the first 11 of the 15 digits typed.
    ruc.TypeText("201004587149999");   // the length stops the typing
    EXPECT_EQ(ruc.Text(), "20100458714");

    auto& nombre = layout.Get<ui::TextBox>("txtNombre");
    EXPECT_EQ(nombre.Text(), "DEMO S.A.");
    EXPECT_FALSE(nombre.Enabled());
    EXPECT_TRUE(nombre.Locked());

    auto& preliminar = layout.Get<ui::MultiLineTextBox>("TxtPreliminar");
    EXPECT_TRUE(preliminar.Locked());
    EXPECT_EQ(preliminar.ScrollBars(), 3);
    EXPECT_EQ(preliminar.MaxLength(), 200);
    EXPECT_EQ(preliminar.font().family().toStdString(), "Courier New");
    EXPECT_DOUBLE_EQ(preliminar.font().pointSizeF(), 8.25);

    // With no text a mask shows its prompt character in each digit place: "##/##/####" with "_"
    // gives "__/__/____".
    EXPECT_EQ(layout.Get<ui::MaskEdBox>("mskFecha").Text(), "__/__/____");

    EXPECT_TRUE(layout.Get<ui::CommandButton>("cmdAceptar").Default());
    EXPECT_TRUE(layout.Get<ui::CommandButton>("cmdCancelar").Cancel());
    EXPECT_FALSE(layout.Get<ui::CheckBox>("ChkAnexo").Visible());
    EXPECT_EQ(layout.Get<ui::CheckBox>("ChkAnexo").Caption(), "Con Anexos");

    // cboMoneda's row names no style and gets a dropdown list; cboRuc's style 0 gives a dropdown
    // combo.
    EXPECT_EQ(layout.Get<ui::ComboBox>("cboMoneda").Style(), ui::ComboBox::kDropdownList);
    EXPECT_EQ(layout.Get<ui::ComboBox>("cboRuc").Style(), ui::ComboBox::kDropdownCombo);
    EXPECT_FALSE(layout.Get<ui::ComboBox>("cboRuc").TabStop());

    EXPECT_EQ(layout.Get<ui::Frame>("Frame1").Caption(), "Pagos");
    EXPECT_EQ(layout.Get<ui::Frame>("Frame1").BackColor(), ui::ButtonFace());
    auto& tabs = layout.Get<ui::TabControl>("SSTab1");
    ASSERT_EQ(tabs.Tabs(), 2);
    EXPECT_EQ(tabs.TabCaption(0), "&General");
    EXPECT_EQ(tabs.TabCaption(1), "&Detalle");
    // "SSTab1:1" places the grid on the second tab's page and "SSTab1:0" the Ubigeo control on the
    // first; a plain frame name places FormaPago1 straight in the frame.
    EXPECT_EQ(layout.Get<ui::DataGrid>("grdDetalle").parentWidget(), tabs.Page(1));
    EXPECT_EQ(layout.Get<ui::VXQUbigeo>("UbigeoVXQ1").parentWidget(), tabs.Page(0));
    EXPECT_EQ(layout.Get<ui::VXQFormaDePago>("FormaPago1").parentWidget(), &layout.Get<ui::Frame>("Frame1"));
    // An Image row is made as a label that scales its picture, and a Line row as a horizontal
    // frame line.
    EXPECT_TRUE(layout.Get<QLabel>("imgBanner").hasScaledContents());
    EXPECT_EQ(layout.Get<QFrame>("Line1").frameShape(), QFrame::HLine);
}

// The option buttons of a row form their group: a click sets one and clears the other.
TEST_F(LayoutTest, OptionButtonsFormTheirGroupAndArraysAreFoundByIndex) {
    Formulario form;
    ui::Layout layout(&form, kTodas);
    // The rows "OptSi(1)" and "OptSi(0)" make one group named "OptSi"; its elements are found by
    // index, whatever order the rows came in.
    ui::OptionGroup& si = layout.Group("OptSi");
    ASSERT_EQ(si.Buttons().size(), 2u);
    EXPECT_EQ(si(1).Caption(), "Si");
    EXPECT_EQ(si(0).Caption(), "No");
    EXPECT_EQ(&si(1), &layout.Get<ui::OptionButton>("OptSi(1)"));
    // Starts at -1 so that a click reporting index 0 is told apart from no report at all.
    int clics = -1;
    si.OnClick = [&clics](int i) { clics = i; };
    Click(&si(0));
    EXPECT_EQ(si.Selected(), 0);
    EXPECT_EQ(clics, 0);

    // More rows built later: a control array of buttons, by index, written in either way.
    layout.Build({
        {Kind::CommandButton, "CmdOpciones(0)", "&Modificar", "", 6420, 4800, 1215, 405, 11},
        {Kind::CommandButton, "CmdOpciones(1)", "&Salir", "", 7770, 4800, 1215, 405, 12},
    });
    // Build adds rows to a layout already made; the array gathers the two new elements by their
    // indexes.
    ui::ControlArray<ui::CommandButton> opciones = layout.Array<ui::CommandButton>("CmdOpciones");
    ASSERT_EQ(opciones.Count(), 2);
    EXPECT_EQ(opciones(1).Caption(), "&Salir");
    EXPECT_EQ(&opciones(0), &layout.Get<ui::CommandButton>("CmdOpciones(0)"));
    EXPECT_TRUE(layout.Exists("CmdOpciones", 1));
    EXPECT_FALSE(layout.Exists("CmdOpciones", 2));
    // Once a name is an array the bare name is no control of its own, so Exists without an index
    // answers false.
    EXPECT_FALSE(layout.Exists("CmdOpciones"));
}

// A frame on a tab page holds its controls: they lie in its coordinates, are seen only with
// their tab, and grey with the frame while keeping their own Enabled flag.
TEST_F(LayoutTest, AWrappedCaptionsLeadingBlanksPushAWordThatDoesNotFitToTheNextLine) {
    Formulario f;
    f.show();   // a hidden window's controls are told of their sizes when it shows
    // The caption has 25 blanks before its 24 letters and spaces.
    const std::string caption = std::string(25, ' ') + "TOTAL CARGOS DEL PERIODO";
    struct Caso {
        int ancho;           // twips
        bool wordWrap;
        std::string texto;   // the caption as drawn
    };
    // At 1335 twips (89 pixels) with word wrap the blanks leave no room for the first word, so the
    // text drawn is a line break and the words without the blanks; at 9000 twips, or without wrap,
    // the caption is drawn as it is.
    for (const Caso& c : std::vector<Caso>{{1335, true, "\nTOTAL CARGOS DEL PERIODO"},
                                           {9000, true, caption},
                                           {1335, false, caption}}) {
        // The name carries the width and the wrap flag, as "lblEncabezado(13351)", so each case
        // adds a distinct array element to the same form; the lookup below builds the same index,
        // 1335 * 10 + 1.
        ui::Layout l(&f, {{Kind::Label, "lblEncabezado(" + std::to_string(c.ancho) + std::to_string(c.wordWrap) + ")",
                           caption, "", 0, 0, c.ancho, 1095, -1, {.alignment = 2, .wordWrap = c.wordWrap, .borderStyle = 1}}});
        auto& e = l.Get<ui::Label>("lblEncabezado", c.ancho * 10 + (c.wordWrap ? 1 : 0));
        EXPECT_EQ(e.Caption(), caption);
        EXPECT_EQ(e.text().toStdString(), c.texto) << c.ancho << " " << c.wordWrap;
    }
    // Blanks that leave room for the word are drawn as they are; the break follows the width.
    ui::Label& l = *new ui::Label(&f, "   Compras, mejoras y aportes");
    l.SetWordWrap(true);
    l.Move(0, 0, 1335, 855);
    EXPECT_EQ(l.text().toStdString(), "   Compras, mejoras y aportes");
    l.SetCaption(caption);
    EXPECT_EQ(l.text().toStdString(), "\nTOTAL CARGOS DEL PERIODO");
    l.Move(0, 0, 9000, 855);
    EXPECT_EQ(l.text().toStdString(), caption);
}

// A label's row is measured in the fonts installed: a caption that fits keeps the row's height,
// one that needs more lines gets the height at which it shows whole and not a pixel less.
TEST_F(LayoutTest, ALabelRowIsMeasuredForItsWholeCaption) {
    const std::string largo =
        "Depreciaciones de activo fijo.\nBase Legal : Inc. f) del Artículo 37, 39 y 40 del TUO de la Ley del "
        "Impuesto a la Renta y Artículo 22 del Reglamento";
    struct Caso {
        std::string caption;
        int ancho;
        bool wordWrap;
        bool crece;   // needs more than the row's 465 twips
    };
    for (const Caso& c : std::vector<Caso>{{"Otros", 7300, true, false},
                                           {largo, 7300, true, true},
                                           {largo, 2000, true, true},
                                           {"Uno\nDos\nTres\nCuatro", 7300, false, true}}) {
        const ui::LayoutRow fila{Kind::Label, "lbl117(0)", c.caption, "fraDeduccion", 0, 0, c.ancho, 465, 3,
                                 {.fontName = "MS Serif", .fontSize = 8.25, .wordWrap = c.wordWrap, .borderStyle = 1}};
        // The height in twips at which the whole caption shows, measured with the row's font,
        // width and wrap flag.
        const int alto = ui::LabelHeightForCaption(fila);
        EXPECT_EQ(alto > 465, c.crece) << c.caption << " " << c.ancho;
        // Each caption is built at that height and at one pixel less: at the height nothing may be
        // missing, and one pixel less must lose part of a caption that grows; a caption that fits
        // is not checked at one pixel less.
        for (const int h : {alto, alto - ui::kTwipsPerPixel}) {
            Formulario f;
            // The row is rebuilt with no container, since "fraDeduccion" is no control of this
            // form; only the height differs from the measured row.
            ui::Layout l(&f, {{Kind::Label, "lbl117(0)", c.caption, "", 0, 0, c.ancho, h, -1, fila.props}});
            // FaltaEnRotulo gives an empty text when the label shows its whole caption.
            const std::string falta = testsupport::FaltaEnRotulo(l.Get<ui::Label>("lbl117", 0));
            if (h == alto) {
                EXPECT_EQ(falta, "") << c.caption << " " << c.ancho;
            } else if (c.crece) {
                EXPECT_NE(falta, "") << c.caption << " " << c.ancho << " at " << h;
            }
        }
    }
    // Only a label's row can be measured; a text box's row is refused with a LayoutError.
    EXPECT_THROW(ui::LabelHeightForCaption({Kind::TextBox, "txtRuc", "", "", 0, 0, 1500, 285, 0}), ui::LayoutError);
}

TEST_F(LayoutTest, NestedContainersHoldTheirControls) {
    Formulario form;
    // The chain: SSTab2 on the second page of SSTab1, Frame2(3) on the second page of SSTab2, and
    // inside that frame Frame13 and TxtValor(224), with the option buttons in Frame13.
    ui::Layout layout(&form, {
        {Kind::TabControl, "SSTab1", "Identificación|Estados", "", 90, 90, 9000, 5000, 0},
        {Kind::TabControl, "SSTab2", "Datos|Anexos", "SSTab1:1", 90, 420, 8700, 4400, 1},
        {Kind::Frame, "Frame2(3)", "Convenio", "SSTab2:1", 240, 480, 6000, 2400, -1},
        {Kind::Frame, "Frame13", "", "Frame2(3)", 120, 600, 2400, 600, -1},
        {Kind::TextBox, "TxtValor(224)", "", "Frame2(3)", 3000, 240, 1800, 285, 2},
        {Kind::OptionButton, "OptConvEstab(1)", "Si", "Frame13", 120, 200, 600, 285, 3},
        {Kind::OptionButton, "OptConvEstab(0)", "No", "Frame13", 840, 200, 600, 285, 4},
    });
    auto& sstab1 = layout.Get<ui::TabControl>("SSTab1");
    auto& sstab2 = layout.Get<ui::TabControl>("SSTab2");
    auto& marco = layout.Get<ui::Frame>("Frame2", 3);
    auto& caja = layout.Get<ui::TextBox>("TxtValor", 224);
    auto& si = layout.Get<ui::OptionButton>("OptConvEstab", 1);
    // Container finds a container by the same "name:tab" form the rows use.
    EXPECT_EQ(layout.Container("SSTab1:1"), sstab1.Page(1));
    EXPECT_EQ(sstab2.parentWidget(), sstab1.Page(1));
    EXPECT_EQ(marco.parentWidget(), sstab2.Page(1));
    EXPECT_EQ(caja.parentWidget(), &marco);
    EXPECT_EQ(si.parentWidget(), &layout.Get<ui::Frame>("Frame13"));
    // Coordinates add up from the window through every container.
    int x = 0, y = 0;
    for (auto [dx, dy] : {std::pair{90, 90}, {90, 420}, {240, 480}, {3000, 240}}) {
        x += ui::PxFromTwips(dx);
        y += ui::PxFromTwips(dy);
    }
    EXPECT_EQ(caja.mapTo(&form, QPoint(0, 0)), QPoint(x, y));

    // Runs while the form is shown modally, so visibility is checked on a window on screen; the
    // hook's Errors are checked empty once ShowModal returns.
    ui::ModalHook hook([&](ui::Form&) {
        EXPECT_FALSE(caja.isVisible());   // its tabs are not the current ones
        // The outer tab control is switched by a real click on its tab bar and the inner one by
        // SetTab, so both routes are covered.
        Click(sstab1.findChild<QTabBar*>(), Qt::LeftButton,
              sstab1.findChild<QTabBar*>()->tabRect(1).center());
        ui::DoEvents();
        sstab2.SetTab(1);
        EXPECT_TRUE(caja.isVisible());
        EXPECT_TRUE(si.isVisible());
        // Disabling the frame greys the controls inside it, as Qt's isEnabled reports, while their
        // own Enabled flag stays true.
        marco.SetEnabled(false);
        EXPECT_FALSE(caja.isEnabled());
        EXPECT_FALSE(si.isEnabled());
        EXPECT_TRUE(caja.Enabled());
        sstab1.SetTab(0);
        EXPECT_FALSE(caja.isVisible());
    });
    form.ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// The Tab key follows the tab index column, across containers, whatever the rows' order; a
// control without a tab stop is passed over.
TEST_F(LayoutTest, TabKeyFollowsTheTabIndexColumn) {
    Formulario form;
    // Rows in a scrambled order with tab indexes 0 to 5: cboPeriodo 0, txtRuc 1, txtRazon 2,
    // txtNota 3 without a tab stop, cmdAceptar 4, ChkAnexo 5.
    ui::Layout layout(&form, {
        {Kind::Frame, "Frame1", "Datos", "", 120, 120, 6000, 2400, -1},
        {Kind::CommandButton, "cmdAceptar", "&Aceptar", "", 3600, 4800, 1215, 405, 4},
        {Kind::TextBox, "txtRazon", "", "Frame1", 120, 600, 3000, 285, 2},
        {Kind::TextBox, "txtRuc", "", "Frame1", 120, 240, 1500, 285, 1},
        {Kind::ComboBox, "cboPeriodo", "", "", 120, 3000, 1500, 315, 0},
        {Kind::TextBox, "txtNota", "", "", 120, 3600, 1500, 285, 3, {.tabStop = false}},
        {Kind::CheckBox, "ChkAnexo", "Con Anexos", "Frame1", 120, 960, 1500, 285, 5},
    });
    ui::ModalHook hook([&](ui::Form&) {
        layout.Get<ui::ComboBox>("cboPeriodo").SetFocus();
        std::vector<std::string> recorrido;
        // Records the focus before each of five Tab presses; txtNota is passed over, and the fifth
        // press leaves ChkAnexo and comes back round to cboPeriodo.
        for (int i = 0; i < 5; ++i) {
            QWidget* foco = QApplication::focusWidget();
            ASSERT_NE(foco, nullptr);
            recorrido.push_back(foco->objectName().toStdString());
            QTest::keyClick(foco, Qt::Key_Tab);
            ui::DoEvents();
        }
        EXPECT_EQ(recorrido, (std::vector<std::string>{"cboPeriodo", "txtRuc", "txtRazon", "cmdAceptar", "ChkAnexo"}));
        EXPECT_EQ(QApplication::focusWidget(), &layout.Get<ui::ComboBox>("cboPeriodo"));
    });
    form.ShowModal();
    EXPECT_TRUE(hook.Errors().empty());
}

// A fault of the table is refused with the row's name and what is wrong; so is asking for a
// control the window does not have, or as another kind.
TEST_F(LayoutTest, FaultsOfTheTableAreRefusedNamingTheRow) {
    // A valid table each refused row is tried against: a frame, a two-tab control, the array
    // element txtCasilla(12) in the frame with tab index 1, and a plain label.
    const std::vector<ui::LayoutRow> base = {
        {Kind::Frame, "Frame1", "Datos", "", 120, 120, 6000, 2400, -1},
        {Kind::TabControl, "SSTab1", "Uno|Dos", "", 120, 2600, 6000, 2400, 0},
        {Kind::TextBox, "txtCasilla(12)", "", "Frame1", 120, 240, 1500, 285, 1},
        {Kind::Label, "lblNota", "Nota", "", 120, 5100, 1500, 285, -1},
    };
    struct Caso { ui::LayoutRow row; const char* mensaje; };
    // Each case breaks one rule: a name or tab index used twice, a container that is missing,
    // cannot hold controls or lacks the tab, a property or caption the kind lacks, missing tab
    // captions, or an array name misused.
    const std::vector<Caso> casos = {
        {{Kind::TextBox, "txtCasilla(12)", "", "", 0, 0, 900, 285, -1},
         "layout row \"txtCasilla(12)\": the name \"txtCasilla(12)\" is used twice"},
        {{Kind::Label, "Frame1", "", "", 0, 0, 900, 285, -1}, "layout row \"Frame1\": the name \"Frame1\" is used twice"},
        {{Kind::TextBox, "txtRuc", "", "", 0, 0, 900, 285, 1},
         "layout row \"txtRuc\": tab index 1 is used twice (also by \"txtCasilla(12)\")"},
        {{Kind::TextBox, "txtRuc", "", "Frame9", 0, 0, 900, 285, -1},
         "layout row \"txtRuc\": the window has no container \"Frame9\""},
        {{Kind::TextBox, "txtRuc", "", "lblNota", 0, 0, 900, 285, -1},
         "layout row \"txtRuc\": container \"lblNota\": a Label holds no controls"},
        {{Kind::TextBox, "txtRuc", "", "SSTab1", 0, 0, 900, 285, -1},
         "layout row \"txtRuc\": container \"SSTab1\": a tab control holds controls on its tabs (write \"SSTab1:tab\")"},
        {{Kind::TextBox, "txtRuc", "", "SSTab1:2", 0, 0, 900, 285, -1},
         "layout row \"txtRuc\": container \"SSTab1:2\": \"SSTab1\" has no such tab"},
        {{Kind::TextBox, "txtRuc", "", "Frame1:0", 0, 0, 900, 285, -1},
         "layout row \"txtRuc\": container \"Frame1:0\": \"Frame1\" has no tabs"},
        {{Kind::CommandButton, "cmdSalir", "&Salir", "", 0, 0, 900, 285, -1, {.maxLength = 3}},
         "layout row \"cmdSalir\": a CommandButton has no property maxLength"},
        {{Kind::Label, "lblRuc", "RUC", "", 0, 0, 900, 285, -1, {.isDefault = true}},
         "layout row \"lblRuc\": a Label has no property isDefault"},
        {{Kind::DataGrid, "grdLista", "Lista", "", 0, 0, 900, 285, -1},
         "layout row \"grdLista\": a DataGrid has no caption"},
        {{Kind::TabControl, "SSTab2", "", "", 0, 0, 900, 900, -1},
         "layout row \"SSTab2\": a tab control needs its tab captions"},
        {{Kind::OptionButton, "OptSi", "Si", "", 0, 0, 900, 285, -1},
         "layout row \"OptSi\": an option button is an element of its group: give it its index, \"OptSi(0)\""},
        {{Kind::Label, "txtCasilla(13)", "", "", 0, 0, 900, 285, -1},
         "layout row \"txtCasilla(13)\": the elements of \"txtCasilla\" are of kind TextBox, not Label"},
        {{Kind::TextBox, "txtCasilla", "", "", 0, 0, 900, 285, -1},
         "layout row \"txtCasilla\": \"txtCasilla\" is a control array"},
        {{Kind::Label, "lblNota(1)", "", "", 0, 0, 900, 285, -1},
         "layout row \"lblNota(1)\": \"lblNota\" is not a control array"},
        {{Kind::Label, "lbl Nota", "", "", 0, 0, 900, 285, -1}, "layout row \"lbl Nota\": not a control name"},
    };
    // Each case gets a fresh form and layout, so one refused row cannot affect the next.
    for (const Caso& c : casos) {
        Formulario form;
        ui::Layout layout(&form, base);
        // Counts the form's widgets once the valid table is built, to compare with the count after
        // the refused row.
        const auto hechos = form.findChildren<QWidget*>().size();
        try {
            layout.Build({c.row});
            ADD_FAILURE() << "accepted: " << c.row.name;
        } catch (const ui::LayoutError& e) {
            EXPECT_STREQ(e.what(), c.mensaje);
        }
        EXPECT_EQ(form.findChildren<QWidget*>().size(), hechos) << "a refused row makes nothing: " << c.row.name;
    }

    // A container named before its row is not yet made.
    Formulario form;
    // Rows are made in their order, so a container must come before the rows that name it; here
    // the frame comes second and the text box is refused.
    try {
        ui::Layout layout(&form, {
            {Kind::TextBox, "txtRuc", "", "Frame1", 120, 240, 1500, 285, 0},
            {Kind::Frame, "Frame1", "Datos", "", 120, 120, 6000, 2400, -1},
        });
        ADD_FAILURE() << "a container after its controls was accepted";
    } catch (const ui::LayoutError& e) {
        EXPECT_STREQ(e.what(), "layout row \"txtRuc\": the window has no container \"Frame1\"");
    }

    // The valid table again, for the lookups below; each lookup must throw with its message.
    ui::Layout layout(&form, base);
    struct Pedido { std::function<void()> pide; const char* mensaje; };
    // A missing name, a missing index, a control asked for as another kind, and an option group
    // the table does not have.
    const std::vector<Pedido> pedidos = {
        {[&] { layout.Get<ui::TextBox>("txtRazon"); }, "the window has no control \"txtRazon\""},
        {[&] { layout.Get<ui::TextBox>("txtCasilla", 13); }, "the window has no control \"txtCasilla(13)\""},
        {[&] { layout.Get<ui::Label>("txtCasilla", 12); }, "control \"txtCasilla(12)\" is a TextBox, not the kind asked for"},
        {[&] { layout.Group("OptSi"); }, "the window has no option group \"OptSi\""},
    };
    for (const Pedido& p : pedidos) {
        try {
            p.pide();
            ADD_FAILURE() << "answered: " << p.mensaje;
        } catch (const ui::LayoutError& e) {
            EXPECT_STREQ(e.what(), p.mensaje);
        }
    }
}

}  // namespace
