#include <QPushButton>

#include "controller/main_form.h"
#include "dialogs/options_dialog.h"
#include "settings/data_folder.h"
#include "settings/language_file.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "sound/narration.h"
#include "sound/sound_system.h"

using namespace engine;

void TChessForm::PlayOptionsExecute()
{
    if (!CommandAllowed(TCommand::PlayOptions) || optionsOpen) {
        return;
    }
    optionsOpen = true;
    RefreshCommands();
    DoAutoFreeze();
    ShowOptionsDialog();
    UndoAutoFreeze();
    optionsOpen = false;
    RefreshCommands();
}

void TChessForm::ShowOptionsDialog()
{
    // A game that ended on time may go on if the new limits give it time.
    const bool ranOutOfTime = gameOver && lastReportedStatus == StatusFlagFallen && TimeRemaining(0);
    TOptionsDlgHooks hooks;
    hooks.applyOptions = [this] {
        // The previewed look is seen without the freeze's cover, then the
        // game is frozen again as the previewed options say.
        const bool wasAutoFrozen = autoFrozen;
        UndoAutoFreeze();
        SetLanguageFile(LanguageFileName());
        EffectOptions();
        if (wasAutoFrozen) {
            DoAutoFreeze();
        }
    };
    hooks.clearSoundQueue = [this] { sound->ClearSoundQueue(); };
    hooks.playSoundItem = [this](const QString& item) { sound->PlaySoundItem(item); };
    hooks.playVoiceSample = [this](const QString& voice, int level) { PlayVoiceSample(voice, level); };
    hooks.printSetup = [this] { FilePrintSetupExecute(); };

    TOptionsDlg dialog(std::move(hooks), this);
    dialog.LoadControls(Options);
    dialog.SetLanguageLabels();
    dialog.PreviewButton()->setEnabled(false);
    const bool accepted = (optionsRunner ? optionsRunner(dialog) : dialog.exec()) == QDialog::Accepted;
    sound->ClearSoundQueue();
    if (accepted) {
        dialog.SaveControls(Options);
        sound->LoadPlaceSound();
    }
    // After a preview the window shows the options again as they now stand.
    if (accepted || dialog.Previewed()) {
        SetLanguageFile(LanguageFileName());
        EffectOptions();
    }
    if (!accepted) {
        return;
    }
    // The screen saver's configuration keeps what it was given in its own file.
    if (appMode == TAppMode::Normal || appMode == TAppMode::SaverConfig) {
        WriteSettings();
    }
    if (ranOutOfTime && !TimeRemaining(0)) {
        gameOver = false;
        lastReportedStatus = -1;
        ReportGameState(1);
        UpdateGameOver();
    }
}

void TChessForm::PlayVoiceSample(const QString& voice, int level)
{
    sound->ClearSoundQueue();
    if (voice.isEmpty() || voice.compare(u"(none)", Qt::CaseInsensitive) == 0) {
        return;
    }
    sound->CurrentVoiceFolder = DataDir + QStringLiteral("voices/") + voice + u'/';
    MoveRecord sample {};
    sample.Piece = Rook;
    sample.Origin = {1, 3};
    sample.Destination = {1, 6};
    sample.Captures = 1;
    sample.CapturedKind = Bishop;
    sample.Status = StatusCheck;
    // In the colour of the side that made the last move.
    const Colour mover = Other(Colour(record.SideToMove()));
    NarrateMove(*sound, level, sample, mover);
    if (level >= 2) {
        sound->QueuePhrase(QStringLiteral("check"));
    } else if (level == 1) {
        sound->QueueSound(Options.CheckSound);
    }
}
