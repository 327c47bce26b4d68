/*
 * Tests of the main form's life cycle: closing, the run-time limit, the screen-saver modes, the
 * viewer, the caption, the stored window state, the embedded preview and the tip of the day. Each
 * test builds forms through the fixture's MakeForm with start switches, then drives them through
 * their commands, their handlers or sent events. It checks the fixture's shown list of messages.
 * The fixture's answer value is the reply given to each question. Timer handlers are called
 * directly after the fixture's Advance, so no test waits on real time.
 */
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "controller_fixture.h"
#include "dialogs/tips_dialog.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "view/board_panel.h"
#include "view/status_panel.h"

namespace {

using LifeCycle = ControllerTest;

// Four cases. A fresh form closes silently. A form with a move made asks once, stays open on
// Cancel and closes on Ok. A form whose game was resigned closes silently. In the saver modes
// OkToCloseForm returns true, showing one message in password mode and none in run mode.
TEST_F(LifeCycle, CloseAsksOnlyForAModifiedGameInProgress)
{
    {
        auto fresh = MakeForm();
        fresh->show();
        EXPECT_TRUE(fresh->close());
        EXPECT_TRUE(shown.isEmpty());
    }
    {
        auto playing = MakeForm();
        playing->show();
        playing->PlayBothExecute();
        ASSERT_TRUE(playing->EnterMove(QStringLiteral("e2e4")));
        // Cancel must make close() fail and leave the form open.
        answer = TMsgButton::Cancel;
        EXPECT_FALSE(playing->close());
        EXPECT_EQ(shown, QStringList {FormatMessage(msg::DiscardGameOnClose)});
        // A refused close leaves the busy depth at 0. After the accepted close it stays above 0.
        EXPECT_EQ(playing->BusyDepth(), 0);
        answer = TMsgButton::Ok;
        EXPECT_TRUE(playing->close());
        // Nothing runs during shutdown.
        EXPECT_GT(playing->BusyDepth(), 0);
    }
    // The accepted close may have added messages of its own, so the list is emptied before the
    // next case.
    shown.clear();
    {
        auto over = MakeForm();
        over->show();
        over->PlayBothExecute();
        ASSERT_TRUE(over->EnterMove(QStringLiteral("e2e4")));
        over->ResignExecute();
        // Resigning can itself show messages; clearing here leaves only what close() shows.
        shown.clear();
        EXPECT_TRUE(over->close());
        EXPECT_TRUE(shown.isEmpty());
    }
    {
        TStartSwitches saver;
        saver.AppMode = TAppMode::SaverPassword;
        auto password = MakeForm(saver);
        password->PlayBothExecute();
        ASSERT_TRUE(password->EnterMove(QStringLiteral("e2e4")));
        EXPECT_TRUE(password->OkToCloseForm());
        // Password mode shows one message and still allows the close; answer is still Ok from the
        // earlier block.
        EXPECT_EQ(shown.size(), 1);
        shown.clear();
        saver.AppMode = TAppMode::SaverRun;
        auto run = MakeForm(saver);
        run->PlayBothExecute();
        ASSERT_TRUE(run->EnterMove(QStringLiteral("e2e4")));
        EXPECT_TRUE(run->OkToCloseForm());
        EXPECT_TRUE(shown.isEmpty());
    }
}

// With RunMinutes 3 the finish timer ticks every 60000 ms. The tick at minute one is silent. The
// tick at minute two, one minute before the end, warns. The tick at minute three shows
// RunTimeOver, ends the game in progress and hides the form, without the discard question, so
// exactly two messages appear.
TEST_F(LifeCycle, RunTimeLimitWarnsAMinuteBeforeAndThenEnds)
{
    TStartSwitches switches;
    switches.RunMinutes = 3;
    auto form = MakeForm(switches);
    form->show();
    EXPECT_EQ(form->FinishTimer().interval(), 60000);
    Advance(60000);
    // Called directly in place of waiting for the timer to fire.
    form->FinishTimerTimer();
    EXPECT_TRUE(shown.isEmpty());
    Advance(60000);
    form->FinishTimerTimer();
    EXPECT_EQ(shown, QStringList {FormatMessage(msg::RunTimeWarning)});
    EXPECT_TRUE(form->isVisible());
    Advance(60000);
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    form->FinishTimerTimer();
    EXPECT_EQ(shown.last(), FormatMessage(msg::RunTimeOver));
    EXPECT_TRUE(form->GameOver());
    EXPECT_FALSE(form->isVisible());
    // The game in progress ended without a question.
    EXPECT_EQ(shown.size(), 2);
}

// After activation in SaverRun mode the form plays both sides by itself. Two mouse moves to
// (10,10) leave it up, and the move to (40,10) hides it. A key press hides a second form. Neither
// case shows a message.
TEST_F(LifeCycle, TheSaverPlaysItselfUntilTouched)
{
    TStartSwitches switches;
    switches.AppMode = TAppMode::SaverRun;
    auto form = MakeForm(switches);
    form->show();
    form->FormActivate();
    EXPECT_EQ(form->PlayKind(), TPlayKind::AutoPlay);
    EXPECT_EQ(form->GameMode(), TGameMode::Playing);

    // Sends a button-less mouse move straight to the form, bypassing the window system.
    const auto moveTo = [&form](QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &move);
    };
    moveTo({10, 10});
    EXPECT_TRUE(form->isVisible());
    moveTo({10, 10});
    EXPECT_TRUE(form->isVisible());
    moveTo({40, 10});
    EXPECT_FALSE(form->isVisible());

    auto again = MakeForm(switches);
    again->show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(again.get(), &key);
    EXPECT_FALSE(again->isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

// Building a form in viewer mode rewrites the options: the time limit is turned off and OpenToEnd
// is turned on.
TEST_F(LifeCycle, AViewerHasNoTimeLimit)
{
    Options.TimeLimitType = 1;
    Options.DifferentTime = true;
    TStartSwitches switches;
    switches.AppMode = TAppMode::ViewGame;
    auto form = MakeForm(switches);
    EXPECT_EQ(Options.TimeLimitType, 0);
    EXPECT_FALSE(Options.DifferentTime);
    EXPECT_TRUE(Options.OpenToEnd);
}

// In the viewer the caption is ViewingTitle plus " - " and the display name. With the status
// hidden, a fresh form shows the display name alone. After a move a leading "*" marks unsaved
// changes. After resigning, the status detail comes before " *".
TEST_F(LifeCycle, TheCaptionNamesTheViewerTheHiddenStatusAndUnsavedChanges)
{
    const QString title = QStringLiteral(" - ") + QApplication::applicationDisplayName();
    TStartSwitches viewer;
    viewer.AppMode = TAppMode::ViewGame;
    EXPECT_EQ(MakeForm(viewer)->windowTitle(), FormatMessage(msg::ViewingTitle) + title);

    Options.ShowStatus = false;
    auto form = MakeForm();
    EXPECT_EQ(form->windowTitle(), QApplication::applicationDisplayName());
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("*") + title);
    form->ResignExecute();
    EXPECT_EQ(form->windowTitle(), form->StatusDetail() + QStringLiteral(" *") + title);
}

// Stored Window/State values "0", "1" and "2" give no state, minimized and maximized. The
// Maximized switch turns a stored "1" into maximized. The viewer ignores the stored value, and an
// unreadable "x" gives no state.
TEST_F(LifeCycle, TheStoredWindowStateAppliesExceptInTheViewer)
{
    struct StateCase {
        const char* stored;
        TAppMode mode;
        bool maximizeSwitch;
        Qt::WindowStates expected;
    };
    const StateCase cases[] = {
        {"0", TAppMode::Normal, false, Qt::WindowNoState},
        {"1", TAppMode::Normal, false, Qt::WindowMinimized},
        {"2", TAppMode::Normal, false, Qt::WindowMaximized},
        {"1", TAppMode::Normal, true, Qt::WindowMaximized},
        {"2", TAppMode::SaverPassword, false, Qt::WindowMaximized},
        {"1", TAppMode::ViewGame, false, Qt::WindowNoState},
        {"2", TAppMode::ViewGame, false, Qt::WindowNoState},
        {"x", TAppMode::Normal, false, Qt::WindowNoState},
    };
    for (const StateCase& c : cases) {
        // Labels each failure with its row, e.g. "1 in mode" followed by the enum's integer value.
        SCOPED_TRACE(std::string(c.stored) + " in mode " + std::to_string(static_cast<int>(c.mode)));
        SettingsFile().setValue(
            QStringLiteral("Window"), QStringLiteral("State"), QString::fromLatin1(c.stored));
        TStartSwitches switches;
        switches.AppMode = c.mode;
        switches.Maximized = c.maximizeSwitch;
        EXPECT_EQ(MakeForm(switches)->windowState(), c.expected);
    }
    // Puts the stored state back to "0" so later tests start from no state.
    SettingsFile().setValue(QStringLiteral("Window"), QStringLiteral("State"), QStringLiteral("0"));
}

// In preview mode the status panel stays hidden, and the board reserves no taken-piece height and
// no edge.
TEST_F(LifeCycle, ThePreviewShowsTheBoardAlone)
{
    TStartSwitches switches;
    switches.AppMode = TAppMode::SaverPreview;
    auto form = MakeForm(switches);
    form->show();
    EXPECT_FALSE(form->StatusPanel()->isVisible());
    EXPECT_EQ(form->Board()->TakenHeight(), 0);
    EXPECT_EQ(form->Board()->EdgeSize(), 0);
}

// Needs an X display: the preview draws into another program's window.
TEST_F(LifeCycle, ThePreviewLivesInsideItsHostWindowUntilTheHostGoesAway)
{
    // Embedding into another window by native id is tested only under xcb; other platforms skip.
    if (QGuiApplication::platformName() != u"xcb") {
        GTEST_SKIP() << "no X display";
    }
    auto host = std::make_unique<QWidget>();
    host->resize(180, 150);
    host->show();
    TStartSwitches switches;
    switches.AppMode = TAppMode::SaverPreview;
    // Passing the host's native id makes the form's QWindow a child of the host and gives the form
    // the host's 180x150 size.
    switches.PreviewHost = host->winId();
    auto form = MakeForm(switches);
    form->show();
    ASSERT_NE(form->windowHandle()->parent(), nullptr);
    EXPECT_EQ(form->windowHandle()->parent()->winId(), host->winId());
    EXPECT_EQ(form->size(), QSize(180, 150));
    // While the host exists, AppIdle leaves the form up. Once the host is destroyed, the next
    // AppIdle hides the form without a message.
    form->AppIdle();
    EXPECT_TRUE(form->isVisible());

    host.reset();
    form->AppIdle();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace

// The tip of the day comes at the first activation of ordinary use when the
// options ask for it, and only once a run; the Help menu's command shows it
// whatever they say.
TEST_F(LifeCycle, TheTipOfTheDayIsOfferedOnceAtStartUp)
{
    // atStart is the number of tips expected from start-up alone.
    const struct {
        const char* name;
        TAppMode mode;
        bool showTips;
        int atStart;
    } cases[] = {
        {"asked for", TAppMode::Normal, true, 1},
        {"turned off", TAppMode::Normal, false, 0},
        {"the screen saver plays instead", TAppMode::SaverRun, true, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        int tips = 0;
        // Closes each tips dialog as soon as it is up.
        QTimer closer;
        // A zero-interval timer fires on each event-loop pass. It accepts any modal tips dialog,
        // counts it and checks that it holds a tip.
        QObject::connect(&closer, &QTimer::timeout, [&tips] {
            if (auto* dialog = qobject_cast<TTipsDlg*>(QApplication::activeModalWidget())) {
                EXPECT_FALSE(dialog->TipShown().isEmpty());
                ++tips;
                dialog->accept();
            }
        });
        closer.start(0);
        Options.ShowTips = row.showTips;
        TStartSwitches switches;
        switches.AppMode = row.mode;
        auto form = MakeForm(switches);
        form->show();
        // Twenty passes give the deferred start-up and the closer time to run, and the bound keeps
        // a case with no dialog from hanging.
        for (int pass = 0; pass < 20; ++pass) {
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(tips, row.atStart);
        // false shows nothing more; true shows exactly one more tip in every row.
        form->ShowTipOfTheDay(false);
        EXPECT_EQ(tips, row.atStart);
        form->ShowTipOfTheDay(true);
        EXPECT_EQ(tips, row.atStart + 1);
    }
}
