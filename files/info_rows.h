#pragma once

#include <QList>
#include <QString>

struct TInfoRec;

// One line of the game information as web pages and printouts show it.
struct TInfoRow {
    QString label;
    QString value;
};

// The informative fields of the game in the order pages and printouts list
// them (event, dates and place, opening, then each player), each labelled in
// the language file's words ("White Rating").
QList<TInfoRow> InfoRows(const TInfoRec& info);
