/*
 * Checks how a TChessForm moves through its game record without changing it: undo and redo with
 * their all-variants stopping at bookmarks, arrow keys and move-list clicks, paced steps through a
 * pause waiter, the prevent-undo option, replay, and the comment that follows the position shown.
 * After each jump ExpectBoardFollows compares the engine's board image with the record's board, so
 * the two copies of the position cannot drift apart. Further tests cover the argument list built
 * for a variation window. The Openings fixture loads a small ECO table, checks the names it gives,
 * and plays a chosen line onto a new game.
 */
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include "controller/move_image.h"
#include "controller/variation.h"
#include "controller_fixture.h"
#include "engine/engine_interface.h"
#include "files/game_info.h"
#include "files/openings_table.h"
#include "settings/options.h"
#include "view/move_list.h"
#include "view/status_panel.h"

namespace {

// Twelve moves of a Giuoco Piano, two players at the board.
const char* const TwelveMoves[] = {"e4", "e5", "Nf3", "Nc6", "Bc4", "Bc5", "c3", "Nf6", "d3", "d6", "O-O",
    "O-O", "Re1", "a6", "Bb3", "Ba7", "Nbd2", "Be6", "Nf1", "h6", "Ng3", "Re8", "h3", "Qd7"};

class HistoryNavigation : public ControllerTest {
protected:
    // Both sides are played by the user, so no engine move comes between the listed moves. A
    // rejected move is reported with its text.
    std::unique_ptr<TChessForm> TwoPlayerGame(std::initializer_list<const char*> moves)
    {
        auto form = MakeForm();
        form->PlayBothExecute();
        for (const char* move : moves) {
            EXPECT_TRUE(form->EnterMove(QString::fromLatin1(move))) << move;
        }
        return form;
    }

    std::unique_ptr<TChessForm> TwelveMoveGame()
    {
        auto form = MakeForm();
        form->PlayBothExecute();
        for (const char* move : TwelveMoves) {
            EXPECT_TRUE(form->EnterMove(QString::fromLatin1(move))) << move;
        }
        return form;
    }

    // The engine's position and the board's must agree with the record.
    static void ExpectBoardFollows(const TChessForm& form)
    {
        // The engine keeps its own position. After any jump it must match the record's Board, or
        // the next move would be played on the wrong position.
        engine::BoardImage engineBoard {};
        engine::GetBoardImage(engineBoard);
        EXPECT_TRUE(ImagesEqual(engineBoard, form.Record().Board));
    }
};

TEST_F(HistoryNavigation, UndoAllAndRedoAllStopAtBookmarks)
{
    auto form = TwelveMoveGame();
    ASSERT_EQ(form->Record().EndPly, 24);
    // Bookmarks after White's fifth move and after Black's tenth.
    form->GotoMove(9);
    ASSERT_EQ(form->Record().CurrentPly, 8);
    form->MoveBookmarkExecute();
    form->GotoMove(20);
    form->MoveBookmarkExecute();
    form->GotoMove(24);
    EXPECT_TRUE(form->Record().IsBookmarked(8));
    // Ply 8 is White's fifth move: row 8 / 2 = 4 and column 1, which is drawn bold once
    // bookmarked.
    EXPECT_TRUE(form->StatusPanel()->MoveList()->Cell(4, 1).Bold);

    struct Step {
        void (TChessForm::*command)();
        int currentPly;
    };
    // Starting from ply 23, each UndoAll stops at the next bookmark back, 19 and then 8, before
    // reaching the start at -1. RedoAll mirrors this, going to 8, then 19, then the end at 23.
    const Step steps[] = {
        {&TChessForm::MoveUndoAllExecute, 19},
        {&TChessForm::MoveUndoAllExecute, 8},
        {&TChessForm::MoveUndoAllExecute, -1},
        {&TChessForm::MoveRedoAllExecute, 8},
        {&TChessForm::MoveRedoAllExecute, 19},
        {&TChessForm::MoveRedoAllExecute, 23},
    };
    for (const Step& step : steps) {
        (form.get()->*step.command)();
        EXPECT_EQ(form->Record().CurrentPly, step.currentPly);
        ExpectBoardFollows(*form);
    }
    // Navigation never changes the record; a bookmark toggled twice is gone.
    EXPECT_EQ(form->Record().EndPly, 24);
    form->GotoMove(9);
    form->MoveBookmarkExecute();
    EXPECT_FALSE(form->Record().IsBookmarked(8));
}

// Slow steps pause between plies; Stop Thinking (Esc) runs the rest at once,
// even while a game is being played.
TEST_F(HistoryNavigation, StopThinkingHurriesALongJump)
{
    auto form = TwelveMoveGame();
    // With FastUndo off and a delay set, UndoAll steps ply by ply through the pause waiter. Stop
    // Thinking at the second pause finishes the jump at once, so exactly two pauses happen and
    // play goes on.
    Options.FastUndo = false;
    Options.MoveDelay = 1;
    int pauses = 0;
    form->SetPauseWaiter([&](int) {
        if (++pauses == 2) {
            form->StopThinkingExecute();
        }
    });
    form->MoveUndoAllExecute();
    EXPECT_EQ(form->Record().CurrentPly, -1);
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(form->GameMode(), TGameMode::Playing);
    ExpectBoardFollows(*form);
}

TEST_F(HistoryNavigation, AgainstTheComputerUndoAndRedoGoAWholeMove)
{
    auto form = MakeForm();
    form->PlayWhiteExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e4")));
    // IdleUntilUsersTurn waits for the engine's reply, so plies 0 and 1 exist. Undo then takes
    // back both and returns to White to move at -1, and Redo brings both back to ply 1.
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    ASSERT_EQ(form->Record().CurrentPly, 1);

    form->MoveUndoExecute();
    EXPECT_EQ(form->Record().CurrentPly, -1);
    EXPECT_EQ(form->Record().SideToMove(), engine::White);
    EXPECT_EQ(form->GameMode(), TGameMode::Playing);
    EXPECT_FALSE(form->ComputersTurn());
    EXPECT_TRUE(form->CommandAllowed(TCommand::MoveRedo));
    form->MoveRedoExecute();
    EXPECT_EQ(form->Record().CurrentPly, 1);
    EXPECT_EQ(form->Record().EndPly, 2);
    ExpectBoardFollows(*form);

    form->MoveUndoAllExecute();
    EXPECT_EQ(form->Record().CurrentPly, -1);
    // The clock of the user's side runs again after the jump.
    EXPECT_EQ(form->ActiveClock(), form->WhiteClockFace());
}

TEST_F(HistoryNavigation, KeysStepAPlyOrAWholeMoveWhereverTheFocusIsNotText)
{
    // Five plies leave the board at ply 4. Left steps back one ply, and Up and Down step a whole
    // move of two plies, so 4 becomes 3, 1 and then -1. Right moves forward to 0, Down to 2, and
    // End and Home jump to 4 and -1.
    auto form = TwoPlayerGame({"e4", "e5", "Nf3", "Nc6", "Bb5"});
    TMoveGrid* list = form->StatusPanel()->MoveList();
    struct Step {
        Qt::Key key;
        int currentPly;
    };
    const Step steps[] = {
        {Qt::Key_Left, 3},
        {Qt::Key_Up, 1},
        {Qt::Key_Up, -1},
        {Qt::Key_Right, 0},
        {Qt::Key_Down, 2},
        {Qt::Key_End, 4},
        {Qt::Key_Home, -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key);
        QTest::keyClick(list, step.key);
        EXPECT_EQ(form->Record().CurrentPly, step.currentPly);
        // The move list's cursor is on the slot of the next ply.
        EXPECT_EQ(list->CurrentRow(), (step.currentPly + 1) / 2);
        EXPECT_EQ(list->CurrentColumn(), (step.currentPly + 1) % 2 + 1);
    }
}

TEST_F(HistoryNavigation, AChosenMoveInTheListIsTheNextToBePlayed)
{
    auto form = TwelveMoveGame();
    TMoveGrid* list = form->StatusPanel()->MoveList();
    // White's third move: the board shows the position after Black's second.
    emit list->plyChosen(4);
    EXPECT_EQ(form->Record().CurrentPly, 3);
    EXPECT_EQ(list->CurrentRow(), 2);
    EXPECT_EQ(list->CurrentColumn(), 1);
    ExpectBoardFollows(*form);
    // The empty slot after the last move is the end of the game.
    emit list->plyChosen(24);
    EXPECT_EQ(form->Record().CurrentPly, 23);

    // In self-play the list only shows.
    form->PlayAutoExecute();
    emit list->plyChosen(4);
    EXPECT_EQ(form->Record().CurrentPly, 23);
}

TEST_F(HistoryNavigation, PreventUndoHoldsOnlyWhileTheGameGoesOn)
{
    // With PreventUndo set, undo is refused while the game goes on. The plies f3, e5, g4 are 0 to
    // 2, and Qh4 mates on ply 3. Taking the mate back reopens the game stopped, and d5 then
    // replaces the mate as ply 3, giving EndPly 4.
    Options.PreventUndo = true;
    auto form = TwoPlayerGame({"f3", "e5", "g4"});
    EXPECT_FALSE(form->CommandAllowed(TCommand::MoveUndo));
    EXPECT_FALSE(form->CommandAction(TCommand::MoveUndoAll)->isEnabled());
    form->MoveUndoExecute();
    EXPECT_EQ(form->Record().CurrentPly, 2);

    ASSERT_TRUE(form->EnterMove(QStringLiteral("Qh4")));
    ASSERT_TRUE(form->GameOver());
    EXPECT_TRUE(form->CommandAction(TCommand::MoveUndo)->isEnabled());
    // Taking the mate back opens the game again.
    form->MoveUndoExecute();
    EXPECT_EQ(form->Record().CurrentPly, 2);
    EXPECT_FALSE(form->GameOver());
    EXPECT_EQ(form->GameMode(), TGameMode::Stopped);
    EXPECT_TRUE(form->EnterMove(QStringLiteral("d5")));
    EXPECT_EQ(form->Record().EndPly, 4);
}

TEST_F(HistoryNavigation, ReplayShowsTheLastMoveAgainAndLeavesTheRecord)
{
    auto form = TwoPlayerGame({"e4", "e5", "Nf3"});
    const int end = form->Record().EndPly;
    // Replay shows Nf3 again at ply 2 without dropping or adding plies, and the next move is still
    // accepted.
    form->MoveReplayExecute();
    EXPECT_EQ(form->Record().CurrentPly, 2);
    EXPECT_EQ(form->Record().EndPly, end);
    EXPECT_EQ(CoordinateText(form->Record().MoveAt(2)), QStringLiteral("g1f3"));
    ExpectBoardFollows(*form);
    EXPECT_TRUE(form->EnterMove(QStringLiteral("Nc6")));
}

TEST_F(HistoryNavigation, TheCommentOfThePositionShownFollowsEveryStep)
{
    auto form = TwoPlayerGame({"e4"});
    // The text typed after e4 is stored on ply 0 when e5 is entered, and it shows again on undo.
    // The start position has no comment, so the box is empty there.
    form->CommentExecute();
    form->StatusPanel()->CommentMemo()->setPlainText(QStringLiteral("best by test"));
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e5")));
    form->MoveUndoExecute();
    EXPECT_EQ(form->Record().CommentAt(0), QStringLiteral("best by test"));
    EXPECT_EQ(form->CommentText(), QStringLiteral("best by test"));
    form->MoveUndoExecute();
    EXPECT_EQ(form->CommentText(), QString());

    // A click on the move list that goes nowhere keeps what is being typed.
    form->StatusPanel()->CommentMemo()->setPlainText(QStringLiteral("the start"));
    // Choosing ply 0 while at -1 keeps the board where it is, so the text being typed stays. Redo
    // then stores it as the comment before the game.
    emit form->StatusPanel()->MoveList()->plyChosen(0);
    EXPECT_EQ(form->CommentText(), QStringLiteral("the start"));
    form->MoveRedoExecute();
    EXPECT_EQ(form->Record().PreGameComment, QStringLiteral("the start"));
}

TEST(VariationCommand, TheViewerIsToldThePlyTheSideAndASmallerBoard)
{
    // Each case lists the exact arguments expected from one request. The board size 44 becomes
    // /B36 and 60 becomes /B48, while 20 stays /B20. The screen-reader case keeps /B44 and adds
    // /M.
    struct Case {
        const char* name;
        TVariationRequest request;
        QStringList arguments;
    };
    const Case cases[] = {
        {"plain", {5, false, false, 44, false, false}, {"/V5", "/B36"}},
        {"smallest squares", {0, false, false, 20, true, false}, {"/V0", "/B20"}},
        {"rotated, debugging", {12, true, false, 60, false, true}, {"/V12", "/Q", "/B48", "/DEBUG"}},
        {"screen reader keeps size and window", {3, false, true, 44, true, false}, {"/V3", "/B44", "/M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VariationArguments(c.request), c.arguments);
    }
}

TEST_F(HistoryNavigation, VariationHandsTheGameToASecondCopyAtThePositionShown)
{
    // SquareSize 44 with the board at ply 2 must produce the same /V2 and /B36 as the plain case.
    // The starter hook records the launch instead of starting a program.
    Options.SquareSize = 44;
    auto form = TwoPlayerGame({"e4", "e5", "Nf3"});
    form->GotoMove(2);
    QString program;
    QStringList arguments;
    form->SetProgramStarter([&](const QString& path, const QStringList& args) {
        program = path;
        arguments = args;
    });
    form->PlayVariationExecute();
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(arguments, (QStringList {"/V2", "/B36"}));
    // The game is handed over through the clipboard as PGN, so the second copy can read it.
    const QString pasted = QApplication::clipboard()->text();
    EXPECT_TRUE(pasted.contains(QStringLiteral("1. e4 e5 2. Nf3"))) << pasted.toStdString();
}

// The openings table names the game after every move; the explorer's line
// is played through the move reader.
class Openings : public ControllerTest {
protected:
    // The window loads the data folder's table; the small one replaces it.
    std::unique_ptr<TChessForm> MakeFormWithTable()
    {
        // The form is made first because it loads the data folder's table when it is created.
        // Loading the small table afterwards replaces that one.
        auto form = MakeForm();
        EXPECT_TRUE(
            OpeningsTable.LoadFile(QStringLiteral(QUARVEL_SOURCE_DIR "/tests/files/openings_fixture.eco")));
        return form;
    }
    void TearDown() override
    {
        // OpeningsTable is global, so it is emptied here to keep the small table out of later
        // tests.
        OpeningsTable.Clear();
        ControllerTest::TearDown();
    }
};

TEST_F(Openings, EveryMoveOfAGameFromTheStartNamesItsOpening)
{
    // Each entered move renames the opening: e4 gives B00 and c5 gives B20 Sicilian Defence, which
    // the narration also shows. After Nf3 the name stays B20.
    auto form = MakeFormWithTable();
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e4")));
    EXPECT_EQ(GameInfo.ECO, QStringLiteral("B00"));
    ASSERT_TRUE(form->EnterMove(QStringLiteral("c5")));
    EXPECT_EQ(GameInfo.ECO, QStringLiteral("B20"));
    EXPECT_EQ(GameInfo.Opening, QStringLiteral("Sicilian Defence"));
    EXPECT_TRUE(
        form->StatusPanel()->NarrateMemo()->toPlainText().contains(QStringLiteral("Sicilian Defence")));
    ASSERT_TRUE(form->EnterMove(QStringLiteral("Nf3")));
    EXPECT_EQ(GameInfo.ECO, QStringLiteral("B20"));
    // A different line played after going back names the new one.
    form->GotoMove(1);
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e6")));
    EXPECT_EQ(GameInfo.ECO, QStringLiteral("C00"));
}

TEST_F(Openings, TheChosenLineIsPlayedOntoANewGameOnly)
{
    auto form = MakeFormWithTable();
    int asked = 0;
    // The chooser returns coordinate moves, and its calls are counted. Once the four plies are on
    // the record the command is disabled, so a second execute asks nothing.
    form->SetOpeningChooser([&asked] {
        ++asked;
        return QStringLiteral("d2d4 d7d5 c2c4 c7c6");
    });
    form->ExecuteCommand(TCommand::PlayOpening);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form->Record().EndPly, 4);
    EXPECT_EQ(CoordinateText(form->Record().MoveAt(3)), QStringLiteral("c7c6"));
    EXPECT_EQ(GameInfo.ECO, QStringLiteral("D10"));
    EXPECT_EQ(GameInfo.Opening, QStringLiteral("Slav Defence"));
    EXPECT_FALSE(form->CommandAction(TCommand::PlayOpening)->isEnabled());
    form->ExecuteCommand(TCommand::PlayOpening);
    EXPECT_EQ(asked, 1);

    // A line that leaves the computer to move is answered.
    auto againstComputer = MakeForm();
    // The user plays White, so after the line's single move the engine replies, bringing EndPly to
    // 2.
    againstComputer->SetOpeningChooser([] { return QStringLiteral("e2e4"); });
    againstComputer->PlayWhiteExecute();
    againstComputer->ExecuteCommand(TCommand::PlayOpening);
    EXPECT_EQ(againstComputer->Record().EndPly, 1);
    ASSERT_TRUE(IdleUntilUsersTurn(*againstComputer));
    EXPECT_EQ(againstComputer->Record().EndPly, 2);

    // Cancelled, nothing is played.
    auto fresh = MakeForm();
    // An empty string stands for a cancelled chooser, so no move is played.
    fresh->SetOpeningChooser([] { return QString(); });
    fresh->ExecuteCommand(TCommand::PlayOpening);
    EXPECT_EQ(fresh->Record().EndPly, 0);
}

} // namespace
