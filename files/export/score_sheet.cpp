/*
 * Prints a game's score sheet onto a paged paint device. TSheetPrinter keeps a cursor made of the
 * column, y, the pending line's text and its horizontal offset, and all output goes through it.
 * Words flow into the pending line, EndLine draws that line and moves y down, and MakeRoom moves
 * on to the next column or page when output would pass the bottom margin. PageHeader starts each
 * page and resets the cursor to column 1. The layout is computed once from the page and the moves
 * font.
 */
#include "files/export/score_sheet.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRegularExpression>

#include "files/info_rows.h"
#include "record/history.h"
#include "record/ply_text.h"
#include "settings/options.h"

#include <algorithm>

namespace {

// In fixed columns 5 plus MoveWidth 9 makes 14, so Black's move after a padded "12..." starts
// where it would after White's number and move.
constexpr int WhiteNumberWidth = 5;
constexpr int BlackNumberWidth = 14;
// The longest padded move.
constexpr int MoveWidth = 9;

// Sizes fixed at the start of a print from the page and the moves font.
struct TSheetLayout {
    int width = 0;
    int height = 0;
    int margin = 0;
    int gap = 0;
    int lineHeight = 0;
    int columnWidth = 0;
    // Distance between the left edges of neighbouring columns.
    int pitch = 0;
    int columns = 1;
    // The y of the first text line in each column, below the header and its rule.
    int firstLine = 0;
};

TSheetLayout LayoutFor(const QPaintDevice& device, const QFont& font, bool fixed)
{
    TSheetLayout l;
    l.width = device.width();
    l.height = device.height();
    // Example: a 2400 by 3400 device gives a margin of 5800 / 24 = 241 and a gap of 5800 / 40 / 3
    // = 48.
    l.margin = (l.width + l.height) / 24;
    l.gap = (l.width + l.height) / 40 / 3;
    l.lineHeight = std::max(1, QFontMetrics(font, &device).height());
    // For the example page, room is 2400 - 482 = 1918.
    const int room = std::max(1, l.width - 2 * l.margin);
    // A line of fixed columns is the Black number's width and one move.
    const int fixedLine = fixed
        ? QFontMetrics(font, &device).horizontalAdvance(QString(BlackNumberWidth + MoveWidth, u'0'))
        : 0;
    // A column is at least twelve line heights wide, or wide enough for one fixed line, but never
    // wider than room. With a line height of 50 that is 600, so pitch becomes 648.
    l.columnWidth = std::min(std::max(12 * l.lineHeight, fixedLine), room);
    l.pitch = l.columnWidth + l.gap;
    // One extra gap is added because the last column needs none after it: (1918 + 48) / 648 gives
    // 3 columns.
    l.columns = std::max(1, (room + l.gap) / l.pitch);
    // Two and a half lines below the margin, past the title line and the rule drawn 1.5 lines
    // down.
    l.firstLine = l.margin + 5 * l.lineHeight / 2;
    return l;
}

QFont TextFont(const TScoreSheetStyle& style, bool fixedPitch)
{
    // Fixed pitch uses the generic monospace family with a typewriter hint instead of the chosen
    // font; the size is held to at least 1 point.
    QFont font(fixedPitch ? QStringLiteral("monospace") : style.font);
    if (fixedPitch) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    font.setPointSize(std::max(1, style.size));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    return font;
}

class TSheetPrinter {
public:
    // Diagrams are drawn only when the figurine font family is installed.
    TSheetPrinter(QPainter& painter, QPagedPaintDevice& device, const TScoreSheetStyle& style,
        const TScoreSheetJob& job)
        : painter(painter)
        , device(device)
        , style(style)
        , job(job)
        , headerFont(TextFont(style, false))
        , movesFont(TextFont(style, style.fixed))
        , layout(LayoutFor(device, movesFont, style.fixed))
        , diagrams(QFontDatabase::hasFamily(style.diagram.figureFont))
    { }

    // Returns the pages actually drawn across all copies; pages outside the chosen range are not
    // counted.
    int Print()
    {
        // A copy count below 1 still prints one copy, and each copy numbers its pages from 1
        // again.
        for (int copy = 0; copy < std::max(1, job.copies); ++copy) {
            pageNumber = 0;
            PrintCopy();
        }
        return pagesPrinted;
    }

private:
    void PrintCopy()
    {
        SetFont(headerFont);
        PageHeader();
        // EndLine before and after keeps each information row on lines of its own, wrapped within
        // the column.
        for (const TInfoRow& row : InfoRows(job.info)) {
            EndLine();
            FlowWord(row.label + u':');
            FlowWords(row.value);
            EndLine();
        }
        y += layout.lineHeight / 2;
        SetFont(movesFont);
        const TGameRecord& record = job.record;
        Comment(record.PreGameComment);
        // The moves run for OutputEntryCount plies starting at StartPly.
        const int end = record.StartPly + record.OutputEntryCount();
        for (int ply = record.StartPly; ply < end; ++ply) {
            // A selection print stops after the current ply.
            if (job.selection && ply > record.CurrentPly) {
                break;
            }
            Move(ply);
            if (ply == record.CurrentPly || record.IsBookmarked(ply)) {
                Diagram(ply);
            }
            if (job.afterMove) {
                job.afterMove();
            }
        }
        EndLine();
    }

    void SetFont(const QFont& font)
    {
        current = font;
        painter.setFont(font);
    }

    int TextWidth(const QString& text) const
    {
        return QFontMetrics(current, &device).horizontalAdvance(text);
    }

    // Columns are numbered from 1.
    int ColumnLeft() const { return (column - 1) * layout.pitch + layout.margin; }

    void PageHeader()
    {
        ++pageNumber;
        // Pages outside the chosen range are laid out but not drawn.
        if (job.firstPage > 0 && (pageNumber < job.firstPage || pageNumber > job.lastPage)) {
            painter.setClipRect(QRect());
        } else {
            // The caller has already begun the first page, so a new page is requested only from
            // the second drawn page on.
            if (pagesPrinted > 0) {
                device.newPage();
            }
            ++pagesPrinted;
            painter.setClipping(false);
        }
        // The header is always in the header font; the font of the text in progress is set back
        // afterwards.
        const QFont keep = current;
        SetFont(headerFont);
        const QFontMetrics metrics(headerFont, &device);
        const int baseline = layout.margin + metrics.ascent();
        const QString number = QString::number(pageNumber);
        const int right = layout.width - layout.margin;
        const int numberLeft = right - metrics.horizontalAdvance(number);
        // The title is shortened in the middle to fit between the left margin and the page number,
        // with a gap before the number.
        const QString title = metrics.elidedText(
            job.title, Qt::ElideMiddle, std::max(0, numberLeft - layout.margin - layout.gap));
        painter.drawText(layout.margin, baseline, title);
        painter.drawText(numberLeft, baseline, number);
        const int rule = layout.margin + layout.lineHeight + layout.lineHeight / 2;
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(layout.margin, rule, right, rule);
        column = 1;
        y = layout.firstLine;
        SetFont(keep);
    }

    // Moving past the last column starts a new page.
    void NextColumn()
    {
        if (column >= layout.columns) {
            PageHeader();
        } else {
            ++column;
            y = layout.firstLine;
        }
    }

    void MakeRoom(int height)
    {
        // A line at the very top of a column is drawn even if it does not fit, which stops an
        // endless change of column. The test is whether its bottom would pass the bottom margin.
        if (y > layout.firstLine && layout.margin + height + y > layout.height) {
            NextColumn();
        }
    }

    // Room is checked only at the start of a line; later parts of the same line, drawn at an
    // offset, keep its y.
    void PrintText()
    {
        if (offset == 0) {
            MakeRoom(layout.lineHeight);
        }
        // Texts of different fonts on one line share the base line.
        const QFontMetrics metrics(current, &device);
        // The baseline is the bottom of the line minus the current font's descent.
        const QPointF start(ColumnLeft() + offset, y + layout.lineHeight - metrics.descent());
        const int room = layout.columnWidth - offset;
        const int width = metrics.horizontalAdvance(text);
        // With no room left at all, the text is drawn unscaled.
        if (width <= room || room <= 0) {
            painter.drawText(start, text);
            return;
        }
        // A word or a line of columns wider than the column (narrow paper)
        // is pressed together rather than let run into the next column or
        // off the page.
        painter.save();
        painter.translate(start);
        // Example: room 400 and width 500 give a horizontal scale of 0.8.
        painter.scale(double(room) / double(width), 1.0);
        painter.drawText(QPointF(0, 0), text);
        painter.restore();
    }

    void EndLine()
    {
        // An empty line with no offset draws nothing and leaves y where it is.
        if (!text.isEmpty() || offset > 0) {
            PrintText();
            y += layout.lineHeight;
            offset = 0;
            text.clear();
        }
    }

    // Draws the pending text and moves offset past it on the same line, so text in another font
    // continues at its end.
    void EndPartOfLine()
    {
        PrintText();
        offset += TextWidth(text);
        text.clear();
    }

    void FlowWord(const QString& word)
    {
        // The test includes the joining space. Too wide, and the line is ended and the word starts
        // the next line; a single word wider than the column is squeezed later by PrintText.
        if (layout.columnWidth - offset < TextWidth(text + u' ' + word)) {
            EndLine();
            text = word;
        } else if (!text.isEmpty() && !word.isEmpty()) {
            text += u' ' + word;
        } else {
            text += word;
        }
    }

    void FlowWords(const QString& words)
    {
        for (const QString& word :
            words.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            FlowWord(word);
        }
    }

    void Move(int ply)
    {
        const TGameRecord& record = job.record;
        // Even plies are White's moves.
        const bool white = ply % 2 == 0;
        const QString number = QString::number(ply / 2 + 1);
        if (style.fixed) {
            // A number is written only at the start of a line. Black's move after White's on the
            // same line gets none; Black starting a line gets its "N..." padding.
            if (text.isEmpty() && offset == 0) {
                text = white ? (number + u'.').leftJustified(WhiteNumberWidth, u' ', true)
                             : (number + QStringLiteral("...")).leftJustified(BlackNumberWidth, u' ', true);
            }
            text += PlyTextPadded(record, job.notation, ply);
        } else {
            if (white) {
                FlowWord(number + u'.');
            }
            FlowWord(PlyText(record, job.notation, ply));
        }
        Comment(record.CommentAt(ply));
        // In columns the line ends after Black's move, while White's move stays pending for
        // Black's.
        if (style.fixed && !white) {
            EndLine();
        }
    }

    void Comment(const QString& comment)
    {
        const QStringList words
            = comment.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty()) {
            return;
        }
        // In columns the moves drawn so far are output first. The comment then continues on the
        // same line in the header font, the line ends and the moves font returns.
        if (style.fixed) {
            EndPartOfLine();
            SetFont(headerFont);
        }
        FlowWord(u'{' + words.first());
        for (qsizetype i = 1; i < words.size(); ++i) {
            FlowWord(words.at(i));
        }
        // The closing brace is appended without a width check; if it overruns the column,
        // PrintText squeezes the line.
        text += u'}';
        if (style.fixed) {
            EndLine();
            SetFont(movesFont);
        }
    }

    void Diagram(int ply)
    {
        if (!diagrams) {
            return;
        }
        // A diagram always starts on a fresh line.
        EndLine();
        const QFont font = FitFigureFont(style.diagram, device, layout.columnWidth);
        const int square = DiagramSquareSize(style.diagram, font, device);
        const int margin = DiagramMargin(style.diagram, square);
        // The side is eight squares, 4 more units and the margin on each side.
        const int side = 8 * square + 4 + 2 * margin;
        // Even the smallest figurine size may be too wide for narrow paper:
        // the diagram is then drawn smaller.
        const double scale = std::min(1.0, double(layout.columnWidth) / double(side));
        const int gap = square / 2;
        const int height = static_cast<int>(side * scale);
        // Half a square of space goes above and below. If MakeRoom changes column, y resets to
        // firstLine and the space above is dropped.
        y += gap;
        MakeRoom(height + gap);
        painter.save();
        painter.translate(ColumnLeft(), y);
        painter.scale(scale, scale);
        DrawDiagram(job.record.BoardAt(ply), painter, style.diagram, font, 0, square, margin, 0);
        painter.restore();
        y += height + gap;
        // The painter's font is set back to the current text font for what follows.
        painter.setFont(current);
    }

    QPainter& painter;
    QPagedPaintDevice& device;
    const TScoreSheetStyle& style;
    const TScoreSheetJob& job;
    const QFont headerFont;
    const QFont movesFont;
    const TSheetLayout layout;
    // The figurine font is there to draw with.
    const bool diagrams;
    QFont current;
    int column = 1;
    int y = 0;
    // The text of the pending line not yet drawn; offset is the width already drawn on that line
    // by EndPartOfLine.
    QString text;
    int offset = 0;
    // pageNumber counts within a copy, while pagesPrinted counts drawn pages across all copies.
    int pageNumber = 0;
    int pagesPrinted = 0;
};

} // namespace

TScoreSheetStyle ScoreSheetStyleFromOptions()
{
    TScoreSheetStyle style;
    style.font = Options.PrintFont;
    style.size = Options.PrintSize;
    style.bold = Options.PrintBold;
    style.italic = Options.PrintItalic;
    style.fixed = Options.PrintFixed;
    style.diagram = DiagramStyleFromOptions();
    return style;
}

int PrintScoreSheet(
    QPainter& painter, QPagedPaintDevice& device, const TScoreSheetStyle& style, const TScoreSheetJob& job)
{
    // The printer exists only for this call, and its cursor starts fresh each time.
    return TSheetPrinter(painter, device, style, job).Print();
}
