#include "record/game_review.h"

#include <QCoreApplication>

#include "controller/game_review_runner.h"
#include "controller/main_form.h"
#include "dialogs/review_dialog.h"
#include "record/position_writer.h"
#include "settings/options.h"
#include "sound/review_narration.h"
#include "view/eval_graph.h"
#include "view/move_list.h"
#include "view/status_panel.h"

// Review Game: every position of the game is searched by a child engine
// program while the window stays live and the game untouched; the moves
// that gave much away are marked in the record only when the user accepts
// the review. The commands are held back from the dialog's opening to its
// closing, so the game the review reads cannot change under it.

namespace {

QString Translated(const char* text)
{
    return QCoreApplication::translate("GameReview", text);
}

QString Counted(int count, const char* one, const char* more)
{
    return QString::number(count) + u' ' + Translated(count == 1 ? one : more);
}

QString SideSummaryText(const QString& side, const TSideSummary& summary)
{
    return Translated("%1: %2, %3, %4; average loss %5 pawns a move.")
        .arg(side, Counted(summary.Inaccuracies, "inaccuracy", "inaccuracies"),
            Counted(summary.Mistakes, "mistake", "mistakes"),
            Counted(summary.Blunders, "blunder", "blunders"), QString::number(summary.AverageLoss(), 'f', 2));
}

QString ReviewSummaryText(const TGameReview& review)
{
    return SideSummaryText(Translated("White"), review.Sides[engine::White]) + u'\n'
        + SideSummaryText(Translated("Black"), review.Sides[engine::Black]);
}

} // namespace

void TChessForm::ReviewGameExecute()
{
    if (!CommandAllowed(TCommand::ReviewGame) || reviewDialog) {
        return;
    }
    // A game in play stops its clocks while the review dialog is open, as
    // for the other dialogs: a review can take a minute of the user's time.
    DoAutoFreeze();
    reviewBusy = std::make_unique<TBusy>(*this);
    RefreshCommands();
    auto* dialog = new TReviewDlg(reviewLimit, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &TReviewDlg::startRequested, this, &TChessForm::StartReview);
    connect(dialog, &TReviewDlg::cancelRequested, this, &TChessForm::CancelReview);
    connect(dialog, &QDialog::accepted, this, &TChessForm::AcceptReview);
    connect(dialog, &QDialog::finished, this, &TChessForm::EndReview);
    reviewDialog = dialog;
    dialog->open();
}

void TChessForm::StartReview(const TReviewLimit& limit)
{
    reviewLimit = limit;
    pendingReview.reset();
    const QString program = reviewProgram.isEmpty() ? ReviewEngineProgram() : reviewProgram;
    reviewRunner
        = std::make_unique<TReviewRunner>(program, MakeReviewJob(record, BoardStartFEN(record), limit));
    connect(reviewRunner.get(), &TReviewRunner::progress, this, [this](int done, int total) {
        if (reviewDialog) {
            reviewDialog->ShowProgress(done, total);
        }
    });
    connect(reviewRunner.get(), &TReviewRunner::finished, this, &TChessForm::ReviewFinished);
    connect(reviewRunner.get(), &TReviewRunner::failed, this, [this](const QString& reason) {
        if (reviewDialog) {
            reviewDialog->ShowFailure(reason);
        }
    });
    reviewRunner->Start();
}

void TChessForm::CancelReview()
{
    if (reviewRunner) {
        reviewRunner->Cancel();
    }
    pendingReview.reset();
}

void TChessForm::ReviewFinished(const TGameReview& review)
{
    pendingReview = std::make_unique<TGameReview>(review);
    const QString summary = ReviewSummaryText(review);
    if (reviewDialog) {
        reviewDialog->ShowSummary(summary, true);
    }
    SpeakReviewSummary(*sound, Options.AudioType, review.Sides);
    Announce(summary);
}

// The game cannot have changed meanwhile, but the review is written only
// into the moves it read.
void TChessForm::AcceptReview()
{
    if (!pendingReview || !ReviewFitsRecord(*pendingReview, record)) {
        return;
    }
    // The comment box holds the comment of the position shown: it goes into
    // the record first and comes back with the review's words.
    commands.StoreComment(false);
    ApplyReview(record, *pendingReview);
    SetCommentText(commands.CurrentComment());
    shownReview = std::move(pendingReview);
    statusPanel->EvalGraph()->SetReview(*shownReview);
    RefreshReviewGraph();
    RepaintMoveList();
    SetFormCaption();
}

void TChessForm::EndReview()
{
    reviewRunner.reset();
    pendingReview.reset();
    reviewBusy.reset();
    UndoAutoFreeze();
    RefreshCommands();
}

void TChessForm::RefreshReviewGraph()
{
    if (shownReview && !ReviewFitsRecord(*shownReview, record)) {
        shownReview.reset();
        statusPanel->EvalGraph()->Clear();
    }
    statusPanel->EvalGraph()->SetCurrentPly(record.CurrentPly);
    statusPanel->ShowEvalGraph(shownReview != nullptr && Options.ShowStatus);
}

void TChessForm::ReviewGraphChosen(int ply)
{
    // As a click on the move after that position in the move list.
    DrawGridMouseUp(ply + 1);
}
