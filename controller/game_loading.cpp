/*
 * Opens a game from a file or from the clipboard text, picks a reader from the first bytes and the
 * file type, and replays the result on the board. LoadGame sorts the input and hands it to one
 * loader (PGN, native, binary, CHS, FEN/EPD or a settings file). Each loader opens its source
 * before PrepareLoad, so a source that fails to open leaves the current game as it was. All
 * loaders except LoadVortaChess end in FinaliseLoad, which shows the start or the end of the game
 * and stops the replay mode. TextStore and keptGames are shared between calls, so a PGN or
 * position library can stay open for the next choice.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QScopedValueRollback>

#include "controller/main_form.h"
#include "dialogs/library_progress.h"
#include "dialogs/select_game_dialog.h"
#include "engine/engine_interface.h"
#include "files/binary_game.h"
#include "files/chs_file.h"
#include "files/file_kinds.h"
#include "files/game_info.h"
#include "files/native_file.h"
#include "files/pgn_loader.h"
#include "files/text_store.h"
#include "record/position_reader.h"
#include "record/time_control.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/options.h"
#include "settings/recent_files.h"
#include "settings/settings_file.h"
#include "support/error_log.h"
#include "view/controls/clock_face.h"

using namespace engine;

void TChessForm::LoadGame(const QString& fileName)
{
    // A load already under way, or any other busy state, ignores the request rather than starting
    // a second load into the same record.
    if (busyDepth > 0) {
        return;
    }
    // A library kept in memory is opened again without reading the disk.
    if (!fileName.isEmpty() && fileName == TextStore.Target() && keptGames) {
        if (OkToCloseForm()) {
            TBusy busy(*this);
            LoadPGN(fileName);
        }
        RefreshCommands();
        return;
    }
    // An empty name means the clipboard, so the empty name check below tells the two sources
    // apart.
    const bool clipboard = fileName.isEmpty();
    QByteArray head;
    QString clipboardText;
    if (clipboard) {
        clipboardText = QApplication::clipboard()->text();
        head = ClipboardHead(clipboardText);
    } else {
        const QFileInfo info(fileName);
        if (!info.exists()) {
            ErrorMessage(msg::GameFileMissing, fileName);
            return;
        }
        // A directory exists but has no bytes to read, so it is reported as unreadable rather than
        // missing.
        const std::optional<QByteArray> read = info.isDir() ? std::nullopt : ReadFileHead(fileName);
        if (!read) {
            ErrorMessage(msg::FileUnreadable, fileName);
            return;
        }
        head = *read;
    }
    const TLoadKind kind = RecogniseGame(head, clipboard ? TFileType::Other : FileTypeOf(fileName), clipboard);
    // A settings file needs a file name to switch to, so clipboard text that looks like settings
    // is refused.
    if (kind == TLoadKind::Unknown || (clipboard && kind == TLoadKind::Settings)) {
        ErrorMessage(msg::UnknownGameFile);
        return;
    }
    if (kind == TLoadKind::Settings) {
        LoadSettingsFile(fileName);
        return;
    }
    if (kind == TLoadKind::MoveList) {
        StartupAndEnterMoves(clipboardText);
        return;
    }
    // The flag is set from here to every return below, including the one when the user declines to
    // close the current game, and it is restored to its old value on each of them.
    const QScopedValueRollback loading(loadingGame, true);
    if (!OkToCloseForm()) {
        return;
    }
    // The game the file leaves behind decides what the user may do next:
    // a native file may ask to play on with its players.
    TPlayKind playOn = TPlayKind::Unset;
    {
        TBusy busy(*this);
        switch (kind) {
        case TLoadKind::BinaryA:
        case TLoadKind::BinaryB:
            LoadZorbel(fileName, kind == TLoadKind::BinaryB);
            break;
        case TLoadKind::Native:
            LoadZorbel3(fileName);
            // LoadZorbel3 leaves playKind set only when the file asks to play on; PrepareLoad
            // resets it for every other loader.
            playOn = playKind;
            break;
        case TLoadKind::Chs:
            LoadVortaChess(fileName);
            break;
        case TLoadKind::Pgn:
            LoadPGN(fileName);
            break;
        case TLoadKind::Fen:
        case TLoadKind::Epd:
            LoadPositionLines(fileName, kind == TLoadKind::Epd);
            break;
        default:
            break;
        }
    }
    // This runs after the TBusy scope has closed, so play begins only once the form is no longer
    // busy.
    if (playOn != TPlayKind::Unset) {
        SetGamePlay(playOn);
    }
    RefreshCommands();
}

// The named file becomes the settings file: the current options are kept
// in the old one first, and the new ones take effect at once.
void TChessForm::LoadSettingsFile(const QString& fileName)
{
    SwitchSettingsFile(fileName);
    EffectOptions();
}

void TChessForm::PrepareLoad()
{
    AbandonSearch();
    CancelClickMove(true);
    board->HideMarkerLine();
    // The record restarts at ply 0 here; loaders that bring their own board restart it again at
    // their own start ply.
    RestartGame(0);
    playKind = TPlayKind::Unset;
}

TGameMode TChessForm::LoadGameMode() const
{
    // Either case yields Loading, so FinaliseLoad later returns to the start ply; otherwise the
    // moves play through to the end, quickly or as a demonstration.
    if (appMode == TAppMode::ViewGame || !Options.OpenToEnd) {
        return TGameMode::Loading;
    }
    return Options.FastOpen ? TGameMode::QuickReplay : TGameMode::Demonstration;
}

void TChessForm::SetLoadGameMode()
{
    SetGameMode(LoadGameMode());
}

bool TChessForm::LoadPGN(const QString& source)
{
    // A kept library is neither read nor listed again.
    const bool kept = !source.isEmpty() && source == TextStore.Target() && keptGames.has_value();
    if (!TextStore.StoreOpen(source)) {
        return false;
    }
    const QStringList lines = TextStore.Lines();
    if (!kept) {
        keptGames = ListGamesShowingProgress(this, lines);
    }
    const TPgnGameList list = *keptGames;
    const auto endStore = [this] {
        if (!keepLibrary) {
            TextStore.StoreEnd();
            keptGames.reset();
        }
    };
    // A cancelled listing or a file with no games is not an error: the store and the list are
    // released even when the library is to be kept.
    if (list.cancelled || list.games.isEmpty()) {
        TextStore.StoreEnd();
        keptGames.reset();
        return true;
    }
    int index = 0;
    if (list.games.size() > 1) {
        QStringList entries;
        entries.reserve(list.games.size());
        for (const TPgnGameEntry& game : list.games) {
            entries.append(game.text);
        }
        index = ChooseGame(this, entries, keepLibrary);
        // A negative index means the chooser was cancelled; PrepareLoad has not run yet, so the
        // current game stays on the board.
        if (index < 0) {
            endStore();
            return true;
        }
    }
    PrepareLoad();
    TPgnGameTags tags;
    // The callback receives the tags that were read. A time control is applied only when the game
    // gives one, and otherwise the current time control stays.
    LoadPgnGameInto(lines, list, index, commands, *this, tags, LoadGameMode(), [this, &source](const TPgnGameTags& read) {
        GameInfo = read.info;
        if (!read.timeControl.isEmpty()) {
            time_control::SetGameTimeControl(Options, read.timeControl);
        }
        RefreshPlayerLabels();
        SetGameName(source);
        SetStopThinkingEnabled(true);
    });
    endStore();
    FinaliseLoad();
    return true;
}

bool TChessForm::LoadZorbel3(const QString& source)
{
    if (!TextStore.StoreOpen(source)) {
        return false;
    }
    const QStringList lines = TextStore.Lines();
    PrepareLoad();
    const TNativeGame game = ReadNativeGame(lines);
    if (game.settingsGiven) {
        ApplyVersionRule(Options);
    }
    // Ply parity gives the side to move, so the start ply from the file carries the turn.
    RestartGame(game.boardGiven ? game.startPly : 0);
    const bool started = game.boardGiven ? InitGame(&game.board, &game.state) : InitGame();
    GameInfo = game.info;
    if (game.whiteTimeGiven) {
        // Clock times are stored in days: half a day becomes half of MillisecondsPerDay once
        // converted to an Instant.
        whiteClockFace->SetFullTime(static_cast<clock_time::Instant>(game.whiteDays * clock_time::MillisecondsPerDay));
    }
    if (game.blackTimeGiven) {
        blackClockFace->SetFullTime(static_cast<clock_time::Instant>(game.blackDays * clock_time::MillisecondsPerDay));
    }
    // RotateBoard flips the board, so it is called only when the file's orientation differs from
    // the current one.
    if (game.rotatedGiven && game.rotated != Options.BoardRotated) {
        RotateBoard();
    }
    RefreshPlayerLabels();
    SetGameName(source);
    if (game.settingsGiven) {
        EffectOptions();
        // Pending events are processed so the new options can take effect in the window before the
        // moves are replayed.
        QCoreApplication::processEvents();
    }
    if (started) {
        SetStopThinkingEnabled(true);
        SetLoadGameMode();
        FeedNativeMoves(lines, commands, *this);
    }
    TextStore.StoreEnd();
    FinaliseLoad();
    // Only play kinds 1 to 4 are accepted, and only when the game opens to its end; a game shown
    // from its start never plays on.
    const bool playsOn = game.playKind >= 1 && game.playKind <= 4 && Options.OpenToEnd;
    playKind = playsOn ? static_cast<TPlayKind>(game.playKind) : TPlayKind::Unset;
    // The game is finalised even when it fails, but a position that cannot start or any bad line
    // returns false.
    return started && game.badLines == 0;
}

bool TChessForm::LoadZorbel(const QString& fileName, bool formB)
{
    QFile file(fileName);
    // The file is opened before PrepareLoad, so an unreadable file leaves the current game
    // untouched.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    PrepareLoad();
    InitGame();
    RefreshBoard();
    SetGameName(fileName);
    SetStopThinkingEnabled(true);
    SetLoadGameMode();
    const TFeedResult fed
        = FeedBinaryMoves(ReadBinaryGameMoves(file, formB ? TBinaryForm::B : TBinaryForm::A), commands, *this);
    FinaliseLoad();
    // The game loaded up to the stopping point is kept; the result reports only whether every move
    // was fed.
    return !fed.stoppedEarly;
}

bool TChessForm::LoadVortaChess(const QString& fileName)
{
    if (!TextStore.StoreOpen(fileName)) {
        return false;
    }
    PrepareLoad();
    const TChsPosition position = ReadChsPosition(TextStore.Lines());
    TextStore.StoreEnd();
    // Start ply 1 makes Black the side to move, because the turn follows the parity of the ply.
    RestartGame(position.blackToMove ? 1 : 0);
    PositionState state = startState;
    // The position's status is cleared so the new game starts with no status from the start state.
    state.Status = 0;
    const bool started = InitGame(&position.board, &state);
    record.Modified = false;
    RefreshBoard();
    SetGameName(fileName);
    // This loader sets Stopped itself and does not call FinaliseLoad, because there are no moves
    // to replay.
    SetGameMode(TGameMode::Stopped);
    UpdateTurnStatus();
    return started && position.badLines == 0;
}

// A FEN or EPD file holds one position a line; a file of many is a list
// to choose from, like a game library.
bool TChessForm::LoadPositionLines(const QString& source, bool epd)
{
    if (!TextStore.StoreOpen(source)) {
        return false;
    }
    const QStringList lines = TextStore.Lines();
    const auto endStore = [this] {
        if (!keepLibrary) {
            TextStore.StoreEnd();
        }
    };
    if (lines.isEmpty()) {
        endStore();
        return true;
    }
    int index = 0;
    if (lines.size() > 1) {
        QStringList entries;
        entries.reserve(lines.size());
        for (qsizetype number = 0; number < lines.size(); ++number) {
            entries.append(QString::number(number + 1) + QStringLiteral(". ") + lines[number]);
        }
        index = ChooseGame(this, entries, keepLibrary);
        if (index < 0) {
            endStore();
            return true;
        }
    }
    PrepareLoad();
    TEpdExtras extras;
    const bool started
        = epd ? commands.EnterEPDPosition(lines[index], extras) : commands.EnterFENPosition(lines[index]);
    // A line that cannot be entered leaves the standard start position, and false is returned
    // after the usual finish.
    if (!started) {
        InitGame();
        RefreshBoard();
    } else if (epd) {
        if (!extras.Event.isEmpty()) {
            GameInfo.Event = extras.Event;
        }
        // An EPD opening or ECO code that is absent keeps the value already in GameInfo.
        GameInfo.Opening = extras.Opening.value_or(GameInfo.Opening);
        GameInfo.ECO = extras.ECO.value_or(GameInfo.ECO);
        commands.AddToComment(extras.Comment);
    }
    SetGameName(source);
    endStore();
    FinaliseLoad();
    return started;
}

void TChessForm::FinaliseLoad()
{
    record.Modified = false;
    // Only a game opened in Loading mode goes back to its start ply; a replayed game stays at its
    // last move.
    if (gameMode == TGameMode::Loading) {
        // The game is shown from its start, its moves ready to replay.
        commands.StoreComment(false);
        commands.GotoMove(record.StartPly);
        SetCommentText(commands.CurrentComment());
        RefreshMoveLists();
    }
    if (!CommentText().isEmpty()) {
        ShowCommentBox();
        // The comment also pops up in a message box when the game is over or was shown as a
        // demonstration.
        if (gameOver || gameMode == TGameMode::Demonstration) {
            commands.CommentMessageBox(false);
        }
    }
    SetGameMode(TGameMode::Stopped);
    NameLoadedOpening();
    RefreshBoard();
    UpdateTurnStatus();
    // This closes the stop-thinking permission that the loaders open while moves are fed.
    SetStopThinkingEnabled(false);
    RefreshGameState();
    SetFormCaption();
    if (Debug) {
        WriteErrorLog(QStringLiteral("Completed load of file ") + gameName);
    }
}

void TChessForm::SetGameName(const QString& name)
{
    // The mail target is not a real file name, so it never becomes the game name or a recent file.
    if (name == TTextStore::MailTarget) {
        return;
    }
    gameName = name;
    record.Modified = false;
    SetFormCaption();
    if (!name.isEmpty()) {
        AddRecentFile(name);
        RebuildRecentFiles();
    }
    const QString suffix = QFileInfo(name).suffix();
    // The extension is kept in upper case with its dot: "game.pgn" gives ".PGN". A name with no
    // suffix keeps the previous extension.
    if (!suffix.isEmpty()) {
        gameFileExt = u'.' + suffix.toUpper();
    }
    RefreshCommands();
}
