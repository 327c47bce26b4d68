// Any bytes given to the engine program as its standard input, in either
// protocol, must end the program without a crash, a hang or a leak, and
// "go" must never be answered more than once. Built three times: with no
// first lines, so that the input chooses the protocol, and with the lines
// that open a UCI or an xboard session before the input.
//
// The bytes pass through the program's own line reader. The engine's tick
// clock is driven by hand, so its slices are short; once the input is read,
// a search still running is told to move now (or to stop), as a GUI whose
// user grew tired would, so that no input leaves the program thinking
// forever. Counting commands deep enough to take minutes are left out.
#include "engine/timer.h"
#include "engine_program/line_reader.h"
#include "engine_program/program.h"
#include "engine_program/session.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#ifndef QUARVEL_SESSION_OPENING
#define QUARVEL_SESSION_OPENING ""
#endif

namespace {

using namespace engine_program;

constexpr std::string_view SessionOpening = QUARVEL_SESSION_OPENING;

std::uint32_t ticks = 0;

std::uint32_t HandTicks()
{
    return ++ticks;
}

constexpr int DeepestCount = 2;

// Tool commands that would count for a long time become blank lines.
bool TooMuchWork(std::string_view line)
{
    const CommandLine command = SplitCommand(line);
    if (command.Word == "bench") {
        return true;
    }
    if (command.Word != "perft" && command.Word != "divide") {
        return false;
    }
    std::string_view rest = command.Argument;
    const std::string_view word = NextWord(rest);
    int depth = 0;
    std::from_chars(word.data(), word.data() + word.size(), depth);
    return depth > DeepestCount;
}

// The program's reader over the bytes, with the impatient GUI's commands
// once they are read.
class ImpatientInput : public LineSource {
public:
    explicit ImpatientInput(int fd)
        : Reader(fd)
    { }

    std::optional<InputLine> Next(bool wait) override
    {
        std::optional<InputLine> line = Reader.Next(false);
        if (line) {
            if (!line->TooLong && TooMuchWork(line->Text)) {
                line->Text.clear();
            }
            return line;
        }
        // Waiting with nothing left: the input is over for the program.
        if (wait || ++EmptyPolls % PollsBeforeNudge != 0) {
            return std::nullopt;
        }
        static constexpr std::array<const char*, 3> nudges {"?", "stop", "force"};
        return InputLine {nudges[Nudges++ % nudges.size()], false};
    }

    // Never ended while the engine works: the nudges end its work instead.
    bool Ended() const override { return false; }

private:
    static constexpr int PollsBeforeNudge = 4;
    FdLineReader Reader;
    int EmptyPolls = 0;
    std::size_t Nudges = 0;
};

std::size_t CountLinesStarting(const std::string& text, std::string_view start)
{
    std::size_t count = 0;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        count += Trim(line).substr(0, start.size()) == start ? 1 : 0;
    }
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool handDriven = [] {
        engine::SetTickSource(HandTicks);
        return true;
    }();
    (void)handDriven;

    std::string input(SessionOpening);
    input.append(reinterpret_cast<const char*>(data), size);
    const int fd = memfd_create("engine-input", MFD_CLOEXEC);
    if (fd < 0 || write(fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())
        || lseek(fd, 0, SEEK_SET) != 0) {
        std::abort();
    }
    std::ostringstream output;
    {
        ImpatientInput lines(fd);
        RunEngineProgram(lines, output);
    }
    close(fd);

    const std::string written = output.str();
    if (CountLinesStarting(written, "bestmove") > CountLinesStarting(input, "go")) {
        std::abort();
    }
    return 0;
}
