/*
 * Checks TOptionsDlg on a temporary data folder that is made once for the suite. Make loads a
 * record into the dialog's controls and sets its labels from English.lng. Saved writes the
 * controls over a copy of a starting record, so any field the dialog does not edit keeps its
 * starting value, and a comparison shows exactly what the dialog changed. Varied gives a record
 * that differs from the defaults in every edited field, so a round trip, a page's Defaults button
 * or a preset shows up field by field. Further tests cover the sliders, the time fields, controls
 * that depend on others, the colour, preview and voice hooks, help and screen-reader behaviour,
 * and the helper functions behind the lists.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "dialogs/dialog_help.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_lists.h"
#include "dialogs/options_widgets.h"
#include "settings/data_folder.h"
#include "settings/figure_map.h"
#include "settings/language_file.h"
#include "settings/options.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// A data folder with a few piece sets, a texture and voices, the names
// spelt as users leave them.
class OptionsDialog : public ::testing::Test {
protected:
    // Built once and shared by every test in the suite; TearDownTestSuite deletes it along with
    // the QTemporaryDir.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        const QString root = folder->path() + u'/';
        QDir(root).mkpath(QStringLiteral("pieces"));
        QDir(root).mkpath(QStringLiteral("texture"));
        // A hidden folder, and a plain file made just below, sit beside the two voices; the voice
        // list must offer neither.
        for (const char* voice : {"voices/Female", "voices/Male", "voices/.cache"}) {
            QDir(root).mkpath(QLatin1String(voice));
        }
        // Opening for writing creates an empty file; the temporary QFile is closed when the
        // statement ends.
        QFile(root + QStringLiteral("voices/readme.txt")).open(QIODevice::WriteOnly);
        // The piece-set pictures are 360 by 120, the same size that ScaledPiecesPicture is checked
        // with at the end of the file.
        QImage set(360, 120, QImage::Format_RGB32);
        set.fill(Qt::blue);
        // The names are in mixed case, for the title-case display checked in the list test.
        for (const char* name : {"Modern", "Classic", "std xtra LARGE"}) {
            set.save(root + QStringLiteral("pieces/") + QLatin1String(name) + QStringLiteral(".bmp"), "BMP");
        }
        QImage(16, 16, QImage::Format_RGB32).save(root + QStringLiteral("texture/Wood.bmp"), "BMP");
        // The language file is copied so the labels can be loaded from the temporary folder.
        QFile::copy(
            QStringLiteral(QUARVEL_SOURCE_DIR "/data/English.lng"), root + QStringLiteral("English.lng"));
    }
    static void TearDownTestSuite() { folder.reset(); }

    void SetUp() override
    {
        // Every test points DataDir at the folder and starts from default global Options, so what
        // one test changes in Options does not reach the next.
        DataDir = folder->path() + u'/';
        OpenLanguageFile(DataDir + QStringLiteral("English.lng"));
        ResetOptions(Options);
    }

    // By default it loads the global Options as they stand at the time of the call.
    std::unique_ptr<TOptionsDlg> Make(TOptionsDlgHooks hooks = {}, const TOptionsRec& from = Options)
    {
        auto dialog = std::make_unique<TOptionsDlg>(std::move(hooks));
        dialog->LoadControls(from);
        dialog->SetLanguageLabels();
        return dialog;
    }

    template <typename T> static T* Find(const TOptionsDlg& dialog, const char* name)
    {
        T* found = dialog.findChild<T*>(QLatin1String(name));
        // Reports which object name was not found.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static TOptionsRec Saved(const TOptionsDlg& dialog, const TOptionsRec& start)
    {
        // Starts from the given record, so fields the dialog leaves alone keep that record's
        // values.
        TOptionsRec saved = start;
        dialog.SaveControls(saved);
        return saved;
    }

    // A record unlike the defaults in every field the dialog edits, and
    // like them in the fields it leaves alone.
    static TOptionsRec Varied()
    {
        TOptionsRec rec;
        // Reset first, so that every field not set below stays at its default.
        ResetOptions(rec);
        rec.TimeLimitType = 6;
        rec.MinsPerGame = 7;
        rec.SecsPerTurn = 9;
        rec.MovesPerHour = 33;
        rec.SecsInSandclock = 77;
        rec.TimeLimitType2 = 3;
        rec.MinsPerGame2 = 8;
        rec.SecsPerTurn2 = 11;
        rec.MovesPerHour2 = 44;
        rec.DifferentTime = true;
        rec.UserLimit = 2;
        rec.AutoPress = rec.UseOpeningLib = rec.FreezeCoversBoard = rec.AllowResign = false;
        rec.AllowDraw = rec.ValidateBoard = false;
        rec.AllowThinkAhead = rec.FreezeOnMinimize = rec.AutoPromote = rec.TouchMove = rec.PreventUndo = true;
        // A negative depth, which the search slider also allows.
        rec.SearchDepth = -3;
        rec.ShowButtons = 1;
        rec.ShowTaken = rec.ShowLabels = rec.ShowPlayers = rec.ShowStatus = rec.ShowAnalogue = false;
        rec.ShowComment = rec.ShowWorking = rec.ShowNarration = rec.ShowECO = false;
        rec.SortTaken = rec.ShowDigital = rec.ShowHundredths = true;
        rec.EdgeSize = 5;
        rec.RefreshRate = 12;
        rec.PieceSet = QStringLiteral("Classic");
        rec.ScalePieces = rec.FastRedo = true;
        rec.ShowCaptions = rec.OpenToEnd = rec.FastOpen = rec.FastUndo = rec.DragPieces = false;
        rec.TwoClickMove = rec.MoveCursor = rec.ReduceFlicker = rec.DoubleBuffered = false;
        rec.MoveSpeed = 3;
        rec.MoveDelay = 7;
        rec.ShowAttacks = rec.ShowJeopardies = rec.PieceHints = rec.SquareHints = rec.MoveMarker = false;
        rec.SquareSize = 60;
        rec.BorderSize = 6;
        rec.Texture = QStringLiteral("Wood");
        rec.WhiteColor = clCream;
        rec.BlackColor = clNavy;
        rec.AttackColor = clYellow;
        rec.JeopardyColor = clAqua;
        rec.MarkerColor = clTeal;
        // value() gives an empty string when there are fewer fonts, instead of failing.
        rec.BoardFont = FontFamilies().value(0);
        rec.BoardFixed = false;
        rec.Notation = 3;
        rec.TextType = 1;
        rec.WhiteChar = 'X';
        rec.BlackChar = 'Y';
        rec.KingChar = 'A';
        rec.QueenChar = 'D';
        rec.RookChar = 'T';
        rec.BishopChar = 'L';
        rec.KnightChar = 'C';
        rec.PawnChar = 'E';
        rec.AudioType = 1;
        rec.WhiteVoice = QStringLiteral("Male");
        // "(none)" is the first entry of the voice lists.
        rec.BlackVoice = QStringLiteral("(none)");
        rec.PlaceSound = QStringLiteral("/tmp/knock.wav");
        // Three sound forms are covered: an absolute path, "*", and an empty name.
        rec.CastleSound = QStringLiteral("*");
        rec.OutOfTimeSound.clear();
        rec.PrintFont = FontFamilies().value(1);
        rec.PrintSize = 14;
        rec.PrintBold = rec.PrintItalic = rec.PrintFixed = true;
        rec.FontChars = QStringLiteral("abcdefghijklmnopqrstuv");
        // Member pointers set all eight Store flags in one loop.
        for (bool TOptionsRec::*store : {&TOptionsRec::StoreTime, &TOptionsRec::StoreStrength,
                 &TOptionsRec::StoreDisplay, &TOptionsRec::StorePieces, &TOptionsRec::StoreBoard,
                 &TOptionsRec::StoreText, &TOptionsRec::StoreAudio, &TOptionsRec::StorePrint}) {
            rec.*store = true;
        }
        return rec;
    }

    static inline std::unique_ptr<QTemporaryDir> folder;
};

TEST_F(OptionsDialog, EveryEditedFieldComesBackAsLoaded)
{
    const TOptionsRec varied = Varied();
    const auto dialog = Make({}, varied);
    TOptionsRec defaults;
    ResetOptions(defaults);
    // Saving over the defaults gives the varied record only if every edited field passed through
    // its control and back unchanged, because the other fields are defaults in both records.
    EXPECT_TRUE(Saved(*dialog, defaults) == varied);
}

TEST_F(OptionsDialog, DefaultsResetOnlyThePageOnShow)
{
    using Routine = void (*)(TOptionsRec&);
    // The routines are listed in page order, so the tab index picks the routine that resets that
    // page.
    const Routine routines[TOptionsDlg::PageCount]
        = {SetTimeDefaults, SetStrengthDefaults, SetDisplayDefaults, SetPiecesDefaults, SetBoardDefaults,
            SetTextDefaults, SetAudioDefaults, SetPrintDefaults};
    const TOptionsRec varied = Varied();
    for (int page = 0; page < TOptionsDlg::PageCount; ++page) {
        SCOPED_TRACE(page);
        const auto dialog = Make({}, varied);
        dialog->Tabs()->setCurrentIndex(page);
        // Defaults acts only on the page on show.
        dialog->DefaultsBtnClick();
        TOptionsRec expected = varied;
        // The expected result is the varied record with that one page reset.
        routines[page](expected);
        EXPECT_TRUE(Saved(*dialog, varied) == expected);
    }
}

TEST_F(OptionsDialog, PresetsChangeTheirFieldsAndNothingElse)
{
    const struct {
        const char* button;
        void (*routine)(TOptionsRec&);
    } presets[]
        = {{"NoviceBtn", SetNoviceLevel}, {"AverageBtn", SetAverageLevel}, {"ExpertBtn", SetExpertLevel}};
    const TOptionsRec varied = Varied();
    for (const auto& preset : presets) {
        SCOPED_TRACE(preset.button);
        const auto dialog = Make({}, varied);
        Find<QPushButton>(*dialog, preset.button)->click();
        TOptionsRec expected = varied;
        preset.routine(expected);
        // A preset may change only the fields that its routine changes.
        EXPECT_TRUE(Saved(*dialog, varied) == expected);
    }
    // The expert plays to a schedule at full depth, and holds the user to
    // every move touched and made.
    const auto dialog = Make();
    Find<QPushButton>(*dialog, "ExpertBtn")->click();
    const TOptionsRec expert = Saved(*dialog, Options);
    // Kind 3 is moves per hour, as the time-kind test shows; the expert plays 40 moves an hour and
    // searches at depth 23.
    EXPECT_EQ(expert.TimeLimitType, 3);
    EXPECT_EQ(expert.MovesPerHour, 40);
    EXPECT_EQ(expert.SearchDepth, 23);
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "TouchMoveBox")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>(*dialog, "PreventUndoBox")->isChecked());
}

TEST_F(OptionsDialog, SlidersShowTheirValuesAndSaveTheirScale)
{
    // Each row gives the slider, its label, a position, the label's text, the field and the stored
    // value. The square size is 4 pixels a step (25 gives 100, 5 gives 20) and the delay half a
    // second a step (3 gives 1.5, 20 gives 10.0); the other fields store the position itself.
    const struct {
        const char* bar;
        const char* label;
        int position;
        const char* shown;
        std::int32_t TOptionsRec::*field;
        int saved;
    } cases[] = {
        {"SquareSizeBar", "SquareSizeLabel", 25, "100 pixels", &TOptionsRec::SquareSize, 100},
        {"SquareSizeBar", "SquareSizeLabel", 5, "20 pixels", &TOptionsRec::SquareSize, 20},
        {"RefreshBar", "RefreshLabel", 5, "0.30 seconds", &TOptionsRec::RefreshRate, 5},
        {"RefreshBar", "RefreshLabel", 1, "0.06 seconds", &TOptionsRec::RefreshRate, 1},
        {"RefreshBar", "RefreshLabel", 18, "1.00 seconds", &TOptionsRec::RefreshRate, 18},
        {"DelayBar", "DelayLabel", 3, "1.5 seconds", &TOptionsRec::MoveDelay, 3},
        {"DelayBar", "DelayLabel", 20, "10.0 seconds", &TOptionsRec::MoveDelay, 20},
        {"SearchBar", "SearchLabel", -10, "-10 level", &TOptionsRec::SearchDepth, -10},
        {"SpeedBar", "SpeedLabel", 16, "16 steps", &TOptionsRec::MoveSpeed, 16},
        {"EdgeSizeBar", "EdgeSizeLabel", 40, "40 pixels", &TOptionsRec::EdgeSize, 40},
        {"BorderSizeBar", "BorderSizeLabel", 10, "10 pixels", &TOptionsRec::BorderSize, 10},
    };
    const auto dialog = Make();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.shown);
        Find<QSlider>(*dialog, row.bar)->setValue(row.position);
        EXPECT_EQ(Find<QLabel>(*dialog, row.label)->text(), QLatin1String(row.shown));
        EXPECT_EQ(Saved(*dialog, Options).*row.field, row.saved);
    }
    // A stored size between the steps shows the step below it.
    TOptionsRec odd = Options;
    odd.SquareSize = 47;
    // 47 / 4 is 11.75, so the slider shows step 11.
    EXPECT_EQ(Find<QSlider>(*Make({}, odd), "SquareSizeBar")->value(), 11);
}

TEST_F(OptionsDialog, TimeFieldsTakeWholeNumbersOfAtLeastOne)
{
    // "0", "-3", "abc" and "" are refused and leave the field empty, and an empty field saves as
    // 20 minutes; "1" is the smallest value kept.
    const struct {
        const char* typed;
        const char* kept;
        int saved;
    } cases[]
        = {{"45", "45", 45}, {"0", "", 20}, {"-3", "", 20}, {"abc", "", 20}, {"", "", 20}, {"1", "1", 1}};
    // Kind 1 is minutes per game, so the game field is the one in use.
    Options.TimeLimitType = 1;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.typed);
        const auto dialog = Make();
        auto* field = Find<QLineEdit>(*dialog, "GameLimitField");
        field->setText(QLatin1String(row.typed));
        EXPECT_EQ(field->text(), QLatin1String(row.kept));
        EXPECT_EQ(Saved(*dialog, Options).MinsPerGame, row.saved);
    }
}

TEST_F(OptionsDialog, EachTimeKindShowsItsFieldsAndLabels)
{
    const struct {
        int kind;
        QStringList enabled;
        const char* interval;
        const char* increment;
    } cases[] = {
        {0, {}, "", ""},
        {1, {"GameLimitField"}, "Minutes per game", ""},
        {2, {"TurnLimitField"}, "Seconds per move", ""},
        {3, {"HourLimitField"}, "Moves per hour", ""},
        {4, {}, "", ""},
        {5, {"SandLimitField"}, "Seconds on the sandclock", ""},
        {6, {"GameLimitField", "TurnLimitField"}, "Minutes per game", "Seconds per move"},
    };
    const auto dialog = Make();
    // The dialog is shown so the layout gives the fields their positions for the final check.
    dialog->show();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        // Kinds 0 and 4 use no field, and kind 6 uses the game field together with the turn field
        // as its increment.
        Find<TRadioGroup>(*dialog, "LimitTypeGroup")->SetItemIndex(row.kind);
        QStringList enabled;
        for (const char* name : {"GameLimitField", "TurnLimitField", "HourLimitField", "SandLimitField"}) {
            if (Find<QLineEdit>(*dialog, name)->isEnabled()) {
                enabled.append(QLatin1String(name));
            }
        }
        EXPECT_EQ(enabled, row.enabled);
        EXPECT_EQ(Find<QLabel>(*dialog, "IntervalLabel")->text(), QLatin1String(row.interval));
        EXPECT_EQ(Find<QLabel>(*dialog, "IncrementLabel")->text(), QLatin1String(row.increment));
        // Black follows White while it has no setting of its own.
        EXPECT_EQ(Find<TRadioGroup>(*dialog, "LimitTypeGroup_2")->ItemIndex(), row.kind);
    }
    // The increment sits below the game time, not on it.
    QApplication::processEvents();
    auto* game = Find<QLineEdit>(*dialog, "GameLimitField");
    // The top of the turn field must be at least 4 pixels below the bottom of the game field.
    EXPECT_GE(Find<QLineEdit>(*dialog, "TurnLimitField")->y(), game->y() + game->height() + 4);
}

TEST_F(OptionsDialog, BlackHasItsOwnTimeOnlyWithTheBoxAndNeverItsOwnSandclock)
{
    const auto dialog = Make();
    auto* whiteGroup = Find<TRadioGroup>(*dialog, "LimitTypeGroup");
    auto* blackGroup = Find<TRadioGroup>(*dialog, "LimitTypeGroup_2");
    auto* different = Find<QCheckBox>(*dialog, "DifferentTimeBox");
    auto* whiteGame = Find<QLineEdit>(*dialog, "GameLimitField");
    auto* blackGame = Find<QLineEdit>(*dialog, "GameLimitField_2");

    // While the box is off, Black's group is disabled, copies White's value and has a blank title.
    whiteGroup->SetItemIndex(1);
    whiteGame->setText(QStringLiteral("15"));
    EXPECT_FALSE(blackGroup->isEnabled());
    EXPECT_EQ(blackGame->text(), QStringLiteral("15"));
    EXPECT_EQ(blackGroup->title(), QStringLiteral(" "));

    // With the box on, both groups are titled by colour and Black can be set on its own.
    different->click();
    EXPECT_TRUE(blackGroup->isEnabled());
    EXPECT_EQ(whiteGroup->title(), QStringLiteral("Time Limit: White"));
    EXPECT_EQ(blackGroup->title(), QStringLiteral("Time Limit: Black"));
    // Kind 5 is the sandclock; Black cannot take it alone, so it gets kind 4 instead.
    blackGroup->SetItemIndex(5);
    EXPECT_EQ(blackGroup->ItemIndex(), 4) << "Black's own sandclock becomes matching the user's time";
    whiteGame->setText(QStringLiteral("30"));
    // Black now keeps its own 15 while White changes.
    EXPECT_EQ(blackGame->text(), QStringLiteral("15"));

    // A sandclock for White ends Black's own time: the box clears, Black follows to kind 5, and
    // White's title loses its colour.
    whiteGroup->SetItemIndex(5);
    EXPECT_FALSE(different->isChecked());
    EXPECT_FALSE(blackGroup->isEnabled());
    EXPECT_EQ(blackGroup->ItemIndex(), 5);
    EXPECT_EQ(whiteGroup->title(), QStringLiteral("Time Limit"));
    // While White has the sandclock, the box cannot be ticked.
    different->click();
    EXPECT_FALSE(different->isChecked());
    const TOptionsRec saved = Saved(*dialog, Options);
    EXPECT_FALSE(saved.DifferentTime);
    EXPECT_EQ(saved.TimeLimitType2, 5);
}

TEST_F(OptionsDialog, DependentControlsFollowTheirMasters)
{
    const auto dialog = Make();
    const auto box = [&dialog](const char* name) { return Find<QCheckBox>(*dialog, name); };
    // Digital and analogue clocks exclude each other, and hundredths are offered only with the
    // digital clock.
    box("DigitalBox")->click();
    EXPECT_FALSE(box("AnalogueBox")->isChecked());
    EXPECT_TRUE(box("HundredthsBox")->isEnabled());
    box("AnalogueBox")->click();
    EXPECT_FALSE(box("DigitalBox")->isChecked());
    EXPECT_FALSE(box("HundredthsBox")->isEnabled());
    // Each of these clicks disables the box that depends on the one clicked.
    box("ShowStatusBox")->click();
    EXPECT_FALSE(box("EcoBox")->isEnabled());
    box("ShowTakenBox")->click();
    EXPECT_FALSE(box("SortTakenBox")->isEnabled());
    box("OpenToEndBox")->click();
    EXPECT_FALSE(box("FastOpenBox")->isEnabled());

    auto* edge = Find<QSlider>(*dialog, "EdgeSizeBar");
    // An edge of 7 clears the labels box, and ticking labels again raises the edge to 8.
    edge->setValue(7);
    EXPECT_FALSE(box("ShowLabelsBox")->isChecked());
    box("ShowLabelsBox")->click();
    EXPECT_EQ(edge->value(), 8);

    Find<TRadioGroup>(*dialog, "TextTypeGroup")->SetItemIndex(1);
    EXPECT_TRUE(Find<QLineEdit>(*dialog, "KingCharEdit")->isEnabled());
    // A lower-case letter is stored in upper case, and an empty field keeps the standard letter,
    // as CustomLetter does at the end of this file.
    Find<QLineEdit>(*dialog, "KingCharEdit")->setText(QStringLiteral("r"));
    Find<QLineEdit>(*dialog, "QueenCharEdit")->clear();
    const TOptionsRec saved = Saved(*dialog, Options);
    EXPECT_EQ(saved.KingChar, 'R');
    EXPECT_EQ(saved.QueenChar, 'Q');
    EXPECT_EQ(Find<QLabel>(*dialog, "KnightLabel")->text(), QStringLiteral("Knight"));
}

TEST_F(OptionsDialog, ColourButtonsPaintTheSamplesTheColoursAreReadFrom)
{
    TOptionsDlgHooks hooks;
    // The hook answers every colour request with red, without opening a chooser.
    hooks.chooseColour = [](const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
    const auto dialog = Make(std::move(hooks));
    Find<QPushButton>(*dialog, "WhiteBtn")->click();
    Find<QPushButton>(*dialog, "MarkerBtn")->click();
    // The marker's colour is drawn in the sample named AttackShape, while the attack colour itself
    // stays clLime.
    EXPECT_EQ(Find<TShapeSample>(*dialog, "AttackShape")->Fill(), QColor(255, 0, 0));
    const TOptionsRec saved = Saved(*dialog, Options);
    EXPECT_EQ(saved.WhiteColor, clRed);
    EXPECT_EQ(saved.MarkerColor, clRed);
    EXPECT_EQ(saved.AttackColor, clLime);
}

TEST_F(OptionsDialog, PreviewTriesTheControlsAndGivesOptionsBack)
{
    const TOptionsRec before = Options;
    bool takenShown = true;
    TOptionsDlgHooks hooks;
    // Records what ShowTaken was in the global Options at the moment the preview applied them.
    hooks.applyOptions = [&takenShown] { takenShown = Options.ShowTaken; };
    const auto dialog = Make(std::move(hooks));
    Find<QCheckBox>(*dialog, "ShowTakenBox")->click();
    EXPECT_TRUE(dialog->PreviewButton()->isEnabled());
    dialog->PreviewButton()->click();
    // The preview applied the unticked box, and Options were then put back as they were before.
    EXPECT_FALSE(takenShown);
    EXPECT_TRUE(Options == before);
    EXPECT_TRUE(dialog->Previewed());
    // Once a preview has run, the button stays disabled until the next change.
    EXPECT_FALSE(dialog->PreviewButton()->isEnabled());

    // A preview that fails on the way still gives the options back.
    TOptionsDlgHooks failing;
    failing.applyOptions = [] { throw std::runtime_error("no window"); };
    const auto broken = Make(std::move(failing));
    Find<QCheckBox>(*broken, "ShowTakenBox")->click();
    // The exception comes out of PreviewBtnClick, and Options are still restored.
    EXPECT_THROW(broken->PreviewBtnClick(), std::runtime_error);
    EXPECT_TRUE(Options == before);
}

TEST_F(OptionsDialog, AutoPreviewFollowsTheLookNotTheRules)
{
    int previews = 0;
    // Every dialog's hook counts into the shared previews counter, which is reset for each row.
    const auto make = [this, &previews] {
        TOptionsDlgHooks hooks;
        hooks.applyOptions = [&previews] { ++previews; };
        return Make(std::move(hooks));
    };
    // Rows that change the look (taken pieces, freeze cover, notation, square size) preview once,
    // and rules such as the clock press, hints, depth and time kind never do. A dragged slider
    // previews only when it is released, and a value set while the slider is not held down
    // previews at once.
    const struct {
        const char* name;
        std::function<void(TOptionsDlg&)> act;
        int previews;
    } cases[] = {
        {"taken pieces box", [](TOptionsDlg& d) { Find<QCheckBox>(d, "ShowTakenBox")->click(); }, 1},
        {"freeze cover box", [](TOptionsDlg& d) { Find<QCheckBox>(d, "FreezeCoversBox")->click(); }, 1},
        {"notation",
            [](TOptionsDlg& d) {
                Find<TRadioGroup>(d, "NotationGroup")->findChildren<QRadioButton*>().at(0)->click();
            },
            1},
        {"clock press box", [](TOptionsDlg& d) { Find<QCheckBox>(d, "PressBox")->click(); }, 0},
        {"piece hints box", [](TOptionsDlg& d) { Find<QCheckBox>(d, "PieceHintsBox")->click(); }, 0},
        {"search depth", [](TOptionsDlg& d) { Find<QSlider>(d, "SearchBar")->setValue(9); }, 0},
        {"square size dragged",
            [](TOptionsDlg& d) {
                auto* bar = Find<QSlider>(d, "SquareSizeBar");
                bar->setSliderDown(true);
                bar->setValue(20);
                bar->setValue(22);
            },
            0},
        {"square size released",
            [](TOptionsDlg& d) {
                auto* bar = Find<QSlider>(d, "SquareSizeBar");
                bar->setSliderDown(true);
                bar->setValue(20);
                bar->setSliderDown(false);
            },
            1},
        {"square size by key", [](TOptionsDlg& d) { Find<QSlider>(d, "SquareSizeBar")->setValue(7); }, 1},
        {"time kind", [](TOptionsDlg& d) { Find<QCheckBox>(d, "DifferentTimeBox")->click(); }, 0},
    };
    for (const bool autoPreview : {true, false}) {
        Options.AutoPreview = autoPreview;
        for (const auto& row : cases) {
            SCOPED_TRACE(QStringLiteral("%1, automatic %2")
                             .arg(QLatin1String(row.name))
                             .arg(autoPreview)
                             .toStdString());
            previews = 0;
            const auto dialog = make();
            row.act(*dialog);
            EXPECT_EQ(previews, autoPreview ? row.previews : 0);
            // Without automatic preview a change of the look lets the user preview.
            EXPECT_EQ(dialog->PreviewButton()->isEnabled(), !autoPreview && row.previews > 0);
        }
    }
}

TEST_F(OptionsDialog, APageBringsItsHelpAndAScreenReaderMeetsOnlyItsControls)
{
    Options.ScreenReader = true;
    const auto dialog = Make();
    dialog->show();
    // Before any page is picked, the dialog offers its own context; each page then gives 5401 plus
    // its index.
    EXPECT_EQ(dialog->HelpContextNow(), TOptionsDlg::HelpContext);
    const auto pageOf = [&dialog](int index) { return dialog->Page(static_cast<TOptionsDlg::TPage>(index)); };
    for (int page = TOptionsDlg::PageCount - 1; page >= 0; --page) {
        SCOPED_TRACE(page);
        dialog->Tabs()->setCurrentIndex(page);
        EXPECT_EQ(dialog->HelpContextNow(), 5401 + page);
        for (int other = 0; other < TOptionsDlg::PageCount; ++other) {
            // Only direct children of each page are checked: those on the page on show are
            // visible, and all others are hidden.
            for (const QWidget* control : pageOf(other)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                EXPECT_EQ(control->isHidden(), other != page) << control->metaObject()->className();
            }
        }
        // Tabbing round the whole dialog never lands on another page.
        QWidget* start = dialog->Tabs()->tabBar();
        for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            // Skips widgets that Tab cannot reach.
            if (!w->isVisible() || !w->isEnabled() || (w->focusPolicy() & Qt::TabFocus) == 0) {
                continue;
            }
            for (int other = 0; other < TOptionsDlg::PageCount; ++other) {
                EXPECT_TRUE(other == page || !pageOf(other)->isAncestorOf(w))
                    << w->objectName().toStdString();
            }
        }
    }
    QList<int> asked;
    // The dialog's Help button goes through the global handler, and the previous handler is put
    // back afterwards.
    const THelpHandler previous = SetDialogHelpHandler([&asked](int context) { asked.append(context); });
    Find<QPushButton>(*dialog, "HelpBtn")->click();
    dialog->Tabs()->setCurrentIndex(TOptionsDlg::AudioPage);
    Find<QPushButton>(*dialog, "HelpBtn")->click();
    SetDialogHelpHandler(previous);
    // Page 0 gives 5401 and the audio page gives 5407, since its index is 6, as in the list of
    // default routines above.
    EXPECT_EQ(asked, (QList<int> {5401, 5407}));
}

TEST_F(OptionsDialog, ListsShowTitleCaseNamesAndStoreTheFileNames)
{
    const TOptionsRec varied = Varied();
    const auto dialog = Make({}, varied);
    QStringList shown;
    QStringList stored;
    auto* pieces = Find<QComboBox>(*dialog, "PiecesCombo");
    for (int i = 0; i < pieces->count(); ++i) {
        shown.append(pieces->itemText(i));
        stored.append(pieces->itemData(i).toString());
    }
    // The names are sorted and shown in title case, while the item data keeps each file name as
    // found.
    EXPECT_EQ(shown, (QStringList {"Classic", "Modern", "Std Xtra Large"}));
    EXPECT_EQ(stored, (QStringList {"Classic", "Modern", "std xtra LARGE"}));
    auto* voices = Find<QComboBox>(*dialog, "WhiteVoiceCombo");
    QStringList voiceNames;
    for (int i = 0; i < voices->count(); ++i) {
        voiceNames.append(voices->itemText(i));
    }
    // The hidden folder and the readme file are left out, and "(none)" comes first.
    EXPECT_EQ(voiceNames, (QStringList {"(none)", "Female", "Male"}));
    // Names that are not listed: a texture or voice falls back to "(none)".
    TOptionsRec missing = varied;
    missing.Texture = QStringLiteral("Velvet");
    missing.WhiteVoice = QStringLiteral("Robot");
    const TOptionsRec saved = Saved(*Make({}, missing), missing);
    // Names that are not in the lists save as "(none)".
    EXPECT_EQ(saved.Texture, QStringLiteral("(none)"));
    EXPECT_EQ(saved.WhiteVoice, QStringLiteral("(none)"));
}

TEST_F(OptionsDialog, AudioLevelAndVoicesSpeakTheSample)
{
    QStringList heard;
    TOptionsDlgHooks hooks;
    hooks.playVoiceSample
        = [&heard](const QString& voice, int level) { heard.append(voice + u' ' + QString::number(level)); };
    const auto dialog = Make(std::move(hooks));
    auto* level = Find<TRadioGroup>(*dialog, "AudioGroup");
    // Button 3 is level 3; picking a level speaks the sample in the white voice at that level.
    level->findChildren<QRadioButton*>().at(3)->click();
    EXPECT_TRUE(Find<QGroupBox>(*dialog, "BlackVoiceGroup")->isEnabled());
    auto* black = Find<QComboBox>(*dialog, "BlackVoiceCombo");
    // activated is emitted by hand as if the user had chosen, because setCurrentIndex alone does
    // not emit it.
    black->setCurrentIndex(0);
    emit black->activated(0); // "(none)" says nothing
    level->findChildren<QRadioButton*>().at(1)->click();
    // At level 1, Black's voice is not offered.
    EXPECT_FALSE(Find<QGroupBox>(*dialog, "BlackVoiceGroup")->isEnabled());
    EXPECT_EQ(heard, (QStringList {"Female 3", "Female 1"}));
}

TEST(OptionsLists, ValuesAsTheDialogWordsAndStoresThem)
{
    // The picture keeps its three-to-one shape at every step.
    EXPECT_EQ(ScaledPiecesPicture(QSize(360, 120), 11), QSize(210, 70));
    EXPECT_EQ(ScaledPiecesPicture(QSize(264, 88), 25), QSize(480, 160));
    EXPECT_EQ(FigureSample(QStringLiteral("kqrbnplwtvmo*+12345789")), QStringLiteral("tMvWlVmT\nOoO*+nBo"));
    // A sound in the data folder itself, matched without regard to case, is stored by its bare
    // name; one in a subfolder or elsewhere keeps its full path.
    const struct {
        const char* chosen;
        const char* entry;
    } sounds[] = {
        {"/data/Ding.wav", "Ding.wav"},
        {"/DATA/Ding.wav", "Ding.wav"},
        {"/data/sub/Ding.wav", "/data/sub/Ding.wav"},
        {"/home/me/knock.wav", "/home/me/knock.wav"},
    };
    for (const auto& row : sounds) {
        EXPECT_EQ(
            SoundFileEntry(QLatin1String(row.chosen), QStringLiteral("/data/")), QLatin1String(row.entry))
            << row.chosen;
    }
    // The typed letter is upper-cased, and the given letter is used when the text is empty.
    EXPECT_EQ(CustomLetter(QStringLiteral("k"), 'Q'), 'K');
    EXPECT_EQ(CustomLetter(QString(), 'Q'), 'Q');
}

} // namespace
