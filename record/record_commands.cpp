/*
 * Keeps the game record in step with the board and the host window. Moves reach the record through
 * BoardExecuteMove and BoardRetractMove; undo and redo first have the engine take back or replay
 * the move, and typed text is parsed before it is handed to the engine. record.CurrentPly is the
 * ply the board shows (StartPly - 1 before any move), and EndPly is one past the last recorded
 * ply. The comment box belongs to CurrentPly, so its text is stored before CurrentPly changes and
 * the new ply's comment is shown afterwards.
 */
#include "record/record_commands.h"

#include "engine/engine_interface.h"
#include "record/nags.h"
#include "record/notation_reader.h"
#include "record/notation_writer.h"
#include "record/ply_text.h"
#include "record/position_check.h"
#include "record/text_words.h"
#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "settings/messages.h"
#include "settings/options.h"

#include <algorithm>

using namespace engine;

namespace {

// A record with no piece but a status is not zero and is still recorded.
bool IsZeroRecord(const MoveRecord& move)
{
    return move.Piece == Empty && move.Status == 0;
}

bool IsResignation(const QString& text, int currentPly)
{
    // "1-0" gives up for Black only when Black is to move, "0-1" for White
    // only when White is.
    const bool blackToMove = currentPly % 2 == 0;
    return text.left(6).compare(u"RESIGN", Qt::CaseInsensitive) == 0 || (text == u"1-0" && blackToMove)
        || (text == u"0-1" && !blackToMove);
}

bool IsDrawAgreement(const QString& text)
{
    // Any text starting with "draw" in any case counts, along with the exact half-point spellings.
    return text.left(4).compare(u"DRAW", Qt::CaseInsensitive) == 0 || text == u"1/2-1/2" || text == u"1/2"
        || text == u".5-.5" || text == u".5";
}

} // namespace

void TRecordCommands::AddToComment(const QString& text)
{
    const QString box = host.CommentText();
    host.SetCommentText(box.isEmpty() ? text : box + u' ' + text);
}

void TRecordCommands::StoreComment(bool clear)
{
    // Before the first recorded ply, the box holds the comment of the game as a whole.
    if (record.CurrentPly < record.StartPly) {
        record.PreGameComment = host.CommentText();
    } else {
        record.EntryFor(record.CurrentPly).Comment = host.CommentText();
    }
    if (clear) {
        host.SetCommentText({});
    }
}

QString TRecordCommands::CurrentComment() const
{
    return record.CurrentPly < record.StartPly ? record.PreGameComment : record.CommentAt(record.CurrentPly);
}

void TRecordCommands::ShowCurrentComment()
{
    // While loading, the box collects the text read for the coming move, which EnterMove stores.
    // Showing the stored comment here would mix into that text.
    if (host.GameMode() != TGameMode::Loading) {
        host.SetCommentText(CurrentComment());
    }
}

void TRecordCommands::StoreBoard()
{
    // Only recorded plies have an entry, so there is no board to keep before the first move.
    if (record.CurrentPly >= record.StartPly) {
        record.EntryFor(record.CurrentPly).Board = record.Board;
    }
}

void TRecordCommands::FlipBookmark()
{
    if (record.CurrentPly >= record.StartPly) {
        std::uint8_t& mark = record.EntryFor(record.CurrentPly).Bookmarked;
        mark = mark ? 0 : 1;
    }
    host.RepaintMoveList();
}

void TRecordCommands::AddNag(int nag)
{
    // The glyph is kept as one byte, so the range check stops a value above 255 from wrapping.
    if (record.CurrentPly >= record.StartPly && nag > 0 && nag <= MaxNag) {
        record.EntryFor(record.CurrentPly).Nags.push_back(static_cast<std::uint8_t>(nag));
    }
}

void TRecordCommands::ShowComment()
{
    if (host.CommentText().isEmpty()) {
        return;
    }
    const TGameMode mode = host.GameMode();
    const bool shown = host.GameOver() || mode == TGameMode::Demonstration;
    if (shown) {
        host.ShowCommentBox();
    }
    if (shown || (mode == TGameMode::QuickReplay && record.EndPly == 0)) {
        CommentMessageBox(mode == TGameMode::Demonstration);
        host.RepaintBoard();
    }
}

void TRecordCommands::CommentMessageBox(bool withCancel)
{
    // The host returns false on cancel. Only a demonstration offers cancel, and quick replay then
    // enters the remaining moves without the demonstration's pauses.
    if (!host.CommentMessageBox(MessageText(msg::CommentBoxCaption), host.CommentText(), withCancel)
        && withCancel) {
        host.SetGameMode(TGameMode::QuickReplay);
    }
}

void TRecordCommands::BoardExecuteMove(MoveRecord move)
{
    host.StopActiveClock();
    // The comment of the position being left is saved before CurrentPly moves on; otherwise it
    // would be attached to the new ply.
    if (host.GameMode() != TGameMode::Loading) {
        StoreComment(true);
    }
    if (IsZeroRecord(move)) {
        return;
    }
    // The legal moves still belong to the position before the move.
    if (move.Piece != Empty) {
        SetDisambiguation(move, record.LegalMoves);
    }
    host.MoveAboutToBeRecorded(move);
    ++record.CurrentPly;
    if (host.GameMode() != TGameMode::QuickHint) {
        record.RefreshPosition();
    }
    StoreBoard();
    THistory& entry = record.EntryFor(record.CurrentPly);
    // A move equal to the recorded one keeps the rest of the list for redo. A different one
    // becomes the last ply: at CurrentPly 10 with EndPly 20, the new ply 11 sets EndPly 12, and
    // TruncateHistory(12 - StartPly) drops every later entry.
    if (MovesDiffer(entry.Move, move)) {
        record.Modified = true;
        record.EndPly = record.CurrentPly + 1;
        // The comment and bookmark of a move that is replaced do not belong
        // to the new one.
        if (!IsZeroRecord(entry.Move)) {
            entry.Comment.clear();
            entry.Bookmarked = 0;
            entry.Nags.clear();
        }
        entry.Move = move;
        record.TruncateHistory(record.EndPly - record.StartPly);
        host.MoveListResized();
        // Opening names are looked up only for games from the standard start.
        if (record.StartsFromInitial) {
            host.LookUpOpening();
        }
    }
    host.MoveExecuted(entry.Move);
    ShowCurrentComment();
}

void TRecordCommands::BoardRetractMove(const MoveRecord& move)
{
    host.StopActiveClock();
    if (host.GameMode() != TGameMode::Loading) {
        StoreComment(true);
    }
    if (IsZeroRecord(move)) {
        return;
    }
    --record.CurrentPly;
    // After stepping back, the position is rebuilt from the record for the ply now shown.
    record.RefreshPosition();
    host.MoveRetracted(move);
    ShowCurrentComment();
}

bool TRecordCommands::UndoMove()
{
    if (record.CurrentPly < record.StartPly) {
        return false;
    }
    const MoveRecord move = record.MoveAt(record.CurrentPly);
    if (IsZeroRecord(move)) {
        return false;
    }
    // Entries that are not board moves skip the engine, and only the record steps back. If the
    // engine refuses, undo is disabled, so GotoMove and repeated commands stop here.
    if (!IsPseudoEntry(move) && TakeBackMove(move) != CodeDone) {
        ErrorMessage(msg::CannotUndoMove, PlyText(record, Options.Notation, record.CurrentPly));
        host.SetUndoEnabled(false);
        return false;
    }
    BoardRetractMove(move);
    return true;
}

bool TRecordCommands::RedoMove()
{
    // EndPly is one past the last recorded ply: CurrentPly 11 with EndPly 12 has nothing to redo.
    if (record.CurrentPly + 1 >= record.EndPly) {
        return false;
    }
    const int ply = record.CurrentPly + 1;
    const MoveRecord move = record.MoveAt(ply);
    if (IsZeroRecord(move)) {
        return false;
    }
    if (!IsPseudoEntry(move)) {
        // The stored move is replayed through the same pattern path as a typed move, so the engine
        // checks it against the current position.
        MovePattern pattern {
            move.Piece, move.Origin.File, move.Origin.Rank, move.Destination.File, move.Destination.Rank};
        if (!CompleteAndEnterMove(pattern)) {
            ErrorMessage(msg::CannotRedoMove, PlyText(record, Options.Notation, ply));
            host.SetRedoEnabled(false);
            return false;
        }
    }
    // Recording the stored move lets it match the entry at its ply, so the later plies are not cut
    // off.
    BoardExecuteMove(move);
    return true;
}

void TRecordCommands::GotoMove(int ply)
{
    // GotoMove(5) from CurrentPly 8 undoes four plies and stops at CurrentPly 4. From CurrentPly 2
    // it redoes two plies up to 4.
    while (record.CurrentPly >= ply) {
        if (!UndoMove()) {
            return;
        }
    }
    while (record.CurrentPly < ply - 1) {
        if (!RedoMove()) {
            return;
        }
    }
}

void TRecordCommands::RestartGame(int startPly)
{
    // A negative start is treated as 0.
    startPly = std::max(startPly, 0);
    record.Modified = false;
    host.GameRestarted();
    record.ClearHistory();
    host.SetCommentText({});
    record.StartPly = startPly;
    record.EndPly = startPly;
    // CurrentPly one below StartPly marks the position before any move, which the comment and
    // board code treat as the pre-game state.
    record.CurrentPly = startPly - 1;
    if (host.PlayKind() == TPlayKind::AutoPlay) {
        host.SetPlayKind(TPlayKind::TwoPlayer);
    }
    host.SetGameMode(TGameMode::Stopped);
    record.DescriptiveInput = false;
}

bool TRecordCommands::EnterMove(const QString& text, bool standardLetters)
{
    const QString move = text.trimmed();
    if (move.isEmpty()) {
        return true;
    }
    // When loading, BoardExecuteMove does not store the box, so the text read before this move is
    // stored here and the box is emptied.
    if (host.GameMode() == TGameMode::Loading) {
        StoreComment(true);
    }
    // Result words are checked before parsing; "1-0" counts as a resignation only when the losing
    // side is to move.
    if (IsResignation(move, record.CurrentPly)) {
        BoardExecuteMove(MakeResignationEntry());
        return true;
    }
    if (IsDrawAgreement(move)) {
        BoardExecuteMove(MakeDrawAgreedEntry());
        return true;
    }
    MovePattern pattern {};
    const TMoveInput input {record.LegalMoves, record.SideToMove(), record.DescriptiveInput, standardLetters};
    if (!ParseMoveText(move, input, pattern)) {
        ErrorMessage(msg::MoveUnreadable, move);
        return false;
    }
    // In board setup, a parsed move only slides a piece and nothing is recorded.
    if (host.GameMode() == TGameMode::BoardSetup) {
        host.SlidePieceInSetup(pattern);
        return true;
    }
    if (!CompleteAndEnterMove(pattern)) {
        ErrorMessage(msg::MoveRefused, move);
        return false;
    }
    host.AcceptLastMove();
    return true;
}

void TRecordCommands::EnterMoveString(const QString& text)
{
    const TPlayKind playKind = host.PlayKind();
    // Play runs two-player while the list is entered, and the caller's play kind is restored
    // afterwards.
    host.SetPlayKind(TPlayKind::TwoPlayer);
    host.SetGameMode(Options.FastRedo ? TGameMode::QuickReplay : TGameMode::Demonstration);
    QString rest = text;
    // Stops when a move ends the game, the program is closing, the text runs out or a move is not
    // taken.
    while (!host.GameOver() && !host.Terminating()) {
        const QString word = WithoutMoveNumber(TakeWord(rest));
        // A word that was only the number of the move due comes back empty and is skipped. Once
        // the rest holds only blanks, the list is done.
        if (word.isEmpty()) {
            if (rest.trimmed().isEmpty()) {
                break;
            }
            continue;
        }
        if (!EnterMove(word)) {
            break;
        }
        host.SetCommentText({});
        if (host.GameMode() == TGameMode::Demonstration) {
            host.MoveDelayPause();
        }
    }
    host.SetPlayKind(playKind);
    host.SetGameMode(TGameMode::Playing);
    host.MoveStringEntered();
}

QString TRecordCommands::WithoutMoveNumber(const QString& word) const
{
    if (TurnIsPly(word)) {
        return {};
    }
    // "12.Nf3" and "12...Nf6": the number due next, written with its dots
    // against the move.
    qsizetype end = 0;
    while (end < word.size() && word[end].isDigit()) {
        ++end;
    }
    const qsizetype digits = end;
    while (end < word.size() && word[end] == u'.') {
        ++end;
    }
    // With move 12 due for White, "12.Nf3" gives digits 2 and end 3; "12." passes TurnIsPly,
    // leaving "Nf3". "12Nf3" (no dots) and "13.Nf3" stay whole.
    if (digits == 0 || end == digits || !TurnIsPly(word.left(end))) {
        return word;
    }
    return word.mid(end);
}

// The move due is the one after the position shown, which is the end of
// the record only until a move is taken back.
bool TRecordCommands::TurnIsPly(const QString& word) const
{
    // With CurrentPly 21, ply 22 is due: 22 / 2 + 1 = 12, and an even ply wants "12.". With
    // CurrentPly 22, ply 23 also gives 12 but wants "12...".
    const int ply = record.CurrentPly + 1;
    const QString number = QString::number(ply / 2 + 1);
    if (word == number) {
        return true;
    }
    return word == number + (ply % 2 == 0 ? QStringLiteral(".") : QStringLiteral("..."));
}

bool TRecordCommands::TakesResult(const QString& word) const
{
    return IsResignation(word, record.CurrentPly) || IsDrawAgreement(word);
}

bool TRecordCommands::StartFromPosition(const TPositionText& position)
{
    // The check comes before RestartGame, which clears the history; in the reverse order a bad
    // position would lose the game.
    if (const int problem
        = PositionProblem(position.Board, position.State, position.StartPly, Options.ValidateBoard)) {
        ErrorMessage(problem);
        return false;
    }
    RestartGame(position.StartPly);
    record.StartFromPosition(&position.Board, &position.State);
    host.PositionEntered();
    return true;
}

bool TRecordCommands::EnterFENPosition(const QString& text)
{
    if (text.trimmed().isEmpty()) {
        // Empty text restarts at ply 0 and passes no board or state to the record.
        RestartGame(0);
        record.StartFromPosition(nullptr, nullptr);
        host.PositionEntered();
        return true;
    }
    return StartFromPosition(ReadFEN(text));
}

bool TRecordCommands::EnterEPDPosition(const QString& text, TEpdExtras& extras)
{
    TEpdExtras read;
    const TPositionText position = ReadEPD(text, read);
    if (!StartFromPosition(position)) {
        return false;
    }
    // Extras are read into a local and copied out only on success, so a rejected line leaves the
    // caller's extras as they were.
    extras = read;
    return true;
}
