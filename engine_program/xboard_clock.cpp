/*
 * Keeps the engine's clock for the xboard protocol from "level", "st" and "time", and hands out a
 * ClockState for each move. Between reports the class predicts the remaining time itself: MoveMade
 * charges the thinking time, adds the increment and adds a new period when one ends. It then marks
 * the account as a prediction. The next SetRemaining passes that prediction and the reported time
 * to Lag, which ForNextMove then carries in every clock it returns.
 */
#include "engine_program/xboard_clock.h"

#include "engine_program/session.h"

#include <algorithm>

namespace engine_program {

namespace {

// "5" minutes or "0:30" minutes and seconds.
std::optional<std::int64_t> ReadPeriodMs(std::string_view text)
{
    // Without a colon, npos makes substr take the whole text as minutes, and seconds count as 0.
    // For example, "5" gives 300000 ms and "0:30" gives 30000 ms.
    const std::size_t colon = text.find(':');
    const std::optional<double> minutes = ReadDecimal(text.substr(0, colon));
    const std::optional<double> seconds
        = colon == std::string_view::npos ? std::optional<double>(0) : ReadDecimal(text.substr(colon + 1));
    if (!minutes || !seconds) {
        return std::nullopt;
    }
    return std::int64_t(*minutes * 60000 + *seconds * 1000);
}

// The side to move has made half of the moves played, rounded down, since
// the game's first move was its own exactly when an even number is played.
int MovesMadeBySideToMove(int movesPlayed)
{
    return movesPlayed / 2;
}

} // namespace

bool XboardClock::SetLevel(std::string_view argument)
{
    const std::optional<double> moves = ReadDecimal(NextWord(argument));
    const std::optional<std::int64_t> period = ReadPeriodMs(NextWord(argument));
    const std::optional<double> increment = ReadDecimal(NextWord(argument));
    // All three words must read and nothing may follow them, so a bad "level" leaves every field
    // as it was.
    if (!moves || !period || !increment || !argument.empty() || *moves > 10000) {
        return false;
    }
    MovesPerPeriod = int(*moves);
    PeriodMs = *period;
    IncrementMs = std::int64_t(*increment * 1000);
    FixedMs = 0;
    RemainingMs = PeriodMs;
    return true;
}

bool XboardClock::SetSecondsPerMove(std::string_view argument)
{
    const std::optional<double> seconds = ReadDecimal(argument);
    if (!seconds || *seconds <= 0) {
        return false;
    }
    FixedMs = std::int64_t(*seconds * 1000);
    return true;
}

bool XboardClock::SetRemaining(std::string_view centiseconds)
{
    // A fallen flag may show as a negative time: nothing left to think with.
    const bool negative = centiseconds.starts_with('-');
    const std::optional<double> value = ReadDecimal(centiseconds.substr(negative ? 1 : 0));
    if (!value) {
        return false;
    }
    // The protocol counts centiseconds: "time 12345" gives 123450 ms.
    const std::int64_t reported = negative ? 0 : std::int64_t(*value * 10);
    // Only a time the engine predicted after its own move is compared, so a "time" sent before any
    // engine move does not feed Lag.
    if (Predicted) {
        Lag.Observe(RemainingMs, reported);
        Predicted = false;
    }
    RemainingMs = reported;
    return true;
}

void XboardClock::NewGame()
{
    RemainingMs = PeriodMs;
    Predicted = false;
}

ClockState XboardClock::ForNextMove(int ply, int movesPlayed) const
{
    ClockState clock;
    clock.Ply = ply;
    clock.LagMs = Lag.Ms();
    if (FixedMs > 0) {
        clock.Kind = ClockKind::FixedPerMove;
        clock.FixedMs = FixedMs;
        return clock;
    }
    // A fixed time per move returns before this, with only the ply, the lag and the fixed time
    // set.
    clock.RemainingMs = std::max<std::int64_t>(RemainingMs, 0);
    clock.IncrementMs = IncrementMs;
    if (MovesPerPeriod > 0) {
        clock.Kind = ClockKind::MovesPerPeriod;
        clock.MovesPerPeriod = MovesPerPeriod;
        clock.PeriodMs = PeriodMs;
        // For example, 40 moves per period and 25 moves played give 12 made, so 28 moves are left
        // in this period.
        clock.MovesToGo = MovesPerPeriod - MovesMadeBySideToMove(movesPlayed) % MovesPerPeriod;
    } else {
        clock.Kind = IncrementMs > 0 ? ClockKind::GameIncrement : ClockKind::GameTime;
    }
    return clock;
}

void XboardClock::MoveMade(std::int64_t thinkingMs, int movesPlayed)
{
    if (FixedMs > 0) {
        return;
    }
    // The caller passes the moves played before this move is recorded, so the +1 counts it. With
    // 40 per period and 78 moves played, the 40th move earns the next period.
    RemainingMs += IncrementMs - thinkingMs;
    Predicted = true;
    const int made = MovesMadeBySideToMove(movesPlayed) + 1;
    if (MovesPerPeriod > 0 && made % MovesPerPeriod == 0) {
        RemainingMs += PeriodMs;
    }
}

} // namespace engine_program
