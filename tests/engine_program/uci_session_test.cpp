#include "engine/engine_state.h"
#include "engine/search.h"
#include "engine/fen.h"
#include "engine_program/game_position.h"
#include "engine_program/move_text.h"
#include "engine_program/playing_level.h"
#include "engine_program/strength_ladder.h"
#include "engine_program/uci_session.h"
#include "tests/engine_program/session_script.h"

#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace engine_program::testing {
namespace {

const std::string MateInOne = "6k1/5ppp/8/8/8/8/8/R5K1 w - - 0 1";

// The move of a "bestmove" line, checked for legality in `fen` after `moves`.
bool IsLegalBestMove(
    const std::string& line, const std::string& fen, std::initializer_list<const char*> moves = {})
{
    const CommandLine words = SplitCommand(line);
    if (words.Word != "bestmove") {
        return false;
    }
    GamePosition position;
    if (!position.SetFen(fen)) {
        return false;
    }
    for (const char* move : moves) {
        position.PlayMove(move);
    }
    return position.PlayMove(SplitCommand(words.Argument).Word) == engine::CodeDone;
}

TEST(UciSession, IdentifiesItselfWithItsOptions)
{
    const std::vector<std::string> out = RunScript({"uci", "isready", "quit"});
    const std::vector<std::string> expected = {"id name Chess Quarvel",
        "id author the Chess Quarvel developers", "option name OwnBook type check default true",
        "option name Depth type spin default 23 min 1 max 23",
        "option name Level type spin default 23 min -10 max 23", "option name ExtendedSearch type check default false",
        "option name UCI_LimitStrength type check default false",
        "option name UCI_Elo type spin default " + std::to_string(StrongestLadderElo()) + " min "
            + std::to_string(WeakestLadderElo()) + " max " + std::to_string(StrongestLadderElo()),
        "option name Seed type spin default 0 min 0 max 2147483647", "uciok", "readyok"};
    EXPECT_EQ(out, expected);
}

// The Level option sets the window's playing levels: the depth of the
// search and how long the opening library is used. With UCI_LimitStrength
// the rating asked for picks the level from the measured ladder. Only the
// top level may use the extended search, and only when its option asks for it.
TEST(UciSession, LevelOptionsSetDepthBookAndSearch)
{
    const std::span<const LadderRung> ladder = StrengthLadder();
    const LadderRung weakest = ladder.front();
    const LadderRung second = ladder[1];
    const LadderRung strongest = ladder.back();
    const struct {
        std::vector<std::string> Options;
        int Depth;
        int BookPlies;
        bool Extended;
    } cases[] = {
        {{"Level value 5"}, 5, 14, false},
        {{"Level value 0"}, 1, 4, false},
        {{"Level value -7"}, 1, 4, false},
        {{"Level value 99"}, 23, 50, false}, // clamped into -10..23
        {{"Level value -99"}, 1, 4, false},
        {{"ExtendedSearch value true"}, 23, 50, true},
        {{"ExtendedSearch value true", "Level value 22"}, 22, 48, false},
        {{"UCI_LimitStrength value true", "UCI_Elo value " + std::to_string(second.Elo)},
            LevelDepth(second.Level), LevelBookPlies(second.Level), false},
        {{"UCI_Elo value " + std::to_string(second.Elo + 1), "UCI_LimitStrength value true"},
            LevelDepth(second.Level), LevelBookPlies(second.Level), false},
        {{"UCI_LimitStrength value true", "UCI_Elo value 0"}, LevelDepth(weakest.Level),
            LevelBookPlies(weakest.Level), false},
        {{"ExtendedSearch value true", "UCI_LimitStrength value true", "UCI_Elo value 99999"},
            LevelDepth(strongest.Level), LevelBookPlies(strongest.Level), strongest.Level == StrongestLevel},
        {{"UCI_Elo value 0", "Level value 4"}, 4, 12, false},
        {{"UCI_LimitStrength value true", "UCI_LimitStrength value false", "Level value 3"}, 3, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Options.back());
        std::ostringstream stream;
        Output out(stream);
        UciSession session(out);
        session.HandleLine("uci");
        for (const std::string& option : c.Options) {
            session.HandleLine("setoption name " + option);
        }
        session.HandleLine("position startpos");
        session.HandleLine("go infinite");
        EXPECT_EQ(engine::Engine.MaxDepth, c.Depth);
        EXPECT_EQ(engine::Engine.BookPlies, c.BookPlies);
        EXPECT_EQ(engine::Search.Extended, c.Extended);
        ASSERT_TRUE(session.HandleWhileBusy("stop"));
        while (session.Busy()) {
            session.Step();
        }
        EXPECT_EQ(LinesStartingWith(SplitLines(stream.str()), "info string").size(), 0u);
    }
    const std::vector<std::string> out = RunScript({"uci", "setoption name Level value strong",
        "setoption name level value 3", "setoption name UCI_Elo value high",
        "setoption name UCI_LimitStrength value yes"});
    EXPECT_TRUE(Contains(out, "info string unknown option or value: Level value strong"));
    EXPECT_EQ(LinesStartingWith(out, "info string").size(), 3u); // names in any case
}

// "depth" is the iteration searched, however long the line it found.
TEST(UciSession, ReportsTheDepthSearched)
{
    for (const char* position : {"startpos", "fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"}) {
        SCOPED_TRACE(position);
        const std::vector<std::string> out
            = RunScript({"uci", "setoption name ExtendedSearch value false", "position " + std::string(position),
                "go depth 4"});
        int last = 0;
        for (const std::string& line : LinesStartingWith(out, "info depth ")) {
            const int depth = std::stoi(Words(line)[2]);
            EXPECT_GE(depth, last) << line;
            EXPECT_LE(depth, 4) << line;
            last = depth;
        }
        EXPECT_EQ(last, 4);
    }
}

// At level -10 every move is a random legal one: the same position gets
// many different answers.
TEST(UciSession, WeakestLevelPlaysRandomMoves)
{
    std::set<std::string> answers;
    for (int game = 0; game < 12; ++game) {
        const std::vector<std::string> out
            = RunScript({"uci", "setoption name Level value -10", "position startpos", "go depth 1"});
        const std::vector<std::string> best = LinesStartingWith(out, "bestmove");
        ASSERT_EQ(best.size(), 1u);
        EXPECT_TRUE(IsLegalBestMove(best[0], engine::StartFen)) << best[0];
        answers.insert(best[0]);
    }
    EXPECT_GE(answers.size(), 4u);
}

// Every kind of "go" ends in exactly one legal "bestmove".
TEST(UciSession, AnswersEachKindOfGoWithOneLegalMove)
{
    const char* const goCommands[] = {"go depth 3", "go movetime 50", "go wtime 2000 btime 2000",
        "go wtime 500 btime 9000 winc 100 binc 100", "go wtime 3000 btime 3000 movestogo 5",
        "go nodes 5 depth 2"};
    for (const char* go : goCommands) {
        SCOPED_TRACE(go);
        const std::vector<std::string> out = RunScript({"uci", "position startpos moves e2e4 c7c5", go});
        const std::vector<std::string> best = LinesStartingWith(out, "bestmove");
        ASSERT_EQ(best.size(), 1u);
        EXPECT_TRUE(IsLegalBestMove(best[0], engine::StartFen, {"e2e4", "c7c5"})) << best[0];
        EXPECT_FALSE(LinesStartingWith(out, "info depth").empty());
    }
}

TEST(UciSession, ReportsMatesAndPositionsWithoutAMove)
{
    std::vector<std::string> out = RunScript({"uci", "position fen " + MateInOne, "go depth 4"});
    EXPECT_TRUE(Contains(out, "bestmove a1a8")) << out.back();
    const std::vector<std::string> info = LinesStartingWith(out, "info depth");
    ASSERT_FALSE(info.empty());
    EXPECT_NE(info.back().find(" score mate 1 "), std::string::npos) << info.back();
    EXPECT_NE(info.back().find(" pv a1a8"), std::string::npos) << info.back();

    out = RunScript({"uci", "position fen " + MateInOne + " moves a1a8", "go depth 2"});
    EXPECT_EQ(LinesStartingWith(out, "bestmove"), std::vector<std::string> {"bestmove 0000"});
}

// Bad input is reported as "info string" and the engine keeps the last
// good position.
TEST(UciSession, ReportsBadInputAndKeepsWorking)
{
    const std::vector<std::string> out
        = RunScript({"uci", "position startpos moves e2e4", "position fen 8/8/8/8 w - - 0 1",
            "position fen rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 moves e2e4 e7e4 d2d4",
            "position sideways", "setoption name Colour value blue", "setoption name Depth value deep",
            "setoption", "frobnicate now", std::string(MaxLineLength + 1, 'p'), "go depth 2"});
    const std::vector<std::string> info = LinesStartingWith(out, "info string");
    ASSERT_EQ(info.size(), 8u);
    EXPECT_EQ(info[0], "info string invalid position: fen 8/8/8/8 w - - 0 1");
    EXPECT_EQ(info[1], "info string illegal move: e7e4");
    EXPECT_EQ(info[6], "info string unknown command: frobnicate now");
    EXPECT_EQ(info[7].rfind("info string line too long", 0), 0u);
    // The position stopped before the illegal move: Black to move after e2e4.
    const std::vector<std::string> best = LinesStartingWith(out, "bestmove");
    ASSERT_EQ(best.size(), 1u);
    EXPECT_TRUE(IsLegalBestMove(best[0], engine::StartFen, {"e2e4"})) << best[0];
}

TEST(UciSession, InfiniteSearchAnswersOnlyAfterStop)
{
    // A mate in one ends the search at once; the answer still waits.
    std::vector<std::string> out
        = RunScript({"uci", "position fen " + MateInOne, "go infinite", "isready", "stop"});
    const auto ready = std::find(out.begin(), out.end(), "readyok");
    const auto best = std::find(out.begin(), out.end(), "bestmove a1a8");
    ASSERT_NE(ready, out.end());
    EXPECT_LT(ready, best);

    // A long search is cut short by "stop" and answers once.
    out = RunScript({"uci", "position startpos", "go infinite", "stop", "isready"});
    EXPECT_EQ(LinesStartingWith(out, "bestmove").size(), 1u);
    EXPECT_TRUE(Contains(out, "readyok"));

    // Without "stop", the end of input ends the search too.
    out = RunScript({"uci", "position startpos", "go infinite"});
    EXPECT_EQ(LinesStartingWith(out, "bestmove").size(), 1u);

    // "quit" ends the program at once, without an answer.
    out = RunScript({"uci", "position startpos", "go infinite", "quit", "isready"});
    EXPECT_TRUE(LinesStartingWith(out, "bestmove").empty());
    EXPECT_FALSE(Contains(out, "readyok"));
}

// The engine does not offer pondering, but a GUI that ponders anyway gets
// its move within the clock it sent once the ponder move is played.
TEST(UciSession, PonderHitTurnsTheSearchIntoATimedOne)
{
    std::ostringstream stream;
    Output out(stream);
    UciSession session(out);
    session.HandleLine("position startpos moves e2e4 e7e5");
    session.HandleLine("go ponder wtime 1000 btime 1000");
    for (int slice = 0; slice < 5; ++slice) {
        session.Step();
    }
    ASSERT_TRUE(session.Busy());
    ASSERT_TRUE(session.HandleWhileBusy("ponderhit"));
    // An infinite search would use up all these slices (about a minute).
    for (int slice = 0; slice < 1000 && session.Busy(); ++slice) {
        session.Step();
    }
    EXPECT_FALSE(session.Busy());
    EXPECT_EQ(LinesStartingWith(SplitLines(stream.str()), "bestmove ").size(), 1u);
}

// The engine plays its move on its own board; a second "go" without a
// new position must search the same position again.
TEST(UciSession, SearchesTheSamePositionAgainWithoutANewOne)
{
    const std::vector<std::string> out = RunScript(
        {"uci", "setoption name Depth value 2", "position startpos moves g1f3", "go", "stop", "go depth 3"});
    const std::vector<std::string> best = LinesStartingWith(out, "bestmove");
    ASSERT_EQ(best.size(), 2u);
    for (const std::string& line : best) {
        EXPECT_TRUE(IsLegalBestMove(line, engine::StartFen, {"g1f3"})) << line;
    }
}

} // namespace
} // namespace engine_program::testing
