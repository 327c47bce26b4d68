/*
 * Tests the openings table and the explorer index built over it. A fixture file of lines laid out
 * as moves, tab, code, tab, name is loaded into a TOpeningsTable. FindOpening then reports the
 * longest such line whose moves begin the game that RecordTest's StartAt and Play build. Further
 * tests check how OpeningsFileName picks a file from the language's first word, and that
 * LoadOpeningsTable reads the global table again only when the chosen file changes. The last tests
 * check how TOpeningsIndex sorts its rows on header clicks and finds rows from typed keys; one
 * test changes the globals DataDir and Options.Language and puts them back at its end.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "files/openings_index.h"
#include "files/openings_table.h"
#include "settings/data_folder.h"
#include "settings/options.h"
#include "tests/record/record_fixture.h"

using namespace record_testing;

namespace {

// The fixture is located through the QUARVEL_SOURCE_DIR macro, joined to the relative path by
// string-literal concatenation at compile time.
const QString FixturePath = QStringLiteral(QUARVEL_SOURCE_DIR "/tests/files/openings_fixture.eco");

// A failed load is only a non-fatal expectation here, so the caller still gets the table back,
// empty, and its own checks then fail visibly.
TOpeningsTable FixtureTable()
{
    TOpeningsTable table;
    EXPECT_TRUE(table.LoadFile(FixturePath));
    return table;
}

class OpeningsTableTest : public RecordTest {
protected:
    // The opening found for the game so far, as "code name", or "".
    std::string Found(const TOpeningsTable& table) const
    {
        QString code;
        QString name;
        // On a miss the empty string is returned; on a match code and name are joined by one
        // space, so a matched line with neither code nor name gives " ".
        if (!FindOpening(record, code, name, table)) {
            return {};
        }
        return (code + u' ' + name).toStdString();
    }
};

TEST_F(OpeningsTableTest, LoadingSortsByMovesAndDropsBlankLines)
{
    const TOpeningsTable table = FixtureTable();
    // The fixture's blank lines are dropped, leaving twelve; sorted by the moves text, c2c4 comes
    // first and g1f3 last, since c < d < e < g.
    ASSERT_EQ(table.Lines().size(), 12);
    EXPECT_TRUE(table.Lines().front().startsWith(u"c2c4\tA10"));
    EXPECT_TRUE(table.Lines().back().startsWith(u"g1f3\tA04"));
    // A line's tab sorts before the blank of a longer line with its moves.
    EXPECT_LT(table.Lines().indexOf(QStringLiteral("e2e4\tB00\tKing's Pawn Opening")),
        table.Lines().indexOf(QStringLiteral("e2e4 c7c5\tB20\tSicilian Defence")));
    // The non-ASCII letter in the name must come through loading unchanged.
    EXPECT_TRUE(
        table.Lines().contains(QStringLiteral("d2d4 g8f6 c2c4 g7g6 b1c3 d7d5\tD80\tGr\u00fcnfeld Defence")));

    // A file that does not exist makes LoadFile return false and leaves the table empty.
    TOpeningsTable missing;
    EXPECT_FALSE(missing.LoadFile(FixturePath + QStringLiteral(".none")));
    EXPECT_TRUE(missing.IsEmpty());
}

TEST_F(OpeningsTableTest, TheLongestLineThatBeginsTheGameNamesIt)
{
    const TOpeningsTable table = FixtureTable();
    // Before any move is played, no line begins the game, so nothing is found.
    StartAt(StartFen);
    EXPECT_EQ(Found(table), "");
    struct Step {
        const char* move;
        const char* found;
    };
    // B20 is found after c5 and stays through the next seven plies, until a6 completes the longer
    // B90 line; it then holds after Be3, since no longer fixture line follows.
    const Step steps[] = {
        {"e4", "B00 King's Pawn Opening"},
        {"c5", "B20 Sicilian Defence"},
        {"Nf3", "B20 Sicilian Defence"},
        {"d6", "B20 Sicilian Defence"},
        {"d4", "B20 Sicilian Defence"},
        {"cxd4", "B20 Sicilian Defence"},
        {"Nxd4", "B20 Sicilian Defence"},
        {"Nf6", "B20 Sicilian Defence"},
        {"Nc3", "B20 Sicilian Defence"},
        {"a6", "B90 Sicilian, Najdorf Variation"},
        {"Be3", "B90 Sicilian, Najdorf Variation"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.move);
        Play(step.move);
        EXPECT_EQ(Found(table), step.found);
    }

    // A game no line begins, and the same game with no table at all.
    StartAt(StartFen);
    Play("a3");
    EXPECT_EQ(Found(table), "");
    StartAt(StartFen);
    Play("e4");
    // A default-constructed table finds nothing, even after e4, which the fixture would name.
    EXPECT_EQ(Found(TOpeningsTable()), "");
}

TEST_F(OpeningsTableTest, TiesKeepTheEarlierLineAndKeysEndWithAMove)
{
    TOpeningsTable table;
    // The first two lines share the moves "e2e4 e7e5", the third key stops at the half move "d2",
    // and the fourth has no tabs at all.
    table.SetLines(
        {QStringLiteral("e2e4 e7e5\tC20\tOpen Game"), QStringLiteral("e2e4 e7e5\tC20\tKing's Pawn Game"),
            QStringLiteral("e2e4 e7e6 d2\tC00\tcut off"), QStringLiteral("e2e4 e7e6")});
    StartAt(StartFen);
    Play("e4 e5");
    // The line expected is "King's Pawn Game": it is passed after "Open Game" but sorts before it,
    // because K < O.
    EXPECT_EQ(Found(table), "C20 King's Pawn Game");

    // A key cut inside a move begins nothing; a line without tabs is all
    // moves, with neither code nor name.
    StartAt(StartFen);
    // The game reads "e2e4 e7e6 d2d4", which the key "e2e4 e7e6 d2" starts only in the middle of a
    // move, so the tab-less "e2e4 e7e6" line is found instead, with empty code and name.
    Play("e4 e6 d4");
    EXPECT_EQ(Found(table), " ");
    EXPECT_EQ(SplitOpeningLine(QStringLiteral("e2e4 e7e6")).Moves, QStringLiteral("e2e4 e7e6"));
    // Only the first two tabs split the line; the rest, tabs included, is the name.
    EXPECT_EQ(
        SplitOpeningLine(QStringLiteral("a\tb\tname\twith tab")).Name, QStringLiteral("name\twith tab"));
}

TEST_F(OpeningsTableTest, TheLanguagesFirstWordNamesTheFileElseEnglish)
{
    QTemporaryDir data;
    // The files are created empty, because only their names matter; their cases differ so the
    // lookup is tested against both.
    for (const char* name : {"Spanish.eco", "english.eco"}) {
        QFile file(data.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString dir = data.path() + u'/';
    // cleanPath makes the comparison independent of how the directory and the file name are
    // joined.
    EXPECT_EQ(QDir::cleanPath(OpeningsFileName(dir, QStringLiteral("Spanish European"))),
        data.filePath(QStringLiteral("Spanish.eco")));
    // There is no German file, so the English one is chosen, even though its name is spelled in
    // lower case.
    EXPECT_EQ(QDir::cleanPath(OpeningsFileName(dir, QStringLiteral("German"))),
        data.filePath(QStringLiteral("english.eco")));
    EXPECT_EQ(
        QDir::cleanPath(OpeningsFileName(dir, QString())), data.filePath(QStringLiteral("english.eco")));
}

// Options take effect on every game loaded: the table is read again only
// when the language names another file.
TEST_F(OpeningsTableTest, TheTableIsReadAgainOnlyForAnotherLanguage)
{
    QTemporaryDir data;
    // Opening with WriteOnly truncates, so calling write again replaces a file's text.
    const auto write = [&data](const char* name, const QByteArray& text) {
        QFile file(data.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("English.eco", "e2e4\tB00\tKing's Pawn\n");
    write("Spanish.eco", "e2e4\tB00\tPeon de rey\nd2d4\tA40\tPeon de dama\n");
    // Both globals are saved here and restored at the end, so later tests see them unchanged.
    const QString savedDir = DataDir;
    const QString savedLanguage = Options.Language;
    DataDir = data.path() + u'/';
    Options.Language = QStringLiteral("English");
    LoadOpeningsTable();
    EXPECT_EQ(OpeningsTable.Lines().size(), 1);

    // The English file now has three lines, but the language is the same, so the table keeps its
    // single line.
    write("English.eco", "e2e4\tB00\tKing's Pawn\nd2d4\tA40\tQueen's Pawn\nc2c4\tA10\tEnglish\n");
    LoadOpeningsTable();
    EXPECT_EQ(OpeningsTable.Lines().size(), 1) << "the same file is not read again";

    // The first word, "Spanish", names another file, so it is read and gives two lines.
    Options.Language = QStringLiteral("Spanish European");
    LoadOpeningsTable();
    EXPECT_EQ(OpeningsTable.Lines().size(), 2);

    // Clearing the global table keeps this test's lines out of any later test.
    OpeningsTable.Clear();
    DataDir = savedDir;
    Options.Language = savedLanguage;
}

// The explorer's rows: what a header click, F6 and typing do to them.
TEST(OpeningsIndex, HeaderClicksSortReverseAndSortAgainWithTheOldColumnSecond)
{
    const TOpeningsTable table = FixtureTable();
    TOpeningsIndex index(table);
    using I = TOpeningsIndex;
    // The index shows all twelve lines, first ordered by code, so A04 is row 0.
    ASSERT_EQ(index.RowCount(), 12);
    EXPECT_EQ(index.CellText(0, I::CodeColumn), QStringLiteral("A04"));
    EXPECT_EQ(index.CellText(0, I::NameColumn), QStringLiteral("R\u00e9ti Opening"));
    EXPECT_EQ(index.CellText(0, I::MovesColumn), QStringLiteral("g1f3"));
    // A row past the last one gives empty text.
    EXPECT_EQ(index.CellText(12, I::CodeColumn), QString());

    index.SortBy(I::NameColumn);
    EXPECT_EQ(index.CellText(0, I::NameColumn), QStringLiteral("Caro-Kann Defence"));
    EXPECT_EQ(index.CellText(11, I::NameColumn), QStringLiteral("Slav Defence"));
    EXPECT_FALSE(index.Descending());
    // A second click on the same column reverses its order.
    index.SortBy(I::NameColumn);
    EXPECT_TRUE(index.Descending());
    EXPECT_EQ(index.CellText(0, I::NameColumn), QStringLiteral("Slav Defence"));
    // A click on a new column sorts it ascending again and keeps the old column as the second key.
    index.SortBy(I::CodeColumn);
    EXPECT_FALSE(index.Descending());
    EXPECT_EQ(index.SortColumn(), I::CodeColumn);
    EXPECT_EQ(index.PreviousSortColumn(), I::NameColumn);
    EXPECT_EQ(index.CellText(0, I::CodeColumn), QStringLiteral("A04"));
    index.SortBy(I::MovesColumn);
    EXPECT_EQ(index.CellText(0, I::MovesColumn), QStringLiteral("c2c4"));
}

TEST(OpeningsIndex, TypedLettersFindTheFirstRowOfTheSortColumn)
{
    const TOpeningsTable table = FixtureTable();
    TOpeningsIndex index(table);
    using I = TOpeningsIndex;
    index.SortBy(I::NameColumn);
    const auto name = [&index](int row) { return index.CellText(row, I::NameColumn); };

    // A digit cannot start a search.
    EXPECT_EQ(index.TypeKey(u'1'), -1);
    EXPECT_EQ(index.SearchText(), QString());
    EXPECT_EQ(name(index.TypeKey(u's')), QStringLiteral("Sicilian Defence"));
    EXPECT_EQ(name(index.TypeKey(u'i')), QStringLiteral("Sicilian Defence"));
    // "six" matches no name, yet the x stays in the search text: the first backspace leaves "si"
    // and the second leaves "s", so l then makes "sl" and finds Slav.
    EXPECT_EQ(index.TypeKey(u'x'), -1);
    EXPECT_EQ(name(index.TypeKey(u'\b')), QStringLiteral("Sicilian Defence"));
    EXPECT_EQ(name(index.TypeKey(u'\b')), QStringLiteral("Sicilian Defence"));
    EXPECT_EQ(name(index.TypeKey(u'l')), QStringLiteral("Slav Defence"));
    EXPECT_EQ(index.SearchText(), QStringLiteral("sl"));

    // Reversed, the same entry is found on its row from the end; a new sort
    // starts a new search.
    index.SortBy(I::NameColumn);
    EXPECT_EQ(index.SearchText(), QString());
    // The search ignores case, so an upper-case S finds the same entry as s did.
    EXPECT_EQ(name(index.TypeKey(u'S')), QStringLiteral("Sicilian Defence"));

    // By code, digits go on a search a letter started.
    index.SortBy(I::CodeColumn);
    // Sorted by code, a digit alone still starts nothing, but after b it extends the search to
    // "b2", which finds B20.
    EXPECT_EQ(index.TypeKey(u'2'), -1);
    index.TypeKey(u'b');
    EXPECT_EQ(index.CellText(index.TypeKey(u'2'), I::CodeColumn), QStringLiteral("B20"));
}

} // namespace
