#include <QApplication>

#include <algorithm>

#include "console/console_interface.h"
#include "controller/main_form.h"
#include "engine/engine_interface.h"
#include "settings/options.h"

using namespace engine;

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
    // Undo's own rule, but always a ply at a time, never the whole move
    // Undo takes against the computer.
    if (!CommandAllowed(TCommand::MoveUndo)) {
        return;
    }
    GotoMove(std::max(record.StartPly, record.CurrentPly + 1 - plies), true);
}
