#include "engine_program/search_runner.h"

#include "engine/engine_state.h"
#include "engine/search.h"
#include "engine_program/move_text.h"
#include "engine_program/time_budget.h"

#include <algorithm>
#include <cstdlib>

namespace engine_program {

namespace {

// One tick keeps every command within about 55 ms of its arrival.
constexpr std::uint32_t SliceTicks = 1;
// Within two ticks of the budget's end the slices are as short as the
// search allows (a few hundred moves), so the move is played on time to
// the millisecond instead of at a tick.
constexpr std::uint32_t FineSliceTicks = 0;
constexpr std::int64_t FineSlicesWithinMs = 110;
constexpr int MainLineMoves = engine::MainLineLength;
using engine::ForcedMateValue;
using engine::MatePlyStep;
using engine::MateValue;
// The runner ends a timed search by the wall clock; the engine's own move
// timer, counting whole ticks, gets two ticks more and only stands behind it.
constexpr std::uint32_t BackstopTicks = 2;

std::uint32_t EngineTicks(const SearchLimits& limits)
{
    if (limits.Infinite || limits.BudgetMs < 0) {
        return MsToTicks(Unlimited);
    }
    return MsToTicks(limits.BudgetMs) + BackstopTicks;
}

} // namespace

void SearchRunner::Begin(const SearchLimits& limits)
{
    Limits = limits;
    Started = std::chrono::steady_clock::now();
    LastValue = 0;
    LastLine.clear();
    engine::SetMaxDepth(limits.MaxDepth);
    engine::SetSearchExtensions(limits.Extended);
}

void SearchRunner::Start(const SearchLimits& limits)
{
    Begin(limits);
    engine::StartThinking(EngineTicks(limits));
    Running = Mode::Thinking;
}

bool SearchRunner::StartAhead()
{
    engine::StartThinkingAhead();
    // The engine task takes an entered move only once its search is under
    // way, so the first slice runs at once.
    if (engine::GetEngineState() != engine::StateThinkingAhead) {
        return false;
    }
    Begin(SearchLimits {Unlimited, Limits.MaxDepth, true, Limits.Extended});
    Running = Mode::ThinkingAhead;
    engine::ContinueThinking(SliceTicks);
    if (engine::GetEngineState() != engine::StateThinkingAhead) {
        engine::StopThinking();
        Running = Mode::Idle;
        return false;
    }
    return true;
}

void SearchRunner::ContinueAfterEnteredMove(const SearchLimits& limits)
{
    Begin(limits);
    engine::StartThinking(EngineTicks(limits));
    Running = Mode::Thinking;
}

bool SearchRunner::Step()
{
    if (Running == Mode::Idle) {
        return false;
    }
    std::uint32_t slice = SliceTicks;
    if (Running == Mode::Thinking && !Limits.Infinite && Limits.BudgetMs >= 0) {
        const std::int64_t left = Limits.BudgetMs - ElapsedMs();
        if (left <= 0) {
            engine::MoveNow();
        } else if (left <= FineSlicesWithinMs) {
            slice = FineSliceTicks;
        }
    }
    const engine::EngineState state = engine::ContinueThinking(slice);
    if (Running == Mode::ThinkingAhead) {
        // A search ahead that ends by itself (a forced line found) leaves
        // the engine idle with the game position on the board.
        if (state != engine::StateThinkingAhead) {
            Running = Mode::Idle;
        }
        return false;
    }
    if (state == engine::StateThinking) {
        return false;
    }
    Running = Mode::Idle;
    return true;
}

void SearchRunner::MoveNow()
{
    if (Running == Mode::Thinking) {
        Limits.Infinite = false;
        engine::MoveNow();
    }
}

void SearchRunner::LimitTime(std::int64_t budgetMs)
{
    // The engine's move timer was set when the search started; the
    // wall-clock check in Step ends the search instead.
    if (Running == Mode::Thinking) {
        Limits.Infinite = false;
        Limits.BudgetMs = std::max<std::int64_t>(budgetMs, 0) + ElapsedMs();
    }
}

void SearchRunner::Stop()
{
    if (Running != Mode::Idle) {
        engine::StopThinking();
        Running = Mode::Idle;
    }
}

std::int64_t SearchRunner::ElapsedMs() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - Started)
        .count();
}

std::int64_t SearchRunner::ChargedMs() const
{
    const std::int64_t elapsed = ElapsedMs();
    return Limits.Infinite || Limits.BudgetMs < 0 ? elapsed : std::min(elapsed, Limits.BudgetMs);
}

std::optional<SearchProgress> SearchRunner::Progress(bool force)
{
    engine::MoveRecord line[MainLineMoves + 1];
    SearchProgress progress;
    engine::GetMainLine(progress.Value, line, MainLineMoves);
    for (int i = 0; line[i].Piece != engine::Empty; ++i) {
        if (i > 0) {
            progress.Line += ' ';
        }
        progress.Line += FormatCoordinateMove(line[i]);
    }
    if (progress.Line.empty() || (!force && progress.Line == LastLine && progress.Value == LastValue)) {
        return std::nullopt;
    }
    LastLine = progress.Line;
    LastValue = progress.Value;
    progress.Depth = std::max(engine::GetSearchDepth(), 1);
    progress.ElapsedMs = ElapsedMs();
    progress.Nodes = engine::GetNodeCount();
    return progress;
}

int MateInMoves(int value)
{
    if (std::abs(value) < ForcedMateValue) {
        return 0;
    }
    // A side mated at ply d scores d × 128 − 32000; the main line may add
    // a few points, so round to the nearest ply.
    const int plies = (MateValue - std::abs(value) + MatePlyStep / 2) / MatePlyStep;
    const int moves = (plies + 1) / 2;
    return value > 0 ? std::max(moves, 1) : -std::max(moves, 1);
}

int Centipawns(int value)
{
    return value * 100 / 256;
}

} // namespace engine_program
