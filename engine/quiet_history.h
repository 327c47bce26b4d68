// The history of quiet moves that refuted a position, by side, origin and
// destination: a move that cut the search off often, deep in the tree,
// is tried early elsewhere too. Used only by the extended search.
#pragma once

#include "engine/types.h"

namespace engine {

// Room for every quiet move of a position, one list per ply.
constexpr int QuietListSize = 512;

void ClearQuietHistory();
// A quiet move caused a cut-off with `level` plies left.
void RewardQuietMove(Colour side, const EngineMove& move, int level);
int QuietMoveScore(Colour side, const EngineMove& move);

// Orders `count` quiet moves of `side`, highest history first; moves of
// equal score keep their generation order.
void SortByHistory(Colour side, EngineMove* moves, int count);

} // namespace engine
