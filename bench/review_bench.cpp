// A whole game reviewed at the default setting: how long it takes, and how
// long the window's event loop ever waits meanwhile. The searches run in the
// child engine program; a 1 ms timer stands in for the user's input, and the
// longest gap between its ticks is how long a click or a repaint could wait.
//   cmake --build build/test --target review_bench quarvel-engine
//   build/test/bench/review_bench
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QStringList>
#include <QTimer>

#include "controller/game_review_runner.h"
#include "controller/main_form.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Forty moves of a game the engine played against itself.
const char* const FortyMoves
    = "e2e4 c7c5 g1f3 b8c6 d2d4 c5d4 f3d4 g8f6 b1c3 e7e5 d4f5 d7d5 e4d5 c8f5 d5c6 b7c6 d1f3 d8d7 c1g5 f8e7 "
      "a1d1 e5e4 f3e2 d7e6 e2a6 e7b4 g5d2 b4c3 d2c3 e8g8 f1c4 f6d5 d1d2 e6g6 c4d5 g6g2 d5f7 f8f7 a6f1 g2f1 "
      "h1f1 f5e6 d2d4 e6d5 f1g1 a8e8 d4a4 e8e6 g1g5 e6d6 c3d4 d6d7 g5e5 d7e7 e5e7 f7e7 d4a7 g8f7 a7c5 e7b7 "
      "c5d4 c6c5 d4c3 f7e6 a4a6 e6f5 a2a4 b7d7 a6a5 d7c7 b2b4 f5e6 a5c5 c7c5 b4c5 g7g6 a4a5 d5b7 c3b4 e6d5";

constexpr int GiveUpMs = 10 * 60 * 1000;

void MakeApplication()
{
    static int argc = 1;
    static char name[] = "review_bench";
    static char* argv[] = {name, nullptr};
    static auto* app = new QCoreApplication(argc, argv);
    Q_UNUSED(app);
}

// The job as the window makes it; the moves need only their squares, by
// which the review tells the best move from the one played.
TReviewJob FortyMoveJob(const TReviewLimit& limit)
{
    TReviewJob job;
    job.StartFen = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    job.Limit = limit;
    job.Coordinates = QString::fromLatin1(FortyMoves).split(u' ');
    for (const QString& move : job.Coordinates) {
        engine::MoveRecord record {};
        record.Piece = engine::Pawn;
        record.Origin = {std::uint8_t(move[0].unicode() - 'a' + 1), std::uint8_t(move[1].unicode() - '0')};
        record.Destination
            = {std::uint8_t(move[2].unicode() - 'a' + 1), std::uint8_t(move[3].unicode() - '0')};
        job.Moves.push_back(record);
    }
    return job;
}

// Arg: milliseconds per position, or 0 for the window's default.
void BM_ReviewFortyMoves(benchmark::State& state)
{
    MakeApplication();
    const int ms = state.range(0) > 0 ? static_cast<int>(state.range(0)) : DefaultReviewMoveTimeMs;
    double longestGapMs = 0;
    for (auto _ : state) {
        TReviewRunner runner(QStringLiteral(QUARVEL_ENGINE_PATH), FortyMoveJob({0, ms}));
        QEventLoop loop;
        bool done = false;
        QObject::connect(&runner, &TReviewRunner::finished, &loop, [&] {
            done = true;
            loop.quit();
        });
        QObject::connect(&runner, &TReviewRunner::failed, &loop, &QEventLoop::quit);
        QElapsedTimer sinceTick;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longestGapMs = std::max(longestGapMs, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        QTimer::singleShot(GiveUpMs, &loop, &QEventLoop::quit);
        sinceTick.start();
        tick.start();
        runner.Start();
        loop.exec();
        if (!done) {
            state.SkipWithError("the review did not finish");
        }
    }
    state.counters["positions"] = 81;
    state.counters["ms_per_position"] = ms;
    state.counters["longest_gap_ms"] = longestGapMs;
}
BENCHMARK(BM_ReviewFortyMoves)->Arg(0)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
