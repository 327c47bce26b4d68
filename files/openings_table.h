#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class TGameRecord;

// The table of named openings: one line per opening, three fields split by
// tabs (the moves as "e2e4 c7c5", the code "B20", the name). Its lines are
// kept sorted without regard to case, so in effect by their moves.

struct TOpeningFields {
    QString Moves;
    QString Code;
    QString Name;
};

// A line split at its first two tabs; the name keeps any further tabs. A
// line without tabs is all moves, with empty code and name.
TOpeningFields SplitOpeningLine(const QString& line);

class TOpeningsTable {
public:
    // Replaces the lines (blank ones are dropped) and sorts them.
    void SetLines(QStringList lines);
    // Reads a table file, UTF-8 or old 8-bit text; false (and an empty
    // table) when the file cannot be read.
    bool LoadFile(const QString& path);
    void Clear()
    {
        lines.clear();
        source.clear();
    }
    // The file the lines were read from; empty when set otherwise.
    const QString& Source() const { return source; }

    const QStringList& Lines() const { return lines; }
    bool IsEmpty() const { return lines.isEmpty(); }

    // The line whose moves are the longest beginning of the game's moves
    // (blank-separated coordinate moves); of equal ones, the earlier.
    std::optional<qsizetype> FindLine(const QString& gameKey) const;

private:
    QStringList lines;
    QString source;
};

// The table of the current language, alive for the whole run.
extern TOpeningsTable OpeningsTable;

// DataDir + the first word of the language + ".eco"; English.eco when there
// is no such file. The name is matched without regard to case.
QString OpeningsFileName(const QString& dataDir, const QString& language);

// Loads the table of Options.Language from DataDir; an empty table when
// neither that nor the English one is there. The table already loaded from
// that file is kept: options take effect on every game loaded.
void LoadOpeningsTable();

// The game's moves as the table writes them: every recorded ply in
// coordinate form, joined by blanks.
QString OpeningKeyText(const TGameRecord& record);

// The opening the game has reached, by the table; false when no line
// begins it.
bool FindOpening(
    const TGameRecord& record, QString& code, QString& name, const TOpeningsTable& table = OpeningsTable);
