/*
 * TTextStore keeps one list of text lines that serves both reading and writing. To read, StoreOpen
 * fills it from a file or the clipboard and StoreReadLine walks it with a read position that
 * StoreSeek can move. To write, StoreBegin names the target, StoreWriteWord builds a pending line
 * that wraps at LineWidth, and StoreWriteLine adds whole lines. StoreCommit then sends everything
 * to the clipboard sink (empty target), the mail sink (MailTarget) or the file. Every path that
 * finishes or fails calls StoreEnd, so no lines carry over to the next use.
 */
#include "files/text_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "settings/message_box.h"
#include "settings/message_catalog.h"
#include "support/eight_bit_text.h"
#include "support/save_file.h"
#include "support/text_lines.h"

#include <algorithm>
#include <utility>

// The one shared store through which games are read and written.
TTextStore TextStore;

namespace {

// Output lines end in CR LF, both in a file and in the text handed to a sink.
const QString lineEnd = QStringLiteral("\r\n");

} // namespace

// ForEachLine decides where lines break; each span it reports is copied out as one line.
QStringList SplitTextLines(const QString& text)
{
    QStringList result;
    ForEachLine(
        text.size(), [&text](qsizetype i) { return text[i].unicode(); },
        [&](qsizetype start, qsizetype length) { result.append(text.mid(start, length)); });
    return result;
}

QStringList DecodeFileLines(const QByteArray& bytes)
{
    QByteArrayView body(bytes);
    // The three-byte prefix tested here is dropped so it never ends up in the first line's text;
    // each line is then decoded on its own.
    if (body.startsWith("\xEF\xBB\xBF")) {
        body = body.sliced(3);
    }
    QStringList result;
    ForEachLine(
        body.size(), [body](qsizetype i) { return body[i]; },
        [&](qsizetype start, qsizetype length) {
            result.append(DecodeUtf8OrEightBit(body.sliced(start, length)));
        });
    return result;
}

void TTextStore::StoreBegin(const QString& newTarget)
{
    lines.clear();
    pending.clear();
    target = newTarget;
    readPosition = 0;
}

bool TTextStore::StoreOpen(const QString& source)
{
    // Reopening the source that is still the current target keeps the lines already loaded and
    // only rewinds, with no second read. This cannot happen after StoreCommit or StoreEnd, because
    // both clear the target.
    if (!source.isEmpty() && source == target) {
        pending.clear();
        readPosition = 0;
        return true;
    }
    StoreBegin(source);
    if (source.isEmpty()) {
        return LoadClipboard();
    }
    if (source == MailTarget) {
        // Mail is only ever sent, never read back.
        StoreEnd();
        return false;
    }
    // A missing file reports size 0, passes this test, and fails in LoadFile instead, so it is
    // reported as unreadable.
    if (QFileInfo(source).size() > FileSizeLimit) {
        StoreEnd();
        ErrorMessage(msg::FileTooLarge, source);
        return false;
    }
    if (!LoadFile(source)) {
        StoreEnd();
        ErrorMessage(msg::FileUnreadable, source);
        return false;
    }
    return true;
}

bool TTextStore::LoadFile(const QString& path)
{
    // Only regular files: a pipe or device could block or never end.
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    // The size is checked again on the open file in case it grew after the check in StoreOpen.
    if (!file.open(QIODevice::ReadOnly) || file.size() > FileSizeLimit) {
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return false;
    }
    lines = DecodeFileLines(bytes);
    return true;
}

bool TTextStore::LoadClipboard()
{
    // With no clipboard source installed the clipboard counts as empty. Text is cut to
    // ClipboardLimit characters before it is split.
    const QString text = clipboardSource ? clipboardSource() : QString();
    if (text.isEmpty()) {
        return false;
    }
    lines = SplitTextLines(text.left(ClipboardLimit));
    return true;
}

QString TTextStore::StoreReadLine()
{
    // Past the end this returns an empty string, which looks the same as a blank line, so callers
    // must test StoreAtEnd.
    if (StoreAtEnd()) {
        return {};
    }
    return lines[readPosition++];
}

void TTextStore::StoreSeek(int index)
{
    // An index of lines.size() leaves the store at its end.
    readPosition = std::clamp<qsizetype>(index, 0, lines.size());
}

void TTextStore::StoreFlushLine()
{
    if (!pending.isEmpty()) {
        lines.append(pending);
        pending.clear();
    }
}

int TTextStore::StoreRoom() const
{
    // The pending line needs one blank before the next word. With 10 characters pending, LineWidth
    // - 11 characters remain; the result goes negative once the pending line is wider than
    // LineWidth.
    return pending.isEmpty() ? LineWidth : LineWidth - 1 - static_cast<int>(pending.size());
}

void TTextStore::StoreWriteLine(const QString& line)
{
    StoreFlushLine();
    lines.append(line);
}

void TTextStore::StoreWriteWord(const QString& word)
{
    // A word longer than a whole line is still kept whole on a line of its own. The negative room
    // that results makes the next word start a fresh line.
    if (word.size() > StoreRoom()) {
        StoreFlushLine();
        pending = word;
        return;
    }
    if (!pending.isEmpty()) {
        pending += u' ';
    }
    pending += word;
}

bool TTextStore::StoreCommit()
{
    StoreFlushLine();
    bool delivered = false;
    // Without an installed sink nothing is delivered and false is returned. The lines are dropped
    // by StoreEnd either way.
    if (target.isEmpty() || target == MailTarget) {
        const TextSink& sink = target.isEmpty() ? clipboardSink : mailSink;
        if (sink) {
            sink(JoinedText());
            delivered = true;
        }
    } else {
        delivered = WriteFile();
    }
    StoreEnd();
    return delivered;
}

bool TTextStore::WriteFile() const
{
    // The old file is replaced only once the new one is completely written,
    // so a failure (a full disk, say) leaves the games it held intact.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // Every line, the last included, is followed by a line end; JoinedText puts none after the
    // last line.
    for (const QString& line : lines) {
        file.write(line.toUtf8());
        file.write(lineEnd.toLatin1());
    }
    return CommitSaveFile(file);
}

QString TTextStore::JoinedText() const
{
    return lines.join(lineEnd);
}

void TTextStore::StoreEnd()
{
    lines.clear();
    pending.clear();
    target.clear();
    readPosition = 0;
}

TextSink TTextStore::setClipboardSink(TextSink sink)
{
    // Each setter returns the handler it replaced so that the caller can put it back.
    return std::exchange(clipboardSink, std::move(sink));
}

TextSink TTextStore::setMailSink(TextSink sink)
{
    return std::exchange(mailSink, std::move(sink));
}

TextSource TTextStore::setClipboardSource(TextSource source)
{
    return std::exchange(clipboardSource, std::move(source));
}
