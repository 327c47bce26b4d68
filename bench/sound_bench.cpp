// How soon the place sound follows a piece landing: from the call the board
// makes when the piece is down to the sound reaching the audio device. The
// first half is the program's own (the sound system handing the image in
// memory to the device), the second the sound server's (opening a stream
// and taking the first samples); that half runs only where a server is.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "settings/options.h"
#include "sound/audio_sink.h"
#include "sound/sound_system.h"
#include "sound/sound_thread.h"

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <memory>
#include <pulse/simple.h>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the image arrives, and is over at once.
class TStampingSink : public TAudioSink {
public:
    bool Play(const QByteArray&) override
    {
        arrivedNs = Clock::now().time_since_epoch().count();
        plays.fetch_add(1);
        return true;
    }
    std::atomic<Clock::rep> arrivedNs {0};
    std::atomic<int> plays {0};
};

// 70 ms of a quiet tone, 16-bit mono at 22050 Hz, as the build makes Place.wav.
QByteArray PlaceImage()
{
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples(rate * 70 / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>((i % 40) * 200 - 4000);
    }
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    QByteArray wav("RIFF");
    auto put32 = [&wav](std::uint32_t v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&wav](std::uint16_t v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    put32(36 + bytes);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(bytes);
    wav.append(reinterpret_cast<const char*>(samples.data()), bytes);
    return wav;
}

// Landing to the device, with the worker running and idle, as in a game
// between two narrations: the worker wakes and hands the image over.
void BM_PlaceSoundReachesTheDevice(benchmark::State& state)
{
    QTemporaryDir data;
    QFile place(data.filePath(QStringLiteral("Place.wav")));
    place.open(QIODevice::WriteOnly);
    place.write(PlaceImage());
    place.close();
    ResetOptions(Options);
    auto owned = std::make_unique<TStampingSink>();
    TStampingSink* sink = owned.get();
    TSoundSystem sound(std::move(owned), data.path() + u'/');
    sound.LoadPlaceSound();
    TSoundThread worker(sound);
    worker.StartWorker();
    double worstUs = 0;
    for (auto _ : state) {
        const int before = sink->plays.load();
        const Clock::rep landed = Clock::now().time_since_epoch().count();
        sound.PlayPlaceSound(1);
        while (sink->plays.load() == before) { }
        const double us
            = std::chrono::duration<double, std::micro>(Clock::duration(sink->arrivedNs - landed)).count();
        worstUs = std::max(worstUs, us);
        state.SetIterationTime(us / 1e6);
    }
    state.counters["worst_us"] = worstUs;
    worker.Terminate();
}
BENCHMARK(BM_PlaceSoundReachesTheDevice)->UseManualTime()->Iterations(2000);

// The server's share: a new playback stream and its first 10 ms of samples
// taken, which is what the sink does for every sound.
void BM_ServerTakesTheFirstSamples(benchmark::State& state)
{
    pa_sample_spec format {PA_SAMPLE_S16NE, 22050, 1};
    std::vector<std::int16_t> chunk(220, 0);
    int error = 0;
    pa_simple* probe = pa_simple_new(
        nullptr, "sound_bench", PA_STREAM_PLAYBACK, nullptr, "probe", &format, nullptr, nullptr, &error);
    if (probe == nullptr) {
        state.SkipWithError("no sound server here");
        return;
    }
    pa_simple_free(probe);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        pa_simple* stream = pa_simple_new(
            nullptr, "sound_bench", PA_STREAM_PLAYBACK, nullptr, "place", &format, nullptr, nullptr, &error);
        pa_simple_write(stream, chunk.data(), chunk.size() * 2, &error);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        pa_simple_flush(stream, &error);
        pa_simple_free(stream);
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_ServerTakesTheFirstSamples)->UseManualTime()->Iterations(200);

} // namespace
