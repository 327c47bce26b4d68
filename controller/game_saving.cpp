/*
 * Saves the game in the format its file name's extension picks: FEN or EPD lines, PGN, a web page,
 * a board picture, or the native format for any other name. Each text save first prepares the
 * shared TextStore (replace, append or start new), writes into it, then commits it through
 * CommitStore; the file becomes the game's name only when the commit succeeds. Targets may also be
 * the clipboard (empty name) or e-mail, which never ask about replacing, never report unwritable
 * files and never rename the game.
 */
#include <QFileInfo>

#include "controller/main_form.h"
#include "engine/engine_interface.h"
#include "files/file_kinds.h"
#include "files/game_info.h"
#include "files/native_file.h"
#include "files/pgn_writer.h"
#include "files/text_store.h"
#include "record/position_writer.h"
#include "record/time_control.h"
#include "settings/game_settings.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/options.h"
#include "view/controls/clock_face.h"

using namespace engine;

namespace {

bool IsFileTarget(const QString& target)
{
    // An empty target is the clipboard and MailTarget is e-mail; only other targets are real
    // files.
    return !target.isEmpty() && target != TTextStore::MailTarget;
}

double ElapsedDays(const TClockFace* clock)
{
    // Clock time divided by the milliseconds in a day, so twelve hours on a clock gives 0.5.
    return static_cast<double>(clock->FullTime()) / static_cast<double>(clock_time::MillisecondsPerDay);
}

} // namespace

void TChessForm::SaveGame(const QString& fileName)
{
    // The comment being typed goes into the record before any writer reads it.
    commands.StoreComment(false);
    const TFileType type = FileTypeOf(fileName);
    switch (type) {
    case TFileType::Epd:
    case TFileType::Fen:
        SavePositionLine(fileName, type == TFileType::Epd);
        return;
    case TFileType::Pgn:
        SavePGN(fileName);
        return;
    case TFileType::Html:
        SaveHTML(fileName);
        return;
    default:
        break;
    }
    // Types the switch did not handle land here: pictures are drawn, everything else is saved
    // natively.
    if (IsPictureFile(type)) {
        SaveBoardPicture(fileName);
    } else {
        SaveZorbel3(fileName);
    }
}

// Delivers the store's text to its target; a file that could not be
// written keeps its old contents, and the user is told.
static bool CommitStore(const QString& target)
{
    if (TextStore.StoreCommit()) {
        return true;
    }
    if (IsFileTarget(target)) {
        ErrorMessage(msg::FileUnwritable, target);
    }
    return false;
}

void TChessForm::SavePGN(const QString& target)
{
    // False when the user cancels; nothing is written then.
    if (!FileAppendReplaceOrNew(target)) {
        return;
    }
    commands.StoreComment(false);
    // A game added to a library stands apart from the one before it.
    const QStringList& lines = TextStore.Lines();
    // An empty store, as for a new file or the clipboard, gets no separator line.
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) {
        TextStore.StoreWriteLine({});
    }
    // An empty FEN tells the writer the game starts from the initial position.
    const QString startFen = record.StartsFromInitial ? QString() : BoardStartFEN(record);
    WritePgnGame(TextStore, record, GameInfo, time_control::GetGameTimeControl(Options), startFen);
    // The name changes only after a successful commit to a real file.
    if (CommitStore(target) && IsFileTarget(target)) {
        SetGameName(target);
    }
}

void TChessForm::SaveZorbel3(const QString& fileName)
{
    if (!FileReplaceOrNew(fileName)) {
        return;
    }
    commands.StoreComment(false);
    TNativeSave game;
    game.record = &record;
    game.info = GameInfo;
    game.whiteDays = ElapsedDays(whiteClockFace);
    game.blackDays = ElapsedDays(blackClockFace);
    game.rotated = Options.BoardRotated;
    // The play kind is stored only while a game is being played; otherwise the field keeps its
    // default.
    if (gameMode == TGameMode::Playing || gameMode == TGameMode::QuickHint) {
        game.playKind = static_cast<int>(playKind);
    }
    game.standardStart = record.StartsFromInitial;
    // The start board and state are needed only when the game did not start from the initial
    // position.
    if (!game.standardStart) {
        GetStartImage(game.startBoard);
        GetSetupState(game.startState);
    }
    game.settingsBlock = WriteGameSettings();
    game.notationStyle = Options.Notation;
    WriteNativeGame(TextStore, game);
    if (CommitStore(fileName)) {
        SetGameName(fileName);
    }
}

void TChessForm::SavePositionLine(const QString& target, bool epd)
{
    if (!FileAppendReplaceOrNew(target)) {
        return;
    }
    commands.StoreComment(false);
    if (epd) {
        TEpdFields fields;
        fields.Comment = CommentText();
        fields.ECO = GameInfo.ECO;
        fields.Opening = GameInfo.Opening;
        fields.Event = GameInfo.Event;
        fields.Resigned = record.GameStatus() == StatusResigns;
        TextStore.StoreWriteLine(BoardEPD(record, fields));
    } else {
        TextStore.StoreWriteLine(BoardCurrentFEN(record));
    }
    if (CommitStore(target) && IsFileTarget(target)) {
        SetGameName(target);
    }
}

bool TChessForm::FileReplaceOrNew(const QString& name)
{
    // Saving over the game's own file, or to an empty name, asks nothing.
    if (!name.isEmpty() && QFileInfo::exists(name) && name != gameName
        && !ConfirmOkCancel(msg::ReplaceFile, name)) {
        return false;
    }
    // Pictures are not written through the text store.
    if (!IsPictureFile(FileTypeOf(name))) {
        TextStore.StoreBegin(name);
    }
    return true;
}

bool TChessForm::FileAppendReplaceOrNew(const QString& name)
{
    // New files, the clipboard and e-mail skip the question and start an empty store.
    if (IsFileTarget(name) && QFileInfo::exists(name)) {
        const TMsgButton answer = AskCancelAbortRetry(msg::AddOrReplaceGameFile, name);
        // Abort adds to the file's text, Retry falls through to replace it, and any other answer
        // saves nothing.
        if (answer == TMsgButton::Abort) {
            // The file is read afresh, never from a library kept in memory,
            // so what others added to it meanwhile is kept too.
            TextStore.StoreEnd();
            // The library kept in memory would no longer match the file once a game is added.
            keptGames.reset();
            // A file that cannot be read stops the save.
            return TextStore.StoreOpen(name);
        }
        if (answer != TMsgButton::Retry) {
            return false;
        }
    }
    TextStore.StoreBegin(name);
    keptGames.reset();
    return true;
}
