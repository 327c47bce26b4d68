#pragma once

#include <QIcon>

#include <cstdint>

// The pictures of the commands, drawn as vector shapes so that they stay
// sharp on every screen and at every size the tool bar or a menu asks for.
enum class TButtonImage : std::uint8_t {
    None,
    New,
    Open,
    Save,
    PrintMoves,
    BoardSetup,
    AutoPlay,
    PlayWhite,
    PlayBlack,
    TwoPlayer,
    Analyse,
    RotateBoard,
    CopyGame,
    PasteGame,
    Variation,
    FreezeGame,
    Options,
    UndoAll,
    Undo,
    Redo,
    RedoAll,
    QuickHint,
    ComputerMove,
    StopThinking,
    Replay,
    Help,
};

// A null icon for None. Disabled states are drawn in grey by the picture
// itself, not by fading a bitmap.
QIcon ButtonIcon(TButtonImage image);
