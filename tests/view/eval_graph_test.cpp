#include <QSignalSpy>
#include <QTest>

#include "view/eval_graph.h"

#include <gtest/gtest.h>

namespace {

// Small advantages and large ones both read: the scale flattens towards
// the edges, and only a mate reaches them.
TEST(EvalGraph, ValuesLieOnAScaleWhoseEdgesAreMates)
{
    EXPECT_DOUBLE_EQ(TEvalGraph::Height({0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(TEvalGraph::Height({300, 0}), 0.5);
    EXPECT_DOUBLE_EQ(TEvalGraph::Height({-300, 0}), -0.5);
    EXPECT_LT(TEvalGraph::Height({100'000, 0}), 1.0);
    EXPECT_GT(TEvalGraph::Height({100'000, 0}), TEvalGraph::Height({900, 0}));
    EXPECT_DOUBLE_EQ(TEvalGraph::Height({0, 7}), 1.0);
    EXPECT_DOUBLE_EQ(TEvalGraph::Height({0, -1}), -1.0);
}

// A click chooses the nearest point: the start position or the position
// after a ply, counted from the game's first ply.
TEST(EvalGraph, AClickGoesToTheNearestPosition)
{
    TGameReview review;
    review.StartPly = 5; // Black moved first
    review.WhiteScores = {{0, 0}, {50, 0}, {-80, 0}, {0, 2}, {0, 2}};
    review.Plies.resize(4);
    TEvalGraph graph;
    graph.resize(104, 40); // 25 pixels between points after the margins
    graph.SetReview(review);
    ASSERT_TRUE(graph.HasReview());
    QSignalSpy chosen(&graph, &TEvalGraph::plyChosen);
    for (const auto& [x, ply] : {std::pair {0, 4}, {14, 4}, {16, 5}, {52, 6}, {103, 8}}) {
        SCOPED_TRACE(x);
        QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(x, 20));
        ASSERT_FALSE(chosen.isEmpty());
        EXPECT_EQ(chosen.takeLast().at(0).toInt(), ply);
    }
    graph.Clear();
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_TRUE(chosen.isEmpty());
}

} // namespace
