#pragma once

#include <QString>
#include <QStringList>

#include "engine/types.h"

#include <array>
#include <cstdint>
#include <vector>

class TGameRecord;

// Reviewing a whole game: every position is searched, each move is judged
// by how much it gave away against the best move the search found, and the
// judgements go into the record as glyphs and comments. No widgets and no
// engine here: the positions' searches are handed in.

// A search's value of a position from the side to move's view.
struct TReviewScore {
    int Centipawns = 0;
    // Moves to mate: above 0 the side to move mates, below 0 it is mated
    // (a position already mated counts as mated in one); 0 when no mate.
    int Mate = 0;
    bool operator==(const TReviewScore&) const = default;
    TReviewScore Negated() const { return {-Centipawns, -Mate}; }
};

// What the search found in one position of the game.
struct TPositionAnalysis {
    TReviewScore Score;
    // The best move in coordinate form ("e2e4"), empty when the position
    // has no move.
    QString BestMove;
    // The best line in standard notation, starting with the best move.
    QStringList Line;
    bool operator==(const TPositionAnalysis&) const = default;
};

// Losses are measured in centipawns with both values held within
// EvalCap, so a mate counts as ten pawns and a move that keeps a won game
// won is never a mistake however much it gives away.
inline constexpr int EvalCap = 1000;
inline constexpr int InaccuracyLoss = 50;
inline constexpr int MistakeLoss = 100;
inline constexpr int BlunderLoss = 300;

enum class TMoveQuality : std::uint8_t { Good, Inaccuracy, Mistake, Blunder };

// The quality of a move that lost `loss` centipawns for its side.
TMoveQuality JudgeLoss(int loss);
// The glyph the quality is written with: 6 "?!", 2 "?", 4 "??"; 0 for a good move.
std::uint8_t QualityNag(TMoveQuality quality);

// The value within EvalCap; a mate is the cap itself.
int CappedValue(const TReviewScore& score);

// One move of the game as the review judges it.
struct TPlyReview {
    int Ply = 0;
    // The positions before and after the move from White's view.
    TReviewScore Before;
    TReviewScore After;
    // Centipawns the move gave away for its side (0 or more).
    int Loss = 0;
    TMoveQuality Quality = TMoveQuality::Good;
    // The search's line from the position before the move, when the move
    // played was not its best.
    QStringList BetterLine;
};

struct TSideSummary {
    int Moves = 0;
    int Inaccuracies = 0;
    int Mistakes = 0;
    int Blunders = 0;
    int TotalLoss = 0;
    // Average loss per move in pawns.
    double AverageLoss() const { return Moves > 0 ? TotalLoss / 100.0 / Moves : 0.0; }
    bool operator==(const TSideSummary&) const = default;
};

struct TGameReview {
    int StartPly = 0;
    // The moves reviewed, to tell whether the record still holds them.
    std::vector<engine::MoveRecord> Moves;
    // The position before the first move and after each move, from White's
    // view: one more than the moves.
    std::vector<TReviewScore> WhiteScores;
    std::vector<TPlyReview> Plies;
    // Indexed by colour.
    std::array<TSideSummary, 2> Sides {};
};

// Builds the review of the moves from the searches of the positions before
// each move and after the last (one more analysis than moves). A move that
// is the search's own best move loses nothing.
TGameReview BuildReview(int startPly, const std::vector<engine::MoveRecord>& moves,
    const std::vector<TPositionAnalysis>& analyses);

// "+0.35", "-2.10", "#3" (White mates in three), "#-2": White's view.
QString ScoreText(const TReviewScore& whiteScore);

// The comment a judged move gets: "Mistake: +0.30 -> -1.10. Better 12. Nf3
// d5 13. e3". Empty for a good move.
QString ReviewComment(const TPlyReview& ply);

// Whether the record's moves from its start are still the reviewed ones
// (moves added after them do not matter).
bool ReviewFitsRecord(const TGameReview& review, const TGameRecord& record);

// Writes the review into the record: every reviewed move loses the glyphs
// and comment an earlier review gave it, and each inaccuracy, mistake and
// blunder gets its glyph and its comment after the user's own. Marks the
// record modified when anything changed.
void ApplyReview(TGameRecord& record, const TGameReview& review);
