/*
 * Maps a playing level to search settings and, at negative levels, sometimes replaces the engine's
 * move. PlayLevelMove draws with DrawsRandomMove, takes back the engine's last move, lists the
 * legal moves and enters one picked uniformly from them.
 */
#include "engine_program/playing_level.h"

#include "engine/engine_interface.h"
#include "engine_program/move_text.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace engine_program {

namespace {

constexpr int MaxLegalMoves = 256;

std::mt19937& LevelRandom()
{
    static std::mt19937 random(std::uint32_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    return random;
}

} // namespace

std::optional<int> ParseLevel(std::string_view text)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || end != text.data() + text.size() || error == std::errc::invalid_argument) {
        return std::nullopt;
    }
    // A number too long for long long still has a sign, so it clamps to the nearer end of the
    // range.
    if (error == std::errc::result_out_of_range) {
        return text.front() == '-' ? WeakestLevel : StrongestLevel;
    }
    return int(std::clamp<long long>(value, WeakestLevel, StrongestLevel));
}

int LevelDepth(int level)
{
    return std::max(level, 1);
}

int LevelBookPlies(int level)
{
    // Level 5 serves 14 plies; level 0 and every negative level serve 4.
    return std::max(level, 0) * 2 + 4;
}

bool DrawsRandomMove(int level, std::mt19937& random)
{
    if (level >= 0) {
        return false;
    }
    // d is capped at 10. There the draw range is 0..9, so every draw falls below d.
    const int d = std::min(-level, -WeakestLevel);
    std::uniform_int_distribution<int> draw(0, 59 - 5 * d);
    return draw(random) < d;
}

void PlayLevelMove(int level)
{
    if (!DrawsRandomMove(level, LevelRandom())) {
        return;
    }
    engine::MoveRecord played;
    engine::GetLastMove(played);
    // Nothing changes when no last move is recorded or the take-back fails.
    if (played.Piece == engine::Empty || engine::TakeBackMove(played) != engine::CodeDone) {
        return;
    }
    engine::MoveRecord legal[MaxLegalMoves + 1];
    engine::FindMoves(engine::MovePattern {}, legal, MaxLegalMoves);
    int count = 0;
    while (count < MaxLegalMoves && legal[count].Piece != engine::Empty) {
        ++count;
    }
    std::uniform_int_distribution<int> pick(0, count - 1);
    engine::EnterMove(PatternOf(legal[pick(LevelRandom())]));
}

} // namespace engine_program
