#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include "controller/game_review_runner.h"
#include "controller_fixture.h"
#include "record/nags.h"
#include "view/controls/clock_face.h"
#include "view/eval_graph.h"
#include "view/move_list.h"
#include "view/status_panel.h"

namespace {

// The marks of every ply: its glyphs and its comment.
using TMarks = std::vector<std::pair<std::vector<std::uint8_t>, QString>>;

TMarks MarksOf(const TGameRecord& record)
{
    TMarks marks;
    for (int ply = record.StartPly; ply < record.EndPly; ++ply) {
        marks.emplace_back(record.NagsAt(ply), record.CommentAt(ply));
    }
    return marks;
}

// Searches short enough for a test and the same on every run.
constexpr int TestDepth = 4;
// Reviews end long before this; it only keeps a broken child from hanging the test.
constexpr int ReviewGiveUpMs = 120'000;

class GameReviewTest : public ControllerTest {
protected:
    std::unique_ptr<TChessForm> FormWithGame(const char* movetext)
    {
        const QString path = folder.filePath(QStringLiteral("game.pgn"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray("[Event \"Review\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n\n") + movetext + "\n");
        file.close();
        auto form = MakeForm();
        form->SetReviewProgram(QStringLiteral(QUARVEL_ENGINE_PATH));
        form->LoadGame(path);
        return form;
    }

    // Opens Review Game, asks for a search to the depth and starts it.
    static TReviewDlg* StartReview(TChessForm& form, int depth)
    {
        form.ExecuteCommand(TCommand::ReviewGame);
        TReviewDlg* dialog = form.ReviewDialog();
        if (dialog == nullptr) {
            return nullptr;
        }
        dialog->findChild<QRadioButton*>(QStringLiteral("ByDepthBtn"))->setChecked(true);
        dialog->findChild<QSpinBox*>(QStringLiteral("DepthEdit"))->setValue(depth);
        dialog->Start();
        return dialog;
    }

    // Reviews the game and accepts the review; false when it never finished.
    static bool ReviewAndAccept(TChessForm& form, int depth = TestDepth)
    {
        TReviewDlg* dialog = StartReview(form, depth);
        if (dialog == nullptr || form.ReviewRunner() == nullptr) {
            return false;
        }
        QSignalSpy finished(form.ReviewRunner(), &TReviewRunner::finished);
        if (!finished.wait(ReviewGiveUpMs)) {
            return false;
        }
        dialog->findChild<QPushButton*>(QStringLiteral("AcceptBtn"))->click();
        return form.ReviewDialog() == nullptr || !form.ReviewDialog()->isVisible();
    }

    QTemporaryDir folder;
};

// 2... Qg5 leaves the queen to the knight, 3. a3 does not take it, and
// 3... Nc6 leaves it there again.
constexpr const char* HangingQueen = "1. e4 e5 2. Nf3 Qg5 3. a3 Nc6 *";

TEST_F(GameReviewTest, AHangingQueenAndTheMissedCaptureAreBlundersWithTheBetterMove)
{
    auto form = FormWithGame(HangingQueen);
    ASSERT_EQ(form->Record().EndPly, 6);
    ASSERT_TRUE(ReviewAndAccept(*form));
    const TGameRecord& record = form->Record();
    EXPECT_EQ(record.NagsAt(3), std::vector<std::uint8_t> {NagBlunder});
    EXPECT_TRUE(record.CommentAt(3).startsWith(u"Blunder: ")) << record.CommentAt(3).toStdString();
    EXPECT_EQ(record.NagsAt(4), std::vector<std::uint8_t> {NagBlunder});
    EXPECT_TRUE(record.CommentAt(4).contains(u"Better 3. Nxg5")) << record.CommentAt(4).toStdString();
    EXPECT_TRUE(record.Modified);
    EXPECT_TRUE(form->StatusPanel()->MoveList()->Cell(1, 2).Text.endsWith(u"g5??"));

    // The graph shows the review; a click on it goes to that position.
    TEvalGraph* graph = form->StatusPanel()->EvalGraph();
    ASSERT_NE(form->ShownReview(), nullptr);
    EXPECT_TRUE(graph->HasReview());
    EXPECT_TRUE(graph->isVisibleTo(form.get()));
    EXPECT_GT(form->ShownReview()->WhiteScores[4].Centipawns, 500);
    emit graph->plyChosen(3);
    EXPECT_EQ(record.CurrentPly, 3);
    EXPECT_EQ(graph->CurrentPly(), 3);
    EXPECT_TRUE(form->CommandAllowed(TCommand::ReviewGame));

    // Saved and read back (by this program here, by others elsewhere), the
    // game keeps its marks; the file stays with the build to be looked at.
    const QString saved = QStringLiteral(QUARVEL_ARTIFACT_DIR "/reviewed_game.pgn");
    QFile::remove(saved);
    form->SaveGame(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains(u"2. Nf3 Qg5 $4 {Blunder: ")) << text.toStdString();
    const TMarks marks = MarksOf(record);
    auto reader = MakeForm();
    reader->LoadGame(saved);
    EXPECT_EQ(MarksOf(reader->Record()), marks);
}

// A fixed depth gives the same search every run, so the same marks; a
// second review over the first replaces its marks rather than adding to them.
TEST_F(GameReviewTest, AFixedDepthReviewMarksTheSameMovesEveryTime)
{
    constexpr const char* Game
        = "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nd4 4. Nxe5 Qg5 5. Nxf7 Qxg2 6. Rf1 Qxe4+ 7. Be2 Nf3# 0-1";
    auto first = FormWithGame(Game);
    ASSERT_EQ(first->Record().EndPly, 14);
    ASSERT_TRUE(ReviewAndAccept(*first));
    const TMarks marks = MarksOf(first->Record());
    const std::size_t marked
        = std::count_if(marks.begin(), marks.end(), [](const auto& mark) { return !mark.first.empty(); });
    EXPECT_GE(marked, 1u);

    auto second = FormWithGame(Game);
    ASSERT_TRUE(ReviewAndAccept(*second));
    EXPECT_EQ(MarksOf(second->Record()), marks);
    ASSERT_TRUE(ReviewAndAccept(*second));
    EXPECT_EQ(MarksOf(second->Record()), marks);
}

// Cancel ends the child's work; the game is as it was, and the window's
// commands come back once the dialog is closed.
TEST_F(GameReviewTest, CancelLeavesTheGameUnchanged)
{
    auto form = FormWithGame(HangingQueen);
    const TMarks before = MarksOf(form->Record());
    const bool modified = form->Record().Modified;
    TReviewDlg* dialog = StartReview(*form, TestDepth);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(form->ReviewRunner(), nullptr);
    EXPECT_FALSE(form->CommandAllowed(TCommand::MoveUndo));
    QSignalSpy progress(form->ReviewRunner(), &TReviewRunner::progress);
    ASSERT_TRUE(progress.wait(ReviewGiveUpMs));
    dialog->Cancel();
    EXPECT_FALSE(form->ReviewRunner()->Running());
    EXPECT_TRUE(dialog->isVisible());
    dialog->Cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->ReviewDialog(), nullptr);
    EXPECT_EQ(MarksOf(form->Record()), before);
    EXPECT_EQ(form->Record().Modified, modified);
    EXPECT_EQ(form->ShownReview(), nullptr);
    EXPECT_FALSE(form->StatusPanel()->EvalGraph()->isVisibleTo(form.get()));
    EXPECT_TRUE(form->CommandAllowed(TCommand::MoveUndo));
}

// The clocks of a game in play stand still while the review is open.
TEST_F(GameReviewTest, AGameInPlayIsFrozenWhileTheReviewIsOpen)
{
    auto form = MakeForm();
    form->SetReviewProgram(QStringLiteral(QUARVEL_ENGINE_PATH));
    form->PlayBothExecute();
    ASSERT_TRUE(form->EnterMove(QStringLiteral("e2e4")));
    ASSERT_TRUE(form->ActiveClock() != nullptr && form->ActiveClock()->Running());
    form->ExecuteCommand(TCommand::ReviewGame);
    ASSERT_NE(form->ReviewDialog(), nullptr);
    EXPECT_TRUE(form->Frozen());
    EXPECT_FALSE(form->ActiveClock()->Running());
    form->ReviewDialog()->Cancel();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->ReviewDialog(), nullptr);
    EXPECT_FALSE(form->Frozen());
    EXPECT_TRUE(form->ActiveClock()->Running());
}

TEST_F(GameReviewTest, AReviewNeedsMovesAndAnEngineProgram)
{
    auto empty = MakeForm();
    EXPECT_FALSE(empty->CommandAllowed(TCommand::ReviewGame));

    auto form = FormWithGame(HangingQueen);
    form->SetReviewProgram(folder.filePath(QStringLiteral("no-such-engine")));
    TReviewDlg* dialog = StartReview(*form, TestDepth);
    ASSERT_NE(dialog, nullptr);
    QSignalSpy failed(form->ReviewRunner(), &TReviewRunner::failed);
    ASSERT_TRUE(failed.count() > 0 || failed.wait(ReviewGiveUpMs));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(MarksOf(form->Record())[3].first.empty());
}

} // namespace
