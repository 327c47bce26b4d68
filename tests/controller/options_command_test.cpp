/*
 * Tests of the Options command in which a runner installed on the form works the TOptionsDlg in
 * the user's place and returns the dialog's result. They check the live Options, the window's look
 * and what reaches the settings image. SetUp turns settings saving off and removes
 * Board/ShowButtons, so Written() reads "-" until the command writes that key.
 */
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QToolBar>

#include "controller_fixture.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_widgets.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "view/board_panel.h"

namespace {

// The Options command with the dialog worked by the test in the user's place.
class OptionsCommand : public ControllerTest {
protected:
    void SetUp() override
    {
        ControllerTest::SetUp();
        // The settings image takes what is written; no file is touched.
        SetSettingsSaving(false);
        SettingsFile().removeKey(QStringLiteral("Board"), QStringLiteral("ShowButtons"));
    }
    void TearDown() override
    {
        SetSettingsSaving(true);
        ControllerTest::TearDown();
    }

    // Clicks the item-th radio button inside the named group; the group must exist.
    static void Choose(TOptionsDlg& dialog, const char* group, int item)
    {
        dialog.findChild<TRadioGroup*>(QLatin1String(group))->findChildren<QRadioButton*>().at(item)->click();
    }
    // "-" stands for the key being absent.
    static QString Written()
    {
        return SettingsFile().value(
            QStringLiteral("Board"), QStringLiteral("ShowButtons"), QStringLiteral("-"));
    }
};

// Three changes are each previewed, and each preview must visibly alter the window while leaving
// Options untouched. The Cancel afterwards restores the original picture and writes nothing.
TEST_F(OptionsCommand, CancelAfterPreviewsLeavesOptionsAndWindowAsTheyWere)
{
    // The loudspeaker shows while a sound plays, whenever the sound worker
    // gets to it: a silent game keeps the two pictures comparable.
    Options.AudioType = 0;
    auto form = MakeForm();
    form->show();
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    QCoreApplication::processEvents();
    // A snapshot of options and pixels before the dialog, for the comparisons after each step.
    const TOptionsRec before = Options;
    const QImage look = form->grab().toImage();
    int previewsSeen = 0;
    form->SetOptionsRunner([&](TOptionsDlg& dialog) {
        const std::function<void()> changes[] = {
            [&dialog] { Choose(dialog, "ButtonsGroup", 1); },
            [&dialog] { dialog.findChild<QSlider*>(QStringLiteral("SquareSizeBar"))->setValue(15); },
            [&dialog] {
                Choose(dialog, "NotationGroup", 2);
                dialog.findChild<QCheckBox*>(QStringLiteral("ShowStatusBox"))->click();
            },
        };
        for (const auto& change : changes) {
            change();
            dialog.PreviewBtnClick();
            QCoreApplication::processEvents();
            // Adds 1 for each preview whose picture differs from the original.
            previewsSeen += form->grab().toImage() != look;
            EXPECT_TRUE(Options == before);
        }
        // Rejected plays the part of the user's Cancel.
        return int(QDialog::Rejected);
    });
    form->ExecuteCommand(TCommand::PlayOptions);
    QCoreApplication::processEvents();
    EXPECT_EQ(previewsSeen, 3);
    EXPECT_TRUE(Options == before);
    EXPECT_TRUE(form->grab().toImage() == look);
    EXPECT_EQ(Written(), QStringLiteral("-"));
}

// Ok in normal mode applies ShowButtons 0, hides the button bar and writes "0". Cancel keeps the
// reset value 2 and writes nothing. Ok in the viewer applies the change but writes nothing.
TEST_F(OptionsCommand, OkPutsTheOptionsIntoEffectAndWritesThemInOrdinaryUseOnly)
{
    const struct {
        const char* name;
        TAppMode mode;
        QDialog::DialogCode answer;
        int showButtons;
        const char* written;
    } cases[] = {
        {"ok", TAppMode::Normal, QDialog::Accepted, 0, "0"},
        {"cancel", TAppMode::Normal, QDialog::Rejected, 2, "-"},
        {"ok in the viewer", TAppMode::ViewGame, QDialog::Accepted, 0, "-"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Resetting each row keeps one row's choice from leaking into the next.
        ResetOptions(Options);
        SettingsFile().removeKey(QStringLiteral("Board"), QStringLiteral("ShowButtons"));
        TStartSwitches switches;
        switches.AppMode = row.mode;
        auto form = MakeForm(switches);
        form->show();
        form->SetOptionsRunner([&row](TOptionsDlg& dialog) {
            Choose(dialog, "ButtonsGroup", 0);
            return int(row.answer);
        });
        form->ExecuteCommand(TCommand::PlayOptions);
        QCoreApplication::processEvents();
        EXPECT_EQ(Options.ShowButtons, row.showButtons);
        EXPECT_EQ(form->ButtonBar()->isVisible(), row.showButtons != 0);
        EXPECT_EQ(Written(), QLatin1String(row.written));
    }
}

// While the runner runs, the command's action is checked and the game frozen. A second PlayOptions
// from inside must not open another dialog. Both states clear once the dialog returns.
TEST_F(OptionsCommand, TheGameIsFrozenAndTheCommandCheckedWhileTheDialogIsOpen)
{
    auto form = MakeForm();
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    QAction* action = form->CommandAction(TCommand::PlayOptions);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    bool checked = false;
    bool frozen = false;
    form->SetOptionsRunner([&](TOptionsDlg&) {
        checked = action->isChecked();
        frozen = form->Frozen();
        // The dialog is modal; a second Options must not open another.
        form->ExecuteCommand(TCommand::PlayOptions);
        return int(QDialog::Rejected);
    });
    action->trigger();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(frozen);
    EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(form->Frozen());
}

// A game lost on time goes on when the new limit gives the player time
// again; one still over its limit stays over.
TEST_F(OptionsCommand, MoreTimeLetsAGameLostOnTimeGoOn)
{
    // Sixty minutes gives the player time again; one minute leaves the game over its limit.
    const struct {
        const char* minutes;
        bool over;
    } cases[] = {{"60", false}, {"1", true}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.minutes);
        Options.TimeLimitType = 1;
        Options.MinsPerGame = 1;
        Options.UserLimit = 2;
        auto form = MakeForm();
        form->PlayBothExecute();
        // 61000 ms passes the one-minute game limit, so the next AppIdle ends the game on time.
        Advance(61000);
        form->AppIdle();
        ASSERT_TRUE(form->GameOver());
        form->SetOptionsRunner([&row](TOptionsDlg& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("GameLimitField"))
                ->setText(QLatin1String(row.minutes));
            return int(QDialog::Accepted);
        });
        form->ExecuteCommand(TCommand::PlayOptions);
        EXPECT_EQ(form->GameOver(), row.over);
        EXPECT_EQ(form->CommandAction(TCommand::MoveEnterMove)->isEnabled(), !row.over);
    }
}

// In SaverConfig mode, showing the form runs only the dialog, after which the form hides itself
// without messages. Settings are written only when the dialog is accepted.
TEST_F(OptionsCommand, TheSaverConfigurationIsTheDialogAloneAndKeepsWhatIsAccepted)
{
    for (const auto answer : {QDialog::Rejected, QDialog::Accepted}) {
        SCOPED_TRACE(answer);
        SettingsFile().removeKey(QStringLiteral("Board"), QStringLiteral("ShowButtons"));
        TStartSwitches switches;
        switches.AppMode = TAppMode::SaverConfig;
        auto form = MakeForm(switches);
        bool ran = false;
        form->SetOptionsRunner([&ran, answer](TOptionsDlg&) {
            ran = true;
            return int(answer);
        });
        form->show();
        // The loop stops early as soon as the form hides itself.
        for (int pass = 0; pass < 20 && form->isVisible(); ++pass) {
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(ran);
        EXPECT_FALSE(form->isVisible());
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_EQ(Written() != QStringLiteral("-"), answer == QDialog::Accepted);
    }
}

} // namespace
