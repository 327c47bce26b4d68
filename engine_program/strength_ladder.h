// The playing levels' ratings as measured against other programs (the
// ladder in bench/ladder), so that a GUI can ask for a strength in Elo.
#pragma once

#include <span>

namespace engine_program {

struct LadderRung {
    int Level;
    int Elo;
};

// The measured rungs, weakest first; each is stronger than the one before.
std::span<const LadderRung> StrengthLadder();

// The strongest rung rated at most `elo`; the weakest rung below its rating.
int LevelForElo(int elo);

int WeakestLadderElo();
int StrongestLadderElo();

} // namespace engine_program
