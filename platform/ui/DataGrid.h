#pragma once
// The data grid bound to a row source (a data control's query or working table, or rows in
// memory). Columns are bound by field name, with captions, widths in twips, number formats,
// alignment, value lists, locked and hidden columns. With AllowUpdate the cells are edited in
// place and written back; AllowAddNew shows an empty last row that adds a row; AllowDelete lets
// the Delete key remove the current row. Row is the current row (-1 when there is none; after
// the source is read again the first row is current). RowColChange runs when the current row or
// column changes, by the user or by code, with the previous row and column; DblClick on a double
// click of the left button anywhere in the data area, on a row or on the empty space beside and
// below the rows (an empty grid too), never on the header or the footer.
// A footer line, once shown, stands under the rows with each column's FooterText, scrolling
// sideways with the columns; the rows scroll up from under it. The header is as tall as its
// longest wrapped caption needs (up to four lines), or a fixed number of lines.
#include <QTableView>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Control.h"
#include "GridColumn.h"
#include "RowSource.h"

namespace ui {

class DataGrid : public QTableView, public Control {
public:
    explicit DataGrid(QWidget* parent);
    ~DataGrid() override;

    GridColumn& AddColumn(std::string_view caption, std::string_view dataField, int widthTwips = 1500);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    GridColumn& Column(int index);                    // throws std::out_of_range
    GridColumn& Column(std::string_view dataField);   // by field name, without regard to case

    // Binds the grid (null unbinds). Without columns of its own, the grid shows every field.
    void SetDataSource(RowSource* source);
    RowSource* DataSource() const { return source_; }
    // Reads the source again (as after the data control's refresh).
    void Refresh();

    bool AllowAddNew() const { return allowAdd_; }
    bool AllowUpdate() const { return allowUpdate_; }
    bool AllowDelete() const { return allowDelete_; }
    void SetAllowAddNew(bool allow);
    void SetAllowUpdate(bool allow);
    void SetAllowDelete(bool allow) { allowDelete_ = allow; }

    int RowCount() const;
    int Row() const { return row_; }
    void SetRow(int row);
    int Col() const { return col_; }
    void SetCol(int col);
    int Bookmark() const { return row_; }
    void SetBookmark(int row) { SetRow(row); }

    // The current row's value of a column (Null without a current row) and its shown text.
    vb::Variant ColumnValue(int col) const;
    std::string ColumnText(int col) const;
    vb::Variant CellValue(int row, int col) const;
    std::string CellText(int row, int col) const;

    // A user's edit of a cell (the empty last row adds a row); false when refused.
    bool EditCell(int row, int col, std::string_view text);
    // A user's Delete key on the current row; false when refused.
    bool DeleteRow();

    // The footer line (off by default); its texts are the columns' FooterText.
    bool FooterVisible() const { return footer_ != nullptr; }
    void SetFooterVisible(bool visible);
    // The header's height in lines of its font (0: as its captions need, up to four).
    int HeaderLines() const { return headerLines_; }
    void SetHeaderLines(int lines);

    std::function<void(int lastRow, int lastCol)> OnRowColChange;
    std::function<void()> OnDblClick;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void updateGeometries() override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    class Model;
    friend class Model;
    class Footer;
    int footerHeight() const;
    void placeFooter();
    int fieldOf(int col) const;
    void bindFields();
    void sourceChanged();
    void columnsChanged();
    void fitHeader();
    void currentMoved(int row, int col);
    std::vector<std::unique_ptr<GridColumn>> columns_;
    std::vector<int> fields_;   // each column's field in the source (-1: none), kept by bindFields
    RowSource* source_ = nullptr;
    int listenId_ = 0;
    Model* model_;
    bool allowAdd_ = false, allowUpdate_ = false, allowDelete_ = false;
    int row_ = -1, col_ = -1;
    bool moving_ = false;
    bool dblClickRaised_ = false;   // the view has reported the double click being handled
    bool headerDirty_ = true;
    int headerLines_ = 0;
    Footer* footer_ = nullptr;
};

}  // namespace ui
