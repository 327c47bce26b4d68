/*
 * Tests the command rules two ways: first the rule function CommandState against hand-built
 * situations, each row listing every command expected enabled and checked, so every other command
 * must be off; then a real window driven into states, where each menu action's enabled flag must
 * match and each disabled command, executed anyway, must leave the game snapshot unchanged.
 * Expected sets are built from shared groups with Plus and Union, and a last test samples the
 * menus while a loaded game is shown move by move.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "controller/command_rules.h"
#include "controller_fixture.h"
#include "engine/engine_interface.h"
#include "view/status_panel.h"

#include <functional>
#include <set>

namespace {

using enum TCommand;
using Commands = std::set<TCommand>;

const char* Name(TCommand command)
{
    return CommandName(command);
}

// Starts from a default TCommandSituation, so every flag not set here keeps the type's default;
// rows set the rest through With.
TCommandSituation Situation(TGameMode mode, TPlayKind kind, int sideToMove)
{
    TCommandSituation s;
    s.mode = mode;
    s.playKind = kind;
    s.sideToMove = sideToMove;
    return s;
}

// Takes the situation by value, applies one change and returns the copy, so one base can be varied
// per row with nothing shared.
TCommandSituation With(TCommandSituation s, const std::function<void(TCommandSituation&)>& change)
{
    change(s);
    return s;
}

// The commands every state allows (Reopen also needs a game file, and
// Speak Move a move to speak).
const Commands AlwaysOn = {FileNew, FileOpen, FileSave, FileSaveAs, FileExit, PlayClearBoard, PlayRotateBoard,
    PlayEnterPosition, PlayCopyGame, PlayPasteGame, PlayEmailGame, PlayGameInfo, MoveComment, MoveBookmark,
    PlayVariation, FilePrintMoves, FilePrintBoard, FilePrintSetup, SpeakRank1, SpeakRank2, SpeakRank3, SpeakRank4,
    SpeakRank5, SpeakRank6, SpeakRank7, SpeakRank8, SpeakFileA, SpeakFileB, SpeakFileC, SpeakFileD, SpeakFileE,
    SpeakFileF, SpeakFileG, SpeakFileH, SpeakWhite, SpeakBlack, SpeakStatus, PlayOptions, HelpHelp, HelpUsing,
    HelpIndex, HelpSearch, HelpBeginners, HelpRules, HelpTipOfTheDay, HelpWebSite, HelpAbout};

// Help changes nothing in the game and stays there while a command works.
const Commands HelpCommands = {HelpHelp, HelpUsing, HelpIndex, HelpSearch, HelpBeginners, HelpRules,
    HelpTipOfTheDay, HelpWebSite, HelpAbout};

// Takes the set by value, leaving the shared constant untouched; entries already present are
// absorbed by the set.
Commands Plus(Commands commands, std::initializer_list<TCommand> more)
{
    commands.insert(more);
    return commands;
}

// The play-kind choices; rows drop them for a quick hint, a demonstration, loading, a busy window
// and a finished game.
const Commands PlayKinds = {PlayAutoplay, PlayWhite, PlayBlack, PlayTwoPlayer, PlayAnalyse};
// Commands that make or ask for a move for the user; rows drop them while the computer plays a
// move, in set-up, and wherever PlayKinds is dropped.
const Commands UsersMoves
    = {MoveEnterMove, MoveEntryLine, MoveComputerMove, MoveQuickHint, MoveResign, MoveOfferDraw};
// Back goes with movePlayed and Forward with moveAhead in the rows below, each cut down by
// preventUndo or a refusal.
const Commands Back = {MoveUndo, MoveUndoAll, MoveReplay};
const Commands Forward = {MoveRedo, MoveRedoAll};

// Merges the parts into one set; overlapping parts are harmless.
Commands Union(std::initializer_list<Commands> parts)
{
    Commands all;
    for (const Commands& part : parts) {
        all.insert(part.begin(), part.end());
    }
    return all;
}

// Each row gives the complete enabled and checked sets, and the loop tests all CommandCount
// commands against every row.
TEST(CommandRules, EachStateEnablesAndChecksItsCommands)
{
    using Mode = TGameMode;
    using Kind = TPlayKind;
    // The clock running alone, as on a turn the user plays.
    const auto running = [](TCommandSituation& s) { s.clockRunning = true; };
    // A search under way with Stop Thinking armed; computerSearching is set only in Playing mode,
    // so in analysis, a hint or a demonstration it is false.
    const auto thinking = [](TCommandSituation& s) {
        s.clockRunning = true;
        s.stopThinkingArmed = true;
        s.computerSearching = s.mode == TGameMode::Playing;
    };
    struct Row {
        const char* name;
        TCommandSituation situation;
        Commands enabled;
        Commands checked;
    };
    const Row rows[] = {
        {"a new game", Situation(Mode::Stopped, Kind::Unset, 0),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings}}), {}},
        {"stopped, Black to move for a user playing White", Situation(Mode::Stopped, Kind::UserWhite, 1),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings}}), {}},
        {"the user's turn", With(Situation(Mode::Playing, Kind::UserWhite, 0), running),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayFreezeGame}}), {PlayWhite}},
        {"the computer's turn", With(Situation(Mode::Playing, Kind::UserWhite, 1), thinking),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}}), {PlayWhite}},
        {"the computer plays White", With(Situation(Mode::Playing, Kind::UserBlack, 0), thinking),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}}), {PlayBlack}},
        {"Computer Move on the user's turn", With(Situation(Mode::Playing, Kind::UserWhite, 0), thinking),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}}), {PlayWhite}},
        {"self-play", With(Situation(Mode::Playing, Kind::AutoPlay, 1), thinking),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}}), {PlayAutoplay}},
        {"two players", With(Situation(Mode::Playing, Kind::TwoPlayer, 1), running),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayFreezeGame}}), {PlayTwoPlayer}},
        {"playing before the clock runs", Situation(Mode::Playing, Kind::UserWhite, 0),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup}}), {PlayWhite}},
        {"frozen", With(Situation(Mode::Playing, Kind::UserWhite, 0), [](auto& s) { s.frozen = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayFreezeGame}}),
            {PlayWhite, PlayFreezeGame}},
        {"a quick hint", With(Situation(Mode::QuickHint, Kind::UserWhite, 0), thinking),
            Plus(AlwaysOn, {MoveStopThinking}), {}},
        {"analysing", With(Situation(Mode::Analysing, Kind::Unset, 0), thinking),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings, MoveStopThinking}}),
            {PlayAnalyse}},
        {"analysing on the computer's turn", With(Situation(Mode::Analysing, Kind::UserBlack, 0), thinking),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayBoardSettings, MoveStopThinking}}),
            {PlayAnalyse}},
        {"analysing after a move",
            With(Situation(Mode::Analysing, Kind::Unset, 0), [](auto& s) { s.movesRecorded = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, ReviewGame}}), {PlayAnalyse}},
        {"set-up", Situation(Mode::BoardSetup, Kind::Unset, 0),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayBoardSettings, MoveEntryLine}}),
            {PlayBoardSetup}},
        {"the game is over",
            With(Situation(Mode::Stopped, Kind::TwoPlayer, 1),
                [](auto& s) {
                    // Over after moves: Review Game appears and Board Settings goes, unlike the
                    // row for a game ended before its first move.
                    s.gameOver = true;
                    s.movesRecorded = true;
                }),
            Plus(AlwaysOn, {PlayBoardSetup, ReviewGame}), {}},
        {"a game ended before its first move",
            With(Situation(Mode::Stopped, Kind::TwoPlayer, 0), [](auto& s) { s.gameOver = true; }),
            Plus(AlwaysOn, {PlayBoardSetup, PlayBoardSettings}), {}},
        {"a demonstration", With(Situation(Mode::Demonstration, Kind::TwoPlayer, 0), thinking),
            Plus(AlwaysOn, {MoveStopThinking}), {}},
        {"loading", Situation(Mode::Loading, Kind::TwoPlayer, 0), AlwaysOn, {}},
        {"busy on the user's turn",
            With(Situation(Mode::Playing, Kind::UserWhite, 0),
                [](auto& s) {
                    // With busy set only Help stays enabled, though the clock runs on the user's
                    // turn; Play White is still checked.
                    s.busy = true;
                    s.clockRunning = true;
                }),
            HelpCommands, {PlayWhite}},
        // A replay or a long jump in the record ends at once, busy or not.
        {"busy in a demonstration",
            With(Situation(Mode::Demonstration, Kind::TwoPlayer, 0),
                [](auto& s) {
                    // Armed Stop Thinking stays beside Help here even without the thinking
                    // helper's clock.
                    s.busy = true;
                    s.stopThinkingArmed = true;
                }),
            Plus(HelpCommands, {MoveStopThinking}), {}},
        {"busy stepping through the record in play",
            With(Situation(Mode::Playing, Kind::UserWhite, 0),
                [](auto& s) {
                    // Jumping with Stop Thinking armed keeps it enabled while busy; movePlayed is
                    // set yet Speak Move stays off, since the loop excludes it whenever busy is
                    // set.
                    s.busy = s.jumping = s.stopThinkingArmed = true;
                    s.movePlayed = true;
                }),
            Plus(HelpCommands, {MoveStopThinking}), {PlayWhite}},
        {"busy in play, thinking",
            With(Situation(Mode::Playing, Kind::UserWhite, 1),
                [](auto& s) {
                    // Armed but not jumping, in play: busy leaves only Help, so Stop Thinking is
                    // off here, unlike the jumping row.
                    s.busy = true;
                    s.stopThinkingArmed = true;
                }),
            HelpCommands, {PlayWhite}},
        {"the board turned round",
            With(Situation(Mode::Stopped, Kind::Unset, 0), [](auto& s) { s.boardRotated = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings}}), {PlayRotateBoard}},
        {"a game from a file",
            With(Situation(Mode::Stopped, Kind::Unset, 0), [](auto& s) { s.hasGameName = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings, FileReopen}}), {}},
        // Going through the record.
        {"two players in the middle of their game",
            With(Situation(Mode::Playing, Kind::TwoPlayer, 1),
                [](auto& s) {
                    // preventUndo is cleared so both the Back and Forward groups appear.
                    s.movesRecorded = s.movePlayed = s.moveAhead = true;
                    s.preventUndo = false;
                }),
            Union({AlwaysOn, PlayKinds, UsersMoves, Back, Forward, {PlayBoardSetup, ReviewGame}}),
            {PlayTwoPlayer}},
        {"PreventUndo while the game goes on",
            With(Situation(Mode::Playing, Kind::UserWhite, 0),
                [](auto& s) { s.movesRecorded = s.movePlayed = s.moveAhead = s.preventUndo = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, Forward, {PlayBoardSetup, MoveReplay, ReviewGame}}),
            {PlayWhite}},
        {"PreventUndo once the game is over",
            With(Situation(Mode::Stopped, Kind::UserWhite, 0),
                [](auto& s) { s.movesRecorded = s.movePlayed = s.preventUndo = s.gameOver = true; }),
            Union({AlwaysOn, Back, {PlayBoardSetup, ReviewGame}}), {}},
        {"a move played in a stopped game",
            With(Situation(Mode::Stopped, Kind::Unset, 1),
                [](auto& s) { s.movesRecorded = s.movePlayed = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, Back, {PlayBoardSetup, ReviewGame}}), {}},
        {"back at the start of a recorded game",
            With(Situation(Mode::Stopped, Kind::Unset, 0),
                [](auto& s) { s.movesRecorded = s.moveAhead = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, Forward, {PlayBoardSetup, ReviewGame}}), {}},
        {"self-play with moves either side",
            With(Situation(Mode::Playing, Kind::AutoPlay, 1),
                [](auto& s) {
                    // The computer's turn in self-play: no user's moves and no Back or Forward,
                    // though moves lie on either side.
                    s.movesRecorded = s.movePlayed = s.moveAhead = true;
                    s.clockRunning = s.computerSearching = s.stopThinkingArmed = true;
                }),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}}), {PlayAutoplay}},
        {"a demonstration with moves either side",
            With(Situation(Mode::Demonstration, Kind::TwoPlayer, 0),
                [](auto& s) { s.movesRecorded = s.movePlayed = s.moveAhead = true; }),
            AlwaysOn, {}},
        {"the engine refused to take back and to redo",
            With(Situation(Mode::Stopped, Kind::TwoPlayer, 0),
                [](auto& s) {
                    // With both refusals Undo, Undo All, Redo and Redo All drop out, and only
                    // Replay is left of the record commands.
                    s.movesRecorded = s.movePlayed = s.moveAhead = true;
                    s.undoRefused = s.redoRefused = true;
                }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, MoveReplay, ReviewGame}}), {}},
        // An opening is played onto an untouched game from the initial
        // position, as the user's own moves.
        {"the initial position, nothing played",
            With(Situation(Mode::Stopped, Kind::Unset, 0), [](auto& s) { s.atInitialStart = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings, PlayOpening}}), {}},
        {"the computer to play the first move",
            With(Situation(Mode::Playing, Kind::UserBlack, 0),
                [](auto& s) {
                    // Even at the initial start, Play Opening is off while the computer searches
                    // for its first move.
                    s.atInitialStart = s.clockRunning = s.computerSearching = s.stopThinkingArmed = true;
                }),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}}), {PlayBlack}},
        {"the options dialog open",
            With(Situation(Mode::Playing, Kind::TwoPlayer, 0), [](auto& s) { s.optionsOpen = s.frozen = true; }),
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayFreezeGame}}),
            {PlayTwoPlayer, PlayFreezeGame, PlayOptions}},
        {"set-up from the initial position",
            With(Situation(Mode::BoardSetup, Kind::Unset, 0), [](auto& s) { s.atInitialStart = true; }),
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayBoardSettings, MoveEntryLine}}),
            {PlayBoardSetup}},
    };
    for (const Row& row : rows) {
        for (int index = 0; index < CommandCount; ++index) {
            const auto command = static_cast<TCommand>(index);
            SCOPED_TRACE(testing::Message() << row.name << ": " << Name(command));
            const TCommandState state = CommandState(command, row.situation);
            // Speak Move reads out the move on the board in every state that
            // has one, unless a command is at work.
            const bool speakable = command == SpeakMove && row.situation.movePlayed && !row.situation.busy;
            // A command missing from the row's set must be disabled, except Speak Move on a row
            // that allows it.
            EXPECT_EQ(state.enabled, row.enabled.contains(command) || speakable);
            EXPECT_EQ(state.checked, row.checked.contains(command));
        }
    }
}

// The window in each state a user can reach: every menu action shows its
// rule, and a command whose rule says no does nothing when run anyway (a
// shortcut, a tool-bar button or a direct call).
class CommandStates : public ControllerTest { };

TEST_F(CommandStates, MenusFollowTheRulesAndDisabledCommandsDoNothing)
{
    Options.SearchDepth = 4;
    struct Row {
        const char* name;
        std::function<void(TChessForm&)> reach;
        Commands enabled;
    };
    const Row rows[] = {
        {"a new game", [](TChessForm&) {},
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayBoardSettings, PlayOpening}})},
        {"the user's turn", [](TChessForm& form) { form.PlayWhiteExecute(); },
            Union({AlwaysOn, PlayKinds, UsersMoves, {PlayBoardSetup, PlayFreezeGame, PlayOpening}})},
        {"the computer's turn", [](TChessForm& form) { form.PlayBlackExecute(); },
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayFreezeGame, MoveStopThinking}})},
        {"set-up", [](TChessForm& form) { form.BoardSetupExecute(); },
            Union({AlwaysOn, PlayKinds, {PlayBoardSetup, PlayBoardSettings, MoveEntryLine}})},
        {"the game is over",
            [](TChessForm& form) {
                form.PlayBothExecute();
                // A move is entered first so the resigned game has a move played, and the row
                // expects Back and Speak Move.
                ASSERT_TRUE(form.EnterMove(QStringLiteral("e2e4")));
                form.ResignExecute();
            },
            Union({AlwaysOn, Back, {PlayBoardSetup, SpeakMove, ReviewGame}})},
        {"analysing", [](TChessForm& form) { form.AnalyseExecute(); },
            Union({AlwaysOn, PlayKinds, UsersMoves,
                {PlayBoardSetup, PlayBoardSettings, MoveStopThinking, PlayOpening}})},
        {"a quick hint",
            [](TChessForm& form) {
                form.PlayWhiteExecute();
                // The hint is asked on the user's turn, leaving only Stop Thinking beside the
                // always-on commands.
                form.QuickHintExecute();
            },
            Plus(AlwaysOn, {MoveStopThinking})},
    };
    // Each row starts a fresh form and drives it with the calls a user's commands make, then
    // checks every command.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto form = MakeForm();
        row.reach(*form);
        for (int index = 0; index < CommandCount; ++index) {
            const auto command = static_cast<TCommand>(index);
            SCOPED_TRACE(Name(command));
            // The move entry line has no menu action; its state is whether the status panel's
            // entry field accepts typing.
            const bool enabled = command == MoveEntryLine ? !form->StatusPanel()->MoveEntry()->isReadOnly()
                                                          : form->CommandAction(command)->isEnabled();
            EXPECT_EQ(enabled, row.enabled.contains(command));
            if (!row.enabled.contains(command)) {
                // Taken just before the run, so the comparison sees only what the disabled command
                // itself changed.
                const GameSnapshot before = Snapshot(*form, shown);
                form->ExecuteCommand(command);
                EXPECT_EQ(Snapshot(*form, shown), before);
            }
        }
    }
}

} // namespace

namespace {

// While a loaded game is shown move by move, the menus offer only what
// cannot disturb it, and Stop Thinking, which runs it to its end.
TEST_F(CommandStates, ADemonstrationOffersStopThinking)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("demo.pgn"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A two-move game, so moves have been played when the menus are sampled and Speak Move is
    // expected.
    file.write("[Event \"Demo\"]\n\n1. e4 e5 2. Nf3 Nc6 *\n");
    file.close();
    Options.OpenToEnd = true;
    Options.FastOpen = false;
    Options.MoveDelay = 100;
    auto form = MakeForm();
    Commands enabled;
    // Called with an int it ignores; each call clears and refills the set, so after the load it
    // holds the menus of the last call.
    form->SetPauseWaiter([&](int) {
        enabled.clear();
        for (int index = 0; index < CommandCount; ++index) {
            const auto command = static_cast<TCommand>(index);
            // Move Entry Line has no action to read, so it is left out.
            if (command != MoveEntryLine && form->CommandAction(command)->isEnabled()) {
                enabled.insert(command);
            }
        }
    });
    form->LoadGame(path);
    // Stop Thinking, Speak Move and Reopen, the game having come from a file, join the always-on
    // commands; play kinds and moves stay off.
    EXPECT_EQ(enabled, Plus(AlwaysOn, {MoveStopThinking, SpeakMove, FileReopen}));
}

} // namespace
