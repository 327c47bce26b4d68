#include "controller/game_review_runner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* const EngineProgramName = "quarvel-engine";

// How long a child told to quit may take before it is ended by force.
constexpr int QuitGraceMs = 500;

} // namespace

TReviewRunner::TReviewRunner(QString program, TReviewJob job, QObject* parent)
    : QObject(parent)
    , program(std::move(program))
    , job(std::move(job))
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&process, &QProcess::readyReadStandardOutput, this, &TReviewRunner::ReadOutput);
    connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            Fail(tr("The engine program %1 could not be started.").arg(this->program));
        }
    });
    connect(&process, &QProcess::finished, this, [this] {
        if (running) {
            Fail(tr("The engine program ended before the review was complete."));
        }
    });
}

TReviewRunner::~TReviewRunner()
{
    Cancel();
}

void TReviewRunner::Start()
{
    running = true;
    analyses.clear();
    process.start(program, {}, QIODevice::ReadWrite | QIODevice::Text);
    for (const QString& line : ReviewStartCommands()) {
        Send(line);
    }
    SendNextPosition();
}

void TReviewRunner::Cancel()
{
    running = false;
    // A search may be under way: the child is ended at once rather than
    // asked, so the window never waits for it.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(QuitGraceMs);
    }
}

void TReviewRunner::Send(const QString& line)
{
    process.write((line + u'\n').toUtf8());
}

void TReviewRunner::SendNextPosition()
{
    const int index = PositionsDone();
    if (index >= job.PositionCount()) {
        Finish();
        return;
    }
    // The last position of a game ended by the rules has no move to search.
    if (index == job.PositionCount() - 1 && job.EndsByRule) {
        TPositionAnalysis final;
        final.Score = FinalScore(job.FinalStatus);
        analyses.push_back(final);
        emit progress(PositionsDone(), job.PositionCount());
        Finish();
        return;
    }
    reader = {};
    Send(PositionCommand(job, index));
    Send(GoCommand(job.Limit));
}

void TReviewRunner::ReadOutput()
{
    while (running && process.canReadLine()) {
        const QString line = QString::fromUtf8(process.readLine());
        switch (reader.Read(line)) {
        case TPositionReader::TStep::Searching:
            break;
        case TPositionReader::TStep::WantsNotation:
            // Asked once: the reader stays here until the answer comes.
            if (line.trimmed().startsWith(u"bestmove")) {
                Send(SanCommand(reader.CoordinateLine()));
            }
            break;
        case TPositionReader::TStep::Done:
            analyses.push_back(reader.Analysis());
            emit progress(PositionsDone(), job.PositionCount());
            SendNextPosition();
            break;
        }
    }
}

void TReviewRunner::Finish()
{
    running = false;
    StopChild();
    emit finished(BuildReview(job.StartPly, job.Moves, analyses));
}

void TReviewRunner::Fail(const QString& reason)
{
    if (!running) {
        return;
    }
    running = false;
    StopChild();
    emit failed(reason);
}

// The child is idle between searches and quits at once when asked.
void TReviewRunner::StopChild()
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.write("stop\nquit\n");
    process.closeWriteChannel();
    if (!process.waitForFinished(QuitGraceMs)) {
        process.kill();
        process.waitForFinished(QuitGraceMs);
    }
}

QString ReviewEngineProgram()
{
    const QString beside
        = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(EngineProgramName));
    if (QFileInfo(beside).isExecutable()) {
        return beside;
    }
    const QString found = QStandardPaths::findExecutable(QLatin1String(EngineProgramName));
    return found.isEmpty() ? beside : found;
}
