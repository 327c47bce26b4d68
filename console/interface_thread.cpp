#include "console/interface_thread.h"

#include "console/command_queue.h"
#include "engine_program/line_reader.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

TInterfaceThread::TInterfaceThread(int fd, TCommandQueue& queue, QObject* parent)
    : QThread(parent)
    , fd(fd)
    , queue(queue)
{
    if (pipe2(stopPipe, O_CLOEXEC) != 0) {
        stopPipe[0] = stopPipe[1] = -1;
    }
}

TInterfaceThread::~TInterfaceThread()
{
    Stop();
    for (int end : stopPipe) {
        if (end >= 0) {
            close(end);
        }
    }
}

void TInterfaceThread::Stop()
{
    if (stopPipe[1] >= 0 && isRunning()) {
        const char wake = 1;
        while (write(stopPipe[1], &wake, 1) < 0 && errno == EINTR) { }
    }
    wait();
}

void TInterfaceThread::run()
{
    // Without a way to wake it the reader could never be ended.
    if (stopPipe[0] < 0) {
        return;
    }
    // The line reader caps each line, keeps binary bytes as they come and
    // drops the line end with its carriage return.
    engine_program::FdLineReader reader(fd, stopPipe[0]);
    while (const std::optional<engine_program::InputLine> line = reader.Next(true)) {
        queue.Push(TConsoleLine {QString::fromUtf8(line->Text), line->TooLong});
        emit LineQueued();
    }
}
