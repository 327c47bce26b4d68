#pragma once

#include <QStringList>

// What the second copy of the program that shows a variation is told.
struct TVariationRequest {
    // The ply the viewer opens before: the next one to be played here.
    int nextPly = 0;
    bool rotated = false;
    bool screenReader = false;
    int squareSize = 0;
    bool maximized = false;
    bool debug = false;
};

// The viewer's squares: smaller than these (44 pixels give 36), so its
// window fits beside this one; a screen reader's user keeps the size.
int VariationSquareSize(int squareSize);

// "/V<ply>", "/Q" when rotated, "/B<size>", "/M" when maximized (screen
// reader only) and "/DEBUG", each an argument of its own.
QStringList VariationArguments(const TVariationRequest& request);
