/*
 * Draws every command picture as vector shapes, in a 20 by 20 box, with QPainter. ButtonIcon wraps
 * a TButtonIconEngine that holds only the enum value, so no bitmap is kept. Whenever Qt asks the
 * icon for a picture, paint fits a square into the requested rectangle and scales the box onto it.
 * It then picks colours for the icon mode from InkFor and calls the drawer at the enum's place in
 * Drawers. scaledPixmap renders through the same paint onto a transparent pixmap, so every size
 * and pixel ratio is drawn afresh.
 */
#include "view/button_images.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Every picture is drawn in a 20 x 20 box; the painter scales it.
constexpr double Box = 20.0;

// The colours one picture is drawn with, chosen per icon mode, so a disabled picture is recoloured
// rather than faded.
struct TInk {
    // Outlines and dark strokes.
    QColor line;
    // Fills of pages, white pawns and white marks drawn on coloured shapes.
    QColor paper;
    // The blue highlight used for lines of text, the board's dark squares and arrows.
    QColor accent;
    // The fill of a black pawn.
    QColor dark;
    // The light bulb and the stop sign, grey like the rest when disabled.
    QColor bulb;
    QColor stop;
};

TInk InkFor(QIcon::Mode mode)
{
    if (mode == QIcon::Disabled) {
        const QColor grey(175, 175, 175);
        // The values follow the field order: line, paper, accent, dark, bulb, stop.
        return {QColor(150, 150, 150), QColor(235, 235, 235), grey, QColor(160, 160, 160), grey, grey};
    }
    return {QColor(40, 40, 48), Qt::white, QColor(38, 110, 200), QColor(40, 40, 48), QColor(255, 220, 60),
        QColor(205, 40, 40)};
}

// Round caps and joins, so short strokes at small sizes end and meet without sharp corners.
QPen Stroke(const QColor& colour, double width = 1.3)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper filling r, with its top-right corner folded down; the fold is 35% of the width,
// so a sheet 12 wide has a fold of 4.2.
void Page(QPainter& p, const TInk& ink, const QRectF& r)
{
    QPainterPath page;
    const double fold = r.width() * 0.35;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(Stroke(ink.line));
    p.setBrush(ink.paper);
    p.drawPath(page);
    // The two inner edges of the turned-down corner, drawn over the filled outline.
    p.drawPolyline(QPolygonF {QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
        QPointF(r.right(), r.top() + fold)});
}

void Lines(QPainter& p, const TInk& ink, double left, double right, double top, int count)
{
    p.setPen(Stroke(ink.accent, 1.0));
    for (int i = 0; i < count; ++i) {
        p.drawLine(QPointF(left, top + i * 2.5), QPointF(right, top + i * 2.5));
    }
}

// A pawn built around (x, y) and scaled by scale. At scale 1 it reaches from the top of the head
// at y - 7.8 to the foot at y + 5.4.
void Pawn(QPainter& p, const TInk& ink, double x, double y, double scale, bool black)
{
    QPainterPath pawn;
    pawn.addEllipse(QPointF(x, y - 5.2 * scale), 2.6 * scale, 2.6 * scale);
    QPainterPath body;
    body.moveTo(x - 2.0 * scale, y - 2.6 * scale);
    body.lineTo(x + 2.0 * scale, y - 2.6 * scale);
    body.lineTo(x + 4.2 * scale, y + 3.4 * scale);
    body.lineTo(x - 4.2 * scale, y + 3.4 * scale);
    body.closeSubpath();
    // Head and body become one outline, so no stroke is drawn where they meet.
    pawn = pawn.united(body);
    pawn.addRoundedRect(QRectF(x - 5.0 * scale, y + 3.0 * scale, 10.0 * scale, 2.4 * scale), 1, 1);
    p.setPen(Stroke(ink.line, 1.1));
    p.setBrush(black ? ink.dark : ink.paper);
    // simplified also merges the base, which overlaps the body, into a single outline.
    p.drawPath(pawn.simplified());
}

// A filled triangle with its tip at tipX and a vertical base at baseX, 2 * half tall. A tip left
// of the base points left, as in DrawUndo (tip 5, base 14).
void Triangle(QPainter& p, const QColor& colour, double tipX, double baseX, double y, double half)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF {QPointF(tipX, y), QPointF(baseX, y - half), QPointF(baseX, y + half)});
}

// A filled bar 2 units wide, centred on x, marking the first or last move next to the triangles.
void Bar(QPainter& p, const QColor& colour, double x, double y, double half)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(x - 1.0, y - half, 2.0, 2 * half));
}

// A circular arrow round (cx, cy), drawn from start degrees over span
// degrees, with its head at the end.
void CircleArrow(QPainter& p, const QColor& colour, double cx, double cy, double radius, double start, double span)
{
    // The square that bounds the circle of the arc.
    const QRectF round(cx - radius, cy - radius, 2 * radius, 2 * radius);
    p.setPen(Stroke(colour, 1.8));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counted anticlockwise from three o'clock.
    p.drawArc(round, static_cast<int>(start * 16), static_cast<int>(span * 16));
    const double end = (start + span) * std::numbers::pi / 180.0;
    // Screen y grows downwards, so the sine is subtracted.
    const QPointF tip(cx + radius * std::cos(end), cy - radius * std::sin(end));
    const double direction = span > 0 ? 1.0 : -1.0;
    // The tangent, pointing the way the arrow turns.
    const QPointF along(-std::sin(end) * direction, -std::cos(end) * direction);
    const QPointF across(along.y(), -along.x());
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The head's tip lies 3.2 units ahead of the arc's end, and its base 3 units to each side.
    p.drawPolygon(QPolygonF {tip + along * 3.2, tip + across * 3.0, tip - across * 3.0});
}

// A screen 16 by 11 on a stand, shared by the auto-play and computer-move pictures.
void Monitor(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line));
    p.setBrush(ink.paper);
    p.drawRoundedRect(QRectF(2, 3, 16, 11), 1.5, 1.5);
    p.drawLine(QPointF(10, 14), QPointF(10, 17));
    p.drawLine(QPointF(6, 17.5), QPointF(14, 17.5));
}

void DrawNew(QPainter& p, const TInk& ink)
{
    Page(p, ink, QRectF(4, 2, 12, 16));
    p.setPen(Stroke(ink.accent, 1.6));
    p.drawLine(QPointF(10, 8), QPointF(10, 14));
    p.drawLine(QPointF(7, 11), QPointF(13, 11));
}

void DrawOpen(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line));
    p.setBrush(QColor(240, 200, 90));
    QPainterPath folder;
    folder.moveTo(2, 5);
    folder.lineTo(7, 5);
    folder.lineTo(9, 7);
    folder.lineTo(17, 7);
    folder.lineTo(17, 16);
    folder.lineTo(2, 16);
    folder.closeSubpath();
    p.drawPath(folder);
    p.setBrush(QColor(250, 225, 130));
    p.drawPolygon(QPolygonF {QPointF(4.5, 9.5), QPointF(19, 9.5), QPointF(17, 16), QPointF(2, 16)});
}

void DrawSave(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line));
    p.setBrush(ink.accent);
    p.drawRoundedRect(QRectF(3, 3, 14, 14), 1.5, 1.5);
    p.setBrush(ink.paper);
    p.drawRect(QRectF(6, 3, 8, 5));
    p.drawRect(QRectF(5.5, 11, 9, 6));
}

void DrawPrintMoves(QPainter& p, const TInk& ink)
{
    Page(p, ink, QRectF(5.5, 1.5, 9, 8));
    p.setPen(Stroke(ink.line));
    p.setBrush(QColor(200, 200, 210));
    p.drawRoundedRect(QRectF(2, 8, 16, 7), 1.5, 1.5);
    p.setBrush(ink.paper);
    p.drawRect(QRectF(5.5, 12.5, 9, 6));
    Lines(p, ink, 7, 13, 14.5, 2);
}

void DrawBoardSetup(QPainter& p, const TInk& ink)
{
    p.setPen(Qt::NoPen);
    for (int rank = 0; rank < 4; ++rank) {
        for (int file = 0; file < 4; ++file) {
            // Sixteen squares of 4 units; a square is light where rank + file is even, as on a
            // real board.
            p.setBrush((rank + file) % 2 == 0 ? ink.paper : QColor(ink.accent).darker(140));
            p.drawRect(QRectF(2 + file * 4, 2 + rank * 4, 4, 4));
        }
    }
    p.setPen(Stroke(ink.line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, 16, 16));
}

void DrawAutoPlay(QPainter& p, const TInk& ink)
{
    Monitor(p, ink);
    Pawn(p, ink, 7, 9.3, 0.55, false);
    Pawn(p, ink, 13, 9.3, 0.55, true);
}

void DrawPlayWhite(QPainter& p, const TInk& ink)
{
    Pawn(p, ink, 10, 11, 1.3, false);
}

void DrawPlayBlack(QPainter& p, const TInk& ink)
{
    Pawn(p, ink, 10, 11, 1.3, true);
}

void DrawTwoPlayer(QPainter& p, const TInk& ink)
{
    Pawn(p, ink, 6.5, 11, 0.95, false);
    Pawn(p, ink, 13.5, 11, 0.95, true);
}

void DrawAnalyse(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line, 1.6));
    p.setBrush(QColor(215, 235, 250));
    p.drawEllipse(QPointF(8, 8), 5, 5);
    p.setPen(Stroke(ink.line, 3.0));
    p.drawLine(QPointF(11.8, 11.8), QPointF(17, 17));
}

void DrawRotateBoard(QPainter& p, const TInk& ink)
{
    // From 200 degrees back by 250, so the arc turns clockwise and ends at -50 degrees, lower
    // right.
    CircleArrow(p, ink.accent, 10, 10, 6.5, 200, -250);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    p.drawRect(QRectF(8, 8, 4, 4));
}

void DrawCopyGame(QPainter& p, const TInk& ink)
{
    Page(p, ink, QRectF(2, 2, 10, 12));
    Page(p, ink, QRectF(8, 6, 10, 12));
    Lines(p, ink, 10, 15, 11, 3);
}

void DrawPasteGame(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line));
    p.setBrush(QColor(190, 150, 100));
    p.drawRoundedRect(QRectF(3, 3, 14, 15), 1.5, 1.5);
    p.setBrush(QColor(200, 200, 210));
    p.drawRoundedRect(QRectF(7, 1.5, 6, 3), 1, 1);
    Page(p, ink, QRectF(6, 6, 9, 10));
    Lines(p, ink, 7.5, 13, 10, 3);
}

void DrawVariation(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(4, 18), QPointF(4, 4));
    QPainterPath branch;
    branch.moveTo(4, 13);
    branch.cubicTo(4, 8, 14, 10, 14, 5);
    p.setPen(Stroke(ink.accent, 1.8));
    p.drawPath(branch);
    p.setBrush(ink.line);
    p.drawPolygon(QPolygonF {QPointF(4, 1.5), QPointF(1.3, 5.5), QPointF(6.7, 5.5)});
    p.setBrush(ink.accent);
    p.drawPolygon(QPolygonF {QPointF(14, 1.5), QPointF(11.3, 5.5), QPointF(16.7, 5.5)});
}

void DrawFreezeGame(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.accent, 1.6));
    const QPointF centre(10, 10);
    for (int arm = 0; arm < 6; ++arm) {
        // Six arms, 60 degrees apart.
        const double angle = arm * std::numbers::pi / 3.0;
        const QPointF out(std::cos(angle), std::sin(angle));
        const QPointF side(-out.y(), out.x());
        p.drawLine(centre, centre + out * 8.0);
        // Each arm has two side strokes that branch off 5 units from the centre.
        p.drawLine(centre + out * 5.0, centre + out * 6.8 + side * 2.0);
        p.drawLine(centre + out * 5.0, centre + out * 6.8 - side * 2.0);
    }
}

void DrawOptions(QPainter& p, const TInk& ink)
{
    // The x position of each slider's knob, one per row.
    const double knobs[] = {12, 6, 14};
    for (int row = 0; row < 3; ++row) {
        const double y = 4.5 + row * 5.5;
        p.setPen(Stroke(ink.line, 1.4));
        p.drawLine(QPointF(2.5, y), QPointF(17.5, y));
        p.setBrush(ink.accent);
        p.setPen(Stroke(ink.line, 1.0));
        p.drawEllipse(QPointF(knobs[row], y), 2.2, 2.2);
    }
}

void DrawUndoAll(QPainter& p, const TInk& ink)
{
    Bar(p, ink.line, 3.5, 10, 6);
    Triangle(p, ink.line, 5, 11, 10, 6);
    Triangle(p, ink.line, 11, 17, 10, 6);
}

void DrawUndo(QPainter& p, const TInk& ink)
{
    Triangle(p, ink.line, 5, 14, 10, 7);
}

void DrawRedo(QPainter& p, const TInk& ink)
{
    Triangle(p, ink.line, 15, 6, 10, 7);
}

void DrawRedoAll(QPainter& p, const TInk& ink)
{
    Triangle(p, ink.line, 9, 3, 10, 6);
    Triangle(p, ink.line, 15, 9, 10, 6);
    Bar(p, ink.line, 16.5, 10, 6);
}

void DrawQuickHint(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line, 1.2));
    p.setBrush(ink.bulb);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(10, 8), 5.5, 5.5);
    bulb.addRect(QRectF(7.5, 11, 5, 3.5));
    p.drawPath(bulb.simplified());
    p.setBrush(QColor(170, 170, 180));
    p.drawRoundedRect(QRectF(7.5, 14.5, 5, 3.5), 1, 1);
}

void DrawComputerMove(QPainter& p, const TInk& ink)
{
    Monitor(p, ink);
    Triangle(p, ink.accent, 14, 7, 8.5, 3.8);
}

void DrawStopThinking(QPainter& p, const TInk& ink)
{
    QPolygonF octagon;
    for (int corner = 0; corner < 8; ++corner) {
        // The half-step turns the octagon by 22.5 degrees, so its top and bottom edges are flat
        // like a stop sign.
        const double angle = (corner + 0.5) * std::numbers::pi / 4.0;
        octagon << QPointF(10 + 8 * std::cos(angle), 10 + 8 * std::sin(angle));
    }
    p.setPen(Stroke(ink.line, 1.0));
    p.setBrush(ink.stop);
    p.drawPolygon(octagon);
    p.setPen(Stroke(ink.paper, 2.0));
    p.drawLine(QPointF(6, 10), QPointF(14, 10));
}

void DrawReplay(QPainter& p, const TInk& ink)
{
    // Anticlockwise from 120 degrees over 260, so the head ends at 380, that is 20 degrees.
    CircleArrow(p, ink.line, 10, 10, 6.5, 120, 260);
    Triangle(p, ink.accent, 13, 8, 10, 3);
}

void DrawHelp(QPainter& p, const TInk& ink)
{
    p.setPen(Stroke(ink.line, 1.2));
    p.setBrush(ink.accent);
    p.drawEllipse(QPointF(10, 10), 8, 8);
    QPainterPath mark;
    mark.moveTo(7.3, 7.6);
    mark.cubicTo(7.3, 4.2, 12.9, 4.2, 12.9, 7.4);
    mark.cubicTo(12.9, 9.8, 10, 9.6, 10, 12.2);
    p.setPen(Stroke(ink.paper, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.paper);
    p.drawEllipse(QPointF(10, 15), 1.3, 1.3);
}

using Drawer = void (*)(QPainter&, const TInk&);

// In the order of TButtonImage, from New.
constexpr Drawer Drawers[] = {DrawNew, DrawOpen, DrawSave, DrawPrintMoves, DrawBoardSetup, DrawAutoPlay,
    DrawPlayWhite, DrawPlayBlack, DrawTwoPlayer, DrawAnalyse, DrawRotateBoard, DrawCopyGame, DrawPasteGame,
    DrawVariation, DrawFreezeGame, DrawOptions, DrawUndoAll, DrawUndo, DrawRedo, DrawRedoAll, DrawQuickHint,
    DrawComputerMove, DrawStopThinking, DrawReplay, DrawHelp};

// Help is the last value, 25, and None has no drawer, so the table must hold exactly 25 drawers.
static_assert(std::size(Drawers) == static_cast<int>(TButtonImage::Help));

class TButtonIconEngine : public QIconEngine {
public:
    // Holds only the picture, so copies and clones are cheap and every size is drawn on demand.
    explicit TButtonIconEngine(TButtonImage image) : image(image) { }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const double side = std::min(rect.width(), rect.height());
        // A square of the smaller side is centred in rect; a 32 by 24 rect gives side 24, shifted
        // 4 to the right.
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        // A 24-unit side scales the 20 box by 1.2.
        painter->scale(side / Box, side / Box);
        // Minus one because None has no drawer; ButtonIcon never builds an engine for None.
        Drawers[static_cast<int>(image) - 1](*painter, InkFor(mode));
        // restore undoes the translate, scale and render hint for the caller's painter.
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // size is in logical units; at scale 2, a 16 by 16 icon gets 32 by 32 pixels.
        QPixmap picture(size * scale);
        picture.fill(Qt::transparent);
        // With the pixel ratio set, paint works in logical units, and the pixmap reports its
        // logical size to whoever draws it.
        picture.setDevicePixelRatio(scale);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new TButtonIconEngine(image); }

    // The engine's name as Qt reports it, the same for every picture.
    QString key() const override { return QStringLiteral("TButtonIconEngine"); }

private:
    TButtonImage image;
};

} // namespace

QIcon ButtonIcon(TButtonImage image)
{
    // None gives a null icon, so an action without a picture shows none.
    if (image == TButtonImage::None) {
        return {};
    }
    return QIcon(new TButtonIconEngine(image));
}
