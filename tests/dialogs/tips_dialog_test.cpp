/*
 * Tests the tip counters and the tips dialog that shows them. The first two tests drive NextTip,
 * PreviousTip and ChooseTipTypes directly on a TOptionsRec and read the result back through
 * Current. The dialog tests load a language file, open a TTipsDlg on an options record and check
 * that clicks write straight into that record. The language file is global state, so the last test
 * reopens English after loading a missing file.
 */
#include <QCheckBox>
#include <QRadioButton>

#include "dialogs/tip_steps.h"
#include "dialogs/tips_dialog.h"
#include "settings/language_file.h"
#include "settings/options.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The tip type and the number TipNumber gives for it; the defaulted == lets EXPECT_EQ compare
// whole vectors of these.
struct TShownTip {
    int type;
    int number;
    bool operator==(const TShownTip&) const = default;
};

// gtest finds this by argument lookup and uses it to print a TShownTip in failure messages.
void PrintTo(const TShownTip& tip, std::ostream* out)
{
    *out << "type " << tip.type << " tip " << tip.number;
}

TOptionsRec TipOptions(int tipTypes, int current, int program, int game, int trivia)
{
    // Value-initialized so every field not set below, ShowTips included, starts at zero or false.
    TOptionsRec options {};
    options.TipTypes = tipTypes;
    options.CurTipType = current;
    options.ProgTipNo = program;
    options.GameTipNo = game;
    options.InfoTipNo = trivia;
    return options;
}

TShownTip Current(const TOptionsRec& options)
{
    // Reads the current type's number through TipNumber, the same path the dialog uses, rather
    // than picking the counter field by hand.
    return {options.CurTipType, TipNumber(options, options.CurTipType)};
}

} // namespace

// "n" is Next tip, "p" Prev tip; each step is followed by the tip it shows.
TEST(TipSteps, NextAndPreviousStepThroughTheCollections)
{
    // The cases show the collection sizes: program tips wrap from 15, game tips from 14 and trivia
    // from 28. TipTypes 0, 1 and 2 keep to one collection, while 3 rotates program, game and
    // trivia.
    const struct {
        const char* name;
        TOptionsRec options;
        std::string steps;
        std::vector<TShownTip> shown;
    } cases[] = {
        {"a new user starts on the first program tip", TipOptions(3, -1, 0, 0, 0), "n", {{0, 1}}},
        {"all types take turns, and back retraces", TipOptions(3, -1, 0, 0, 0), "nnp",
            {{0, 1}, {1, 1}, {0, 1}}},
        {"round the three collections", TipOptions(3, 0, 4, 6, 27), "nnnn",
            {{1, 7}, {2, 28}, {0, 5}, {1, 8}}},
        {"game tips wrap after the last", TipOptions(1, 1, 0, 14, 0), "npp", {{1, 1}, {1, 14}, {1, 13}}},
        {"trivia wraps both ways", TipOptions(2, 2, 0, 0, 28), "nppn", {{2, 1}, {2, 28}, {2, 27}, {2, 28}}},
        {"one type leaves the others' counters", TipOptions(0, 0, 15, 3, 9), "n", {{0, 1}}},
        {"a counter beyond its collection starts again", TipOptions(0, 0, 99, 0, 0), "n", {{0, 1}}},
        {"and steps back to the last", TipOptions(0, 0, 99, 0, 0), "p", {{0, 15}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each case steps a copy, so the table stays as written for the next case.
        TOptionsRec options = row.options;
        std::vector<TShownTip> shown;
        for (const char step : row.steps) {
            if (step == 'n') {
                NextTip(options);
            } else {
                PreviousTip(options);
            }
            shown.push_back(Current(options));
        }
        EXPECT_EQ(shown, row.shown);
    }
}

TEST(TipSteps, ChoosingATypeShowsItsTipWithoutAdvancing)
{
    TOptionsRec options = TipOptions(3, 0, 4, 6, 0);
    // Game's counter is 6, so choosing it shows tip 6 as it stands rather than tip 7.
    ChooseTipTypes(options, 1);
    EXPECT_EQ(Current(options), (TShownTip {1, 6}));
    ChooseTipTypes(options, 2);
    // Trivia never shown before begins at its first.
    EXPECT_EQ(Current(options), (TShownTip {2, 1}));
    // Going back to all types keeps trivia current and does not move its counter.
    ChooseTipTypes(options, 3);
    EXPECT_EQ(options.TipTypes, 3);
    EXPECT_EQ(Current(options), (TShownTip {2, 1}));
}

TEST(TipsDialog, OpensOnANewTipAndWritesTheChoicesIntoTheOptions)
{
    OpenLanguageFile(QStringLiteral(QUARVEL_SOURCE_DIR "/data/English.lng"));
    TOptionsRec options = TipOptions(3, -1, 0, 0, 0);
    options.ShowTips = true;
    // The dialog takes the options record itself, so the clicks below show up in options directly.
    TTipsDlg dialog(options);
    dialog.show();
    EXPECT_EQ(dialog.TipShown(), TipText(QStringLiteral("Program Tips"), 1));
    EXPECT_TRUE(dialog.TipShown().startsWith(QStringLiteral("Stuck for a move?")));
    // The radio button's suffix matches the TipTypes value: 3 is checked here, and clicking 2
    // below sets TipTypes to 2.
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("TipTypesGroup_3"))->isChecked());

    dialog.NextTipClick();
    EXPECT_EQ(dialog.TipShown(), TipText(QStringLiteral("Game Tips"), 1));
    dialog.findChild<QRadioButton*>(QStringLiteral("TipTypesGroup_2"))->click();
    EXPECT_EQ(options.TipTypes, 2);
    EXPECT_EQ(dialog.TipShown(), TipText(QStringLiteral("Chess Trivia"), 1));
    dialog.findChild<QCheckBox*>(QStringLiteral("ShowTipsBox"))->click();
    EXPECT_FALSE(options.ShowTips);

    // Showing again later is not a new opening.
    dialog.hide();
    // A hide and show must not advance again; InfoTipNo stays at the 1 that choosing trivia
    // showed.
    dialog.show();
    EXPECT_EQ(options.InfoTipNo, 1);
}

TEST(TipsDialog, ALanguageFileWithoutTipsShowsTheirNumbers)
{
    // A file that does not exist leaves no tip texts loaded.
    OpenLanguageFile(QStringLiteral(QUARVEL_SOURCE_DIR "/data/no such language.lng"));
    TOptionsRec options = TipOptions(1, 1, 0, 6, 0);
    TTipsDlg dialog(options);
    dialog.show();
    // The game counter 6 is advanced to 7 on opening, and with no text the dialog shows that
    // number instead.
    EXPECT_EQ(dialog.TipShown(), QStringLiteral("Text #7"));
    // Restores English for any later test that relies on the global language file.
    OpenLanguageFile(QStringLiteral(QUARVEL_SOURCE_DIR "/data/English.lng"));
}
