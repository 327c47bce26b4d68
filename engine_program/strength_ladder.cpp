#include "engine_program/strength_ladder.h"

#include <array>

namespace engine_program {

namespace {

// Ratings from bench/ladder/ladder.sh at 2 s + 0.05 s a game (README, "The
// playing levels measured"), rounded to tens, on the scale of Stockfish
// held by its own strength limit to 1350 and 1800. Each rung beat the one
// below it in at least 70% of their games.
constexpr std::array<LadderRung, 9> Rungs {{
    {-10, 10},
    {-8, 490},
    {-6, 700},
    {-2, 940},
    {1, 1110},
    {2, 1350},
    {3, 1650},
    {4, 1920},
    {23, 2070},
}};

} // namespace

std::span<const LadderRung> StrengthLadder()
{
    return Rungs;
}

int LevelForElo(int elo)
{
    int level = Rungs.front().Level;
    for (const LadderRung& rung : Rungs) {
        if (rung.Elo <= elo) {
            level = rung.Level;
        }
    }
    return level;
}

int WeakestLadderElo()
{
    return Rungs.front().Elo;
}

int StrongestLadderElo()
{
    return Rungs.back().Elo;
}

} // namespace engine_program
