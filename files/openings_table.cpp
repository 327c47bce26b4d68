/*
 * Holds the openings table as lines sorted without regard to case, and finds the line whose moves
 * are the longest beginning of a game's coordinate moves. OpeningKeyText builds the game's key,
 * FindLine scans the sorted lines and may stop early, and SplitOpeningLine turns the found line
 * into code and name. LoadOpeningsTable fills the shared OpeningsTable, keeping it while its
 * source path is the language's file.
 */
#include "files/openings_table.h"

#include <QFile>
#include <QFileInfo>

#include "files/text_store.h"
#include "record/history.h"
#include "record/notation_writer.h"
#include "record/ply_text.h"
#include "settings/data_folder.h"
#include "settings/options.h"

#include <algorithm>

TOpeningsTable OpeningsTable;

namespace {

// Four characters, as in "e2e4". This start of the game key is compared with each line's start to
// end the scan.
constexpr qsizetype SortedPrefix = 4;

bool LessIgnoringCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

QString MoveKey(const QString& line)
{
    const qsizetype tab = line.indexOf(u'\t');
    // A line without a tab is all moves, as in SplitOpeningLine.
    return tab < 0 ? line : line.left(tab);
}

// The key must end where a move of the game ends: "e2e4 e7e5" begins
// "e2e4 e7e5 g1f3", but a cut-off "e2e4 e7e" begins nothing.
bool BeginsGame(const QString& gameKey, const QString& moveKey)
{
    // An empty move key would begin every game, so it matches none.
    if (moveKey.isEmpty() || !gameKey.startsWith(moveKey, Qt::CaseInsensitive)) {
        return false;
    }
    return gameKey.size() == moveKey.size() || gameKey[moveKey.size()] == u' ';
}

} // namespace

TOpeningFields SplitOpeningLine(const QString& line)
{
    TOpeningFields fields;
    const qsizetype first = line.indexOf(u'\t');
    if (first < 0) {
        fields.Moves = line;
        return fields;
    }
    fields.Moves = line.left(first);
    const qsizetype second = line.indexOf(u'\t', first + 1);
    if (second < 0) {
        fields.Code = line.mid(first + 1);
        return fields;
    }
    fields.Code = line.mid(first + 1, second - first - 1);
    fields.Name = line.mid(second + 1);
    return fields;
}

void TOpeningsTable::SetLines(QStringList newLines)
{
    // Blank lines are dropped before sorting, so they never sort among the openings. The stable
    // sort keeps file order for lines that differ only in case.
    newLines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    std::stable_sort(newLines.begin(), newLines.end(), LessIgnoringCase);
    lines = std::move(newLines);
    source.clear();
}

bool TOpeningsTable::LoadFile(const QString& path)
{
    // Clearing first leaves a failed load with an empty table and an empty source.
    Clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    SetLines(DecodeFileLines(file.readAll()));
    // Set after SetLines, which clears it.
    source = path;
    return true;
}

// The table is sorted, so once its lines pass the game's first move no
// later line can begin the game.
std::optional<qsizetype> TOpeningsTable::FindLine(const QString& gameKey) const
{
    std::optional<qsizetype> best;
    qsizetype bestLength = 0;
    const QString gameStart = gameKey.left(SortedPrefix);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString& line = lines[index];
        const QString key = MoveKey(line);
        const qsizetype length = BeginsGame(gameKey, key) ? key.size() : 0;
        // Only a longer match replaces the best, so of equal lengths the earlier line stays.
        if (length > bestLength) {
            best = index;
            bestLength = length;
        } else if (gameStart.compare(line.left(SortedPrefix), Qt::CaseInsensitive) < 0) {
            break;
        }
    }
    return best;
}

QString OpeningsFileName(const QString& dataDir, const QString& language)
{
    // The first blank-separated word of the trimmed name: "English (US)" gives "English".
    const QString firstWord = language.trimmed().section(u' ', 0, 0, QString::SectionSkipEmpty);
    if (!firstWord.isEmpty()) {
        const QString own = FindFileIgnoringCase(dataDir, firstWord + QStringLiteral(".eco"));
        if (QFileInfo(own).isFile()) {
            return own;
        }
    }
    return FindFileIgnoringCase(dataDir, QStringLiteral("English.eco"));
}

void LoadOpeningsTable()
{
    const QString path = OpeningsFileName(DataDir, Options.Language);
    // A failed load leaves the source empty, so a later call tries the file again.
    if (path != OpeningsTable.Source()) {
        OpeningsTable.LoadFile(path);
    }
}

QString OpeningKeyText(const TGameRecord& record)
{
    QStringList moves;
    // EndPly is excluded: the plies from StartPly up to EndPly - 1.
    for (int ply = record.StartPly; ply < record.EndPly; ++ply) {
        moves.append(PlyText(record, OpeningKey, ply));
    }
    return moves.join(u' ');
}

bool FindOpening(const TGameRecord& record, QString& code, QString& name, const TOpeningsTable& table)
{
    const std::optional<qsizetype> line = table.FindLine(OpeningKeyText(record));
    // Code and name are left unchanged when no line begins the game.
    if (!line) {
        return false;
    }
    const TOpeningFields fields = SplitOpeningLine(table.Lines()[*line]);
    code = fields.Code;
    name = fields.Name;
    return true;
}
