/*
 * Scores quiet moves that caused cut-offs, by side, origin and destination, adding the square of
 * the plies left each time. SortByHistory orders move lists by these scores.
 */
#include "engine/quiet_history.h"

#include <algorithm>

namespace engine {

namespace {

// Squares are 0x88 indices below 128.
int History[2][128][128];
constexpr int HistoryCeiling = 1 << 24;

void HalveAll()
{
    for (auto& side : History) {
        for (auto& from : side) {
            for (int& score : from) {
                score /= 2;
            }
        }
    }
}

} // namespace

void ClearQuietHistory()
{
    std::fill(&History[0][0][0], &History[0][0][0] + sizeof(History) / sizeof(int), 0);
}

void RewardQuietMove(Colour side, const EngineMove& move, int level)
{
    // The & 127 keeps both indices inside the 128-wide table.
    int& score = History[side][move.Old & 127][move.New & 127];
    // A move at level 5 adds 25. Once any score passes 1 << 24, every score is halved.
    score += level * level;
    if (score > HistoryCeiling) {
        HalveAll();
    }
}

int QuietMoveScore(Colour side, const EngineMove& move)
{
    return History[side][move.Old & 127][move.New & 127];
}

void SortByHistory(Colour side, EngineMove* moves, int count)
{
    // Insertion sort: the lists are short and it is stable without a buffer.
    for (int i = 1; i < count; ++i) {
        const EngineMove move = moves[i];
        const int score = QuietMoveScore(side, move);
        int j = i;
        // The strict < stops at equal scores, so tied moves keep their generation order.
        for (; j > 0 && QuietMoveScore(side, moves[j - 1]) < score; --j) {
            moves[j] = moves[j - 1];
        }
        moves[j] = move;
    }
}

} // namespace engine
