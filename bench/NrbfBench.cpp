// bench/NrbfBench.cpp
// The save file in memory: the default profile written to bytes and read back, the round trip
// the game makes on every save-and-load (scripts/bench-nrbf.sh sets it beside the platform's).
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/system/Application.h"
#include "game/core/ProfileCodec.h"
#include "game/core/ProfileDefaults.h"
#include "game/core/ProfileFile.h"

namespace {

game::PlayerDataSerializeable defaultProfile() {
    const auto defaults =
        game::loadProfileDefaults(engine::Application::gameDataPath() / "defaults.json");
    if (!defaults) {
        std::abort();
    }
    return game::buildDefaultProfile(*defaults.defaults);
}

// scripts/bench-nrbf.sh times the platform's serializer on the same profile: with
// CARPARK_BENCH_PROFILE_OUT set, the default profile's file is written there first.
const bool s_profileWritten = [] {
    const char* out = std::getenv("CARPARK_BENCH_PROFILE_OUT");
    if (out) {
        const auto bytes = game::encodeProfile(defaultProfile());
        std::ofstream(out, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    return out != nullptr;
}();

void BM_ProfileRoundTrip(benchmark::State& state) {
    const game::PlayerDataSerializeable profile = defaultProfile();
    for (auto _ : state) {
        const auto bytes = game::encodeProfile(profile);
        auto back = game::decodeProfile(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ProfileRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ProfileWrite(benchmark::State& state) {
    const game::PlayerDataSerializeable profile = defaultProfile();
    for (auto _ : state) {
        auto bytes = game::encodeProfile(profile);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ProfileWrite)->Unit(benchmark::kMicrosecond);

void BM_ProfileRead(benchmark::State& state) {
    const auto bytes = game::encodeProfile(defaultProfile());
    for (auto _ : state) {
        auto back = game::decodeProfile(bytes);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_ProfileRead)->Unit(benchmark::kMicrosecond);

}  // namespace
