#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "sound/sound_files.h"
#include "sound/wave_image.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const QString dataFolder = QStringLiteral(QUARVEL_BIN_DIR "/");

TWaveSamples Decoded(const QString& path)
{
    QFile file(path);
    TWaveSamples wave;
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_TRUE(DecodeWave(file.readAll(), wave)) << path.toStdString();
    return wave;
}

// Milliseconds from the start until the sound first gets loud, and from its
// last loud sample to the end.
std::pair<double, double> QuietEnds(const TWaveSamples& wave)
{
    constexpr int loud = 150;
    const auto& s = wave.Samples;
    std::size_t first = 0;
    while (first < s.size() && std::abs(s[first]) < loud) {
        ++first;
    }
    std::size_t last = s.size();
    while (last > first && std::abs(s[last - 1]) < loud) {
        --last;
    }
    const double perMs = wave.Rate * wave.Channels / 1000.0;
    return {first / perMs, (s.size() - last) / perMs};
}

// Words strung together must sound like one phrase: every recording of both
// voices starts and ends at silence (no click) and carries no long silence
// at either end.
TEST(GeneratedSounds, EveryPhraseIsTrimmedAndFadedAtBothEnds)
{
    const QStringList phrases {"White", "Black", "King", "Queen", "Rook", "Bishop", "Knight", "Pawn",
        "WhiteKing", "BlackPawn", "a", "h", "1", "8", "On", "To", "Takes", "Castles", "Side", "CastleK",
        "CastleQ", "EnPassa", "Promote", "check", "mate", "stale", "resign", "draw", "0", "20", "No", "Many",
        "Inaccur", "Blunder", "AvgLoss", "PawnsPM"};
    for (const char* voice : {"Female", "Male"}) {
        const QString folder = dataFolder + QStringLiteral("voices/") + QLatin1String(voice) + u'/';
        EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.wav")}).size(), 74) << voice;
        for (const QString& phrase : phrases) {
            SCOPED_TRACE(testing::Message() << voice << '/' << phrase.toStdString());
            const TWaveSamples wave = Decoded(folder + phrase + QStringLiteral(".wav"));
            ASSERT_GT(wave.Samples.size(), 100u);
            EXPECT_LT(std::abs(wave.Samples.front()), 200);
            EXPECT_LT(std::abs(wave.Samples.back()), 200);
            const auto [lead, tail] = QuietEnds(wave);
            EXPECT_LT(lead, 25.0);
            EXPECT_LT(tail, 25.0);
        }
    }
}

// The event and alert sounds the options name by default are all there, and
// the pause between read-out items is silence.
TEST(GeneratedSounds, EventAlertAndPauseFilesArePlayable)
{
    for (const char* name : {"Place.wav", "Click.wav", "Chomp.wav", "Castle.wav", "Promote.wav", "Check.wav",
             "Applause.wav", "Stalemate.wav", "Resign.wav", "Draw.wav", "Ding.wav"}) {
        SCOPED_TRACE(name);
        const TWaveSamples wave = Decoded(dataFolder + QLatin1String(name));
        EXPECT_GT(wave.Duration().count(), 10000);
        EXPECT_LT(wave.Duration().count(), 3000000);
    }
    for (const char* code : {"*", "!", "$", "?", "#"}) {
        EXPECT_TRUE(QFileInfo::exists(dataFolder + AlertSoundFile(QLatin1String(code)))) << code;
    }
    const TWaveSamples pause = Decoded(dataFolder + QLatin1String(PauseFile));
    for (const std::int16_t sample : pause.Samples) {
        ASSERT_EQ(sample, 0);
    }
}

} // namespace
