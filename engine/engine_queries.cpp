// The engine interface's queries: game status, moves, lines, board
// images and position states.
#include "engine/attacks.h"
#include "engine/draw_rules.h"
#include "engine/engine_interface.h"
#include "engine/engine_state.h"
#include "engine/movegen.h"
#include "engine/search.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

// A hint value of at least this announces mate; the count is (MateCountBase - value) / 256, so
// 31424 gives 2 and 29824 gives 8.
constexpr int MateAnnounceValue = 29824;
constexpr int MateCountBase = 31936;
constexpr int LostLowerBound = -25500;
// Hint values strictly between the two bounds make the engine resign.
constexpr int LostUpperBound = -2176;
// Counted in half moves.
constexpr int FiftyMoveLimit = 100;

bool AnyLegalMove()
{
    // The stack top is raised by one around move generation, and the scan stops at the first legal
    // move.
    ++Pos.MoveStackTop;
    MovGen();
    const bool inCheck = PlayerInCheck();
    bool found = false;
    for (int i = 0; i < GenBuffer.Count && !found; ++i) {
        found = !IllegalMoveKnowingCheck(GenBuffer.Moves[i], inCheck);
    }
    --Pos.MoveStackTop;
    return found;
}

SquarePair CurrentEnPassantTarget()
{
    // Before any move since set-up, the set-up target is reported unchanged.
    if (Pos.MovesSinceSetup == 0) {
        return ToPair(Pos.EnPassantTarget);
    }
    const EngineMove& last = Pos.Stack(Pos.MoveStackTop);
    // Only a non-special pawn move spanning 32 squares leaves a target, the square midway between:
    // Old 20 and New 52 give 36.
    if (last.Piece == Pawn && !last.Special && std::abs(last.New - last.Old) == 32) {
        return ToPair((last.New + last.Old) / 2);
    }
    // Otherwise the target is the all-zero pair.
    return SquarePair {0, 0};
}

void FillStatus(MoveRecord& record)
{
    int halfMoves = 0;
    int mateCount = 0;
    record.Status = GetGameStatus(halfMoves, mateCount);
    record.HalfMoves = halfMoves;
    record.MateIn = mateCount;
}

} // namespace

MoveStatus GetGameStatus(int& halfMoves, int& mateCount)
{
    halfMoves = 0;
    mateCount = 0;
    if (!EngineStarted()) {
        return StatusNothing;
    }
    // inCheck asks whether the opponent attacks the king of the side to move.
    const bool hasMove = AnyLegalMove();
    const bool inCheck = SquareAttacked(Pos.Opponent, Pos.KingOf(Pos.Player).Square);
    const int reversible = ReversibleCount();
    // The set-up half-move count is added only when the run of reversible moves reaches back to
    // the set-up: with 10 at set-up and 3 moves since, all reversible, the count is 13.
    halfMoves = reversible + (reversible >= Pos.MovesSinceSetup ? Pos.SetupHalfMoves : 0);
    // Mate and stalemate are found first, even before any move since set-up.
    if (!hasMove) {
        return inCheck ? StatusCheckmate : StatusStalemate;
    }
    // With no move made since set-up, the stored set-up status and count are reported instead of
    // the later tests.
    if (Pos.MovesSinceSetup == 0) {
        halfMoves = Pos.SetupHalfMoves;
        return MoveStatus(Pos.SetupStatus);
    }
    if (inCheck) {
        return StatusCheck;
    }
    if (halfMoves >= FiftyMoveLimit) {
        return StatusFiftyMoveDraw;
    }
    if (RepetitionCount(false) >= 3) {
        return StatusRepetitionDraw;
    }
    // The tests run in this order, so a fifty-move or repetition draw hides an announced mate, and
    // an announced mate hides missing mating material.
    if (Engine.HintValue >= MateAnnounceValue) {
        mateCount = (MateCountBase - Engine.HintValue) / 256;
        return StatusMateAnnounced;
    }
    if (!HasMatingMaterial()) {
        return StatusNoMatingMaterial;
    }
    if (Engine.HintValue > LostLowerBound && Engine.HintValue < LostUpperBound) {
        return StatusResigns;
    }
    return StatusNothing;
}

std::uint8_t GetLastMove(MoveRecord& record)
{
    record = MoveRecord {};
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // With no move above the stack bottom, the record keeps only the status and the value.
    if (Pos.MoveStackTop >= MoveStackBottom) {
        record = ToMoveRecord(Pos.Stack(Pos.MoveStackTop));
    }
    FillStatus(record);
    record.Value = Engine.MainValue;
    return CodeDone;
}

std::uint8_t GetHintMove(MoveRecord& record)
{
    record = MoveRecord {};
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // The hint is the first entry of Engine.HintLine.
    record = ToMoveRecord(Engine.HintLine[0]);
    FillStatus(record);
    return CodeDone;
}

std::uint8_t GetMainLine(int& value, MoveRecord* list, int count)
{
    value = 0;
    if (!EngineStarted()) {
        list[0] = MoveRecord {};
        return CodeNotStarted;
    }
    value = Engine.MainValue;
    int n = 0;
    // Copying stops at `count`, at MainLineLength or at the first entry that is not a move, and
    // the terminator follows, so `list` needs count + 1 records.
    for (; n < std::min(count, MainLineLength) && Engine.MainLine[n].IsMove(); ++n) {
        list[n] = ToMoveRecord(Engine.MainLine[n]);
    }
    list[n] = MoveRecord {};
    return CodeDone;
}

std::uint64_t GetNodeCount()
{
    return EngineStarted() ? Engine.NodeCount : 0;
}

int GetSearchDepth()
{
    return EngineStarted() ? Search.MaxDepthIter : 0;
}

int GetRootMovesSearched()
{
    return EngineStarted() ? Search.LegalRootMoves : 0;
}

std::uint8_t GetBoardImage(BoardImage& image)
{
    image = BoardImage {};
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    image = CurrentBoardImage();
    return CodeDone;
}

std::uint8_t GetStartImage(BoardImage& image)
{
    image = BoardImage {};
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    image = Pos.StartImage;
    return CodeDone;
}

std::uint8_t GetPositionState(PositionState& state)
{
    state = PositionState {};
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // CastlingAvailable is called with the stack top raised by one, as for move generation.
    ++Pos.MoveStackTop;
    state.WhiteCastling = CastlingAvailable(White);
    state.BlackCastling = CastlingAvailable(Black);
    --Pos.MoveStackTop;
    state.EnPassant = CurrentEnPassantTarget();
    int halfMoves = 0;
    int mateCount = 0;
    state.Status = GetGameStatus(halfMoves, mateCount);
    state.HalfMoves = halfMoves;
    state.MateIn = mateCount;
    return CodeDone;
}

std::uint8_t GetSetupState(PositionState& state)
{
    // Status and MateIn stay zero; only the set-up rights, target and half-move count are filled.
    state = PositionState {};
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    state.WhiteCastling = Pos.CastlingRights[White];
    state.BlackCastling = Pos.CastlingRights[Black];
    state.EnPassant = ToPair(Pos.EnPassantTarget);
    state.HalfMoves = Pos.SetupHalfMoves;
    return CodeDone;
}

bool ImagesEqual(const BoardImage& a, const BoardImage& b)
{
    // Only the kind and colour of each of the 64 cells count.
    for (int file = 1; file <= 8; ++file) {
        for (int rank = 1; rank <= 8; ++rank) {
            const ImageCell& x = a.At(file, rank);
            const ImageCell& y = b.At(file, rank);
            if (x.Kind != y.Kind || x.Colour != y.Colour) {
                return false;
            }
        }
    }
    return true;
}

bool StatesEqual(const PositionState& a, const PositionState& b)
{
    // Status and MateIn are not compared.
    return a.WhiteCastling == b.WhiteCastling && a.BlackCastling == b.BlackCastling
        && a.EnPassant == b.EnPassant && a.HalfMoves == b.HalfMoves;
}

Colour GetSideToMove()
{
    // White is reported when the engine is not started.
    return EngineStarted() ? Pos.Player : White;
}

} // namespace engine
