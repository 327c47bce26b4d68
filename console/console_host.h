#pragma once

#include <QString>

// What the console's command words ask of the main window. Each operation
// is the one a menu command, the move entry or the set-up dialog carries
// out, with the same rules: what the menu may not do now, the console may
// not either, and it is then left undone without a word.
class TConsoleHost {
public:
    virtual ~TConsoleHost() = default;

    // A command, a wait or a dialog is at work: lines wait their turn.
    virtual bool ConsoleBusy() const = 0;

    // New, Exit and Two Player.
    virtual void ConsoleNewGame() = 0;
    virtual void ConsoleQuit() = 0;
    virtual void ConsoleForce() = 0;
    // The computer takes the side to move and plays it.
    virtual void ConsoleGo() = 0;
    // The depth the next strength setting uses.
    virtual void ConsoleSetSearchDepth(int depth) = 0;
    // Starts the game when it is idle and enters the moves of the text.
    virtual void ConsoleUserMove(const QString& text) = 0;
    // Stop Thinking: the computer plays the best move it has found.
    virtual void ConsoleMoveNow() = 0;
    // Whether the computer would turn down a draw offered now.
    virtual bool ConsoleDeclinesDraw() const = 0;
    // Enters a result word ("1-0", "0-1", "1/2-1/2") as the move entry does.
    virtual void ConsoleResult(const QString& word) = 0;
    // Starts a new game from the position of a FEN.
    virtual void ConsoleSetBoard(const QString& fen) = 0;
    // Takes back that many plies, as Undo does.
    virtual void ConsoleTakeBack(int plies) = 0;
    virtual void ConsoleAnalyse() = 0;
};
