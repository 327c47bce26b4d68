#include "engine_program/time_budget.h"

#include <algorithm>

namespace engine_program {

namespace {

// The move's way through the pipe and the last clock check before it is
// played: milliseconds, however short the control.
constexpr std::int64_t LatencyFloorMs = 10;
// Longer budgets keep back a share instead, for a busy machine's hiccups.
constexpr std::int64_t MarginShare = 50;
// What a clock keeps in reserve when it runs low, for a machine so busy that
// the program is not scheduled at the budget's end.
constexpr std::int64_t ClockReserveMs = 50;
constexpr std::uint32_t NoTimeLimit = 0x7FFFFFFF;
// A lag above this is a clock that jumped (a new period, a GUI's own
// adjustment), not a delay.
constexpr std::int64_t LargestLagMs = 1000;

// 1/40 of the remaining time at the first ply, a little more at every
// later ply: (remaining) × (ply + 80) / 3200.
std::int64_t GameTimeShare(const ClockState& clock)
{
    return clock.RemainingMs * (std::int64_t(std::max(clock.Ply, 0)) + 80) / 3200;
}

// The time the schedule allows up to the end of this move minus what the
// later moves of the period need, but never more than twice the average
// time per move. Without the period's length (a protocol that only says
// how many moves are left) the average is the remaining time per move.
std::int64_t ScheduleShare(const ClockState& clock)
{
    const std::int64_t movesLeft = std::max(clock.MovesToGo, 1);
    const std::int64_t evenShare = clock.RemainingMs / movesLeft;
    if (clock.PeriodMs <= 0 || clock.MovesPerPeriod <= 0) {
        return evenShare;
    }
    const std::int64_t average = clock.PeriodMs / clock.MovesPerPeriod;
    // Behind the schedule, what is left is shared out evenly instead.
    const std::int64_t scheduled
        = std::max(clock.RemainingMs - (movesLeft - 1) * average, clock.RemainingMs / (movesLeft + 1));
    return std::min(scheduled, 2 * average);
}

} // namespace

void ClockLag::Observe(std::int64_t expectedMs, std::int64_t reportedMs)
{
    const std::int64_t seen = expectedMs - reportedMs;
    if (seen > LargestLagMs) {
        return;
    }
    Lag = std::max(seen, Lag - Lag / 4);
    Lag = std::max<std::int64_t>(Lag, 0);
}

std::int64_t SafetyMarginMs(std::int64_t remainingMs)
{
    return ClockReserveMs + std::max<std::int64_t>(remainingMs, 0) / 50;
}

std::int64_t LatencyMarginMs(std::int64_t budgetMs)
{
    return std::max(LatencyFloorMs, budgetMs / MarginShare);
}

std::int64_t MoveBudgetMs(const ClockState& clock)
{
    std::int64_t budget = 0;
    switch (clock.Kind) {
    case ClockKind::None:
        return Unlimited;
    case ClockKind::FixedPerMove:
        return std::max<std::int64_t>(clock.FixedMs - LatencyMarginMs(clock.FixedMs) - clock.LagMs, 0);
    case ClockKind::GameTime:
        budget = GameTimeShare(clock);
        break;
    case ClockKind::GameIncrement:
        budget = GameTimeShare(clock) + clock.IncrementMs;
        break;
    case ClockKind::MovesPerPeriod:
        budget = ScheduleShare(clock) + clock.IncrementMs;
        break;
    }
    budget -= LatencyMarginMs(budget) + clock.LagMs;
    const std::int64_t safe = (clock.RemainingMs - SafetyMarginMs(clock.RemainingMs)) / 2 - clock.LagMs;
    return std::clamp<std::int64_t>(budget, 0, std::max<std::int64_t>(safe, 0));
}

std::uint32_t MsToTicks(std::int64_t ms)
{
    if (ms < 0) {
        return NoTimeLimit;
    }
    return std::uint32_t(std::min<std::int64_t>(ms * 91 / 5000, NoTimeLimit));
}

} // namespace engine_program
