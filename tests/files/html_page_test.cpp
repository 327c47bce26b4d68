/*
 * Checks the HTML page writer: every text from the game is escaped, moves come out as table
 * columns or as running text, and diagrams and the header fields appear as expected. MoveRows
 * writes a whole page into an in-memory text store through WriteHtmlPage. Its picture callback
 * never draws anything: it records each requested ply in drawn and returns a fixed 200 by 100
 * address built from that ply. Tests first set up the record and info, then call MoveRows and
 * inspect the returned rows or the store's full lines.
 */
#include "files/game_info.h"
#include "files/html_page.h"
#include "files/text_store.h"
#include "settings/language_file.h"
#include "tests/record/record_fixture.h"

using namespace record_testing;

namespace {

class HtmlPageTest : public RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // The language file supplies label texts the tests match, such as "Black Rating:" and the
        // diagram captions.
        OpenLanguageFile(QStringLiteral(QUARVEL_SOURCE_DIR "/data/English.lng"));
        StartAt(StartFen);
    }
    void TearDown() override
    {
        // Each test calls StoreBegin through MoveRows, and the second test in the no-moves case
        // calls it again, so the store is closed here instead.
        store.StoreEnd();
        RecordTest::TearDown();
    }

    // The page's rows from the moves table on, and the plies drawn.
    QStringList MoveRows(bool columns)
    {
        store.StoreBegin(QStringLiteral("unused.htm"));
        // The trailing 0 and the columns flag choose the layout under test. The folder name has a
        // blank so the tests can check that it is URL-encoded in src.
        const bool written = WriteHtmlPage(store, {record, info, 0, columns}, [this](int ply) {
            drawn.append(ply);
            return std::optional<THtmlPicture>({QStringLiteral("my game_files/%1.gif").arg(ply), 200, 100});
        });
        EXPECT_TRUE(written);
        const QStringList& lines = store.Lines();
        // If the moves table is missing, indexOf gives -1, the +1 turns that into 0, and the whole
        // page comes back.
        return lines.mid(lines.indexOf(QStringLiteral("<table class=\"moves\">")) + 1);
    }

    // 1. e4 {open} e5 2. Nf3 (bookmarked) Nc6, the board after Nc6.
    void PlayOpening()
    {
        Play("e4 e5 Nf3 Nc6");
        record.EntryFor(0).Comment = QStringLiteral("open");
        // Ply 2 is Nf3, counted from 0 as e4, e5, Nf3. The page draws a diagram after it, as 2.gif
        // captioned "after 2. Nf3".
        record.EntryFor(2).Bookmarked = 1;
    }

    TTextStore store;
    TInfoRec info;
    QList<int> drawn;
};

TEST_F(HtmlPageTest, EveryTextFromTheGameIsEscaped)
{
    struct Case {
        const char* text;
        const char* html;
    };
    // The cases show that an existing entity is escaped again rather than kept, that each control
    // character becomes one space, and that non-ASCII UTF-8 text passes through unchanged.
    const Case cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"Tom & Jerry's \"club\"", "Tom &amp; Jerry&#39;s &quot;club&quot;"},
        {"&amp; stays text", "&amp;amp; stays text"},
        {"bell\a and nul\x01", "bell  and nul "},
        {"K\xC3\xB6nig \xE2\x99\x94", "K\xC3\xB6nig \xE2\x99\x94"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HtmlEscaped(QString::fromUtf8(c.text)), QString::fromUtf8(c.html));
    }
    EXPECT_EQ(HTMLHardSpaces(QStringLiteral("e4 <x>")), u"e4&nbsp;&lt;x&gt;");

    info.White = QStringLiteral("<img src=x onerror=alert(1)>");
    Play("e4");
    record.EntryFor(0).Comment = QStringLiteral("</td><script>bad()</script> & more\nnext line");
    // The search covers the whole page, so escaping is checked in the header rows as well as in
    // the moves.
    const QString page = MoveRows(false).join(u'\n') + store.Lines().join(u'\n');
    EXPECT_FALSE(page.contains(QStringLiteral("<script")));
    EXPECT_FALSE(page.contains(QStringLiteral("<img src=x")));
    // A newline inside a comment becomes a <br>; the rest of the comment stays escaped.
    EXPECT_TRUE(page.contains(
        QStringLiteral("&lt;/td&gt;&lt;script&gt;bad()&lt;/script&gt; &amp; more<br>next line")));
    // Picture addresses are URLs: a blank in the page's name is encoded.
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"my%20game_files/0.gif\"")));
}

// Column layout: a comment or a diagram ends White's row early, and Black's
// move then starts a row of its own after an empty White cell.
TEST_F(HtmlPageTest, ColumnsBreakForCommentsAndDiagrams)
{
    PlayOpening();
    const QStringList rows = MoveRows(true);
    ASSERT_GE(rows.size(), 8);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("<tr><td>1.</td><td><code>")));
    EXPECT_TRUE(rows[0].contains(QStringLiteral("e4")));
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("</code></td></tr>")));
    // A comment takes a full-width row spanning all four columns.
    EXPECT_EQ(rows[1], u"<tr><td colspan=\"4\">open</td></tr>");
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("<tr><td>1...</td><td></td><td><code>")));
    EXPECT_TRUE(rows[2].contains(QStringLiteral("e5")));
    EXPECT_TRUE(rows[3].startsWith(QStringLiteral("<tr><td>2.</td><td><code>")));
    EXPECT_TRUE(rows[3].contains(QStringLiteral("Nf3")));
    EXPECT_FALSE(rows[3].contains(QStringLiteral("Nc6")));
    EXPECT_EQ(rows[4],
        u"<tr><td colspan=\"4\"><img src=\"my%20game_files/2.gif\" width=\"200\" height=\"100\" "
        u"alt=\"The position after 2. Nf3\"></td></tr>");
    EXPECT_TRUE(rows[5].startsWith(QStringLiteral("<tr><td>2...</td><td></td><td><code>")));
    EXPECT_TRUE(rows[5].contains(QStringLiteral("Nc6")));
    EXPECT_TRUE(rows[6].contains(QStringLiteral("3.gif")));
    EXPECT_TRUE(rows[6].contains(QStringLiteral("alt=\"The position after 2... Nc6\"")));
    EXPECT_EQ(rows[7], u"</table>");
    // Pictures are requested only for the bookmarked ply and the final position, in that order.
    EXPECT_EQ(drawn, (QList<int> {2, 3}));
}

TEST_F(HtmlPageTest, RunningTextBreaksOnlyForDiagrams)
{
    PlayOpening();
    const QStringList rows = MoveRows(false);
    ASSERT_GE(rows.size(), 5);
    // In running text, the comment is set in braces inline, and only a diagram ends the row.
    EXPECT_EQ(rows[0], u"<tr><td colspan=\"4\">1. e4 { open } e5 2. Nf3</td></tr>");
    EXPECT_TRUE(rows[1].contains(QStringLiteral("2.gif")));
    EXPECT_EQ(rows[2], u"<tr><td colspan=\"4\">2... Nc6</td></tr>");
    EXPECT_TRUE(rows[3].contains(QStringLiteral("3.gif")));
    EXPECT_EQ(rows[4], u"</table>");
}

TEST_F(HtmlPageTest, AGameWithoutMovesShowsTheBoardAndAFailedPictureStopsThePage)
{
    const QStringList rows = MoveRows(true);
    // With no moves played, the single picture is asked for ply -1, which stands for the current
    // board.
    EXPECT_EQ(drawn, QList<int> {-1});
    EXPECT_TRUE(rows.value(0).contains(QStringLiteral("src=\"my%20game_files/-1.gif\"")));
    EXPECT_TRUE(rows.value(0).contains(QStringLiteral("alt=\"The position on the board\"")));

    store.StoreBegin(QStringLiteral("unused.htm"));
    Play("e4 e5");
    record.EntryFor(0).Bookmarked = 1;
    int asked = 0;
    // The bookmark on ply 0 and the final board would need two pictures. Only one is requested, so
    // the writer gives up at the first missing picture and returns false.
    EXPECT_FALSE(WriteHtmlPage(store, {record, info, 0, true}, [&asked](int) {
        ++asked;
        return std::optional<THtmlPicture>();
    }));
    EXPECT_EQ(asked, 1);
}

TEST_F(HtmlPageTest, TheHeadDeclaresHtml5AndUtf8AndOnlyInformativeFieldsShow)
{
    info.Event = QStringLiteral("Club night");
    info.Site = QStringLiteral("?");
    info.Date = QStringLiteral("????.??.??");
    info.BlackELO = QStringLiteral("1850");
    MoveRows(true);
    const QStringList& lines = store.Lines();
    EXPECT_EQ(lines.value(0), u"<!DOCTYPE html>");
    EXPECT_TRUE(lines.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<tr><td>Event:</td><td>Club night</td></tr>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("<tr><td>Black Rating:</td><td>1850</td></tr>")));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Site")));
    EXPECT_FALSE(lines.join(u'\n').contains(QStringLiteral("Date")));
}

} // namespace
