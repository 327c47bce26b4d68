/*
 * Each operation holds the queue's mutex, so the reader thread can push lines while the window's
 * thread takes them, oldest first.
 */
#include "console/command_queue.h"

#include <QMutexLocker>

void TCommandQueue::Push(TConsoleLine line)
{
    const QMutexLocker locker(&lock);
    lines.push_back(std::move(line));
}

std::optional<TConsoleLine> TCommandQueue::TryPop()
{
    const QMutexLocker locker(&lock);
    if (lines.empty()) {
        // An empty queue returns nothing at once instead of waiting.
        return std::nullopt;
    }
    TConsoleLine line = std::move(lines.front());
    lines.pop_front();
    return line;
}

bool TCommandQueue::Empty() const
{
    const QMutexLocker locker(&lock);
    return lines.empty();
}
