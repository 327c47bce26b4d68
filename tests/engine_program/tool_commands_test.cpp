/*
 * Checks the tool commands perft, divide, san and bench by running scripts of command lines
 * through RunScript and reading the printed lines. NodesOf pulls the count from a result line.
 * Each test compares that count with a known leaf total, or with the sum of the per-line counts.
 * Divide and san are followed by a second command on the same position, which shows they left the
 * session's position as it was.
 */
#include "engine/bench_positions.h"
#include "engine/engine_interface.h"
#include "engine/fen.h"
#include "engine_program/game_position.h"
#include "engine_program/move_text.h"
#include "tests/engine_program/session_script.h"

#include <gtest/gtest.h>
#include <numeric>

namespace engine_program::testing {
namespace {

// A position with all four castling rights; its depth-3 perft is 97862 and its depth-2 divide sums
// to 2039.
const std::string Kiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

// Gives 0 for any line not shaped as shown: "nodes" must be the second or third word and be
// followed by a number. For example, "perft nodes 20" gives 20, but "info nodes 20" gives 0 for
// "perft". A missing "nodes" makes at the word count, which the at + 1 check refuses.
std::uint64_t NodesOf(const std::string& line, const std::string& command)
{
    // "<command> [N] nodes <count> ..."
    const std::vector<std::string> words = Words(line);
    const std::size_t at = std::find(words.begin(), words.end(), "nodes") - words.begin();
    const bool shaped = !words.empty() && words[0] == command && at <= 2 && at + 1 < words.size()
        && IsNumber(words[at + 1]);
    return shaped ? std::stoull(words[at + 1]) : 0;
}

TEST(ToolCommands, PerftCountsTheKnownLeaves)
{
    const struct {
        std::string Fen;
        int Depth;
        std::uint64_t Leaves;
    } cases[] = {
        {"", 4, 197281}, // the current position: the initial one
        {Kiwipete, 3, 97862},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 3, 62379},
    };
    for (const auto& c : cases) {
        // An empty Fen leaves the position off the command, so perft counts from the session's
        // current position, the start position in a fresh script.
        const std::string command = "perft " + std::to_string(c.Depth) + (c.Fen.empty() ? "" : " " + c.Fen);
        SCOPED_TRACE(command);
        const std::vector<std::string> out = RunScript({command});
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(NodesOf(out[0], "perft"), c.Leaves) << out[0];
    }
}

// Divide splits the count by first move, and counts from the session's
// position, which it leaves as it was.
TEST(ToolCommands, DivideSplitsByFirstMoveFromTheCurrentPosition)
{
    const std::vector<std::string> out
        = RunScript({"uci", "position fen " + Kiwipete, "divide 2", "go depth 1"});
    // Lines up to "uciok" identify the engine; the per-move lines of the divide begin right after
    // it.
    const auto begin = std::find(out.begin(), out.end(), "uciok") + 1;
    const auto total
        = std::find_if(begin, out.end(), [](const std::string& l) { return l.rfind("divide", 0) == 0; });
    ASSERT_NE(total, out.end());
    // Every line between begin and the "divide" total is one first move with its count.
    EXPECT_EQ(total - begin, 48); // Kiwipete's 48 moves
    std::uint64_t sum = 0;
    for (auto line = begin; line != total; ++line) {
        const std::vector<std::string> words = Words(*line);
        ASSERT_EQ(words.size(), 2u) << *line;
        ASSERT_TRUE(ParseCoordinateMove(words[0]) && IsNumber(words[1])) << *line;
        sum += std::stoull(words[1]);
    }
    // The per-move counts must add up to the total that the "divide" line reports.
    EXPECT_EQ(sum, 2039u);
    EXPECT_EQ(NodesOf(*total, "divide"), 2039u);
    // The search afterwards is Kiwipete's.
    const std::vector<std::string> best = LinesStartingWith(out, "bestmove ");
    ASSERT_EQ(best.size(), 1u);
    GamePosition position;
    ASSERT_TRUE(position.SetFen(Kiwipete));
    // substr(9) drops "bestmove " and SplitCommand keeps the first word. A legal move in Kiwipete
    // shows that divide did not move the position.
    EXPECT_EQ(position.PlayMove(SplitCommand(best[0].substr(9)).Word), engine::CodeDone) << best[0];
}

// Lines in standard notation, from the session's position, which stays.
TEST(ToolCommands, SanWritesLinesInStandardNotation)
{
    const struct {
        const char* name;
        std::string fen;
        std::string moves;
        std::string line;
    } cases[] = {
        {"opening with castling", "", "e2e4 e7e5 g1f3 b8c6 f1c4 g8f6 e1g1", "san e4 e5 Nf3 Nc6 Bc4 Nf6 O-O"},
        {"both castlings and a check", "r3k3/8/8/8/8/8/8/R3K2R w KQq - 0 1", "e1g1 e8c8 a1a8",
            "san O-O O-O-O Ra8+"},
        {"capture with check", "3rk3/8/8/8/8/8/8/3RK3 w - - 0 1", "d1d8", "san Rxd8+"},
        {"origin by file", "4k3/8/8/8/8/5N2/8/1N2K3 w - - 0 1", "b1d2", "san Nbd2"},
        {"origin by rank", "4k3/8/8/R7/8/8/8/R3K3 w - - 0 1", "a1a3", "san R1a3"},
        {"origin by square", "4k3/8/8/8/1N3N2/8/1N6/4K3 w - - 0 1", "b4d3", "san Nb4d3"},
        {"en passant", "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1", "e5d6", "san exd6"},
        {"promotion with mate", "k7/2P5/1K6/8/8/8/8/8 w - - 0 1", "c7c8q", "san c8=Q#"},
        {"under-promotion with capture", "1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", "san axb8=N"},
        {"stops at an illegal move", "", "e2e4 e2e4 d7d5", "san e4"},
        {"nothing to write", "", "", "san"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string position = c.fen.empty() ? "position startpos" : "position fen " + c.fen;
        // Filtering on "san" drops "uciok" and the identification lines, leaving only the two
        // answers.
        const std::vector<std::string> out
            = LinesStartingWith(RunScript({"uci", position, "san " + c.moves, "san " + c.moves}), "san");
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0], c.line);
        // The second line shows the first left the position as it was.
        EXPECT_EQ(out[1], c.line);
    }
}

TEST(ToolCommands, RefusesBadDepthsAndPositions)
{
    const std::vector<std::string> out
        = RunScript({"perft", "perft 0", "perft 11", "perft two", "divide 3 not/a/fen w - - 0 1", "perft 1"});
    // A missing depth and a non-number depth get the same error as an out-of-range one. The bad
    // FEN is refused with its own error because its depth of 3 is accepted.
    const std::vector<std::string> expected = {"Error (depth must be 1 to 10): perft",
        "Error (depth must be 1 to 10): perft 0", "Error (depth must be 1 to 10): perft 11",
        "Error (depth must be 1 to 10): perft two", "Error (illegal position): divide 3 not/a/fen w - - 0 1"};
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(out.begin(), out.begin() + 5), expected);
    // A later "perft 1" from the start still counts 20 moves, so the refusals changed nothing.
    EXPECT_EQ(NodesOf(out[5], "perft"), 20u);
}

// The bench prints the same fingerprint as the engine benchmark.
TEST(ToolCommands, BenchPrintsTheEnginesFingerprint)
{
    const std::vector<std::string> out = RunScript({"bench"});
    // One line for each bench position, then the bench total, then the fingerprint.
    ASSERT_EQ(out.size(), std::size_t(engine::BenchPositionCount + 2));
    std::uint64_t sum = 0;
    for (int i = 0; i < engine::BenchPositionCount; ++i) {
        sum += NodesOf(out[std::size_t(i)], "position");
    }
    // The bench total must equal the sum of the per-position counts read above.
    EXPECT_EQ(NodesOf(out[std::size_t(engine::BenchPositionCount)], "bench"), sum);
    EXPECT_EQ(out.back(), "fingerprint " + std::to_string(engine::SearchFingerprint()));
}

} // namespace
} // namespace engine_program::testing
