/*
 * Tests the review of a played game from start to end. Loss thresholds are mapped to a move
 * quality and its NAG, and the engine's text answers are read into one analysis per position.
 * BuildReview pairs those analyses with the moves taken from the fixture's record to judge each
 * ply and total each side. ApplyReview writes the resulting marks into the record, and
 * MakeReviewJob and the command builders produce the text sent to the engine. The analyses vector
 * always holds one entry more than the moves, one for every position including the last.
 */
#include "record/game_review.h"
#include "record/nags.h"
#include "record/review_protocol.h"
#include "tests/record/record_fixture.h"

using namespace record_testing;

namespace {

// Each threshold is probed at its value and one below, so moving a boundary by one fails here; 2 *
// EvalCap is the loss the later test gives a move that walks into a mate.
TEST(GameReview, LossesAreJudgedByTheThresholds)
{
    struct Case {
        int loss;
        TMoveQuality quality;
        std::uint8_t nag;
    };
    const Case cases[] = {
        {0, TMoveQuality::Good, 0},
        {InaccuracyLoss - 1, TMoveQuality::Good, 0},
        {InaccuracyLoss, TMoveQuality::Inaccuracy, NagDubious},
        {MistakeLoss - 1, TMoveQuality::Inaccuracy, NagDubious},
        {MistakeLoss, TMoveQuality::Mistake, NagMistake},
        {BlunderLoss - 1, TMoveQuality::Mistake, NagMistake},
        {BlunderLoss, TMoveQuality::Blunder, NagBlunder},
        {2 * EvalCap, TMoveQuality::Blunder, NagBlunder},
    };
    // SCOPED_TRACE labels any failure with the loss being tried, since several cases share one
    // expected quality.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        EXPECT_EQ(JudgeLoss(c.loss), c.quality);
        EXPECT_EQ(QualityNag(c.quality), c.nag);
    }
}

// Reading the engine program's answers for one position.
TEST(GameReview, AnswersGiveTheDeepestValueAndTheBestLine)
{
    struct Case {
        const char* name;
        QStringList lines;
        TPositionAnalysis analysis;
        bool asksNotation;
    };
    const Case cases[] = {
        {"deepest report wins",
            {"info depth 1 score cp 20 nodes 5 pv d2d4", "info string hello",
                "info depth 2 score cp -35 nodes 90 pv e2e4 e7e5", "bestmove e2e4 ponder e7e5", "san e4 e5"},
            {{-35, 0}, "e2e4", {"e4", "e5"}}, true},
        {"mate scores", {"info depth 3 score mate -2 pv g1h1 d1d8", "bestmove g1h1", "san Kh1 Qd8#"},
            {{0, -2}, "g1h1", {"Kh1", "Qd8#"}}, true},
        {"a best move the last line did not start with",
            {"info depth 4 score cp 12 pv a2a3", "bestmove b2b3", "san b3"}, {{12, 0}, "b2b3", {"b3"}}, true},
        {"no move at all", {"bestmove 0000"}, {{0, 0}, "", {}}, false},
    };
    // A fresh reader for each case, so a report left over from one case cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPositionReader reader;
        TPositionReader::TStep step = TPositionReader::TStep::Searching;
        bool asked = false;
        for (const QString& line : c.lines) {
            step = reader.Read(line);
            // The reader may ask for notation partway through and still finish with Done, so the
            // request is remembered across all lines instead of being read from the last step.
            asked = asked || step == TPositionReader::TStep::WantsNotation;
        }
        EXPECT_EQ(step, TPositionReader::TStep::Done);
        EXPECT_EQ(asked, c.asksNotation);
        EXPECT_EQ(reader.Analysis(), c.analysis);
    }
}

class GameReviewTest : public RecordTest {
protected:
    // Copies each history entry's move in game order, the form BuildReview takes alongside one
    // analysis per position.
    std::vector<engine::MoveRecord> Moves() const
    {
        std::vector<engine::MoveRecord> moves;
        for (const THistory& entry : record.MoveHistory) {
            moves.push_back(entry.Move);
        }
        return moves;
    }
};

// 1. e4 e5 2. Nf3 Qg5 3. a3: Black's queen hangs, and White does not take it.
TEST_F(GameReviewTest, MovesAreJudgedByWhatTheyGaveAwayAgainstTheBestMove)
{
    // Scores are given for the side to move and come out in WhiteScores from White's side: Black's
    // -40 at position 1 becomes {40, 0}, and Black's mate in 3 at position 5 becomes {0, -3}.
    StartAt(StartFen);
    Play("e4 e5 Nf3 Qg5 a3");
    const std::vector<TPositionAnalysis> analyses = {
        {{30, 0}, "e2e4", {"e4", "e5"}}, // the move played: no loss whatever follows
        {{-40, 0}, "c7c5", {"c5", "Nf3"}}, {{35, 0}, "g1f3", {"Nf3"}}, {{-30, 0}, "b8c6", {"Nc6", "Bb5"}},
        {{1200, 0}, "f3g5", {"Nxg5", "Nc6"}},
        {{0, 3}, "g5g2", {"Qxg2"}}, // Black to move mates: White's a3 was worse than losing a piece
    };
    const TGameReview review = BuildReview(record.StartPly, Moves(), analyses);
    ASSERT_EQ(review.Plies.size(), 5u);
    ASSERT_EQ(review.WhiteScores.size(), 6u);
    EXPECT_EQ(review.WhiteScores[1], (TReviewScore {40, 0}));
    EXPECT_EQ(review.WhiteScores[5], (TReviewScore {0, -3}));

    const struct {
        int loss;
        TMoveQuality quality;
        const char* comment;
    } expected[] = {
        {0, TMoveQuality::Good, ""},
        {0, TMoveQuality::Good, ""}, // -0.40 before, -0.35 after: a gain
        {0, TMoveQuality::Good, ""}, // the best move, though the next search thinks less of it
        {970, TMoveQuality::Blunder, "Blunder: +0.30 -> +12.00. Better 2... Nc6 3. Bb5"},
        {2 * EvalCap, TMoveQuality::Blunder, "Blunder: +12.00 -> #-3. Better 3. Nxg5 Nc6"},
    };
    for (std::size_t k = 0; k < review.Plies.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(review.Plies[k].Loss, expected[k].loss);
        EXPECT_EQ(review.Plies[k].Quality, expected[k].quality);
        EXPECT_EQ(ReviewComment(review.Plies[k]), QString::fromUtf8(expected[k].comment));
    }
    // White is judged on three moves and Black on two, and each side has one blunder; Black's 0 +
    // 970 over two moves is 485 centipawns, the 4.85 pawns of AverageLoss.
    EXPECT_EQ(review.Sides[engine::White], (TSideSummary {3, 0, 0, 1, 2 * EvalCap}));
    EXPECT_EQ(review.Sides[engine::Black], (TSideSummary {2, 0, 0, 1, 970}));
    EXPECT_DOUBLE_EQ(review.Sides[engine::Black].AverageLoss(), 4.85);
}

// Applying the same review twice must leave a single blunder mark and a single review comment, so
// the review replaces its own earlier marks while the user's comment and NAG stay, with the
// review's NAG first.
TEST_F(GameReviewTest, AcceptedMarksJoinTheUsersOwnAndAReviewAgainReplacesThem)
{
    StartAt(StartFen);
    Play("e4 e5 Nf3 Qg5");
    record.EntryFor(3).Comment = QStringLiteral("Bold!");
    record.EntryFor(3).Nags = {NagInteresting};
    // Cleared by hand so that the check below shows it was ApplyReview that marked the record
    // changed.
    record.Modified = false;
    std::vector<TPositionAnalysis> analyses(5);
    analyses[3] = {{-30, 0}, "b8c6", {"Nc6"}};
    analyses[4] = {{900, 0}, "f3g5", {"Nxg5"}};
    // Plies 0 to 2 keep default scores but name the move actually played as best, so they lose
    // nothing and get no mark.
    analyses[0].BestMove = QStringLiteral("e2e4");
    analyses[1].BestMove = QStringLiteral("e7e5");
    analyses[2].BestMove = QStringLiteral("g1f3");
    const TGameReview review = BuildReview(record.StartPly, Moves(), analyses);

    ApplyReview(record, review);
    ApplyReview(record, review);
    EXPECT_TRUE(record.Modified);
    EXPECT_EQ(record.NagsAt(3), (std::vector<std::uint8_t> {NagBlunder, NagInteresting}));
    EXPECT_EQ(record.CommentAt(3), QStringLiteral("Bold! Blunder: +0.30 -> +9.00. Better 2... Nc6"));
    for (int ply : {0, 1, 2}) {
        EXPECT_TRUE(record.NagsAt(ply).empty());
        EXPECT_TRUE(record.CommentAt(ply).isEmpty());
    }

    // A game that went another way since is left alone.
    commands.GotoMove(3);
    // Replacing Black's second move makes the stored review describe a different game.
    ASSERT_TRUE(commands.EnterMove(QStringLiteral("Qf6")));
    EXPECT_FALSE(ReviewFitsRecord(review, record));
    ApplyReview(record, review);
    EXPECT_TRUE(record.NagsAt(3).empty());
}

// Builds the engine commands for each position of the game, from the starting FEN plus the moves
// played up to that position.
TEST_F(GameReviewTest, TheEngineIsGivenTheGameUpToEachPosition)
{
    StartAt("4k3/P7/8/8/8/8/8/4K3 w - - 0 40");
    Play("a8=R+ Kd7 0-1");
    const TReviewJob job = MakeReviewJob(record, QStringLiteral("4k3/P7/8/8/8/8/8/4K3 w - - 0 40"), {5, 0});
    // The resignation is no move to search.
    EXPECT_EQ(job.PositionCount(), 3);
    EXPECT_FALSE(job.EndsByRule);
    EXPECT_EQ(PositionCommand(job, 0), QStringLiteral("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 40"));
    // Moves are sent in coordinate form, with the promotion piece as a lowercase letter (a8=R+
    // becomes a7a8r).
    EXPECT_EQ(PositionCommand(job, 2),
        QStringLiteral("position fen 4k3/P7/8/8/8/8/8/4K3 w - - 0 40 moves a7a8r e8d7"));
    EXPECT_EQ(GoCommand(job.Limit), QStringLiteral("go depth 5"));
    // A limit of {5, 0} gives a depth search and {0, 600} a move-time search.
    EXPECT_EQ(GoCommand({0, 600}), QStringLiteral("go movetime 600"));
    EXPECT_EQ(SanCommand({"e2e4", "e7e5"}), QStringLiteral("san e2e4 e7e5"));

    StartAt(StartFen);
    Play("f3 e5 g4 Qh4#");
    const TReviewJob mated = MakeReviewJob(record, QString::fromLatin1(StartFen), {});
    // A game that ends in checkmate has its final position scored by rule: White to move and mated
    // gives {0, -1}.
    EXPECT_TRUE(mated.EndsByRule);
    EXPECT_EQ(FinalScore(mated.FinalStatus), (TReviewScore {0, -1}));
}

} // namespace
