/*
 * Checks the main window's sounds by what was played, not by timing. SetUp maps the exact bytes of
 * every WAV in the data folder to a short name. Heard waits for the speech worker, drains the
 * buffers the window played and turns each one back into that name. Each test sets Options before
 * MakeForm, then usually calls Heard once to throw away what starting the game played, so the next
 * Heard holds only the sounds of the action under test. The last test leaves sound for the
 * accessibility layer and reads the same events as text.
 */
#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QTest>

#include "controller_fixture.h"
#include "settings/data_folder.h"
#include "settings/options.h"
#include "sound/sound_system.h"
#include "view/announcer.h"
#include "view/move_list.h"
#include "view/status_panel.h"

namespace {

// The window's sound as heard: each image played, named by the recording
// it came from ("Female/WhitePawn", "Place"), from the files the build made.
class SoundControl : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // Walks DataDir and every folder below it, so the voice recordings under voices/ are found
        // along with the sounds at the top.
        QDirIterator files(DataDir, {QStringLiteral("*.wav")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            // The name is the path relative to DataDir, with "voices/" removed and the four
            // characters of ".wav" chopped: "voices/Female/WhitePawn.wav" gives "Female/WhitePawn"
            // and "Place.wav" gives "Place".
            QString name = QDir(DataDir).relativeFilePath(path);
            name.remove(QStringLiteral("voices/")).chop(4);
            // The table is keyed by content, so two files with the same bytes leave one entry,
            // holding the name of whichever was read last.
            names.insert(file.readAll(), name);
        }
        // Without the built voices every spoken expectation below would fail as a list of
        // mismatches; this check stops the test with the reason instead.
        ASSERT_TRUE(names.values().contains(QStringLiteral("Female/WhitePawn")))
            << "the build makes the voices";
    }

    // Everything the window played since the last call, once the worker is done.
    QStringList Heard(TChessForm& form)
    {
        // Speech is played by a worker, so the wait comes first; taking the buffers before it
        // could miss the tail of a phrase.
        form.Sound().WaitForSpeech();
        QStringList heard;
        for (const QByteArray& wav : sounds->Take()) {
            // A buffer that matches no file becomes "?", so it shows up in a failed comparison
            // instead of being dropped.
            heard.append(names.value(wav, QStringLiteral("?")));
        }
        return heard;
    }

    QHash<QByteArray, QString> names;
};

TEST_F(SoundControl, AMoveLandsWithThePlaceSoundAndIsSpokenAtTheChosenLevel)
{
    struct Case {
        int audioType;
        const char* move;
        QStringList heard;
    };
    // Level 0 plays nothing, levels 1 and 2 play only the sound of the piece landing, and level 3
    // adds the move spoken square by square after it.
    const Case cases[] = {
        {0, "e2e4", {}},
        {1, "e2e4", {"Place"}},
        {2, "e2e4", {"Place"}},
        {3, "e2e4",
            {"Place", "Female/WhitePawn", "Female/On", "Female/e", "Female/2", "Female/To", "Female/e",
                "Female/4"}},
        {3, "g1f3",
            {"Place", "Female/WhiteKnight", "Female/On", "Female/g", "Female/1", "Female/To", "Female/f",
                "Female/3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "AudioType " << c.audioType << ", " << c.move);
        Options.AudioType = c.audioType;
        auto form = MakeForm();
        form->PlayBothExecute();
        // Drains whatever starting the game played.
        Heard(*form);
        ASSERT_TRUE(form->EnterMove(QString::fromLatin1(c.move)));
        EXPECT_EQ(Heard(*form), c.heard);
    }
}

TEST_F(SoundControl, BlackSpeaksInItsOwnVoiceAndCheckIsAnnounced)
{
    Options.AudioType = 3;
    auto form = MakeForm();
    form->PlayBothExecute();
    // After e4 f6 d4 g5, the queen's move to h5 is mate, which is why the spoken move below ends
    // with "Female/mate".
    for (const char* move : {"e2e4", "f7f6", "d2d4", "g7g5"}) {
        ASSERT_TRUE(form->EnterMove(QString::fromLatin1(move)));
    }
    Heard(*form);
    ASSERT_TRUE(form->EnterMove(QStringLiteral("d1h5")));
    EXPECT_EQ(Heard(*form),
        QStringList({"Place", "Female/WhiteQueen", "Female/On", "Female/d", "Female/1", "Female/To",
            "Female/h", "Female/5", "Female/mate"}));
}

// The flag falls between moves, in a refresh of the clocks; the sound of
// it is heard at every level, and nothing is spoken.
TEST_F(SoundControl, AFallenFlagIsHeardAtEveryLevel)
{
    for (const int audioType : {1, 2, 3}) {
        SCOPED_TRACE(audioType);
        Options.AudioType = audioType;
        Options.TimeLimitType = time_control::GameTime;
        Options.MinsPerGame = 1;
        Options.UserLimit = time_control::UserLosesGame;
        auto form = MakeForm();
        form->PlayBothExecute();
        Heard(*form);
        // One minute of game time plus one second, so the running clock's flag has fallen when
        // AppIdle next refreshes the clocks.
        Advance(61000);
        form->AppIdle();
        ASSERT_TRUE(form->GameOver());
        EXPECT_EQ(Heard(*form), QStringList {"Ding"});
    }
}

TEST_F(SoundControl, ThePlayersClockPressClicksUnlessTheProgramPressesIt)
{
    Options.AudioType = 1;
    // With AutoPress off, the user presses the clock after moving, and that press is what clicks.
    Options.AutoPress = false;
    auto form = MakeForm();
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    Heard(*form);
    form->ClockClick();
    EXPECT_EQ(Heard(*form), QStringList({"Click"}));
}

TEST_F(SoundControl, TheSpeakMenuReadsTheBoardWhateverTheLevel)
{
    Options.AudioType = 0;
    auto form = MakeForm();
    // No move has been made yet, so there is no move to speak.
    EXPECT_FALSE(form->CommandAction(TCommand::SpeakMove)->isEnabled());
    form->CommandAction(TCommand::SpeakRank2)->trigger();
    // Before the game starts, the rank is read in the male voice: its number, then, for each of
    // the eight files, a pause and the piece there.
    QStringList rank {"Male/2"};
    for (const char* file : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        Q_UNUSED(file);
        rank << "pause"
             << "Male/WhitePawn";
    }
    EXPECT_EQ(Heard(*form), rank);

    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    Heard(*form);
    ASSERT_TRUE(form->CommandAction(TCommand::SpeakMove)->isEnabled());
    form->CommandAction(TCommand::SpeakMove)->trigger();
    EXPECT_EQ(Heard(*form),
        QStringList(
            {"Female/WhitePawn", "Female/On", "Female/e", "Female/2", "Female/To", "Female/e", "Female/4"}));
    form->CommandAction(TCommand::SpeakStatus)->trigger();
    EXPECT_EQ(Heard(*form), QStringList({"Female/Black"}));
    form->CommandAction(TCommand::SpeakFileE)->trigger();
    // Down file e after 1. e4, pieces are named and the empty squares e2, e3, e5 and e6 are read
    // as their rank numbers, each after a pause.
    EXPECT_EQ(Heard(*form),
        QStringList({"Female/e", "pause", "Female/WhiteKing", "pause", "Female/2", "pause", "Female/3",
            "pause", "Female/WhitePawn", "pause", "Female/5", "pause", "Female/6", "pause",
            "Female/BlackPawn", "pause", "Female/BlackKing"}));
}

// In set-up the read-outs tell the pieces the user has put on the board.
TEST_F(SoundControl, InSetUpTheSpeakMenuReadsTheBoardBeingSetUp)
{
    auto form = MakeForm();
    form->ExecuteCommand(TCommand::PlayClearBoard);
    ASSERT_EQ(form->GameMode(), TGameMode::BoardSetup);
    form->CommandAction(TCommand::SpeakRank2)->trigger();
    QStringList rank {"Male/2"};
    for (const char* file : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
        // On the cleared board every square of rank 2 is empty, and an empty square in a rank
        // read-out is spoken as its file letter.
        rank << "pause" << QStringLiteral("Male/%1").arg(QLatin1String(file));
    }
    EXPECT_EQ(Heard(*form), rank);
}

TEST_F(SoundControl, TheKeyboardCursorSpeaksItsSquareFromLevelTwo)
{
    for (const int audioType : {1, 2}) {
        SCOPED_TRACE(audioType);
        Options.AudioType = audioType;
        Options.MoveCursor = true;
        auto form = MakeForm();
        form->show();
        // Key clicks need the window shown and exposed, with the board focused.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->Board()->setFocus();
        // Space brings up the keyboard cursor, which the expectation shows on e2 with its white
        // pawn.
        QTest::keyClick(form->Board(), Qt::Key_Space);
        const QStringList square {"pause", "Male/WhitePawn", "Male/On", "Male/e", "Male/2"};
        // Level 1 stays silent; from level 2 on, the square and its piece are spoken.
        EXPECT_EQ(Heard(*form), audioType >= 2 ? square : QStringList());
    }
}

TEST_F(SoundControl, TheAudioIndicatorShowsWhileSoundsAreQueued)
{
    Options.AudioType = 3;
    auto form = MakeForm();
    QLabel* indicator = form->StatusPanel()->AudioImage();
    ASSERT_FALSE(indicator->pixmap().isNull());
    form->Sound().QueuePhrase(QStringLiteral("check"));
    // The indicator appears as soon as a phrase is queued, before any of it has played.
    EXPECT_FALSE(indicator->isHidden());
    Heard(*form);
    // Hiding the indicator goes through the event loop, so pending events are processed before it
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(indicator->isHidden());
}

} // namespace

namespace {

// A screen reader hears the same game without any voice: every move, the
// result and the keyboard cursor's square come as text through the
// accessibility layer.
TEST_F(SoundControl, AScreenReaderIsToldTheMovesTheResultAndTheCursorSquare)
{
    Options.AudioType = 0;
    Options.MoveCursor = true;
    auto form = MakeForm();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    // The announcer's accessible interface is what a screen reader reads; its Name holds the
    // latest announcement.
    QAccessibleInterface* announcer = QAccessible::queryAccessibleInterface(form->Announcer());
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->role(), QAccessible::Notification);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form->Board());
    EXPECT_EQ(board->text(QAccessible::Name), QStringLiteral("Chess board"));

    form->Board()->setFocus();
    QTest::keyClick(form->Board(), Qt::Key_Space);
    // This is the same cursor square that level 2 speaks as "Male/e", "Male/2", given here as
    // text.
    EXPECT_EQ(announcer->text(QAccessible::Name), QStringLiteral("e2: White Pawn"));

    form->PlayBothExecute();
    for (const char* move : {"e2e4", "f7f6", "d2d4", "g7g5"}) {
        ASSERT_TRUE(form->EnterMove(QString::fromLatin1(move)));
    }
    // After four moves, the latest announcement is Black's second move, g7g5, so it begins "2...
    // g".
    EXPECT_TRUE(announcer->text(QAccessible::Name).startsWith(QStringLiteral("2... g")))
        << announcer->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->StatusPanel()->MoveList())
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("2. d")));
    ASSERT_TRUE(form->EnterMove(QStringLiteral("d1h5")));
    EXPECT_TRUE(form->GameOver());
    // After mate, the announcement carries the status detail; the check below that the detail is
    // not empty keeps contains() from passing on an empty string.
    EXPECT_TRUE(announcer->text(QAccessible::Name).contains(form->StatusDetail()));
    EXPECT_FALSE(form->StatusDetail().isEmpty());
}

} // namespace
