/*
 * Checks how level text is parsed and clamped, how often each level swaps its move for a random
 * one, which search depth a level gets, and how the strength ladder maps ratings to levels. Each
 * test calls the library functions directly, with no engine process. The random-move test uses a
 * fixed seed, so its counts come out the same on every run.
 */
#include "engine_program/playing_level.h"
#include "engine_program/strength_ladder.h"

#include <gtest/gtest.h>

namespace engine_program {
namespace {

TEST(PlayingLevel, ParsesWholeNumbersIntoTheLevelRange)
{
    // Whole numbers clamp to -10..23, even when far too large for an int; signs other than a
    // leading minus, fractions, words and empty text give no level.
    const struct {
        const char* Text;
        std::optional<int> Level;
    } cases[] = {
        {"7", 7},
        {"-4", -4},
        {"0", 0},
        {"24", 23},
        {"-11", -10},
        {"99999999999999999999", 23},
        {"-99999999999999999999", -10},
        {"", std::nullopt},
        {"five", std::nullopt},
        {"3.5", std::nullopt},
        {"+3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseLevel(c.Text), c.Level);
    }
}

// Level -d replaces a move with chance d in 60 - 5d; 0 and above never.
TEST(PlayingLevel, RandomMovesAtTheWeakLevelsOnly)
{
    // One generator serves every case in turn, so each level's 5500 draws continue the same seeded
    // sequence.
    std::mt19937 random(5);
    // Level -10 gives d = 10 in 60 - 50 = 10, so every draw is random, hence 5500 both ways.
    const struct {
        int Level;
        int Low;
        int High; // out of 5500 draws
    } cases[] = {
        {5, 0, 0},
        {0, 0, 0},
        {-1, 60, 140}, // 1 in 55: 100 expected
        {-5, 650, 920}, // 1 in 7: 786
        {-10, 5500, 5500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        int randomMoves = 0;
        for (int i = 0; i < 5500; ++i) {
            randomMoves += DrawsRandomMove(c.Level, random);
        }
        EXPECT_GE(randomMoves, c.Low);
        EXPECT_LE(randomMoves, c.High);
    }
    // Depth never falls below one ply, as levels -3 and 0 show, while level 12 searches 12 plies.
    EXPECT_EQ(LevelDepth(-3), 1);
    EXPECT_EQ(LevelDepth(0), 1);
    EXPECT_EQ(LevelDepth(12), 12);
}

// The ladder climbs in both level and rating; a rating picks the strongest
// rung rated at most that, and the weakest rung below the ladder.
TEST(StrengthLadder, RatingsPickTheirLevels)
{
    const std::span<const LadderRung> ladder = StrengthLadder();
    ASSERT_GE(ladder.size(), 2u);
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        EXPECT_GT(ladder[i].Level, ladder[i - 1].Level);
        EXPECT_GT(ladder[i].Elo, ladder[i - 1].Elo);
    }
    EXPECT_EQ(ladder.front().Level, WeakestLevel);
    EXPECT_EQ(ladder.back().Level, StrongestLevel);
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        SCOPED_TRACE(ladder[i].Level);
        EXPECT_EQ(LevelForElo(ladder[i].Elo), ladder[i].Level);
        if (i + 1 < ladder.size()) {
            // One point short of the next rung's rating still picks this rung.
            EXPECT_EQ(LevelForElo(ladder[i + 1].Elo - 1), ladder[i].Level);
        }
    }
    // Ratings 500 beyond either end clamp to the weakest or strongest level.
    EXPECT_EQ(LevelForElo(ladder.front().Elo - 500), WeakestLevel);
    EXPECT_EQ(LevelForElo(ladder.back().Elo + 500), StrongestLevel);
    EXPECT_EQ(WeakestLadderElo(), ladder.front().Elo);
    EXPECT_EQ(StrongestLadderElo(), ladder.back().Elo);
}

} // namespace
} // namespace engine_program
