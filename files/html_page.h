#pragma once

#include <QString>

#include <functional>
#include <optional>

class TGameRecord;
class TTextStore;
struct TInfoRec;

// The text of a game's web page: a table of the game information, then the
// moves in a table, with a diagram picture after the current move and after
// every bookmarked one. The page is HTML5 in UTF-8; every text that comes
// from the game or the user is escaped, so no game file can put markup or
// script into it.

// The text with &, <, >, " and ' written as character references: safe in
// element content and in quoted attribute values.
QString HtmlEscaped(const QString& text);

// HtmlEscaped with every blank a no-break space, for columns of moves.
QString HTMLHardSpaces(const QString& text);

// A picture written for the page: its address relative to the page (not yet
// escaped) and the size it is shown at.
struct THtmlPicture {
    QString source;
    int width = 0;
    int height = 0;
};

// Writes the diagram picture of the position after the ply (the board as it
// stands for -1); nullopt when it could not be written, which stops the page.
using THtmlPictureWriter = std::function<std::optional<THtmlPicture>(int ply)>;

struct THtmlPageGame {
    const TGameRecord& record;
    const TInfoRec& info;
    // Notation style of the moves.
    int notation = 0;
    // A column for each side's moves; otherwise the moves run on as text.
    bool columns = false;
};

// Adds the page's lines to the store (which the caller has begun and
// commits). False as soon as a picture could not be written.
bool WriteHtmlPage(TTextStore& store, const THtmlPageGame& game, const THtmlPictureWriter& pictures);
