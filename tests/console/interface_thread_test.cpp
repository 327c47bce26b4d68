#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include "console/command_queue.h"
#include "console/interface_thread.h"
#include "engine_program/line_reader.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The scheduler state of this process's thread of that name ('S' while it
// sleeps in a wait, 'R' while it runs), or 0 when there is none.
char ThreadState(const char* name)
{
    QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name) {
            continue;
        }
        QFile stat(tasks.filePath(task + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly)) {
            return 0;
        }
        // The state follows the name in parentheses.
        const QByteArray line = stat.readAll();
        const qsizetype at = line.lastIndexOf(')') + 2;
        return at < line.size() ? line.at(at) : 0;
    }
    return 0;
}

// The reader on a pipe that the test writes and closes.
class InterfaceThreadTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(ends), 0); }
    void TearDown() override
    {
        CloseWriteEnd();
        close(ends[0]);
    }
    void Write(const std::string& bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(ends[1], bytes.data() + done, bytes.size() - done);
            ASSERT_GT(n, 0);
            done += std::size_t(n);
        }
    }
    void CloseWriteEnd()
    {
        if (ends[1] >= 0) {
            close(ends[1]);
            ends[1] = -1;
        }
    }
    std::vector<TConsoleLine> Drain()
    {
        std::vector<TConsoleLine> lines;
        while (std::optional<TConsoleLine> line = queue.TryPop()) {
            lines.push_back(*line);
        }
        return lines;
    }

    int ends[2] = {-1, -1};
    TCommandQueue queue;
};

TEST_F(InterfaceThreadTest, QueuesEveryLineInOrderAndEndsWithTheInput)
{
    TInterfaceThread thread(ends[0], queue);
    std::atomic<int> signalled = 0;
    QObject::connect(&thread, &TInterfaceThread::LineQueued, [&signalled] { ++signalled; });
    thread.start();
    const std::string longLine(engine_program::MaxLineLength + 100, 'x');
    // More than the pipe holds, so the reader must keep up while it is written.
    Write("new\r\n" + longLine + "\n\xff\xfe\x01garbage\nusermove e2e4\nquit");
    CloseWriteEnd();
    // At the end of the input the thread ends by itself.
    ASSERT_TRUE(thread.wait(QDeadlineTimer(30000)));
    const std::vector<TConsoleLine> lines = Drain();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].Text, QStringLiteral("new"));
    EXPECT_FALSE(lines[0].TooLong);
    EXPECT_TRUE(lines[1].TooLong);
    EXPECT_EQ(lines[1].Text.size(), qsizetype(engine_program::MaxLineLength));
    EXPECT_TRUE(lines[2].Text.endsWith(QStringLiteral("garbage")));
    EXPECT_EQ(lines[3].Text, QStringLiteral("usermove e2e4"));
    EXPECT_EQ(lines[4].Text, QStringLiteral("quit"));
    EXPECT_EQ(signalled, 5);
}

TEST_F(InterfaceThreadTest, WaitsAsleepForMoreInputAndStopsWhenAsked)
{
    TInterfaceThread thread(ends[0], queue);
    thread.setObjectName(QStringLiteral("ConsoleReader"));
    thread.start();
    Write("go\n");
    // The line arrives, and then the reader waits for more that never
    // comes: asleep in the kernel, not spinning.
    bool asleep = false;
    for (int i = 0; i < 1000000 && !asleep; ++i) {
        asleep = !queue.Empty() && ThreadState("ConsoleReader") == 'S';
        QThread::yieldCurrentThread();
    }
    EXPECT_TRUE(asleep);
    EXPECT_TRUE(thread.isRunning());
    thread.Stop();
    EXPECT_TRUE(thread.isFinished());
    EXPECT_EQ(Drain().size(), 1u);
}

TEST_F(InterfaceThreadTest, AnUnreadableInputEndsTheReader)
{
    // A descriptor that is not open: the first read fails.
    TInterfaceThread thread(1000, queue);
    thread.start();
    ASSERT_TRUE(thread.wait(QDeadlineTimer(30000)));
    EXPECT_TRUE(queue.Empty());
}

} // namespace
