#pragma once

#include "record/game_review.h"

class TSoundSystem;

// Speaks the summary of a game review at AudioType 2 or more, each side in
// its own voice: "White: no inaccuracies, one mistake, two blunders;
// average loss zero point four pawns a move". Replaces what was queued.
void SpeakReviewSummary(TSoundSystem& sound, int level, const std::array<TSideSummary, 2>& sides);
