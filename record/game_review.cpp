/*
 * Turns one search per position into a judgement of every move of a game. BuildReview converts
 * each score to White's view, takes as a move's loss the drop in capped value for the side that
 * made it, grades that loss against fixed thresholds and totals the results per side. ScoreText
 * and ReviewComment render a judgement as text. ApplyReview writes judgements into a TGameRecord
 * only after ReviewFitsRecord confirms that the record still holds the same moves. Before adding
 * new output it removes the glyphs and comment text an earlier review left.
 */
#include "record/game_review.h"

#include <QRegularExpression>

#include "record/history.h"
#include "record/nags.h"
#include "record/review_protocol.h"

#include <algorithm>

namespace {

// The moves of the best line a comment shows: enough to see the idea.
constexpr int LineShown = 6;

bool SameMove(const engine::MoveRecord& a, const engine::MoveRecord& b)
{
    // Only piece, squares and special kind are compared; status and the other fields of the
    // records may differ.
    return a.Piece == b.Piece && a.Origin.File == b.Origin.File && a.Origin.Rank == b.Origin.Rank
        && a.Destination.File == b.Destination.File && a.Destination.Rank == b.Destination.Rank
        && a.SpecialKind == b.SpecialKind;
}

// A score of the position after `ply` from White's view.
TReviewScore WhiteView(const TReviewScore& score, int plyToMove)
{
    // White moves on even plies, so a score for a position where Black is to move is negated.
    return plyToMove % 2 == 0 ? score : score.Negated();
}

const char* QualityWord(TMoveQuality quality)
{
    switch (quality) {
    case TMoveQuality::Inaccuracy:
        return "Inaccuracy";
    case TMoveQuality::Mistake:
        return "Mistake";
    case TMoveQuality::Blunder:
        return "Blunder";
    default:
        // Only a good move reaches this case, and ReviewComment returns before asking for its
        // word.
        return "";
    }
}

// "12. Nf3 d5 13. e3", or "12... d5 13. e3 Nf6" from a Black move.
QString NumberedLine(const QStringList& line, int ply)
{
    QStringList words;
    // At most LineShown moves are shown. A number goes before every White move, and "N..." only
    // when the line opens with Black. For ply 23: 23 / 2 + 1 = 12 gives "12... d5", then ply 24
    // gives "13. e3".
    for (qsizetype i = 0; i < std::min<qsizetype>(line.size(), LineShown); ++i, ++ply) {
        if (ply % 2 == 0) {
            words << QString::number(ply / 2 + 1) + u'.';
        } else if (i == 0) {
            words << QString::number(ply / 2 + 1) + QStringLiteral("...");
        }
        words << line[i];
    }
    return words.join(u' ');
}

// What an earlier review wrote: its comment (always last in the comment)
// and its glyphs.
const QRegularExpression& EarlierReview()
{
    // The leading blanks and everything from the quality word to the end of the comment are
    // removed, so the user's text before it stays.
    static const QRegularExpression pattern(
        QStringLiteral("\\s*\\b(Inaccuracy|Mistake|Blunder): \\S+ -> \\S+\\. Better .*$"));
    return pattern;
}

bool ReviewGlyph(std::uint8_t nag)
{
    // Only the three glyphs QualityNag produces are stripped; any other glyph of the user is kept.
    return nag == NagDubious || nag == NagMistake || nag == NagBlunder;
}

} // namespace

TMoveQuality JudgeLoss(int loss)
{
    // Thresholds in centipawns: 300 or more is a blunder, 100 to 299 a mistake, 50 to 99 an
    // inaccuracy, below 50 good.
    if (loss >= BlunderLoss) {
        return TMoveQuality::Blunder;
    }
    if (loss >= MistakeLoss) {
        return TMoveQuality::Mistake;
    }
    return loss >= InaccuracyLoss ? TMoveQuality::Inaccuracy : TMoveQuality::Good;
}

std::uint8_t QualityNag(TMoveQuality quality)
{
    switch (quality) {
    case TMoveQuality::Inaccuracy:
        return NagDubious;
    case TMoveQuality::Mistake:
        return NagMistake;
    case TMoveQuality::Blunder:
        return NagBlunder;
    default:
        return 0;
    }
}

int CappedValue(const TReviewScore& score)
{
    if (score.Mate != 0) {
        // A mate at any distance counts as the full cap, so a mate in 2 and a mate in 9 compare as
        // equal.
        return score.Mate > 0 ? EvalCap : -EvalCap;
    }
    return std::clamp(score.Centipawns, -EvalCap, EvalCap);
}

TGameReview BuildReview(int startPly, const std::vector<engine::MoveRecord>& moves,
    const std::vector<TPositionAnalysis>& analyses)
{
    TGameReview review;
    review.StartPly = startPly;
    review.Moves = moves;
    // One analysis beyond the last judged move is needed, so count is at most analyses.size() - 1,
    // and 0 when there are none. Moves is trimmed to match, so ReviewFitsRecord checks only the
    // moves that were judged.
    const std::size_t count = std::min(moves.size(), analyses.empty() ? 0 : analyses.size() - 1);
    review.Moves.resize(count);
    // When enough analyses exist this yields count + 1 scores, and each score is turned by the ply
    // to move in its own position.
    for (std::size_t k = 0; k <= count && k < analyses.size(); ++k) {
        review.WhiteScores.push_back(WhiteView(analyses[k].Score, startPly + static_cast<int>(k)));
    }
    for (std::size_t k = 0; k < count; ++k) {
        const int ply = startPly + static_cast<int>(k);
        const TPositionAnalysis& before = analyses[k];
        TPlyReview judged;
        judged.Ply = ply;
        judged.Before = review.WhiteScores[k];
        judged.After = review.WhiteScores[k + 1];
        // When the played move is the search's best move, Loss stays 0 and no better line is kept,
        // so the move is judged good.
        const bool best = before.BestMove == CoordinateMove(moves[k]);
        if (!best) {
            // The next analysis is from the opponent's view; negating it gives the value left to
            // the mover. For example, before +120 and opponent +80 give kept = -80 and loss = 120
            // - (-80) = 200, a mistake. A move that scores above the search's value is clamped to
            // a loss of 0.
            const int kept = -CappedValue(analyses[k + 1].Score);
            judged.Loss = std::max(0, CappedValue(before.Score) - kept);
            judged.BetterLine = before.Line;
        }
        judged.Quality = JudgeLoss(judged.Loss);
        // Sides[0] collects White's moves and Sides[1] Black's, matching ply parity.
        TSideSummary& side = review.Sides[static_cast<std::size_t>(ply % 2)];
        ++side.Moves;
        side.TotalLoss += judged.Loss;
        // Each comparison adds 1 or 0.
        side.Inaccuracies += judged.Quality == TMoveQuality::Inaccuracy;
        side.Mistakes += judged.Quality == TMoveQuality::Mistake;
        side.Blunders += judged.Quality == TMoveQuality::Blunder;
        review.Plies.push_back(judged);
    }
    return review;
}

QString ScoreText(const TReviewScore& whiteScore)
{
    if (whiteScore.Mate != 0) {
        return u'#' + QString::number(whiteScore.Mate);
    }
    // The sign comes from the centipawns, so 0 prints as "+0.00" and -210 prints as "-2.10". A
    // mate keeps its own sign, as in "#-2".
    const QString pawns = QString::number(std::abs(whiteScore.Centipawns) / 100.0, 'f', 2);
    return (whiteScore.Centipawns < 0 ? u'-' : u'+') + pawns;
}

QString ReviewComment(const TPlyReview& ply)
{
    if (ply.Quality == TMoveQuality::Good) {
        return {};
    }
    QString text
        = QStringLiteral("%1: %2 -> %3.")
              .arg(QLatin1String(QualityWord(ply.Quality)), ScoreText(ply.Before), ScoreText(ply.After));
    if (!ply.BetterLine.isEmpty()) {
        text += QStringLiteral(" Better ") + NumberedLine(ply.BetterLine, ply.Ply);
    }
    return text;
}

bool ReviewFitsRecord(const TGameReview& review, const TGameRecord& record)
{
    // The record may have more moves than the review, but it must start at the same ply.
    if (review.StartPly != record.StartPly || static_cast<int>(review.Moves.size()) > record.EntryCount()) {
        return false;
    }
    for (std::size_t k = 0; k < review.Moves.size(); ++k) {
        if (!SameMove(review.Moves[k], record.MoveHistory[k].Move)) {
            return false;
        }
    }
    return true;
}

void ApplyReview(TGameRecord& record, const TGameReview& review)
{
    if (!ReviewFitsRecord(review, record)) {
        return;
    }
    for (const TPlyReview& ply : review.Plies) {
        // ReviewFitsRecord has already ensured that every reviewed ply has an entry, so no entry
        // is added here.
        THistory& entry = record.EntryFor(ply.Ply);
        const THistory before = entry;
        std::erase_if(entry.Nags, ReviewGlyph);
        entry.Comment.remove(EarlierReview());
        // A good move only loses what an earlier review left and gets nothing new.
        if (const std::uint8_t nag = QualityNag(ply.Quality)) {
            // The review's glyph goes ahead of the user's glyphs, and its comment goes after the
            // user's text with one blank between them.
            entry.Nags.insert(entry.Nags.begin(), nag);
            const QString own = entry.Comment.trimmed();
            entry.Comment = own.isEmpty() ? ReviewComment(ply) : own + u' ' + ReviewComment(ply);
        }
        // Modified is set only when glyphs or comment really differ from what the entry held
        // before.
        if (entry.Nags != before.Nags || entry.Comment != before.Comment) {
            record.Modified = true;
        }
    }
}
