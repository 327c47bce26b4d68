/*
 * Runs an xboard session over the game kept in Position, one SearchRunner and the XboardClock.
 * HandleLine sends each idle line first to the game commands, then to the setting commands, then
 * to bare moves and tool commands. HandleWhileBusy decides per word whether to handle a line
 * during a search, stop the search first, or give the line back. Step drives the runner, reports
 * progress, and plays the found move when a search ends. When Ponder is set, it starts thinking
 * ahead afterwards. Analysis, force mode and game-over flags decide whether a move entered starts
 * thinking, restarts analysis or does neither.
 */
#include "engine_program/xboard_session.h"

#include "engine/engine_interface.h"
#include "engine/engine_state.h"
#include "engine_program/move_text.h"
#include "engine_program/playing_level.h"
#include "engine_program/tool_commands.h"

#include <algorithm>
#include <initializer_list>

namespace engine_program {

namespace {

// Mates are written as 100000 plus the moves to mate, the form GUIs of
// this protocol show as a mate announcement.
constexpr int MateScoreBase = 100000;

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Commands that only change settings for later searches: they may be
// carried out while the engine thinks.
bool IsSettingCommand(std::string_view word)
{
    return IsOneOf(word,
        {"xboard", "protover", "accepted", "rejected", "random", "computer", "name", "level", "st", "sd",
            "option", "time", "otim", "post", "nopost", "hard", "easy", "draw", "hint", "bk", ".", "white",
            "black", "ics", "rating"});
}

// Commands that change the game: any thinking is abandoned first.
bool IsGameCommand(std::string_view word)
{
    return IsOneOf(word,
        {"new", "force", "go", "playother", "setboard", "usermove", "undo", "remove", "result", "analyze",
            "edit"});
}

// Game commands after which an analysis goes on with the new position.
bool ChangesAnalysedPosition(std::string_view word)
{
    return IsOneOf(word, {"new", "setboard", "undo", "remove"});
}

bool IsBareMove(const CommandLine& command)
{
    // A move must stand alone on its line: "e2e4 x" is not taken as a move.
    return command.Argument.empty() && ParseCoordinateMove(command.Word).has_value();
}

int XboardScore(int value)
{
    // Positive mate counts are mates for the engine and negative ones are mates against it. For
    // example, mate in 3 gives 100003 and mated in 2 gives -100002.
    const int mate = MateInMoves(value);
    if (mate > 0) {
        return MateScoreBase + mate;
    }
    if (mate < 0) {
        return -MateScoreBase + mate;
    }
    return Centipawns(value);
}

} // namespace

XboardSession::XboardSession(Output& out)
    : Out(out)
{ }

void XboardSession::HandleLine(std::string_view line)
{
    // While editing, every line but "quit" goes to the board editor.
    if (Editing && Trim(line) != "quit") {
        EditLine(Trim(line));
        return;
    }
    const CommandLine command = SplitCommand(line);
    // Outside analysis "exit" does nothing; leaving analysis sets the engine up again from the
    // game position.
    if (command.Word == "exit") {
        if (Analysing) {
            Runner.Stop();
            Analysing = false;
            Position.SetUp();
        }
        return;
    }
    // Game commands are tried before setting commands, and only lines neither takes reach bare
    // moves and tool commands.
    if (command.Word.empty() || HandleGameCommand(command) || HandleSettingCommand(command)) {
        return;
    }
    HandleOtherCommand(command, line);
}

// A true result means the line was dealt with here; false gives it back to the caller unhandled.
bool XboardSession::HandleWhileBusy(std::string_view line)
{
    const CommandLine command = SplitCommand(line);
    const bool ahead = Runner.CurrentMode() == SearchRunner::Mode::ThinkingAhead;
    if (command.Word == "quit") {
        Runner.Stop();
        Quit = true;
    } else if (command.Word == "?") {
        if (!Analysing) {
            Runner.MoveNow();
        }
    } else if (command.Word == "exit") {
        HandleLine(line);
    } else if (command.Word == "ping") {
        // While the engine works on its own move the answer follows the
        // move; thinking on the opponent's time does not count.
        if (!ahead) {
            return false;
        }
        HandleLine(line);
    } else if (ahead && (command.Word == "usermove" || IsBareMove(command))) {
        MoveWhileThinkingAhead(command.Word == "usermove" ? command.Argument : command.Word);
    } else if (IsSettingCommand(command.Word) || command.Word.empty()) {
        HandleLine(line);
    } else if (ahead || IsGameCommand(command.Word) || IsBareMove(command)) {
        Runner.Stop();
        HandleLine(line);
    } else {
        return false;
    }
    return true;
}

void XboardSession::RefuseLongLine(std::string_view start)
{
    // Only the first 40 characters of the refused line are echoed.
    Out.Line("Error (line too long): " + std::string(start.substr(0, 40)) + "...");
}

void XboardSession::InputEnded()
{
    InputClosed = true;
    // Thinking ahead and analysis would never end by themselves. A search for the engine's own
    // move is left to finish and play.
    if (Runner.CurrentMode() == SearchRunner::Mode::ThinkingAhead || Analysing) {
        Runner.Stop();
    }
}

bool XboardSession::HandleGameCommand(const CommandLine& command)
{
    if (!IsGameCommand(command.Word)) {
        return false;
    }
    // While thinking ahead the board is the game's, and an opponent's move
    // is taken by the search itself; everything else ends that thinking.
    Runner.Stop();
    if (command.Word == "new") {
        NewGame();
    } else if (command.Word == "force") {
        Force = true;
    } else if (command.Word == "go") {
        Force = false;
        StartThinking();
    } else if (command.Word == "playother") {
        // Only force mode is cleared; the engine waits for the opponent's move before it thinks.
        Force = false;
    } else if (command.Word == "setboard") {
        SetBoard(command.Argument);
    } else if (command.Word == "usermove") {
        UserMove(command.Argument);
    } else if (command.Word == "undo") {
        TakeBack(1, command.Word);
    } else if (command.Word == "remove") {
        TakeBack(2, command.Word);
    } else if (command.Word == "result") {
        GameOver = true;
    } else if (command.Word == "analyze") {
        Analysing = true;
        StartAnalysis();
    } else if (command.Word == "edit") {
        engine::BoardImage image;
        engine::GetBoardImage(image);
        Editing.emplace(image, engine::GetSideToMove());
    }
    // "usermove" is not listed because UserMove restarts the analysis itself.
    if (Analysing && ChangesAnalysedPosition(command.Word)) {
        StartAnalysis();
    }
    return true;
}

bool XboardSession::HandleSettingCommand(const CommandLine& command)
{
    // The command is rebuilt as one line for the error messages.
    const std::string line
        = std::string(command.Word) + (command.Argument.empty() ? "" : " ") + std::string(command.Argument);
    if (command.Word == "protover") {
        Out.Line("feature ping=1 setboard=1 playother=1 usermove=1 time=1 draw=0 sigint=0 sigterm=0 reuse=1 "
                 "analyze=1 san=0 colors=0 name=0 ics=0 myname=\"Chess Quarvel\"");
        // Announced as a spin with the strongest level as default and a range from WeakestLevel to
        // StrongestLevel.
        Out.Line("feature option=\"Level -spin " + std::to_string(StrongestLevel) + " "
            + std::to_string(WeakestLevel) + " " + std::to_string(StrongestLevel) + "\"");
        Out.Line("feature option=\"ExtendedSearch -check 0\" done=1");
    } else if (command.Word == "ping") {
        Out.Line("pong " + std::string(command.Argument));
    } else if (command.Word == "quit") {
        Runner.Stop();
        Quit = true;
    } else if (command.Word == "level" || command.Word == "st") {
        const bool set = command.Word == "level" ? Clock.SetLevel(command.Argument)
                                                 : Clock.SetSecondsPerMove(command.Argument);
        if (!set) {
            Out.Line("Error (bad argument): " + line);
        }
    } else if (command.Word == "sd") {
        SetDepth(command.Argument, line);
    } else if (command.Word == "option") {
        SetOption(command.Argument, line);
    } else if (command.Word == "time") {
        if (!Clock.SetRemaining(command.Argument)) {
            Out.Line("Error (bad argument): " + line);
        }
    } else if (command.Word == "post" || command.Word == "nopost") {
        Post = command.Word == "post";
    } else if (command.Word == "hard") {
        Ponder = true;
    } else if (command.Word == "easy") {
        Ponder = false;
        if (Runner.CurrentMode() == SearchRunner::Mode::ThinkingAhead) {
            Runner.Stop();
        }
    } else if (command.Word == "hint") {
        engine::MoveRecord reply;
        engine::GetHintMove(reply);
        // No hint is shown when the engine has no reply or the game is over.
        if (reply.Piece != engine::Empty && !GameOver) {
            Out.Line("Hint: " + FormatCoordinateMove(reply));
        }
    } else if (command.Word == ".") {
        ReportAnalysisStatus();
    } else if (command.Word == "?" || IsSettingCommand(command.Word)) {
        // Moving now is for a search; the other words need no action.
    } else {
        return false;
    }
    return true;
}

void XboardSession::HandleOtherCommand(const CommandLine& command, std::string_view line)
{
    if (IsBareMove(command)) {
        UserMove(command.Word);
        return;
    }
    const ToolOutcome tool = RunToolCommand(command, Position, Out);
    if (!tool.WasTool) {
        Out.Line("Error (unknown command): " + std::string(command.Word));
    } else if (!tool.Error.empty()) {
        Out.Line("Error (" + tool.Error + "): " + std::string(Trim(line)));
    }
}

void XboardSession::NewGame()
{
    Position.SetStart();
    Force = false;
    GameOver = false;
    // "sd" lasts one game, while the "Level" option is kept.
    DepthLevel = StrongestLevel;
    Clock.NewGame();
}

void XboardSession::SetBoard(std::string_view fen)
{
    if (!Position.SetFen(fen)) {
        Out.Line("tellusererror Illegal position");
        return;
    }
    GameOver = false;
}

void XboardSession::UserMove(std::string_view text)
{
    if (GameOver) {
        Out.Line("Illegal move (game is over): " + std::string(text));
        return;
    }
    // The game is unchanged after an illegal move, and thinking does not start.
    if (Position.PlayMove(text) != engine::CodeDone) {
        Out.Line("Illegal move: " + std::string(text));
        return;
    }
    // A move that ends the game is announced here, and StartThinking then declines to search.
    ClaimResultIfOver();
    if (Analysing) {
        StartAnalysis();
    } else if (!Force) {
        StartThinking();
    }
}

void XboardSession::MoveWhileThinkingAhead(std::string_view text)
{
    // The move is checked before it is played, so an illegal move leaves the search running
    // undisturbed.
    if (GameOver || CheckCoordinateMove(text).Code != engine::CodeDone) {
        Out.Line("Illegal move: " + std::string(text));
        return;
    }
    // The engine compares the move with the reply it predicted: the same
    // one turns the search into the search for the computer's move.
    Position.PlayMove(text);
    // An entered move that ends the game stops the thinking instead of handing the move to the
    // search.
    if (const std::optional<std::string> result = GamePosition::ResultByRule()) {
        Runner.Stop();
        Out.Line(*result);
        GameOver = true;
        return;
    }
    // The limits are taken after the move is played, so the clock is asked for the engine's own
    // ply.
    Runner.ContinueAfterEnteredMove(LimitsForNextMove());
}

void XboardSession::TakeBack(int plies, std::string_view line)
{
    if (!Position.TakeBack(plies)) {
        Out.Line("Error (command not legal now): " + std::string(line));
        return;
    }
    // GameOver follows the position after the takeback, so taking back a final move reopens the
    // game. Thinking is not restarted.
    GameOver = GamePosition::ResultByRule().has_value();
}

// "sd" takes the playing levels: 1 to 23 are depths, 0 and below one ply,
// and the negative levels play some random moves.
void XboardSession::SetDepth(std::string_view argument, std::string_view line)
{
    const std::optional<int> level = ParseLevel(Trim(argument));
    if (!level) {
        Out.Line("Error (bad argument): " + std::string(line));
        return;
    }
    DepthLevel = *level;
}

// "option Level=N" and "option ExtendedSearch=0|1", announced with the features.
void XboardSession::SetOption(std::string_view argument, std::string_view line)
{
    const std::size_t equals = argument.find('=');
    const std::string_view name = Trim(argument.substr(0, equals));
    const std::string_view value
        = equals == std::string_view::npos ? std::string_view {} : Trim(argument.substr(equals + 1));
    const std::optional<int> level = ParseLevel(value);
    if (name == "Level" && level) {
        LevelOption = *level;
    } else if (name == "ExtendedSearch" && (value == "0" || value == "1")) {
        ExtendedOption = value == "1";
    } else {
        Out.Line("Error (bad argument): " + std::string(line));
    }
}

// The weaker of the game's "sd" and the "Level" option.
int XboardSession::PlayingLevel() const
{
    // For example, "sd 5" with Level 10 plays at level 5.
    return std::min(DepthLevel, LevelOption);
}

SearchLimits XboardSession::LimitsForNextMove() const
{
    SearchLimits limits;
    // The budget comes from the clock at the current ply and number of moves played.
    limits.BudgetMs = MoveBudgetMs(Clock.ForNextMove(Position.Ply(), Position.MovesPlayed()));
    limits.MaxDepth = LevelDepth(PlayingLevel());
    limits.Extended = UsesExtendedSearch(PlayingLevel(), ExtendedOption);
    return limits;
}

void XboardSession::StartThinking()
{
    if (GameOver) {
        return;
    }
    // A game just ended by rule is announced here rather than searched.
    ClaimResultIfOver();
    if (GameOver) {
        return;
    }
    // The library's lines start from the initial position.
    engine::SetBookPlies(Position.FromInitialPosition() ? LevelBookPlies(PlayingLevel()) : 0);
    Runner.Start(LimitsForNextMove());
}

// Analysis searches the game position without a limit and without the
// opening library, whatever the playing level.
void XboardSession::StartAnalysis()
{
    Runner.Stop();
    Position.SetUp();
    engine::SetBookPlies(0);
    SearchLimits limits;
    limits.Infinite = true;
    limits.MaxDepth = engine::DeepestSearch;
    limits.Extended = ExtendedOption;
    Runner.Start(limits);
}

// The answer to "." while analysing: time in centiseconds, nodes, depth,
// the root moves still to search in this iteration and all legal moves.
void XboardSession::ReportAnalysisStatus()
{
    if (!Analysing || !Runner.Busy()) {
        return;
    }
    constexpr int MaxMoves = 256;
    // The extra record leaves room for the Empty record that ends the list when all 256 places are
    // filled.
    engine::MoveRecord legal[MaxMoves + 1];
    engine::FindMoves(engine::MovePattern {}, legal, MaxMoves);
    int total = 0;
    while (total < MaxMoves && legal[total].Piece != engine::Empty) {
        ++total;
    }
    // The moves left never go below 0, and the depth is shown as at least 1 before the first
    // iteration.
    const int left = std::max(total - engine::GetRootMovesSearched(), 0);
    Out.Line("stat01: " + std::to_string(Runner.ElapsedMs() / 10) + " " + std::to_string(engine::GetNodeCount())
        + " " + std::to_string(std::max(engine::GetSearchDepth(), 1)) + " " + std::to_string(left) + " "
        + std::to_string(total));
}

void XboardSession::EditLine(std::string_view line)
{
    if (line != ".") {
        if (!Editing->Apply(line)) {
            Out.Line("Error (edit): " + std::string(line));
        }
        return;
    }
    // The editor is closed before the board is set, and a FEN the position refuses is reported by
    // SetBoard.
    const std::string fen = Editing->Fen();
    Editing.reset();
    SetBoard(fen);
    if (Analysing) {
        StartAnalysis();
    }
}

void XboardSession::Step()
{
    const bool finished = Runner.Step();
    // The finishing step forces one last progress line.
    if (Post || Analysing) {
        ReportProgress(finished);
    }
    if (finished && Analysing) {
        // The search ended by itself (mate found, one legal move): the
        // engine made its move, but the analysed position stays.
        Position.SetUp();
    } else if (finished) {
        PlayFoundMove();
    }
}

void XboardSession::ReportProgress(bool force)
{
    if (const std::optional<SearchProgress> progress = Runner.Progress(force)) {
        Out.Line(std::to_string(progress->Depth) + " " + std::to_string(XboardScore(progress->Value)) + " "
            + std::to_string(progress->ElapsedMs / 10) + " " + std::to_string(progress->Nodes) + " "
            + progress->Line);
    }
}

void XboardSession::PlayFoundMove()
{
    // With no legal move the runner made none, so there is nothing to announce but the result.
    if (engine::GetEngineState() == engine::StateNoMove) {
        // Mated or stalemated: the engine keeps that state until it is
        // set up again.
        Position.SetUp();
        ClaimResultIfOver();
        return;
    }
    // The level's move is played first, so GetLastMove reads the move actually made.
    PlayLevelMove(PlayingLevel());
    engine::MoveRecord move;
    engine::GetLastMove(move);
    // The clock is charged before the move is recorded, so MovesPlayed does not yet count it, as
    // MoveMade expects.
    Clock.MoveMade(Runner.ChargedMs(), Position.MovesPlayed());
    Position.RecordEngineMove(move);
    Out.Line("move " + FormatCoordinateMove(move));
    ClaimResultIfOver();
    // Thinking ahead starts only when the opponent is to move and can still answer.
    if (Ponder && !Force && !GameOver && !InputClosed) {
        Runner.StartAhead();
    }
}

void XboardSession::ClaimResultIfOver()
{
    if (const std::optional<std::string> result = GamePosition::ResultByRule()) {
        Out.Line(*result);
        GameOver = true;
    }
}

} // namespace engine_program
