#pragma once

#include <QObject>
#include <QTimer>

#include "console/command_queue.h"
#include "console/console_interpreter.h"

#include <memory>

class TConsoleHost;
class TInterfaceThread;

// The console: a reader thread collects the lines of an input descriptor
// and the host carries them out on its own thread, one at a time and in
// order. A line waits while the host is busy (a command, a wait inside one,
// a dialog), so lines arriving faster than they are carried out are kept,
// never dropped.
class TConsoleInterface : public QObject {
    Q_OBJECT

public:
    // Reads fd (standard input in the program) once started; answers go
    // through the writer (standard output in the program).
    TConsoleInterface(TConsoleHost& host, int fd, TConsoleWriter writer, QObject* parent = nullptr);
    ~TConsoleInterface() override;

    void Start();
    // Ends the reader; lines already read are dropped.
    void Stop();
    // Whether the reader still waits for input (false after its end).
    bool Reading() const;

    // Carries out the next line when the host is free; the reader's signal
    // and a retry timer call it.
    void CarryOutNextLine();

private:
    void Interpret(const TConsoleLine& line);

    TConsoleHost& host;
    TConsoleWriter writer;
    TCommandQueue queue;
    std::unique_ptr<TInterfaceThread> thread;
    // Fetches the next line once the host is free again, or at once when
    // more lines wait than signals are due.
    QTimer retryTimer;
    bool interpreting = false;
};

// Writes the text and a line feed on standard output in one write.
void WriteConsoleLine(const QString& text);

// Whether standard input is a pipe or a file, as when the program is fed
// a script; a terminal or /dev/null is neither.
bool StandardInputIsFed();
