/*
 * Tests the console line interpreter against a host that records each window call as short text: a
 * table of lines checks which call each produces, whatever the case and surrounding whitespace,
 * and that none writes a reply; the draw test checks the one written reply; the last test checks
 * trimming directly.
 */
#include <QStringList>

#include "console/console_host.h"
#include "console/console_interpreter.h"

#include <gtest/gtest.h>

namespace {

// Writes down what each line asked of the window.
class RecordingHost : public TConsoleHost {
public:
    // Answers not busy for every line; only declines is varied, by the draw test.
    bool ConsoleBusy() const override { return false; }
    void ConsoleNewGame() override { calls << QStringLiteral("new"); }
    void ConsoleQuit() override { calls << QStringLiteral("quit"); }
    void ConsoleForce() override { calls << QStringLiteral("force"); }
    void ConsoleGo() override { calls << QStringLiteral("go"); }
    void ConsoleSetSearchDepth(int depth) override { calls << QStringLiteral("depth %1").arg(depth); }
    void ConsoleUserMove(const QString& text) override { calls << QStringLiteral("move ") + text; }
    void ConsoleMoveNow() override { calls << QStringLiteral("move now"); }
    bool ConsoleDeclinesDraw() const override { return declines; }
    void ConsoleResult(const QString& word) override { calls << QStringLiteral("result ") + word; }
    void ConsoleSetBoard(const QString& fen) override { calls << QStringLiteral("board ") + fen; }
    void ConsoleTakeBack(int plies) override { calls << QStringLiteral("back %1").arg(plies); }
    void ConsoleAnalyse() override { calls << QStringLiteral("analyse"); }

    // Calls in order; the checks join them with '|', so one call compares as its bare text and
    // none as an empty string.
    QStringList calls;
    bool declines = true;
};

struct Case {
    const char* line;
    const char* call; // "" when the line does nothing
};

TEST(ConsoleInterpreter, EachCommandWordCallsItsWindowOperationWhateverItsCase)
{
    // Out-of-range depths come out bounded: 99 as 23 and -40 as -10. e2e4 and Nf3 Nf6, which start
    // with no listed word, pass whole as moves, while words such as xboard, ping and level, an
    // empty line and control characters produce no call.
    const Case cases[] = {
        {"new", "new"},
        {"New", "new"},
        {"NEW", "new"},
        {"  quit \r", "quit"},
        {"force", "force"},
        {"go", "go"},
        {"sd 5", "depth 5"},
        {"SD\t7", "depth 7"},
        {"sd five", ""},
        {"sd 99", "depth 23"},
        {"sd -40", "depth -10"},
        {"usermove e2e4", "move e2e4"},
        {"usermove   e7e8q", "move e7e8q"},
        {"e2e4", "move e2e4"},
        {"Nf3 Nf6", "move Nf3 Nf6"},
        {"?", "move now"},
        {"result 1-0 {White mates}", "result 1-0"},
        {"result", ""},
        {"result 0-1\t{Black mates}", "result 0-1"},
        {"setboard 8/8/8/8/8/8/8/K6k w - - 0 1", "board 8/8/8/8/8/8/8/K6k w - - 0 1"},
        {"undo", "back 1"},
        {"remove", "back 2"},
        {"analyze", "analyse"},
        {"xboard", ""},
        {"protover 2", ""},
        {"ping 7", ""},
        {"level 40 5 0", ""},
        {"time 3000", ""},
        {"post", ""},
        {"name Someone", ""},
        {"", ""},
        {"\x01\x02 \x7f", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh host per case, so calls never pile up across lines.
        RecordingHost host;
        QStringList written;
        InterpretConsoleLine(
            QString::fromLatin1(c.line), host, [&written](const QString& line) { written << line; });
        EXPECT_EQ(host.calls.join(u'|'), QString::fromLatin1(c.call));
        EXPECT_TRUE(written.isEmpty());
    }
}

TEST(ConsoleInterpreter, DrawIsAnsweredOnlyWhenTheComputerAccepts)
{
    // Both host answers are tried; the offer itself never calls the window.
    for (const bool declines : {true, false}) {
        RecordingHost host;
        host.declines = declines;
        QStringList written;
        InterpretConsoleLine(
            QStringLiteral("draw"), host, [&written](const QString& line) { written << line; });
        EXPECT_EQ(written, declines ? QStringList() : QStringList {QStringLiteral("OFFER DRAW")});
        EXPECT_TRUE(host.calls.isEmpty());
    }
}

TEST(ConsoleInterpreter, TrimmingTakesControlCharactersButKeepsTheInside)
{
    // Tabs, spaces, CR and LF go from both ends while the tab between words stays; NUL and ESC at
    // the ends go too, and a line of only space and ESC becomes empty.
    EXPECT_EQ(TrimConsoleLine(QStringLiteral("\t usermove\te2e4 \r\n")), QStringLiteral("usermove\te2e4"));
    EXPECT_EQ(TrimConsoleLine(QString(QChar(0)) + QStringLiteral("go") + QChar(0x1b)), QStringLiteral("go"));
    EXPECT_EQ(TrimConsoleLine(QStringLiteral(" \x1b ")), QString());
}

} // namespace
