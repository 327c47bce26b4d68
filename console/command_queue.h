#pragma once

#include <QMutex>
#include <QString>

#include <deque>
#include <optional>

// One line of console input. A line longer than the reader takes is kept
// in its place, marked, so that the lines after it keep their order.
struct TConsoleLine {
    QString Text;
    bool TooLong = false;
};

// The lines the reader thread has read and the window has not yet carried
// out, first in first out. Both threads use it; every access is locked.
class TCommandQueue {
public:
    void Push(TConsoleLine line);
    std::optional<TConsoleLine> TryPop();
    bool Empty() const;

private:
    mutable QMutex lock;
    std::deque<TConsoleLine> lines;
};
