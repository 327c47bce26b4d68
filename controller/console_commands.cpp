#include <QApplication>

#include "console/console_interface.h"
#include "controller/main_form.h"
#include "engine/engine_interface.h"
#include "settings/options.h"

using namespace engine;

namespace {

// Undo's rule: a move to take back, not while the computer plays itself,
// and during a game in progress only when the options allow it.
bool UndoAllowed(const TGameRecord& record, TGameMode mode, TPlayKind kind, bool gameOver, bool busy)
{
    if (busy || record.CurrentPly < record.StartPly || kind == TPlayKind::AutoPlay) {
        return false;
    }
    return gameOver || mode == TGameMode::Stopped || mode == TGameMode::Analysing
        || (mode == TGameMode::Playing && !Options.PreventUndo);
}

} // namespace

// Lines wait while a command, a wait inside one or any dialog is at work,
// and for good once the window is closing.
bool TChessForm::ConsoleBusy() const
{
    return busyDepth > 0 || closing || QApplication::activeModalWidget() != nullptr;
}

void TChessForm::ConsoleNewGame()
{
    FileNewExecute();
}

void TChessForm::ConsoleQuit()
{
    ExitExecute();
}

void TChessForm::ConsoleForce()
{
    PlayBothExecute();
}

// The computer takes the side to move and starts thinking, as Play White or
// Play Black would for the other side; its rules decide whether it may.
void TChessForm::ConsoleGo()
{
    ExecuteCommand(record.SideToMove() == White ? TCommand::PlayBlack : TCommand::PlayWhite);
}

void TChessForm::ConsoleSetSearchDepth(int depth)
{
    Options.SearchDepth = depth;
}

void TChessForm::ConsoleUserMove(const QString& text)
{
    StartupAndEnterMoves(text);
}

void TChessForm::ConsoleMoveNow()
{
    StopThinkingExecute();
}

bool TChessForm::ConsoleDeclinesDraw() const
{
    return DeclinesDraw();
}

void TChessForm::ConsoleResult(const QString& word)
{
    EnterMove(word);
}

void TChessForm::ConsoleSetBoard(const QString& fen)
{
    if (CommandAllowed(TCommand::PlayEnterPosition)) {
        EnterPositionText(fen);
    }
}

void TChessForm::ConsoleTakeBack(int plies)
{
    TakeBackPlies(plies);
}

void TChessForm::ConsoleAnalyse()
{
    AnalyseExecute();
}

void TChessForm::TakeBackPlies(int plies)
{
    if (!UndoAllowed(record, gameMode, playKind, gameOver, busyDepth > 0)) {
        return;
    }
    {
        TBusy busy(*this);
        AbandonSearch();
        CancelClickMove(true);
        for (int i = 0; i < plies && record.CurrentPly >= record.StartPly; ++i) {
            if (!commands.UndoMove()) {
                break;
            }
        }
        // A game that ended goes on from the position taken back to,
        // unless its time is still up.
        if (gameOver && !TimeRemaining(0)) {
            gameOver = false;
        }
        if (playKind == TPlayKind::Unset || playKind == TPlayKind::AutoPlay) {
            playKind = TPlayKind::TwoPlayer;
        }
        lastReportedStatus = -1;
        ReportGameState(1);
        UpdateTurnStatus();
        RefreshCommands();
    }
    if (gameMode != TGameMode::Stopped) {
        if (ComputersTurn()) {
            StartNextMove();
        } else {
            SetActiveTimer();
        }
    }
}
