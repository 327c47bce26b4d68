/*
 * Runs the Review Game dialog through three stages: choosing a limit, running, and done. Start and
 * Cancel move between the stages and emit startRequested or cancelRequested. The owner reports
 * back through ShowProgress and then ShowSummary or ShowFailure. SetStage decides which controls
 * each stage enables and shows, and ShowSummary then adjusts Accept. Accept and Discard close the
 * dialog as accepted or rejected.
 */
#include "dialogs/review_dialog.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "dialogs/form_translation.h"

namespace {

constexpr int DeepestReview = 20;
// Offered when the time per position is the choice: about as long per
// position as the default time on an ordinary machine.
constexpr int DefaultDepth = 6;
constexpr double LongestSecondsPerPosition = 60.0;
constexpr int MillisecondsPerSecond = 1000;
constexpr int SummaryWidth = 360;

} // namespace

TReviewDlg::TReviewDlg(const TReviewLimit& limit, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ReviewDlg"));
    setWindowTitle(tr("Review Game"));
    auto* layout = new QVBoxLayout(this);

    auto* choice = new QGroupBox(tr("Search each position"), this);
    auto* grid = new QGridLayout(choice);
    byDepth = new QRadioButton(tr("to a &depth of"), choice);
    byDepth->setObjectName(QStringLiteral("ByDepthBtn"));
    depth = new QSpinBox(choice);
    depth->setObjectName(QStringLiteral("DepthEdit"));
    depth->setRange(1, DeepestReview);
    depth->setSuffix(tr(" plies"));
    byTime = new QRadioButton(tr("for a &time of"), choice);
    byTime->setObjectName(QStringLiteral("ByTimeBtn"));
    seconds = new QDoubleSpinBox(choice);
    seconds->setObjectName(QStringLiteral("TimeEdit"));
    seconds->setRange(0.1, LongestSecondsPerPosition);
    seconds->setSingleStep(0.1);
    seconds->setDecimals(1);
    seconds->setSuffix(tr(" s"));
    grid->addWidget(byDepth, 0, 0);
    grid->addWidget(depth, 0, 1);
    grid->addWidget(byTime, 1, 0);
    grid->addWidget(seconds, 1, 1);
    layout->addWidget(choice);
    // A limit without a depth opens on the time choice, with the depth box at DefaultDepth. A time
    // of 2500 ms shows as 2.5 s, and no time shows as 1 s.
    depth->setValue(limit.Depth > 0 ? limit.Depth : DefaultDepth);
    seconds->setValue(limit.MoveTimeMs > 0 ? limit.MoveTimeMs / double(MillisecondsPerSecond) : 1.0);
    (limit.Depth > 0 ? byDepth : byTime)->setChecked(true);
    // The two radios share a parent and so exclude each other, which means watching byDepth alone
    // catches both switches. The handler is connected after the initial check, so the enable
    // states are set by hand below.
    connect(byDepth, &QRadioButton::toggled, this, [this](bool on) {
        depth->setEnabled(on);
        seconds->setEnabled(!on);
    });
    depth->setEnabled(byDepth->isChecked());
    seconds->setEnabled(byTime->isChecked());

    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("ReviewProgress"));
    bar->setFormat(tr("Position %v of %m"));
    layout->addWidget(bar);
    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("SummaryLabel"));
    summary->setWordWrap(true);
    summary->setMinimumWidth(SummaryWidth);
    // Selectable, so the summary text can be copied.
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(summary);

    auto* buttons = new QDialogButtonBox(this);
    startButton = buttons->addButton(tr("&Start"), QDialogButtonBox::ActionRole);
    startButton->setObjectName(QStringLiteral("StartBtn"));
    cancelButton = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("CancelBtn"));
    acceptButton = buttons->addButton(tr("&Accept"), QDialogButtonBox::AcceptRole);
    acceptButton->setObjectName(QStringLiteral("AcceptBtn"));
    acceptButton->setToolTip(tr("Write the marks and better moves into the game"));
    closeButton = buttons->addButton(tr("&Discard"), QDialogButtonBox::DestructiveRole);
    closeButton->setObjectName(QStringLiteral("DiscardBtn"));
    layout->addWidget(buttons);
    connect(startButton, &QPushButton::clicked, this, &TReviewDlg::Start);
    connect(cancelButton, &QPushButton::clicked, this, &TReviewDlg::Cancel);
    connect(acceptButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    TranslateForm(this);
    SetStage(TStage::Choosing);
}

TReviewLimit TReviewDlg::Limit() const
{
    // Only one of the two limits is non-zero; the other is sent as 0.
    if (byDepth->isChecked()) {
        return {depth->value(), 0};
    }
    // Seconds are rounded to whole milliseconds: 1.5 s gives 1500.5, which truncates to 1500, and
    // 0.1 s gives 100.
    return {0, static_cast<int>(seconds->value() * MillisecondsPerSecond + 0.5)};
}

void TReviewDlg::Start()
{
    // A second Start while running is ignored, so startRequested goes out once per run.
    if (stage == TStage::Running) {
        return;
    }
    summary->clear();
    // The bar is reset to 0 of 1 until the first ShowProgress gives the real total.
    bar->setRange(0, 1);
    bar->setValue(0);
    SetStage(TStage::Running);
    emit startRequested(Limit());
}

// Cancel ends a review under way and brings the choice back; before and
// after a review it closes the dialog, keeping nothing.
void TReviewDlg::Cancel()
{
    if (stage == TStage::Running) {
        // The dialog stays open for another try. Partial progress stays on the bar, which SetStage
        // keeps visible while its value is above 0.
        emit cancelRequested();
        summary->setText(tr("The review was cancelled; the game is unchanged."));
        SetStage(TStage::Choosing);
    } else {
        reject();
    }
}

void TReviewDlg::ShowProgress(int done, int total)
{
    // The bar's "%v of %m" format shows these as the position being searched out of the total.
    bar->setRange(0, total);
    bar->setValue(done);
}

void TReviewDlg::ShowSummary(const QString& text, bool canAccept)
{
    summary->setText(text);
    // SetStage shows Accept and Discard. Accept is then disabled when there is nothing to keep,
    // and whichever button is usable becomes the default and takes focus.
    SetStage(TStage::Done);
    acceptButton->setEnabled(canAccept);
    (canAccept ? acceptButton : closeButton)->setDefault(true);
    (canAccept ? acceptButton : closeButton)->setFocus(Qt::OtherFocusReason);
}

void TReviewDlg::ShowFailure(const QString& reason)
{
    // The reason replaces the summary, and the limit can be changed and the review started again.
    summary->setText(reason);
    SetStage(TStage::Choosing);
}

void TReviewDlg::SetStage(TStage next)
{
    stage = next;
    const bool choosing = stage == TStage::Choosing;
    // The radios, and the spin box of the checked one, are usable only while choosing.
    for (QWidget* widget : {static_cast<QWidget*>(byDepth), static_cast<QWidget*>(byTime)}) {
        widget->setEnabled(choosing);
    }
    depth->setEnabled(choosing && byDepth->isChecked());
    seconds->setEnabled(choosing && byTime->isChecked());
    // Choosing shows Start and Cancel, running shows only Cancel, and done shows only Accept and
    // Discard.
    startButton->setVisible(choosing);
    startButton->setDefault(choosing);
    acceptButton->setVisible(stage == TStage::Done);
    closeButton->setVisible(stage == TStage::Done);
    cancelButton->setVisible(stage != TStage::Done);
    // The bar is hidden while choosing, unless an earlier run left progress on it, as after a
    // cancel or a failure.
    bar->setVisible(stage != TStage::Choosing || bar->value() > 0);
}
