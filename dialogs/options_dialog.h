#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>

#include "dialogs/options_lists.h"
#include "settings/options.h"

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTabWidget;
class QToolButton;
class TRadioGroup;
class TSampleBackground;
class TShapeSample;
class TSliderGroup;

// What the dialog needs of the main window, which it must not know.
struct TOptionsDlgHooks {
    // Puts the live Options into effect on the window for a preview: the
    // language file, the look of the board and panels, the strength. The
    // dialog has put its controls into Options before and restores them after.
    std::function<void()> applyOptions;
    std::function<void()> clearSoundQueue;
    // Plays one sound item (a file name or an alert code) to its end.
    std::function<void(const QString& item)> playSoundItem;
    // Speaks the sample move in the voice folder's name at the audio level.
    std::function<void(const QString& voice, int level)> playVoiceSample;
    // The window's printer set-up dialog.
    std::function<void()> printSetup;
    // Choosers; tests answer in place of the common dialogs. Empty means
    // the usual dialog.
    std::function<std::optional<QColor>(const QColor& current)> chooseColour;
    std::function<QString(const QString& folder, const QString& fileName)> chooseSoundFile;
};

// "Options": a copy of every user option on eight pages, tried out on the
// board with Preview, reset a page at a time with Defaults, set to a playing
// level with the three presets. Whoever runs the dialog loads it from
// Options, and on OK saves it back and puts it into effect.
class TOptionsDlg : public QDialog {
    Q_OBJECT

public:
    enum TPage { TimePage, StrengthPage, DisplayPage, PiecesPage, BoardPage, TextPage, AudioPage, PrintPage };
    static constexpr int PageCount = 8;
    static constexpr int HelpContext = 5400;

    explicit TOptionsDlg(TOptionsDlgHooks hooks, QWidget* parent = nullptr);

    // Every control from the record; no preview is made while loading.
    void LoadControls(const TOptionsRec& rec);
    // Every field the dialog edits from the controls; the others are kept.
    void SaveControls(TOptionsRec& rec) const;
    // The labels that come from numbered messages, in the current language.
    void SetLanguageLabels();

    // The help context of the page on show (the dialog's own before any).
    int HelpContextNow() const { return helpContext; }
    // A preview has been made since the dialog opened.
    bool Previewed() const { return previewed; }

    QTabWidget* Tabs() const { return optionsTab; }
    QWidget* Page(TPage page) const;
    QPushButton* PreviewButton() const { return previewBtn; }

    // The buttons' work, also for tests.
    void PreviewBtnClick();
    void DefaultsBtnClick();
    void AutoPreviewClick();

private:
    using TPresetRoutine = void (*)(TOptionsRec&);

    void BuildButtons();
    void ApplyToPage(TPresetRoutine routine);
    void OptionsTabChange(int page);
    void HideOtherPages();
    void PlayRow();
    void BrowseRow();

    // Time page (options_time_page.cpp).
    struct TSideControls {
        TRadioGroup* group = nullptr;
        QWidget* fieldBox = nullptr;
        QGridLayout* fieldGrid = nullptr;
        QLineEdit* game = nullptr;
        QLineEdit* turn = nullptr;
        QLineEdit* hour = nullptr;
        QLineEdit* sand = nullptr;
        QLabel* interval = nullptr;
        QLabel* increment = nullptr;
    };
    QWidget* BuildTimePage();
    TSideControls BuildSide(QWidget* page, const char* suffix);
    void LoadTime(const TOptionsRec& rec);
    void SaveTime(TOptionsRec& rec) const;
    void LimitTypeGroupClick();
    void LimitTypeGroup2Click();
    void DifferentTimeBoxClick();
    void ArrangeSide(TSideControls& side, int kind, bool editable);
    void SynchroniseBlack();
    void TimeFieldChange(QLineEdit* field);
    void SetTimeLabels();

    // Strength and display pages (options_play_pages.cpp).
    QWidget* BuildStrengthPage();
    QWidget* BuildDisplayPage();
    void LoadStrength(const TOptionsRec& rec);
    void SaveStrength(TOptionsRec& rec) const;
    void LoadDisplay(const TOptionsRec& rec);
    void SaveDisplay(TOptionsRec& rec) const;
    void StatusBoxesChange();

    // Pieces and board pages (options_board_pages.cpp).
    QWidget* BuildPiecesPage();
    QWidget* BuildBoardPage();
    void LoadPieces(const TOptionsRec& rec);
    void SavePieces(TOptionsRec& rec) const;
    void LoadBoard(const TOptionsRec& rec);
    void SaveBoard(TOptionsRec& rec) const;
    void PiecesComboChange();
    void ShowPiecesPicture();
    void TextureComboChange();
    void ColourButtonClick(int button);
    void SetSampleColours(const TOptionsRec& rec);

    // Text, audio and print pages (options_text_pages.cpp).
    QWidget* BuildTextPage();
    QWidget* BuildAudioPage();
    QWidget* BuildPrintPage();
    void LoadText(const TOptionsRec& rec);
    void SaveText(TOptionsRec& rec) const;
    void LoadAudio(const TOptionsRec& rec);
    void SaveAudio(TOptionsRec& rec) const;
    void LoadPrint(const TOptionsRec& rec);
    void SavePrint(TOptionsRec& rec) const;
    void FixedBoxClick();
    void TextTypeGroupChange();
    void AudioGroupChange();
    void VoiceComboChange(QComboBox* combo);
    void PrintLabelChange();
    void FigureFontChange();
    void FigureEditChange();

    TOptionsDlgHooks hooks;
    bool loading = false;
    bool previewed = false;
    int helpContext = HelpContext;

    QTabWidget* optionsTab = nullptr;
    std::array<QWidget*, PageCount> pages {};
    std::array<QCheckBox*, PageCount> storeBoxes {};
    QPushButton* previewBtn = nullptr;

    // Time.
    TSideControls white;
    TSideControls black;
    QCheckBox* differentTimeBox = nullptr;

    // Strength.
    TRadioGroup* userLimitGroup = nullptr;
    QCheckBox* pressBox = nullptr;
    QCheckBox* openingLibBox = nullptr;
    QCheckBox* thinkAheadBox = nullptr;
    QCheckBox* touchMoveBox = nullptr;
    QCheckBox* preventUndoBox = nullptr;
    QCheckBox* freezeCoversBox = nullptr;
    QCheckBox* freezeMinimizeBox = nullptr;
    QCheckBox* promoteBox = nullptr;
    QCheckBox* resignBox = nullptr;
    QCheckBox* drawBox = nullptr;
    QCheckBox* validateBoardBox = nullptr;
    TSliderGroup* searchGroup = nullptr;

    // Display.
    TRadioGroup* buttonsGroup = nullptr;
    QCheckBox* showStatusBox = nullptr;
    QCheckBox* analogueBox = nullptr;
    QCheckBox* digitalBox = nullptr;
    QCheckBox* hundredthsBox = nullptr;
    QCheckBox* commentBox = nullptr;
    QCheckBox* workingBox = nullptr;
    QCheckBox* narrationBox = nullptr;
    QCheckBox* ecoBox = nullptr;
    QCheckBox* showTakenBox = nullptr;
    QCheckBox* sortTakenBox = nullptr;
    QCheckBox* showLabelsBox = nullptr;
    QCheckBox* showPlayersBox = nullptr;
    TSliderGroup* edgeSizeGroup = nullptr;
    TSliderGroup* refreshGroup = nullptr;

    // Pieces.
    TListEntries pieceSets;
    QComboBox* piecesCombo = nullptr;
    QLabel* piecesImage = nullptr;
    QImage piecesPicture;
    QCheckBox* scaleBox = nullptr;
    QCheckBox* captionsBox = nullptr;
    TSliderGroup* speedGroup = nullptr;
    QCheckBox* openToEndBox = nullptr;
    QCheckBox* fastOpenBox = nullptr;
    QCheckBox* fastUndoBox = nullptr;
    QCheckBox* fastRedoBox = nullptr;
    QCheckBox* dragPiecesBox = nullptr;
    QCheckBox* twoClickBox = nullptr;
    QCheckBox* moveCursorBox = nullptr;
    QCheckBox* reduceFlickerBox = nullptr;
    QCheckBox* doubleBufferedBox = nullptr;
    TSliderGroup* delayGroup = nullptr;

    // Board.
    QCheckBox* attacksBox = nullptr;
    QCheckBox* jeopardiesBox = nullptr;
    QCheckBox* pieceHintsBox = nullptr;
    QCheckBox* squareHintsBox = nullptr;
    QCheckBox* moveMarkerBox = nullptr;
    TSliderGroup* squareSizeGroup = nullptr;
    TSliderGroup* borderSizeGroup = nullptr;
    TListEntries textures;
    QComboBox* textureCombo = nullptr;
    TSampleBackground* background = nullptr;
    TShapeSample* whiteSquareShape = nullptr;
    TShapeSample* blackSquareShape = nullptr;
    TShapeSample* attackShape = nullptr;
    TShapeSample* jeopardyShape = nullptr;
    TShapeSample* markerLine = nullptr;

    // Text.
    QComboBox* screenFontCombo = nullptr;
    QLabel* fontLabel = nullptr;
    QCheckBox* fixedBox = nullptr;
    QLabel* fixedLabel = nullptr;
    TRadioGroup* notationGroup = nullptr;
    TListEntries languages;
    QComboBox* languageCombo = nullptr;
    TRadioGroup* textTypeGroup = nullptr;
    QGroupBox* customTextGroup = nullptr;
    // White, Black, then King to Pawn.
    std::array<QLineEdit*, 8> letterEdits {};
    std::array<QLabel*, 8> letterLabels {};

    // Audio.
    TRadioGroup* audioGroup = nullptr;
    TListEntries voices;
    QGroupBox* whiteVoiceGroup = nullptr;
    QGroupBox* blackVoiceGroup = nullptr;
    QComboBox* whiteVoiceCombo = nullptr;
    QComboBox* blackVoiceCombo = nullptr;
    QTableWidget* soundGrid = nullptr;
    QToolButton* playButton = nullptr;

    // Print.
    QComboBox* printFontCombo = nullptr;
    QLabel* printLabel = nullptr;
    QComboBox* printSizeCombo = nullptr;
    QCheckBox* printBoldBox = nullptr;
    QCheckBox* printItalicBox = nullptr;
    QCheckBox* printFixedBox = nullptr;
    QComboBox* figureFontCombo = nullptr;
    QLineEdit* figureEdit = nullptr;
    QLabel* figureLabel = nullptr;
};
