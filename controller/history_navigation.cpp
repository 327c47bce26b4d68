#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScopedValueRollback>

#include "controller/main_form.h"
#include "engine/engine_interface.h"
#include "settings/options.h"
#include "view/board_panel.h"
#include "view/move_list.h"
#include "view/status_panel.h"

#include <algorithm>

// Steps through the game record: undo and redo, the whole-move keys, undo
// all and redo all with their bookmarks, the move list's choice, replaying
// the last move and the marks on the record.

namespace {

constexpr int ReplayPauseMs = 350;

bool Replaying(TGameMode mode)
{
    return mode == TGameMode::Loading || mode == TGameMode::QuickReplay;
}

// The user plays one side and it is the user's turn.
bool PlayingAgainstComputer(const TChessForm& form)
{
    const bool oneSide = form.PlayKind() == TPlayKind::UserWhite || form.PlayKind() == TPlayKind::UserBlack;
    return oneSide && form.GameMode() == TGameMode::Playing && !form.ComputersTurn();
}

// Two plies when asked and there are two, else one.
void StepBack(TChessForm& form, bool wholeMove)
{
    const TGameRecord& record = form.Record();
    if (wholeMove && record.CurrentPly >= record.StartPly + 1) {
        form.GotoMove(record.CurrentPly - 1);
    } else if (record.CurrentPly >= record.StartPly) {
        form.GotoMove(record.CurrentPly);
    }
}

void StepForward(TChessForm& form, bool wholeMove)
{
    const TGameRecord& record = form.Record();
    if (wholeMove && record.EndPly - 3 >= record.CurrentPly) {
        form.GotoMove(record.CurrentPly + 3);
    } else if (record.EndPly - 2 >= record.CurrentPly) {
        form.GotoMove(record.CurrentPly + 2);
    }
}

} // namespace

void TChessForm::BuildMoveMenu()
{
    struct Entry {
        TCommand command;
        const char* caption;
        QKeySequence key;
    };
    const Entry entries[] = {
        {TCommand::MoveUndo, "&Undo", Qt::ALT | Qt::Key_U},
        {TCommand::MoveRedo, "&Redo", Qt::ALT | Qt::Key_R},
        {TCommand::MoveUndoAll, "Un&do All", Qt::ALT | Qt::Key_D},
        {TCommand::MoveRedoAll, "Redo Al&l", Qt::ALT | Qt::Key_L},
        {TCommand::MoveReplay, "Repla&y", Qt::ALT | Qt::Key_Y},
        {TCommand::MoveBookmark, "&Bookmark", {}},
        {TCommand::ReviewGame, "Re&view Game...", Qt::CTRL | Qt::SHIFT | Qt::Key_R},
    };
    QMenu* menu = menuBar()->addMenu(tr("&Move"));
    menu->setObjectName(QStringLiteral("MoveMenu"));
    for (const Entry& entry : entries) {
        if (entry.command == TCommand::MoveReplay || entry.command == TCommand::ReviewGame) {
            menu->addSeparator();
        }
        AddCommandAction(entry.command, menu->addAction(tr(entry.caption)), entry.key);
    }
}

// A finished game stops; a running one is unfrozen and its clock handed to
// the side to move. Other modes keep going as they are.
void TChessForm::ReactivateGame()
{
    if (gameOver) {
        CancelClickMove(false);
        SetGameMode(TGameMode::Stopped);
        ResetFreeze();
    } else if (gameMode == TGameMode::Playing || gameMode == TGameMode::QuickHint) {
        ActivateGame();
    } else {
        CancelClickMove(false);
        ResetFreeze();
    }
}

void TChessForm::GotoMove(int ply, bool quick)
{
    TBusy busy(*this);
    const QScopedValueRollback jump(jumping, true);
    if (Options.ShowStatus && statusPanel->MoveList()->isVisible()) {
        statusPanel->MoveList()->setFocus(Qt::OtherFocusReason);
    }
    // The engine must be still before it takes moves back.
    AbandonSearch();
    ReactivateGame();
    const TGameMode resumed = gameMode;
    SetStopThinkingEnabled(true);
    if (quick || Options.FastUndo) {
        gameMode = TGameMode::QuickReplay;
    }
    bool first = true;
    while (record.CurrentPly >= ply && !closing) {
        if (!first && !Replaying(gameMode)) {
            MoveDelayPause();
        }
        first = false;
        if (!commands.UndoMove()) {
            break;
        }
    }
    // Esc during slow steps back asks for the rest at once.
    const bool hurried = gameMode == TGameMode::QuickReplay && !quick && !Options.FastUndo;
    gameMode = quick || hurried || Options.FastRedo ? TGameMode::QuickReplay : resumed;
    while (record.CurrentPly < ply - 1 && !closing) {
        if (!first && !Replaying(gameMode)) {
            MoveDelayPause();
        }
        first = false;
        if (!commands.RedoMove()) {
            break;
        }
    }
    // A game the steps ended stays stopped.
    gameMode = gameOver ? TGameMode::Stopped : resumed;
    RefreshBoard();
    UpdateTurnStatus();
    ReportGameState(1);
    ShowMessageLine();
    SetStopThinkingEnabled(false);
    FocusGrid();
    if (gameMode == TGameMode::Analysing) {
        StartComputerMove();
    } else if (gameMode != TGameMode::Stopped && !gameOver) {
        if (ComputersTurn()) {
            StartNextMove();
        } else {
            SetActiveTimer();
        }
    }
    RefreshCommands();
}

// Against the computer the user's own move is the one to take back and
// redo, so Undo and Redo go two plies at a time there; Up and Down always
// go a whole move.
void TChessForm::MoveUndoExecute()
{
    if (CommandAllowed(TCommand::MoveUndo)) {
        StepBack(*this, PlayingAgainstComputer(*this));
    }
}

void TChessForm::MoveRedoExecute()
{
    if (CommandAllowed(TCommand::MoveRedo)) {
        StepForward(*this, PlayingAgainstComputer(*this));
    }
}

void TChessForm::Undo2Click()
{
    if (CommandAllowed(TCommand::MoveUndo)) {
        StepBack(*this, true);
    }
}

void TChessForm::Redo2Click()
{
    if (CommandAllowed(TCommand::MoveRedo)) {
        StepForward(*this, true);
    }
}

// Back to the nearest bookmarked position before the one shown, or to the
// start.
void TChessForm::MoveUndoAllExecute()
{
    if (!CommandAllowed(TCommand::MoveUndoAll)) {
        return;
    }
    int target = record.StartPly;
    for (int i = record.CurrentPly; i >= record.StartPly + 1; --i) {
        if (record.IsBookmarked(i - 1)) {
            target = i;
            break;
        }
    }
    GotoMove(target);
}

// On to the next bookmarked position, or to the end.
void TChessForm::MoveRedoAllExecute()
{
    if (!CommandAllowed(TCommand::MoveRedoAll)) {
        return;
    }
    int target = record.EndPly;
    for (int i = record.CurrentPly + 2; i <= record.EndPly; ++i) {
        if (record.IsBookmarked(i - 1)) {
            target = i;
            break;
        }
    }
    GotoMove(target);
}

// The last move slides again: taken back at once, then played after a
// moment.
void TChessForm::MoveReplayExecute()
{
    if (!CommandAllowed(TCommand::MoveReplay)) {
        return;
    }
    TBusy busy(*this);
    AbandonSearch();
    ReactivateGame();
    const TGameMode before = gameMode;
    gameMode = TGameMode::QuickReplay;
    const bool undone = commands.UndoMove();
    gameMode = before;
    RefreshBoard();
    if (undone) {
        RefreshPause(ReplayPauseMs);
        commands.RedoMove();
    }
    if (gameOver) {
        gameMode = TGameMode::Stopped;
    }
    UpdateTurnStatus();
    FocusGrid();
    if (gameMode != TGameMode::Stopped) {
        StartNextMove();
    }
    RefreshCommands();
}

// Each key acts through its command, so it does nothing where the command
// is disabled.
void TChessForm::HistoryKeyPress(int key)
{
    switch (key) {
    case Qt::Key_Up:
        Undo2Click();
        break;
    case Qt::Key_Down:
        Redo2Click();
        break;
    case Qt::Key_Left:
        MoveUndoExecute();
        break;
    case Qt::Key_Right:
        MoveRedoExecute();
        break;
    case Qt::Key_Home:
        MoveUndoAllExecute();
        break;
    case Qt::Key_End:
        MoveRedoAllExecute();
        break;
    default:
        break;
    }
}

void TChessForm::MoveBookmarkExecute()
{
    if (CommandAllowed(TCommand::MoveBookmark)) {
        commands.FlipBookmark();
    }
}

// The chosen move is the next one to be played: the board shows the
// position before it. Only where a step back or forward may be taken.
void TChessForm::DrawGridMouseUp(int ply)
{
    const bool modeAllows = gameMode == TGameMode::Stopped || gameMode == TGameMode::Playing
        || gameMode == TGameMode::Analysing;
    if (busyDepth > 0 || !modeAllows || playKind == TPlayKind::AutoPlay || TimeRemaining(0)) {
        FocusGrid();
        return;
    }
    const int target = std::clamp(ply, record.StartPly, record.EndPly);
    const bool back = record.CurrentPly >= target && CommandAllowed(TCommand::MoveUndo);
    const bool forward = record.CurrentPly + 1 < target && CommandAllowed(TCommand::MoveRedo);
    if (back || forward) {
        GotoMove(target);
    }
    FocusGrid();
}

void TChessForm::FocusGrid()
{
    TMoveGrid* list = statusPanel->MoveList();
    list->Refresh();
    // What is being typed for the position shown stays in the box.
    commands.StoreComment(false);
    SetCommentText(commands.CurrentComment());
    if (CommentText().isEmpty() && Options.ShowStatus && list->isVisible()
        && !statusPanel->CommentMemo()->hasFocus()) {
        list->setFocus(Qt::OtherFocusReason);
    }
}

// After a step back the game goes on from the earlier position: a finished
// game is open again unless a clock has run out.
void TChessForm::MoveRetracted(const engine::MoveRecord& move)
{
    if (gameMode != TGameMode::Loading) {
        board->BoardRetractMove(move);
        if (!shownImage) {
            board->DebugBoard();
        }
    }
    undoRefused = redoRefused = false;
    if (shownImage) {
        RefreshCommands();
        return;
    }
    board->setCursor(Qt::ArrowCursor);
    gameOver = gameOver && TimeRemaining(0);
    if (playKind == TPlayKind::Unset || playKind == TPlayKind::AutoPlay) {
        playKind = TPlayKind::TwoPlayer;
    }
    ReportGameState(1);
    statusPanel->ValueLabel()->clear();
    statusPanel->BestLineLabel()->clear();
    RefreshCommands();
}

void TChessForm::SetUndoEnabled(bool enabled)
{
    undoRefused = !enabled;
    board->DebugBoard();
    RefreshCommands();
}

void TChessForm::SetRedoEnabled(bool enabled)
{
    redoRefused = !enabled;
    board->DebugBoard();
    RefreshCommands();
}
