#pragma once

#include <QWidget>

#include "record/game_review.h"

#include <vector>

// The evaluation of a reviewed game as a graph: one point for the start
// position and one after each move, from White's view (White's advantage
// up, in the light colour; Black's down, in the dark one). Values are drawn
// on a scale that flattens towards the edges so small and large advantages
// both read; a mate lies on the edge. Judged moves are dotted in the colour
// of their judgement and the position shown is marked. A click reports the
// ply after which the nearest point stands.
class TEvalGraph : public QWidget {
    Q_OBJECT

public:
    explicit TEvalGraph(QWidget* parent = nullptr);

    void SetReview(const TGameReview& review);
    void Clear();
    bool HasReview() const { return !scores.empty(); }
    // The ply last played on the board (startPly - 1 before the first move).
    void SetCurrentPly(int ply);
    int CurrentPly() const { return currentPly; }

    // Height on the scale, from -1 (Black mates) to 1 (White mates).
    static double Height(const TReviewScore& whiteScore);
    // The point a horizontal position in the widget is nearest to.
    int PointAt(int x) const;

signals:
    // The position after this ply was chosen (startPly - 1: the start).
    void plyChosen(int ply);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointF PointPosition(std::size_t index) const;

    int startPly = 0;
    int currentPly = -1;
    std::vector<TReviewScore> scores;
    std::vector<TMoveQuality> qualities;
};
