// The data grid over rows in memory and over the database through the data control.
#include <QDialog>
#include <QDir>
#include <QHeaderView>
#include <QTest>
#include <QTemporaryDir>
#include <vector>

#include "UiTest.h"
#include "ui/DataControl.h"
#include "ui/DataGrid.h"
#include "ui/MsgBox.h"

using namespace uitest;
using vb::Variant;

namespace {

// The fixture puts a grid on a dialog with four columns, the last one hidden, over a source of two
// rows in memory; the source's field names differ in case from the columns' fields ("doc_id_d"
// against "DOC_ID_D"), yet the tests read each column's value, so a column finds its field without
// regard to case.
class GridTest : public UiTest {
protected:
    GridTest() {
        grid = new ui::DataGrid(&window);
        grid->AddColumn("RUC", "DOC_ID_D", 1500);
        grid->AddColumn("Tipo", "tipo_doc", 1200);
        grid->AddColumn("Porcentaje", "por_deprec", 1000).SetNumberFormat("###.00");
        grid->AddColumn("Clave", "correl", 500).SetVisible(false);
        // Records only the row that was left: the tests expect -1 for the first current row, when
        // no row was current before.
        grid->OnRowColChange = [this](int lastRow, int) { changes.push_back(lastRow); };
    }
    QDialog window;
    ui::DataGrid* grid;
    std::vector<int> changes;
    // The first row holds the type code as the number 6 and the second as the text "1", with a
    // Null percentage, so the value list and the number format each meet a second type and an
    // empty value.
    ui::MemoryRowSource rows{{"doc_id_d", "TIPO_DOC", "por_deprec", "correl"},
                             {{"20100456789", 6, 12.5, 1}, {"10412345678", "1", Variant(vb::Null{}), 2}},
                             true};
};

TEST_F(GridTest, ValueListShowsTheTextOfACode) {
    grid->Column("tipo_doc").ValueItems().Add(1, "DNI");
    grid->Column("tipo_doc").ValueItems().Add(6, "RUC");
    grid->SetDataSource(&rows);
    struct Case { int row, col; const char* text; };
    // Row 0's 12.5 through "###.00" reads "12.50", and row 1's Null reads "" rather than a
    // formatted zero; row 1's code is the text "1" yet shows "DNI", so a code is matched to its
    // item by value, not by type.
    for (const Case& c : {Case{0, 0, "20100456789"}, Case{0, 1, "RUC"}, Case{1, 1, "DNI"}, Case{0, 2, "12.50"},
                          Case{1, 2, ""}}) {
        EXPECT_EQ(grid->CellText(c.row, c.col), c.text) << c.row << "," << c.col;
    }
    // With translation off, the cell shows the stored code and the value keeps its stored type:
    // the text "1" stays a text Variant.
    grid->Column(1).ValueItems().SetTranslate(false);
    EXPECT_EQ(grid->CellText(0, 1), "6");
    EXPECT_EQ(grid->CellValue(1, 1), Variant("1"));
    EXPECT_TRUE(grid->isColumnHidden(3));
    EXPECT_EQ(grid->ColumnValue(3), Variant(1));   // a hidden key column is still read
}

TEST_F(GridTest, RowColChangeRunsWhenTheCurrentRowChanges) {
    grid->SetDataSource(&rows);
    // Trace of changes: binding makes row 0 current and reports -1; the first SetRow(1) reports 0,
    // and the second, to the row already current, reports nothing; emptying the source leaves no
    // current row and reports 1.
    EXPECT_EQ(grid->Row(), 0);
    EXPECT_EQ(changes, (std::vector<int>{-1}));
    grid->SetRow(1);
    grid->SetRow(1);
    EXPECT_EQ(changes, (std::vector<int>{-1, 0}));
    EXPECT_EQ(grid->ColumnText(0), "10412345678");
    rows.SetRows({});
    EXPECT_EQ(grid->Row(), -1);
    EXPECT_TRUE(grid->ColumnValue(0).isNull());   // an empty list reads Null
    EXPECT_EQ(changes, (std::vector<int>{-1, 0, 1}));
}

TEST_F(GridTest, EditingFollowsTheAllowFlagsAndLockedColumns) {
    // Records any message box shown; the list is checked empty at the end, so each refused edit or
    // delete is refused without a box.
    ui::MsgBoxScript boxes;
    grid->Column(1).ValueItems().Add(6, "RUC");
    grid->SetDataSource(&rows);
    EXPECT_FALSE(grid->EditCell(0, 0, "1"));          // AllowUpdate off: a read-only list
    grid->SetAllowUpdate(true);
    EXPECT_TRUE(grid->EditCell(1, 1, "RUC"));        // the shown text stores its code
    EXPECT_EQ(rows.Rows()[1][1], Variant(6));
    grid->Column(0).SetLocked(true);
    EXPECT_FALSE(grid->EditCell(0, 0, "1"));
    EXPECT_FALSE(grid->EditCell(2, 2, "5"));          // no new row without AllowAddNew
    grid->SetAllowAddNew(true);
    // With AllowAddNew the model shows one row past the source's two, the place for a new row;
    // editing that row, at index 2, adds a third row to the source.
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_TRUE(grid->EditCell(2, 2, "5"));
    EXPECT_EQ(rows.RowCount(), 3);
    grid->SetRow(0);
    EXPECT_FALSE(grid->DeleteRow());
    grid->SetAllowDelete(true);
    EXPECT_TRUE(grid->DeleteRow());
    EXPECT_EQ(rows.RowCount(), 2);
    EXPECT_TRUE(boxes.Records().empty());
}

TEST_F(GridTest, TheFooterKeepsItsTextsAndTheRowsScrollUpFromUnderIt) {
    std::vector<std::vector<Variant>> many;
    for (int i = 0; i < 60; ++i) many.push_back({Variant(std::to_string(i)), Variant(1), Variant(1.5), Variant(i)});
    rows.SetRows(many);
    grid->SetFooterVisible(true);
    grid->SetHeaderLines(3);
    grid->Column(0).SetFooterText("Sub Total");
    grid->Column(2).SetFooterText("90");
    grid->SetDataSource(&rows);
    window.resize(500, 300);
    grid->setGeometry(0, 0, 480, 260);
    window.show();
    QApplication::processEvents();

    // Three lines of captions, whatever their length.
    const QFontMetrics fm(grid->horizontalHeader()->font());
    EXPECT_EQ(grid->horizontalHeader()->height(), 3 * fm.lineSpacing() + 8);
    // The footer lies on the foot of the rows' area, its texts kept when the rows are read again.
    QWidget* footer = grid->findChild<QWidget*>("footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->isVisible());
    EXPECT_EQ(footer->geometry().bottom(), grid->viewport()->geometry().bottom());
    rows.SetRows(many);
    grid->Refresh();
    EXPECT_EQ(grid->Column(0).FooterText(), "Sub Total");
    EXPECT_EQ(grid->Column(2).FooterText(), "90");
    EXPECT_EQ(grid->Column(1).FooterText(), "");
    // The last row, made current, stands above the footer.
    grid->SetRow(59);
    QApplication::processEvents();
    const QRect last = grid->visualRect(grid->model()->index(59, 0));
    // The row's rectangle is in the viewport's coordinates and the footer's in the grid's, so the
    // footer's top is brought into the viewport's by subtracting the viewport's top.
    EXPECT_LE(last.bottom(), footer->geometry().top() - grid->viewport()->geometry().top());
    EXPECT_GE(last.top(), 0);
    // Without the footer the grid measures its captions again.
    grid->SetFooterVisible(false);
    grid->SetHeaderLines(0);
    QApplication::processEvents();
    EXPECT_EQ(grid->findChild<QWidget*>("footer"), nullptr);
    EXPECT_LT(grid->horizontalHeader()->height(), 3 * fm.lineSpacing() + 8);
}

// A double click of the left button anywhere in the data area is the grid's double click: on a
// row, on the space beside or below the rows, on an empty grid; the header and the footer are not
// the data area, and another button's double click is none.
TEST_F(GridTest, ADoubleClickAnywhereInTheDataAreaIsTheGridsDoubleClick) {
    int dobles = 0;
    grid->OnDblClick = [&] { ++dobles; };
    grid->SetDataSource(&rows);
    window.resize(500, 300);
    grid->setGeometry(0, 0, 480, 260);
    window.show();
    QApplication::processEvents();
    // Sends a click and then a double click at a point of a widget and returns how many grid
    // double clicks they raised, so each check counts only its own.
    const auto doble = [&](QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        const int antes = dobles;
        QTest::mouseClick(w, b, {}, p);
        QTest::mouseDClick(w, b, {}, p);
        return dobles - antes;
    };
    QWidget* datos = grid->viewport();
    // Three points in the data area: the centre of row 1, 5 pixels above the viewport's foot
    // (below both rows), and 5 pixels from its right edge at row 1's height.
    const QPoint fila = grid->visualRect(grid->model()->index(1, 0)).center();
    const QPoint debajo(fila.x(), datos->height() - 5);
    const QPoint alLado(datos->width() - 5, fila.y());
    EXPECT_EQ(doble(datos, fila), 1);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(doble(datos, debajo), 1);
    EXPECT_EQ(doble(datos, alLado), 1);
    EXPECT_EQ(doble(datos, debajo, Qt::RightButton), 0);
    EXPECT_EQ(doble(grid->horizontalHeader(), QPoint(20, 5)), 0);
    rows.SetRows({});
    EXPECT_EQ(grid->RowCount(), 0);
    EXPECT_EQ(doble(datos, datos->rect().center()), 1);
    grid->SetFooterVisible(true);
    QApplication::processEvents();
    QWidget* footer = grid->findChild<QWidget*>("footer");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(doble(footer, footer->rect().center()), 0);
}

// Adds a database file in a temporary folder with three rows: two share the RUC 20100456789
// (correl 1 and 2, por_deprec 10 and 20) and the third has its own (correl 3, por_deprec 30).
class DataControlTest : public GridTest {
protected:
    DataControlTest() {
        path = dir.path().toStdString() + "/grid.mdb";
        db = jet::Database::Create(path);
        db.Execute("CREATE TABLE TMPF945VEHIC (DOC_ID_D Text(11), TIPO_DOC Integer, por_deprec Double, correl Integer)");
        for (int i = 1; i <= 3; ++i)
            db.Execute("INSERT INTO TMPF945VEHIC VALUES (?, ?, ?, ?)", jet::dbFailOnError,
                       {Variant(i == 3 ? "20999999999" : "20100456789"), Variant(6), Variant(10.0 * i), Variant(i)});
    }
    // Declared before the database, so the database is destroyed first and its file is still there
    // when the folder is removed.
    QTemporaryDir dir;
    std::string path;
    jet::Database db;
};

TEST_F(DataControlTest, GridFollowsTheRecordSourceAndWritesBack) {
    ui::DataControl dta;
    EXPECT_EQ(dta.RecordSource(), "");
    dta.SetDatabase(&db);
    grid->SetDataSource(&dta);
    dta.Refresh();                                    // no record source: no rows
    EXPECT_EQ(grid->RowCount(), 0);
    dta.SetRecordSource("SELECT * FROM TMPF945VEHIC WHERE DOC_ID_D = ? ORDER BY correl", {Variant("20100456789")});
    dta.Refresh();
    EXPECT_EQ(dta.RecordCount(), 2);
    // Trace: the query returns correl 1 and 2 in that order, so row 1 holds 20.0, shown through
    // "###.00" as "20.00".
    EXPECT_EQ(grid->CellText(1, 2), "20.00");
    dta.SetRecordSource("SELECT * FROM TMPF945VEHIC WHERE DOC_ID_D = ?", {Variant("20999999999")});
    dta.Refresh();
    ASSERT_EQ(grid->RowCount(), 1);
    EXPECT_EQ(grid->ColumnValue(3).toLong(), 3);

    grid->SetAllowUpdate(true);
    EXPECT_TRUE(grid->EditCell(0, 2, "55"));
    // Read back through a recordset of its own, so the value comes from the table rather than from
    // the grid.
    jet::Recordset rs = db.OpenRecordset("SELECT por_deprec FROM TMPF945VEHIC WHERE correl = 3", jet::dbOpenSnapshot);
    EXPECT_DOUBLE_EQ(rs[0].toDouble(), 55.0);

    grid->SetAllowDelete(true);
    EXPECT_TRUE(grid->DeleteRow());
    dta.Refresh();
    EXPECT_EQ(dta.RecordCount(), 0);
    dta.Close();
    EXPECT_EQ(dta.Recordset(), nullptr);
}

}  // namespace
