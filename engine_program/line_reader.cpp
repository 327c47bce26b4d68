/*
 * FdLineReader polls the input descriptor, and the stop descriptor when there is one, reads
 * whatever has arrived and cuts it into lines held in a queue. Next hands the lines out one at a
 * time and reads more only when the queue is empty. ScriptLineSource serves a fixed list of lines
 * under the same length rule. Bytes past MaxLineLength are dropped and the line is marked TooLong
 * rather than split.
 */
#include "engine_program/line_reader.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace engine_program {

FdLineReader::FdLineReader(int fd, int stopFd)
    : Fd(fd)
    , StopFd(stopFd)
{ }

std::optional<InputLine> FdLineReader::Next(bool wait)
{
    // Without wait, one read that brings nothing ends the loop. With wait, it keeps going until a
    // line is complete or the input ends, so an interrupted poll is simply retried.
    while (Ready.empty() && !AtEnd) {
        if (!ReadMore(wait) && !wait) {
            break;
        }
    }
    if (Ready.empty()) {
        return std::nullopt;
    }
    InputLine line = std::move(Ready.front());
    Ready.pop_front();
    return line;
}

bool FdLineReader::Ended() const
{
    return AtEnd && Ready.empty();
}

// Reads what is available (or waits for something when `wait`); false
// when nothing arrived.
bool FdLineReader::ReadMore(bool wait)
{
    pollfd pollers[2] {{Fd, POLLIN, 0}, {StopFd, POLLIN, 0}};
    const int ready = poll(pollers, StopFd >= 0 ? 2 : 1, wait ? -1 : 0);
    if (ready < 0 && errno == EINTR) {
        return false;
    }
    if (ready == 0) {
        return false;
    }
    // The stop descriptor is checked before the input is read, so a stop ends the reader even
    // while input is also pending.
    if (StopFd >= 0 && pollers[1].revents != 0) {
        AtEnd = true;
        return false;
    }
    char buffer[4096];
    const ssize_t got = ready < 0 ? -1 : read(Fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
        return false;
    }
    if (got <= 0) {
        // End of input (or an unreadable descriptor): a last line without
        // a line feed still counts.
        if (!Partial.empty() || PartialTooLong) {
            FinishLine();
        }
        AtEnd = true;
        return false;
    }
    SplitLines(buffer, std::size_t(got));
    return true;
}

void FdLineReader::SplitLines(const char* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '\n') {
            FinishLine();
        } else if (Partial.size() < MaxLineLength) {
            Partial.push_back(data[i]);
        } else {
            PartialTooLong = true;
        }
    }
}

void FdLineReader::FinishLine()
{
    // A carriage return before the line feed is dropped, so CRLF input gives the same text as LF
    // input.
    if (!Partial.empty() && Partial.back() == '\r') {
        Partial.pop_back();
    }
    Ready.push_back(InputLine {std::move(Partial), PartialTooLong});
    Partial.clear();
    PartialTooLong = false;
}

ScriptLineSource::ScriptLineSource(std::vector<std::string> lines)
    : Lines(lines.begin(), lines.end())
{ }

std::optional<InputLine> ScriptLineSource::Next(bool)
{
    if (Lines.empty()) {
        return std::nullopt;
    }
    InputLine line {std::move(Lines.front()), false};
    Lines.pop_front();
    if (line.Text.size() > MaxLineLength) {
        line.Text.resize(MaxLineLength);
        line.TooLong = true;
    }
    return line;
}

bool ScriptLineSource::Ended() const
{
    return Lines.empty();
}

} // namespace engine_program
