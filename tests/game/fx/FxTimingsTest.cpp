// tests/game/fx/FxTimingsTest.cpp
// The timings of the blinking and delayed behaviours, read off what a player sees: each fixture
// is watched just before and just after every moment its look should change, on scaled time at
// full speed and under the pause's crawl (0.001), where each moment comes a thousand times
// later in real time.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/fx/Appear.h"
#include "game/fx/BlinkImage.h"
#include "game/fx/BlinkMaterial.h"
#include "game/fx/BlinkText.h"
#include "game/fx/MaterialBlinkFx.h"
#include "game/fx/ScaleSample.h"
#include "game/fx/SelfDecativator.h"
#include "game/fx/TweenDelay.h"
#include "game/fx/animoff.h"
#include "platform/tween/Tween.h"
#include "tests/support/TestScene.h"

namespace {

constexpr double kMargin = 0.05;  // s of scaled time either side of a change

/// s of real time per frame: 0.01 s of scaled time at full speed, the longest frame the clock
/// counts in full (its cap is 0.333 s) under the crawl.
double frameFor(float timeScale) {
    return std::min(0.01 / timeScale, 0.25);
}

/// A scene at the given time scale, with physics for the touches.
struct Bench {
    explicit Bench(float timeScale) : scene(frameFor(timeScale)) { scene.setTimeScale(timeScale); }
    test::TestScene scene;
    engine::PhysicsSystem physics{scene.world()};
};

/// What the fixture shows, as a number that changes at each moment of its row.
using Look = std::function<int()>;

struct TimingCase {
    const char* why;
    std::function<Look(Bench&)> build;  ///< time 0 is the end of build
    std::vector<double> changes;        ///< s of scaled time after build
    std::vector<int> looks;             ///< before the first change, then after each
};

Look blinkImage(Bench& b) {
    auto& picture = b.scene.add<engine::Image>("Price");
    picture.owner().addComponent<game::BlinkImage>(
        [&picture](game::BlinkImage& blink) { blink.flashingText = &picture; });
    return [&picture] { return picture.enabled() ? 1 : 0; };
}

Look blinkText(Bench& b) {
    auto& label = b.scene.add<engine::Text>("Hint");
    label.owner().addComponent<game::BlinkText>(
        [&label](game::BlinkText& blink) { blink.flashingText = &label; });
    return [&label] { return label.enabled() ? 1 : 0; };
}

Look touchedPad(Bench& b) {
    engine::SceneObject& pad = b.scene.addObject("Pad");
    pad.addComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.isTrigger = true; });
    pad.addComponent<engine::MeshRenderer>().setMaterial(engine::Material::create("Pad"));
    auto& blink = pad.addComponent<game::BlinkMaterial>();
    engine::SceneObject& car = b.scene.addObject("Car");
    car.setTag("PlayerCollider");
    car.addComponent<engine::BoxCollider>();
    car.addComponent<engine::RigidBody>([](engine::RigidBody& r) { r.useGravity = false; });
    b.scene.runner().runUntil([&blink] { return blink.mat && blink.mat->emissionEnabled(); }, 10);
    b.scene.log().count("Trigger");
    return [&blink] { return blink.mat->emissionEnabled() ? 1 : 0; };
}

Look hitHurdle(Bench& b) {
    auto killed = engine::Material::create("Killed");
    auto& renderer = b.scene.add<engine::MeshRenderer>("Hurdle");
    renderer.setMaterial(engine::Material::create("Cone"));
    auto& fx = renderer.owner().addComponent<game::MaterialBlinkFx>(
        [&killed](game::MaterialBlinkFx& f) { f.killedMat = killed; });
    fx.MaterialFx();
    return [&renderer, killed] { return renderer.sharedMaterial() == killed ? 1 : 0; };
}

Look appearingStars(Bench& b) {
    auto& appear = b.scene.add<game::Appear>("Stars");
    std::vector<engine::SceneObject*> stars;
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject& star = b.scene.addObject("Star", &appear.owner());
        star.setActive(false);
        appear.Stars.emplace_back(star);
        stars.push_back(&star);
    }
    return [stars] {
        int shown = 0;
        for (const engine::SceneObject* star : stars) {
            shown += star->activeSelf() ? 1 : 0;
        }
        return shown;
    };
}

Look stoppedAnimation(Bench& b) {
    auto& animation = b.scene.add<engine::Animation>("Hand");
    animation.owner().addComponent<game::animoff>();
    return [&animation] { return animation.enabled() ? 1 : 0; };
}

Look shortMessage(Bench& b) {
    auto& message = b.scene.addObject("Message").addComponent<game::SelfDecativator>(
        [](game::SelfDecativator& d) { d.deactiveTime = 0.8f; });
    return [&message] { return message.owner().activeSelf() ? 1 : 0; };
}

Look rockingTween(Bench& b) {
    engine::SceneObject& sign = b.scene.addObject("Sign");
    auto& tween = sign.addComponent<platform::Tween>(
        [](platform::Tween& t) { t.config.duration = 10.0f; });  // still on its way when turned
    sign.addComponent<game::TweenDelay>([&tween](game::TweenDelay& d) {
        d.betweenDelay = 0.6f;
        d.tweenAnimation = &tween;
    });
    return [&tween] { return tween.direction() ? 1 + static_cast<int>(*tween.direction()) : 0; };
}

Look delayedPlay(Bench& b) {
    engine::SceneObject& sign = b.scene.addObject("Sign");
    auto& tween =
        sign.addComponent<platform::Tween>([](platform::Tween& t) { t.config.duration = 10.0f; });
    auto& delay = sign.addComponent<game::TweenDelay>([&tween](game::TweenDelay& d) {
        d.initialDelay = 0.4f;
        d.betweenDelay = 100.0f;  // the rocking loop stays out of the way
        d.tweenAnimation = &tween;
    });
    delay.StartTween();
    return [&tween] { return tween.isPlaying() ? 1 : 0; };
}

Look poppingButton(Bench& b) {
    auto& pop = b.scene.add<game::ScaleSample>("Button");
    return [&pop] { return pop.transform().localScale().x >= game::ScaleSample::kGrowth ? 1 : 0; };
}

const TimingCase kCases[] = {
    {"a blinking picture: shown 0.3 s, hidden 0.3 s", blinkImage, {0.3, 0.6, 0.9}, {1, 0, 1, 0}},
    {"a blinking label, the same", blinkText, {0.3, 0.6}, {1, 0, 1}},
    {"a touched pad glows half a second, then is dark half a second",
     touchedPad,
     {0.5, 1.0, 1.5},
     {1, 0, 1, 0}},
    {"a hit hurdle swaps its looks every half second", hitHurdle, {0.5, 1.0}, {1, 0, 1}},
    {"three stars appear 1.1, 1.5 and 1.9 s after enabling",
     appearingStars,
     {1.1, 1.5, 1.9},
     {0, 1, 2, 3}},
    {"an animation plays 2 s", stoppedAnimation, {2.0}, {1, 0}},
    {"a message hides itself after its 0.8 s", shortMessage, {0.8}, {1, 0}},
    {"a tween rocks forward, then back, every betweenDelay",
     rockingTween,
     {0.6, 1.2, 1.8},
     {0, 1 + static_cast<int>(platform::TweenDirection::FORWARD),
      1 + static_cast<int>(platform::TweenDirection::BACKWARD),
      1 + static_cast<int>(platform::TweenDirection::FORWARD)}},
    {"a single play after initialDelay", delayedPlay, {0.4}, {0, 1}},
    {"a button grows to its pop in 0.1 s", poppingButton, {0.1}, {0, 1}},
};

TEST(FxTimings, EachLookChangesAtItsMomentOnScaledTime) {
    for (const float timeScale : {1.0f, 0.001f}) {
        for (const TimingCase& c : kCases) {
            SCOPED_TRACE(testing::Message() << c.why << ", time scale " << timeScale);
            ASSERT_EQ(c.looks.size(), c.changes.size() + 1);
            Bench bench(timeScale);
            const Look look = c.build(bench);
            double now = 0.0;  // s of scaled time since the build
            const auto runTo = [&](double scaled) {
                bench.scene.advance((scaled - now) / timeScale);
                now = scaled;
            };
            for (std::size_t i = 0; i < c.changes.size(); ++i) {
                runTo(c.changes[i] - kMargin);
                EXPECT_EQ(look(), c.looks[i]) << "just before " << c.changes[i] << " s";
                runTo(c.changes[i] + kMargin);
                EXPECT_EQ(look(), c.looks[i + 1]) << "just after " << c.changes[i] << " s";
            }
        }
    }
}

}  // namespace
