#pragma once

#include <QDialog>

#include "record/review_protocol.h"

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Review Game: the user chooses how long each position is searched, starts
// the review, follows it on a progress bar (Cancel ends it), reads the
// summary and keeps the marks (Accept) or drops them (Discard). The dialog
// only reports; the window runs the review and decides.
class TReviewDlg : public QDialog {
    Q_OBJECT

public:
    explicit TReviewDlg(const TReviewLimit& limit, QWidget* parent = nullptr);

    TReviewLimit Limit() const;
    void ShowProgress(int done, int total);
    // The review is over: its summary, and whether there is anything to keep.
    void ShowSummary(const QString& summary, bool canAccept);
    // The review could not be done; the choice is offered again.
    void ShowFailure(const QString& reason);

    // The buttons, for keys and tests.
    void Start();
    void Cancel();

signals:
    void startRequested(const TReviewLimit& limit);
    void cancelRequested();

private:
    enum class TStage { Choosing, Running, Done };
    void SetStage(TStage stage);

    QRadioButton* byDepth = nullptr;
    QRadioButton* byTime = nullptr;
    QSpinBox* depth = nullptr;
    QDoubleSpinBox* seconds = nullptr;
    QProgressBar* bar = nullptr;
    QLabel* summary = nullptr;
    QPushButton* startButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QPushButton* acceptButton = nullptr;
    QPushButton* closeButton = nullptr;
    TStage stage = TStage::Choosing;
};
