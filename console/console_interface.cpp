#include "console/console_interface.h"

#include "console/console_host.h"
#include "console/interface_thread.h"
#include "engine_program/line_reader.h"
#include "settings/message_box.h"

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How soon a line waiting for a busy host is tried again.
constexpr int BusyRetryMs = 20;

// A few characters of a refused line are enough to tell which it was.
constexpr int QuotedLength = 40;

} // namespace

TConsoleInterface::TConsoleInterface(TConsoleHost& host, int fd, TConsoleWriter writer, QObject* parent)
    : QObject(parent)
    , host(host)
    , writer(std::move(writer))
    , thread(std::make_unique<TInterfaceThread>(fd, queue))
{
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, &TConsoleInterface::CarryOutNextLine);
    // The reader's thread signals; the slot runs here, on the host's thread.
    connect(thread.get(), &TInterfaceThread::LineQueued, this, &TConsoleInterface::CarryOutNextLine,
        Qt::QueuedConnection);
}

TConsoleInterface::~TConsoleInterface()
{
    Stop();
}

void TConsoleInterface::Start()
{
    // Below the window thread: reading never takes time from the game.
    thread->start(QThread::LowPriority);
}

void TConsoleInterface::Stop()
{
    thread->Stop();
    retryTimer.stop();
}

bool TConsoleInterface::Reading() const
{
    return thread->isRunning();
}

void TConsoleInterface::CarryOutNextLine()
{
    // A line's work may wait in a dialog that handles events: the next
    // line must wait for it to end, not run inside it.
    if (interpreting || host.ConsoleBusy()) {
        if (!queue.Empty()) {
            retryTimer.start(BusyRetryMs);
        }
        return;
    }
    std::optional<TConsoleLine> line = queue.TryPop();
    if (!line) {
        return;
    }
    interpreting = true;
    Interpret(*line);
    interpreting = false;
    // Signals that came while busy found nothing to do; the lines they
    // stood for are fetched from here.
    if (!queue.Empty()) {
        retryTimer.start(0);
    }
}

void TConsoleInterface::Interpret(const TConsoleLine& line)
{
    if (line.TooLong) {
        writer(QStringLiteral("Error (line longer than %1 bytes): %2...")
                   .arg(engine_program::MaxLineLength)
                   .arg(line.Text.left(QuotedLength)));
        return;
    }
    // Nobody may be at the window to answer a box, and a box would hold
    // up every line after it: the console's own line is the answer to a
    // question, and what the window would show goes to the console.
    const MessageBoxPresenter previous
        = setMessageBoxPresenter([this, &line](const TMessageBoxRequest& request) {
              switch (request.kind) {
              case TMsgKind::Confirmation:
                  break;
              case TMsgKind::Information:
                  writer(request.text);
                  break;
              case TMsgKind::Warning:
              case TMsgKind::Error:
                  writer(QStringLiteral("Error (%1): %2").arg(request.text, TrimConsoleLine(line.Text)));
                  break;
              }
              for (TMsgButton yes : {TMsgButton::Ok, TMsgButton::Yes}) {
                  if (request.buttons.contains(yes)) {
                      return yes;
                  }
              }
              return EscapeButton(request.buttons);
          });
    try {
        InterpretConsoleLine(line.Text, host, writer);
    } catch (...) {
        // A line that fails leaves the next one to be read as usual.
    }
    setMessageBoxPresenter(previous);
}

void WriteConsoleLine(const QString& text)
{
    // A reader that went away must not end the program: the write fails
    // and the answer is dropped instead.
    static const bool pipeSignalIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipeSignalIgnored;
    const QByteArray bytes = (text + u'\n').toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return; // nobody reads the answers any more
        }
        done += n;
    }
}

bool StandardInputIsFed()
{
    struct stat info { };
    return fstat(STDIN_FILENO, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISREG(info.st_mode));
}
