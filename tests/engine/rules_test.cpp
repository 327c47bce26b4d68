/*
 * Checks the engine's rules on the global position Pos: castling, promotion and en passant
 * generation, CheckMove's matching of a partly given move, the check tests, the reversible-move
 * and repetition counts, mating material, and the reach-map capture finder. Each test loads a FEN
 * with SetBoardFromFen, plays moves with Play or MakeMove, and reads the result from Generate or a
 * rules call. SwapSides reruns a check for the other colour.
 */
#include "engine/attacks.h"
#include "engine/draw_rules.h"
#include "engine/movegen.h"
#include "tests/engine/fen.h"
#include "tests/engine/perft_cases.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace engine::testing {
namespace {

SquareIndex Sq(const char* name)
{
    return ParseSquareName(name);
}

std::vector<EngineMove> Generate()
{
    // The generator runs one level above the current stack top, and the top is restored so the
    // position's stack ends where it began; the moves are then copied out of the global GenBuffer
    // into a vector the caller owns.
    ++Pos.MoveStackTop;
    MovGen();
    --Pos.MoveStackTop;
    return {GenBuffer.Moves, GenBuffer.Moves + GenBuffer.Count};
}

// Plays a reversible or ordinary move as a game move.
void Play(const char* from, const char* to)
{
    const Cell& cell = Pos.Board[Sq(from)];
    // The fields are destination, origin, a zero third field, moving kind and captured kind. With
    // no flags set, castling, en passant and promotion cannot be played this way.
    const EngineMove move {Sq(to), Sq(from), 0, cell.Kind, Pos.Board[Sq(to)].Kind};
    Pos.Stack(Pos.MoveStackTop + 1) = move;
    // The move is first put in the slot above the stack top, the slot it takes when played.
    DoMove(move);
}

std::uint8_t CastlingGenerated()
{
    std::uint8_t bits = 0;
    for (const EngineMove& move : Generate()) {
        if (move.IsCastling()) {
            // The side is told by the king's direction: e1 to g1 moves to a higher square, so it
            // is short; e1 to c1 is long.
            bits |= move.New > move.Old ? CastleShort : CastleLong;
        }
    }
    return bits;
}

TEST(EngineMoveGeneration, CastlingOnlyWhenEveryConditionHolds)
{
    struct Case {
        const char* Name;
        const char* Fen;
        std::uint8_t Expected;
    };
    // "Passes" puts a rook on f4 over f1 and "lands" puts one on g4 over g1, so only short
    // castling is lost. A rook on b8 attacks b1, which the king never crosses, so long castling
    // stays.
    const Case cases[] = {
        {"both open", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", CastleShort | CastleLong},
        {"king in check", "r3k2r/8/8/8/4r3/8/8/R3K2R w KQ - 0 1", 0},
        {"passes an attacked square", "r3k2r/8/8/8/5r2/8/8/R3K2R w KQ - 0 1", CastleLong},
        {"lands on an attacked square", "r3k2r/8/8/8/6r1/8/8/R3K2R w KQ - 0 1", CastleLong},
        {"b-file square occupied", "r3k2r/8/8/8/8/8/8/RN2K2R w KQ - 0 1", CastleShort},
        {"b-file square attacked but empty", "1r2k2r/8/8/8/8/8/8/R3K2R w KQ - 0 1", CastleShort | CastleLong},
        {"right not given", "r3k2r/8/8/8/8/8/8/R3K2R w K - 0 1", CastleShort},
        {"black side", "r3k2r/8/8/8/8/8/8/R3K2R b kq - 0 1", CastleShort | CastleLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetBoardFromFen(c.Fen);
        EXPECT_EQ(CastlingGenerated(), c.Expected);
    }
}

TEST(EngineMoveGeneration, NoCastlingAfterKingOrRookReturnsHome)
{
    SetBoardFromFen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1");
    // White's king goes away and back, and so does black's h-rook. White loses both castlings and
    // black only the short one, which SwapSides then shows.
    Play("e1", "f1");
    Play("h8", "g8");
    Play("f1", "e1");
    Play("g8", "h8");
    EXPECT_EQ(CastlingGenerated(), 0);
    SwapSides();
    EXPECT_EQ(CastlingGenerated(), CastleLong);
}

TEST(EngineMoveGeneration, PawnCaptureOntoLastRankGivesFourPromotions)
{
    SetBoardFromFen("3r3k/4P3/8/8/8/8/8/4K3 w - - 0 1");
    std::vector<PieceKind> capturePromotions;
    for (const EngineMove& move : Generate()) {
        if (move.New == Sq("d8")) {
            EXPECT_EQ(move.Captured, Rook);
            capturePromotions.push_back(PieceKind(move.Piece));
        }
    }
    // The capture of the d8 rook comes as four moves whose Piece field is the new kind, in this
    // order; the plain push to e8 is filtered out by destination.
    EXPECT_EQ(capturePromotions, (std::vector<PieceKind> {Queen, Rook, Bishop, Knight}));
}

TEST(EngineMoveGeneration, EnPassantFromSetupTargetOnlyBeforeTheFirstMove)
{
    const auto hasEnPassant = [] {
        for (const EngineMove& move : Generate()) {
            if (move.IsEnPassant()) {
                return true;
            }
        }
        return false;
    };
    SetBoardFromFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1");
    EXPECT_TRUE(hasEnPassant());
    // Two king moves use up the set-up target, so only the double step just played can be taken en
    // passant.
    Play("e1", "d1");
    Play("e8", "d8");
    EXPECT_FALSE(hasEnPassant());

    SetBoardFromFen("4k3/3p4/8/4P3/8/8/8/4K3 b - - 0 1");
    Play("d7", "d5");
    EXPECT_TRUE(hasEnPassant());

    // A set-up target with no pawn behind it is ignored rather than
    // producing a capture of nothing.
    SetBoardFromFen("4k3/8/8/4P3/8/8/8/4K3 w - d6 0 1");
    EXPECT_FALSE(hasEnPassant());
}

TEST(EngineMoveGeneration, CheckMoveFindsTheOneMatchingMove)
{
    struct Case {
        const char* Name;
        const char* Fen;
        EngineMove Pattern;
        std::uint8_t Code;
        std::uint8_t KeptPiece;
    };
    // An OffBoard origin and an Empty piece leave those fields open. The f3 case fits both the f2
    // pawn and the g1 knight, and the pawn is kept. The pinned bishop still ends up in KeepMove,
    // and a promotion's Piece field names the new piece.
    const Case cases[] = {
        {"destination only prefers the pawn", StartFen, {Sq("f3"), OffBoard, 0, Empty, 0}, CodeDone, Pawn},
        {"two knights reach the square", "4k3/8/8/8/8/8/8/1N2KN2 w - - 0 1",
            {Sq("d2"), OffBoard, 0, Knight, 0}, CodeAmbiguous, Knight},
        {"pinned bishop", "4k3/4r3/8/8/8/8/4B3/4K3 w - - 0 1", {Sq("d3"), Sq("e2"), 0, Bishop, 0},
            CodeLeavesKingInCheck, Bishop},
        {"nothing matches", StartFen, {Sq("e5"), OffBoard, 0, Empty, 0}, CodeNoSuchMove, Empty},
        {"promotion asked by the new piece", "7k/4P3/8/8/8/8/8/4K3 w - - 0 1",
            {Sq("e8"), Sq("e7"), 0, Rook, 0}, CodeDone, Rook},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetBoardFromFen(c.Fen);
        const BoardImage before = CurrentBoardImage();
        EXPECT_EQ(CheckMove(c.Pattern), c.Code);
        // With two knights matching, KeepMove's piece says nothing about which one, so it is not
        // checked.
        if (c.Code != CodeAmbiguous) {
            EXPECT_EQ(KeepMove.Piece, c.KeptPiece);
        }
        const BoardImage after = CurrentBoardImage();
        // Whatever the code, CheckMove must leave the board byte for byte as it was and the move
        // stack empty.
        EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
        EXPECT_EQ(Pos.MoveStackTop, -1);
    }
}

// The search's check test against the plain one, for every move of
// positions full of discovered, castling, en passant, promotion and
// along-the-line checks, and of the bench-like middlegames.
TEST(EngineMoveGeneration, CheckTestAgreesWithTheBoardAfterEveryMove)
{
    const char* fens[] = {
        "4k3/8/8/8/4N3/8/8/4R1K1 w - - 0 1", // knight off the rook's file
        "3k4/8/8/8/8/8/8/R3K3 w Q - 0 1", // the castling rook checks
        "5k2/8/8/8/8/8/8/4K2R w K - 0 1", // short castling checks on f-file
        "8/8/8/K2pP2k/8/8/8/8 w - d6 0 1", // en passant opens the rank
        "k7/4P3/8/8/8/8/8/4K3 w - - 0 1", // promotions, one through the origin
        "4k3/8/8/3R4/8/8/8/4K3 w - - 0 1", // nothing hidden
        "k7/8/8/3B4/8/5Q2/8/K7 w - - 0 1", // bishop in front of the queen
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    };
    int checks = 0;
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        SetBoardFromFen(fen);
        for (const EngineMove& move : Generate()) {
            // MayGiveCheck is asked before the move is made; it may say yes for a quiet move but
            // must never miss a real check.
            const bool mayCheck = MayGiveCheck(move);
            MakeMove(move);
            // The plain reference: an attack test on the enemy king's square, made on the board
            // after the move.
            const bool checked = SquareAttacked(Pos.Player, Pos.KingOf(Pos.Opponent).Square);
            EXPECT_EQ(MoveGivesCheck(move), checked) << SquareName(move.Old) << SquareName(move.New);
            EXPECT_TRUE(mayCheck || !checked) << SquareName(move.Old) << SquareName(move.New);
            UnmakeMove(move);
            checks += checked;
        }
    }
    // Makes sure the positions really give checks, so the agreement above is not vacuous.
    EXPECT_GT(checks, 20);
}

TEST(EngineDrawRules, ReversibleCountStopsAtPawnMovesAndSetup)
{
    SetBoardFromFen(StartFen);
    Play("g1", "f3");
    Play("g8", "f6");
    // Two knight moves from the start; then the pawn move resets the count, so only Nc6 is
    // counted.
    EXPECT_EQ(ReversibleCount(), 2);
    Play("e2", "e4");
    Play("b8", "c6");
    EXPECT_EQ(ReversibleCount(), 1);
}

TEST(EngineDrawRules, RepetitionFollowsEachPiece)
{
    SetBoardFromFen(StartFen);
    for (int round = 1; round <= 2; ++round) {
        Play("g1", "f3");
        Play("g8", "f6");
        Play("f3", "g1");
        Play("f6", "g8");
        // Each return to the start adds one to RepetitionCount(false), giving 2 then 3, while
        // RepetitionCount(true) stays at 2 in both rounds.
        EXPECT_EQ(RepetitionCount(false), round + 1);
        EXPECT_EQ(RepetitionCount(true), 2);
    }
    Play("e2", "e4");
    EXPECT_EQ(RepetitionCount(true), 1);
    EXPECT_EQ(RepetitionCount(false), 1);

    // The two rooks end on each other's squares: same picture, other pieces.
    SetBoardFromFen("7k/8/8/8/8/8/8/RR4K1 w - - 0 1");
    // Rook a1 goes a2, b2, b1 and rook b1 goes to a1, with black's king shuffling h8 to g8 and
    // back.
    const char* tour[][2] = {{"a1", "a2"}, {"h8", "g8"}, {"b1", "a1"}, {"g8", "h8"}, {"a2", "b2"},
        {"h8", "g8"}, {"b2", "b1"}, {"g8", "h8"}};
    for (const auto& step : tour) {
        Play(step[0], step[1]);
    }
    // The picture is back to the set-up one, yet the count is 1 because the rooks have traded
    // squares.
    EXPECT_EQ(RepetitionCount(false), 1);
}

TEST(EngineDrawRules, MatingMaterial)
{
    struct Case {
        const char* Fen;
        bool Expected;
    };
    // Bishops on c1 and f1 stand on opposite colours and on d1 and f1 on the same colour; both
    // count as mating material. Two knights against a bare king do not, but they do against a king
    // with a bishop.
    const Case cases[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/3NKN2 w - - 0 1", false},
        {"4k3/8/8/8/8/8/8/3NKB2 w - - 0 1", true},
        {"4k3/8/8/8/8/8/8/2B1KB2 w - - 0 1", true},
        {"4k3/8/8/8/8/8/8/3BKB2 w - - 0 1", true},
        {"4kb2/8/8/8/8/8/8/4K3 w - - 0 1", false},
        {"4kb2/8/8/8/8/8/8/3NKN2 w - - 0 1", true},
        {"4k3/8/8/8/8/8/8/2NNKN2 w - - 0 1", true},
        {"4k3/7p/8/8/8/8/8/4K3 w - - 0 1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Fen);
        SetBoardFromFen(c.Fen);
        EXPECT_EQ(HasMatingMaterial(), c.Expected);
    }
}

// The search finds the pieces that reach each victim from one map of the
// board; it must give the same captures, in the same order, as asking
// every piece, for both sides, with promoted pieces and pins about.
TEST(EngineRules, CapturesFromTheReachMapMatchThePieceByPieceTest)
{
    // Both perft sets come mirrored, and the last position crowds four queens onto one victim.
    for (const char* fen : {Kiwipete, PerftEndgame, PerftPromotions, PerftPromotionsMirrored,
             PerftDiscoveries, PerftMiddlegame, "4k3/8/8/3q4/2Q1Q3/3Q4/8/4K3 w - - 0 1"}) {
        SCOPED_TRACE(fen);
        SetBoardFromFen(fen);
        for (int side = 0; side < 2; ++side) {
            std::uint16_t reach[128];
            // One map of the board for the side now moving, indexed by square; the second
            // AddCapturesOf takes the victim's entry instead of asking each piece.
            MapPieceReach(reach);
            // PieceLast is the last valid index, hence the <=.
            for (int index = 0; index <= Pos.PieceLast[Pos.Opponent]; ++index) {
                const ListEntry& victim = Pos.PieceList[Pos.Opponent][index];
                EngineMove asked[32];
                EngineMove mapped[32];
                MoveSink byPiece {asked, 32};
                MoveSink byMap {mapped, 32};
                AddCapturesOf(victim.Square, byPiece);
                AddCapturesOf(victim.Square, reach[victim.Square], byMap);
                ASSERT_EQ(byMap.Count, byPiece.Count) << SquareName(victim.Square);
                // Equal counts are asserted first, so this compares the same number of moves in
                // the same order.
                EXPECT_TRUE(std::equal(mapped, mapped + byMap.Count, asked)) << SquareName(victim.Square);
            }
            // Swapping twice runs the loop for both colours and leaves the side to move as set up.
            SwapSides();
        }
    }
}

} // namespace
} // namespace engine::testing
