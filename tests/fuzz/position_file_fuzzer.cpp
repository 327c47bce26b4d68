// Any bytes read as a FEN or an EPD file: its first and last lines are
// entered as the window enters a chosen line, with the board check on or
// off. A refused line must say why in one message and an accepted one in
// none; an accepted position starts an empty game whose moves typed after
// it (the file's second line) are recorded as entered.
#include <QStringList>

#include "files/text_store.h"
#include "record/position_reader.h"
#include "settings/options.h"
#include "tests/fuzz/fuzz_record_host.h"

#include <cstddef>
#include <cstdint>

using fuzzing::Check;

namespace {

void Enter(const QString& line, bool epd, const QString& moves)
{
    fuzzing::AnswerMessagesAtOnce();
    fuzzing::TFuzzHost host;
    TEpdExtras extras;
    const bool started = epd ? host.commands.EnterEPDPosition(line, extras) : host.commands.EnterFENPosition(line);
    Check(fuzzing::ShownMessages() == (started ? 0 : 1));
    if (!started) {
        return;
    }
    const TGameRecord& record = host.record;
    Check(record.EndPly == record.StartPly && record.StartPly >= 0);
    Check(record.StartPly < 2 * MaxMoveNumber);
    host.SetGameMode(TGameMode::Loading);
    host.commands.EnterMoveString(moves);
    Check(record.EndPly >= record.StartPly && record.CurrentPly == record.EndPly - 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    Options.ValidateBoard = (data[0] & 1) != 0;
    const bool epd = (data[0] & 2) != 0;
    const QStringList lines
        = DecodeFileLines(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    if (lines.isEmpty()) {
        return 0;
    }
    const QString moves = lines.size() > 1 ? lines[1] : QString();
    Enter(lines.first(), epd, moves);
    if (lines.size() > 1) {
        Enter(lines.last(), epd, moves);
    }
    return 0;
}
