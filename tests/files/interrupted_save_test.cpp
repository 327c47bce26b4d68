// A save that is cut off — the program killed, or stopped by the system in
// the middle of a write — must leave the file as it was before the save or
// as the save made it, never a part of either. A helper program saves
// through the real saving code over and over; the test kills it at points
// chosen by a seeded random source, and after each kill compares the file
// with the copies a run without kills made after every save.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// The helper at work, its reports read from a pipe.
class SavingHelper {
public:
    // A byte limit above 0 stops the helper (SIGXFSZ) at the write that
    // would make a file longer than that.
    SavingHelper(const std::vector<std::string>& arguments, rlim_t byteLimit = 0)
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            return;
        }
        // Everything the child needs is made before the fork.
        std::vector<std::string> words = arguments;
        words.insert(words.begin(), QUARVEL_SAVE_HELPER);
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        const rlimit noCore {0, 0};
        const rlimit fileSize {byteLimit, byteLimit};
        pid = fork();
        if (pid == 0) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            setrlimit(RLIMIT_CORE, &noCore);
            if (byteLimit > 0) {
                setrlimit(RLIMIT_FSIZE, &fileSize);
            }
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        reports = pipeEnds[0];
    }

    ~SavingHelper()
    {
        if (pid > 0) {
            Kill();
        }
        if (reports >= 0) {
            close(reports);
        }
    }

    // The number of the next save reported; nothing once the helper ended.
    std::optional<int> NextReport()
    {
        std::string line;
        char c = 0;
        while (read(reports, &c, 1) == 1) {
            if (c == '\n') {
                return std::stoi(line);
            }
            line.push_back(c);
        }
        return std::nullopt;
    }

    // Kills the helper and gives how it ended.
    int Kill()
    {
        kill(pid, SIGKILL);
        return Wait();
    }

    int Wait()
    {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }

private:
    pid_t pid = -1;
    int reports = -1;
};

struct TKind {
    const char* name;
    const char* fileName;
    // The file before the first save.
    const char* start;
};

void PrintTo(const TKind& kind, std::ostream* out)
{
    *out << kind.name;
}

constexpr TKind Kinds[] = {
    {"game", "game.zrb", "an older game\r\n"},
    {"library", "library.pgn", "[Event \"The first game\"]\r\n\r\n1. e4 e5 *\r\n"},
    {"settings", "Default.ini", "[Settings]\nSearchDepth=7\n\n[Unknown]\nKept=yes\n"},
};

constexpr int Kills = 40;
constexpr int Saves = 2 * Kills;

// What the file holds after each save, from a run without kills: the
// first entry is the file before any save.
std::vector<QByteArray> VersionsAfterEachSave(const TKind& kind, const QTemporaryDir& folder)
{
    const QString work = folder.filePath(QStringLiteral("reference"));
    const QString copies = folder.filePath(QStringLiteral("copies"));
    QDir().mkpath(work);
    QDir().mkpath(copies);
    const QString path = work + u'/' + QString::fromLatin1(kind.fileName);
    QFile start(path);
    start.open(QIODevice::WriteOnly);
    start.write(kind.start);
    start.close();
    SavingHelper helper({kind.name, path.toStdString(), "0", std::to_string(Saves), copies.toStdString()});
    std::vector<QByteArray> versions {kind.start};
    while (const std::optional<int> save = helper.NextReport()) {
        versions.push_back(Contents(copies + u'/' + QString::number(*save)));
    }
    helper.Wait();
    return versions;
}

class InterruptedSave : public ::testing::TestWithParam<TKind> { };

TEST_P(InterruptedSave, LeavesTheOldFileOrTheNewOneWhole)
{
    const TKind& kind = GetParam();
    QTemporaryDir folder;
    const std::vector<QByteArray> versions = VersionsAfterEachSave(kind, folder);
    ASSERT_EQ(versions.size(), std::size_t(Saves + 1)) << "the run without kills stopped early";

    const QString path = folder.filePath(QString::fromLatin1(kind.fileName));
    QFile start(path);
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.write(kind.start);
    start.close();

    std::mt19937 random(20261213);
    std::size_t done = 0; // saves whose result the file holds
    for (int round = 0; round < Kills && done + 2 < versions.size(); ++round) {
        const std::vector<std::string> arguments
            = {kind.name, path.toStdString(), std::to_string(done), std::to_string(Saves - done)};
        const bool byteLimit = random() % 2 == 0;
        if (byteLimit) {
            // Stopped by the system at a byte of the next save's writing.
            const qsizetype next = versions[done + 1].size();
            SavingHelper helper(arguments, rlim_t(1 + random() % std::max<qsizetype>(next - 1, 1)));
            while (helper.NextReport()) { }
            helper.Wait();
        } else {
            // Killed after a number of saves and a while of work of its own.
            SavingHelper helper(arguments);
            const unsigned reports = random() % 3;
            for (unsigned n = 0; n < reports && helper.NextReport(); ++n) { }
            volatile unsigned spin = 0;
            for (unsigned n = random() % 400000; n > 0; --n) {
                spin = spin + 1;
            }
            helper.Kill();
        }
        const QByteArray now = Contents(path);
        std::size_t found = done;
        while (found < versions.size() && versions[found] != now) {
            ++found;
        }
        ASSERT_LT(found, versions.size()) << "round " << round << ": the file is no whole version:\n"
                                          << now.left(300).toStdString();
        done = found;
    }
    EXPECT_GT(done, 0u) << "no save ever finished";
}

INSTANTIATE_TEST_SUITE_P(EveryWriter, InterruptedSave, ::testing::ValuesIn(Kinds),
    [](const ::testing::TestParamInfo<TKind>& info) { return std::string(info.param.name); });

} // namespace
