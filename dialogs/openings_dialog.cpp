/*
 * Shows the openings table as a three-column list and returns the moves of the chosen row.
 * TOpeningsModel reads its cells straight from the dialog's own TOpeningsIndex, so each change to
 * that index's order goes through Reset to keep the view in step. The dialog sorts when a heading
 * is clicked or F6 is pressed, and it moves the cursor to the row TypeKey returns when the user
 * types. It also keeps the two lower labels showing the current row's name and moves, and it
 * clamps the first two column widths whenever a column is resized or the dialog is shown.
 */
#include "dialogs/openings_dialog.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"
#include "files/openings_table.h"

#include <algorithm>
#include <array>

namespace {

constexpr int CodeWidth = 37;
constexpr int CodeMaxWidth = 50;
constexpr int NameWidth = 250;
constexpr int NameMaxWidth = 500;
// The width the grid may never shrink below. The vertical scroll bar is always on, so this width
// does not change when the list gets longer.
constexpr int GridWidth = 37 + 250 + 290;
// Space kept free for the always-on vertical scroll bar when FitColumns works out how wide the
// name column may be.
constexpr int ScrollBarRoom = 18;

} // namespace

// The rows as the index orders them; the headings are plain texts that a
// language file may replace.
class TOpeningsModel : public QAbstractTableModel {
public:
    // Holds a reference, not a copy. The index it gets is the dialog's member, which is declared
    // before the model and so is built first.
    TOpeningsModel(const TOpeningsIndex& index, QObject* parent)
        : QAbstractTableModel(parent)
        , rows(index)
    { }

    // A flat table: only the invisible root has rows, and no cell has children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows.RowCount(); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : TOpeningsIndex::ColumnCount;
    }
    QVariant data(const QModelIndex& cell, int role) const override
    {
        if (role != Qt::DisplayRole || !cell.isValid()) {
            return {};
        }
        return rows.CellText(cell.row(), cell.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0
            || section >= TOpeningsIndex::ColumnCount) {
            return {};
        }
        // Returns the caption in its current form, so a replaced heading also shows up in the row
        // labels built by ShowRowLabels.
        return captions[static_cast<std::size_t>(section)];
    }
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override
    {
        if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0
            || section >= TOpeningsIndex::ColumnCount) {
            return false;
        }
        captions[static_cast<std::size_t>(section)] = value.toString();
        // Makes the header repaint the new heading at once.
        emit headerDataChanged(orientation, section, section);
        return true;
    }
    // Wraps any change to the index's order, so the view drops its cached rows and current cell
    // before the order changes. After the change the view asks for every row again.
    void Reset(const std::function<void()>& change)
    {
        beginResetModel();
        change();
        endResetModel();
    }

private:
    const TOpeningsIndex& rows;
    std::array<QString, TOpeningsIndex::ColumnCount> captions {
        QObject::tr("Code"), QObject::tr("Name"), QObject::tr("Moves")};
};

TOpeningsDlg::TOpeningsDlg(const TOpeningsTable& table, int rowHeight, QWidget* parent)
    : QDialog(parent)
    , index(table)
    , model(new TOpeningsModel(index, this))
    , grid(new QTableView(this))
    , header(grid->horizontalHeader())
    , nameLabel(new QLabel(this))
    , moveLabel(new QLabel(this))
{
    setObjectName(QStringLiteral("OpeningsDlg"));
    setWindowTitle(tr("Encyclopaedia of Chess Openings"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(tr("Select the opening you wish to play:"), this);
    heading->setObjectName(QStringLiteral("HeadingLabel"));
    heading->setBuddy(grid);
    layout->addWidget(heading);

    grid->setObjectName(QStringLiteral("DrawGrid"));
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab leaves the grid instead of moving from cell to cell, so the keyboard can reach the
    // buttons.
    grid->setTabKeyNavigation(false);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->verticalHeader()->hide();
    // A value of 0 or less keeps the style's default row height. The minimum of 1 stops the style
    // from raising a small height such as 12 to its own minimum.
    if (rowHeight > 0) {
        grid->verticalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    }
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setMinimumSize(GridWidth, 300);
    // Sends the grid's key presses to eventFilter, where typing searches the list.
    grid->installEventFilter(this);
    header->setObjectName(QStringLiteral("ColumnHeader"));
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(TOpeningsIndex::CodeColumn, Qt::AscendingOrder);
    // The code's heading keeps room for its sort mark.
    header->resizeSection(
        TOpeningsIndex::CodeColumn, std::max(CodeWidth, header->sectionSizeHint(TOpeningsIndex::CodeColumn)));
    header->resizeSection(TOpeningsIndex::NameColumn, NameWidth);
    header->setStretchLastSection(true);
    connect(header, &QHeaderView::sectionClicked, this, &TOpeningsDlg::SortRequest);
    connect(header, &QHeaderView::sectionResized, this, &TOpeningsDlg::FitColumns);
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TOpeningsDlg::ShowRowLabels);
    connect(grid, &QTableView::doubleClicked, this, &QDialog::accept);
    layout->addWidget(grid, 1);

    nameLabel->setObjectName(QStringLiteral("NameLabel"));
    moveLabel->setObjectName(QStringLiteral("MoveLabel"));
    moveLabel->setWordWrap(true);
    layout->addWidget(nameLabel);
    layout->addWidget(moveLabel);
    AddOkCancelHelp(*this, *layout, [] { ShowDialogHelp(HelpContext); });
    TranslateForm(this);
    // Puts the cursor on the first row. With an empty table, SelectRow only clears the labels.
    SelectRow(0);
    grid->setFocus();
}

QString TOpeningsDlg::SelectedMoves() const
{
    const QModelIndex current = grid->currentIndex();
    // Reads the moves from the index, not from the selected column, so OK gives the moves
    // whichever column the cursor is in.
    return current.isValid() ? index.CellText(current.row(), TOpeningsIndex::MovesColumn) : QString();
}

// A click on the sort column's heading reverses the order; another column
// becomes the sort column, and the cursor goes to it.
void TOpeningsDlg::SortRequest(int column)
{
    // Keeps the row number, not the opening. With the cursor on row 10 of a 5-row table, the
    // cursor lands on row 4 in the clicked column. A grid with no current cell counts as row 0.
    const int row = std::max(grid->currentIndex().row(), 0);
    model->Reset([this, column] { index.SortBy(column); });
    // Shows the column and direction that the index actually ended up with after SortBy.
    header->setSortIndicator(
        index.SortColumn(), index.Descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (index.RowCount() > 0) {
        grid->setCurrentIndex(model->index(std::min(row, index.RowCount() - 1), column));
    }
    // The current cell may keep the same row and column across a sort, and then no currentChanged
    // signal fires, so the labels are refreshed here directly.
    ShowRowLabels();
}

void TOpeningsDlg::SelectRow(int row)
{
    // An out-of-range row, for example when a typed prefix matches no row, leaves the cursor where
    // it is and only refreshes the labels.
    if (row < 0 || row >= index.RowCount()) {
        ShowRowLabels();
        return;
    }
    const int column = std::max(grid->currentIndex().column(), 0);
    grid->setCurrentIndex(model->index(row, column));
    grid->scrollTo(model->index(row, column));
}

void TOpeningsDlg::ShowRowLabels()
{
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid()) {
        nameLabel->clear();
        moveLabel->clear();
        return;
    }
    const auto caption = [this](int column) {
        // Trimmed, so padding in a heading does not show before the colon.
        return model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed();
    };
    nameLabel->setText(caption(TOpeningsIndex::NameColumn) + QStringLiteral(": ")
        + index.CellText(current.row(), TOpeningsIndex::NameColumn));
    moveLabel->setText(caption(TOpeningsIndex::MovesColumn) + QStringLiteral(": ")
        + index.CellText(current.row(), TOpeningsIndex::MovesColumn));
}

// The first two columns may be dragged within their limits; the moves take
// what is left.
void TOpeningsDlg::FitColumns()
{
    // Stops the resizeSection calls below from firing sectionResized, which would call this method
    // again.
    const QSignalBlocker blocker(header);
    const int width = grid->viewport()->width();
    const int codeLimit = std::max(CodeMaxWidth, header->sectionSizeHint(TOpeningsIndex::CodeColumn));
    const int code = std::min(header->sectionSize(TOpeningsIndex::CodeColumn), codeLimit);
    // Worked example: with a 400-pixel viewport and a 37-pixel code column, the limit is min(500,
    // 400 − 37 − 18) = 345.
    const int nameLimit = std::min(NameMaxWidth, width - code - ScrollBarRoom);
    // The lower bound of 0 covers a viewport too narrow to leave any room for the name column.
    const int name = std::clamp(header->sectionSize(TOpeningsIndex::NameColumn), 0, std::max(nameLimit, 0));
    header->resizeSection(TOpeningsIndex::CodeColumn, code);
    header->resizeSection(TOpeningsIndex::NameColumn, name);
}

void TOpeningsDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The viewport's real width is only known once the dialog is shown.
    FitColumns();
    grid->scrollTo(grid->currentIndex());
}

// Typed characters search, backspace shortens the search, F6 sorts by the
// column of the cursor.
bool TOpeningsDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid || event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F6) {
        SortRequest(std::max(grid->currentIndex().column(), 0));
        return true;
    }
    if (key->key() == Qt::Key_Backspace) {
        SelectRow(index.TypeKey(u'\b'));
        return true;
    }
    const QString text = key->text();
    // Only Shift and keypad modifiers count as typing, so Ctrl or Alt shortcuts pass on to the
    // dialog.
    const bool typed = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    // A space is not used for searching, so it keeps its normal behaviour in the grid.
    if (typed && text.size() == 1 && text.front().isPrint() && text.front() != u' ') {
        SelectRow(index.TypeKey(text.front()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString ChooseOpening(QWidget* parent, int rowHeight)
{
    // The dialog is modal and is destroyed on return. Its moves are read before that happens.
    TOpeningsDlg dialog(OpeningsTable, rowHeight, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.SelectedMoves() : QString();
}
