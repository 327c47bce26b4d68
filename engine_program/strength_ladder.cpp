#include "engine_program/strength_ladder.h"

#include <array>

namespace engine_program {

namespace {

// Ratings from bench/ladder/ladder.sh at 2 s + 0.05 s a game, on the scale
// of a program held to a rating by its own strength limit (README, "The
// playing levels measured").
constexpr std::array<LadderRung, 9> Rungs {{
    {-10, 200},
    {-7, 600},
    {-4, 900},
    {1, 1100},
    {2, 1300},
    {3, 1450},
    {4, 1600},
    {6, 1750},
    {23, 1900},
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
