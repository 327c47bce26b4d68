/*
 * Builds the Strength and Display pages of the options dialog and copies their controls to and
 * from an options record. The preset buttons run their level routine through ApplyToPage. Signals
 * tie controls together: the two clock kinds exclude each other, the status box enables its
 * dependants, and square labels and edge size hold each other at a minimum width. User clicks lead
 * into AutoPreviewClick, which either previews at once or enables the Preview button. LoadDisplay
 * sets its boxes in an order that relies on those links.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/options_dialog.h"
#include "dialogs/options_widgets.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"

#include <algorithm>

namespace {

// Edge labels need room for the letters and digits.
constexpr int minimumLabelledEdge = 8;

// A value and its unit word, such as 12 and the pixel unit giving "12 " followed by that message's
// text.
QString NumberAndUnit(int value, int unitMessage)
{
    return QString::number(value) + u' ' + MessageText(unitMessage);
}

} // namespace

QWidget* TOptionsDlg::BuildStrengthPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    userLimitGroup = new TRadioGroup("UserLimitGroup", tr("&User Limit Scope"),
        {tr("Not applied to user"), tr("Computer moves for user"), tr("User loses game")}, 1, page);
    left->addWidget(userLimitGroup);
    // The bar runs from -10 at the weakest end to 23 at the strongest.
    searchGroup = new TSliderGroup(
        "SearchGroup", tr("Search &Depth"), "SearchBar", tr("Weakest"), tr("Strongest"), -10, 23, page);
    searchGroup->SetFormat([](int value) { return NumberAndUnit(value, msg::SearchDepthUnit); });
    left->addWidget(searchGroup);
    auto* presets = new QHBoxLayout;
    const struct {
        const char* name;
        QString caption;
        QString hint;
        TPresetRoutine routine;
    } presetButtons[] = {
        {"NoviceBtn", tr("Novice"), tr("Set options to simplest level"), SetNoviceLevel},
        {"AverageBtn", tr("Average"), tr("Set options to intermediate level"), SetAverageLevel},
        {"ExpertBtn", tr("Expert"), tr("Set options to hardest level"), SetExpertLevel},
    };
    for (const auto& preset : presetButtons) {
        auto* button = new QPushButton(preset.caption, page);
        button->setObjectName(QLatin1String(preset.name));
        button->setToolTip(preset.hint);
        // Without this, a focused preset would become the default button, and Enter would run a
        // preset instead of OK.
        button->setAutoDefault(false);
        // ApplyToPage reloads the controls of every page, so a preset may change fields shown on
        // other pages as well.
        connect(
            button, &QPushButton::clicked, this, [this, routine = preset.routine] { ApplyToPage(routine); });
        presets->addWidget(button);
    }
    left->addLayout(presets);
    left->addStretch();
    columns->addLayout(left);

    QGroupBox* playing = MakeGroup("PlayingGroup", tr("&Playing Options"), page);
    pressBox = AddCheckBox(playing, "PressBox", tr("Auto clock press on move"));
    openingLibBox = AddCheckBox(playing, "OpeningLibBox", tr("Use opening book"));
    thinkAheadBox = AddCheckBox(playing, "ThinkAheadBox", tr("Allow computer think-ahead"));
    touchMoveBox = AddCheckBox(playing, "TouchMoveBox", tr("Touched piece must be moved"));
    preventUndoBox = AddCheckBox(playing, "PreventUndoBox", tr("Prevent move undo during game"));
    freezeCoversBox = AddCheckBox(playing, "FreezeCoversBox", tr("Freeze covers board"));
    freezeMinimizeBox = AddCheckBox(playing, "FreezeMinimizeBox", tr("Auto-freeze when minimized"));
    promoteBox = AddCheckBox(playing, "PromoteBox", tr("Always promote to Queen"));
    resignBox = AddCheckBox(playing, "ResignBox", tr("Allow computer resignation"));
    drawBox = AddCheckBox(playing, "DrawBox", tr("Allow insufficient forces draw"));
    validateBoardBox = AddCheckBox(playing, "ValidateBoardBox", tr("Validate board layout in setup"));
    columns->addWidget(playing, 0, Qt::AlignTop);
    layout->addLayout(columns);
    // Clicking the freeze box feeds the preview path; the other boxes on this page are not
    // connected to it here.
    connect(freezeCoversBox, &QCheckBox::clicked, this, &TOptionsDlg::AutoPreviewClick);
    return page;
}

void TOptionsDlg::LoadStrength(const TOptionsRec& rec)
{
    userLimitGroup->SetItemIndex(rec.UserLimit);
    pressBox->setChecked(rec.AutoPress);
    openingLibBox->setChecked(rec.UseOpeningLib);
    thinkAheadBox->setChecked(rec.AllowThinkAhead);
    touchMoveBox->setChecked(rec.TouchMove);
    preventUndoBox->setChecked(rec.PreventUndo);
    freezeCoversBox->setChecked(rec.FreezeCoversBoard);
    freezeMinimizeBox->setChecked(rec.FreezeOnMinimize);
    promoteBox->setChecked(rec.AutoPromote);
    resignBox->setChecked(rec.AllowResign);
    drawBox->setChecked(rec.AllowDraw);
    validateBoardBox->setChecked(rec.ValidateBoard);
    // QSlider clamps to its range, so a stored depth outside -10 to 23 comes back clamped when
    // saved.
    searchGroup->Bar()->setValue(rec.SearchDepth);
}

void TOptionsDlg::SaveStrength(TOptionsRec& rec) const
{
    // A negative index is stored as 0.
    rec.UserLimit = std::max(userLimitGroup->ItemIndex(), 0);
    rec.AutoPress = pressBox->isChecked();
    rec.UseOpeningLib = openingLibBox->isChecked();
    rec.AllowThinkAhead = thinkAheadBox->isChecked();
    rec.TouchMove = touchMoveBox->isChecked();
    rec.PreventUndo = preventUndoBox->isChecked();
    rec.FreezeCoversBoard = freezeCoversBox->isChecked();
    rec.FreezeOnMinimize = freezeMinimizeBox->isChecked();
    rec.AutoPromote = promoteBox->isChecked();
    rec.AllowResign = resignBox->isChecked();
    rec.AllowDraw = drawBox->isChecked();
    rec.ValidateBoard = validateBoardBox->isChecked();
    rec.SearchDepth = searchGroup->Bar()->value();
}

QWidget* TOptionsDlg::BuildDisplayPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    buttonsGroup
        = new TRadioGroup("ButtonsGroup", tr("&Button Bar"), {tr("None"), tr("Left"), tr("Top")}, 3, page);
    left->addWidget(buttonsGroup);
    QGroupBox* status = MakeGroup("StatusGroup", tr("Status Panel"), page);
    showStatusBox = AddCheckBox(status, "ShowStatusBox", tr("Show &status panel"));
    analogueBox = AddCheckBox(status, "AnalogueBox", tr("Show analogue &clocks"));
    digitalBox = AddCheckBox(status, "DigitalBox", tr("Show &digital clocks"));
    hundredthsBox = AddCheckBox(status, "HundredthsBox", tr("Show &hundredths of seconds"));
    commentBox = AddCheckBox(status, "CommentBox", tr("Show co&mments"));
    workingBox = AddCheckBox(status, "WorkingBox", tr("Show &workings"));
    narrationBox = AddCheckBox(status, "NarrationBox", tr("Show &narration"));
    ecoBox = AddCheckBox(status, "EcoBox", tr("Show &ECO names"));
    left->addWidget(status);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    QGroupBox* taken = MakeGroup("TakenGroup", tr("Taken Pieces"), page);
    showTakenBox = AddCheckBox(taken, "ShowTakenBox", tr("Show &taken pieces"));
    sortTakenBox = AddCheckBox(taken, "SortTakenBox", tr("Sort taken pieces by &value"));
    right->addWidget(taken);
    QGroupBox* edge = MakeGroup("EdgeGroup", tr("Board Edge"), page);
    showLabelsBox = AddCheckBox(edge, "ShowLabelsBox", tr("Show square labels"));
    showPlayersBox = AddCheckBox(edge, "ShowPlayersBox", tr("Show &player names"));
    right->addWidget(edge);
    edgeSizeGroup = new TSliderGroup(
        "EdgeSizeGroup", tr("Board &Edge Size"), "EdgeSizeBar", tr("Narrowest"), tr("Widest"), 0, 40, page);
    edgeSizeGroup->SetFormat([](int value) { return NumberAndUnit(value, msg::PixelsUnit); });
    right->addWidget(edgeSizeGroup);
    refreshGroup = new TSliderGroup(
        "RefreshGroup", tr("Refresh Fre&quency"), "RefreshBar", tr("Highest"), tr("Lowest"), 1, 18, page);
    refreshGroup->SetFormat(
        [](int value) { return RefreshSeconds(value) + u' ' + MessageText(msg::SecondsUnit); });
    right->addWidget(refreshGroup);
    right->addStretch();
    columns->addLayout(right);
    layout->addLayout(columns);

    // toggled also fires on setChecked, so these links run during LoadDisplay as well as on
    // clicks.
    for (QCheckBox* box : {showStatusBox, analogueBox, digitalBox}) {
        connect(box, &QCheckBox::toggled, this, &TOptionsDlg::StatusBoxesChange);
    }
    // The two clock kinds exclude each other, but both may be off.
    connect(analogueBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            digitalBox->setChecked(false);
        }
    });
    connect(digitalBox, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            analogueBox->setChecked(false);
        }
    });
    // LoadDisplay also sets this enabled state directly, because toggled does not fire when the
    // box's state does not change.
    connect(showTakenBox, &QCheckBox::toggled, sortTakenBox, &QWidget::setEnabled);
    // Turning labels on raises a narrow edge to the minimum width. For example, an edge of 5 jumps
    // to 8.
    connect(showLabelsBox, &QCheckBox::toggled, this, [this](bool on) {
        QSlider* bar = edgeSizeGroup->Bar();
        if (on && bar->value() < minimumLabelledEdge) {
            bar->setValue(minimumLabelledEdge);
        }
    });
    // Any edge narrower than the minimum turns labels off, so labels on always implies an edge of
    // at least 8.
    connect(edgeSizeGroup->Bar(), &QSlider::valueChanged, this, [this](int value) {
        if (value < minimumLabelledEdge) {
            showLabelsBox->setChecked(false);
        }
    });
    // clicked comes only from the user, so loading these boxes sends no preview requests through
    // this path.
    for (QCheckBox* box : {showStatusBox, analogueBox, digitalBox, hundredthsBox, commentBox, workingBox,
             narrationBox, ecoBox, showTakenBox, sortTakenBox, showLabelsBox, showPlayersBox}) {
        connect(box, &QCheckBox::clicked, this, &TOptionsDlg::AutoPreviewClick);
    }
    connect(buttonsGroup, &TRadioGroup::itemClicked, this, &TOptionsDlg::AutoPreviewClick);
    // The edge slider asks for a preview only once it settles, not at every value it passes
    // through.
    connect(edgeSizeGroup, &TSliderGroup::settled, this, &TOptionsDlg::AutoPreviewClick);
    return page;
}

void TOptionsDlg::StatusBoxesChange()
{
    const bool status = showStatusBox->isChecked();
    // Everything shown inside the status panel depends on the panel itself.
    for (QCheckBox* box : {analogueBox, digitalBox, commentBox, workingBox, ecoBox, narrationBox}) {
        box->setEnabled(status);
    }
    // Hundredths apply only to the digital clocks.
    hundredthsBox->setEnabled(status && digitalBox->isChecked());
}

void TOptionsDlg::LoadDisplay(const TOptionsRec& rec)
{
    buttonsGroup->SetItemIndex(rec.ShowButtons);
    showStatusBox->setChecked(rec.ShowStatus);
    analogueBox->setChecked(rec.ShowAnalogue);
    // Digital is loaded only when analogue is off, so the record never turns on both boxes.
    digitalBox->setChecked(rec.ShowDigital && !rec.ShowAnalogue);
    hundredthsBox->setChecked(rec.ShowHundredths);
    commentBox->setChecked(rec.ShowComment);
    workingBox->setChecked(rec.ShowWorking);
    narrationBox->setChecked(rec.ShowNarration);
    ecoBox->setChecked(rec.ShowECO);
    showTakenBox->setChecked(rec.ShowTaken);
    sortTakenBox->setChecked(rec.SortTaken);
    sortTakenBox->setEnabled(rec.ShowTaken);
    edgeSizeGroup->Bar()->setValue(rec.EdgeSize);
    // The labels box is set after the edge size. If EdgeSize is 5 and ShowLabels is set, the check
    // raises the bar to 8, so the loaded controls can differ from the record.
    showLabelsBox->setChecked(rec.ShowLabels);
    showPlayersBox->setChecked(rec.ShowPlayers);
    refreshGroup->Bar()->setValue(rec.RefreshRate);
    // An explicit call is needed because toggled does not fire for boxes whose state did not
    // change.
    StatusBoxesChange();
}

void TOptionsDlg::SaveDisplay(TOptionsRec& rec) const
{
    rec.ShowButtons = std::max(buttonsGroup->ItemIndex(), 0);
    rec.ShowStatus = showStatusBox->isChecked();
    rec.ShowAnalogue = analogueBox->isChecked();
    // Follows the same rule as loading, so the saved record never has both clock kinds on.
    rec.ShowDigital = digitalBox->isChecked() && !rec.ShowAnalogue;
    rec.ShowHundredths = hundredthsBox->isChecked();
    rec.ShowComment = commentBox->isChecked();
    rec.ShowWorking = workingBox->isChecked();
    rec.ShowNarration = narrationBox->isChecked();
    rec.ShowECO = ecoBox->isChecked();
    rec.ShowTaken = showTakenBox->isChecked();
    rec.SortTaken = sortTakenBox->isChecked();
    rec.ShowLabels = showLabelsBox->isChecked();
    rec.ShowPlayers = showPlayersBox->isChecked();
    rec.EdgeSize = edgeSizeGroup->Bar()->value();
    rec.RefreshRate = refreshGroup->Bar()->value();
}
