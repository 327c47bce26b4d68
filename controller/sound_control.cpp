#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "controller/main_form.h"
#include "settings/data_folder.h"
#include "settings/options.h"
#include "sound/narration.h"
#include "sound/pulse_sink.h"
#include "sound/read_outs.h"
#include "sound/sound_system.h"
#include "sound/sound_thread.h"
#include "view/status_panel.h"

namespace {

TChessForm::TAudioSinkFactory& SinkFactory()
{
    static TChessForm::TAudioSinkFactory factory;
    return factory;
}

std::unique_ptr<TAudioSink> MakeSink()
{
    if (SinkFactory()) {
        return SinkFactory()();
    }
    return std::make_unique<TPulseAudioSink>();
}

} // namespace

void TChessForm::SetAudioSinkFactory(TAudioSinkFactory factory)
{
    SinkFactory() = std::move(factory);
}

// The worker starts asleep; nothing is heard until a move or a read-out
// queues something.
void TChessForm::CreateSound()
{
    sound = std::make_unique<TSoundSystem>(MakeSink(), DataDir);
    sound->setIndicatorHook([this](bool visible) { statusPanel->AudioImage()->setVisible(visible); });
    sound->setWaitCursorHook([this](bool waiting) { SetBoardCursorBusy(waiting); });
    sound->LoadPlaceSound();
    soundThread = std::make_unique<TSoundThread>(*sound);
    soundThread->StartWorker();
}

// The sound playing now is heard to its end; what is still queued is not.
void TChessForm::DestroySound()
{
    if (!soundThread) {
        return;
    }
    sound->ClearSoundQueue();
    soundThread->Terminate();
    soundThread.reset();
}

// Every read-out replaces whatever was still to be said: the user asked for
// this one now.
void TChessForm::SpeakExecute(TCommand command)
{
    const int index = static_cast<int>(command);
    ReadSetupBoard();
    sound->ClearSoundQueue();
    if (command == TCommand::SpeakMove) {
        SpeakMove(*sound, record, lastReportedStatus < 0 ? 0 : lastReportedStatus);
    } else if (index >= static_cast<int>(TCommand::SpeakRank1)
        && index <= static_cast<int>(TCommand::SpeakRank8)) {
        SpeakRank(*sound, record, index - static_cast<int>(TCommand::SpeakRank1) + 1);
    } else if (index >= static_cast<int>(TCommand::SpeakFileA)
        && index <= static_cast<int>(TCommand::SpeakFileH)) {
        SpeakFile(*sound, record, index - static_cast<int>(TCommand::SpeakFileA) + 1);
    } else if (command == TCommand::SpeakWhite || command == TCommand::SpeakBlack) {
        SpeakSide(*sound, record, command == TCommand::SpeakWhite ? engine::White : engine::Black);
    } else if (command == TCommand::SpeakStatus) {
        SpeakStatus(*sound, record);
    }
}

// In set-up the pieces on the board are not yet the game's: the read-outs
// tell what the user has put there.
void TChessForm::ReadSetupBoard()
{
    if (gameMode == TGameMode::BoardSetup) {
        SetupCurrentBoard();
    }
}

void TChessForm::SpeakMoveCursor()
{
    ReadSetupBoard();
    if (board->MoveCursorVisible()) {
        SpeakSquare(*sound, record, board->MoveCursorSquare());
        Announce(AnnouncedSquare(board->MoveCursorSquare()));
    }
}

void TChessForm::PlayPlaceSound()
{
    sound->PlayPlaceSound(Options.AudioType);
}

void TChessForm::NarrateGameState(int level, int status)
{
    NarrateNewState(*sound, level, record, status);
}

void TChessForm::WaitForSpeech()
{
    sound->WaitForSpeech();
}
