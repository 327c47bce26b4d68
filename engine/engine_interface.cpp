/*
 * Implements the engine interface on top of the shared globals Pos, Engine and Search: set-up and
 * life cycle, move entry and lookup by pattern, and control of thinking. ResetEngine sets
 * Engine.Tag to StartedTag and CloseEngine clears it to 0. Nearly every other operation first
 * checks EngineStarted and otherwise returns CodeNotStarted or an empty result. Move patterns
 * become EngineMove values whose off-board squares and Empty piece act as wildcards, and these go
 * to CheckMove or are matched against MovGen's output. The thinking operations only set timers and
 * send a message to the engine task, and GetEngineState reads its flags back.
 */
#include "engine/engine_interface.h"

#include "engine/attacks.h"
#include "engine/engine_state.h"
#include "engine/engine_task.h"
#include "engine/movegen.h"
#include "engine/search.h"

#include <algorithm>

namespace engine {

// Global settings and results of the engine; ResetEngine replaces it with a default-constructed
// value.
TEngine Engine;

namespace {

// A coordinate of 0 on either axis makes the whole square a wildcard: file 5 with rank 0 gives
// OffBoard, not a filter on file 5 alone.
SquareIndex PatternSquare(std::uint8_t file, std::uint8_t rank)
{
    return file == 0 || rank == 0 ? OffBoard : FromPair(SquarePair {file, rank});
}

// The destination goes first and the origin second; the remaining fields are zero and Empty, so
// Matches compares only the piece and the two squares.
EngineMove PatternMove(const MovePattern& pattern)
{
    return EngineMove {PatternSquare(pattern.DestFile, pattern.DestRank),
        PatternSquare(pattern.OriginFile, pattern.OriginRank), 0, pattern.Piece, Empty};
}

// Each part of the pattern that is Empty or off board matches anything, so a pattern with no piece
// and no squares accepts every move.
bool Matches(const EngineMove& move, const EngineMove& pattern)
{
    return (pattern.Piece == Empty || pattern.Piece == move.Piece)
        && (!OnBoard(pattern.New) || pattern.New == move.New)
        && (!OnBoard(pattern.Old) || pattern.Old == move.Old);
}

} // namespace

// Any engine task is released before Pos, Engine and Search are replaced, and a new one is created
// only at the end, once the position and settings are all in place.
void ResetEngine(const BoardImage* image, const PositionState* state)
{
    ReleaseEngineTask();
    Pos = TPosition {};
    Engine = TEngine {};
    const bool extended = Search.Extended; // a setting of the program, not of the game
    Search = TSearch {};
    Search.Extended = extended;
    Engine.Tag = StartedTag;
    Engine.MaxDepth = DeepestSearch;
    SetupEngineBoard(image);
    // Taken after SetupEngineBoard, so GetStartImage returns the position as set up, before any
    // move.
    Pos.StartImage = CurrentBoardImage();
    if (state != nullptr) {
        // Only the long and short castling bits of the given rights are kept.
        Pos.CastlingRights[White] = state->WhiteCastling & (CastleLong | CastleShort);
        Pos.CastlingRights[Black] = state->BlackCastling & (CastleLong | CastleShort);
        Pos.EnPassantTarget = FromPair(state->EnPassant);
        Pos.SetupStatus = state->Status;
        Pos.SetupHalfMoves = state->HalfMoves;
    } else {
        // Without a state both sides may castle both ways and no en passant target is set;
        // SetupStatus and SetupHalfMoves keep their TPosition defaults.
        Pos.CastlingRights[White] = Pos.CastlingRights[Black] = CastleLong | CastleShort;
        Pos.EnPassantTarget = OffBoard;
    }
    // White always moves first after a reset; SetSideToMove can change it afterwards.
    Pos.Player = White;
    Pos.Opponent = Black;
    ResetMoveStack();
    Pos.Stack(-1).Captured = 1; // marks the set-up point for the opening library
    Engine.BookPlies = DefaultBookPlies;
    Engine.MoveTimer.SetLimit(DefaultMoveTicks);
    CreateEngineTask();
}

void CloseEngine()
{
    if (!EngineStarted()) {
        return;
    }
    ReleaseEngineTask();
    Engine.Tag = 0;
}

std::uint8_t SetSideToMove(Colour colour)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // Only the low bit of `colour` is used, and Opponent is kept as the other side.
    Pos.Player = Colour(colour & 1);
    Pos.Opponent = Other(Pos.Player);
    return CodeDone;
}

std::uint8_t SetMaxDepth(int depth)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // Out-of-range depths are clamped, so 0 becomes 1 and 50 becomes DeepestSearch.
    Engine.MaxDepth = std::clamp(depth, 1, DeepestSearch);
    return CodeDone;
}

void SetSearchExtensions(bool on)
{
    // Works whether or not the engine is started, and ResetEngine carries the value over.
    Search.Extended = on;
}

std::uint8_t SetBookPlies(int plies)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // Zero is accepted; only a negative value leaves BookPlies unchanged.
    if (plies >= 0) {
        Engine.BookPlies = plies;
    }
    return CodeDone;
}

bool IsValidSetup()
{
    // SetupOverflow rejects the set-up before the board is looked at.
    if (!EngineStarted() || Pos.SetupOverflow) {
        return false;
    }
    int kings[2] = {0, 0};
    int pieces = 0;
    for (int square = 0; square < SquareCount; ++square) {
        const Cell& cell = Pos.Board[square];
        // The square range includes squares that are not on the board; those and empty cells are
        // skipped.
        if (!OnBoard(square) || cell.Kind == Empty) {
            continue;
        }
        ++pieces;
        // The comparison adds 1 only for a king, counted per colour.
        kings[cell.Colour] += cell.Kind == King;
        if (cell.Kind == Pawn && (RankOf(square) == 0 || RankOf(square) == 7)) {
            return false;
        }
    }
    // The piece count is the total of both colours, compared with twice the per-colour limit.
    if (kings[White] != 1 || kings[Black] != 1 || pieces > 2 * MaxPiecesPerColour) {
        return false;
    }
    // If the side to move attacks the other king, the side not to move is in check and the set-up
    // is rejected.
    return !SquareAttacked(Pos.Player, Pos.KingOf(Pos.Opponent).Square);
}

std::uint8_t TestMove(const MovePattern& pattern)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    return CheckMove(PatternMove(pattern));
}

std::uint8_t EnterMove(const MovePattern& pattern)
{
    // The task is told only when CheckMove accepted the pattern; the code is returned either way.
    const std::uint8_t code = TestMove(pattern);
    if (code == CodeDone) {
        SendToTask(MsgMoveEntered);
    }
    return code;
}

bool CompleteMove(MovePattern& pattern)
{
    if (!EngineStarted()) {
        return false;
    }
    // Pattern ranks run from 1 to 8, so these are the two promotion ranks.
    const bool toLastRank = pattern.DestRank == 1 || pattern.DestRank == 8;
    // Only a pawn promotes: a piece-less pattern whose origin holds another
    // piece (a rook going to the eighth rank) stays as it is.
    const SquareIndex origin = PatternSquare(pattern.OriginFile, pattern.OriginRank);
    // An unknown origin counts as a possible pawn.
    const bool pawnOrUnknown = !OnBoard(origin) || Pos.Board[origin].Kind == Pawn;
    if (toLastRank && (pattern.Piece == Pawn || (pattern.Piece == Empty && pawnOrUnknown))) {
        // A pawn pattern to the last rank, or a piece-less one that may be a pawn, is completed as
        // a queen promotion.
        pattern.Piece = Queen;
    }
    // With the origin rank open, ranks 1 to 8 are tried in turn and the first that TestMove
    // accepts is left in the pattern; if none is, the rank is put back to 0.
    if (pattern.OriginRank == 0) {
        for (std::uint8_t rank = 1; rank <= 8; ++rank) {
            pattern.OriginRank = rank;
            if (TestMove(pattern) == CodeDone) {
                return true;
            }
        }
        pattern.OriginRank = 0;
        return false;
    }
    return TestMove(pattern) == CodeDone;
}

bool CompleteAndEnterMove(MovePattern& pattern)
{
    // EnterMove tests the completed pattern again before sending it to the task.
    return CompleteMove(pattern) && EnterMove(pattern) == CodeDone;
}

std::uint8_t TakeBackMove(const MoveRecord& record)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // An empty record stands for no move, and taking it back does nothing.
    if (record.Piece == Empty) {
        return CodeDone;
    }
    // The record must equal the move on top of the stack, and the stack must hold a move above its
    // bottom, before UndoMove runs.
    const EngineMove move = FromMoveRecord(record);
    // Taking back anything but the last move would corrupt the board.
    if (Pos.MoveStackTop <= MoveStackBottom || !(Pos.Stack(Pos.MoveStackTop) == move)) {
        return CodeNoSuchMove;
    }
    UndoMove(move);
    return CodeDone;
}

std::uint8_t FindMoves(const MovePattern& pattern, MoveRecord* list, int max)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    const EngineMove wanted = PatternMove(pattern);
    // The stack top is raised by one for MovGen and the legality tests and lowered again before
    // returning.
    ++Pos.MoveStackTop;
    MovGen();
    const bool inCheck = PlayerInCheck();
    int found = 0;
    for (int i = 0; i < GenBuffer.Count; ++i) {
        const EngineMove& move = GenBuffer.Moves[i];
        if (!Matches(move, wanted) || IllegalMoveKnowingCheck(move, inCheck)) {
            continue;
        }
        // Moves beyond `max` are counted but not stored, so `found` is the full number of matches.
        if (found < max) {
            list[found] = ToMoveRecord(move);
        }
        ++found;
    }
    --Pos.MoveStackTop;
    // The all-zero record goes right after the last stored move: with max 3 and 5 matches, list[0]
    // to list[2] are filled, list[3] is cleared and CodeListTruncated is returned; a max of 0 or
    // less clears only list[0].
    list[std::clamp(found, 0, std::max(max, 0))] = MoveRecord {};
    return found <= max ? CodeDone : CodeListTruncated;
}

std::uint8_t FindOpponentMoves(const MovePattern& pattern, MoveRecord* list, int max)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // FindMoves works for Pos.Player, so the sides are swapped around the call and swapped back
    // before returning.
    SwapSides();
    const std::uint8_t code = FindMoves(pattern, list, max);
    SwapSides();
    return code;
}

std::uint8_t MovesDiffer(const MoveRecord& a, const MoveRecord& b)
{
    // Value, HalfMoves and MateIn are not compared, so records that differ only there count as the
    // same.
    const bool same = a.Piece == b.Piece && a.Origin == b.Origin && a.Destination == b.Destination
        && a.Captures == b.Captures && a.Status == b.Status;
    return same ? 0 : 1;
}

std::uint8_t StartThinking(std::uint32_t ticks)
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // The move timer gets the new limit and is initialised before the task is asked to think.
    Engine.MoveTimer.SetLimit(ticks);
    Engine.MoveTimer.Init();
    SendToTask(MsgThink);
    return CodeDone;
}

EngineState ContinueThinking(std::uint32_t sliceTicks)
{
    if (!EngineStarted()) {
        return StateIdle;
    }
    // The slice timer is set, initialised and started here, and the state is read right after the
    // message is sent.
    Engine.SliceTimer.SetLimit(sliceTicks);
    Engine.SliceTimer.Init();
    Engine.SliceTimer.Start();
    SendToTask(MsgGoOn);
    return GetEngineState();
}

std::uint8_t MoveNow()
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    // Only the move timer's limit changes to zero; no message is sent to the task.
    Engine.MoveTimer.SetLimit(0);
    return CodeDone;
}

std::uint8_t StartThinkingAhead()
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    SendToTask(MsgThinkAhead);
    return CodeDone;
}

std::uint8_t StopThinking()
{
    if (!EngineStarted()) {
        return CodeNotStarted;
    }
    SendToTask(MsgStop);
    return CodeDone;
}

EngineState GetEngineState()
{
    if (!EngineStarted()) {
        return StateIdle;
    }
    // NoMoveFound takes precedence over both thinking flags, and ThinkingFlag over AheadFlag.
    if (Engine.NoMoveFound) {
        return StateNoMove;
    }
    if (Engine.ThinkingFlag) {
        return StateThinking;
    }
    return Engine.AheadFlag ? StateThinkingAhead : StateIdle;
}

} // namespace engine
