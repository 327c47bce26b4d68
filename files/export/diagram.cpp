/*
 * Draws chess diagrams as rows of figurine-font characters inside a two-pixel frame, with optional
 * file and rank labels. DiagramStyleFromOptions gathers the style. FitFigureFont and
 * DiagramSquareSize then size the font for a target width, and DiagramMargin derives the label
 * margin from the square size. DrawDiagram paints at a given point with those values.
 * DiagramPicture runs this whole sequence on an image at a chosen resolution and may reduce the
 * result to one bit per pixel.
 */
#include "files/export/diagram.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include "files/export/one_bit.h"
#include "files/export/picture_file.h"
#include "settings/figure_map.h"
#include "settings/options.h"
#include "settings/settings_file.h"

namespace {

constexpr int FrameWidth = 2;
constexpr int SmallestFigureSize = 10;
constexpr int LabelPointSize = 8;
constexpr int PictureWidth = 600;

// The map's eighth character, Black's queen, is the widest square.
QChar SquareMeasure(const TDiagramStyle& style)
{
    // A map shorter than eight characters falls back to measuring 'W'.
    return style.map.size() >= 8 ? style.map.at(7) : QChar(u'W');
}

QFont FigureFontAt(const TDiagramStyle& style, int points)
{
    QFont font(style.figureFont);
    font.setPointSize(points);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

TDiagramStyle DiagramStyleFromOptions()
{
    TDiagramStyle style;
    style.figureFont = Options.FigureFont;
    style.map = FigureCharMap(Options.FigureFont);
    style.printSize = Options.PrintSize;
    style.labels = Options.BoardLabels;
    style.labelFont = Options.BoardFont;
    const TColour ink = Options.PrintBoardColor;
    style.colour = QColor(RedOf(ink), GreenOf(ink), BlueOf(ink));
    return style;
}

QFont FitFigureFont(const TDiagramStyle& style, const QPaintDevice& device, int width)
{
    // For example, print size 10 starts at 20 points; a print size of 0 or less starts at 1.
    int points = std::max(1, 2 * style.printSize);
    QFont font = FigureFontAt(style, points);
    if (width <= 0) {
        return font;
    }
    if (style.labels) {
        // Labels take a ninth of the width, so 600 becomes 533.
        width = width * 8 / 9;
    }
    // The loop stops at 10 points even when the diagram still does not fit.
    while (
        points > SmallestFigureSize && 8 * DiagramSquareSize(style, font, device) + 2 * FrameWidth >= width) {
        font = FigureFontAt(style, --points);
    }
    return font;
}

int DiagramSquareSize(const TDiagramStyle& style, const QFont& font, const QPaintDevice& device)
{
    return QFontMetrics(font, &device).horizontalAdvance(SquareMeasure(style));
}

int DiagramMargin(const TDiagramStyle& style, int squareSize)
{
    return style.labels ? squareSize / 2 : 0;
}

void DrawDiagram(const engine::BoardImage& board, QPainter& painter, const TDiagramStyle& style,
    const QFont& figureFont, int x, int squareSize, int margin, int y)
{
    // The pen and font are restored at the end, so the caller's painter settings survive.
    painter.save();
    // The frame's outer side is eight squares plus two frame widths: 4 pixels more than the
    // squares.
    const int side = 8 * squareSize + 2 * FrameWidth;
    painter.setPen(QPen(style.colour, FrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the outline: inset by half its width, the frame
    // covers exactly the two pixels around the squares.
    painter.drawRect(QRectF(
        x + margin + FrameWidth / 2.0, y + margin + FrameWidth / 2.0, side - FrameWidth, side - FrameWidth));

    painter.setFont(figureFont);
    const QFontMetrics metrics(figureFont, painter.device());
    const int left = x + margin + FrameWidth;
    const int top = y + margin + FrameWidth;
    // Ranks run from 8 down, so White's side is at the bottom. Each rank is drawn as one string,
    // placed at the ascent below the row's top.
    for (int rank = 8; rank >= 1; --rank) {
        QString row;
        for (int file = 1; file <= 8; ++file) {
            const engine::ImageCell& cell = board.At(file, rank);
            // File and rank summing to an even number is a dark square, so a1 is dark.
            const bool dark = (file + rank) % 2 == 0;
            row += FigurineGlyph(style.map, dark, cell.Colour, cell.Kind);
        }
        painter.drawText(QPoint(left, top + squareSize * (8 - rank) + metrics.ascent()), row);
    }

    if (style.labels && margin > 0) {
        QFont labelFont(style.labelFont);
        labelFont.setPointSize(LabelPointSize);
        painter.setFont(labelFont);
        // Labels go in the margin strips before and after the framed board: letters above and
        // below, digits left and right.
        const int far = margin + side;
        for (int i = 0; i < 8; ++i) {
            const QString letter(QChar(u'A' + i));
            // Digits count down from 8 at the top row, matching the rank order drawn above.
            const QString digit(QChar(u'8' - i));
            for (int edge : {0, far}) {
                painter.drawText(
                    QRect(left + squareSize * i, y + edge, squareSize, margin), Qt::AlignCenter, letter);
                painter.drawText(
                    QRect(x + edge, top + squareSize * i, margin, squareSize), Qt::AlignCenter, digit);
            }
        }
    }
    painter.restore();
}

QImage DiagramPicture(const engine::BoardImage& board, const TDiagramStyle& style, double dotsPerInch)
{
    // The font is measured at the picture's resolution before its size is known.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(DotsPerMeter(dotsPerInch));
    probe.setDotsPerMeterY(DotsPerMeter(dotsPerInch));
    const QFont font = FitFigureFont(style, probe, PictureWidth);
    const int square = DiagramSquareSize(style, font, probe);
    const int margin = DiagramMargin(style, square);
    // For example, square 40 with labels gives margin 20 and a picture 364 pixels square.
    const int side = 8 * square + 2 * margin + 2 * FrameWidth;

    QImage picture(side, side, QImage::Format_RGB32);
    picture.setDotsPerMeterX(probe.dotsPerMeterX());
    picture.setDotsPerMeterY(probe.dotsPerMeterY());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        DrawDiagram(board, painter, style, font, 0, square, margin, 0);
    }
    if (style.colour == QColor(Qt::black)) {
        return OneBitImage(picture, TOneBitMode::Threshold);
    }
    return picture;
}
