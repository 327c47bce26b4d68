/*
 * Draws a review's evaluations as a curve over the game and turns clicks back into plies.
 * SetReview copies the start ply, the scores and the per-ply judgements. paintEvent places score i
 * with PointPosition: index 0 is the start position and index i the position after the i-th ply. A
 * click is turned back into an index by PointAt and reported as ply startPly + index - 1.
 */
#include "view/eval_graph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// The advantage, in centipawns, drawn halfway to the edge.
constexpr double HalfHeightValue = 300.0;
// Space kept free on each side, so points at the edges are not clipped.
constexpr int Margin = 2;
constexpr double DotRadius = 2.5;

QColor QualityColour(TMoveQuality quality)
{
    switch (quality) {
    case TMoveQuality::Inaccuracy:
        return QColor(230, 180, 0);
    case TMoveQuality::Mistake:
        return QColor(240, 120, 0);
    case TMoveQuality::Blunder:
        return QColor(210, 0, 0);
    default:
        // Other judgements get no colour; paintEvent skips Good before asking.
        return {};
    }
}

} // namespace

TEvalGraph::TEvalGraph(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("EvalGraph"));
    setAccessibleName(tr("Evaluation graph"));
    setToolTip(tr("The evaluation after each move; click to go there"));
    setCursor(Qt::PointingHandCursor);
}

void TEvalGraph::SetReview(const TGameReview& review)
{
    startPly = review.StartPly;
    scores = review.WhiteScores;
    // Each TPlyReview keeps only its quality here; judgement k belongs to the point after ply k,
    // index k + 1.
    qualities.clear();
    for (const TPlyReview& ply : review.Plies) {
        qualities.push_back(ply.Quality);
    }
    update();
}

void TEvalGraph::Clear()
{
    // Emptying scores is what makes HasReview false, and what stops painting and clicks.
    scores.clear();
    qualities.clear();
    update();
}

void TEvalGraph::SetCurrentPly(int ply)
{
    if (ply != currentPly) {
        currentPly = ply;
        update();
    }
}

double TEvalGraph::Height(const TReviewScore& whiteScore)
{
    // Any mate, near or far, sits on the edge: mate 7 gives 1, mate -1 gives -1.
    if (whiteScore.Mate != 0) {
        return whiteScore.Mate > 0 ? 1.0 : -1.0;
    }
    const double value = whiteScore.Centipawns;
    // v / (|v| + 300) never reaches 1 for a finite value: 300 gives 0.5, 900 gives 0.75, 100000
    // just under 1.
    return value / (std::abs(value) + HalfHeightValue);
}

QPointF TEvalGraph::PointPosition(std::size_t index) const
{
    const QRectF area = QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
    // With one score the step is 0, and its point sits at the left margin.
    const double step = scores.size() > 1 ? area.width() / double(scores.size() - 1) : 0.0;
    const double middle = area.center().y();
    return {area.left() + step * double(index), middle - Height(scores[index]) * area.height() / 2.0};
}

int TEvalGraph::PointAt(int x) const
{
    if (scores.size() < 2) {
        return 0;
    }
    // max keeps the divisor positive in a widget narrower than its margins.
    const double width = std::max(1, this->width() - 2 * Margin);
    const double step = width / double(scores.size() - 1);
    // In a widget 104 wide with 5 scores the step is 25; x = 14 gives 0.48, so 0, and x = 16 gives
    // 0.56, so 1.
    const long nearest = std::lround((x - Margin) / step);
    // The clamp holds clicks in the margins, or past the ends, to the first or last point.
    return static_cast<int>(std::clamp<long>(nearest, 0, static_cast<long>(scores.size()) - 1));
}

void TEvalGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor dark = palette().color(QPalette::WindowText);
    painter.fillRect(rect(), QColor(96, 96, 96));
    if (scores.empty()) {
        return;
    }
    const double middle = QRectF(rect()).center().y();
    // White's share: the area between the curve and the top edge is dark,
    // the rest light, so the light part grows as White's advantage does.
    QPainterPath light;
    // The light area is closed along the bottom edge, so the curve's height above the bottom is
    // White's share.
    light.moveTo(PointPosition(0).x(), height());
    for (std::size_t i = 0; i < scores.size(); ++i) {
        light.lineTo(PointPosition(i));
    }
    light.lineTo(PointPosition(scores.size() - 1).x(), height());
    light.closeSubpath();
    painter.fillPath(light, QColor(240, 240, 232));
    painter.setPen(QPen(QColor(128, 128, 128), 1, Qt::DotLine));
    painter.drawLine(QPointF(0, middle), QPointF(width(), middle));

    painter.setPen(QPen(dark, 1.5));
    for (std::size_t i = 1; i < scores.size(); ++i) {
        painter.drawLine(PointPosition(i - 1), PointPosition(i));
    }
    // The point after currentPly: currentPly = startPly - 1, before the first move, gives index 0.
    const int shown = currentPly - startPly + 1;
    if (shown >= 0 && shown < static_cast<int>(scores.size())) {
        const QColor highlight = palette().color(QPalette::Highlight);
        painter.setPen(QPen(highlight, 2));
        const double x = PointPosition(static_cast<std::size_t>(shown)).x();
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    }
    painter.setPen(QPen(dark, 1));
    // The bound on scores keeps a judgement that has no point from being drawn.
    for (std::size_t k = 0; k < qualities.size() && k + 1 < scores.size(); ++k) {
        if (qualities[k] == TMoveQuality::Good) {
            continue;
        }
        painter.setBrush(QualityColour(qualities[k]));
        painter.drawEllipse(PointPosition(k + 1), DotRadius, DotRadius);
    }
}

void TEvalGraph::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || scores.empty()) {
        // Other buttons, and clicks with no review shown, go to QWidget unchanged.
        QWidget::mousePressEvent(event);
        return;
    }
    // The point's index made back into a ply: with startPly 5, index 1 reports ply 5 and index 0
    // reports 4, the start.
    emit plyChosen(startPly + PointAt(event->position().toPoint().x()) - 1);
}
