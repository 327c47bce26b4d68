/*
 * Builds the eight-page options dialog, copies an options record into its controls and back, and
 * runs the Preview, Defaults and Help buttons. The constructor asks each page builder for its
 * page, adds a store box to each, and registers it as a tab. LoadControls and SaveControls call
 * every page's Load and Save pair and then copy the store boxes. Preview and Defaults both go
 * through SaveControls and LoadControls. While a screen reader is in use, controls of the pages
 * not on show are hidden on every tab change.
 */
#include "dialogs/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dialogs/dialog_help.h"
#include "dialogs/form_translation.h"
#include "dialogs/options_widgets.h"
#include "settings/messages.h"

#include <algorithm>
#include <utility>

namespace {

// One row per page, indexed by TPage. The defaults routine is what DefaultsBtnClick passes to
// ApplyToPage for the page on show.
struct TPageInfo {
    const char* name;
    const char* caption;
    const char* storeBox;
    int helpContext;
    void (*defaults)(TOptionsRec&);
};

// The rows must stay in TPage order, because tab indexes, pages, storeBoxes and storeFlags are all
// looked up by the same index.
constexpr TPageInfo pageInfo[TOptionsDlg::PageCount] = {
    {"TimeSheet", "Time", "StoreSettingsBox_Time", 5401, SetTimeDefaults},
    {"StrengthSheet", "Strength", "StoreSettingsBox_Strength", 5402, SetStrengthDefaults},
    {"DisplaySheet", "Display", "StoreSettingsBox_Display", 5403, SetDisplayDefaults},
    {"PiecesSheet", "Pieces", "StoreSettingsBox_Pieces", 5404, SetPiecesDefaults},
    {"BoardSheet", "Board", "StoreSettingsBox_Board", 5405, SetBoardDefaults},
    {"TextSheet", "Text", "StoreSettingsBox_Text", 5406, SetTextDefaults},
    {"AudioSheet", "Audio", "StoreSettingsBox_Audio", 5407, SetAudioDefaults},
    {"PrintSheet", "Print", "StoreSettingsBox_Print", 5408, SetPrintDefaults},
};

// The store flags in page order.
constexpr bool TOptionsRec::*storeFlags[TOptionsDlg::PageCount] = {&TOptionsRec::StoreTime,
    &TOptionsRec::StoreStrength, &TOptionsRec::StoreDisplay, &TOptionsRec::StorePieces,
    &TOptionsRec::StoreBoard, &TOptionsRec::StoreText, &TOptionsRec::StoreAudio, &TOptionsRec::StorePrint};

// Marks the controls hidden for a screen reader, so only those are shown again.
constexpr char hiddenForReader[] = "hiddenForReader";

} // namespace

TOptionsDlg::TOptionsDlg(TOptionsDlgHooks dialogHooks, QWidget* parent)
    : QDialog(parent)
    , hooks(std::move(dialogHooks))
{
    setObjectName(QStringLiteral("OptionsDlg"));
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);
    optionsTab = new QTabWidget(this);
    optionsTab->setObjectName(QStringLiteral("OptionsTab"));
    layout->addWidget(optionsTab);

    // A braced list is built in order, so the pages are made in page order.
    QWidget* const built[PageCount] = {BuildTimePage(), BuildStrengthPage(), BuildDisplayPage(),
        BuildPiecesPage(), BuildBoardPage(), BuildTextPage(), BuildAudioPage(), BuildPrintPage()};
    for (int i = 0; i < PageCount; ++i) {
        QWidget* page = built[i];
        page->setObjectName(QLatin1String(pageInfo[i].name));
        // Every page ends with its own "store with saved games" box.
        storeBoxes[i] = new QCheckBox(tr("Store settings with saved games"), page);
        storeBoxes[i]->setObjectName(QLatin1String(pageInfo[i].storeBox));
        // Every page builder must give its page a QBoxLayout, or this cast is invalid. The stretch
        // added before the box keeps the box at the foot of the page.
        static_cast<QBoxLayout*>(page->layout())->addStretch();
        page->layout()->addWidget(storeBoxes[i]);
        pages[i] = page;
        // Tabs are added in page order, so a tab index is also a page index for OptionsTabChange,
        // DefaultsBtnClick and the Help button.
        optionsTab->addTab(page, tr(pageInfo[i].caption));
    }
    BuildButtons();
    connect(optionsTab, &QTabWidget::currentChanged, this, &TOptionsDlg::OptionsTabChange);
    TranslateForm(this);
    // The first addTab already made this tab current, before currentChanged was connected, so
    // OptionsTabChange does not run here. That is why the screen-reader hiding is called directly
    // below.
    optionsTab->setCurrentIndex(TimePage);
    if (Options.ScreenReader) {
        HideOtherPages();
    }
}

void TOptionsDlg::BuildButtons()
{
    auto* row = new QHBoxLayout;
    const auto add = [this, row](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        row->addWidget(button);
        return button;
    };
    row->addStretch();
    QPushButton* ok = add("OKBtn", tr("&OK"));
    ok->setDefault(true);
    QPushButton* cancel = add("CancelBtn", tr("Cancel"));
    previewBtn = add("PreviewBtn", tr("&Preview"));
    // Preview stays disabled until AutoPreviewClick enables it after a change made while automatic
    // preview is off.
    previewBtn->setEnabled(false);
    QPushButton* defaults = add("DefaultsBtn", tr("&Defaults"));
    QPushButton* help = add("HelpBtn", tr("&Help"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(previewBtn, &QPushButton::clicked, this, &TOptionsDlg::PreviewBtnClick);
    connect(defaults, &QPushButton::clicked, this, &TOptionsDlg::DefaultsBtnClick);
    // The page on show has the help the user is after, from the first page on.
    connect(help, &QPushButton::clicked, this,
        [this] { ShowDialogHelp(pageInfo[std::max(optionsTab->currentIndex(), 0)].helpContext); });
    // layout() is the QVBoxLayout made in the constructor, so the button row sits under the tabs.
    // This must run after that layout exists.
    static_cast<QBoxLayout*>(layout())->addLayout(row);
}

QWidget* TOptionsDlg::Page(TPage page) const
{
    return pages[page];
}

void TOptionsDlg::LoadControls(const TOptionsRec& rec)
{
    // The old flag is restored afterwards, not cleared, so a nested load does not end the outer
    // one's guard early.
    const bool wasLoading = std::exchange(loading, true);
    LoadTime(rec);
    LoadStrength(rec);
    LoadDisplay(rec);
    LoadPieces(rec);
    LoadBoard(rec);
    LoadText(rec);
    LoadAudio(rec);
    LoadPrint(rec);
    for (int i = 0; i < PageCount; ++i) {
        storeBoxes[i]->setChecked(rec.*storeFlags[i]);
    }
    loading = wasLoading;
}

void TOptionsDlg::SaveControls(TOptionsRec& rec) const
{
    SaveTime(rec);
    SaveStrength(rec);
    SaveDisplay(rec);
    SavePieces(rec);
    SaveBoard(rec);
    SaveText(rec);
    SaveAudio(rec);
    SavePrint(rec);
    for (int i = 0; i < PageCount; ++i) {
        rec.*storeFlags[i] = storeBoxes[i]->isChecked();
    }
}

void TOptionsDlg::SetLanguageLabels()
{
    SetTimeLabels();
    for (std::size_t i = 0; i < letterLabels.size(); ++i) {
        // Colours are messages 2001 and 2002, the pieces 2004 to 2009.
        const int number = i < 2 ? 2001 + static_cast<int>(i) : 2002 + static_cast<int>(i);
        letterLabels[i]->setText(MessageText(number));
    }
    // Each slider's value text is rebuilt, because its unit words also come from numbered
    // messages.
    for (TSliderGroup* slider : findChildren<TSliderGroup*>()) {
        slider->RefreshLabel();
    }
}

// Tries the controls out on the window and takes them back at once:
// Options itself never keeps previewed values.
void TOptionsDlg::PreviewBtnClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TOptionsRec kept;
    CopyOptions(Options, kept);
    {
        // The guards run in reverse order, even if applyOptions throws: the cursor is restored
        // first, then Options gets its kept values back.
        const auto restore = qScopeGuard([&kept] { CopyOptions(kept, Options); });
        const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        SaveControls(Options);
        if (hooks.applyOptions) {
            hooks.applyOptions();
        }
        // This runs while Options still holds the previewed values, so the labels read their
        // messages as applyOptions left them, and they keep that wording after the restore.
        SetLanguageLabels();
    }
    previewed = true;
    // Preview stays disabled until the next change re-enables it through AutoPreviewClick.
    previewBtn->setEnabled(false);
    raise();
    activateWindow();
}

void TOptionsDlg::AutoPreviewClick()
{
    // LoadControls sets this flag, so reloading controls never sets off a preview or enables the
    // Preview button.
    if (loading) {
        return;
    }
    if (Options.AutoPreview) {
        PreviewBtnClick();
    } else {
        previewBtn->setEnabled(true);
    }
}

void TOptionsDlg::DefaultsBtnClick()
{
    ApplyToPage(pageInfo[optionsTab->currentIndex()].defaults);
}

// The controls go through a scratch record so the routine sees the whole
// of it; only the fields the routine changes come back different.
void TOptionsDlg::ApplyToPage(TPresetRoutine routine)
{
    TOptionsRec scratch;
    CopyOptions(Options, scratch);
    SaveControls(scratch);
    routine(scratch);
    LoadControls(scratch);
    AutoPreviewClick();
}

void TOptionsDlg::OptionsTabChange(int page)
{
    if (hooks.clearSoundQueue) {
        hooks.clearSoundQueue();
    }
    // A negative index, when no tab is current, falls back to the dialog's own help context.
    helpContext = page >= 0 && page < PageCount ? pageInfo[page].helpContext : HelpContext;
    if (Options.ScreenReader) {
        HideOtherPages();
    }
}

// A screen reader walks every control it can find: those of the pages not
// on show are hidden outright, not merely covered.
void TOptionsDlg::HideOtherPages()
{
    const int current = optionsTab->currentIndex();
    for (int i = 0; i < PageCount; ++i) {
        for (QWidget* child : pages[i]->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only children that are visible now get the mark. A child hidden for some other
            // reason is therefore not shown again when its page comes back.
            if (i != current && !child->isHidden()) {
                child->setProperty(hiddenForReader, true);
                child->hide();
            } else if (i == current && child->property(hiddenForReader).toBool()) {
                child->setProperty(hiddenForReader, false);
                child->show();
            }
        }
    }
}
