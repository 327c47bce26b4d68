/*
 * Holds, as constant tables, how each command looks to the user: its caption with the & that marks
 * its access letter, the key shown in its menu, up to two further keys, its help context and its
 * tool bar picture, along with the order of items in each menu and on the tool bar. CommandInfo
 * finds a row by using the TCommand value as the index into Infos, so the rows must follow the
 * enum's order; a size check at compile time and an assert at lookup guard that. The menu and tool
 * bar lists name commands and hold MenuSeparator for dividers, so only their non-separator entries
 * can be looked up through CommandInfo.
 */
#include "controller/command_table.h"

#include <array>
#include <cassert>

namespace {

using enum TCommand;
using Image = TButtonImage;

// A default QKeyCombination carries no key, so a row with None shows no shortcut in its menu; the
// {} given for otherKeys fills both slots with the same empty combination.
constexpr QKeyCombination None {};

// These helpers are constexpr so that every entry of Infos is built at compile time;
// Ctrl(Qt::Key_N), for example, gives Ctrl+N.
constexpr QKeyCombination Ctrl(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier, key);
}

constexpr QKeyCombination Alt(Qt::Key key)
{
    return QKeyCombination(Qt::AltModifier, key);
}

// A key with no modifier at all, used for Enter Move's Return.
constexpr QKeyCombination Plain(Qt::Key key)
{
    return QKeyCombination(key);
}

// Every Speak row and the Speak menu itself share this help context, so F1 on any of them opens
// the same page.
constexpr int SpeakHelp = 1245;
// Only the ReviewGame row uses this value.
constexpr int ReviewGameHelpContext = 1397;

// One row per command, in the order of TCommand. The typed-move line has
// no action; its row only keeps the order.
constexpr TCommandInfo Infos[] = {
    {FileNew, "&New", Ctrl(Qt::Key_N), {}, 1110, Image::New},
    {FileOpen, "&Open...", Ctrl(Qt::Key_O), {}, 1120, Image::Open},
    {FileReopen, "&Reopen", Ctrl(Qt::Key_R), {}, 1125, Image::None},
    {FileSave, "&Save", Ctrl(Qt::Key_S), {}, 1130, Image::Save},
    {FileSaveAs, "Save &As...", Ctrl(Qt::Key_A), {}, 1140, Image::None},
    {FileExit, "E&xit", None, {Ctrl(Qt::Key_Q)}, 1190, Image::None},
    {PlayBoardSetup, "Board &Setup mode", None, {}, 1210, Image::BoardSetup},
    {PlayClearBoard, "C&lear Board", None, {}, 1215, Image::None},
    {PlayBoardSettings, "Board S&ettings...", None, {}, 1220, Image::None},
    {PlayRotateBoard, "&Rotate Board", Alt(Qt::Key_Q), {}, 1240, Image::RotateBoard},
    {PlayEnterPosition, "Enter &Position", QKeyCombination(Qt::ShiftModifier, Qt::Key_Return),
        {QKeyCombination(Qt::ShiftModifier | Qt::KeypadModifier, Qt::Key_Enter)}, 1345, Image::None},
    {PlayCopyGame, "&Copy Game", Ctrl(Qt::Key_C), {}, 1250, Image::CopyGame},
    {PlayPasteGame, "&Paste Game", Ctrl(Qt::Key_V), {}, 1255, Image::PasteGame},
    {PlayEmailGame, "E&mail...", None, {}, 1257, Image::None},
    {PlayGameInfo, "&Game Info...", Alt(Qt::Key_G), {}, 1280, Image::None},
    {PlayAutoplay, "&Auto Play", Alt(Qt::Key_A), {}, 1230, Image::AutoPlay},
    {PlayWhite, "Play &White", Alt(Qt::Key_W), {}, 1232, Image::PlayWhite},
    {PlayBlack, "Play &Black", Alt(Qt::Key_B), {}, 1234, Image::PlayBlack},
    {PlayTwoPlayer, "&Two Player", Alt(Qt::Key_T), {}, 1236, Image::TwoPlayer},
    {PlayAnalyse, "Anal&yse", None, {}, 1238, Image::Analyse},
    {PlayFreezeGame, "Free&ze Game", Alt(Qt::Key_Z), {}, 1270, Image::FreezeGame},
    // Enter opens the typed-move line (or the dialog); Ctrl+E did so in
    // earlier versions and still does.
    {MoveEnterMove, "Enter Move", Plain(Qt::Key_Return),
        {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), Ctrl(Qt::Key_E)}, 1340, Image::None},
    {MoveEntryLine, "", None, {}, 1340, Image::None},
    {MoveComputerMove, "Computer Move", Alt(Qt::Key_C), {}, 1350, Image::ComputerMove},
    {MoveQuickHint, "Quick H&int", Alt(Qt::Key_I), {}, 1330, Image::QuickHint},
    {MoveStopThinking, "&Stop thinking", Alt(Qt::Key_S), {}, 1360, Image::StopThinking},
    {MoveResign, "Resig&n", Alt(Qt::Key_N), {}, 1380, Image::None},
    {MoveOfferDraw, "Offer Dra&w", None, {}, 1385, Image::None},
    {MoveComment, "Comm&ent", Alt(Qt::Key_E), {}, 1390, Image::None},
    {SpeakMove, "&Move", None, {}, SpeakHelp, Image::None},
    {SpeakRank1, "Rank &1", None, {}, SpeakHelp, Image::None},
    {SpeakRank2, "Rank &2", None, {}, SpeakHelp, Image::None},
    {SpeakRank3, "Rank &3", None, {}, SpeakHelp, Image::None},
    {SpeakRank4, "Rank &4", None, {}, SpeakHelp, Image::None},
    {SpeakRank5, "Rank &5", None, {}, SpeakHelp, Image::None},
    {SpeakRank6, "Rank &6", None, {}, SpeakHelp, Image::None},
    {SpeakRank7, "Rank &7", None, {}, SpeakHelp, Image::None},
    {SpeakRank8, "Rank &8", None, {}, SpeakHelp, Image::None},
    {SpeakFileA, "File &a", None, {}, SpeakHelp, Image::None},
    {SpeakFileB, "File &b", None, {}, SpeakHelp, Image::None},
    {SpeakFileC, "File &c", None, {}, SpeakHelp, Image::None},
    {SpeakFileD, "File &d", None, {}, SpeakHelp, Image::None},
    {SpeakFileE, "File &e", None, {}, SpeakHelp, Image::None},
    {SpeakFileF, "File &f", None, {}, SpeakHelp, Image::None},
    {SpeakFileG, "File &g", None, {}, SpeakHelp, Image::None},
    {SpeakFileH, "File &h", None, {}, SpeakHelp, Image::None},
    {SpeakWhite, "&White", None, {}, SpeakHelp, Image::None},
    {SpeakBlack, "&Black", None, {}, SpeakHelp, Image::None},
    {SpeakStatus, "&Status", None, {}, SpeakHelp, Image::None},
    {FilePrintMoves, "&Print Moves...", Ctrl(Qt::Key_P), {}, 1150, Image::PrintMoves},
    {FilePrintBoard, "Print &Board...", Ctrl(Qt::Key_B), {}, 1160, Image::None},
    {FilePrintSetup, "Prin&t Setup...", None, {}, 1170, Image::None},
    {MoveUndo, "&Undo", Alt(Qt::Key_U), {}, 1310, Image::Undo},
    {MoveRedo, "&Redo", Alt(Qt::Key_R), {}, 1315, Image::Redo},
    {MoveUndoAll, "Un&do All", Alt(Qt::Key_D), {}, 1320, Image::UndoAll},
    {MoveRedoAll, "Redo Al&l", Alt(Qt::Key_L), {}, 1325, Image::RedoAll},
    {MoveReplay, "Repla&y", Alt(Qt::Key_Y), {}, 1370, Image::Replay},
    {MoveBookmark, "&Bookmark", None, {}, 1395, Image::None},
    {PlayVariation, "&Variation", Alt(Qt::Key_V), {}, 1260, Image::Variation},
    {PlayOpening, "Openin&g...", Ctrl(Qt::Key_G), {}, 1225, Image::None},
    {PlayOptions, "&Options...", Alt(Qt::Key_O), {}, 1290, Image::Options},
    {HelpHelp, "&Help", None, {}, 100, Image::Help},
    {HelpUsing, "&Using Help", None, {}, 1, Image::None},
    {HelpIndex, "Help &Index", None, {}, 1, Image::None},
    {HelpSearch, "&Search Help for...", None, {}, 1, Image::None},
    {HelpBeginners, "&Beginners Info", None, {}, 200, Image::None},
    {HelpRules, "&Rules of Chess", None, {}, 300, Image::None},
    {HelpTipOfTheDay, "&Tip of the Day...", None, {}, 5950, Image::None},
    {HelpWebSite, "Chess Quarvel &web site", None, {}, 7000, Image::None},
    {HelpAbout, "&About...", None, {}, 5900, Image::None},
    {ReviewGame, "Re&view Game...", QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_R), {},
        ReviewGameHelpContext, Image::None},
};

// This catches a missing or extra row at compile time, but not two rows swapped; the assert in
// CommandInfo catches a swap on lookup in builds that keep assertions.
static_assert(std::size(Infos) == CommandCount);

// The value is 0xFF, past every TCommand, so it names no row of Infos and must be filtered out
// before any call to CommandInfo.
constexpr TCommand Separator = MenuSeparator;

// Menus follow their own order, not the enum's: the print commands, late in TCommand, sit here in
// the File menu before Exit.
constexpr TCommand FileItems[] = {FileNew, FileOpen, FileReopen, FileSave, FileSaveAs, FilePrintMoves,
    FilePrintBoard, FilePrintSetup, Separator, FileExit};

constexpr TCommand PlayItems[] = {PlayBoardSetup, PlayClearBoard, PlayEnterPosition, PlayBoardSettings,
    PlayOpening, Separator, PlayAutoplay, PlayWhite, PlayBlack, PlayTwoPlayer, PlayAnalyse, Separator,
    PlayRotateBoard, PlayCopyGame, PlayPasteGame, PlayEmailGame, PlayVariation, PlayFreezeGame, PlayGameInfo,
    PlayOptions};

constexpr TCommand SpeakItems[] = {SpeakMove, Separator, SpeakRank1, SpeakRank2, SpeakRank3, SpeakRank4,
    SpeakRank5, SpeakRank6, SpeakRank7, SpeakRank8, Separator, SpeakFileA, SpeakFileB, SpeakFileC, SpeakFileD,
    SpeakFileE, SpeakFileF, SpeakFileG, SpeakFileH, Separator, SpeakWhite, SpeakBlack, SpeakStatus};

// MoveEntryLine is listed in no menu and not on the tool bar; its row in Infos exists only to keep
// the index in step.
constexpr TCommand MoveItems[] = {MoveUndo, MoveRedo, MoveUndoAll, MoveRedoAll, Separator, MoveQuickHint,
    MoveEnterMove, MoveComputerMove, MoveStopThinking, MoveReplay, MoveResign, MoveOfferDraw, MoveComment,
    MoveBookmark, Separator, ReviewGame};

constexpr TCommand HelpItems[] = {HelpHelp, HelpUsing, HelpIndex, HelpSearch, Separator, HelpBeginners,
    HelpRules, HelpTipOfTheDay, HelpWebSite, HelpAbout};

constexpr TMenuLayout Menus[] = {
    {"FileMenu", "&File", 1100, FileItems},
    {"PlayMenu", "&Play", 1200, PlayItems},
    {"SpeakMenu", "Spea&k", SpeakHelp, SpeakItems},
    {"MoveMenu", "&Move", 1300, MoveItems},
    {"HelpMenu", "&Help", 1500, HelpItems},
};

// Every command on the tool bar has an image other than Image::None in its Infos row, so each
// button has a picture.
constexpr TCommand ButtonBarItems[] = {FileNew, FileOpen, FileSave, FilePrintMoves, Separator, PlayBoardSetup,
    PlayAutoplay, PlayWhite, PlayBlack, PlayTwoPlayer, PlayAnalyse, PlayRotateBoard, PlayCopyGame, PlayPasteGame,
    PlayVariation, PlayFreezeGame, PlayOptions, Separator, MoveUndoAll, MoveUndo, MoveRedo, MoveRedoAll,
    MoveQuickHint, MoveComputerMove, MoveStopThinking, MoveReplay, HelpHelp};

} // namespace

// Example: CommandInfo(TCommand::FileSave) reads Infos[3], whose command field is FileSave, and
// returns the "&Save" row with Ctrl+S. The reference points into a table with static storage, so
// it stays valid for the whole run.
const TCommandInfo& CommandInfo(TCommand command)
{
    const TCommandInfo& info = Infos[static_cast<int>(command)];
    // Fires if the table's order has drifted from TCommand, before a wrong caption or key reaches
    // a menu.
    assert(info.command == command);
    return info;
}

std::span<const TMenuLayout> MenuLayouts()
{
    // The span views a namespace-scope array, as do the item spans inside each layout, so neither
    // can dangle.
    return Menus;
}

std::span<const TCommand> ButtonBarLayout()
{
    // The tool bar uses the same MenuSeparator value as the menus for its dividers, so callers
    // must skip it here too before any lookup.
    return ButtonBarItems;
}
