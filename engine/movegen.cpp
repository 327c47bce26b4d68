/*
 * Generates pseudo-legal moves for Pos.Player on the 0x88 board from four parts: captures per
 * victim, castling, quiet moves per piece, and en passant. GenerateMoves chains the parts, MovGen
 * fills the global GenBuffer for NextMove, and the move picker calls the parts stage by stage.
 * IsLegal checks a move from elsewhere against the board but not king safety; IllegalMove and its
 * cheaper variants test that by making the move or checking attacks. Code that reads the last move
 * relies on MoveStackTop standing one above it. CheckMove matches a partly given move against the
 * generated list.
 */
#include "engine/movegen.h"

#include "engine/attacks.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace engine {

TGenBuffer GenBuffer;
EngineMove CurrentMove;
EngineMove KeepMove;

namespace {

constexpr PieceKind PromotionKinds[4] = {Queen, Rook, Bishop, Knight};

bool IsLastRank(int square)
{
    const int rank = RankOf(square);
    return rank == 0 || rank == 7;
}

void AddPawnMove(SquareIndex to, SquareIndex from, std::uint8_t captured, MoveSink& sink)
{
    // A move to either back rank yields four moves, each flagged Special with the new piece as
    // Piece. IsLegal therefore reads any other Special move as a pawn move.
    if (IsLastRank(to)) {
        for (PieceKind kind : PromotionKinds) {
            sink.Add(EngineMove {to, from, 1, kind, captured});
        }
    } else {
        sink.Add(EngineMove {to, from, 0, Pawn, captured});
    }
}

bool IsPlayerPawn(int square)
{
    return OnBoard(square) && Pos.Board[square].Kind == Pawn && Pos.Board[square].Colour == Pos.Player;
}

void AddSlides(SquareIndex from, std::uint8_t kind, int firstDir, int lastDir, MoveSink& sink)
{
    // Each ray stops at the first occupied cell, so only non-captures come out.
    for (int index = firstDir; index >= lastDir; --index) {
        const int step = Directions[index];
        for (int to = from + step; OnBoard(to) && Pos.Board[to].Kind == Empty; to += step) {
            sink.Add(EngineMove {SquareIndex(to), from, 0, kind, Empty});
        }
    }
}

void AddSteps(SquareIndex from, std::uint8_t kind, int firstDir, int lastDir, MoveSink& sink)
{
    for (int index = firstDir; index >= lastDir; --index) {
        const int to = from + Directions[index];
        if (OnBoard(to) && Pos.Board[to].Kind == Empty) {
            sink.Add(EngineMove {SquareIndex(to), from, 0, kind, Empty});
        }
    }
}

void AddPawnAdvances(SquareIndex from, MoveSink& sink)
{
    const int step = PawnStep[Pos.Player];
    const int to = from + step;
    if (!OnBoard(to) || Pos.Board[to].Kind != Empty) {
        return;
    }
    AddPawnMove(SquareIndex(to), from, Empty, sink);
    const int homeRank = Pos.Player == White ? 1 : 6;
    const int twoAhead = to + step;
    // The double step is allowed only from the home rank and only when the first step was free.
    // From there twoAhead is two ranks inside the board and never a back rank, so it needs no
    // OnBoard test and bypasses AddPawnMove.
    if (RankOf(from) == homeRank && Pos.Board[twoAhead].Kind == Empty) {
        sink.Add(EngineMove {SquareIndex(twoAhead), from, 0, Pawn, Empty});
    }
}

bool NoMoveSinceSetup()
{
    // Only before any move since set-up does the set-up's en passant target apply.
    return Pos.MovesSinceSetup == 0 && !LastMoveMade().IsMove();
}

bool IsDoubleStep(const EngineMove& move)
{
    // Ranks are 16 indices apart, so a plain pawn move of 32 or more is a two-rank advance; a
    // diagonal capture differs by only 15 or 17.
    return move.Piece == Pawn && !move.Special && std::abs(move.New - move.Old) >= 32;
}

// A piece still stands where it started when the cell holds it and no move
// since the last stack terminator landed on that square.
bool NotMovedFrom(SquareIndex square, std::uint8_t kind, Colour colour)
{
    const Cell& cell = Pos.Board[square];
    if (cell.Kind != kind || cell.Colour != colour) {
        return false;
    }
    // Walks back from the last move made and stops at the first entry that is not a move.
    for (int index = Pos.MoveStackTop - 1; index >= MoveStackBottom; --index) {
        const EngineMove& move = Pos.Stack(index);
        if (!move.IsMove()) {
            break;
        }
        if (move.New == square) {
            return false;
        }
    }
    return true;
}

bool CastlingIsLegal(const EngineMove& move)
{
    const bool isShort = move.Old < move.New;
    // The king crosses the midpoint: from 4 to 6 it passes 5.
    const int passed = (move.New + move.Old) / 2;
    // The cheap board tests come first: CastlingAvailable scans the game.
    if (Pos.Board[move.New].Kind != Empty || Pos.Board[passed].Kind != Empty) {
        return false;
    }
    // Long castling also needs the square beside the rook empty: for a king moving from 4 to 2,
    // squares 3, 2 and 1 must be free.
    if (!isShort && Pos.Board[move.New - 1].Kind != Empty) {
        return false;
    }
    if ((CastlingAvailable(Pos.Player) & (isShort ? CastleShort : CastleLong)) == 0) {
        return false;
    }
    return !SquareAttacked(Pos.Opponent, move.Old) && !SquareAttacked(Pos.Opponent, passed)
        && !SquareAttacked(Pos.Opponent, move.New);
}

// The opponent's pawn that can be taken en passant by moving to `target`,
// or OffBoard. Besides the rule itself this insists on an enemy pawn behind
// an empty target, so a wrong set-up target can never make a move that
// removes a piece that is not there.
int EnPassantPawnSquare(int target)
{
    const int passedRank = Pos.Player == White ? 5 : 2;
    // The target must lie on the rank that the opponent's double step passes over: 5 when White
    // captures, 2 when Black does.
    if (!OnBoard(target) || RankOf(target) != passedRank || Pos.Board[target].Kind != Empty) {
        return OffBoard;
    }
    // The double-stepped pawn stands one rank (16 indices) beyond the target, as seen from the
    // side to move.
    const int pawnSquare = target - 16 + 32 * Pos.Player;
    const Cell& victim = Pos.Board[pawnSquare];
    if (victim.Kind != Pawn || victim.Colour != Pos.Opponent) {
        return OffBoard;
    }
    return pawnSquare;
}

// The target square of an en passant capture in this position, or OffBoard:
// right after set-up the target given there, later the square the last
// move's double step passed over.
int EnPassantTarget()
{
    if (NoMoveSinceSetup()) {
        return Pos.EnPassantTarget;
    }
    const EngineMove& last = LastMoveMade();
    if (!IsDoubleStep(last)) {
        return OffBoard;
    }
    // This is the midpoint of the double step: 0x14 to 0x34 gives 0x24.
    return (last.New + last.Old) / 2;
}

bool EnPassantIsLegal(const EngineMove& move)
{
    if (!IsPlayerPawn(move.Old) || move.New != EnPassantTarget()) {
        return false;
    }
    const int pawnSquare = EnPassantPawnSquare(move.New);
    // The capturing pawn must stand beside the victim on the same rank, a difference of exactly 1.
    return pawnSquare != OffBoard && std::abs(pawnSquare - move.Old) == 1;
}

} // namespace

void AddCapturesOf(SquareIndex victim, MoveSink& sink)
{
    const std::uint8_t captured = Pos.Board[victim].Kind;
    // Pawn captures come from the two squares diagonally behind the victim, seen from Player.
    // IsPlayerPawn rejects the off-board ones at the edges.
    const int behind = victim - PawnStep[Pos.Player];
    for (int from : {behind - 1, behind + 1}) {
        if (IsPlayerPawn(from)) {
            AddPawnMove(victim, SquareIndex(from), captured, sink);
        }
    }
    const ListEntry* list = Pos.PieceList[Pos.Player];
    for (int index = Pos.OfficerLast[Pos.Player]; index >= 0; --index) {
        const ListEntry& entry = list[index];
        if (entry.Kind != Empty && entry.Kind != Pawn
            && PieceAttacks(entry.Kind, Pos.Player, entry.Square, victim)) {
            sink.Add(EngineMove {victim, entry.Square, 0, entry.Kind, captured});
        }
    }
}

void MapPieceReach(std::uint16_t* map)
{
    // Only the Opponent's squares are ever read, so only they are kept.
    const ListEntry* victims = Pos.PieceList[Pos.Opponent];
    for (int index = Pos.PieceLast[Pos.Opponent]; index >= 0; --index) {
        map[victims[index].Square] = 0;
    }
    const auto mark = [map](int square, std::uint16_t bit) {
        if (OnBoard(square) && Pos.Board[square].Kind != Empty && Pos.Board[square].Colour == Pos.Opponent) {
            map[square] |= bit;
        }
    };
    const ListEntry* list = Pos.PieceList[Pos.Player];
    for (int index = Pos.OfficerLast[Pos.Player]; index >= 0; --index) {
        const ListEntry& entry = list[index];
        // The bit is the list index, so the 16-bit map holds entries 0 to 15.
        const std::uint16_t bit = std::uint16_t(1u << index);
        const int from = entry.Square;
        switch (entry.Kind) {
        case King:
        case Knight: {
            // Directions 0 to 7 are king steps and 8 to 15 are knight jumps. mark ignores
            // off-board targets.
            const int first = entry.Kind == King ? 0 : 8;
            for (int dir = first; dir < first + 8; ++dir) {
                mark(from + Directions[dir], bit);
            }
            break;
        }
        case Queen:
        case Rook:
        case Bishop: {
            // Rooks use directions 0 to 3, bishops 4 to 7, and queens all eight. Each ray passes
            // over empty cells and marks the first occupied one only if it holds an Opponent
            // piece.
            const int first = entry.Kind == Bishop ? 4 : 0;
            const int last = entry.Kind == Rook ? 3 : 7;
            for (int dir = first; dir <= last; ++dir) {
                const int step = Directions[dir];
                int to = from + step;
                while (OnBoard(to) && Pos.Board[to].Kind == Empty) {
                    to += step;
                }
                mark(to, bit);
            }
            break;
        }
        default:
            break;
        }
    }
}

void AddCapturesOf(SquareIndex victim, std::uint16_t reaching, MoveSink& sink)
{
    const std::uint8_t captured = Pos.Board[victim].Kind;
    const int behind = victim - PawnStep[Pos.Player];
    for (int from : {behind - 1, behind + 1}) {
        if (IsPlayerPawn(from)) {
            AddPawnMove(victim, SquareIndex(from), captured, sink);
        }
    }
    const ListEntry* list = Pos.PieceList[Pos.Player];
    while (reaching != 0) {
        // The highest set bit is taken first, matching the descending list order of the other
        // overload. For example, 0b1010 yields entry 3, then entry 1.
        const int index = std::bit_width(unsigned(reaching)) - 1;
        reaching = std::uint16_t(reaching & ~(1u << index));
        sink.Add(EngineMove {victim, list[index].Square, 0, list[index].Kind, captured});
    }
}

void AddCastling(MoveSink& sink)
{
    // The king's start is file 4 of Player's back rank, the same square CastlingAvailable checks
    // as base + 4. Both two-square moves are offered, and IsLegal keeps the allowed ones.
    const SquareIndex kingHome = Pos.Player == White ? 4 : 0x74;
    for (int to : {kingHome + 2, kingHome - 2}) {
        const EngineMove move {SquareIndex(to), kingHome, 1, King, Empty};
        if (IsLegal(move)) {
            sink.Add(move);
        }
    }
}

void AddQuietMoves(int listIndex, MoveSink& sink)
{
    const ListEntry& entry = Pos.PieceList[Pos.Player][listIndex];
    switch (entry.Kind) {
    case King:
        // Each kind passes the direction range that AddSteps or AddSlides walks downward.
        AddSteps(entry.Square, King, 7, 0, sink);
        break;
    case Knight:
        AddSteps(entry.Square, Knight, 15, 8, sink);
        break;
    case Queen:
        AddSlides(entry.Square, Queen, 7, 0, sink);
        break;
    case Rook:
        AddSlides(entry.Square, Rook, 3, 0, sink);
        break;
    case Bishop:
        AddSlides(entry.Square, Bishop, 7, 4, sink);
        break;
    case Pawn:
        AddPawnAdvances(entry.Square, sink);
        break;
    default:
        break;
    }
}

void AddEnPassant(MoveSink& sink)
{
    const int target = EnPassantTarget();
    const int pawnSquare = EnPassantPawnSquare(target);
    if (pawnSquare == OffBoard) {
        return;
    }
    for (int from : {pawnSquare - 1, pawnSquare + 1}) {
        const EngineMove move {SquareIndex(target), SquareIndex(from), 1, Pawn, Empty};
        if (OnBoard(from) && IsLegal(move)) {
            sink.Add(move);
        }
    }
}

void GenerateMoves(MoveSink& sink)
{
    const Colour opponent = Pos.Opponent;
    // Victims are walked from list entry 1 up. Then come castling, quiet moves from the highest
    // entry down, and en passant last.
    for (int index = 1; index <= Pos.PieceLast[opponent]; ++index) {
        const ListEntry& victim = Pos.PieceList[opponent][index];
        if (victim.Kind != Empty) {
            AddCapturesOf(victim.Square, sink);
        }
    }
    AddCastling(sink);
    for (int index = Pos.PieceLast[Pos.Player]; index >= 0; --index) {
        AddQuietMoves(index, sink);
    }
    AddEnPassant(sink);
}

void MovGen()
{
    MoveSink sink {GenBuffer.Moves, GenBufferSize};
    GenerateMoves(sink);
    GenBuffer.Count = sink.Count;
    GenBuffer.ReadPos = 0;
}

const EngineMove& NextMove()
{
    // The move is copied into the global CurrentMove, so the reference stays valid after MovGen
    // refills the buffer. Past the end it yields NoMove.
    CurrentMove = GenBuffer.ReadPos < GenBuffer.Count ? GenBuffer.Moves[GenBuffer.ReadPos++] : NoMove;
    return CurrentMove;
}

bool IllegalMove(const EngineMove& move)
{
    MakeMove(move);
    // Pos.Player is still the side that moved, so this asks whether that side's own king is
    // attacked.
    const bool attacked = SquareAttacked(Pos.Opponent, Pos.KingOf(Pos.Player).Square);
    UnmakeMove(move);
    return attacked;
}

bool IllegalMoveKnowingCheck(const EngineMove& move, bool inCheck)
{
    // Being in check, moving the king or taking en passant (which removes a second pawn) can
    // expose the king beyond the line test, so these cases always get the full test.
    if (inCheck || move.Piece == King || move.IsEnPassant()) {
        return IllegalMove(move);
    }
    // A piece that leaves no line through its own king cannot uncover an
    // attack on it, and a king not in check stays out of check.
    const AttackEntry& line = AttackFor(Pos.KingOf(Pos.Player).Square, move.Old);
    return (line.Mask & PieceBits[Queen]) != 0 && IllegalMove(move);
}

bool KingAttackedAfter(const EngineMove& move, bool wasInCheck)
{
    const int king = Pos.KingOf(Pos.Player).Square;
    if (!wasInCheck && move.Piece != King && !move.IsEnPassant() && !OnQueenLine(king, move.Old)) {
        return false;
    }
    return SquareAttacked(Pos.Opponent, king);
}

bool PlayerInCheck()
{
    return SquareAttacked(Pos.Opponent, Pos.KingOf(Pos.Player).Square);
}

bool IsLegal(const EngineMove& move)
{
    // The result is pseudo-legal only: whether the own king is left attacked is judged by
    // IllegalMove or KingAttackedAfter.
    if (!OnBoard(move.New) || !OnBoard(move.Old)) {
        return false;
    }
    if (move.IsCastling()) {
        return CastlingIsLegal(move);
    }
    if (move.IsEnPassant()) {
        return EnPassantIsLegal(move);
    }
    const Cell& from = Pos.Board[move.Old];
    // Castling and en passant returned above, so any other Special move is a promotion, and its
    // origin must hold a pawn.
    const std::uint8_t kind = move.Special ? std::uint8_t(Pawn) : move.Piece;
    if (from.Kind != kind || from.Colour != Pos.Player) {
        return false;
    }
    const Cell& to = Pos.Board[move.New];
    // Captured must match the destination exactly, so a move whose recorded victim differs from
    // this board is rejected.
    if (to.Kind != move.Captured || (to.Kind != Empty && to.Colour != Pos.Opponent)) {
        return false;
    }
    if (kind == Pawn) {
        const int diff = move.New - move.Old;
        if (move.Captured != Empty) {
            return PieceAttacks(Pawn, Pos.Player, move.Old, move.New);
        }
        if (diff == PawnStep[Pos.Player]) {
            return true;
        }
        return diff == 2 * PawnStep[Pos.Player] && Pos.Board[move.Old + diff / 2].Kind == Empty;
    }
    return PieceAttacks(kind, Pos.Player, move.Old, move.New);
}

std::uint8_t CastlingAvailable(Colour colour)
{
    const SquareIndex base = colour == White ? 0 : 0x70;
    // No castling right survives once a move since the last stack terminator has landed on the
    // king's start.
    if (!NotMovedFrom(base + 4, King, colour)) {
        return 0;
    }
    std::uint8_t bits = 0;
    // Each side also needs its stored right and an unmoved rook: at base for long castling, at
    // base + 7 for short.
    if ((Pos.CastlingRights[colour] & CastleLong) && NotMovedFrom(base, Rook, colour)) {
        bits |= CastleLong;
    }
    if ((Pos.CastlingRights[colour] & CastleShort) && NotMovedFrom(base + 7, Rook, colour)) {
        bits |= CastleShort;
    }
    return bits;
}

std::uint8_t CheckMove(const EngineMove& pattern)
{
    // MoveStackTop is raised to meet the generator's convention, and every return path lowers it
    // again.
    ++Pos.MoveStackTop;
    KeepMove = NoMove;
    MovGen();
    for (int index = 0; index < GenBuffer.Count; ++index) {
        const EngineMove& move = GenBuffer.Moves[index];
        const bool matches = (pattern.Piece == Empty || pattern.Piece == move.Piece)
            && (!OnBoard(pattern.New) || pattern.New == move.New)
            && (!OnBoard(pattern.Old) || pattern.Old == move.Old);
        if (!matches) {
            continue;
        }
        // With only a destination given, a pawn move wins over a piece move:
        // "e4" names the pawn even when a knight could also go there.
        const bool newIsPawn = move.Piece == Pawn;
        const bool keptIsPawn = KeepMove.Piece == Pawn;
        // The first match is kept. A pawn replaces a kept piece move, a piece move after a kept
        // pawn is ignored, and any other second match is ambiguous. For example, with only a
        // destination given, a knight then a pawn keeps the pawn, while two knights give
        // CodeAmbiguous.
        if (!KeepMove.IsMove() || (newIsPawn && !keptIsPawn)) {
            KeepMove = move;
        } else if (keptIsPawn && !newIsPawn) {
            continue;
        } else {
            --Pos.MoveStackTop;
            return CodeAmbiguous;
        }
    }
    --Pos.MoveStackTop;
    if (!KeepMove.IsMove()) {
        return CodeNoSuchMove;
    }
    // The single match must still leave the king unattacked; the test runs at the restored stack
    // top.
    return IllegalMove(KeepMove) ? CodeLeavesKingInCheck : CodeDone;
}

} // namespace engine
