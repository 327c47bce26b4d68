/*
 * Tests the sound system's queue, its worker thread and its place and click sounds through the
 * fixture's recording sink, which logs the name of each sound it plays. The fixture writes the
 * alert files and three phrases of voice 0 into the data folder. It also hooks the busy indicator
 * so a test can compare the whole run of shows and hides. Most tests drain the queue on the test
 * thread by calling ProcessOne directly. The later ones start the worker, or hold a sink in the
 * middle of a sound, to see how the queue, the place sound and the window's event pump interact
 * across threads.
 */
#include <QFile>

#include "sound/sound_files.h"
#include "sound/sound_thread.h"
#include "tests/sound/sound_fixture.h"

#include <future>
#include <thread>

namespace {

class SoundSystemTest : public SoundTest {
protected:
    // Every file the tests expect to hear is written here, so a missing file in a case is
    // deliberate. pause.wav is what QueuePause plays.
    SoundSystemTest()
    {
        for (const char* alert :
            {"Hand.wav", "Default.wav", "Chomp.wav", "Click.wav", "Place.wav", "pause.wav"}) {
            WriteFile(data + QString::fromLatin1(alert));
        }
        for (const char* phrase : {"White", "Knight", "On"}) {
            WritePhrase(0, QString::fromLatin1(phrase));
        }
        // Each change of the busy indicator is appended, so a test can read the full sequence.
        sound->setIndicatorHook([this](bool visible) { indicator.append(visible); });
    }

    void PlayAll()
    {
        // ProcessOne plays the next item and returns false once the queue is empty. The loop
        // therefore drains the queue on the calling thread without starting the worker.
        while (worker.ProcessOne()) { }
    }

    // The worker is built on the fixture's sound system but not started. Tests call StartWorker
    // when they need the thread.
    TSoundThread worker {*sound};
    QList<bool> indicator;
};

} // namespace

TEST_F(SoundSystemTest, TheWorkerPlaysItemsOneAtATimeInQueueOrder)
{
    sound->SetVoice(0);
    sound->QueuePhrase(QStringLiteral("White"));
    sound->QueuePhrase(QStringLiteral("Knight"));
    sound->QueuePause();
    sound->QueueSound(Options.TakeSound);
    // Busy is true as soon as anything waits, before any item has played.
    EXPECT_TRUE(sound->Busy());

    PlayAll();
    EXPECT_EQ(sink->Played(),
        QStringList({QStringLiteral("White.wav"), QStringLiteral("Knight.wav"), QStringLiteral("pause.wav"),
            QStringLiteral("Chomp.wav")}));
    EXPECT_FALSE(sound->Busy());
    // Shown with each item queued, hidden once when the queue ran dry.
    EXPECT_EQ(indicator, QList<bool>({true, true, true, true, false}));
}

TEST_F(SoundSystemTest, ItemsThatNameNoPlayableSoundSoundTheDefaultAlert)
{
    // Broken.wav is overwritten with text that is not a wave, so the file exists but cannot be
    // decoded.
    WriteFile(data + QStringLiteral("Broken.wav"));
    QFile broken(data + QStringLiteral("Broken.wav"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a sound at all");
    broken.close();

    struct Case {
        QString Item;
        const char* Heard;
    };
    // The "$" code has its own file, Hand.wav. Any other code, an empty item, a missing file, a
    // missing voice folder or an undecodable file falls back to Default.wav. Only a real sound
    // plays itself.
    const Case cases[] = {
        {QStringLiteral("$"), "Hand.wav"},
        {QStringLiteral("#"), "Default.wav"},
        {QStringLiteral("+"), "Default.wav"},
        {QString(), "Default.wav"},
        {data + QStringLiteral("Missing.wav"), "Default.wav"},
        {data + QStringLiteral("voices/No Such Voice/White.wav"), "Default.wav"},
        {data + QStringLiteral("Broken.wav"), "Default.wav"},
        {data + QStringLiteral("Chomp.wav"), "Chomp.wav"},
    };
    for (const Case& c : cases) {
        sound->PlaySoundItem(c.Item);
        EXPECT_EQ(sink->Played().last(), QString::fromLatin1(c.Heard)) << c.Item.toStdString();
    }
    // Each item produced exactly one played sound.
    EXPECT_EQ(sink->Played().size(), std::size(cases));

    // Without even the default alert an item passes in silence.
    QFile::remove(data + QStringLiteral("Default.wav"));
    sound->PlaySoundItem(QStringLiteral("+"));
    // With Default.wav removed, nothing more is logged.
    EXPECT_EQ(sink->Played().size(), std::size(cases));
}

TEST_F(SoundSystemTest, ClearingDropsWhatWaitsButNotWhatAlreadyPlayed)
{
    sound->SetVoice(0);
    for (const char* phrase : {"White", "Knight", "On"}) {
        sound->QueuePhrase(QString::fromLatin1(phrase));
    }
    // The first phrase plays before the clear, so it stays in the log while the other two are
    // dropped.
    ASSERT_TRUE(worker.ProcessOne());
    sound->ClearSoundQueue();
    EXPECT_FALSE(sound->Busy());
    EXPECT_FALSE(worker.ProcessOne());
    EXPECT_EQ(sink->Played(), QStringList {QStringLiteral("White.wav")});

    // Cleared before the worker took anything, the indicator still goes.
    sound->QueuePhrase(QStringLiteral("On"));
    // Clearing hides the indicator even though the worker never took the queued item.
    indicator.clear();
    sound->ClearSoundQueue();
    EXPECT_EQ(indicator, QList<bool> {false});
}

TEST_F(SoundSystemTest, WaitForSpeechKeepsTheWindowLiveUntilTheQueueIsDone)
{
    QList<bool> cursor;
    int pumped = 0;
    sound->setWaitCursorHook([&cursor](bool waiting) { cursor.append(waiting); });
    // The pump stands in for the window's event loop. Each call plays one item, so the count shows
    // how often the wait pumped.
    sound->setEventPump([&] {
        ++pumped;
        worker.ProcessOne();
    });

    // An empty queue returns at once and never shows the wait cursor.
    sound->WaitForSpeech();
    EXPECT_TRUE(cursor.isEmpty()) << "no hourglass when nothing is said";

    sound->QueueSound(Options.TakeSound);
    sound->QueueSound(Options.ClickSound);
    sound->WaitForSpeech();
    // Two items take two pumps, and the cursor is shown once and hidden once.
    EXPECT_EQ(pumped, 2);
    EXPECT_EQ(cursor, QList<bool>({true, false}));
    EXPECT_EQ(sink->Played().size(), 2);
}

TEST_F(SoundSystemTest, WithoutARunningWorkerTheWaitPlaysTheQueueItself)
{
    sound->QueueSound(Options.TakeSound);
    sound->QueueSound(Options.ClickSound);
    // No pump is set and the worker was never started, so WaitForSpeech plays both items itself,
    // in queue order.
    sound->WaitForSpeech();
    EXPECT_EQ(sink->Played(), QStringList({QStringLiteral("Chomp.wav"), QStringLiteral("Click.wav")}));
    EXPECT_FALSE(sound->Busy());
}

TEST_F(SoundSystemTest, ThePlaceAndClickSoundsFollowTheLevel)
{
    // The place sound is read into memory here, and PlayPlaceSound plays that image.
    sound->LoadPlaceSound();
    // At level 0, neither sound plays and nothing is queued.
    sound->PlayPlaceSound(0);
    sound->PlayClickSound(0);
    EXPECT_TRUE(sink->Played().isEmpty());
    EXPECT_FALSE(sound->Busy());

    sound->PlayPlaceSound(1);
    EXPECT_EQ(sink->Played(), QStringList {QStringLiteral("Place.wav")}) << "played at once, not queued";
    // The click goes onto the queue as a full path rather than straight to the device.
    sound->PlayClickSound(1);
    EXPECT_EQ(sound->Queue().Items(), QStringList {data + QStringLiteral("Click.wav")});

    // The image is read once: the landing sound needs no file any more.
    QFile::remove(data + QStringLiteral("Place.wav"));
    sound->PlayPlaceSound(2);
    EXPECT_EQ(sink->Played().size(), 2);

    // A code or a missing file gives no image, and so no place sound.
    for (const char* value : {"#", "Gone.wav"}) {
        // Each value is loaded and tried at level 3, and the log must stay at two sounds.
        Options.PlaceSound = QString::fromLatin1(value);
        sound->LoadPlaceSound();
        sound->PlayPlaceSound(3);
    }
    EXPECT_EQ(sink->Played().size(), 2);
}

TEST_F(SoundSystemTest, TheRunningWorkerServesTheQueueUntilItIsTerminated)
{
    // From here the worker plays every queued item on its own thread until Terminate stops it.
    worker.StartWorker();
    sound->SetVoice(0);
    for (int round = 0; round < 20; ++round) {
        sound->QueuePhrase(QStringLiteral("White"));
        sound->QueuePhrase(QStringLiteral("On"));
    }
    // The default pump waits on the queue itself, so this returns when the
    // worker has played everything.
    sound->WaitForSpeech();
    worker.Terminate();

    const QStringList played = sink->Played();
    // All 40 items play, alternating in the order they were queued.
    ASSERT_EQ(played.size(), 40);
    for (int i = 0; i < played.size(); ++i) {
        EXPECT_EQ(played[i], i % 2 == 0 ? u"White.wav" : u"On.wav") << i;
    }
    EXPECT_FALSE(worker.isRunning());
}

namespace {

// Holds the take sound in play until the test lets it end.
class TGatedSink : public TRecordingSink {
public:
    // Only Chomp.wav waits: it signals started, then blocks until the test sets release. Each
    // promise can be set, and its future taken, only once, so one sink can hold Chomp only once.
    bool Play(const QByteArray& wav) override
    {
        if (MarkerOf(wav) == "Chomp.wav") {
            started.set_value();
            release.get_future().wait();
        }
        return TRecordingSink::Play(wav);
    }

    std::promise<void> started;
    std::promise<void> release;
};

} // namespace

TEST_F(SoundSystemTest, ThePlaceSoundFollowsTheSoundPlayingAndNeverHoldsTheWindow)
{
    // The gated sink is moved into a separate sound system, and the reference keeps it reachable
    // for the test.
    auto gated = std::make_unique<TGatedSink>();
    TGatedSink& device = *gated;
    TSoundSystem system(std::move(gated), data);
    TSoundThread thread(system);
    thread.StartWorker();
    system.QueueSound(Options.TakeSound);
    // Blocks until the worker is inside the take sound, so the click is queued behind a sound that
    // is playing.
    device.started.get_future().wait();
    system.QueueSound(Options.ClickSound);

    // The take sound is still playing: the landing returns at once all the
    // same, and its sound comes next, before the click that was waiting.
    system.LoadPlaceSound();
    // The device is held, yet this call must return at once, and nothing has finished playing yet.
    system.PlayPlaceSound(1);
    EXPECT_TRUE(device.Played().isEmpty());
    // The narration of the move clears what waits, but not the landing.
    system.ClearSoundQueue();
    // The clear dropped the first click, so only this one is heard, after the place sound.
    system.QueueSound(Options.ClickSound);
    // Opening the gate lets the take sound end. The wait then lasts until the place sound and the
    // click have played.
    device.release.set_value();
    system.WaitForSpeech();
    thread.Terminate();
    EXPECT_EQ(device.Played(),
        QStringList({QStringLiteral("Chomp.wav"), QStringLiteral("Place.wav"), QStringLiteral("Click.wav")}));
}

TEST_F(SoundSystemTest, WithoutAWorkerThePlaceSoundWaitsForTheDeviceWithTheWindowLive)
{
    auto gated = std::make_unique<TGatedSink>();
    TGatedSink& device = *gated;
    TSoundSystem system(std::move(gated), data);
    // A sound playing on another thread holds the device, as a read-out
    // would while the worker is being stopped.
    std::thread other([this, &system] { system.PlaySoundItem(ResolveSoundFile(Options.TakeSound, data)); });
    device.started.get_future().wait();
    int pumped = 0;
    // The first pump opens the gate, and later calls only yield, so the take sound can finish and
    // free the device.
    system.setEventPump([&] {
        if (pumped++ == 0) {
            device.release.set_value();
        }
        std::this_thread::yield();
    });
    system.LoadPlaceSound();
    // With no worker, this waits for the device while calling the pump, which keeps the window
    // live. The place sound is heard second.
    system.PlayPlaceSound(1);
    other.join();
    // At least one pump call is needed, because only the pump opens the gate.
    EXPECT_GE(pumped, 1);
    EXPECT_EQ(device.Played(), QStringList({QStringLiteral("Chomp.wav"), QStringLiteral("Place.wav")}));
}
