/*
 * Builds the UCI commands for reviewing a recorded game and reads the engine's replies one
 * position at a time. MakeReviewJob turns the record into coordinate moves. For each position the
 * caller sends PositionCommand and GoCommand, then feeds output lines to a TPositionReader until
 * it asks for notation. The caller then sends SanCommand with CoordinateLine and feeds lines until
 * the reader reports Done.
 */
#include "record/review_protocol.h"

#include "record/history.h"

namespace {

QString SquareName(engine::SquarePair square)
{
    // Files and ranks are 1-based: file 5, rank 2 gives "e2".
    return QString(QChar(u'a' + square.File - 1)) + QChar(u'0' + square.Rank);
}

bool EndsByRule(std::uint8_t status)
{
    return status == engine::StatusCheckmate || status == engine::StatusStalemate
        || status == engine::StatusFiftyMoveDraw || status == engine::StatusRepetitionDraw
        || status == engine::StatusNoMatingMaterial;
}

QStringList Words(QStringView line)
{
    return line.toString().split(u' ', Qt::SkipEmptyParts);
}

} // namespace

QString CoordinateMove(const engine::MoveRecord& move)
{
    QString text = SquareName(move.Origin) + SquareName(move.Destination);
    if (move.SpecialKind == engine::SpecialPromotion) {
        // The piece kind indexes the letter string, so kind 2 gives "q"; any kind from 7 up falls
        // back to index 0.
        text += QStringLiteral("?kqrbnp").at(move.Piece < 7 ? move.Piece : 0);
    }
    return text;
}

TReviewJob MakeReviewJob(const TGameRecord& record, const QString& startFen, const TReviewLimit& limit)
{
    TReviewJob job;
    job.StartFen = startFen;
    job.StartPly = record.StartPly;
    job.Limit = limit;
    for (const THistory& entry : record.MoveHistory) {
        // Copying stops at the first pseudo-entry or empty move, so a closing resignation or draw
        // is left out and FinalStatus is the status after the last real move.
        if (IsPseudoEntry(entry.Move) || entry.Move.Piece == engine::Empty) {
            break;
        }
        job.Moves.push_back(entry.Move);
        job.Coordinates << CoordinateMove(entry.Move);
        job.FinalStatus = entry.Move.Status;
    }
    if (job.Moves.empty()) {
        // With no moves, the status of the starting position decides.
        job.FinalStatus = record.StartStatus;
    }
    job.EndsByRule = EndsByRule(job.FinalStatus);
    return job;
}

QStringList ReviewStartCommands()
{
    return {QStringLiteral("uci"), QStringLiteral("setoption name OwnBook value false"),
        QStringLiteral("setoption name Seed value %1").arg(ReviewSeed), QStringLiteral("ucinewgame")};
}

QString PositionCommand(const TReviewJob& job, int index)
{
    QString command = QStringLiteral("position fen ") + job.StartFen;
    // Index 0 sends the start position alone; index 2 appends the first two coordinate moves.
    if (index > 0) {
        command += QStringLiteral(" moves ") + job.Coordinates.mid(0, index).join(u' ');
    }
    return command;
}

QString GoCommand(const TReviewLimit& limit)
{
    if (limit.Depth > 0) {
        return QStringLiteral("go depth %1").arg(limit.Depth);
    }
    // Depth wins when set; otherwise the time is at least 1 ms, so a zero limit still sends a
    // usable command.
    return QStringLiteral("go movetime %1").arg(qMax(1, limit.MoveTimeMs));
}

QString SanCommand(const QStringList& coordinates)
{
    return (QStringList {QStringLiteral("san")} + coordinates).join(u' ');
}

TReviewScore FinalScore(std::uint8_t status)
{
    if (status == engine::StatusCheckmate) {
        // The first field is centipawns and the second is mate: mate in -1 means the side to move
        // is mated. Every other status gives the default score.
        return {0, -1};
    }
    return {};
}

TPositionReader::TStep TPositionReader::Read(QStringView line)
{
    const QStringView trimmed = line.trimmed();
    if (!searched) {
        if (trimmed.startsWith(u"info ")) {
            ReadInfo(trimmed);
        } else if (trimmed.startsWith(u"bestmove")) {
            searched = true;
            const QStringList words = Words(trimmed);
            // "0000" is the UCI null move, reported when there is no move; it is kept as no best
            // move.
            const QString best = words.size() > 1 && words[1] != u"0000" ? words[1] : QString();
            analysis.BestMove = best;
            // The line must start with the move played as best, whatever
            // the last report said.
            if (best.isEmpty()) {
                coordinateLine.clear();
            } else if (coordinateLine.isEmpty() || coordinateLine.front() != best) {
                coordinateLine = {best};
            }
            // Without a line there is nothing to ask notation for, so the position is done.
            return coordinateLine.isEmpty() ? TStep::Done : TStep::WantsNotation;
        }
        return TStep::Searching;
    }
    // Once the search has ended, only the "san" answer matters; any other line is passed over.
    if (trimmed == u"san" || trimmed.startsWith(u"san ")) {
        analysis.Line = Words(trimmed).mid(1);
        return TStep::Done;
    }
    return TStep::WantsNotation;
}

// "info depth 7 score cp -35 nodes ... pv e2e4 e7e5": other info lines
// (strings, current move) carry no score and are passed over.
void TPositionReader::ReadInfo(QStringView line)
{
    const QStringList words = Words(line);
    const qsizetype score = words.indexOf(QStringLiteral("score"));
    // "score" needs two words after it: the kind and the value.
    if (score < 0 || score + 2 >= words.size()) {
        return;
    }
    bool ok = false;
    const int value = words[score + 2].toInt(&ok);
    if (!ok) {
        return;
    }
    if (words[score + 1] == u"mate") {
        // A reported mate in 0 is stored as -1, the same value FinalScore gives a mated side.
        analysis.Score = {0, value == 0 ? -1 : value};
    } else if (words[score + 1] == u"cp") {
        analysis.Score = {value, 0};
    } else {
        return;
    }
    const qsizetype pv = words.indexOf(QStringLiteral("pv"));
    // Each scored report replaces the line, so the last and deepest one is kept. A report without
    // "pv" empties it.
    coordinateLine = pv < 0 ? QStringList {} : words.mid(pv + 1);
}
