#pragma once

#include <QString>

#include "files/export/diagram.h"

#include <functional>

class QPagedPaintDevice;
class QPainter;
class TGameRecord;
struct TInfoRec;

// The printed score sheet: a header with the title and page number on every
// page, the game information, then the moves in narrow columns side by side,
// comments in braces, and a diagram after the current move and after every
// bookmarked one.
//
// Columns are counted with the same margin they are placed with, (W + H) / 24
// on every side, and a column is never wider than the space between the
// margins, so no column reaches past the page at any paper size.

struct TScoreSheetStyle {
    QString font;
    int size = 10;
    bool bold = false;
    bool italic = false;
    // Moves in columns in a fixed-pitch font; otherwise they run on as text.
    bool fixed = false;
    TDiagramStyle diagram;
};

// The style the options give (PrintFont, PrintSize, PrintBold, PrintItalic,
// PrintFixed and the diagram options).
TScoreSheetStyle ScoreSheetStyleFromOptions();

struct TScoreSheetJob {
    const TGameRecord& record;
    const TInfoRec& info;
    int notation = 0;
    // Shown at the top of every page.
    QString title;
    // Only the moves up to the current one.
    bool selection = false;
    // Each copy starts on a page of its own, numbered from 1.
    int copies = 1;
    // Only the pages numbered from the first to the last; 0 for all.
    int firstPage = 0;
    int lastPage = 0;
    // Called after each move, so the window stays responsive.
    std::function<void()> afterMove = {};
};

// Prints onto the device, whose first page the painter has begun; further
// pages come from the device. Returns the number of pages printed.
int PrintScoreSheet(
    QPainter& painter, QPagedPaintDevice& device, const TScoreSheetStyle& style, const TScoreSheetJob& job);
