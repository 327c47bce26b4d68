/*
 * Implements the ply-based queries and set-up of TGameRecord on top of the engine. EntryAt maps a
 * ply to its MoveHistory index, and every read accessor goes through it, so plies outside the list
 * give empty values instead of failing. Game status comes from the last entry or from StartStatus,
 * and a run-out clock can override it through WithClock. StartFromPosition resets the engine and
 * empties the record, then RefreshPosition copies the board, state and move lists back from the
 * engine. Resignations and agreed draws are stored as pseudo-entries that take a ply but carry no
 * piece.
 */
#include "record/history.h"

#include "engine/engine_interface.h"

#include <cassert>

using namespace engine;

bool StatusEndsGame(int status)
{
    switch (status) {
    case StatusCheckmate:
    case StatusStalemate:
    case StatusResigns:
    case StatusFiftyMoveDraw:
    case StatusRepetitionDraw:
    case StatusNoMatingMaterial:
    case StatusDrawByAgreement:
    case StatusFlagFallen:
        return true;
    default:
        return false;
    }
}

MoveRecord MakeResignationEntry()
{
    // Value-initialised, so every field except Status is zero.
    MoveRecord entry {};
    entry.Status = StatusResigns;
    return entry;
}

MoveRecord MakeDrawAgreedEntry()
{
    MoveRecord entry {};
    entry.Status = StatusDrawByAgreement;
    return entry;
}

bool IsPseudoEntry(const MoveRecord& move)
{
    return move.Piece == Empty && (move.Status == StatusResigns || move.Status == StatusDrawByAgreement);
}

const THistory* TGameRecord::EntryAt(int ply) const
{
    // The subtraction is done in long long so that extreme ply values cannot overflow int.
    const long long k = static_cast<long long>(ply) - StartPly;
    if (k < 0 || k >= static_cast<long long>(MoveHistory.size())) {
        return nullptr;
    }
    return &MoveHistory[static_cast<std::size_t>(k)];
}

MoveRecord TGameRecord::MoveAt(int ply) const
{
    const THistory* entry = EntryAt(ply);
    return entry ? entry->Move : MoveRecord {};
}

BoardImage TGameRecord::BoardAt(int ply) const
{
    // The current ply answers with the live board, which carries the attack marks, instead of the
    // copy stored in its entry. Before any move, CurrentPly is StartPly - 1, so the start position
    // is returned too.
    if (ply == CurrentPly) {
        return Board;
    }
    if (const THistory* entry = EntryAt(ply)) {
        return entry->Board;
    }
    // One past the last entry shows the position the game ended in.
    if (!MoveHistory.empty() && ply == StartPly + EntryCount()) {
        return MoveHistory.back().Board;
    }
    return BoardImage {};
}

bool TGameRecord::IsBookmarked(int ply) const
{
    const THistory* entry = EntryAt(ply);
    // Any nonzero value counts as a bookmark.
    return entry && entry->Bookmarked != 0;
}

QString TGameRecord::CommentAt(int ply) const
{
    const THistory* entry = EntryAt(ply);
    return entry ? entry->Comment : QString();
}

std::vector<std::uint8_t> TGameRecord::NagsAt(int ply) const
{
    const THistory* entry = EntryAt(ply);
    return entry ? entry->Nags : std::vector<std::uint8_t> {};
}

namespace {

std::uint8_t WithClock(std::uint8_t status, bool clockRunOut)
{
    // A run-out clock replaces only a status that leaves the game open, such as check; a mate or
    // draw already reached stands.
    return clockRunOut && !StatusEndsGame(status) ? std::uint8_t {StatusFlagFallen} : status;
}

} // namespace

std::uint8_t TGameRecord::GameStatus(bool clockRunOut) const
{
    const std::uint8_t status = MoveHistory.empty() ? StartStatus : MoveHistory.back().Move.Status;
    return WithClock(status, clockRunOut);
}

std::uint8_t TGameRecord::CurrentStatus(int& mateIn, bool clockRunOut) const
{
    // Reset first, so that mateIn is 0 whenever CurrentPly has no entry, such as at StartPly - 1.
    mateIn = 0;
    std::uint8_t status = StartStatus;
    if (const THistory* entry = EntryAt(CurrentPly)) {
        status = entry->Move.Status;
        mateIn = entry->Move.MateIn;
    }
    return WithClock(status, clockRunOut);
}

int TGameRecord::OutputEntryCount() const
{
    if (MoveHistory.empty()) {
        return 0;
    }
    const MoveRecord& last = MoveHistory.back().Move;
    // A pseudo-entry already stands for the result, so only a real move that ends the game adds
    // the extra output line.
    return EntryCount() + (last.Piece != Empty && StatusEndsGame(last.Status) ? 1 : 0);
}

void TGameRecord::ClearHistory()
{
    PreGameComment.clear();
    MoveHistory.clear();
}

void TGameRecord::TruncateHistory(int count)
{
    // Only shortens the list; a negative count, or one at or beyond the current size, is ignored.
    if (count >= 0 && count < EntryCount()) {
        MoveHistory.resize(static_cast<std::size_t>(count));
    }
}

THistory& TGameRecord::EntryFor(int ply)
{
    // The assert works only in debug builds. Plies between the old end and the requested one are
    // filled with default entries.
    assert(ply >= StartPly);
    const std::size_t k = static_cast<std::size_t>(ply - StartPly);
    if (MoveHistory.size() <= k) {
        MoveHistory.resize(k + 1);
    }
    return MoveHistory[k];
}

void TGameRecord::RefreshPosition()
{
    // The move lists and the board are fetched before MarkAttacks, which reads both.
    FetchMoveLists(LegalMoves, OpponentMoves);
    GetBoardImage(Board);
    GetPositionState(State);
    MarkAttacks(Board, LegalMoves, OpponentMoves);
}

void TGameRecord::StartFromPosition(const BoardImage* board, const PositionState* state)
{
    ResetEngine(board, state);
    // An odd StartPly means the game opens with Black to move.
    SetSideToMove(StartPly % 2 != 0 ? Black : White);
    const BoardImage& initialBoard = InitialBoard();
    const PositionState initialState = InitialState();
    // A null board or state counts as the standard one. Any start at a ply other than 0, or from
    // another position, leaves StartsFromInitial false and Modified true.
    StartsFromInitial = StartPly == 0 && (!board || ImagesEqual(*board, initialBoard))
        && (!state || StatesEqual(*state, initialState));
    Modified = !StartsFromInitial;
    ClearHistory();
    // CurrentPly one before StartPly marks the board as showing the start position, and
    // StartStatus is read only after RefreshPosition has fetched the new state.
    EndPly = StartPly;
    CurrentPly = StartPly - 1;
    RefreshPosition();
    StartStatus = State.Status;
}

const BoardImage& InitialBoard()
{
    // Built once on first use and shared after that. The array lists the pieces of files 1 to 8;
    // White fills ranks 1 and 2 and Black ranks 7 and 8.
    static const BoardImage board = [] {
        static constexpr PieceKind backRank[8] = {Rook, Knight, Bishop, Queen, King, Bishop, Knight, Rook};
        BoardImage image {};
        for (int file = 1; file <= 8; ++file) {
            image.At(file, 1) = {backRank[file - 1], White, 0};
            image.At(file, 2) = {Pawn, White, 0};
            image.At(file, 7) = {Pawn, Black, 0};
            image.At(file, 8) = {backRank[file - 1], Black, 0};
        }
        return image;
    }();
    return board;
}

PositionState InitialState()
{
    // Both sides get both castling rights, and every other field starts at zero.
    PositionState state {};
    state.WhiteCastling = CastleLong | CastleShort;
    state.BlackCastling = CastleLong | CastleShort;
    return state;
}
