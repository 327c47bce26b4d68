#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include "record/game_review.h"
#include "record/review_protocol.h"

#include <vector>

// Searches every position of a game for a review in a child engine
// program, so the window's own engine and its thread stay free: the child
// runs on the other core and its answers arrive as events. One runner
// reviews one game once.
class TReviewRunner : public QObject {
    Q_OBJECT

public:
    TReviewRunner(QString program, TReviewJob job, QObject* parent = nullptr);
    ~TReviewRunner() override;

    void Start();
    // Ends the child at once; nothing is reported after this.
    void Cancel();

    bool Running() const { return running; }
    const TReviewJob& Job() const { return job; }
    int PositionsDone() const { return static_cast<int>(analyses.size()); }

signals:
    // Positions valued so far out of all of them.
    void progress(int done, int total);
    void finished(const TGameReview& review);
    // The child could not be started or ended before the review did.
    void failed(const QString& reason);

private:
    void ReadOutput();
    void SendNextPosition();
    void Send(const QString& line);
    void Finish();
    void Fail(const QString& reason);
    void StopChild();

    QString program;
    TReviewJob job;
    QProcess process;
    TPositionReader reader;
    std::vector<TPositionAnalysis> analyses;
    bool running = false;
};

// The engine program beside the running program, else the one on the PATH.
QString ReviewEngineProgram();
