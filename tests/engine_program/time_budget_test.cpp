#include "engine_program/time_budget.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace engine_program {
namespace {

constexpr std::int64_t Minute = 60 * 1000;

ClockState Clock(ClockKind kind, std::int64_t remaining, int ply = 0)
{
    ClockState clock;
    clock.Kind = kind;
    clock.RemainingMs = remaining;
    clock.Ply = ply;
    return clock;
}

// The computer player's formulas, in milliseconds.
TEST(MoveBudget, FollowsTheComputerPlayersRulesForEachKindOfClock)
{
    ClockState increment = Clock(ClockKind::GameIncrement, 5 * Minute);
    increment.IncrementMs = 2000;
    ClockState schedule = Clock(ClockKind::MovesPerPeriod, 60 * Minute);
    schedule.MovesPerPeriod = 40;
    schedule.PeriodMs = 60 * Minute;
    schedule.MovesToGo = 40;
    ClockState ahead = schedule;
    ahead.RemainingMs = 50 * Minute;
    ahead.MovesToGo = 10; // far ahead of the schedule: capped at twice the average
    ClockState behind = schedule;
    behind.RemainingMs = 5 * Minute;
    behind.MovesToGo = 20; // behind it: the rest shared out evenly
    ClockState movesToGo = Clock(ClockKind::MovesPerPeriod, 2 * Minute);
    movesToGo.MovesToGo = 30; // the period's length unknown
    ClockState fixed;
    fixed.Kind = ClockKind::FixedPerMove;
    fixed.FixedMs = 3000;

    // Each budget keeps back a margin for the move's way to the other side:
    // a 50th of the budget, 10 ms at least.
    const struct {
        const char* Name;
        ClockState Clock;
        std::int64_t Budget;
    } cases[] = {
        // 1/40 of the remaining time at the first ply ...
        {"game time, first ply", Clock(ClockKind::GameTime, 5 * Minute), 7500 - 150},
        // ... a little more at every later ply: (ply + 80) / 3200.
        {"game time, ply 80", Clock(ClockKind::GameTime, 5 * Minute, 80), 15000 - 300},
        {"game plus increment", increment, 9500 - 190},
        {"moves per period, on schedule", schedule, 90000 - 1800},
        {"moves per period, ahead", ahead, 180000 - 3600},
        {"moves per period, behind", behind, 5 * Minute / 21 - 285},
        {"moves to go only", movesToGo, 4000 - 80},
        {"fixed time per move", fixed, 3000 - 60},
        {"no clock", ClockState {}, Unlimited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MoveBudgetMs(c.Clock), c.Budget);
    }
}

// Short controls keep most of their time: only the latency floor is kept
// back, not a slice's worth.
TEST(MoveBudget, ShortControlsLoseOnlyTheLatencyFloor)
{
    ClockState oneSecond = Clock(ClockKind::GameIncrement, 1000);
    oneSecond.IncrementMs = 50;
    ClockState late = oneSecond;
    late.RemainingMs = 400;
    late.Ply = 60;
    ClockState lowOnTime = oneSecond;
    lowOnTime.RemainingMs = 60;
    lowOnTime.Ply = 100;
    ClockState hundred;
    hundred.Kind = ClockKind::FixedPerMove;
    hundred.FixedMs = 100;
    ClockState tiny = hundred;
    tiny.FixedMs = 5;
    ClockState lagging = oneSecond;
    lagging.LagMs = 20;
    ClockState hundredLagging = hundred;
    hundredLagging.LagMs = 15;
    const struct {
        const char* Name;
        ClockState Clock;
        std::int64_t Budget;
    } cases[] = {
        {"movetime 100", hundred, 90},
        {"movetime shorter than the floor", tiny, 0},
        {"1 s + 0.05 s, first move", oneSecond, 25 + 50 - 10},
        {"1 s + 0.05 s, later", late, 400 * 140 / 3200 + 50 - 10},
        // Half of what is left after 50 ms and a 50th: the clock grows back.
        {"1 s + 0.05 s, nearly out of time", lowOnTime, (60 - 51) / 2},
        // A clock that lost 20 ms a move beyond the thinking keeps them back.
        {"1 s + 0.05 s, lagging", lagging, 25 + 50 - 10 - 20},
        {"movetime 100, lagging", hundredLagging, 90 - 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(MoveBudgetMs(c.Clock), c.Budget);
    }
}

// However the formula comes out, the engine never plans to use more than
// half of what is left after the safety margin, so a sane clock cannot
// fall while it thinks.
TEST(MoveBudget, NeverTakesMoreThanASafeShareOfTheRemainingTime)
{
    for (const ClockKind kind : {ClockKind::GameTime, ClockKind::GameIncrement, ClockKind::MovesPerPeriod}) {
        for (const std::int64_t remaining : {0, 30, 200, 1000, 5000, 60000}) {
            for (const int ply : {0, 100, 1000, 5000}) {
                ClockState clock = Clock(kind, remaining, ply);
                clock.IncrementMs = 3000;
                clock.MovesToGo = 1;
                clock.MovesPerPeriod = 40;
                clock.PeriodMs = 10 * Minute;
                SCOPED_TRACE(std::to_string(int(kind)) + " remaining " + std::to_string(remaining) + " ply "
                    + std::to_string(ply));
                const std::int64_t budget = MoveBudgetMs(clock);
                EXPECT_GE(budget, 0);
                EXPECT_LE(budget, std::max<std::int64_t>((remaining - SafetyMarginMs(remaining)) / 2, 0));
            }
        }
    }
}

// The lag follows the longest recent delay and fades by a quarter a move;
// a clock that gained time or jumped by more than a second teaches nothing.
TEST(ClockLag, LearnsDelaysAndForgetsThemSlowly)
{
    const struct {
        const char* Name;
        std::vector<std::pair<std::int64_t, std::int64_t>> Observed; // expected, reported
        std::int64_t Lag;
    } cases[] = {
        {"nothing seen", {}, 0},
        {"a steady delay", {{1000, 985}, {900, 885}}, 15},
        {"a long wait fades", {{1000, 920}, {900, 900}, {800, 800}}, 45},
        {"a clock that gained time", {{1000, 1040}}, 0},
        {"a new period is no delay", {{1000, -5000}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ClockLag lag;
        for (const auto& [expected, reported] : c.Observed) {
            lag.Observe(expected, reported);
        }
        EXPECT_EQ(lag.Ms(), c.Lag);
    }
}

TEST(MoveBudget, TicksAreEighteenPointTwoPerSecond)
{
    EXPECT_EQ(MsToTicks(0), 0u);
    EXPECT_EQ(MsToTicks(1000), 18u);
    EXPECT_EQ(MsToTicks(5 * Minute), 5460u);
    EXPECT_EQ(MsToTicks(Unlimited), 0x7FFFFFFFu);
}

} // namespace
} // namespace engine_program
