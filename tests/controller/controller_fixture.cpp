/*
 * Replaces the program's clocks, the engine's tick source and random seed, the sound output and
 * the message boxes with test doubles in SetUp, and restores them in TearDown. Time is a
 * file-level counter that only Advance and the window's pause waiter move on, so a test never
 * sleeps. MakeForm builds each window with that waiter. IdleUntil then drives the window by
 * calling AppIdle until a condition holds. Snapshot and PrintTo let a test compare the whole
 * visible game state in one equality, and Position builds board images from short piece names.
 */
#include "controller_fixture.h"

#include <QCoreApplication>

#include "engine/engine_interface.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "files/game_info.h"
#include "settings/data_folder.h"
#include "settings/language_file.h"
#include "settings/options.h"
#include "sound/audio_sink.h"
#include "support/busy_delay.h"
#include "view/controls/clock_time.h"

namespace {

// The "now" every clock reads through FakeNow: SetUp resets it and Advance moves it on. Nothing
// else changes it.
clock_time::Instant fakeNow = 0;
// Readings of the engine's tick source so far. SetUp resets it, so each test's ticks start again
// from 1000.
std::uint32_t engineCalls = 0;

clock_time::Instant FakeNow()
{
    return fakeNow;
}

// Each reading of the engine's clock is a little work done: four readings
// make a tick.
std::uint32_t FakeTicks()
{
    // The increment comes first, so reading 1 gives 1000 + 1/4 = 1000, readings 4 to 7 give 1001,
    // and reading 8 gives 1002.
    return 1000 + ++engineCalls / 4;
}

class TFakeSink : public TAudioSink {
public:
    explicit TFakeSink(std::shared_ptr<TPlayedSounds> played)
        : played(std::move(played))
    { }
    bool Play(const QByteArray& wav) override
    {
        played->Add(wav);
        // Every image is recorded, even one that is not a WAV. Only bytes starting with the RIFF
        // header count as played.
        return wav.startsWith("RIFF");
    }

private:
    std::shared_ptr<TPlayedSounds> played;
};

} // namespace

void TPlayedSounds::Add(const QByteArray& wav)
{
    // Add and Take share the list under the mutex, so sounds added from another thread while the
    // test reads are neither lost nor torn.
    std::lock_guard guard(lock);
    played.append(wav);
}

QList<QByteArray> TPlayedSounds::Take()
{
    std::lock_guard guard(lock);
    // The list is swapped for an empty one, so each Take returns only what was played since the
    // previous Take.
    return std::exchange(played, {});
}

void ControllerTest::SetUp()
{
    // Each sink gets a copy of the shared pointer, so sinks made by every window of the test
    // record into the fixture's one TPlayedSounds.
    TChessForm::SetAudioSinkFactory([played = sounds] { return std::make_unique<TFakeSink>(played); });
    // Ten hours in milliseconds (36,000,000), a fixed starting point for every test.
    fakeNow = 10 * 3600 * 1000;
    engineCalls = 0;
    clock_time::SetNowSource(&FakeNow);
    engine::SetTickSource(&FakeTicks);
    // A fixed seed makes the engine's random choices the same on every run, so the moves the
    // computer answers with repeat.
    engine::SeedEngineRandom(7);
    setDelayCount(1000);
    OpenLanguageFile(QStringLiteral(QUARVEL_SOURCE_DIR "/data/English.lng"));
    DataDir = QStringLiteral(QUARVEL_BIN_DIR "/");
    ResetOptions(Options);
    // The game information is the program's, and outlives each window.
    ClearGameInfo(GameInfo);
    Options.MoveDelay = 0;
    // A slide is paced by the real clock; the board's own tests watch it.
    Options.MoveSpeed = 1;
    Options.SearchDepth = 1;
    Options.UseOpeningLib = false;
    Options.AllowThinkAhead = false;
    Options.AutoPress = true;
    Options.TimeLimitType = 0;
    Options.UserLimit = 0;
    // A shown window would otherwise wait for its tip of the day to close.
    Options.ShowTips = false;
    // Records each box's text, then answers with the fixture's answer if the box offers it, else
    // the first button. The presenter in place before is kept so TearDown can put it back.
    previousPresenter = setMessageBoxPresenter([this](const TMessageBoxRequest& request) {
        shown.append(request.text);
        return request.buttons.contains(answer) ? answer : request.buttons.front();
    });
}

void ControllerTest::TearDown()
{
    TChessForm::SetAudioSinkFactory({});
    setMessageBoxPresenter(previousPresenter);
    clock_time::SetNowSource(nullptr);
    engine::SetTickSource(nullptr);
}

std::unique_ptr<TChessForm> ControllerTest::MakeForm(const TStartSwitches& switches)
{
    auto form = std::make_unique<TChessForm>(switches);
    // A wait in the game hands the window its events once and lets the
    // time pass at once.
    form->SetPauseWaiter([](int milliseconds) {
        // Handling the events once before moving time on lets the window act on what is queued.
        // Advancing by the full wait then makes, say, a 500 ms pause cost no real time.
        QCoreApplication::processEvents();
        Advance(milliseconds);
    });
    return form;
}

void ControllerTest::Advance(int milliseconds)
{
    fakeNow += milliseconds;
}

bool ControllerTest::IdleUntil(TChessForm& form, const std::function<bool()>& done, int passes)
{
    // The condition is checked before each pass and once more after the last. A condition true
    // from the start needs no AppIdle call, and a false result means all passes ran without it
    // holding.
    for (int i = 0; i < passes; ++i) {
        if (done()) {
            return true;
        }
        form.AppIdle();
    }
    return done();
}

bool ControllerTest::IdleUntilUsersTurn(TChessForm& form)
{
    // Also true when the game ends on the computer's move, so a finished game does not use up
    // every pass.
    return IdleUntil(form, [&form] { return form.GameOver() || !form.ComputersTurn(); });
}

GameSnapshot Snapshot(const TChessForm& form, const QStringList& shown)
{
    // The engine state is stored as an int, so the defaulted equality and PrintTo need nothing
    // from the engine's own type.
    return {form.GameMode(), form.PlayKind(), form.GameOver(), form.Record().EndPly, form.Record().CurrentPly,
        static_cast<int>(engine::GetEngineState()), form.Frozen(), shown.size()};
}

void PrintTo(const GameSnapshot& s, std::ostream* out)
{
    *out << "mode " << int(s.mode) << ", play kind " << int(s.playKind) << (s.gameOver ? ", over" : "")
         << ", plies " << s.currentPly << "/" << s.endPly << ", engine " << s.engineState
         << (s.frozen ? ", frozen" : "") << ", " << s.messages << " messages";
}

engine::BoardImage Position(
    std::initializer_list<const char*> white, std::initializer_list<const char*> black)
{
    engine::BoardImage image {};
    // The space at index 0 leaves index 0 for an empty square, so 'K' maps to 1 and 'P' to 6.
    const QString letters = QStringLiteral(" KQRBNP");
    for (int colour = 0; colour < 2; ++colour) {
        // Colour 0 is White's list and colour 1 is Black's. The colour index is stored in each
        // cell.
        for (const char* piece : colour == 0 ? white : black) {
            // For "Kg1" the file is 'g' - 'a' + 1 = 7 and the rank is 1. Only a single digit is
            // read for the rank.
            const int file = piece[1] - 'a' + 1;
            const int rank = piece[2] - '0';
            image.At(file, rank)
                = engine::ImageCell {static_cast<std::uint8_t>(letters.indexOf(QLatin1Char(piece[0]))),
                    static_cast<std::uint8_t>(colour), 0};
        }
    }
    return image;
}

engine::PositionState PlainState()
{
    return engine::PositionState {};
}
