// The UCI protocol: the GUI sends the whole position before every search
// and the engine answers each "go" with exactly one "bestmove".
#pragma once

#include "engine_program/game_position.h"
#include "engine_program/search_runner.h"
#include "engine_program/session.h"
#include "engine_program/time_budget.h"

#include <string>

namespace engine_program {

class UciSession : public Session {
public:
    explicit UciSession(Output& out);

    void HandleLine(std::string_view line) override;
    bool HandleWhileBusy(std::string_view line) override;
    void RefuseLongLine(std::string_view start) override;
    void InputEnded() override;
    bool Busy() const override { return Runner.Busy(); }
    void Step() override;
    bool QuitRequested() const override { return Quit; }

private:
    void Identify();
    void SetOption(std::string_view argument);
    void SetPosition(std::string_view argument);
    void Go(std::string_view argument);
    void Finish();
    void ReleaseBestMove();
    void ReportProgress(bool force);
    int PlayingLevel() const;

    Output& Out;
    GamePosition Position;
    SearchRunner Runner;
    bool OwnBook = true;
    int DepthOption = 23;
    int Level = 23; // the window's playing level, -10 to 23
    bool ExtendedSearch = false; // the "ExtendedSearch" option, for the top level
    bool LimitStrength = false; // UCI_LimitStrength: the level comes from UciElo
    int UciElo;
    bool Analysing = false; // "go infinite": no random moves of the weak levels
    bool Quit = false;
    bool InputClosed = false;
    // "go infinite" must not answer before "stop", even when the search
    // ends by itself; the answer waits here.
    bool Infinite = false;
    std::string HeldBestMove;
    std::int64_t PonderBudgetMs = -1; // the time for the move after "ponderhit"
    // What the engine's clock should show at its next move, from the clock
    // of its last timed move; the clock "go" then reports tells the lag.
    struct ClockPrediction {
        int Ply = -1; // the ply of the move the prediction follows; -1: none
        std::int64_t RemainingMs = 0;
    };
    ClockPrediction Predicted;
    ClockState LastClock;
    ClockLag Lag;
};

} // namespace engine_program
