/*
 * Turns both sides' review counts and average loss into a queue of phrase names, White then Black,
 * each side in its own voice. Two helpers pick the number phrase and the singular or plural form,
 * and they add the pauses between phrases.
 */
#include "sound/review_narration.h"

#include "sound/sound_system.h"

#include <cmath>

namespace {

constexpr int SpokenLevel = 2;
// The largest count with a recording of its own; more is "many".
constexpr int LargestCount = 20;

// For example, 0 queues No and the plural, 1 queues 1 and the singular, and 25 queues Many and the
// plural.
void SayCount(TSoundSystem& sound, int count, const char* one, const char* more)
{
    if (count == 0) {
        sound.QueuePhrase(QStringLiteral("No"));
    } else if (count > LargestCount) {
        sound.QueuePhrase(QStringLiteral("Many"));
    } else {
        sound.QueuePhrase(QString::number(count));
    }
    sound.QueuePhrase(QLatin1String(count == 1 ? one : more));
    sound.QueuePause();
}

// In tenths of a pawn: "one point two"; losses are capped at ten pawns.
void SayAverage(TSoundSystem& sound, double pawns)
{
    // Rounded to tenths first: 0.44 gives 4, spoken as 0 Point 4; 2.37 gives 24, spoken as 2 Point
    // 4. The whole part is held to LargestCount.
    const int tenths = static_cast<int>(std::lround(pawns * 10));
    sound.QueuePhrase(QStringLiteral("AvgLoss"));
    sound.QueuePhrase(QString::number(std::min(tenths / 10, LargestCount)));
    sound.QueuePhrase(QStringLiteral("Point"));
    sound.QueuePhrase(QString::number(tenths % 10));
    sound.QueuePhrase(QStringLiteral("PawnsPM"));
}

} // namespace

void SpeakReviewSummary(TSoundSystem& sound, int level, const std::array<TSideSummary, 2>& sides)
{
    if (level < SpokenLevel) {
        return;
    }
    sound.ClearSoundQueue();
    for (int side = engine::White; side <= engine::Black; ++side) {
        const TSideSummary& summary = sides[static_cast<std::size_t>(side)];
        sound.SetVoice(side);
        sound.QueuePhrase(side == engine::White ? QStringLiteral("White") : QStringLiteral("Black"));
        sound.QueuePause();
        SayCount(sound, summary.Inaccuracies, "Inaccur1", "Inaccur");
        SayCount(sound, summary.Mistakes, "Mistake", "Mistakes");
        SayCount(sound, summary.Blunders, "Blunder", "Blunders");
        SayAverage(sound, summary.AverageLoss());
        sound.QueuePause();
    }
}
