#include <QCoreApplication>

#include "console/console_interface.h"
#include "controller/move_image.h"
#include "controller_fixture.h"
#include "engine/engine_interface.h"
#include "record/position_writer.h"
#include "settings/options.h"

#include <unistd.h>

namespace {

// Console lines carried out by a real window, offscreen and on fake time.
class Console : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        form = MakeForm();
    }
    void TearDown() override
    {
        form.reset();
        ControllerTest::TearDown();
    }
    // Each line as the interpreter gets it from the queue.
    void Say(std::initializer_list<const char*> lines)
    {
        for (const char* line : lines) {
            InterpretConsoleLine(
                QString::fromLatin1(line), *form, [this](const QString& answer) { answers << answer; });
        }
    }
    int Ply() const { return form->Record().CurrentPly; }
    QString LastMove() const { return CoordinateText(form->Record().MoveAt(Ply())); }

    std::unique_ptr<TChessForm> form;
    QStringList answers;
};

TEST_F(Console, MovesAreTypedBareOrAfterUsermoveAndTheComputerAnswers)
{
    Say({"new", "usermove e2e4"});
    EXPECT_EQ(form->GameMode(), TGameMode::Playing);
    EXPECT_EQ(form->PlayKind(), TPlayKind::UserWhite);
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    ASSERT_EQ(Ply(), 1);
    Say({"d2d4"});
    EXPECT_EQ(CoordinateText(form->Record().MoveAt(2)), QStringLiteral("d2d4"));
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    EXPECT_EQ(Ply(), 3);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(answers.isEmpty());
}

TEST_F(Console, CommandWordsAreReadInAnyCase)
{
    Say({"NEW", "UserMove e2e4"});
    EXPECT_EQ(Ply(), 0);
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    Say({"ReMoVe"});
    EXPECT_EQ(Ply(), -1);
}

TEST_F(Console, UndoTakesBackOnePlyAndRemoveTwo)
{
    Say({"force", "e2e4", "e7e5", "g1f3"});
    ASSERT_EQ(Ply(), 2);
    Say({"undo"});
    EXPECT_EQ(Ply(), 1);
    EXPECT_EQ(form->Record().EndPly, 3); // still there to redo
    Say({"remove"});
    EXPECT_EQ(Ply(), -1);
    Say({"undo"}); // nothing left to take back
    EXPECT_EQ(Ply(), -1);
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(Console, UndoAgainstTheComputerLetsItMoveAgain)
{
    Say({"e2e4"});
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    Say({"undo"});
    // The computer's reply is gone and it is the computer's turn again.
    EXPECT_EQ(Ply(), 0);
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    EXPECT_EQ(Ply(), 1);
}

TEST_F(Console, UndoFollowsTheOptionsThatForbidIt)
{
    Options.PreventUndo = true;
    Say({"e2e4"});
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    Say({"remove"});
    EXPECT_EQ(Ply(), 1);
}

TEST_F(Console, GoLetsTheComputerPlayTheSideToMove)
{
    Say({"new", "go"});
    EXPECT_EQ(form->PlayKind(), TPlayKind::UserBlack);
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    EXPECT_EQ(Ply(), 0);
    // After force the user plays both sides, until go hands one over again.
    Say({"force", "e7e5", "g1f3"});
    EXPECT_EQ(Ply(), 2);
    Say({"go"});
    EXPECT_EQ(form->PlayKind(), TPlayKind::UserWhite);
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    EXPECT_EQ(Ply(), 3);
}

TEST_F(Console, SdSetsTheSearchDepthWhenGivenANumber)
{
    Options.SearchDepth = 3;
    Say({"sd 5"});
    EXPECT_EQ(Options.SearchDepth, 5);
    Say({"sd deep", "sd"});
    EXPECT_EQ(Options.SearchDepth, 5);
}

TEST_F(Console, SetboardStartsFromTheFenAndABadOneChangesNothing)
{
    const char* fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 7";
    Say({"setboard 4k3/8/8/8/8/8/4P3/4K3 b - - 0 7"});
    EXPECT_EQ(BoardCurrentFEN(form->Record()), QString::fromLatin1(fen));
    EXPECT_EQ(form->Record().StartPly, 13);
    Say({"setboard 9/8/8 w"});
    EXPECT_EQ(BoardCurrentFEN(form->Record()), QString::fromLatin1(fen));
    EXPECT_EQ(shown.size(), 1); // the position's own message
}

TEST_F(Console, ResultEndsTheGameWithThatResult)
{
    Say({"force", "e2e4", "result 1-0 {Black resigns}"});
    EXPECT_TRUE(form->GameOver());
    EXPECT_EQ(form->Record().Winner, 0);
    // A game that is over takes no more results.
    Say({"result 0-1"});
    EXPECT_EQ(form->Record().Winner, 0);
}

TEST_F(Console, DrawIsAcceptedOnlyWhereTheComputerWouldAgree)
{
    Say({"e2e4"});
    ASSERT_TRUE(IdleUntilUsersTurn(*form));
    Say({"draw"});
    EXPECT_TRUE(answers.isEmpty()); // the opening is too young for a draw
    Say({"force", "draw"});
    EXPECT_EQ(answers, QStringList {QStringLiteral("OFFER DRAW")});
    EXPECT_FALSE(form->GameOver()); // only an answer; the game goes on
}

TEST_F(Console, CommandsTheMenuWouldRefuseAreRefused)
{
    Say({"e2e4"});
    // The computer is thinking: the user's move waits its turn, as on the board.
    ASSERT_TRUE(form->ComputersTurn());
    const GameSnapshot before = Snapshot(*form, shown);
    Say({"d2d4", "result 1-0", "draw"});
    EXPECT_EQ(Snapshot(*form, shown), before);
    EXPECT_TRUE(answers.isEmpty());
}

// The reader and the queue in front of the window: lines written together
// or while the window is busy are all carried out, in order.
class ConsolePipe : public Console {
protected:
    void SetUp() override
    {
        Console::SetUp();
        ASSERT_EQ(pipe(ends), 0);
        console = std::make_unique<TConsoleInterface>(
            *form, ends[0], [this](const QString& answer) { answers << answer; });
        console->Start();
    }
    void TearDown() override
    {
        console.reset();
        close(ends[1]);
        close(ends[0]);
        Console::TearDown();
    }
    void Write(const char* text) { ASSERT_GT(write(ends[1], text, strlen(text)), 0); }
    // Handles events until the condition holds.
    bool Until(const std::function<bool()>& done)
    {
        for (int i = 0; i < 100000 && !done(); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return done();
    }

    int ends[2] = {-1, -1};
    std::unique_ptr<TConsoleInterface> console;
};

TEST_F(ConsolePipe, LinesArrivingTogetherAreCarriedOutInOrder)
{
    Write("force\ne2e4\ne7e5\n");
    ASSERT_TRUE(Until([this] { return Ply() == 1; }));
    EXPECT_EQ(LastMove(), QStringLiteral("e7e5"));
}

TEST_F(ConsolePipe, LinesWaitWhileTheWindowIsBusy)
{
    {
        TBusy busy(*form);
        Write("force\nd2d4\n");
        for (int i = 0; i < 50; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(Ply(), -1);
    }
    ASSERT_TRUE(Until([this] { return Ply() == 0; }));
    EXPECT_EQ(form->PlayKind(), TPlayKind::TwoPlayer);
}

TEST_F(ConsolePipe, GarbageIsReportedOnTheConsoleAndTheGameDoesNotStart)
{
    Write("\x01\xfe\xff garbage \x02\nzz9\nforce\ne2e4\n");
    ASSERT_TRUE(Until([this] { return Ply() == 0; }));
    // The window shows no box for console lines: the console hears why.
    EXPECT_TRUE(shown.isEmpty());
    ASSERT_EQ(answers.size(), 2);
    EXPECT_TRUE(answers[0].startsWith(QStringLiteral("Error (")));
    EXPECT_TRUE(answers[1].endsWith(QStringLiteral("): zz9")));
}

TEST_F(ConsolePipe, QuitClosesTheWindowWithoutAskingAboutTheGame)
{
    form->show();
    Write("force\ne2e4\nquit\n");
    ASSERT_TRUE(Until([this] { return !form->isVisible(); }));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(Ply(), 0);
}

} // namespace
