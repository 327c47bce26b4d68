// The playing levels of the window's computer player, offered to other
// programs: 1 to 23 are search depths, 0 and below search one ply, and the
// negative levels also replace some of the found moves by random ones.
#pragma once

#include <optional>
#include <random>
#include <string_view>

namespace engine_program {

constexpr int WeakestLevel = -10;
constexpr int StrongestLevel = 23;

// A whole number, clamped into WeakestLevel..StrongestLevel; nothing when
// the text is not a whole number.
std::optional<int> ParseLevel(std::string_view text);

// The search depth of a level (the engine searches at least one ply).
int LevelDepth(int level);

// How many plies the opening library serves at a level, in games from the
// initial position: a stronger level stays in the book longer.
int LevelBookPlies(int level);

// Only the top level may search with the extended search, when asked to:
// the levels below it are the window's, as measured.
constexpr bool UsesExtendedSearch(int level, bool allowed)
{
    return allowed && level == StrongestLevel;
}

// Level -d plays a random legal move with chance d in 60 - 5d: one move in
// 55 at -1, one in 7 at -5, every move at -10.
bool DrawsRandomMove(int level, std::mt19937& random);

// After the engine has made its move on its board: at a weak level now
// and then takes it back and makes a random legal move instead.
void PlayLevelMove(int level);

} // namespace engine_program
