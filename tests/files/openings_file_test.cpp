// The openings table shipped in the data folder. The game's opening is found
// by matching its moves, written in the opening-key style, against the first
// field of every line, so a line that cannot be replayed, or that is keyed
// differently from how a game writes the same moves, is never found.

#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include "files/text_store.h"
#include "record/notation_writer.h"
#include "record/ply_text.h"
#include "record/position_writer.h"
#include "tests/record/record_fixture.h"

#include <algorithm>

namespace {

const QString TablePath = QStringLiteral(QUARVEL_SOURCE_DIR "/data/English.eco");

struct TOpeningLine {
    int number = 0; // in the file, from 1
    QString moves;
    QString code;
    QString name;
};

QList<TOpeningLine> ReadTable()
{
    QList<TOpeningLine> table;
    TTextStore store;
    if (!store.StoreOpen(TablePath)) {
        return table;
    }
    while (!store.StoreAtEnd()) {
        const int number = store.StoreLineIndex() + 1;
        const QStringList fields = store.StoreReadLine().split(u'\t');
        table.append({number, fields.value(0), fields.value(1), fields.value(2)});
        if (fields.size() != 3) {
            ADD_FAILURE() << "line " << number << " has " << fields.size() << " fields";
        }
    }
    store.StoreEnd();
    return table;
}

std::string Where(const TOpeningLine& line)
{
    return "line " + std::to_string(line.number) + " " + line.code.toStdString() + " "
        + line.name.toStdString() + " [" + line.moves.toStdString() + "]";
}

// ECO volumes are told apart by the first moves: once they are settled, a
// line stays in the volume of the line it extends, and its code does not go
// below that line's code (deeper lines get the same or later codes). The
// volume is still open only after the short lines below, whose continuations
// may be classified in the volumes named with them: 1.e4 leads to the open
// games and the French (C), 1.d4 to the closed games (D), 1.d4 Nf6 2.c4 to
// the Indian defences (E) and 2...g6 from the King's Indian to the Grünfeld
// (D).
// Codes name positions, so a line may also leave its ancestor's family when
// it transposes: another line of the table with the same code reaches the
// same position (as the Najdorf's 6.Bc4 e6 is the Scheveningen's Sozin).
struct TJunction {
    const char* moves;
    const char* volumes;
};
constexpr TJunction Junctions[] = {
    {"e2e4", "BC"},
    {"d2d4", "AD"},
    {"d2d4 g8f6 c2c4", "AE"},
    {"d2d4 g8f6 c2c4 g7g6", "DE"},
};

QString AllowedVolumes(const TOpeningLine& ancestor)
{
    for (const TJunction& junction : Junctions) {
        if (ancestor.moves == QLatin1String(junction.moves)) {
            return QString::fromLatin1(junction.volumes);
        }
    }
    return ancestor.code.left(1);
}

bool FitsAncestor(const TOpeningLine& line, const TOpeningLine& ancestor)
{
    if (!AllowedVolumes(ancestor).contains(line.code.front())) {
        return false;
    }
    return line.code.front() != ancestor.code.front() || line.code >= ancestor.code;
}

// What replaying a line gave: the move refused, if one was, else the key the
// game writes for the moves and the position they reach (board, side to move
// and castling rights, equal for every move order that reaches it).
struct TReplay {
    QString refused;
    QString key;
    QString position;
};

class OpeningsFileTest : public record_testing::RecordTest {
protected:
    // The table is replayed once for all the tests: it has thousands of lines.
    const QList<TReplay>& Replays(const QList<TOpeningLine>& table)
    {
        static QList<TReplay> replays;
        if (replays.size() != table.size()) {
            replays.clear();
            for (const TOpeningLine& line : table) {
                replays.append(Replay(line));
            }
        }
        return replays;
    }

private:
    TReplay Replay(const TOpeningLine& line)
    {
        TReplay replay;
        StartAt(record_testing::StartFen);
        for (const QString& move : line.moves.split(u' ')) {
            if (!commands.EnterMove(move)) {
                replay.refused = move;
                return replay;
            }
        }
        QStringList key;
        for (int ply = record.StartPly; ply < record.EndPly; ++ply) {
            key.append(PlyText(record, OpeningKey, ply));
        }
        replay.key = key.join(u' ');
        replay.position = BoardCurrentFEN(record).section(u' ', 0, 2);
        return replay;
    }
};

TEST_F(OpeningsFileTest, TheTableIsUtf8AndEveryLineIsWellFormedAndUnique)
{
    QFile file(TablePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << TablePath.toStdString();
    const QByteArray bytes = file.readAll();
    // The text store falls back to 8-bit text line by line; names such as
    // Grünfeld must not depend on that guess.
    EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "not valid UTF-8";

    const QList<TOpeningLine> table = ReadTable();
    ASSERT_FALSE(table.isEmpty());
    const QRegularExpression moves(QStringLiteral("^[a-h][1-8][a-h][1-8]( [a-h][1-8][a-h][1-8])*$"));
    const QRegularExpression code(QStringLiteral("^[A-E][0-9][0-9]$"));
    QHash<QString, int> firstWithMoves;
    for (const TOpeningLine& line : table) {
        EXPECT_TRUE(moves.match(line.moves).hasMatch()) << Where(line);
        EXPECT_TRUE(code.match(line.code).hasMatch()) << Where(line);
        EXPECT_FALSE(line.name.trimmed().isEmpty()) << Where(line);
        EXPECT_EQ(line.name, line.name.trimmed()) << Where(line);
        const int first = firstWithMoves.value(line.moves, line.number);
        EXPECT_EQ(first, line.number) << Where(line) << " repeats the moves of line " << first;
        firstWithMoves.insert(line.moves, first);
    }
}

TEST_F(OpeningsFileTest, EveryLineReplaysFromTheInitialPositionAndIsItsGamesKey)
{
    const QList<TOpeningLine> table = ReadTable();
    ASSERT_FALSE(table.isEmpty());
    const QList<TReplay>& replays = Replays(table);
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (replays[i].refused.isEmpty()) {
            EXPECT_EQ(replays[i].key, table[i].moves) << Where(table[i]);
        } else {
            ADD_FAILURE() << Where(table[i]) << ": " << replays[i].refused.toStdString() << " is not legal";
        }
    }
}

TEST_F(OpeningsFileTest, EveryCodeFitsItsPositionAndTheLineItExtends)
{
    const QList<TOpeningLine> table = ReadTable();
    ASSERT_FALSE(table.isEmpty());
    const QList<TReplay>& replays = Replays(table);
    QHash<QString, qsizetype> byMoves;
    QHash<QString, QList<qsizetype>> linesAt; // by position
    for (qsizetype i = 0; i < table.size(); ++i) {
        byMoves.insert(table[i].moves, i);
        if (replays[i].refused.isEmpty()) {
            linesAt[replays[i].position].append(i);
        }
    }
    // Codes name positions: move orders that reach the same position carry
    // the same code.
    for (auto at = linesAt.cbegin(); at != linesAt.cend(); ++at) {
        const TOpeningLine& first = table[at->front()];
        for (const qsizetype other : *at) {
            EXPECT_EQ(table[other].code, first.code)
                << Where(table[other]) << " reaches the position of " << Where(first);
        }
    }
    for (qsizetype i = 0; i < table.size(); ++i) {
        const TOpeningLine& line = table[i];
        // The nearest ancestor: the longest other line whose moves begin this one.
        const TOpeningLine* ancestor = nullptr;
        for (qsizetype end = line.moves.lastIndexOf(u' '); end > 0 && !ancestor;
             end = line.moves.lastIndexOf(u' ', end - 1)) {
            const auto found = byMoves.constFind(line.moves.left(end));
            if (found != byMoves.cend()) {
                ancestor = &table[*found];
            }
        }
        if (!ancestor || FitsAncestor(line, *ancestor)) {
            continue;
        }
        const QList<qsizetype> samePosition = linesAt.value(replays[i].position);
        const bool transposes = std::any_of(samePosition.cbegin(), samePosition.cend(),
            [&](qsizetype other) { return other != i && table[other].code == line.code; });
        EXPECT_TRUE(transposes) << Where(line) << " extends " << Where(*ancestor);
    }
}

} // namespace
