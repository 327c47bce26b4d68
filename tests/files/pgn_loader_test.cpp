/*
 * Tests reading one game of a PGN text into a game record. ListPgnGames first lists the games in
 * the lines. LoadPgnGameInto then reads the chosen game's tags into TPgnGameTags and feeds its
 * moves through the record commands and host, returning the plies fed and whether it stopped
 * early. GameText renders the record as moves, $-glyphs and braced comments, so each case compares
 * one string, alongside the messages the host collects. Later tests write games with WritePgnGame
 * and read them back, run a demonstration through a host that counts pauses, and load through
 * TQuietRecordHost.
 */
#include "files/game_info.h"
#include "files/pgn_game_list.h"
#include "files/pgn_loader.h"
#include "files/pgn_writer.h"
#include "files/quiet_record_host.h"
#include "files/text_store.h"
#include "record/nags.h"
#include "record/ply_text.h"
#include "record/position_writer.h"
#include "tests/record/record_fixture.h"

using namespace record_testing;

namespace {

// Lines from one literal; "\r" stays, as a CRLF text leaves it.
QStringList PgnLines(const char* text)
{
    // The text is split only on '\n', so a CRLF text keeps '\r' at each line end, as the CRLF
    // cases need.
    return QString::fromUtf8(text).split(u'\n');
}

// The game as read: "{before the game} e4 $1 {after e4} e5 ...".
std::string GameText(const TGameRecord& record)
{
    QStringList out;
    // A comment before the first move is shown first, in braces.
    if (!record.PreGameComment.isEmpty()) {
        out << u'{' + record.PreGameComment + u'}';
    }
    // Plies run from StartPly up to EndPly, with EndPly excluded; each move is followed by its
    // glyphs as $n and then by its comment.
    for (int ply = record.StartPly; ply < record.EndPly; ++ply) {
        out << PlyText(record, 0, ply);
        for (std::uint8_t nag : record.NagsAt(ply)) {
            out << u'$' + QString::number(nag);
        }
        if (!record.CommentAt(ply).isEmpty()) {
            out << u'{' + record.CommentAt(ply) + u'}';
        }
    }
    return out.join(u' ').toStdString();
}

class PgnLoaderTest : public RecordTest {
protected:
    // The games are listed afresh on each load, so index always refers to the lines being loaded;
    // list and tags stay fields so tests can inspect them afterwards.
    TFeedResult Load(const QStringList& lines, int index = 0)
    {
        list = ListPgnGames(lines);
        return LoadPgnGameInto(lines, list, index, commands, host, tags);
    }
    TFeedResult Load(const char* pgn, int index = 0) { return Load(PgnLines(pgn), index); }

    std::string Game() const { return GameText(record); }

    TPgnGameList list;
    TPgnGameTags tags;
};

TEST_F(PgnLoaderTest, RealWorldOdditiesReadTheMovesCommentsAndTags)
{
    struct Case {
        const char* name;
        const char* pgn;
        const char* game;
        const char* white = "";
    };
    // Each case gives a text, the game expected, and the expected White tag, empty where the text
    // has none. In the glyph case, $3 before the first move is dropped, while the suffixes !, ?!,
    // !? and !! become $1, $6, $5 and $3 after their moves. A comment split over lines is read
    // back joined with single spaces.
    const Case cases[] = {
        {"moves on the line after the Event tag", "[Event \"E\"]\n1. e4 e5\n2. Nf3 *", "e4 e5 Nf3"},
        {"escaped quote and backslash in a tag value",
            "[Event \"E\"]\n[White \"Ann \\\"the Rook\\\" O\\\\Neil\"]\n\n1. d4 *", "d4",
            "Ann \"the Rook\" O\\Neil"},
        {"CRLF lines", "[Event \"E\"]\r\n[White \"W\"]\r\n\r\n1. e4 {good\r\nmove} e5\r\n*\r\n",
            "e4 {good move} e5", "W"},
        {"byte-order mark", "\xEF\xBB\xBF[Event \"E\"]\n[White \"W\"]\n1.d4 d5", "d4 d5", "W"},
        {"escape lines", "[Event \"E\"]\n%1. h4 is not read\n1. e4\n% nor this\ne5", "e4 e5"},
        {"tabs", "\t[Event\t\"E\"]\n[White\t\"W\"]\t\n1.\te4\t\te5\t2.Nf3", "e4 e5 Nf3", "W"},
        {"comment across lines with parentheses",
            "[Event \"E\"]\n1. e4 {a long\n  remark (not a variation)\n over lines} e5",
            "e4 {a long remark (not a variation) over lines} e5"},
        {"nested variations across lines",
            "[Event \"E\"]\n1. e4 (1. d4 d5 (1... Nf6\n2. c4) 2. c4 {a ) in braces}\n) e5 2. Nf3 (2. f4\n"
            "exf4 (2... d5)) Nc6",
            "e4 e5 Nf3 Nc6"},
        {"glyphs judge the move before them", "[Event \"E\"]\n$3 1. e4! e5?! $1 2. Nf3 $14 Nc6!? 3. Bb5!! $2",
            "e4 $1 e5 $6 $1 Nf3 $14 Nc6 $5 Bb5 $3 $2"},
        {"numbers glued to moves and to dots", "[Event \"E\"]\n1.e4 1...e5 2.Nf3 2...Nc6", "e4 e5 Nf3 Nc6"},
        {"no tags at all", "1. e4 e5\n2. Nf3 1/2-1/2", "e4 e5 Nf3 1/2-1/2"},
        {"comment to the end of the line and before the first move",
            "[Event \"E\"]\n{Opening lesson} 1. e4 ; best by test\ne5 {and} {again}",
            "{Opening lesson} e4 {best by test} e5 {and again}"},
        {"tag names in any case", "[event \"E\"]\n[WHITE \"W\"]\n1. c4", "c4", "W"},
        {"clock annotations in brackets", "[Event \"E\"]\n1. e4 [%clk 0:05:00] e5\n[%clk 0:04:58]\n2. Nf3",
            "e4 e5 Nf3"},
        {"en passant ending and check signs",
            "[Event \"E\"]\n1. e4 Nf6 2. e5 d5 3. exd6e.p. Qxd6 4. Bb5+ c6 5. Ba4 Qxh2ch",
            "e4 Nf6 e5 d5 exd6 Qxd6 Bb5+ c6 Ba4 Qxh2"},
        {"a move number that is not the one due",
            "[Event \"E\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 0 1\"]\n23. e4 Kd7 24. e5", "e4 Kd7 e5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages collect across loads, so they are cleared before each case.
        messages.clear();
        const TFeedResult result = Load(c.pgn);
        EXPECT_EQ(Game(), c.game);
        EXPECT_EQ(tags.info.White, QString::fromUtf8(c.white));
        // None of these texts stops the load early, every ply read is in the record, and none of
        // them gives a message.
        EXPECT_FALSE(result.stoppedEarly);
        EXPECT_EQ(result.plies, record.EndPly - record.StartPly);
        EXPECT_EQ(messages, QStringList {});
    }
}

TEST_F(PgnLoaderTest, ChoosingTheSecondOfThreeGamesReadsOnlyItsTagsAndMoves)
{
    const QStringList lines = PgnLines("[Event \"First\"]\n[White \"A\"]\n[ECO \"C20\"]\n\n1. e4 e5 1-0\n\n"
                                       "[Event \"Second\"]\n[Site \"Here\"]\n[White \"B\"]\n\n"
                                       "1. d4 {queen's pawn} d5 2. c4 *\n\n"
                                       "[Event \"Third\"]\n[Black \"C\"]\n[TimeControl \"40/7200\"]\n\n"
                                       "1. Nf3 Nf6 0-1\n");
    // Index 1 chooses the second game of the three.
    const TFeedResult result = Load(lines, 1);
    EXPECT_EQ(list.games.size(), 3);
    EXPECT_EQ(Game(), "d4 {queen's pawn} d5 c4");
    // d4, d5 and c4 make three plies; the comment adds none.
    EXPECT_EQ(result.plies, 3);
    TInfoRec expected;
    expected.Event = QStringLiteral("Second");
    expected.Site = QStringLiteral("Here");
    expected.White = QStringLiteral("B");
    // Only the second game's tags are read; the first game's ECO does not carry over.
    EXPECT_EQ(tags.info, expected);
    // The third game's TimeControl is not read.
    EXPECT_EQ(tags.timeControl, QString());
    EXPECT_EQ(tags.movesLine, 7);
    EXPECT_EQ(tags.endLine, 12);
}

TEST_F(PgnLoaderTest, TagsFillTheGameInformationAndTheStartIgnoringCase)
{
    const QStringList lines = PgnLines("[Event \"E\"]\n[Site \"S\"]\n[Date \"2003.05.17\"]\n[Round \"2\"]\n"
                                       "[White \"W\"]\n[Black \"B\"]\n[Result \"1-0\"]\n[Time \"12:00:00\"]\n"
                                       "[Opening \"Open\"]\n[ECO \"C20\"]\n[WhiteTitle \"GM\"]\n"
                                       "[WhiteElo \"2100\"]\n[WhiteCountry \"NZ\"]\n[WhiteEmail \"w@x\"]\n"
                                       "[WhiteTcpip \"w.x\"]\n[BlackTitle \"IM\"]\n[BLACKELO \"2050\"]\n"
                                       "[BlackCountry \"AU\"]\n[BlackEmail \"b@x\"]\n[BlackTcpip \"b.x\"]\n"
                                       "[Annotator \"An\"]\n[EventDate \"2003.05.10\"]\n[PlyCount \"1\"]\n"
                                       "[WhiteNA \"na@x\"]\n[timecontrol \"40/7200:3600\"]\n\n1. e4");
    Load(lines);
    // The expected record lists the tag values in TInfoRec's member order; PlyCount and WhiteNA
    // give none of them, and BLACKELO and timecontrol are matched despite their case.
    const TInfoRec expected {QStringLiteral("E"), QStringLiteral("S"), QStringLiteral("2"),
        QStringLiteral("2003.05.17"), QStringLiteral("12:00:00"), QStringLiteral("Open"),
        QStringLiteral("C20"), QStringLiteral("W"), QStringLiteral("GM"), QStringLiteral("2100"),
        QStringLiteral("NZ"), QStringLiteral("w@x"), QStringLiteral("w.x"), QStringLiteral("B"),
        QStringLiteral("IM"), QStringLiteral("2050"), QStringLiteral("AU"), QStringLiteral("b@x"),
        QStringLiteral("b.x"), QStringLiteral("An"), QStringLiteral("2003.05.10")};
    EXPECT_EQ(tags.info, expected);
    EXPECT_EQ(tags.timeControl, QStringLiteral("40/7200:3600"));
    // With no SetUp tag, the game starts from the initial position.
    EXPECT_FALSE(tags.setUp);
    EXPECT_TRUE(record.StartsFromInitial);
    EXPECT_EQ(Game(), "e4");
}

TEST_F(PgnLoaderTest, ABadMoveStopsWithItsMessageKeepingTheMovesBefore)
{
    struct Case {
        const char* movetext;
        const char* game;
        const char* message;
    };
    // Each bad move stops the load with exactly one message that ends with the move's text; the
    // moves before it stay, and so does a comment on them.
    const Case cases[] = {
        {"1. e4 e5 2. Nf4 Nc6 3. Bc4", "e4 e5", "M1014 Nf4"},
        {"1. e4 {fine} e5 2. Zz9 Nc6", "e4 {fine} e5", "M1014 Zz9"},
        {"1. e4 e5 2. Ke2 Ke7 3. O-O", "e4 e5 Ke2 Ke7", "M1013 O-O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movetext);
        messages.clear();
        const QString pgn = QStringLiteral("[Event \"E\"]\n") + QString::fromLatin1(c.movetext);
        // Only the Event tag comes before the moves, so each game begins on the line after it.
        const TFeedResult result = Load(pgn.split(u'\n'));
        EXPECT_TRUE(result.stoppedEarly);
        EXPECT_EQ(Game(), c.game);
        EXPECT_EQ(result.plies, record.EndPly - record.StartPly);
        EXPECT_EQ(messages, QStringList {QString::fromLatin1(c.message)});
    }
}

TEST_F(PgnLoaderTest, ResultTokensResignOrAgreeADrawOnlyWhileTheGameGoesOn)
{
    struct Case {
        const char* name;
        const char* movetext;
        const char* game;
    };
    // A result is recorded only for the side to move resigning or for a draw agreed. After "e4 e5"
    // it is White to move, so "1-0" would mean Black lost on its own turn: it is dropped silently.
    // A result after mate is dropped but the last comment stays, and text after a resignation is
    // ignored without a message.
    const Case cases[] = {
        {"Black to move resigns", "1. e4 1-0", "e4 1-0"},
        {"White to move resigns", "1. e4 e5 0-1", "e4 e5 0-1"},
        {"draw agreed", "1. e4 e5 1/2-1/2", "e4 e5 1/2-1/2"},
        {"unfinished", "1. e4 e5 *", "e4 e5"},
        // Black lost on its own move (time, forfeit): nothing to record,
        // and no complaint about the file.
        {"the winner to move", "1. e4 e5 {Black's flag fell} 1-0", "e4 e5 {Black's flag fell}"},
        {"after mate, the last comment stays", "1. f3 e5 2. g4 Qh4# {a fool's mate} 0-1",
            "f3 e5 g4 Qh4# {a fool's mate}"},
        {"nothing after a resignation", "1. e4 1-0 e5 2. Nf3", "e4 1-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        const QString pgn = QStringLiteral("[Event \"E\"]\n") + QString::fromLatin1(c.movetext);
        const TFeedResult result = Load(pgn.split(u'\n'));
        EXPECT_EQ(Game(), c.game);
        EXPECT_FALSE(result.stoppedEarly);
        EXPECT_EQ(messages, QStringList {});
    }
}

TEST_F(PgnLoaderTest, ASetUpGameStartsFromItsFen)
{
    const char* pgn = "[Event \"E\"]\n[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 b - - 0 7\"]\n\n"
                      "7... Kd7 8. e4 Ke6";
    const TFeedResult result = Load(pgn);
    EXPECT_TRUE(tags.setUp);
    EXPECT_FALSE(record.StartsFromInitial);
    // The FEN puts Black to move on move 7, so the first ply is 2 * (7 - 1) + 1 = 13.
    EXPECT_EQ(record.StartPly, 13);
    EXPECT_EQ(Game(), "Kd7 e4 Ke6");
    EXPECT_EQ(result.plies, 3);
    // The start FEN is given back exactly as it was written in the tag.
    EXPECT_EQ(BoardStartFEN(record), QStringLiteral("4k3/8/8/8/8/8/4P3/4K3 b - - 0 7"));
}

TEST_F(PgnLoaderTest, AFenThatCannotStartAGameLeavesAnEmptyStandardGame)
{
    // A move is played first, so the test shows that the earlier game does not survive a failed
    // load.
    Play("d4");
    // An empty board cannot start a game: the load stops early with one message and leaves a
    // standard start with no moves and CurrentPly at -1, where e4 can still be entered.
    const TFeedResult result = Load("[Event \"E\"]\n[FEN \"8/8/8/8/8/8/8/8 w - - 0 1\"]\n1. e4");
    EXPECT_TRUE(result.stoppedEarly);
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Game(), "");
    EXPECT_TRUE(record.StartsFromInitial);
    EXPECT_EQ(record.CurrentPly, -1);
    EXPECT_TRUE(commands.EnterMove(QStringLiteral("e4")));
}

TEST_F(PgnLoaderTest, WrittenGamesReadBackTheSame)
{
    struct Case {
        const char* name;
        const char* fen;
        const char* moves;
        QString timeControl;
    };
    // The cases cover a standard start, a set-up start with Black first, and a game ended by mate,
    // with two kinds of time control and one with none.
    const Case cases[] = {
        {"comments everywhere", StartFen, "e4 e5 Nf3 Nc6 Bb5 a6", QStringLiteral("40/7200:3600")},
        {"set-up start, Black first", "4k3/8/8/8/8/8/4P3/4K3 b - - 3 12", "Kd7 e4 Ke6 e5", {}},
        {"ended by mate", StartFen, "f3 e5 g4 Qh4#", QStringLiteral("300+5")},
    };
    TInfoRec info;
    // The quotes in Event and the backslash in Site test escaping in the tags on the way out and
    // back.
    info.Event = QStringLiteral("Club \"Open\"");
    info.Site = QStringLiteral("C:\\Hall");
    info.Date = QStringLiteral("2026.12.10");
    info.Round = QStringLiteral("3");
    info.White = QStringLiteral("Ann");
    info.Black = QStringLiteral("Bob");
    info.ECO = QStringLiteral("C60");
    info.WhiteELO = QStringLiteral("1500");
    info.BlackTitle = QStringLiteral("FM");
    info.Annotator = QStringLiteral("Cal");
    info.EventDate = QStringLiteral("2026.12.01");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAt(c.fen);
        Play(c.moves);
        // This long comment is written over two lines, yet it must read back as one.
        record.PreGameComment = QStringLiteral("Before the first move, a remark long enough to be cut over "
                                               "two lines of the file when it is written out");
        // Every other ply from StartPly gets a comment holding braces and CRLF, and the ply after
        // it gets two glyphs; all three cases have an even number of plies, so ply + 1 is always a
        // move.
        for (int ply = record.StartPly; ply < record.EndPly; ply += 2) {
            record.EntryFor(ply).Comment = QStringLiteral("remark %1 {on}\r\nthe move").arg(ply);
            record.EntryFor(ply + 1).Nags = {NagBlunder, 18};
        }
        // Braces and line breaks cannot stand inside a PGN comment.
        const std::string written = QString::fromStdString(Game())
                                        .replace(QStringLiteral(" {on}\r\n"), QStringLiteral(" (on) "))
                                        .toStdString();
        // A FEN is written only for a game that does not start from the initial position.
        const QString fen = record.StartsFromInitial ? QString() : BoardStartFEN(record);
        TTextStore store;
        store.StoreBegin(QStringLiteral("game.pgn"));
        // The game is written into the in-memory store, and its lines are then loaded as if they
        // came from a file.
        WritePgnGame(store, record, info, c.timeControl, fen);

        const TFeedResult result = Load(store.Lines());
        EXPECT_FALSE(result.stoppedEarly);
        EXPECT_EQ(Game(), written);
        EXPECT_EQ(tags.info, info);
        EXPECT_EQ(tags.timeControl, c.timeControl);
        EXPECT_EQ(tags.fen, fen);
    }
}

// A host that counts the pauses of a demonstration and has the program
// closing after a number of them.
class TDemoHost : public TTestHost {
public:
    using TTestHost::TTestHost;
    // Each pause of a demonstration is counted, and Terminating reports that the program is
    // closing once pauses reach closeAfter; the default of 1000 is beyond any game used here.
    void MoveDelayPause() override { ++pauses; }
    bool Terminating() const override { return pauses >= closeAfter; }
    int pauses = 0;
    int closeAfter = 1000;
};

// A demonstration gets a record, commands and host of its own, apart from the fixture's.
struct TDemo {
    TGameRecord record;
    TRecordCommands commands {record, host};
    TDemoHost host {record, commands};
    TPgnGameTags tags;

    TFeedResult Load(const char* pgn)
    {
        const QStringList lines = PgnLines(pgn);
        // The Demonstration mode is what makes the load pause and show comments.
        return LoadPgnGameInto(lines, ListPgnGames(lines), 0, commands, host, tags, TGameMode::Demonstration);
    }
};

TEST_F(PgnLoaderTest, ADemonstrationPausesShowsCommentsAndEndsWhenTheProgramCloses)
{
    const char* pgn = "[Event \"E\"]\n1. e4 {centre} e5 2. Nf3 {develops} Nc6 3. Bb5";
    TDemo whole;
    // Five plies are fed with one pause each, and a comment box is shown only for the two moves
    // that carry comments.
    EXPECT_EQ(whole.Load(pgn).plies, 5);
    EXPECT_EQ(whole.host.pauses, 5);
    ASSERT_EQ(whole.host.commentBoxes.size(), 2);
    EXPECT_TRUE(whole.host.commentBoxes[0].endsWith(QStringLiteral("|centre|cancel")));
    EXPECT_TRUE(whole.host.commentBoxes[1].endsWith(QStringLiteral("|develops|cancel")));
    // Ply 2 is Nf3, whose comment is kept in the record as well as shown.
    EXPECT_EQ(whole.record.CommentAt(2), QStringLiteral("develops"));

    TDemo closing;
    closing.host.closeAfter = 2;
    // With the program closing after two pauses, two plies are kept; closing does not count as
    // stopping early, and the comment on ply 0 stays.
    const TFeedResult result = closing.Load(pgn);
    EXPECT_EQ(result.plies, 2);
    EXPECT_FALSE(result.stoppedEarly);
    EXPECT_EQ(closing.record.EndPly, 2);
    EXPECT_EQ(closing.record.CommentAt(0), QStringLiteral("centre"));
}

// The host the benchmark and the fuzzer load through records the moves
// the same way.
TEST_F(PgnLoaderTest, AQuietHostLoadsAsTheWindowDoes)
{
    const QStringList lines
        = PgnLines("[Event \"E\"]\n{Start} 1. e4 {centre} e5 2. Nf3 Nc6 3. Bb5 a6 1/2-1/2");
    TQuietRecordHost quiet;
    const TPgnGameList games = ListPgnGames(lines);
    const TFeedResult result = LoadPgnGameInto(lines, games, 0, quiet.commands, quiet, tags);
    // Six moves and the drawn result make seven plies.
    EXPECT_EQ(result.plies, 7);
    EXPECT_EQ(GameText(quiet.record), "{Start} e4 {centre} e5 Nf3 Nc6 Bb5 a6 1/2-1/2");
    // The agreed draw leaves the quiet host's game over.
    EXPECT_TRUE(quiet.GameOver());
}

} // namespace
