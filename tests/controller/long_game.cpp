/*
 * Builds the movetext of a random legal game of a requested length for tests. TryGame plays on a
 * quiet record host, one ply at a time. At each ply it sorts the legal moves into quiet non-pawn
 * moves, quiet pawn moves and all moves, picks one at random from a preferred pool, enters it
 * through the engine and appends its text. LongLegalGame feeds one seeded generator to successive
 * attempts, up to 200, and returns the first one that reached its length with the game still
 * going, or empty.
 */
#include "long_game.h"

#include <QStringList>

#include "engine/engine_interface.h"
#include "files/quiet_record_host.h"
#include "record/ply_text.h"

#include <random>
#include <vector>

namespace {

// After 30 plies without a pawn move or capture a pawn move is preferred, keeping the game well
// short of the fifty-move limit of 100 plies.
constexpr int PawnMoveDue = 30;

// A move counts as a capture if it has a capture count or a captured piece kind.
bool IsCapture(const engine::MoveRecord& move)
{
    return move.Captures != 0 || move.CapturedKind != engine::Empty;
}

// One attempt; empty when the game ended or got stuck before its length.
QString TryGame(int plies, std::mt19937& random)
{
    TQuietRecordHost host;
    host.commands.EnterFENPosition({});
    host.SetGameMode(TGameMode::Loading);
    TGameRecord& record = host.record;
    QStringList words;
    int quietPlies = 0;
    for (int ply = 0; ply < plies; ++ply) {
        if (host.GameOver() || record.LegalMoves.Count == 0) {
            return {};
        }
        std::vector<engine::MoveRecord> quiet;
        std::vector<engine::MoveRecord> pawns;
        std::vector<engine::MoveRecord> all;
        for (int i = 0; i < record.LegalMoves.Count; ++i) {
            const engine::MoveRecord& move = record.LegalMoves.Moves[std::size_t(i)];
            all.push_back(move);
            if (!IsCapture(move)) {
                (move.Piece == engine::Pawn ? pawns : quiet).push_back(move);
            }
        }
        // Pawn moves once 30 quiet plies have passed. Otherwise quiet non-pawn moves, then pawn
        // moves, and captures only when nothing else remains.
        const std::vector<engine::MoveRecord>& pool = quietPlies >= PawnMoveDue && !pawns.empty() ? pawns
            : !quiet.empty()                                                                      ? quiet
            : !pawns.empty()                                                                      ? pawns
                                                                                                  : all;
        engine::MoveRecord move = pool[random() % pool.size()];
        // For example, 30 knight or bishop moves in a row leave quietPlies at 30, so the next pick
        // comes from the pawns and resets it to 0.
        quietPlies = move.Piece == engine::Pawn || IsCapture(move) ? 0 : quietPlies + 1;
        engine::MovePattern pattern {
            move.Piece, move.Origin.File, move.Origin.Rank, move.Destination.File, move.Destination.Rank};
        if (!engine::CompleteAndEnterMove(pattern)) {
            return {};
        }
        host.AcceptLastMove();
        // White's plies (even indexes) get the move number: ply 0 gives "1." and ply 2 gives "2.".
        if (ply % 2 == 0) {
            words << QString::number(ply / 2 + 1) + u'.';
        }
        words << PlyText(record, 0, record.CurrentPly);
    }
    // A game that ends on its final ply is rejected as well.
    return host.GameOver() ? QString() : words.join(u' ');
}

} // namespace

QString LongLegalGame(int plies, unsigned seed)
{
    std::mt19937 random(seed);
    // The generator carries over between attempts, so every retry differs while the seed still
    // fixes the result.
    for (int attempt = 0; attempt < 200; ++attempt) {
        const QString game = TryGame(plies, random);
        if (!game.isEmpty()) {
            return game;
        }
    }
    return {};
}
