/*
 * Builds a game's web page line by line into a TTextStore. TPageBuilder writes the head and the
 * information table, then the moves table, holding at most one open row in row. Moves go either
 * into column cells or into running text, and a comment or diagram closes the open row first.
 * Pictures come from the caller's writer callback. A failure there stops the moves and returns
 * false, but the page's closing tags are still written. Game text passes through HtmlEscaped.
 */
#include "files/html_page.h"

#include <QUrl>

#include "files/info_rows.h"
#include "files/text_store.h"
#include "record/history.h"
#include "record/ply_text.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"

namespace {

const QString pageTitle = QStringLiteral("Zorbel Game");

// Comments keep their line breaks; everything else about them is text.
QString CommentHtml(const QString& comment)
{
    QString text = comment;
    // CRLF is replaced first so it gives one break, then any lone CR: "a\r\nb\rc" becomes
    // "a<br>b<br>c".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Escaping comes before the <br> tags are inserted, so the tags themselves are not escaped.
    return HtmlEscaped(text).replace(u'\n', QStringLiteral("<br>"));
}

// A relative address whose folder and file names may hold any character.
QString PictureAddress(const QString& source)
{
    // Each part is percent-encoded separately, so the slashes stay as folder separators; the
    // result is then escaped for the attribute.
    QStringList parts = source.split(u'/');
    for (QString& part : parts) {
        part = QString::fromLatin1(QUrl::toPercentEncoding(part));
    }
    return HtmlEscaped(parts.join(u'/'));
}

QString MoveNumber(int ply)
{
    // Ply 0 gives "1.", ply 1 gives "1..." and ply 4 gives "3.".
    return QString::number(ply / 2 + 1) + (ply % 2 == 0 ? QStringLiteral(".") : QStringLiteral("..."));
}

class TPageBuilder {
public:
    TPageBuilder(TTextStore& store, const THtmlPageGame& game, const THtmlPictureWriter& pictures)
        : store(store)
        , game(game)
        , record(game.record)
        , pictures(pictures)
    { }

    bool Write()
    {
        Head();
        for (const TInfoRow& row : InfoRows(game.info)) {
            store.StoreWriteLine(QStringLiteral("<tr><td>") + HtmlEscaped(row.label)
                + QStringLiteral(":</td><td>") + HtmlEscaped(row.value) + QStringLiteral("</td></tr>"));
        }
        store.StoreWriteLine(QStringLiteral("</table>"));
        store.StoreWriteLine(QStringLiteral("<table class=\"moves\">"));
        CommentRow(record.PreGameComment);
        const bool written = Moves();
        CloseRow();
        for (const char* line : {"</table>", "</body>", "</html>"}) {
            store.StoreWriteLine(QString::fromLatin1(line));
        }
        return written;
    }

private:
    void Head()
    {
        for (const char* line : {"<!DOCTYPE html>", "<html>", "<head>", "<meta charset=\"utf-8\">"}) {
            store.StoreWriteLine(QString::fromLatin1(line));
        }
        store.StoreWriteLine(QStringLiteral("<title>") + pageTitle + QStringLiteral("</title>"));
        // Moves in columns line up in any fixed-pitch font; nothing needs a
        // chess font, since the diagrams are pictures.
        store.StoreWriteLine(QStringLiteral("<style>td { vertical-align: top; padding-right: 0.6em; } "
                                            "code { font-family: monospace; white-space: pre; }</style>"));
        for (const char* line : {"</head>", "<body>", "<table class=\"info\">"}) {
            store.StoreWriteLine(QString::fromLatin1(line));
        }
    }

    bool Moves()
    {
        // A game with no moves gets a single diagram of the position, asked for with ply -1.
        const int count = record.OutputEntryCount();
        if (count == 0) {
            return Diagram(-1);
        }
        for (int ply = record.StartPly; ply < record.StartPly + count; ++ply) {
            // The first picture that cannot be written stops the loop; the remaining plies are not
            // written.
            if (!(game.columns ? ColumnMove(ply) : RunningMove(ply))) {
                return false;
            }
        }
        return true;
    }

    bool WantsDiagram(int ply) const { return ply == record.CurrentPly || record.IsBookmarked(ply); }

    // A row per move number: the number, White's move, Black's move. A
    // comment or a diagram ends the row early, and Black's move then starts
    // the next row after an empty White cell.
    bool ColumnMove(int ply)
    {
        const bool white = ply % 2 == 0;
        // A row opened for Black gets an extra empty cell, so Black's move lands in the third
        // column.
        if (row.isEmpty()) {
            row = QStringLiteral("<tr><td>") + MoveNumber(ply)
                + (white ? QString() : QStringLiteral("</td><td>"));
        }
        // Hard spaces keep the padding of the move text in place.
        row += QStringLiteral("</td><td><code>") + HTMLHardSpaces(PlyTextPadded(record, game.notation, ply))
            + QStringLiteral("</code>");
        const QString comment = record.CommentAt(ply);
        // The row closes after Black's move, or early after White's when a comment or diagram
        // follows; the comment row then comes before the diagram row.
        if (!white || !comment.isEmpty() || WantsDiagram(ply)) {
            CloseRow();
            CommentRow(comment);
        }
        return !WantsDiagram(ply) || Diagram(ply);
    }

    bool RunningMove(int ply)
    {
        const bool white = ply % 2 == 0;
        if (row.isEmpty()) {
            // Running text is one cell spanning four columns. The number is written before every
            // White move and before the first move of a row, even when that move is Black's.
            row = QStringLiteral("<tr><td colspan=\"4\">") + MoveNumber(ply) + u' ';
        } else if (white) {
            row += MoveNumber(ply) + u' ';
        }
        row += HtmlEscaped(PlyText(record, game.notation, ply)) + u' ';
        const QString comment = record.CommentAt(ply);
        if (!comment.isEmpty()) {
            row += QStringLiteral("{ ") + CommentHtml(comment) + QStringLiteral(" } ");
        }
        if (!WantsDiagram(ply)) {
            return true;
        }
        // A diagram breaks the running text: the row closes, the picture row follows, and the next
        // move opens a new row.
        CloseRow();
        return Diagram(ply);
    }

    void CloseRow()
    {
        if (!row.isEmpty()) {
            // Trimming removes the trailing space left after the last move.
            store.StoreWriteLine(row.trimmed() + QStringLiteral("</td></tr>"));
            row.clear();
        }
    }

    void CommentRow(const QString& comment)
    {
        if (!comment.isEmpty()) {
            store.StoreWriteLine(QStringLiteral("<tr><td colspan=\"4\">") + CommentHtml(comment)
                + QStringLiteral("</td></tr>"));
        }
    }

    bool Diagram(int ply)
    {
        const std::optional<THtmlPicture> picture = pictures(ply);
        if (!picture) {
            return false;
        }
        // Ply -1 gets the plain position text; any other ply gets its move number and move.
        const QString alt = ply < 0 ? MessageText(msg::DiagramOfPosition)
                                    : FormatMessage(msg::DiagramAfterMove,
                                        MoveNumber(ply) + u' ' + PlyText(record, game.notation, ply));
        // Joined, not filled in: a percent sign in the address is no placeholder.
        store.StoreWriteLine(QStringLiteral("<tr><td colspan=\"4\"><img src=\"")
            + PictureAddress(picture->source) + QStringLiteral("\" width=\"")
            + QString::number(picture->width) + QStringLiteral("\" height=\"")
            + QString::number(picture->height) + QStringLiteral("\" alt=\"") + HtmlEscaped(alt)
            + QStringLiteral("\"></td></tr>"));
        return true;
    }

    TTextStore& store;
    const THtmlPageGame& game;
    const TGameRecord& record;
    const THtmlPictureWriter& pictures;
    // The row being built; empty when none is open.
    QString row;
};

} // namespace

QString HtmlEscaped(const QString& text)
{
    QString result;
    // An extra eighth is reserved for the longer character references.
    result.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            result += QStringLiteral("&amp;");
            break;
        case u'<':
            result += QStringLiteral("&lt;");
            break;
        case u'>':
            result += QStringLiteral("&gt;");
            break;
        case u'"':
            result += QStringLiteral("&quot;");
            break;
        case u'\'':
            result += QStringLiteral("&#39;");
            break;
        default:
            // Control characters are not allowed in a page's text.
            result += (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() == 0x7F
                ? QChar(u' ')
                : c;
        }
    }
    return result;
}

QString HTMLHardSpaces(const QString& text)
{
    // Escaping first keeps the &nbsp; references from being escaped themselves.
    return HtmlEscaped(text).replace(u' ', QStringLiteral("&nbsp;"));
}

bool WriteHtmlPage(TTextStore& store, const THtmlPageGame& game, const THtmlPictureWriter& pictures)
{
    return TPageBuilder(store, game, pictures).Write();
}
