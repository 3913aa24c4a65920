// bench/UiBench.cpp
// Cost of the interface per frame on the main thread: laying out every widget and building the
// draw list, for a HUD-sized screen (30 widgets) and a busy menu (300). Panels, icons, buttons
// and labels in rows, as the menus are built; texts keep their layout between frames, as in play.
#include <string>

#include <benchmark/benchmark.h>

#include "content/Icons.h"
#include "engine/core/World.h"
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawBuilder.h"
#include "engine/ui/UiLayout.h"

namespace {

// Builds `count` widgets: every fourth a sliced panel holding the next three (an icon, a button
// with a label, a label with a number), so a quarter of them are labels.
void buildScreen(engine::SceneObject& canvas, int count) {
    content::registerIcons();
    engine::SceneObject* panel = &canvas;
    for (int i = 0; i < count; ++i) {
        const int row = i / 4;
        switch (i % 4) {
            case 0: {
                auto& rt = engine::RectTransform::create("Row" + std::to_string(row), canvas);
                rt.place({0.0f, 1.0f},
                         {20.0f + static_cast<float>(row % 5) * 250.0f,
                          -20.0f - static_cast<float>(row / 5 % 12) * 58.0f},
                         {240, 54});
                auto& img = rt.owner().addComponent<engine::Image>();
                img.setSprite("Panel");
                img.type = engine::Image::Type::SLICED;
                panel = &rt.owner();
                break;
            }
            case 1: {
                auto& rt = engine::RectTransform::create("Icon", *panel);
                rt.place({0.0f, 0.5f}, {6, 0}, {44, 44});
                rt.owner().addComponent<engine::Image>().setSprite("Coin");
                break;
            }
            case 2: {
                auto& rt = engine::RectTransform::create("Buy", *panel);
                rt.place({1.0f, 0.5f}, {-6, 0}, {80, 44});
                rt.owner().addComponent<engine::Image>().setSprite("Bar");
                rt.owner().addComponent<engine::Button>();
                break;
            }
            case 3: {
                auto& rt = engine::RectTransform::create("Price", *panel);
                rt.place({0.0f, 0.5f}, {56, 0}, {100, 44});
                auto& text = rt.owner().addComponent<engine::Text>();
                text.text = std::to_string(100 * row + 250) + " coins";
                text.style.fontSize = 20.0f;
                text.style.vertical = engine::VerticalAlign::MIDDLE;
                break;
            }
        }
    }
}

void BM_UiLayoutAndDrawList(benchmark::State& state) {
    engine::World world;
    engine::Screen::setSize(1280, 720);
    engine::SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    buildScreen(canvas, static_cast<int>(state.range(0)));
    engine::UiLayout layout;
    engine::UiDrawList list;
    layout.build(world, {1280, 720});
    engine::UiDrawBuilder::build(layout, list);  // glyphs rasterised once, as in the first frame
    for (auto _ : state) {
        layout.build(world, {1280, 720});
        engine::UiDrawBuilder::build(layout, list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiLayoutAndDrawList)
    ->Arg(30)
    ->Arg(300)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
