/*
 * Builds standard algebraic move text from the engine's move records. StandardMoveText needs two
 * things: the record of the move as made, for its capture and check status, and the legal moves of
 * the position before it, for disambiguation. StandardLine therefore lists the legal moves before
 * entering each coordinate move, then reads the record back with GetLastMove.
 */
#include "engine_program/san_text.h"

#include "engine/engine_interface.h"
#include "engine_program/move_text.h"
#include "engine_program/session.h"

namespace engine_program {

namespace {

constexpr int MaxLegalMoves = 256;
// Indexed by piece kind; '?' is printed for a kind outside 1..6.
constexpr char PieceLetters[7] = {'?', 'K', 'Q', 'R', 'B', 'N', 'P'};

void AppendSquare(std::string& text, engine::SquarePair square)
{
    text.push_back(char('a' + square.File - 1));
    text.push_back(char('0' + square.Rank));
}

// How much of the origin tells the move apart from another piece of the
// same kind that can go to the same square: the file when that alone does,
// else the rank, else both.
std::string Disambiguation(const engine::MoveRecord& move, const std::vector<engine::MoveRecord>& legal)
{
    bool rival = false;
    bool sameFile = false;
    bool sameRank = false;
    for (const engine::MoveRecord& other : legal) {
        // A rival is another non-special move of the same piece kind to the same square from a
        // different origin.
        if (other.Piece != move.Piece || other.SpecialKind != engine::SpecialNone
            || other.Destination != move.Destination || other.Origin == move.Origin) {
            continue;
        }
        rival = true;
        sameFile = sameFile || other.Origin.File == move.Origin.File;
        sameRank = sameRank || other.Origin.Rank == move.Origin.Rank;
    }
    std::string text;
    if (!rival) {
        return text;
    }
    // Knights on b1 and f3 that both reach d2 differ by file, giving "Nbd2". Rooks on a1 and a5
    // that both reach a3 share a file, giving "R1a3".
    if (!sameFile) {
        text.push_back(char('a' + move.Origin.File - 1));
    } else if (!sameRank) {
        text.push_back(char('0' + move.Origin.Rank));
    } else {
        AppendSquare(text, move.Origin);
    }
    return text;
}

std::vector<engine::MoveRecord> LegalMoves()
{
    std::vector<engine::MoveRecord> moves(MaxLegalMoves + 1);
    engine::FindMoves(engine::MovePattern {}, moves.data(), MaxLegalMoves);
    std::size_t count = 0;
    while (count < moves.size() && moves[count].Piece != engine::Empty) {
        ++count;
    }
    moves.resize(count);
    return moves;
}

} // namespace

std::string StandardMoveText(const engine::MoveRecord& made, const std::vector<engine::MoveRecord>& legal)
{
    std::string text;
    const bool promotion = made.SpecialKind == engine::SpecialPromotion;
    if (made.SpecialKind == engine::SpecialCastling) {
        // Castling is told apart by the king's destination: file g (7) is king-side, any other
        // file queen-side.
        text = made.Destination.File == 7 ? "O-O" : "O-O-O";
    } else if (made.Piece == engine::Pawn || promotion) {
        if (made.Captures) {
            text.push_back(char('a' + made.Origin.File - 1));
            text.push_back('x');
        }
        AppendSquare(text, made.Destination);
        if (promotion) {
            text.push_back('=');
            text.push_back(PieceLetters[made.Piece < 7 ? made.Piece : 0]);
        }
    } else {
        text.push_back(PieceLetters[made.Piece < 7 ? made.Piece : 0]);
        text += Disambiguation(made, legal);
        if (made.Captures) {
            text.push_back('x');
        }
        AppendSquare(text, made.Destination);
    }
    if (made.Status == engine::StatusCheckmate) {
        text.push_back('#');
    } else if (made.Status == engine::StatusCheck || made.Status == engine::StatusMateAnnounced) {
        text.push_back('+');
    }
    return text;
}

std::string StandardLine(std::string_view coordinateMoves)
{
    std::string line;
    while (!coordinateMoves.empty()) {
        const std::string_view word = NextWord(coordinateMoves);
        if (word.empty()) {
            continue;
        }
        const CheckedMove checked = CheckCoordinateMove(word);
        // The line stops at the first word that is not a well-formed legal move, and the board
        // stays after the last move entered.
        if (checked.Code != engine::CodeDone) {
            break;
        }
        // The legal moves must be listed before the move is entered, because disambiguation looks
        // at the position the move was played from.
        const std::vector<engine::MoveRecord> legal = LegalMoves();
        if (engine::EnterMove(checked.Pattern) != engine::CodeDone) {
            break;
        }
        engine::MoveRecord made;
        engine::GetLastMove(made);
        if (!line.empty()) {
            line.push_back(' ');
        }
        line += StandardMoveText(made, legal);
    }
    return line;
}

} // namespace engine_program
