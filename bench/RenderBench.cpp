// bench/RenderBench.cpp
// Time to draw one frame of a level-sized scene: 300 objects under a shadow-casting sun, 30
// interface widgets on top, in a 1280 x 720 window. Needs a display: on a machine without one,
//   xvfb-run -a -s "-screen 0 1280x720x24" ./build/bench/carpark_bench --benchmark_filter=Render
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "content/CarModel.h"
#include "content/FloorKinds.h"
#include "content/Icons.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/system/Quality.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Counts renderers as objects drawn: a car is several (body, cabin, windows, wheels, lights).
void buildLevel(int objects) {
    using namespace engine;
    // One asphalt material serves the single ground plane, which is 120 by 120 and so reaches past
    // the cars and props laid on it below.
    auto asphalt = Material::create();
    asphalt->texture = content::FloorKinds::texture(content::FloorKind::ASPHALT);
    asphalt->textureScale = glm::vec2(20.0f);
    auto& ground = SceneObject::create("Ground");
    ground.addComponent<MeshRenderer>([&](MeshRenderer& r) {
        r.mesh = primitives::plane({120, 120});
        r.setMaterial(asphalt);
    });
    // The ground is the first renderer, so the count starts at one.
    int drawn = 1;
    // The limit is tested before a car is built, not during it, so with a small `objects` the last
    // car can carry the count past the limit. With 300 the dozen cars run out first and the props
    // make up the rest.
    for (int i = 0; drawn < objects && i < 12; ++i) {  // a dozen cars
        auto& car = SceneObject::create("Car");
        // Two rows of six: car 7 has column 1 and row 1, so it stands at x = -4.5, z = 11.
        car.transform().setLocalPosition({(i % 6) * 3.0f - 7.5f, 0, (i / 6) * 7.0f + 4.0f});
        content::buildCarModel(car, content::CarShape{});
        drawn += static_cast<int>(car.getComponentsInChildren<MeshRenderer>().size());
    }
    // The props share these four meshes and the six paints below through shared pointers, so
    // adding props adds no geometry or materials.
    const std::shared_ptr<Mesh> meshes[] = {primitives::box(), primitives::cylinder(0.3f, 1.0f),
                                            primitives::sphere(0.5f),
                                            primitives::cone(0.2f, 0.03f, 0.7f)};
    std::shared_ptr<Material> paints[6];
    for (int i = 0; i < 6; ++i) {
        paints[i] = Material::create();
        // Red climbs from 0.3 to 0.9 while green falls from 0.8 to 0.3 over the six paints.
        paints[i]->color = glm::vec4(0.3f + 0.12f * i, 0.8f - 0.1f * i, 0.4f, 1.0f);
    }
    // Both counters advance together, one renderer to a prop, so the loop stops exactly at
    // `objects`, or adds nothing if the cars have already reached it.
    for (int i = 0; drawn < objects; ++i, ++drawn) {  // props scattered over the level
        auto& prop = SceneObject::create("Prop");
        // Twenty to a row, 4 apart: prop 25 lands at x = -18, z = -16.
        prop.transform().setLocalPosition({(i % 20) * 4.0f - 38.0f, 0.5f, (i / 20) * 4.0f - 20.0f});
        prop.addComponent<MeshRenderer>([&](MeshRenderer& r) {
            // The remainders by 4 and by 6 fall into step again after 12 props, so 12 different
            // pairs of mesh and paint appear.
            r.mesh = meshes[i % 4];
            r.setMaterial(paints[i % 6]);
        });
    }
    auto& sun = SceneObject::create("Sun");
    sun.transform().lookAt({0.6f, -0.6f, 0.5f});
    sun.addComponent<Light>();
    auto& cam = SceneObject::create("Camera");
    // The position is set before lookAt, because the direction to the target depends on where the
    // camera stands.
    cam.transform().setLocalPosition({0, 9, -22});
    cam.transform().lookAt({0, 0, 6});
    cam.addComponent<Camera>();
}

// Fills one canvas with sliced panels at even indices and text labels at odd ones, so the frame
// holds both kinds of widget.
void buildWidgets(int count) {
    using namespace engine;
    // Registered first, since the panels below ask for a sprite by name.
    content::registerIcons();
    auto& canvas = SceneObject::create("Canvas");
    canvas.addComponent<Canvas>();
    for (int i = 0; i < count; ++i) {
        auto& w = RectTransform::create("Widget" + std::to_string(i), canvas);
        // Ten to a row, 120 px apart, with rows 60 px apart going down: widget 23 gets the offset
        // {380, -140}.
        w.place({0, 1}, {20.0f + (i % 10) * 120.0f, -20.0f - (i / 10) * 60.0f}, {110, 50});
        if (i % 2 == 0) {
            w.owner().addComponent<Image>([](Image& image) {
                image.setSprite("Panel");
                image.type = Image::Type::SLICED;
                image.color = glm::vec4(0.1f, 0.12f, 0.16f, 0.8f);
            });
        } else {
            w.owner().addComponent<Text>(
                [i](Text& text) { text.text = "Label " + std::to_string(i); });
        }
    }
}

void BM_RenderLevelFrame(benchmark::State& state) {
    engine::WindowOptions options;
    // The window stays hidden, and without vsync a frame does not wait for the display's refresh,
    // which would otherwise be counted in its time.
    options.visible = false;
    options.vsync = false;
    std::string error;
    std::unique_ptr<engine::Window> window = engine::Window::open(options, &error);
    if (!window) {
        // Without a window there is nothing to measure: the benchmark is reported as skipped with
        // the reason, and the function returns before it reaches the timed loop.
        state.SkipWithError(("no window (run under xvfb-run): " + error).c_str());
        return;
    }
    engine::Quality::setLevel(3);  // High: 2048 shadow map, soft edges
    // The world is declared after the window and before the two systems that take a reference to
    // it, so it outlives both systems, and the window outlives them all.
    engine::World world;
    engine::UiSystem ui(world);
    engine::RenderSystem render(world, window.get());
    world.addSystem(ui);
    world.addSystem(render);
    buildLevel(static_cast<int>(state.range(0)));
    buildWidgets(30);
    world.frame(1.0 / 60.0);  // uploads happen in the first frame
    for (auto _ : state) {
        world.frame(1.0 / 60.0);  // presenting waits for the software rasteriser to finish
    }
    // These are the figures of the last frame drawn, not sums over the run, so the counters do not
    // grow with the number of iterations.
    const engine::RenderStats& stats = render.lastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shadow_draw_calls"] = stats.shadowDrawCalls;
    state.counters["triangles"] = stats.triangles;
    // Both systems are locals that are destroyed before the world, so they are taken out of it
    // first and it is not left referring to dead objects.
    world.removeSystem(render);
    world.removeSystem(ui);
}
// The argument arrives as state.range(0), the number of objects. Real time is used because CPU
// time would leave out waiting and work done on other threads.
BENCHMARK(BM_RenderLevelFrame)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
