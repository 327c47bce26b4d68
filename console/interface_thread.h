#pragma once

#include <QThread>

class TCommandQueue;

// Reads console input line by line into the command queue and signals each
// line. It waits in poll without using the processor, and ends by itself at
// the end of the input or on a read error; Stop ends it while it waits.
class TInterfaceThread : public QThread {
    Q_OBJECT

public:
    // Reads the descriptor (standard input in the program); it is not closed.
    TInterfaceThread(int fd, TCommandQueue& queue, QObject* parent = nullptr);
    ~TInterfaceThread() override;

    // Ends the thread and waits for it.
    void Stop();

signals:
    // One per line put into the queue; connected across threads, so the
    // receiver hears of it on its own thread.
    void LineQueued();

protected:
    void run() override;

private:
    int fd;
    TCommandQueue& queue;
    // Written once to wake the reader from its wait.
    int stopPipe[2] = {-1, -1};
};
