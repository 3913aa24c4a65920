// scenes/level/MissionPanel.cpp
// The mission panel: its title, goal line, GO! button and the driving keys.
#include "scenes/level/MissionPanel.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "game/fx/SelfDecativator.h"
#include "game/level/Timer.h"
#include "game/ui/ReadyToGO.h"
#include "scenes/common/LifecycleHooks.h"
#include "scenes/level/LevelHud.h"

namespace scenes {

using namespace scenes::ui;

namespace {

constexpr float kMissionShowTime = 6.0f;  // s of scaled time the mission panel waits for GO
constexpr float kKeysShowTime = 12.0f;    // s of scaled time the key list shows once the run starts

// The goal line under the title: the race or the chase, the clock to beat or to last, else the
// way to play.
std::string missionGoal(const LevelHudOptions& options) {
    if (options.raceLaps > 0) {
        return std::to_string(options.raceLaps) + (options.raceLaps == 1 ? " lap" : " laps") +
               ": first over the line wins";
    }
    if (options.chase) {
        return "Reach the flag before a chaser catches you";
    }
    if (options.timeLimit > 0.0f && options.survival) {
        return "Stay in one piece for " + game::clockText(options.timeLimit);
    }
    if (options.timeLimit > 0.0f) {
        return "Make it in " + game::clockText(options.timeLimit);
    }
    return "Follow the arrow and mind the hurdles";
}

/// The driving keys, each with what it does: a wrapped strip breaks only between them.
std::string keyStrip(std::initializer_list<std::string_view> keys) {
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    std::string strip;
    for (std::string_view key : keys) {
        if (!strip.empty()) {
            strip += "   ";
        }
        for (char c : key) {
            strip += c == ' ' ? kNoBreakSpace : std::string_view(&c, 1);
        }
    }
    return strip;
}

}  // namespace

MissionParts buildMissionPanel(SceneObject& canvas, const Clicks& clicks,
                               const LevelHudOptions& options) {
    MissionParts parts;
    SceneObject& root = stretched("Mission", canvas).owner();
    const ComponentSlot<game::ReadyToGO> ready;

    RectTransform& info =
        placed("MissionInfo", root, {0.5f, 0.5f}, {0.0f, 40.0f}, {900.0f, 380.0f});
    fill(info, kPanel, "Panel", 0.7f);
    labelAt("Title", info.owner(), {0.5f, 1.0f}, {0.0f, -58.0f}, {820.0f, 70.0f},
            options.missionTitle.empty() ? "Your mission" : options.missionTitle,
            {.size = 52.0f, .color = kWhite, .bold = true});
    labelAt("Goal", info.owner(), {0.5f, 1.0f}, {0.0f, -128.0f}, {820.0f, 56.0f},
            missionGoal(options), {.size = 36.0f, .color = kMuted});
    parts.start = &textButton("Start", info.owner(), {0.5f, 0.0f}, {0.0f, 76.0f}, {360.0f, 96.0f},
                              {.color = kGreen,
                               .iconSprite = "Play",
                               .caption = "GO!",
                               .hint = "Enter",
                               .captionSize = 44.0f},
                              clicks, ready.call(&game::ReadyToGO::StartGame));
    info.owner().addComponent<LifecycleHooks>([&](LifecycleHooks& h) {
        h.afterSeconds = kMissionShowTime;
        h.runAfter = ready.call(&game::ReadyToGO::StartGame);  // the panel going is GO too
    });
    parts.info = &info.owner();

    // One line across a landscape window; two in a portrait one, under the lifted gear display.
    RectTransform& controls =
        placed("Controls", root, {0.5f, 0.0f}, {0.0f, 40.0f}, {1180.0f, 56.0f});
    responsive(controls, Placement::at({0.5f, 0.0f}, {0.0f, 40.0f}, {1180.0f, 56.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 36.0f}, {1000.0f, 84.0f}));
    fill(controls, vec4(0.0f, 0.0f, 0.0f, 0.38f), "Panel", 2.0f).raycastTarget = false;
    label("Keys", controls.owner(),
          keyStrip({"W S drive, reverse", "A D steer", "Space handbrake", "E Q gears", "C camera",
                    "R restart", "Esc pause"}),
          {.size = 28.0f, .color = vec4(1.0f, 1.0f, 1.0f, 0.85f)});
    // The keys are told for a while, then make way for the road.
    controls.owner().addComponent<game::SelfDecativator>(
        [](game::SelfDecativator& d) { d.deactiveTime = kKeysShowTime; });
    controls.owner().setActive(false);  // shown as the run starts
    parts.controls = &controls.owner();

    ready.set(root.addComponent<game::ReadyToGO>([&](game::ReadyToGO& r) {
        r.MissionInfo = info.owner();
        r.blackImage = controls.owner();
    }));
    return parts;
}

}  // namespace scenes
