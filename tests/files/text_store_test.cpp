/*
 * Tests TTextStore, which holds a text as a list of lines. StoreOpen reads a file, or the
 * clipboard, into lines with a read cursor. StoreBegin starts an empty text for a target.
 * StoreWriteWord fills a pending line, which StoreWriteLine and StoreFlushLine close. StoreCommit
 * writes the lines out as UTF-8 with CRLF ends, or hands them to an installed clipboard or mail
 * sink, and then empties the store. Files live in the fixture's folder, and the fixture's shown
 * list collects the messages put before the user.
 */
#include <QDir>
#include <QFile>

#include "files/text_store.h"
#include "files_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using TextStoreTest = FilesTest;

// Reads from the current line to the end; because StoreReadLine advances the index, a second call
// on the same store returns an empty list unless the store is seeked or reopened first.
QStringList ReadAll(TTextStore& store)
{
    QStringList lines;
    while (!store.StoreAtEnd()) {
        lines.append(store.StoreReadLine());
    }
    return lines;
}

// CR, LF and CRLF each end a line, and a final end adds no empty line. A byte-order mark is
// dropped only at the very start; later it stays as U+FEFF. A line that is not valid UTF-8 is
// decoded on its own in an 8-bit code page, so 0xE9 reads as é and 0x80 as the euro sign, even
// right after a UTF-8 line.
TEST_F(TextStoreTest, FilesAreReadAsLinesWhateverTheirEndsAndCodePage)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed, last line without an end", "a\r\n\nb\rc", {"a", "", "b", "c"}},
        {"blank lines kept", "\r\n\r\n", {"", ""}},
        {"empty file", "", {}},
        {"byte-order mark dropped", "\xEF\xBB\xBFZ\r\n", {"Z"}},
        {"mark only at the start", "a\n\xEF\xBB\xBF", {"a", QString(QChar(0xFEFF))}},
        {"UTF-8", "caf\xC3\xA9", {QString::fromUtf8("caf\xC3\xA9")}},
        {"8-bit", "caf\xE9 \x80", {QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")}},
        {"each line decoded alone", "\xC3\xA9\n\xE9",
            {QString::fromUtf8("\xC3\xA9"), QString::fromUtf8("\xC3\xA9")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTextStore store;
        ASSERT_TRUE(store.StoreOpen(WriteBytes(QStringLiteral("game.pgn"), c.bytes)));
        EXPECT_EQ(ReadAll(store), c.lines);
        // StoreEnd forgets the loaded file, so the next case's StoreOpen of the same name reads
        // the new bytes instead of keeping the old lines.
        store.StoreEnd();
    }
    // None of these inputs may raise a message.
    EXPECT_TRUE(shown.isEmpty());
}

// Opening a missing path, a folder, or a file over FileSizeLimit fails with its own message and
// clears whatever an earlier successful open had loaded.
TEST_F(TextStoreTest, AnUnreadableFileIsReportedAndEmptiesTheStore)
{
    const QString oversized = PathOf(QStringLiteral("huge.pgn"));
    {
        // Sparse: takes no room on the disk.
        QFile file(oversized);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused.
        ASSERT_TRUE(file.resize(TTextStore::FileSizeLimit + 1));
    }
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.pgn")));
    const struct {
        QString source;
        const char* message;
    } cases[] = {
        {PathOf(QStringLiteral("missing.pgn")), "The file %1 could not be read."},
        {PathOf(QStringLiteral("folder.pgn")), "The file %1 could not be read."},
        {oversized, "The file %1 is too large to open: game files of more than 1 GB are not read."},
    };
    const QString loaded = WriteBytes(QStringLiteral("loaded.pgn"), "x\n");
    for (const auto& [source, message] : cases) {
        SCOPED_TRACE(source.toStdString());
        shown.clear();
        TTextStore store;
        // A successful load comes first, so the checks below show that a failed open clears both
        // Lines and Target.
        ASSERT_TRUE(store.StoreOpen(loaded));
        EXPECT_FALSE(store.StoreOpen(source));
        EXPECT_TRUE(store.Lines().isEmpty());
        EXPECT_TRUE(store.Target().isEmpty());
        EXPECT_EQ(shown, QStringList {QString::fromLatin1(message).arg(source)});
        // The failed source is not taken for a loaded library next time.
        EXPECT_FALSE(store.StoreOpen(source));
    }
}

TEST_F(TextStoreTest, OpeningTheLoadedFileAgainKeepsItsLines)
{
    const QString path = WriteBytes(QStringLiteral("library.pgn"), "one\ntwo\n");
    TTextStore store;
    ASSERT_TRUE(store.StoreOpen(path));
    store.StoreReadLine();
    store.StoreWriteWord(QStringLiteral("pending"));
    WriteBytes(QStringLiteral("library.pgn"), "changed\n");

    ASSERT_TRUE(store.StoreOpen(path));
    EXPECT_EQ(store.StoreLineIndex(), 0);
    store.StoreFlushLine(); // the pending word was dropped
    EXPECT_EQ(ReadAll(store), (QStringList {"one", "two"}));

    store.StoreEnd();
    ASSERT_TRUE(store.StoreOpen(path));
    EXPECT_EQ(ReadAll(store), QStringList {"changed"});
}

// StoreSeek clamps into the lines: -3 goes to 0, and 99 goes to the line count, 2. At the end,
// StoreReadLine returns an empty string and leaves the index unchanged.
TEST_F(TextStoreTest, ReadingMovesWithinTheLinesOnly)
{
    TTextStore store;
    store.StoreBegin(QStringLiteral("x"));
    store.StoreWriteLine(QStringLiteral("a"));
    store.StoreWriteLine(QStringLiteral("b"));
    store.StoreSeek(-3);
    EXPECT_EQ(store.StoreLineIndex(), 0);
    EXPECT_EQ(store.StoreReadLine(), QStringLiteral("a"));
    store.StoreSeek(99);
    EXPECT_EQ(store.StoreLineIndex(), 2);
    EXPECT_TRUE(store.StoreAtEnd());
    EXPECT_EQ(store.StoreReadLine(), QString());
    EXPECT_EQ(store.StoreLineIndex(), 2);
    store.StoreSeek(1);
    EXPECT_EQ(store.StoreReadLine(), QStringLiteral("b"));
}

// Worked numbers: after a 40-character word the room is 79 - 40 - 1 = 38, leaving space for the
// separator. A 38 therefore joins the line (40 + 1 + 38 = 79), and a second 40 starts a new line.
// A word over 79 goes on a line of its own, and the word after it starts another. In the last
// case, 39 + " a " + 37 = 79 fills the line, so "z" wraps.
TEST_F(TextStoreTest, WordsFlowIntoLinesOfAtMost79Characters)
{
    struct Case {
        const char* name;
        QStringList words;
        QStringList lines;
    };
    const QString w40(40, u'a');
    const QString w38(38, u'b');
    const QString w39(39, u'c');
    const QString w37(37, u'e');
    const QString w100(100, u'd');
    const Case cases[] = {
        {"second 40 is longer than the room 38", {w40, w40}, {w40, w40}},
        {"38 fills the room exactly", {w40, w38}, {w40 + u' ' + w38}},
        {"a long word stands alone", {"1.", w100, "e4"}, {"1.", w100, "e4"}},
        {"a long word first", {w100, "e4"}, {w100, "e4"}},
        {"short words share", {"1.", "e4", "e5"}, {"1. e4 e5"}},
        {"79 then one more", {QString(79, u'x'), "y"}, {QString(79, u'x'), "y"}},
        {"room is 78 less the pending line", {w39, "a", w37, "z"}, {w39 + " a " + w37, "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTextStore store;
        store.StoreBegin(QStringLiteral("x"));
        for (const QString& word : c.words) {
            store.StoreWriteWord(word);
        }
        store.StoreFlushLine();
        EXPECT_EQ(store.Lines(), c.lines);
    }
}

// StoreRoom is 79 on an empty pending line and 78 minus the pending length otherwise (75 after
// "abc"). StoreWriteLine first closes the pending line, so "abc" lands before the blank line and
// the tag line, and the room goes back to 79.
TEST_F(TextStoreTest, RoomAndLinesOfTheirOwn)
{
    TTextStore store;
    store.StoreBegin(QStringLiteral("x"));
    EXPECT_EQ(store.StoreRoom(), 79);
    store.StoreWriteWord(QStringLiteral("abc"));
    EXPECT_EQ(store.StoreRoom(), 75);
    store.StoreWriteLine(QString());
    store.StoreWriteLine(QStringLiteral("[Event \"x\"]"));
    EXPECT_EQ(store.StoreRoom(), 79);
    store.StoreFlushLine();
    EXPECT_EQ(store.Lines(), (QStringList {"abc", "", "[Event \"x\"]"}));
}

// Every line, the last pending one included, ends in CRLF and is encoded as UTF-8. After
// StoreBegin the old file is replaced. After StoreOpen the old lines stay in front of the new
// ones, re-encoded, so an 8-bit é becomes C3 A9 and a lone CR end becomes CRLF.
TEST_F(TextStoreTest, CommitWritesTheFileWithCrLfInUtf8AndEnds)
{
    struct Case {
        const char* name;
        QByteArray before; // empty: no file yet
        bool append;
        QByteArray after;
    };
    const Case cases[] = {
        {"new file", "", false, "[Event \"x\"]\r\n\r\n1. e4 caf\xC3\xA9\r\n"},
        {"replaces", "old\n", false, "[Event \"x\"]\r\n\r\n1. e4 caf\xC3\xA9\r\n"},
        {"appends, 8-bit lines become UTF-8", "old \xE9\r", true,
            "old \xC3\xA9\r\n[Event \"x\"]\r\n\r\n1. e4 caf\xC3\xA9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathOf(QStringLiteral("out.pgn"));
        QFile::remove(path);
        if (!c.before.isEmpty()) {
            WriteBytes(QStringLiteral("out.pgn"), c.before);
        }
        TTextStore store;
        if (c.append) {
            ASSERT_TRUE(store.StoreOpen(path));
        } else {
            store.StoreBegin(path);
        }
        store.StoreWriteLine(QStringLiteral("[Event \"x\"]"));
        store.StoreWriteLine(QString());
        store.StoreWriteWord(QStringLiteral("1."));
        // A word holding a space is written as it stands, not split.
        store.StoreWriteWord(QString::fromUtf8("e4 caf\xC3\xA9"));
        EXPECT_TRUE(store.StoreCommit());
        EXPECT_EQ(ReadBytes(path), c.after);
        EXPECT_TRUE(store.Lines().isEmpty());
        EXPECT_TRUE(store.Target().isEmpty());
    }
}

TEST_F(TextStoreTest, AFailedCommitSaysSoAndLeavesTheOldFileWhole)
{
    // The longest name a folder takes: the new text cannot be written beside
    // it under a temporary name, so the write fails after the old file was
    // read.
    const QString games = QStringLiteral("1. e4 e5\r\n");
    const QString longName = QString(255 - 4, u'g') + QStringLiteral(".pgn");
    const QString existing = WriteBytes(longName, games.toUtf8());
    const QString targets[] = {
        PathOf(QStringLiteral("no-such-folder/out.pgn")),
        folder.path(),
        existing,
    };
    // A path under a missing folder, a folder itself, and the long-named file each fail to commit
    // and leave Target empty.
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        TTextStore store;
        if (target == existing) {
            ASSERT_TRUE(store.StoreOpen(target));
        } else {
            store.StoreBegin(target);
        }
        store.StoreWriteLine(QStringLiteral("2. Nf3"));
        EXPECT_FALSE(store.StoreCommit());
        EXPECT_TRUE(store.Target().isEmpty());
    }
    // The long-named file keeps its bytes, and the missing folder was not created by the attempt.
    EXPECT_EQ(ReadBytes(existing), games.toUtf8());
    EXPECT_FALSE(QFile::exists(PathOf(QStringLiteral("no-such-folder"))));

    // A disk that fills up while the text is written.
    const QString library = WriteBytes(QStringLiteral("library.pgn"), games.toUtf8());
    TTextStore store;
    store.StoreBegin(library);
    // 500 lines of 28 characters plus CRLF come to 15000 bytes, far past the 4000 given to the
    // limit.
    for (int line = 0; line < 500; ++line) {
        store.StoreWriteLine(QStringLiteral("1. d4 d5 2. c4 e6 3. Nc3 Nf6"));
    }
    {
        const TFileSizeLimit fullDisk(4000);
        EXPECT_FALSE(store.StoreCommit());
    }
    // The failed commit leaves the library's old bytes as they were.
    EXPECT_EQ(ReadBytes(library), games.toUtf8());
}

// An empty target means the clipboard and MailTarget means mail. With no sink installed, the
// commit fails without a message. A sink receives the lines joined by CRLF, with no end after the
// last line.
TEST_F(TextStoreTest, ClipboardAndMailGoThroughTheInstalledEnds)
{
    TTextStore store;
    QString clipboard;
    QString mail;
    store.StoreBegin(QString());
    store.StoreWriteLine(QStringLiteral("a"));
    EXPECT_FALSE(store.StoreCommit()) << "no clipboard installed";

    store.setClipboardSink([&clipboard](const QString& text) { clipboard = text; });
    store.setMailSink([&mail](const QString& text) { mail = text; });
    // Both targets get the same lines, so the mail text must equal the clipboard text.
    for (const QString& target : {QString(), TTextStore::MailTarget}) {
        store.StoreBegin(target);
        store.StoreWriteLine(QStringLiteral("[White \"?\"]"));
        store.StoreWriteWord(QStringLiteral("1."));
        store.StoreWriteWord(QStringLiteral("e4"));
        EXPECT_TRUE(store.StoreCommit());
    }
    EXPECT_EQ(clipboard, QStringLiteral("[White \"?\"]\r\n1. e4"));
    EXPECT_EQ(mail, clipboard);
    EXPECT_TRUE(store.Lines().isEmpty());
    EXPECT_TRUE(shown.isEmpty());
}

// With an empty path, StoreOpen reads the installed clipboard source, and empty text returns
// false. Text beyond ClipboardLimit is cut off: a line of limit - 2 characters, the newline and
// "a" make exactly the limit, so "bc" is lost.
TEST_F(TextStoreTest, PastingReadsTheClipboardText)
{
    struct Case {
        const char* name;
        QString text;
        bool read;
        QStringList lines;
    };
    const QString longLine = QString(TTextStore::ClipboardLimit - 2, u'x');
    const Case cases[] = {
        {"lines", "[Event \"x\"]\r\n\n1. e4\r", true, {"[Event \"x\"]", "", "1. e4"}},
        {"no text", "", false, {}},
        {"cut at the limit", longLine + "\nabc", true, {longLine, "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTextStore store;
        store.setClipboardSource([&c] { return c.text; });
        EXPECT_EQ(store.StoreOpen(QString()), c.read);
        EXPECT_EQ(ReadAll(store), c.lines);
    }
    // Without a clipboard source, neither the clipboard nor the mail target can be read, and
    // nothing is shown.
    TTextStore without;
    EXPECT_FALSE(without.StoreOpen(QString()));
    EXPECT_FALSE(without.StoreOpen(TTextStore::MailTarget));
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
