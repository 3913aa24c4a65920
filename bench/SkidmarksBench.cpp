// bench/SkidmarksBench.cpp
// Cost of rebuilding the skid-mark mesh from a full ring, which a frame that added a section pays
// once: 1024 sections in eight strips of 128 make 1015 quads (the first strip's first quad
// reaches back to the oldest section, which no longer counts).
#include <cmath>
#include <cstdint>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "game/vehicle/Skidmarks.h"

namespace {

void BM_SkidmarksFullRingRebuild(benchmark::State& state) {
    engine::World world;
    auto& marks = world.createObject("Skidmarks").addComponent<game::Skidmarks>();
    for (int strip = 0; strip < 8; ++strip) {
        std::int32_t last = -1;
        for (int i = 0; i < 128; ++i) {  // curving strips, as a car sliding round a bend leaves
            const float a = 0.02f * static_cast<float>(i);
            const glm::vec3 pos{20.0f * std::sin(a) + static_cast<float>(strip), 0.0f,
                                20.0f * std::cos(a)};
            last = marks.AddSkidMark(pos, {0.0f, 1.0f, 0.0f}, 0.6f, last);
        }
    }
    engine::Mesh mesh("Skidmarks");
    for (auto _ : state) {
        marks.buildMesh(mesh);
        benchmark::DoNotOptimize(mesh.vertices.data());
    }
    state.counters["quads"] = static_cast<double>(mesh.vertexCount() / 4);
}
BENCHMARK(BM_SkidmarksFullRingRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
