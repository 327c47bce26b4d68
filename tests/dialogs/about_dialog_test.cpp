/*
 * Checks the About dialog's animations in two stages. First come the pure functions that give the
 * steps of a slide, the colours of a cycle and the frames of a marquee; then the dialog that plays
 * them. The dialog waits through a hook that can be replaced. TWaits records each wait asked for
 * and returns at once, so an animation runs to its end inside the call that started it, and its
 * waits can be counted.
 */
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>

#include "dialogs/about_animation.h"
#include "dialogs/about_dialog.h"
#include "settings/options.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The waits the dialog asked for, none of them taken.
struct TWaits {
    std::vector<int> asked;
    TAboutDlg::TWait Recorder()
    {
        // The lambda holds this, so the waits are recorded in the TWaits object that made it.
        return [this](int milliseconds) { asked.push_back(milliseconds); };
    }
};

} // namespace

TEST(AboutAnimation, TheSlideStartsAndEndsSlowly)
{
    // Speed 6: b = 3, so six steps of a seventh of the way each, then the end.
    const std::vector<TSlideStep> steps = SlideSteps(4, 136, 6);
    const std::vector<int> lefts = {23, 42, 62, 81, 101, 120, 140};
    // Waits are longest at both ends and shortest in the middle; the last step asks for none.
    const std::vector<int> waits = {18, 14, 12, 12, 14, 18, 0};
    ASSERT_EQ(steps.size(), lefts.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps[i].left, lefts[i]);
        EXPECT_EQ(steps[i].waitMs, waits[i]);
    }
    // Backwards, and at the fastest speed: four steps of a quarter.
    EXPECT_EQ(SlideSteps(300, 0, 1).front().left, 226);
    EXPECT_EQ(SlideSteps(300, 0, 1).size(), 4u);
    EXPECT_EQ(SlideTargets(100, 200), 1);
}

TEST(AboutAnimation, TheColourCycleVisitsSixColoursAndReturns)
{
    const QColor start(212, 208, 200);
    const std::vector<QColor> cycle = ColourCycle(start);
    // There is one entry per step of every phase; the entry at phase * colourCycleSteps - 1 is the
    // colour that a phase, counted from 1, ends on.
    ASSERT_EQ(cycle.size(), std::size_t {colourCyclePhases * colourCycleSteps});
    const struct {
        int phase;
        QColor end;
    } ends[] = {
        {1, QColor(0, 0, 255)},
        {2, QColor(0, 0, 255)},
        {3, QColor(0, 255, 255)},
        {5, QColor(0, 255, 0)},
        {7, QColor(255, 255, 0)},
        {9, QColor(255, 0, 0)},
        {11, QColor(255, 0, 255)},
        {13, start},
    };
    for (const auto& row : ends) {
        SCOPED_TRACE(row.phase);
        EXPECT_EQ(cycle[row.phase * colourCycleSteps - 1], row.end);
    }
    // The first step of each moving phase: a share of the way, not a jump.
    EXPECT_EQ(cycle[0], QColor(212 - 26, 208 - 26, 200 + 6));
    // This is the first step of the third phase, moving from the blue where the second phase ended
    // towards cyan: green has gone 32 of its 255.
    EXPECT_EQ(cycle[2 * colourCycleSteps], QColor(0, 32, 255));
    EXPECT_EQ(cycle[12 * colourCycleSteps], QColor(255 - 5, 26, 255 - 6));
    // A dark blue climbs by nearly a whole eighth of the range a step.
    EXPECT_EQ(ColourCycle(QColor(0, 0, 7))[0], QColor(0, 0, 38));
}

TEST(AboutAnimation, TheMarqueeTurnsTheCaptionRound)
{
    // Each frame turns the caption one character to the left, so n characters give n frames, and
    // the last frame is the caption again.
    EXPECT_EQ(MarqueeFrames(QStringLiteral("abcd")),
        (QStringList {
            QStringLiteral("bcda"), QStringLiteral("cdab"), QStringLiteral("dabc"), QStringLiteral("abcd")}));
    EXPECT_TRUE(MarqueeFrames({}).isEmpty());
}

TEST(AboutDialog, ItsShowsPlayWhileItIsOpenAndStopWithIt)
{
    QApplication::setApplicationDisplayName(QStringLiteral("Chess Quarvel Educational Computer"));
    Options.MoveSpeed = 6;
    TAboutDlg dialog;
    TWaits waits;
    dialog.SetWait(waits.Recorder());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Chess Quarvel Educational Computer"));
    EXPECT_FALSE(dialog.AboutTimer().isActive());
    dialog.show();
    EXPECT_TRUE(dialog.AboutTimer().isActive());
    // The timer starts only when the dialog is shown, and fires every two seconds.
    EXPECT_EQ(dialog.AboutTimer().interval(), 2000);

    for (int slide = 0; slide < 5; ++slide) {
        dialog.AboutTimerTimer();
        const int left = dialog.Picture()->x();
        EXPECT_GE(left, 4);
        EXPECT_LE(left, dialog.width() - dialog.Picture()->width() - 8 + 3);
    }
    // Five slides at speed 6 ask for six waits each.
    EXPECT_EQ(waits.asked.size(), 5u * 6u);

    waits.asked.clear();
    const QColor before = dialog.TitlePanel()->palette().color(QPalette::Window);
    QTest::mouseClick(dialog.Picture(), Qt::LeftButton);
    // A click on the picture runs the whole colour cycle, one wait per colour, and leaves the
    // title panel's colour as it found it.
    EXPECT_EQ(waits.asked, std::vector<int>(colourCyclePhases * colourCycleSteps, colourCycleWaitMs));
    EXPECT_EQ(dialog.TitlePanel()->palette().color(QPalette::Window), before);

    waits.asked.clear();
    const QString caption = dialog.windowTitle();
    QTest::mouseClick(dialog.TitlePanel(), Qt::LeftButton);
    // A click on the title panel runs the marquee, one wait per character, ends on the unchanged
    // caption and leaves the timer running.
    EXPECT_EQ(waits.asked, std::vector<int>(caption.size(), marqueeWaitMs));
    EXPECT_EQ(dialog.windowTitle(), caption);
    EXPECT_TRUE(dialog.AboutTimer().isActive());

    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.AboutTimer().isActive());
}

TEST(AboutDialog, ClosingEndsAColourCycleAtOnce)
{
    TAboutDlg dialog;
    int waited = 0;
    dialog.SetWait([&dialog, &waited](int) {
        // The tenth wait closes the dialog in the middle of the colour cycle.
        if (++waited == 10) {
            dialog.reject();
        }
    });
    dialog.show();
    dialog.ImageClick();
    // Exactly ten waits means the cycle stopped as soon as the dialog closed; WA_SetPalette being
    // clear means no palette of the panel's own was left behind.
    EXPECT_EQ(waited, 10);
    EXPECT_FALSE(dialog.AboutTimer().isActive());
    EXPECT_FALSE(dialog.TitlePanel()->testAttribute(Qt::WA_SetPalette));
}
