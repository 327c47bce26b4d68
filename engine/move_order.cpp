/*
 * Hands out a node's moves in groups. Next walks the current group and calls Refill when it runs
 * dry. Refill advances through Step, fills buffer_ or the caller's quiet list, and sets the stage
 * the search reads through Stage(). Captures, and quiet moves without a list, come one victim or
 * one piece per refill, so a cut-off spares the rest of the generation. Moves already handed out
 * as the main-line move or a killer are skipped when the generator produces them again.
 */
#include "engine/move_order.h"

namespace engine {

MovePicker::MovePicker(
    const EngineMove& mainMove, const EngineMove* killers, bool evalOnly, int ply, int promotionCandidate,
    EngineMove* quietList)
    : mainMove_(mainMove)
    , killers_(killers)
    , evalOnly_(evalOnly)
    , promotionCandidate_(promotionCandidate)
    , quietList_(quietList)
    , ply_(ply)
{ }

bool MovePicker::AlreadyTried(const EngineMove& move) const
{
    if (move == mainMove_) {
        return true;
    }
    // Killers count as tried only in full nodes and outside their own stage. A recapture equal to
    // a killer is therefore held back in the Recapture step and handed out in the Killers step.
    return !evalOnly_ && stage_ != StageKillers && (move == killers_[0] || move == killers_[1]);
}

bool MovePicker::Next(EngineMove& move)
{
    for (;;) {
        while (read_ < count_) {
            move = moves_[read_++];
            if (stage_ == StageMainLine || !AlreadyTried(move)) {
                return true;
            }
        }
        if (!Refill()) {
            return false;
        }
    }
}

// Fills the buffer with the next group of moves; false when all are done.
bool MovePicker::Refill()
{
    MoveSink sink {buffer_, int(std::size(buffer_))};
    moves_ = buffer_;
    read_ = 0;
    switch (step_) {
    case Step::MainLine:
        stage_ = StageMainLine;
        // The main-line move and killers are given by the caller rather than generated here, so
        // each is checked against this board first.
        if (mainMove_.IsMove() && IsLegal(mainMove_)) {
            sink.Add(mainMove_);
        }
        step_ = Step::Recapture;
        break;
    case Step::Recapture: {
        stage_ = StageRecapture;
        const EngineMove& last = Pos.Stack(ply_ - 1);
        const Cell& target = Pos.Board[last.New];
        // This runs only when the previous move landed on a square still holding an Opponent
        // piece, and not after a king move. recaptureSquare_ then makes the Captures step skip
        // that victim.
        if (last.IsMove() && last.Piece != King && target.Kind != Empty && target.Colour == Pos.Opponent) {
            recaptureSquare_ = last.New;
            AddCapturesOf(last.New, sink);
        }
        // Eval-only nodes skip the Killers step. unit_ starts at 1, so Opponent list entry 0 is
        // never taken as a victim.
        step_ = evalOnly_ ? Step::Captures : Step::Killers;
        unit_ = 1;
        break;
    }
    case Step::Killers:
        stage_ = StageKillers;
        for (int i = 0; i < 2; ++i) {
            if (killers_[i].IsMove() && IsLegal(killers_[i])) {
                sink.Add(killers_[i]);
            }
        }
        step_ = Step::Captures;
        break;
    case Step::Captures: {
        stage_ = StageOthers;
        const Colour them = Pos.Opponent;
        if (unit_ == 1) {
            MapPieceReach(reach_);
        }
        // One victim at a time, so a cut-off saves the rest of the work.
        for (; unit_ <= Pos.PieceLast[them] && sink.Count == 0; ++unit_) {
            const ListEntry& victim = Pos.PieceList[them][unit_];
            if (victim.Kind != Empty && victim.Square != recaptureSquare_) {
                AddCapturesOf(victim.Square, reach_[victim.Square], sink);
            }
        }
        // After the last victim, unit_ becomes a descending index into Player's list for the Quiet
        // step. Eval-only nodes go to Promotion instead.
        if (unit_ > Pos.PieceLast[them]) {
            step_ = evalOnly_ ? Step::Promotion : Step::Castling;
            unit_ = Pos.PieceLast[Pos.Player];
        }
        break;
    }
    case Step::Promotion:
        if (promotionCandidate_ >= 0) {
            const Cell& pawn = Pos.Board[promotionCandidate_];
            if (pawn.Kind == Pawn && pawn.Colour == Pos.Player) {
                AddQuietMoves(pawn.Index, sink);
            }
        }
        step_ = Step::EnPassant;
        break;
    case Step::Castling:
        AddCastling(sink);
        step_ = Step::Quiet;
        break;
    case Step::Quiet:
        // All quiet moves come at once, sorted by history and read straight from the list. stage_
        // stays StageOthers here, so the main move and killers are still filtered out.
        if (quietList_ != nullptr) {
            MoveSink all {quietList_, QuietListSize};
            for (; unit_ >= 0; --unit_) {
                AddQuietMoves(unit_, all);
            }
            SortByHistory(Pos.Player, quietList_, all.Count);
            moves_ = quietList_;
            count_ = all.Count;
            step_ = Step::EnPassant;
            return true;
        }
        for (; unit_ >= 0 && sink.Count == 0; --unit_) {
            AddQuietMoves(unit_, sink);
        }
        if (unit_ < 0) {
            step_ = Step::EnPassant;
        }
        break;
    case Step::EnPassant:
        AddEnPassant(sink);
        step_ = Step::Done;
        break;
    case Step::Done:
        return false;
    }
    count_ = sink.Count;
    return true;
}

} // namespace engine
