#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "engine/types.h"

class QPainter;
class QPaintDevice;

// Board diagrams drawn as text in a chess figurine font, one character per
// square inside a frame, with file letters and rank numbers around them when
// asked: the same drawing for web-page pictures and printed score sheets.

struct TDiagramStyle {
    QString figureFont;
    // The font's 22-character figurine map.
    QString map;
    // Base size in points; the diagram font starts at twice this.
    int printSize = 10;
    bool labels = true;
    QString labelFont;
    // The ink; black for a black-and-white diagram.
    QColor colour = Qt::black;
};

// The style the options give (FigureFont, its map, PrintSize, BoardLabels,
// BoardFont, PrintBoardColor).
TDiagramStyle DiagramStyleFromOptions();

// The figurine font at twice the base size, made smaller (down to 10
// points) until eight squares and the frame fit in about the width in the
// device's pixels (less a ninth for the labels); width 0 leaves the size.
QFont FitFigureFont(const TDiagramStyle& style, const QPaintDevice& device, int width);

// The width of a square: the map's Black queen in the font.
int DiagramSquareSize(const TDiagramStyle& style, const QFont& font, const QPaintDevice& device);

// The margin for the labels around a diagram of that square size.
int DiagramMargin(const TDiagramStyle& style, int squareSize);

// Draws the diagram with its top-left corner (labels included) at (x, y):
// a frame two pixels wide around eight rows of squares, White at the bottom.
void DrawDiagram(const engine::BoardImage& board, QPainter& painter, const TDiagramStyle& style,
    const QFont& figureFont, int x, int squareSize, int margin, int y);

// The diagram as a picture at the resolution (dots per inch), at most about
// 600 pixels wide: in the style's colour, or one bit per pixel when the
// colour is black.
QImage DiagramPicture(const engine::BoardImage& board, const TDiagramStyle& style, double dotsPerInch);
