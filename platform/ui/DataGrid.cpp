/*
 * Shows the rows of a RowSource in a table view through an internal model, each GridColumn bound
 * by its DataField to a source field index that bindFields caches in fields_. The model reads
 * cells through CellValue and CellText and writes them through EditCell, which hands the value to
 * the source and shows any refusal in a message box. Each change of the source resets the model,
 * moves to the first visible cell of row 0 and raises OnRowColChange, with internal moves fenced
 * by moving_. An optional footer is overlaid on the bottom of the viewport.
 */
#include "DataGrid.h"

#include <QAbstractTableModel>
#include <algorithm>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <stdexcept>

#include "MsgBox.h"
#include "Ui.h"
#include "vb/vb.h"

namespace ui {

// Adapts the grid to Qt's model interface; with AllowAddNew and a writable source it has one
// extra, empty row past the source's rows, where typing adds a record.
class DataGrid::Model : public QAbstractTableModel {
public:
    explicit Model(DataGrid* grid) : QAbstractTableModel(grid), g_(grid) {}

    void reset() { beginResetModel(); endResetModel(); }
    void cellChanged(int row, int col) { emit dataChanged(index(row, col), index(row, col)); }
    bool isNewRow(int row) const { return g_->allowAdd_ && row == sourceRows(); }
    int sourceRows() const { return g_->source_ ? g_->source_->RowCount() : 0; }
    bool canWrite() const { return g_->source_ && g_->source_->Updatable(); }

    int rowCount(const QModelIndex& parent) const override {
        if (parent.isValid()) return 0;
        return sourceRows() + (g_->allowAdd_ && canWrite() ? 1 : 0);
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(g_->columns_.size());
    }

    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const GridColumn& c = *g_->columns_[static_cast<size_t>(i.column())];
        if (role == Qt::TextAlignmentRole) {
            int a = c.Alignment();
            // Alignment 3 is decided per cell: a numeric value goes right unless the column's
            // value items translate it, so 42 with no matching item is right-aligned and a
            // translated 42 is left-aligned.
            if (a == 3) {
                const vb::Variant v = g_->CellValue(i.row(), i.column());
                a = v.isNumeric() && !(c.ValueItems().Translate() && c.ValueItems().Find(v)) ? 1 : 0;
            }
            return QVariant::fromValue(Qt::AlignVCenter | (a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft));
        }
        if (isNewRow(i.row())) return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole) return Q(g_->CellText(i.row(), i.column()));
        // A translated value shows the picture of its value item, when it has one, beside its
        // text.
        if (role == Qt::DecorationRole && c.ValueItems().Translate()) {
            if (const ValueItem* it = c.ValueItems().Find(g_->CellValue(i.row(), i.column())))
                if (!it->Picture.isNull()) return it->Picture;
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Horizontal && section >= 0 && section < static_cast<int>(g_->columns_.size()))
            return Q(g_->columns_[static_cast<size_t>(section)]->Caption());
        return QString();
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!i.isValid()) return f;
        const GridColumn& c = *g_->columns_[static_cast<size_t>(i.column())];
        // A cell takes edits only when the source is updatable, the column is not locked and is
        // bound to a field, and AllowAddNew allows it on the extra row or AllowUpdate on the
        // others.
        const bool writable = canWrite() && !c.Locked() && g_->fieldOf(i.column()) >= 0 &&
                              (isNewRow(i.row()) ? g_->allowAdd_ : g_->allowUpdate_);
        if (writable) f |= Qt::ItemIsEditable;
        return f;
    }

    bool setData(const QModelIndex& i, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !i.isValid()) return false;
        // Typed text goes through EditCell, so the column converts it, and a refusal from the
        // source returns false and leaves the model unchanged.
        return g_->EditCell(i.row(), i.column(), S(value.toString()));
    }

private:
    DataGrid* g_;
};

// The footer line: a cell under each shown column, placed as the header places the column, the
// text right-aligned when it is a number.
class DataGrid::Footer : public QWidget {
public:
    explicit Footer(DataGrid* grid) : QWidget(grid), g_(grid) { setObjectName("footer"); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Button));
        const QHeaderView* h = g_->horizontalHeader();
        // Columns are placed in viewport coordinates; the footer starts at the grid's frame.
        const int origin = g_->viewport()->geometry().left() - geometry().left();
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, width() - 1, 0);
        for (int i = 0; i < g_->ColumnCount(); ++i) {
            if (g_->isColumnHidden(i)) continue;
            const int x = origin + h->sectionViewportPosition(i);
            const int w = h->sectionSize(i);
            // Cells wholly scrolled off the left of the data area or past the footer's right edge
            // are not drawn.
            if (x + w < origin || x > width()) continue;
            const QRect cell(x, 1, w, height() - 1);
            p.setPen(palette().color(QPalette::Mid));
            p.drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
            const std::string& text = g_->columns_[static_cast<size_t>(i)]->FooterText();
            if (text.empty()) continue;
            // Only digits, '.', ',' and '-' count, so "1.234,50" is drawn right-aligned and "12
            // kg" left-aligned.
            const bool number = std::all_of(text.begin(), text.end(), [](char c) {
                return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-';
            });
            p.setPen(palette().color(QPalette::ButtonText));
            // The clip starts at the data area so the text of a column partly scrolled off the
            // left does not draw over the row header strip.
            p.setClipRect(QRect(std::max(x, origin), 1, w, height() - 1));
            p.drawText(cell.adjusted(3, 0, -4, 0), Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft), Q(text));
            p.setClipping(false);
        }
    }

private:
    DataGrid* g_;
};

DataGrid::DataGrid(QWidget* parent) : QTableView(parent), Control(this), model_(new Model(this)) {
    // Whole rows are selected and nothing is editable until SetAllowUpdate; Tab leaves the grid
    // for the next control instead of moving between cells, and the row header is a fixed 12-pixel
    // strip.
    setModel(model_);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(16);
    verticalHeader()->setMinimumSectionSize(12);
    verticalHeader()->setFixedWidth(12);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // Long captions wrap over several lines instead of being cut.
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // On a row the view reports the double click before it starts an edit; the empty space of
    // the data area is left to mouseDoubleClickEvent.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
        dblClickRaised_ = true;
        if (OnDblClick) OnDblClick();
    });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
        // Moves the grid makes itself during a reset are skipped here; those paths call
        // currentMoved themselves, once.
        if (!moving_) currentMoved(now.isValid() ? now.row() : -1, now.isValid() ? now.column() : -1);
    });
}

DataGrid::~DataGrid() {
    // Stops the source calling back into a grid that is being destroyed.
    if (source_) source_->Unlisten(listenId_);
}

GridColumn& DataGrid::AddColumn(std::string_view caption, std::string_view dataField, int widthTwips) {
    // Every change of a column rebinds and resets the grid, while a change of its footer text only
    // repaints the footer.
    columns_.push_back(std::make_unique<GridColumn>(std::string(caption), std::string(dataField), widthTwips,
                                                    [this] { columnsChanged(); }));
    columns_.back()->footerChanged_ = [this] {
        if (footer_) footer_->update();
    };
    columnsChanged();
    return *columns_.back();
}

GridColumn& DataGrid::Column(int index) {
    if (index < 0 || index >= ColumnCount()) throw std::out_of_range("grid column " + std::to_string(index));
    return *columns_[static_cast<size_t>(index)];
}

GridColumn& DataGrid::Column(std::string_view dataField) {
    for (auto& c : columns_) if (vb::EqualsNoCase(c->DataField(), dataField)) return *c;
    throw std::out_of_range("grid column " + std::string(dataField));
}

int DataGrid::fieldOf(int col) const {
    // -1 without a source or for a column out of range; otherwise the index bindFields cached,
    // which may itself be -1.
    if (!source_ || col < 0 || col >= static_cast<int>(fields_.size())) return -1;
    return fields_[static_cast<size_t>(col)];
}

// The field of each column, looked up by name once per change of the columns or of the source's
// rows (a source tells its grids whenever its fields may have changed), not once per cell drawn.
void DataGrid::bindFields() {
    fields_.resize(columns_.size());
    for (size_t i = 0; i < columns_.size(); ++i)
        fields_[i] = source_ ? source_->FieldIndex(columns_[i]->DataField()) : -1;
}

void DataGrid::SetDataSource(RowSource* source) {
    // The old source is left first; the second callback runs when the source is destroyed before
    // the grid.
    if (source_) source_->Unlisten(listenId_);
    source_ = source;
    if (source_) {
        listenId_ = source_->Listen([this] { sourceChanged(); }, [this] {
            source_ = nullptr;   // the source went first: the grid shows nothing
            sourceChanged();
        });
        // A grid with no columns gets one per source field, captioned with the field's name.
        if (columns_.empty())
            for (int f = 0; f < source_->FieldCount(); ++f) AddColumn(source_->FieldName(f), source_->FieldName(f));
    }
    sourceChanged();
}

void DataGrid::Refresh() { sourceChanged(); }

// The header is as tall as its longest wrapped caption needs, up to four lines.
void DataGrid::fitHeader() {
    headerDirty_ = false;
    QHeaderView* h = horizontalHeader();
    const QFontMetrics fm(h->font());
    int lines = 1;
    // Measures only when headerLines_ is 0; each visible caption is wrapped to its column width
    // less 8 pixels and its line count rounded up, so a 30-pixel-high caption at 13-pixel line
    // spacing needs (30 + 12) / 13 = 3 lines.
    for (int i = 0; headerLines_ == 0 && i < ColumnCount(); ++i) {
        const GridColumn& c = *columns_[static_cast<size_t>(i)];
        if (!c.Visible()) continue;
        const int width = std::max(1, PxFromTwips(c.Width()) - 8);
        const QRect r = fm.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, Q(c.Caption()));
        lines = std::max(lines, (r.height() + fm.lineSpacing() - 1) / fm.lineSpacing());
    }
    // A fixed line count from SetHeaderLines overrides the measured one; the measured one is
    // capped at four, and 8 pixels pad the header.
    h->setFixedHeight((headerLines_ > 0 ? headerLines_ : std::min(lines, 4)) * fm.lineSpacing() + 8);
}

void DataGrid::SetHeaderLines(int lines) {
    // Zero or a negative count returns to measuring the captions.
    headerLines_ = std::max(0, lines);
    headerDirty_ = true;
    if (isVisible()) fitHeader();
}

int DataGrid::footerHeight() const { return footer_ ? verticalHeader()->defaultSectionSize() + 4 : 0; }

void DataGrid::SetFooterVisible(bool visible) {
    if (visible == FooterVisible()) return;
    if (visible) {
        footer_ = new Footer(this);
        // Pixel scrolling lets the last row rise above the footer.
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        // The footer repaints when the columns scroll sideways or are resized, so its cells follow
        // them; it is the context of these connections, so deleting it ends them.
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, [this] { footer_->update(); });
        connect(horizontalHeader(), &QHeaderView::sectionResized, footer_, [this] { footer_->update(); });
        footer_->show();
    } else {
        delete footer_;
        footer_ = nullptr;
    }
    updateGeometries();
}

// The footer covers the foot of the rows' area; the rows may scroll up by its height more.
void DataGrid::placeFooter() {
    if (!footer_) return;
    // Runs after the base updateGeometries has set the scroll bar and replaces its page and range:
    // with a 200-pixel viewport, a 20-pixel footer and 400 pixels of rows, the page is 180 and the
    // range 0 to 220.
    const int fh = footerHeight();
    const QRect vp = viewport()->geometry();
    const int left = frameWidth();
    footer_->setGeometry(left, vp.bottom() + 1 - fh, vp.right() + 1 - left, fh);
    footer_->raise();
    QScrollBar* v = verticalScrollBar();
    const int visible = std::max(0, vp.height() - fh);
    v->setPageStep(visible);
    v->setRange(0, std::max(0, verticalHeader()->length() - visible));
    footer_->update();
}

void DataGrid::updateGeometries() {
    QTableView::updateGeometries();
    placeFooter();
}

void DataGrid::scrollTo(const QModelIndex& index, ScrollHint hint) {
    // The base scroll ignores the footer; a row whose bottom lies under it is scrolled further by
    // the overlap, so a bottom at 195 with 180 pixels visible scrolls 15 more.
    QTableView::scrollTo(index, hint);
    if (!footer_ || !index.isValid()) return;
    const int bottom = rowViewportPosition(index.row()) + rowHeight(index.row());
    const int visible = viewport()->height() - footerHeight();
    if (bottom > visible) verticalScrollBar()->setValue(verticalScrollBar()->value() + bottom - visible);
}

void DataGrid::columnsChanged() {
    bindFields();
    // Measuring wrapped captions costs text layout: done now only for a grid on screen, else when
    // it is shown or reloaded.
    headerDirty_ = true;
    if (isVisible()) fitHeader();
    // The model reset drops the current index, so widths and hidden flags are applied again and
    // the current cell is restored under moving_, raising no RowColChange.
    model_->reset();
    for (int i = 0; i < ColumnCount(); ++i) {
        const GridColumn& c = *columns_[static_cast<size_t>(i)];
        setColumnWidth(i, PxFromTwips(c.Width()));
        setColumnHidden(i, !c.Visible());
    }
    moving_ = true;
    if (row_ >= 0 && row_ < model_->rowCount({})) setCurrentIndex(model_->index(row_, std::max(0, col_)));
    moving_ = false;
}

void DataGrid::showEvent(QShowEvent* e) {
    if (headerDirty_) fitHeader();
    QTableView::showEvent(e);
}

void DataGrid::sourceChanged() {
    bindFields();
    if (headerDirty_) fitHeader();
    moving_ = true;
    model_->reset();
    for (int i = 0; i < ColumnCount(); ++i) {
        setColumnWidth(i, PxFromTwips(columns_[static_cast<size_t>(i)]->Width()));
        setColumnHidden(i, !columns_[static_cast<size_t>(i)]->Visible());
    }
    // Unlike columnsChanged, a source change goes back to row 0 on the first visible column and
    // raises RowColChange once if that differs from the cell held before; with no rows the grid
    // holds row and column -1.
    const int rows = source_ ? source_->RowCount() : 0;
    int firstCol = 0;
    while (firstCol < ColumnCount() && !columns_[static_cast<size_t>(firstCol)]->Visible()) ++firstCol;
    if (rows > 0 && firstCol < ColumnCount()) setCurrentIndex(model_->index(0, firstCol));
    moving_ = false;
    currentMoved(rows > 0 ? 0 : -1, rows > 0 ? firstCol : -1);
}

void DataGrid::currentMoved(int row, int col) {
    // OnRowColChange receives the row and column held before; nothing is raised when the cell is
    // the same.
    if (row == row_ && col == col_) return;
    const int lastRow = row_, lastCol = col_;
    row_ = row;
    col_ = col;
    if (OnRowColChange) OnRowColChange(lastRow, lastCol);
}

void DataGrid::SetAllowAddNew(bool allow) {
    allowAdd_ = allow;
    columnsChanged();   // the empty last row comes or goes; the current cell stays
}

void DataGrid::SetAllowUpdate(bool allow) {
    allowUpdate_ = allow;
    // Allowing updates switches to selecting single cells and starts editing on a double click,
    // the platform's edit key, or any typed key.
    setSelectionBehavior(allow ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    setEditTriggers(allow ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed)
                          : QAbstractItemView::NoEditTriggers);
}

int DataGrid::RowCount() const { return source_ ? source_->RowCount() : 0; }

void DataGrid::SetRow(int row) {
    // A row out of range is ignored; the current column is kept, or column 0 when there is none.
    if (row < 0 || row >= RowCount()) return;
    const int col = col_ >= 0 ? col_ : 0;
    setCurrentIndex(model_->index(row, col));   // runs RowColChange through currentChanged
}

void DataGrid::SetCol(int col) {
    if (col < 0 || col >= ColumnCount() || row_ < 0) return;
    setCurrentIndex(model_->index(row_, col));
}

vb::Variant DataGrid::CellValue(int row, int col) const {
    const int f = fieldOf(col);
    if (f < 0 || row < 0 || row >= RowCount()) return vb::Null{};
    return source_->Value(row, f);
}

std::string DataGrid::CellText(int row, int col) const {
    if (col < 0 || col >= ColumnCount()) return {};
    return columns_[static_cast<size_t>(col)]->Text(CellValue(row, col));
}

vb::Variant DataGrid::ColumnValue(int col) const { return CellValue(row_, col); }
std::string DataGrid::ColumnText(int col) const { return CellText(row_, col); }

bool DataGrid::EditCell(int row, int col, std::string_view text) {
    if (!source_ || col < 0 || col >= ColumnCount()) return false;
    // Checking the model's flags makes a call from code obey the same rules as typing in the cell.
    if (!(model_->flags(model_->index(row, col)) & Qt::ItemIsEditable)) return false;
    const int f = fieldOf(col);
    const vb::Variant value = columns_[static_cast<size_t>(col)]->ValueOf(text);
    std::string failure;
    // On the extra row only this column's field is given to AddRow; an existing row repaints just
    // the edited cell.
    if (model_->isNewRow(row)) {
        failure = source_->AddRow({{f, value}});
    } else {
        failure = source_->SetValue(row, f, value);
        if (failure.empty()) model_->cellChanged(row, col);
    }
    if (!failure.empty()) {
        // The refusal is shown to the user and false returned, so the editor's text is not taken
        // into the model.
        MsgBox(failure, vbExclamation);
        return false;
    }
    return true;
}

bool DataGrid::DeleteRow() {
    // Deletes the current row, and only when AllowDelete is set.
    if (!allowDelete_ || !source_ || row_ < 0 || row_ >= RowCount()) return false;
    const std::string failure = source_->DeleteRow(row_);
    if (!failure.empty()) {
        MsgBox(failure, vbExclamation);
        return false;
    }
    return true;
}

void DataGrid::mouseDoubleClickEvent(QMouseEvent* e) {
    // The flag is cleared before the base handler, which raises doubleClicked only on a row, and
    // cleared again after so the next double click starts fresh.
    dblClickRaised_ = false;
    QTableView::mouseDoubleClickEvent(e);
    // Beside or below the rows, or on an empty grid, the double click is the grid's all the same.
    if (!dblClickRaised_ && e->button() == Qt::LeftButton && OnDblClick) OnDblClick();
    dblClickRaised_ = false;
}

void DataGrid::keyPressEvent(QKeyEvent* e) {
    // Delete removes the current row unless a cell editor is open, where the key edits the text;
    // it is accepted so it goes no further.
    if (e->key() == Qt::Key_Delete && state() != QAbstractItemView::EditingState && allowDelete_) {
        e->accept();
        DeleteRow();
        return;
    }
    QTableView::keyPressEvent(e);
}

}  // namespace ui
