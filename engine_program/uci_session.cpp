/*
 * Speaks UCI for the one engine. HandleLine takes commands while nothing searches and
 * HandleWhileBusy takes those that matter during a search. Step drives the SearchRunner a slice at
 * a time, printing info lines and then, through Finish, the bestmove. Go turns the go arguments
 * and the Level, Depth and strength options into search limits and a move budget. Finish predicts
 * the engine's clock after its move, and the next timed Go compares that with the clock the GUI
 * sends to learn the lag.
 */
#include "engine_program/uci_session.h"

#include "engine/engine_interface.h"
#include "engine/engine_state.h"
#include "engine/random.h"
#include "engine_program/move_text.h"
#include "engine_program/playing_level.h"
#include "engine_program/strength_ladder.h"
#include "engine_program/time_budget.h"
#include "engine_program/tool_commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine_program {

namespace {

using engine::DeepestSearch;

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<std::int64_t> ReadNumber(std::string_view text)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: empty text or "12ms" give no value.
    if (error != std::errc {} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct GoParameters {
    // Index 0 is White and 1 is Black. -1 marks a time the GUI did not send, which ClockFor turns
    // into no clock.
    std::int64_t Time[2] = {-1, -1};
    std::int64_t Increment[2] = {0, 0};
    int MovesToGo = 0;
    int Depth = 0;
    std::int64_t MoveTime = -1;
    bool Infinite = false;
    bool Ponder = false;
};

GoParameters ParseGo(std::string_view argument)
{
    GoParameters go;
    while (!argument.empty()) {
        const std::string_view word = NextWord(argument);
        if (word == "infinite" || word == "ponder") {
            // "ponder" searches without a limit, like "infinite". It is also remembered so that a
            // ponderhit can set a budget later.
            go.Infinite = true;
            go.Ponder = go.Ponder || word == "ponder";
            continue;
        }
        // Every other word of interest carries a number; words this engine
        // does not use (nodes, mate, searchmoves and its moves) are skipped.
        std::string_view probe = argument;
        // The next word is read on a copy and consumed only when it is a number. A key without
        // one, such as a move after searchmoves, then does not swallow the word after it.
        const std::optional<std::int64_t> number = ReadNumber(NextWord(probe));
        if (!number) {
            continue;
        }
        argument = probe;
        // Values are held to -1 .. 2^40 so the budget arithmetic cannot overflow; negative times
        // then become 0.
        const std::int64_t value = std::clamp<std::int64_t>(*number, -1, std::int64_t(1) << 40);
        if (word == "wtime" || word == "btime") {
            go.Time[word == "btime"] = std::max<std::int64_t>(value, 0);
        } else if (word == "winc" || word == "binc") {
            go.Increment[word == "binc"] = std::max<std::int64_t>(value, 0);
        } else if (word == "movestogo") {
            go.MovesToGo = int(std::clamp<std::int64_t>(value, 0, 10000));
        } else if (word == "depth") {
            go.Depth = int(std::clamp<std::int64_t>(value, 1, DeepestSearch));
        } else if (word == "movetime") {
            go.MoveTime = std::max<std::int64_t>(value, 0);
        }
    }
    return go;
}

ClockState ClockFor(const GoParameters& go, int side, int ply)
{
    ClockState clock;
    clock.Ply = ply;
    // movetime wins over any clock sent with it.
    if (go.MoveTime >= 0) {
        clock.Kind = ClockKind::FixedPerMove;
        clock.FixedMs = go.MoveTime;
        return clock;
    }
    // Without the side's own time the clock stays None, which means an unlimited search.
    if (go.Time[side] < 0) {
        return clock;
    }
    clock.RemainingMs = go.Time[side];
    clock.IncrementMs = go.Increment[side];
    if (go.MovesToGo > 0) {
        // The period's length stays unknown, so the time is shared evenly. For example, 60000 ms
        // with 20 moves to go is 3000 ms plus increment, before the margins.
        clock.Kind = ClockKind::MovesPerPeriod;
        clock.MovesToGo = go.MovesToGo;
    } else {
        clock.Kind = clock.IncrementMs > 0 ? ClockKind::GameIncrement : ClockKind::GameTime;
    }
    return clock;
}

} // namespace

UciSession::UciSession(Output& out)
    : Out(out)
    , UciElo(StrongestLadderElo())
{ }

void UciSession::HandleLine(std::string_view line)
{
    const CommandLine command = SplitCommand(line);
    if (command.Word.empty()) {
        return;
    }
    // isready and debug are answered before the held bestmove is released, so they do not count as
    // the GUI moving on.
    if (command.Word == "isready") {
        Out.Line("readyok");
        return;
    }
    if (command.Word == "debug") {
        return;
    }
    // Anything else after "go infinite" ended by itself means the GUI has
    // moved on: its "bestmove" comes first.
    ReleaseBestMove();
    if (command.Word == "uci") {
        Identify();
    } else if (command.Word == "ucinewgame") {
        Position.SetStart();
        // A new game drops the clock prediction, so no lag is learnt across games.
        Predicted.Ply = -1;
    } else if (command.Word == "setoption") {
        SetOption(command.Argument);
    } else if (command.Word == "position") {
        SetPosition(command.Argument);
    } else if (command.Word == "go") {
        Go(command.Argument);
    } else if (command.Word == "stop" || command.Word == "ponderhit") {
        // Nothing is running: the answer to "go" has been given.
    } else if (command.Word == "quit") {
        Quit = true;
    } else {
        // Any other word may be a tool command.
        const ToolOutcome tool = RunToolCommand(command, Position, Out);
        if (!tool.WasTool) {
            Out.Line("info string unknown command: " + std::string(Trim(line)));
        } else if (!tool.Error.empty()) {
            Out.Line("info string " + std::string(command.Word) + ": " + tool.Error);
        }
    }
}

bool UciSession::HandleWhileBusy(std::string_view line)
{
    const CommandLine command = SplitCommand(line);
    if (command.Word == "stop") {
        // Clearing Infinite first makes Finish print the bestmove at once instead of holding it.
        Infinite = false;
        Runner.MoveNow();
    } else if (command.Word == "quit") {
        // quit abandons the search, so no bestmove follows.
        Runner.Stop();
        Quit = true;
    } else if (command.Word == "isready") {
        Out.Line("readyok");
    } else if (command.Word == "ponderhit") {
        // The engine offers no pondering, but a GUI that ponders anyway
        // gets its move within the clock it sent with "go ponder".
        if (PonderBudgetMs >= 0) {
            // The budget was worked out from the clock sent with "go ponder". Without that clock,
            // the search runs on until stop.
            Infinite = false;
            Runner.LimitTime(PonderBudgetMs);
        }
    } else if (command.Word == "debug" || command.Word.empty()) {
    } else {
        // Any other command is not handled here and is reported as such with false.
        return false;
    }
    return true;
}

void UciSession::RefuseLongLine(std::string_view start)
{
    Out.Line("info string line too long, ignored: " + std::string(start.substr(0, 40)) + "...");
}

void UciSession::InputEnded()
{
    // Nobody is left to send "stop": a search that only "stop" would end
    // plays its move now. Searches with a limit run to their end.
    InputClosed = true;
    // InputClosed also gives any later unlimited go a zero budget.
    if (Infinite) {
        Infinite = false;
        Runner.MoveNow();
    }
    // A bestmove held from an earlier unlimited search is printed too, since no later command will
    // release it.
    ReleaseBestMove();
}

void UciSession::Identify()
{
    Out.Line("id name Chess Quarvel");
    Out.Line("id author the Chess Quarvel developers");
    Out.Line("option name OwnBook type check default true");
    Out.Line("option name Depth type spin default 23 min 1 max 23");
    Out.Line("option name Level type spin default " + std::to_string(StrongestLevel) + " min "
        + std::to_string(WeakestLevel) + " max " + std::to_string(StrongestLevel));
    Out.Line("option name ExtendedSearch type check default false");
    Out.Line("option name UCI_LimitStrength type check default false");
    Out.Line("option name UCI_Elo type spin default " + std::to_string(StrongestLadderElo()) + " min "
        + std::to_string(WeakestLadderElo()) + " max " + std::to_string(StrongestLadderElo()));
    Out.Line("option name Seed type spin default 0 min 0 max 2147483647");
    Out.Line("uciok");
}

void UciSession::SetOption(std::string_view argument)
{
    // setoption name <id> [value <x>]: an id may hold blanks.
    if (NextWord(argument) != "name") {
        Out.Line("info string setoption needs a name");
        return;
    }
    // After "name", the text up to " value" is the id and the text past those six characters is
    // the value. "name Depth value 12" gives "Depth" and "12"; without " value" the value is
    // empty.
    const std::size_t valueAt = argument.find(" value");
    const std::string_view name = Trim(argument.substr(0, valueAt));
    const std::string_view value
        = valueAt == std::string_view::npos ? std::string_view {} : Trim(argument.substr(valueAt + 6));
    // A known id with an unusable value falls through to the unknown message and leaves the option
    // unchanged.
    if (EqualsIgnoringCase(name, "OwnBook") && (value == "true" || value == "false")) {
        OwnBook = value == "true";
    } else if (EqualsIgnoringCase(name, "Depth") && ReadNumber(value)) {
        DepthOption = int(std::clamp<std::int64_t>(*ReadNumber(value), 1, DeepestSearch));
    } else if (EqualsIgnoringCase(name, "Seed") && ReadNumber(value) && *ReadNumber(value) >= 0) {
        // The root's random term from a fixed start: the same commands
        // then give the same searches, as a game review needs.
        engine::SeedEngineRandom(std::uint32_t(*ReadNumber(value)));
    } else if (EqualsIgnoringCase(name, "Level") && ParseLevel(value)) {
        Level = *ParseLevel(value);
    } else if (EqualsIgnoringCase(name, "ExtendedSearch") && (value == "true" || value == "false")) {
        ExtendedSearch = value == "true";
    } else if (EqualsIgnoringCase(name, "UCI_LimitStrength") && (value == "true" || value == "false")) {
        LimitStrength = value == "true";
    } else if (EqualsIgnoringCase(name, "UCI_Elo") && ReadNumber(value)) {
        UciElo = int(std::clamp<std::int64_t>(*ReadNumber(value), WeakestLadderElo(), StrongestLadderElo()));
    } else {
        Out.Line("info string unknown option or value: " + std::string(Trim(argument)));
    }
}

void UciSession::SetPosition(std::string_view argument)
{
    const std::string_view kind = NextWord(argument);
    // Blanks at both ends let "moves" match as a whole word first and last.
    std::string padded(1, ' ');
    padded.append(argument).append(1, ' ');
    // The leading blank shifts indexes by one, so movesAt is where the word "moves" itself starts
    // in argument. For "K moves e2e4" it is 2: the FEN is "K" and the moves begin after the five
    // letters.
    const std::size_t movesAt = padded.find(" moves ");
    const std::string_view fen = Trim(argument.substr(0, std::min(movesAt, argument.size())));
    std::string_view moves = movesAt >= argument.size() ? std::string_view {} : argument.substr(movesAt + 5);
    if (kind == "startpos") {
        // startpos ignores any text before "moves".
        Position.SetStart();
    } else if (kind != "fen" || !Position.SetFen(fen)) {
        Out.Line("info string invalid position: " + std::string(kind) + " " + std::string(fen));
        return;
    }
    while (!moves.empty()) {
        const std::string_view move = NextWord(moves);
        // Moves are played in turn up to the first illegal one; the moves before it stay played.
        if (Position.PlayMove(move) != engine::CodeDone) {
            Out.Line("info string illegal move: " + std::string(move));
            return;
        }
    }
}

void UciSession::Go(std::string_view argument)
{
    const GoParameters go = ParseGo(argument);
    const int side = engine::GetSideToMove() == engine::White ? 0 : 1;
    ClockState clock = ClockFor(go, side, Position.Ply());
    const bool timed = clock.Kind != ClockKind::None && clock.Kind != ClockKind::FixedPerMove;
    // Lag is learnt only on a timed go exactly two plies after the predicted move, once the
    // opponent has replied. A prediction of 59500 ms against a reported 59380 ms gives a lag of at
    // least 120 ms.
    if (timed && Predicted.Ply >= 0 && Position.Ply() == Predicted.Ply + 2) {
        Lag.Observe(Predicted.RemainingMs, clock.RemainingMs);
    }
    Predicted.Ply = -1;
    clock.LagMs = Lag.Ms();
    // Only a timed search with an end of its own leaves a clock for Finish to predict from.
    // Pondering counts as infinite here.
    LastClock = timed && !go.Infinite ? clock : ClockState {};
    SearchLimits limits;
    limits.MaxDepth
        = std::min(go.Depth > 0 ? std::min(go.Depth, DepthOption) : DepthOption, LevelDepth(PlayingLevel()));
    limits.Extended = UsesExtendedSearch(PlayingLevel(), ExtendedSearch);
    // A bare "go" searches until "stop", like "go infinite".
    const bool bare = clock.Kind == ClockKind::None && go.Depth == 0;
    limits.Infinite = (go.Infinite || bare) && !InputClosed;
    limits.BudgetMs = limits.Infinite ? Unlimited : MoveBudgetMs(clock);
    // Once input has closed no stop can come, so an unlimited search gets a zero budget instead of
    // waiting.
    if ((go.Infinite || bare) && InputClosed) {
        limits.BudgetMs = 0;
    }
    Infinite = limits.Infinite;
    // An unlimited search that is not pondering is analysis: its bestmove is the search's own, not
    // the level's choice.
    Analysing = limits.Infinite && !go.Ponder;
    PonderBudgetMs = go.Ponder && clock.Kind != ClockKind::None ? MoveBudgetMs(clock) : Unlimited;
    Position.SetUp();
    // The book is used only when the game began from the initial position.
    engine::SetBookPlies(OwnBook && Position.FromInitialPosition() ? LevelBookPlies(PlayingLevel()) : 0);
    Runner.Start(limits);
}

void UciSession::Step()
{
    const bool finished = Runner.Step();
    // The line is forced when the search ends, so the last depth and line come before the
    // bestmove.
    ReportProgress(finished);
    if (finished) {
        Finish();
    }
}

void UciSession::ReportProgress(bool force)
{
    const std::optional<SearchProgress> progress = Runner.Progress(force);
    if (!progress) {
        return;
    }
    const int mate = MateInMoves(progress->Value);
    const std::string score
        = mate != 0 ? "mate " + std::to_string(mate) : "cp " + std::to_string(Centipawns(progress->Value));
    const std::uint64_t nps
        = progress->ElapsedMs > 0 ? progress->Nodes * 1000 / std::uint64_t(progress->ElapsedMs) : 0;
    Out.Line("info depth " + std::to_string(progress->Depth) + " score " + score + " nodes "
        + std::to_string(progress->Nodes) + " nps " + std::to_string(nps) + " time "
        + std::to_string(progress->ElapsedMs) + " pv " + progress->Line);
}

void UciSession::Finish()
{
    if (LastClock.Kind != ClockKind::None) {
        Predicted.Ply = LastClock.Ply;
        // Thinking beyond the budget counts as lag too.
        Predicted.RemainingMs = LastClock.RemainingMs + LastClock.IncrementMs - Runner.ChargedMs();
        LastClock = ClockState {};
    }
    // 0000 is the answer when the engine found no move.
    std::string answer = "bestmove 0000";
    if (engine::GetEngineState() != engine::StateNoMove) {
        if (!Analysing) {
            // Outside analysis the playing level picks the move, which the engine then reports as
            // its last move.
            PlayLevelMove(PlayingLevel());
        }
        engine::MoveRecord best;
        engine::MoveRecord reply;
        engine::GetLastMove(best);
        engine::GetHintMove(reply);
        answer = "bestmove " + FormatCoordinateMove(best);
        // The engine's predicted reply, when it has one, goes out as the ponder move.
        if (reply.Piece != engine::Empty) {
            answer += " ponder " + FormatCoordinateMove(reply);
        }
    }
    // The engine has played the move on its board; the GUI sends the
    // position again, but a second "go" must search the same one.
    Position.SetUp();
    if (Infinite) {
        // A search meant to run until stop that ended by itself keeps its bestmove until stop or
        // the next command.
        HeldBestMove = answer;
    } else {
        Out.Line(answer);
    }
}

// With UCI_LimitStrength the rating asked for picks the level from the
// measured ladder; otherwise the Level option holds.
int UciSession::PlayingLevel() const
{
    return LimitStrength ? LevelForElo(UciElo) : Level;
}

void UciSession::ReleaseBestMove()
{
    if (!HeldBestMove.empty()) {
        Out.Line(HeldBestMove);
        HeldBestMove.clear();
    }
    // Clearing Infinite makes a later Finish print its bestmove at once.
    Infinite = false;
}

} // namespace engine_program
