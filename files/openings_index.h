#pragma once

#include <QString>

#include <vector>

class TOpeningsTable;

// The rows of the openings explorer: the table's lines in the order of a
// sort column (0 code, 1 name, 2 moves) with the column sorted before as
// the second key, ascending or read from the end, and the letters typed to
// find a row by the beginning of its sort column.
class TOpeningsIndex {
public:
    static constexpr int CodeColumn = 0;
    static constexpr int NameColumn = 1;
    static constexpr int MovesColumn = 2;
    static constexpr int ColumnCount = 3;

    // Sorted by code; the table must outlive the index.
    explicit TOpeningsIndex(const TOpeningsTable& table);

    // A request to sort by the column: the sort column again only reverses
    // the order; another one sorts by it ascending, the old one becoming the
    // second key. Either way the search starts afresh.
    void SortBy(int column);

    int SortColumn() const { return sortColumn; }
    int PreviousSortColumn() const { return previousSortColumn; }
    bool Descending() const { return descending; }
    int RowCount() const { return static_cast<int>(entries.size()); }

    // The text of a cell; empty beyond the table.
    QString CellText(int row, int column) const;

    // A key typed in the list: a backspace shortens the search, a letter
    // starts one and any character extends one. The row the search found,
    // or -1 when the key searched nothing or found nothing.
    int TypeKey(QChar key);
    QString SearchText() const { return searchText; }

private:
    struct TEntry {
        QString key;
        qsizetype line;
    };

    void Rebuild();
    int Search() const;
    qsizetype LineOfRow(int row) const;

    const TOpeningsTable& table;
    std::vector<TEntry> entries;
    int sortColumn = CodeColumn;
    int previousSortColumn = CodeColumn;
    bool descending = false;
    QString searchText;
};
