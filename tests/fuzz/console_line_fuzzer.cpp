// Any bytes arriving on the console are split by the reader into lines that
// keep their order, pass the command queue, and are carried out on the
// window's operations with arguments those operations can take: depths
// within the setting's range, one or two plies taken back, moves and
// results that are single words.
#include "console/command_queue.h"
#include "console/console_host.h"
#include "console/console_interpreter.h"
#include "engine_program/line_reader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void Check(bool ok)
{
    if (!ok) {
        std::abort();
    }
}

bool OneWord(const QString& text)
{
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

bool Trimmed(const QString& text)
{
    return !text.isEmpty() && text.front().unicode() > u' ' && text.back().unicode() > u' ';
}

class TCheckingHost : public TConsoleHost {
public:
    bool ConsoleBusy() const override { return false; }
    void ConsoleNewGame() override { }
    void ConsoleQuit() override { }
    void ConsoleForce() override { }
    void ConsoleGo() override { }
    void ConsoleSetSearchDepth(int depth) override { Check(depth >= -10 && depth <= 23); }
    void ConsoleUserMove(const QString& text) override { Check(text.isEmpty() || Trimmed(text)); }
    void ConsoleMoveNow() override { }
    bool ConsoleDeclinesDraw() const override { return declines = !declines; }
    void ConsoleResult(const QString& word) override { Check(OneWord(word)); }
    void ConsoleSetBoard(const QString&) override { }
    void ConsoleTakeBack(int plies) override { Check(plies == 1 || plies == 2); }
    void ConsoleAnalyse() override { }

private:
    mutable bool declines = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int fd = memfd_create("console-input", MFD_CLOEXEC);
    Check(fd >= 0 && write(fd, data, size) == static_cast<ssize_t>(size) && lseek(fd, 0, SEEK_SET) == 0);
    TCommandQueue queue;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < size; ++i) {
        lineEnds += data[i] == '\n' ? 1 : 0;
    }
    std::size_t lines = 0;
    {
        engine_program::FdLineReader reader(fd);
        while (const std::optional<engine_program::InputLine> line = reader.Next(true)) {
            Check(line->Text.size() <= engine_program::MaxLineLength);
            Check(line->Text.find('\n') == std::string::npos);
            queue.Push(TConsoleLine {QString::fromUtf8(line->Text), line->TooLong});
            ++lines;
        }
    }
    close(fd);
    // A last line without its end counts too.
    Check(lines == lineEnds || (lines == lineEnds + 1 && size > 0 && data[size - 1] != '\n'));

    TCheckingHost host;
    int answers = 0;
    const TConsoleWriter write = [&answers](const QString& answer) {
        Check(answer == QStringLiteral("OFFER DRAW"));
        ++answers;
    };
    while (const std::optional<TConsoleLine> line = queue.TryPop()) {
        if (!line->TooLong) {
            InterpretConsoleLine(line->Text, host, write);
        }
    }
    Check(queue.Empty());
    return 0;
}
