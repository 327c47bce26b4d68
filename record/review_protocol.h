#pragma once

#include <QString>
#include <QStringList>

#include "engine/types.h"
#include "record/game_review.h"

#include <optional>
#include <vector>

class TGameRecord;

// The conversation with the engine program that searches a game's
// positions for a review: what is sent for each position and how the
// answers are read. The program speaks UCI, plus its "san" tool command,
// which writes a line of coordinate moves in standard notation.

// How long each position is searched: a fixed depth, or a fixed time.
struct TReviewLimit {
    int Depth = 0; // plies; used when above 0
    int MoveTimeMs = 0;
    bool operator==(const TReviewLimit&) const = default;
};

// The game as the engine program is given it.
struct TReviewJob {
    QString StartFen;
    int StartPly = 0;
    // The real moves of the record (a closing resignation or agreed draw
    // is not a move), and the same in coordinate form.
    std::vector<engine::MoveRecord> Moves;
    QStringList Coordinates;
    // The last position ended the game by the rules (mate, stalemate, a
    // draw): it is valued without a search.
    bool EndsByRule = false;
    std::uint8_t FinalStatus = 0;
    TReviewLimit Limit;

    // Positions to value: before each move and after the last.
    int PositionCount() const { return static_cast<int>(Moves.size()) + 1; }
};

// "e2e4", "e1g1" for castling, "e7e8q".
QString CoordinateMove(const engine::MoveRecord& move);

TReviewJob MakeReviewJob(const TGameRecord& record, const QString& startFen, const TReviewLimit& limit);

// The engine's random term starts the same way in every review, so a game
// reviewed twice at a fixed depth is judged the same.
inline constexpr int ReviewSeed = 1;

// Lines sent once when the program starts: no opening book (its moves come
// without a value) and the fixed random start.
QStringList ReviewStartCommands();
// "position fen ... moves ..." for the position before move `index`.
QString PositionCommand(const TReviewJob& job, int index);
QString GoCommand(const TReviewLimit& limit);
// Asks for a line of coordinate moves in standard notation.
QString SanCommand(const QStringList& coordinates);

// The value of the last position of a game that ended by the rules, from
// the side to move's view: mated, or a draw.
TReviewScore FinalScore(std::uint8_t status);

// Reading the answers for one position: "info" lines carry the value and
// the line found so far (the deepest counts), "bestmove" ends the search,
// and the "san" line gives the best line in standard notation.
class TPositionReader {
public:
    enum class TStep { Searching, WantsNotation, Done };

    // Takes one line of the program's output; lines of no interest change
    // nothing.
    TStep Read(QStringView line);
    // The coordinate line to ask notation for, once the search ended.
    const QStringList& CoordinateLine() const { return coordinateLine; }
    const TPositionAnalysis& Analysis() const { return analysis; }

private:
    void ReadInfo(QStringView line);

    TPositionAnalysis analysis;
    QStringList coordinateLine;
    bool searched = false;
};
