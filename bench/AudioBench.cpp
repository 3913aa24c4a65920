// bench/AudioBench.cpp
// Cost of sound: one device buffer (512 frames) mixed from many pitched voices, and making each
// synthesised sound at start-up.
#include <cstdint>
#include <vector>

#include <benchmark/benchmark.h>

#include "content/SoundClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace {

constexpr int kBufferFrames = 512;  // one device callback at 48 kHz: 10.7 ms of sound

// Voices playing the engine loop at pitches spread over idle to redline, panned apart.
void BM_MixBuffer(benchmark::State& state) {
    const auto clip = content::SoundClips::get(content::Sound::ENGINE_LOOP);
    engine::Mixer mixer;
    engine::Mixer::Snapshot snapshot;
    const int voices = static_cast<int>(state.range(0));
    for (int v = 0; v < voices; ++v) {
        engine::Mixer::Voice& voice = snapshot.voices[static_cast<std::size_t>(v)];
        voice.clip = clip.get();
        voice.serial = static_cast<std::uint32_t>(v + 1);
        voice.pitch = 0.5f + 2.0f * static_cast<float>(v) / static_cast<float>(voices);
        voice.loop = true;
        voice.gainLeft = 0.5f / static_cast<float>(voices);
        voice.gainRight = 0.3f / static_cast<float>(voices);
    }
    mixer.publish(snapshot);
    std::vector<float> out(2 * kBufferFrames);
    for (auto _ : state) {
        mixer.mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBufferFrames);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(16)->Arg(64);

void BM_RenderSynthSound(benchmark::State& state) {
    const auto sound = content::SoundClips::kAll[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(std::string(content::SoundClips::name(sound)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(content::SoundClips::render(sound));
    }
}
BENCHMARK(BM_RenderSynthSound)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace
