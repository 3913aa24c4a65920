// tests/engine/ui/TestSprites.h
// The few pictures the interface tests draw with, registered with the sprite library under the
// names and sizes widgets are usually given: a sliced "Panel" (64 px, 24 px corners), a sliced
// "Bar" (64 x 32 px, round ends) and two square 128 px icons, "Coin" and "Star".
#pragma once

#include <glm/vec4.hpp>

#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/SpritePainter.h"

namespace test {

inline void paintTestPanel(engine::SpritePainter& s) {
    s.fill(
        [](glm::vec2 p) {
            return engine::sdf::roundBox(p, {32, 32}, {31, 31}, 18);
        },
        glm::vec4(1.0f));
}

inline void paintTestBar(engine::SpritePainter& s) {
    s.fill(
        [](glm::vec2 p) {
            return engine::sdf::roundBox(p, {32, 16}, {31, 15}, 15);
        },
        glm::vec4(1.0f));
}

inline void paintTestCoin(engine::SpritePainter& s) {
    s.fill([](glm::vec2 p) { return engine::sdf::circle(p, {64, 64}, 60); }, glm::vec4(1.0f));
}

inline void paintTestStar(engine::SpritePainter& s) {
    s.fill(
        [](glm::vec2 p) {
            return engine::sdf::unite(engine::sdf::segment(p, {20, 64}, {108, 64}, 10),
                                      engine::sdf::segment(p, {64, 20}, {64, 108}, 10));
        },
        glm::vec4(1.0f));
}

/// Registers the pictures; again costs nothing.
inline void registerTestSprites() {
    static const engine::SpriteRecipe kSprites[] = {
        {"Panel", 64, 64, glm::vec4(24.0f), paintTestPanel},
        {"Bar", 64, 32, glm::vec4(16, 15, 16, 15), paintTestBar},
        {"Coin", 128, 128, glm::vec4(0.0f), paintTestCoin},
        {"Star", 128, 128, glm::vec4(0.0f), paintTestStar},
    };
    engine::SpriteLibrary::addPainted(kSprites);
}

}  // namespace test
