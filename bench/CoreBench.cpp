// bench/CoreBench.cpp
// Cost of the frame loop itself: an empty scene, and 10,000 active components with an empty update.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace {

// Times World::frame on an empty world and on one filled with objects of one component each. The
// two filled runs differ only in the component type, so setting them side by side shows what an
// overridden update adds to a frame.
constexpr double kFrameDelta = 1.0 / 60.0;  // s

struct EmptyUpdate final : engine::Component {
    // Keeps the body from being empty to the optimiser, without adding real work.
    void update() override { benchmark::DoNotOptimize(this); }
};

struct NoHooks final : engine::Component {};

void BM_FrameEmptyScene(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) {
        world.frame(kFrameDelta);
    }
}
BENCHMARK(BM_FrameEmptyScene);

template <class T>
void frameWithComponents(benchmark::State& state) {
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        world.createObject("Object").addComponent<T>();
    }
    world.frame(kFrameDelta);  // starts
    for (auto _ : state) {
        world.frame(kFrameDelta);
    }
    // Counts one item per component per frame: 100 timed frames of 10,000 components make
    // 1,000,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_FrameEmptyUpdates(benchmark::State& state) {
    frameWithComponents<EmptyUpdate>(state);
}
BENCHMARK(BM_FrameEmptyUpdates)->Arg(10000);

void BM_FrameComponentsWithoutHooks(benchmark::State& state) {
    frameWithComponents<NoHooks>(state);
}
BENCHMARK(BM_FrameComponentsWithoutHooks)->Arg(10000);

}  // namespace
