// Any bytes read as an openings table: the lines kept are sorted and none is
// blank; the line found for a game is the one a plain search of the whole
// table finds (the longest key that ends where a move of the game ends, the
// earlier of equal ones); the explorer's rows show every line once in any
// sort order, and typed letters find rows that exist.
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "files/openings_index.h"
#include "files/openings_table.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

const QString& TablePath()
{
    static QTemporaryDir folder;
    static const QString path = folder.path() + QStringLiteral("/Fuzz.eco");
    return path;
}

std::optional<qsizetype> SearchWholeTable(const TOpeningsTable& table, const QString& gameKey)
{
    std::optional<qsizetype> best;
    qsizetype bestLength = 0;
    for (qsizetype index = 0; index < table.Lines().size(); ++index) {
        const QString key = SplitOpeningLine(table.Lines()[index]).Moves;
        const bool begins = !key.isEmpty() && gameKey.startsWith(key, Qt::CaseInsensitive)
            && (gameKey.size() == key.size() || gameKey[key.size()] == u' ');
        if (begins && key.size() > bestLength) {
            best = index;
            bestLength = key.size();
        }
    }
    return best;
}

// Game keys as the game record writes them: the table's own keys that are
// coordinate moves, with a move more.
void CheckFindLine(const TOpeningsTable& table)
{
    static const QRegularExpression movesOnly(
        QStringLiteral("^[a-h][1-8][a-h][1-8][qrbn]?( [a-h][1-8][a-h][1-8][qrbn]?)*$"));
    for (const QString& line : table.Lines()) {
        const QString key = SplitOpeningLine(line).Moves + QStringLiteral(" h2h3");
        if (movesOnly.match(key).hasMatch()) {
            Check(table.FindLine(key) == SearchWholeTable(table, key));
        }
    }
}

void CheckIndex(const TOpeningsTable& table, const std::uint8_t* data, std::size_t size)
{
    TOpeningsIndex index(table);
    Check(index.RowCount() == table.Lines().size());
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        if (data[i] % 5 == 0) {
            index.SortBy(data[i] % TOpeningsIndex::ColumnCount);
        }
        const int row = index.TypeKey(QChar(data[i] % 3 == 0 ? u'\b' : QChar(data[i])));
        Check(row >= -1 && row < index.RowCount());
    }
    QStringList shown;
    for (int row = 0; row < index.RowCount(); ++row) {
        shown.append(index.CellText(row, TOpeningsIndex::MovesColumn));
    }
    QStringList keys;
    for (const QString& line : table.Lines()) {
        keys.append(SplitOpeningLine(line).Moves);
    }
    shown.sort();
    keys.sort();
    Check(shown == keys);
    Check(index.CellText(index.RowCount(), 0).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString& path = TablePath();
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size));
    }
    TOpeningsTable table;
    Check(table.LoadFile(path));
    const QStringList& lines = table.Lines();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        Check(!lines[i].trimmed().isEmpty());
        Check(i == 0 || lines[i - 1].compare(lines[i], Qt::CaseInsensitive) <= 0);
    }
    CheckFindLine(table);
    CheckIndex(table, data, size);
    return 0;
}
