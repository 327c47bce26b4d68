/*
 * Builds and fills three pages of the options dialog: screen text and piece letters, audio, and
 * print with figure font. Each page has a Build method that creates widgets and wires signals, a
 * Load method that copies a TOptionsRec into the controls, and a Save method that writes them
 * back. Load always finishes by calling the page's change handlers directly, so enabled states and
 * the font, size and figure samples match the loaded values. Save clamps an empty radio choice to
 * index 0 and keeps the record's value where typed text is unusable. Sound playing, printer setup
 * and file choosing go through optional hooks members, each tested before the call.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "dialogs/options_dialog.h"
#include "dialogs/options_widgets.h"
#include "settings/data_folder.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <utility>

namespace {

// Shown and stored text of the entry put first in both voice combos, so index 0 always means no
// voice; VoiceComboChange plays nothing for it and LoadAudio falls back to it.
const QString noVoice = QStringLiteral("(none)");
// Family for the moves-list sample when the fixed box is ticked; the TypeWriter style hint set
// with it lets Qt's font matching pick another monospace family if this one is absent.
const QString fixedFontName = QStringLiteral("Courier New");
// Exact length of the figure character map: the edit is capped at it, and the preview and the
// saved text are padded with spaces or truncated to it.
constexpr int figureMapLength = 22;

// The twelve event sounds in the order of the grid's rows.
constexpr std::pair<const char*, QString TOptionsRec::*> eventSounds[] = {
    {"PlaceSound", &TOptionsRec::PlaceSound},
    {"ClickSound", &TOptionsRec::ClickSound},
    {"TakeSound", &TOptionsRec::TakeSound},
    {"EnPassantSound", &TOptionsRec::EnPassantSound},
    {"CastleSound", &TOptionsRec::CastleSound},
    {"PromoteSound", &TOptionsRec::PromoteSound},
    {"CheckSound", &TOptionsRec::CheckSound},
    {"CheckmateSound", &TOptionsRec::CheckmateSound},
    {"StalemateSound", &TOptionsRec::StalemateSound},
    {"ResignSound", &TOptionsRec::ResignSound},
    {"DrawSound", &TOptionsRec::DrawSound},
    {"OutOfTimeSound", &TOptionsRec::OutOfTimeSound},
};
// Grid row i edits the field in eventSounds[i], so the table's order is the grid's order in
// LoadAudio and SaveAudio.
constexpr int soundRows = static_cast<int>(std::size(eventSounds));

// The custom letters: White, Black, then King to Pawn.
constexpr std::pair<const char*, char TOptionsRec::*> letterFields[] = {
    {"White", &TOptionsRec::WhiteChar},
    {"Black", &TOptionsRec::BlackChar},
    {"King", &TOptionsRec::KingChar},
    {"Queen", &TOptionsRec::QueenChar},
    {"Rook", &TOptionsRec::RookChar},
    {"Bishop", &TOptionsRec::BishopChar},
    {"Knight", &TOptionsRec::KnightChar},
    {"Pawn", &TOptionsRec::PawnChar},
};

// The group must already own a layout, as layout() is used unchecked; the combo is appended after
// whatever the group already holds.
QComboBox* MakeCombo(QWidget* group, const char* name)
{
    auto* combo = new QComboBox(group);
    combo->setObjectName(QLatin1String(name));
    group->layout()->addWidget(combo);
    return combo;
}

} // namespace

// Left column: screen font samples and notation; right column: language and the piece letters.
QWidget* TOptionsDlg::BuildTextPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    QGroupBox* fontGroup = MakeGroup("ScreenFontGroup", tr("&Screen Font"), page);
    screenFontCombo = MakeCombo(fontGroup, "ScreenFontCombo");
    AddNames(screenFontCombo, FontFamilies());
    fontLabel = new QLabel(tr("Font Sample Text"), fontGroup);
    fontLabel->setObjectName(QStringLiteral("FontLabel"));
    fontGroup->layout()->addWidget(fontLabel);
    fixedBox = AddCheckBox(fontGroup, "FixedBox", tr("Fixed width font for moves list"));
    // This sample takes the fixed font when FixedBox is ticked, and otherwise the screen font, in
    // FixedBoxClick.
    fixedLabel = new QLabel(QStringLiteral("1. e2-e4  e7-e5"), fontGroup);
    fixedLabel->setObjectName(QStringLiteral("FixedLabel"));
    fontGroup->layout()->addWidget(fixedLabel);
    left->addWidget(fontGroup);
    notationGroup = new TRadioGroup("NotationGroup", tr("&Notation"),
        {tr("Standard Algebraic  (eg Be3)"), tr("Long Algebraic  (eg Bc1-e3)"), tr("Computer  (eg c1e3)"),
            tr("International (eg 3153)"), tr("FIDE Standard Algebraic  (eg Be3)")},
        1, page);
    left->addWidget(notationGroup);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    QGroupBox* languageGroup = MakeGroup("LanguageGroup", tr("&Language"), page);
    languageCombo = MakeCombo(languageGroup, "LanguageCombo");
    // The list is kept as a member; each combo item shows entry.shown and carries entry.stored as
    // its data.
    languages = FileEntries(DataDir, QStringLiteral(".lng"));
    for (const TListEntry& entry : languages) {
        languageCombo->addItem(entry.shown, entry.stored);
    }
    right->addWidget(languageGroup);
    textTypeGroup = new TRadioGroup(
        "TextTypeGroup", tr("&Piece Letters"), {tr("Standard English"), tr("Custom Language")}, 1, page);
    right->addWidget(textTypeGroup);
    customTextGroup = new QGroupBox(tr("&Custom Text"), page);
    customTextGroup->setObjectName(QStringLiteral("CustomTextGroup"));
    auto* letters = new QGridLayout(customTextGroup);
    // Letters fill four rows in pairs of columns: i 0 to 3 go to columns 0 and 1, i 4 to 7 to
    // columns 2 and 3; for i = 5 (Bishop), row is 5 % 4 = 1 and column 5 / 4 * 2 = 2, so the label
    // lands at (1, 2) and the edit at (1, 3).
    for (std::size_t i = 0; i < std::size(letterFields); ++i) {
        const QString base = QLatin1String(letterFields[i].first);
        auto* edit = new QLineEdit(customTextGroup);
        edit->setObjectName(base + QStringLiteral("CharEdit"));
        // One character, matching the single char field it is saved to.
        edit->setMaxLength(1);
        // Room for about three wide letters plus 12 pixels for the frame.
        edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(u'W') * 3 + 12);
        auto* label = new QLabel(customTextGroup);
        label->setObjectName(base + QStringLiteral("Label"));
        label->setBuddy(edit);
        const int row = static_cast<int>(i) % 4;
        const int column = static_cast<int>(i) / 4 * 2;
        letters->addWidget(label, row, column);
        letters->addWidget(edit, row, column + 1);
        // letterEdits and letterLabels share letterFields' indexes; LoadText and SaveText rely on
        // that.
        letterEdits[i] = edit;
        letterLabels[i] = label;
        connect(edit, &QLineEdit::textEdited, this, &TOptionsDlg::AutoPreviewClick);
    }
    right->addWidget(customTextGroup);
    right->addStretch();
    columns->addLayout(right);
    layout->addLayout(columns);

    // currentIndexChanged also fires for changes made in code, such as in LoadText, so the samples
    // follow any selection; activated fires only on a user's choice, so only that asks for a
    // preview.
    connect(screenFontCombo, &QComboBox::currentIndexChanged, this, &TOptionsDlg::FixedBoxClick);
    connect(screenFontCombo, &QComboBox::activated, this, &TOptionsDlg::AutoPreviewClick);
    connect(fixedBox, &QCheckBox::toggled, this, &TOptionsDlg::FixedBoxClick);
    connect(fixedBox, &QCheckBox::clicked, this, &TOptionsDlg::AutoPreviewClick);
    connect(notationGroup, &TRadioGroup::itemClicked, this, &TOptionsDlg::AutoPreviewClick);
    connect(languageCombo, &QComboBox::activated, this, &TOptionsDlg::AutoPreviewClick);
    // itemChanged drives the enabling of the letter edits; itemClicked, a user action, asks for a
    // preview.
    connect(textTypeGroup, &TRadioGroup::itemChanged, this, &TOptionsDlg::TextTypeGroupChange);
    connect(textTypeGroup, &TRadioGroup::itemClicked, this, &TOptionsDlg::AutoPreviewClick);
    return page;
}

void TOptionsDlg::FixedBoxClick()
{
    // fontLabel's current font is the base, so size and other attributes carry over; with no
    // selection (index -1) the family is kept.
    QFont font = fontLabel->font();
    if (screenFontCombo->currentIndex() >= 0) {
        font.setFamily(screenFontCombo->currentText());
    }
    // The screen sample is set before the fixed family goes in; unticked, fixedLabel gets the very
    // same font as fontLabel.
    fontLabel->setFont(font);
    if (fixedBox->isChecked()) {
        font.setFamily(fixedFontName);
        font.setStyleHint(QFont::TypeWriter);
    }
    fixedLabel->setFont(font);
}

void TOptionsDlg::TextTypeGroupChange()
{
    // Index 1 is Custom Language; any other index, -1 included, disables the group's controls.
    // findChildren searches recursively, so every edit and label follows.
    const bool custom = textTypeGroup->ItemIndex() == 1;
    for (QWidget* control : customTextGroup->findChildren<QWidget*>()) {
        control->setEnabled(custom);
    }
}

void TOptionsDlg::LoadText(const TOptionsRec& rec)
{
    ChooseValue(screenFontCombo, rec.BoardFont);
    fixedBox->setChecked(rec.BoardFixed);
    notationGroup->SetItemIndex(rec.Notation);
    ChooseValue(languageCombo, rec.Language);
    textTypeGroup->SetItemIndex(rec.TextType);
    for (std::size_t i = 0; i < std::size(letterFields); ++i) {
        // The char field becomes a one-character string through Latin-1.
        letterEdits[i]->setText(QString(QChar::fromLatin1(rec.*letterFields[i].second)));
    }
    // Called directly so the letter enabling and both samples match the record whether or not the
    // setters above raised signals.
    TextTypeGroupChange();
    FixedBoxClick();
}

void TOptionsDlg::SaveText(TOptionsRec& rec) const
{
    rec.BoardFont = ChosenValue(screenFontCombo);
    rec.BoardFixed = fixedBox->isChecked();
    // No checked item (-1) is saved as item 0.
    rec.Notation = std::max(notationGroup->ItemIndex(), 0);
    rec.Language = ChosenValue(languageCombo);
    rec.TextType = std::max(textTypeGroup->ItemIndex(), 0);
    for (std::size_t i = 0; i < std::size(letterFields); ++i) {
        char& letter = rec.*letterFields[i].second;
        // The record's current letter is passed along with the typed text, so the result may
        // depend on what the record already holds.
        letter = CustomLetter(letterEdits[i]->text(), letter);
    }
}

// Left column: audio level and the two voice combos; right column: the event sound grid with Play
// and Browse.
QWidget* TOptionsDlg::BuildAudioPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    audioGroup = new TRadioGroup("AudioGroup", tr("&Audio"),
        {tr("None"), tr("Sound effects only"), tr("Sound and spoken status"),
            tr("Sound and spoken full move")},
        1, page);
    left->addWidget(audioGroup);
    voices = FolderEntries(DataDir + QStringLiteral("voices"));
    // Prepended after the folder scan, so the none entry sits at index 0 in the list and in both
    // combos.
    voices.prepend({noVoice, noVoice});
    whiteVoiceGroup = MakeGroup("WhiteVoiceGroup", tr("&White voice"), page);
    whiteVoiceCombo = MakeCombo(whiteVoiceGroup, "WhiteVoiceCombo");
    blackVoiceGroup = MakeGroup("BlackVoiceGroup", tr("&Black voice"), page);
    blackVoiceCombo = MakeCombo(blackVoiceGroup, "BlackVoiceCombo");
    // Both combos get the same list in the same order, so an index from FindEntry on voices fits
    // either combo.
    for (QComboBox* combo : {whiteVoiceCombo, blackVoiceCombo}) {
        for (const TListEntry& entry : voices) {
            combo->addItem(entry.shown, entry.stored);
        }
        // The lambda passes its own combo, so each side's sample uses that side's voice.
        connect(combo, &QComboBox::activated, this, [this, combo] { VoiceComboChange(combo); });
    }
    left->addWidget(whiteVoiceGroup);
    left->addWidget(blackVoiceGroup);
    left->addStretch();
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    soundGrid = new QTableWidget(soundRows, 2, page);
    soundGrid->setObjectName(QStringLiteral("SoundGrid"));
    soundGrid->setHorizontalHeaderLabels({tr("Event"), tr("Sound")});
    soundGrid->verticalHeader()->hide();
    soundGrid->horizontalHeader()->setStretchLastSection(true);
    soundGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < soundRows; ++row) {
        auto* name = new QTableWidgetItem(QLatin1String(eventSounds[row].first));
        // Only ItemIsEnabled: event names cannot be selected or edited. Sound cells keep default
        // flags, so they can be typed in as well as set by Browse.
        name->setFlags(Qt::ItemIsEnabled);
        soundGrid->setItem(row, 0, name);
        soundGrid->setItem(row, 1, new QTableWidgetItem);
    }
    soundGrid->resizeColumnToContents(0);
    // Starts on row 0's sound cell so Play and Browse have a row at once.
    soundGrid->setCurrentCell(0, 1);
    right->addWidget(soundGrid);
    auto* buttons = new QHBoxLayout;
    playButton = new QToolButton(page);
    playButton->setObjectName(QStringLiteral("PlayButton"));
    playButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    playButton->setToolTip(tr("Play the sound of the chosen row"));
    playButton->setAccessibleName(tr("Play"));
    auto* browse = new QPushButton(tr("Browse..."), page);
    browse->setObjectName(QStringLiteral("BrowseButton"));
    // Not auto-default, so the button does not become the dialog's default when focused and take
    // the Enter key.
    browse->setAutoDefault(false);
    buttons->addWidget(playButton);
    buttons->addWidget(browse);
    buttons->addStretch();
    right->addLayout(buttons);
    columns->addLayout(right, 1);
    layout->addLayout(columns);

    connect(audioGroup, &TRadioGroup::itemChanged, this, &TOptionsDlg::AudioGroupChange);
    // A user click on an audio level replays White's voice sample at the new level.
    connect(audioGroup, &TRadioGroup::itemClicked, this, [this] { VoiceComboChange(whiteVoiceCombo); });
    connect(playButton, &QToolButton::clicked, this, &TOptionsDlg::PlayRow);
    connect(browse, &QPushButton::clicked, this, &TOptionsDlg::BrowseRow);
    return page;
}

void TOptionsDlg::AudioGroupChange()
{
    // Levels 2 and 3 are the spoken choices; 0, 1 and -1 disable both voice groups.
    const int level = audioGroup->ItemIndex();
    whiteVoiceGroup->setEnabled(level >= 2);
    blackVoiceGroup->setEnabled(level >= 2);
}

// A sample of the voice at the level chosen: a rook taking on a6 with check.
void TOptionsDlg::VoiceComboChange(QComboBox* combo)
{
    // The queue is cleared even when nothing is played after, such as when none is picked.
    if (hooks.clearSoundQueue) {
        hooks.clearSoundQueue();
    }
    const QString voice = combo->currentData().toString();
    // Index 0 is the none entry, so no sample; a level of -1 is clamped to 0.
    if (combo->currentIndex() > 0 && hooks.playVoiceSample) {
        hooks.playVoiceSample(voice, std::max(audioGroup->ItemIndex(), 0));
    }
}

void TOptionsDlg::PlayRow()
{
    // With no current row (-1) row 0 is used.
    QTableWidgetItem* item = soundGrid->item(std::max(soundGrid->currentRow(), 0), 1);
    if (item == nullptr || !hooks.playSoundItem) {
        return;
    }
    // Button off and wait cursor while the hook runs; setOverrideCursor stacks in Qt, so each set
    // here is paired with one restore.
    playButton->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hooks.playSoundItem(item->text());
    QApplication::restoreOverrideCursor();
    playButton->setEnabled(true);
}

void TOptionsDlg::BrowseRow()
{
    QTableWidgetItem* item = soundGrid->item(std::max(soundGrid->currentRow(), 0), 1);
    if (item == nullptr) {
        return;
    }
    QString chosen;
    if (hooks.chooseSoundFile) {
        // With the hook set, it alone chooses and no dialog is built here.
        chosen = hooks.chooseSoundFile(DataDir, item->text());
    } else {
        auto* openDialog = new QFileDialog(this, tr("Open"), DataDir);
        openDialog->setObjectName(QStringLiteral("OpenDialog1"));
        openDialog->setNameFilters({tr("Wave files (*.wav)"), tr("All files (*)")});
        openDialog->setFileMode(QFileDialog::ExistingFile);
        openDialog->selectFile(item->text());
        // Cancel or an empty selection leaves chosen empty.
        if (openDialog->exec() == QDialog::Accepted && !openDialog->selectedFiles().isEmpty()) {
            chosen = openDialog->selectedFiles().front();
        }
        // The dialog is parented to this one, so without deleteLater each browse would leave a
        // hidden child alive until the options dialog goes.
        openDialog->deleteLater();
    }
    // An empty result keeps the cell's old text; otherwise the file and DataDir go through
    // SoundFileEntry before display.
    if (!chosen.isEmpty()) {
        item->setText(SoundFileEntry(chosen, DataDir));
    }
}

void TOptionsDlg::LoadAudio(const TOptionsRec& rec)
{
    audioGroup->SetItemIndex(rec.AudioType);
    // A negative index from FindEntry, such as for an unknown voice, falls back to 0, the none
    // entry.
    whiteVoiceCombo->setCurrentIndex(std::max(FindEntry(voices, rec.WhiteVoice), 0));
    blackVoiceCombo->setCurrentIndex(std::max(FindEntry(voices, rec.BlackVoice), 0));
    for (int row = 0; row < soundRows; ++row) {
        soundGrid->item(row, 1)->setText(rec.*eventSounds[row].second);
    }
    // Called directly so the voice groups' enabling matches the loaded level.
    AudioGroupChange();
}

void TOptionsDlg::SaveAudio(TOptionsRec& rec) const
{
    rec.AudioType = std::max(audioGroup->ItemIndex(), 0);
    rec.WhiteVoice = ChosenValue(whiteVoiceCombo);
    rec.BlackVoice = ChosenValue(blackVoiceCombo);
    for (int row = 0; row < soundRows; ++row) {
        rec.*eventSounds[row].second = soundGrid->item(row, 1)->text();
    }
}

// Left: printer font, size, style and setup; right: figure font and its character map.
QWidget* TOptionsDlg::BuildPrintPage()
{
    auto* page = new QWidget(optionsTab);
    auto* layout = new QVBoxLayout(page);
    auto* columns = new QHBoxLayout;
    QGroupBox* printGroup = MakeGroup("PrintFontGroup", tr("&Printer Font"), page);
    printFontCombo = MakeCombo(printGroup, "PrintFontCombo");
    AddNames(printFontCombo, FontFamilies());
    auto* styleRow = new QHBoxLayout;
    printSizeCombo = new QComboBox(printGroup);
    printSizeCombo->setObjectName(QStringLiteral("PrintSizeCombo"));
    printSizeCombo->setEditable(true);
    // Sizes 4 to 20 one by one, then 22 to 32 in steps of 2: 17 + 6 = 23 items. The combo is
    // editable, so any text may be typed.
    for (int size = 4; size <= 20; ++size) {
        printSizeCombo->addItem(QString::number(size));
    }
    for (int size = 22; size <= 32; size += 2) {
        printSizeCombo->addItem(QString::number(size));
    }
    styleRow->addWidget(printSizeCombo);
    printBoldBox = new QCheckBox(tr("&Bold"), printGroup);
    printBoldBox->setObjectName(QStringLiteral("PrintBoldBox"));
    printItalicBox = new QCheckBox(tr("&Italic"), printGroup);
    printItalicBox->setObjectName(QStringLiteral("PrintItalicBox"));
    styleRow->addWidget(printBoldBox);
    styleRow->addWidget(printItalicBox);
    styleRow->addStretch();
    // The group's layout must be a QBoxLayout for this cast to hold.
    static_cast<QBoxLayout*>(printGroup->layout())->addLayout(styleRow);
    printLabel = new QLabel(tr("Font Sample Text"), printGroup);
    printLabel->setObjectName(QStringLiteral("PrintLabel"));
    printLabel->setMinimumHeight(48);
    printGroup->layout()->addWidget(printLabel);
    printFixedBox
        = AddCheckBox(printGroup, "PrintFixedBox", tr("Fixed width font for moves list in column format"));
    auto* setup = new QPushButton(tr("P&rint Setup"), printGroup);
    setup->setObjectName(QStringLiteral("PrintSetupBtn"));
    setup->setAutoDefault(false);
    printGroup->layout()->addWidget(setup);
    columns->addWidget(printGroup, 1, Qt::AlignTop);

    QGroupBox* figureGroup = MakeGroup("FigureFontGroup", tr("&Figure Font"), page);
    figureFontCombo = MakeCombo(figureGroup, "FigureFontCombo");
    AddNames(figureFontCombo, FontFamilies(QStringLiteral("Chess")));
    auto* figureCaption = new QLabel(tr("Figure character set"), figureGroup);
    figureCaption->setObjectName(QStringLiteral("FigureEditLabel"));
    figureGroup->layout()->addWidget(figureCaption);
    figureEdit = new QLineEdit(figureGroup);
    figureEdit->setObjectName(QStringLiteral("FigureEdit"));
    figureEdit->setMaxLength(figureMapLength);
    figureCaption->setBuddy(figureEdit);
    figureGroup->layout()->addWidget(figureEdit);
    figureLabel = new QLabel(figureGroup);
    figureLabel->setObjectName(QStringLiteral("FigureLabel"));
    figureLabel->setMinimumHeight(64);
    figureGroup->layout()->addWidget(figureLabel);
    columns->addWidget(figureGroup, 1, Qt::AlignTop);
    layout->addLayout(columns);

    // currentTextChanged covers both picking a size and typing one.
    connect(printFontCombo, &QComboBox::currentIndexChanged, this, &TOptionsDlg::PrintLabelChange);
    connect(printSizeCombo, &QComboBox::currentTextChanged, this, &TOptionsDlg::PrintLabelChange);
    connect(printBoldBox, &QCheckBox::toggled, this, &TOptionsDlg::PrintLabelChange);
    connect(printItalicBox, &QCheckBox::toggled, this, &TOptionsDlg::PrintLabelChange);
    // The box shares the screen page's handler, as it always has.
    connect(printFixedBox, &QCheckBox::toggled, this, &TOptionsDlg::FixedBoxClick);
    connect(printFixedBox, &QCheckBox::clicked, this, &TOptionsDlg::AutoPreviewClick);
    // activated fires only on a user's choice, so LoadPrint's ChooseValue does not replace the
    // record's map with the font's stored one.
    connect(figureFontCombo, &QComboBox::activated, this, &TOptionsDlg::FigureFontChange);
    // textChanged also fires for setText in code, so LoadPrint and FigureFontChange refresh the
    // sample through it when the text differs.
    connect(figureEdit, &QLineEdit::textChanged, this, &TOptionsDlg::FigureEditChange);
    connect(setup, &QPushButton::clicked, this, [this] {
        if (hooks.printSetup) {
            hooks.printSetup();
        }
    });
    return page;
}

void TOptionsDlg::PrintLabelChange()
{
    QFont font = printLabel->font();
    if (printFontCombo->currentIndex() >= 0) {
        font.setFamily(printFontCombo->currentText());
    }
    bool ok = false;
    const int size = printSizeCombo->currentText().trimmed().toInt(&ok);
    // A size that does not parse or is 0 or less falls back to Options.PrintSize, at least 1:
    // "abc" or "0" show that size, while " 14 " trims to 14.
    font.setPointSize(ok && size > 0 ? size : std::max(Options.PrintSize, 1));
    font.setBold(printBoldBox->isChecked());
    font.setItalic(printItalicBox->isChecked());
    printLabel->setFont(font);
}

// A new figure font brings the map stored for it.
void TOptionsDlg::FigureFontChange()
{
    // With no font selected the edit keeps its text.
    if (figureFontCombo->currentIndex() < 0) {
        return;
    }
    figureEdit->setText(FigureCharMap(figureFontCombo->currentText()));
    // Called directly because setText raises no textChanged when the new map equals the old, and
    // the family must still be updated.
    FigureEditChange();
}

void TOptionsDlg::FigureEditChange()
{
    QFont font = figureLabel->font();
    if (figureFontCombo->currentIndex() >= 0) {
        font.setFamily(figureFontCombo->currentText());
    }
    font.setPointSize(18);
    figureLabel->setFont(font);
    // The sample always gets exactly figureMapLength characters: "abc" becomes "abc" followed by
    // 19 spaces.
    figureLabel->setText(FigureSample(figureEdit->text().leftJustified(figureMapLength, u' ', true)));
}

void TOptionsDlg::LoadPrint(const TOptionsRec& rec)
{
    ChooseValue(printFontCombo, rec.PrintFont);
    // On an editable combo this sets the edit text even when the size is not in the list.
    printSizeCombo->setCurrentText(QString::number(rec.PrintSize));
    printBoldBox->setChecked(rec.PrintBold);
    printItalicBox->setChecked(rec.PrintItalic);
    printFixedBox->setChecked(rec.PrintFixed);
    ChooseValue(figureFontCombo, rec.FigureFont);
    figureEdit->setText(rec.FontChars);
    // Samples are refreshed directly after all values are in.
    FigureEditChange();
    PrintLabelChange();
}

void TOptionsDlg::SavePrint(TOptionsRec& rec) const
{
    rec.PrintFont = ChosenValue(printFontCombo);
    bool ok = false;
    const int size = printSizeCombo->currentText().trimmed().toInt(&ok);
    // Text that does not parse keeps the record's size.
    if (ok) {
        rec.PrintSize = size;
    }
    rec.PrintBold = printBoldBox->isChecked();
    rec.PrintItalic = printItalicBox->isChecked();
    rec.PrintFixed = printFixedBox->isChecked();
    rec.FigureFont = ChosenValue(figureFontCombo);
    // Saved with the same padding and truncation as the preview, so FontChars always has
    // figureMapLength characters.
    rec.FontChars = figureEdit->text().leftJustified(figureMapLength, u' ', true);
}
