/*
 * Shows a game record as a scrolling list of three columns (move number, White's ply, Black's ply)
 * and keeps a cursor on one ply slot. The free functions turn the record into rows and cell texts
 * and choose where a ply's text sits in its cell. TMoveGrid draws only the rows in view, and the
 * vertical scroll bar's value is the index of the top row. Refresh, SelectPly, clicks and keys all
 * move the cursor through SetCurrent, which clamps it to the rows and the two move columns and
 * keeps it scrolled into view. Only moves made by the user report plyChosen. Row height and column
 * widths follow the unit height and the font.
 */
#include "view/move_list.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

#include "record/history.h"
#include "record/nags.h"
#include "record/ply_text.h"

#include <algorithm>

namespace {

// Pixels between a cell's left edge and its text; PlaceCellText also uses it to decide whether a
// text fits with the indent.
constexpr int TextIndent = 3;
// Kept free at the right of the widget for the scroll bar, which is always on, when the number
// column takes what the move columns leave.
constexpr int ScrollBarWidth = 16;

} // namespace

bool MeasuresFixedPitch(const QFont& font)
{
    // The font's own pitch flag is unreliable for substituted families;
    // the widths of a narrow and a wide letter tell.
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'W');
}

int MoveListRow(const TGameRecord& record, int ply)
{
    // Integer division puts plies 2k and 2k+1 on one row, counted from the move StartPly belongs
    // to; for example, StartPly 3 and ply 5 give 5/2 - 3/2 = 1.
    return ply / 2 - record.StartPly / 2;
}

int MoveListRowCount(const TGameRecord& record)
{
    // The later of EndPly and the ply after CurrentPly, so the cursor's slot always has a row;
    // StartPly 0, EndPly 4 and CurrentPly 4 give slot 5, row 2, three rows.
    const int lastSlot = std::max(record.EndPly, record.CurrentPly + 1);
    // At least one row, even for a record with no plies.
    return std::max(1, MoveListRow(record, lastSlot) + 1);
}

TMoveCell MoveListCell(const TGameRecord& record, int style, bool fixedPitch, int row, int column)
{
    // Zero-based move index; column 0 shows it plus one, so row 0 of a record starting at ply 0
    // reads "1.".
    const int move = row + record.StartPly / 2;
    TMoveCell cell;
    // A row exists once the slot of its first ply does.
    if (row < 0 || move * 2 > record.EndPly) {
        // An undrawn cell: no text, not bold.
        return cell;
    }
    cell.Drawn = true;
    if (column == 0) {
        cell.Text = QString::number(move + 1) + u'.';
        return cell;
    }
    // Column 1 takes the even ply and column 2 the odd one; move 3 in column 2 is ply 7.
    const int ply = move * 2 + column - 1;
    QString text = fixedPitch ? PlyTextPadded(record, style, ply) : PlyText(record, style, ply);
    // Only trailing blanks are dropped, so the signs sit right after the move while the
    // fixed-pitch padding in front stays.
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    // The judgement of the move follows it, as "Qh5??".
    cell.Text = text + NagSigns(record.NagsAt(ply));
    cell.Bold = record.IsBookmarked(ply);
    return cell;
}

TCellPlacement PlaceCellText(int textWidth, int trimmedWidth, int cellWidth)
{
    // Fits with the indent: drawn untrimmed, 3 pixels in; a text 50 wide in a cell 63 wide passes,
    // because 50 <= 60.
    if (textWidth <= cellWidth - TextIndent) {
        return {TextIndent, false};
    }
    // Right-aligned when the trimmed text fits the whole cell; text 62, trimmed 58 and cell 63
    // give Left 5.
    if (trimmedWidth <= cellWidth) {
        return {cellWidth - trimmedWidth, true};
    }
    // Drawn from the left edge even though it overflows; DrawCell clips it to the cell.
    return {0, true};
}

TMoveGrid::TMoveGrid(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("DrawGrid"));
    setFrameShape(QFrame::NoFrame);
    // Always shown, which matches the ScrollBarWidth that NumberColumnWidth leaves free.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // One step is one row, so the scroll bar's value can be read as the index of the top row.
    verticalScrollBar()->setSingleStep(1);
    // Any scroll repaints, since paintEvent finds the visible rows from the scroll bar's value.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
}

void TMoveGrid::SetRecord(const TGameRecord* value, int style)
{
    // Only the pointer is kept; the list reads the record again on each paint.
    record = value;
    notation = style;
    Refresh();
}

void TMoveGrid::SetNotation(int style)
{
    notation = style;
    // The notation changes texts but not the number of rows, so a repaint is enough.
    viewport()->update();
}

void TMoveGrid::SetUnitHeight(int h)
{
    unitHeight = h;
    UpdateRowHeight();
}

// Rows are four fifths of the unit, but never lower than a line of the
// list's font: a lower row would cut off descenders ("g" reads as "q").
void TMoveGrid::UpdateRowHeight()
{
    // One pixel more than a line, because DrawCell puts the baseline 1 pixel below the cell's top.
    const int lineHeight = QFontMetrics(font()).height() + 1;
    // A unit of 20 gives 16, unless the font line is taller; the floor of 1 keeps the divisions by
    // rowHeight in VisibleRows and mousePressEvent from dividing by zero.
    rowHeight = std::max({1, unitHeight * 4 / 5, lineHeight});
    // A unit of 20 gives 63.
    moveWidth = unitHeight * 16 / 5 - 1;
    // The scroll range depends on VisibleRows, which depends on rowHeight.
    UpdateScrollBar();
    viewport()->update();
}

int TMoveGrid::NumberColumnWidth() const
{
    // Whatever the two move columns and the scroll bar leave, never negative; a width of 174 with
    // moves 63 wide leaves 32.
    return std::max(0, width() - 2 * moveWidth - ScrollBarWidth);
}

int TMoveGrid::TopRow() const
{
    return verticalScrollBar()->value();
}

int TMoveGrid::VisibleRows() const
{
    // Counts only whole rows, and at least 1, so paging and scrolling still move in a viewport
    // lower than one row.
    return std::max(1, viewport()->height() / rowHeight);
}

bool TMoveGrid::FixedPitch() const
{
    // Measured again on each call, and Cell calls it for every cell painted.
    return MeasuresFixedPitch(font());
}

void TMoveGrid::Refresh()
{
    // Without a record there is still one row, so SetCurrent's clamp to 0..rowCount-1 has a valid
    // range.
    rowCount = record != nullptr ? MoveListRowCount(*record) : 1;
    UpdateScrollBar();
    // The cursor stands on the slot of the next ply to be played.
    if (record != nullptr) {
        SelectPly(record->CurrentPly + 1);
    }
    viewport()->update();
}

void TMoveGrid::SelectPly(int ply)
{
    // With no record, or a ply before the start, the cursor goes to row 0 in the column of
    // StartPly (of ply 0 with no record).
    if (record == nullptr || ply < record->StartPly) {
        // The start position: the slot of the first ply.
        const int first = record != nullptr ? record->StartPly : 0;
        // Moves made by the program pass chosen as false, so they never emit plyChosen.
        SetCurrent(0, MoveListColumn(first), false);
        return;
    }
    SetCurrent(MoveListRow(*record, ply), MoveListColumn(ply), false);
}

void TMoveGrid::Clear()
{
    rowCount = 1;
    UpdateScrollBar();
    SetCurrent(0, 1, false);
    viewport()->update();
}

void TMoveGrid::ScrollToCurrent()
{
    const int top = TopRow();
    // A row below the view becomes the last visible row, and a row above it becomes the top row; a
    // row already in view scrolls nothing.
    if (currentRow >= top + VisibleRows()) {
        verticalScrollBar()->setValue(currentRow - VisibleRows() + 1);
    } else if (currentRow < top) {
        verticalScrollBar()->setValue(currentRow);
    }
}

TMoveCell TMoveGrid::Cell(int row, int column) const
{
    if (record == nullptr) {
        return {};
    }
    return MoveListCell(*record, notation, FixedPitch(), row, column);
}

void TMoveGrid::UpdateScrollBar()
{
    // 30 rows with 8 visible give a range of 0 to 22, so the last row can sit at the bottom but no
    // lower.
    verticalScrollBar()->setPageStep(VisibleRows());
    verticalScrollBar()->setRange(0, std::max(0, rowCount - VisibleRows()));
}

void TMoveGrid::SetCurrent(int row, int column, bool chosen)
{
    // The number column can never be current; rows outside 0..rowCount-1 fall back to the nearest
    // edge.
    row = std::clamp(row, 0, rowCount - 1);
    column = std::clamp(column, 1, 2);
    // Worked out before the assignment, so that a click on the current cell reports nothing.
    const bool moved = row != currentRow || column != currentColumn;
    currentRow = row;
    currentColumn = column;
    // Scrolling and repainting happen whether or not the move came from the user.
    ScrollToCurrent();
    viewport()->update();
    if (!chosen || !moved || record == nullptr) {
        return;
    }
    // A recorded ply, or the slot after the last one (the end of the game).
    const int ply = (row + record->StartPly / 2) * 2 + column - 1;
    // Slots before StartPly or after EndPly move the cursor but report no ply.
    if (ply >= record->StartPly && ply <= record->EndPly) {
        emit plyChosen(ply);
    }
}

int TMoveGrid::ColumnLeft(int column) const
{
    // Number, White, Black from left to right; a number column 32 wide with moves 63 wide puts
    // column 2 at 95.
    return column == 0 ? 0 : NumberColumnWidth() + (column - 1) * moveWidth;
}

int TMoveGrid::ColumnWidth(int column) const
{
    return column == 0 ? NumberColumnWidth() : moveWidth;
}

void TMoveGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const int top = TopRow();
    // Stops after the last row or once a row would start below the viewport; the last row in view
    // may be cut off.
    for (int row = top; row < rowCount && (row - top) * rowHeight < viewport()->height(); ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect cell(ColumnLeft(column), (row - top) * rowHeight, ColumnWidth(column), rowHeight);
            DrawCell(painter, row, column, cell);
        }
    }
}

void TMoveGrid::DrawCell(QPainter& painter, int row, int column, const QRect& cell) const
{
    const bool current = row == currentRow && column == currentColumn;
    QColor textColour = palette().color(QPalette::Text);
    if (current) {
        // The highlight follows the focus, so the cursor is drawn in the inactive colours when the
        // list does not have the focus.
        const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
        painter.fillRect(cell, palette().color(group, QPalette::Highlight));
        textColour = palette().color(group, QPalette::HighlightedText);
    }
    const TMoveCell content = Cell(row, column);
    // An undrawn or empty cell shows only the background or the highlight.
    if (content.Drawn && !content.Text.isEmpty()) {
        QFont cellFont = font();
        // The bold font is measured as well, since bold text is wider and PlaceCellText works from
        // these widths.
        cellFont.setBold(content.Bold);
        painter.setFont(cellFont);
        painter.setPen(textColour);
        const QFontMetrics metrics(cellFont);
        QString text = content.Text;
        int left = TextIndent;
        // The number column always keeps the indent; only move texts are placed by width.
        if (column != 0) {
            const QString trimmed = text.trimmed();
            const TCellPlacement place = PlaceCellText(
                metrics.horizontalAdvance(text), metrics.horizontalAdvance(trimmed), cell.width());
            left = place.Left;
            if (place.Trimmed) {
                text = trimmed;
            }
        }
        // Clipping keeps an overflowing text inside its cell, and it is switched off again so it
        // does not affect the focus frame or the next cell.
        painter.setClipRect(cell);
        painter.drawText(cell.left() + left, cell.top() + 1 + metrics.ascent(), text);
        painter.setClipping(false);
    }
    if (current && hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        // Shrunk by a pixel on the right and bottom so the frame lies inside the cell.
        option.rect = cell.adjusted(0, 0, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void TMoveGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new viewport height changes VisibleRows, so the page step and the range change with it.
    UpdateScrollBar();
}

void TMoveGrid::mousePressEvent(QMouseEvent* event)
{
    // Mouse events reach a scroll area in its viewport's coordinates.
    const QPoint at = event->position().toPoint();
    // The row may lie past the last one when the list is short; the check below drops it.
    const int row = TopRow() + at.y() / rowHeight;
    const int column = at.x() < ColumnLeft(1) ? 0 : at.x() < ColumnLeft(2) ? 1 : 2;
    // Clicks below the rows or on a move number move nothing, but the list still takes the focus.
    if (row < rowCount && column > 0) {
        SetCurrent(row, column, true);
    }
    setFocus(Qt::MouseFocusReason);
}

void TMoveGrid::keyPressEvent(QKeyEvent* event)
{
    int row = currentRow;
    int column = currentColumn;
    switch (event->key()) {
    case Qt::Key_Up:
        --row;
        break;
    case Qt::Key_Down:
        ++row;
        break;
    case Qt::Key_Left:
        // Left from White's column goes to Black's column of the row above, and Right from Black's
        // column goes to White's column of the row below.
        column == 1 ? (--row, column = 2) : --column;
        break;
    case Qt::Key_Right:
        column == 2 ? (++row, column = 1) : ++column;
        break;
    case Qt::Key_PageUp:
        // May go past either end; a row above the first is handled below, and SetCurrent clamps
        // the rest.
        row -= VisibleRows();
        break;
    case Qt::Key_PageDown:
        row += VisibleRows();
        break;
    case Qt::Key_Home:
        row = 0;
        column = 1;
        break;
    case Qt::Key_End:
        row = rowCount - 1;
        break;
    default:
        // Other keys go to the scroll area and leave the cursor where it is.
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    // Going above the first row lands on its White column; Left on row 0, column 1 ends at row 0,
    // column 1.
    if (row < 0) {
        row = 0;
        column = 1;
    }
    SetCurrent(row, column, true);
}

void TMoveGrid::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes the line height, and with it the least row height.
    if (event->type() == QEvent::FontChange) {
        UpdateRowHeight();
    }
}
