/*
 * Keeps one entry per table line, sorted without regard to case by a key made of the sort column's
 * text, " , " and the previous sort column's text. Descending order is never stored: row numbers
 * are counted from the end when cells are read and search hits reported. SortBy rebuilds only when
 * the column changes.
 */
#include "files/openings_index.h"

#include "files/openings_table.h"

#include <algorithm>

namespace {

constexpr char16_t Backspace = u'\b';

QString FieldOf(const TOpeningFields& fields, int column)
{
    switch (column) {
    case TOpeningsIndex::CodeColumn:
        return fields.Code;
    case TOpeningsIndex::NameColumn:
        return fields.Name;
    // Any other column, MovesColumn or one out of range, gives the moves.
    default:
        return fields.Moves;
    }
}

} // namespace

TOpeningsIndex::TOpeningsIndex(const TOpeningsTable& table)
    : table(table)
{
    Rebuild();
}

void TOpeningsIndex::SortBy(int column)
{
    if (column == sortColumn) {
        descending = !descending;
    } else {
        previousSortColumn = sortColumn;
        sortColumn = column;
        descending = false;
        Rebuild();
    }
    searchText.clear();
}

void TOpeningsIndex::Rebuild()
{
    entries.clear();
    const QStringList& lines = table.Lines();
    entries.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype line = 0; line < lines.size(); ++line) {
        const TOpeningFields fields = SplitOpeningLine(lines[line]);
        // Sorting by name after code gives keys like "name , B20", so equal names fall in code
        // order. Keys that still tie keep table order through the stable sort.
        entries.push_back(
            {FieldOf(fields, sortColumn) + QStringLiteral(" , ") + FieldOf(fields, previousSortColumn),
                line});
    }
    std::stable_sort(entries.begin(), entries.end(),
        [](const TEntry& a, const TEntry& b) { return a.key.compare(b.key, Qt::CaseInsensitive) < 0; });
}

qsizetype TOpeningsIndex::LineOfRow(int row) const
{
    if (row < 0 || row >= RowCount()) {
        return -1;
    }
    // Descending reads the entries from the end: with 5 rows, row 0 is position 4.
    const int position = descending ? RowCount() - 1 - row : row;
    return entries[static_cast<std::size_t>(position)].line;
}

QString TOpeningsIndex::CellText(int row, int column) const
{
    const qsizetype line = LineOfRow(row);
    return line < 0 ? QString() : FieldOf(SplitOpeningLine(table.Lines()[line]), column);
}

// Digits and signs may go on a search, never start one: a row cannot be
// found by the first character of a move or a code digit alone.
int TOpeningsIndex::TypeKey(QChar key)
{
    if (key == Backspace) {
        if (searchText.isEmpty()) {
            return -1;
        }
        searchText.chop(1);
        return Search();
    }
    const QChar upper = key.toUpper();
    const bool letter = upper >= u'A' && upper <= u'Z';
    if (!letter && searchText.isEmpty()) {
        return -1;
    }
    // The key is kept as typed, since Search compares without regard to case.
    searchText += key;
    return Search();
}

int TOpeningsIndex::Search() const
{
    for (std::size_t position = 0; position < entries.size(); ++position) {
        if (entries[position].key.startsWith(searchText, Qt::CaseInsensitive)) {
            const int found = static_cast<int>(position);
            // The first match in ascending order, given as the row it shows at when descending.
            return descending ? RowCount() - 1 - found : found;
        }
    }
    return -1;
}
