#pragma once

#include "record/game_modes.h"

#include <cstdint>

// When each of the window's commands may run, and when it shows checked.
// The menus, the tool bar, the keys and each command's own guard all ask
// here, so a command that looks disabled cannot run by another road.

enum class TCommand : std::uint8_t {
    FileNew,
    FileOpen,
    FileReopen,
    FileSave,
    FileSaveAs,
    FileExit,
    PlayBoardSetup,
    PlayClearBoard,
    PlayBoardSettings,
    PlayRotateBoard,
    PlayEnterPosition,
    PlayCopyGame,
    PlayPasteGame,
    PlayEmailGame,
    PlayGameInfo,
    PlayAutoplay,
    PlayWhite,
    PlayBlack,
    PlayTwoPlayer,
    PlayAnalyse,
    PlayFreezeGame,
    MoveEnterMove,
    // The typed-move line beside the board: as Enter Move, and in set-up
    // too, where a typed move slides a piece.
    MoveEntryLine,
    MoveComputerMove,
    MoveQuickHint,
    MoveStopThinking,
    MoveResign,
    MoveOfferDraw,
    MoveComment,
    // The read-outs of the Speak menu.
    SpeakMove,
    SpeakRank1,
    SpeakRank2,
    SpeakRank3,
    SpeakRank4,
    SpeakRank5,
    SpeakRank6,
    SpeakRank7,
    SpeakRank8,
    SpeakFileA,
    SpeakFileB,
    SpeakFileC,
    SpeakFileD,
    SpeakFileE,
    SpeakFileF,
    SpeakFileG,
    SpeakFileH,
    SpeakWhite,
    SpeakBlack,
    SpeakStatus,
    FilePrintMoves,
    FilePrintBoard,
    FilePrintSetup,
    // Going through the record, its marks, and the two ways out of it.
    MoveUndo,
    MoveRedo,
    MoveUndoAll,
    MoveRedoAll,
    MoveReplay,
    MoveBookmark,
    PlayVariation,
    PlayOpening,
    PlayOptions,
    // The Help menu.
    HelpHelp,
    HelpUsing,
    HelpIndex,
    HelpSearch,
    HelpBeginners,
    HelpRules,
    HelpTipOfTheDay,
    HelpWebSite,
    HelpAbout,
    // Every position of the game searched, its moves judged and marked.
    ReviewGame,
};

inline constexpr int CommandCount = static_cast<int>(TCommand::ReviewGame) + 1;

// The state of the game the rules look at.
struct TCommandSituation {
    TGameMode mode = TGameMode::Stopped;
    TPlayKind playKind = TPlayKind::Unset;
    int sideToMove = 0;
    bool gameOver = false;
    // A command or a move's acceptance is at work (BusyDepth above zero).
    bool busy = false;
    bool frozen = false;
    // The clock of the side to move is running.
    bool clockRunning = false;
    // A search the controller started, a load or a jump in the record is
    // under way, and Stop Thinking would end it.
    bool stopThinkingArmed = false;
    // The computer searches for a move to play (not an analysis, not
    // thinking ahead), for its own side or, after Computer Move, the user's.
    bool computerSearching = false;
    // A move has been recorded since the game began.
    bool movesRecorded = false;
    bool boardRotated = false;
    // The game was loaded from or saved to a file.
    bool hasGameName = false;
    // The board shows a position after a recorded ply (CurrentPly >=
    // StartPly), and a recorded ply lies ahead of it (CurrentPly < EndPly - 1).
    bool movePlayed = false;
    bool moveAhead = false;
    // The option that forbids taking moves back in a game that goes on.
    bool preventUndo = false;
    // The engine refused the last undo or redo; the command stays off until
    // the record changes.
    bool undoRefused = false;
    bool redoRefused = false;
    // The game began at the standard position and its first move is still
    // to be played.
    bool atInitialStart = false;
    // The board is stepping through the record; Stop Thinking hurries it.
    bool jumping = false;
    // The options dialog is open.
    bool optionsOpen = false;
};

struct TCommandState {
    bool enabled = false;
    bool checked = false;
    bool operator==(const TCommandState&) const = default;
};

// Whether the computer plays the side to move: only while a game is played,
// a hint worked out or a position analysed.
bool IsComputersTurn(TGameMode mode, TPlayKind kind, int sideToMove);

// While busy every command is held back, except Stop Thinking in a stopped
// game, a demonstration or a jump through the record, which it must hurry.
TCommandState CommandState(TCommand command, const TCommandSituation& situation);

// Whether the command ever shows checked.
bool CommandCheckable(TCommand command);

// The name the command's menu action carries.
const char* CommandName(TCommand command);
