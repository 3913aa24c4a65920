// tests/engine/ui/SpriteLibraryTest.cpp
// The sprite library as its owners use it: pictures registered as recipes are laid out when a
// sprite is first asked for and painted only when the atlas is first read, all into one atlas with
// the white block, each at its size and with its borders; registering the same table again paints
// nothing; a family with an atlas of its own is painted apart; a changed recipe or a sprite added
// whole takes its name over; an unknown name warns; painted ahead, the atlas is painted once, on
// the worker.
#include "engine/ui/SpriteLibrary.h"

#include <atomic>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/SpritePainter.h"
#include "tests/support/Deadline.h"

namespace {

using engine::SpriteLibrary;
using engine::SpritePainter;

int s_paintedDots = 0;  // times paintDot ran

void paintDot(SpritePainter& s) {
    ++s_paintedDots;
    s.fill([](glm::vec2 p) { return engine::sdf::circle(p, {16, 16}, 12); }, glm::vec4(1.0f));
}

void paintSquare(SpritePainter& s) {
    s.fill(
        [](glm::vec2 p) {
            return engine::sdf::roundBox(p, {16, 16}, {12, 12}, 3);
        },
        glm::vec4(1.0f));
}

void paintBlock(SpritePainter& s) {
    s.fill(
        [](glm::vec2 p) {
            return engine::sdf::roundBox(p, {24, 8}, {20, 6}, 3);
        },
        glm::vec4(1.0f));
}

TEST(SpriteLibrary, PaintsWhatIsRegisteredOnceAndOnlyWhenTheAtlasIsFirstRead) {
    static const engine::SpriteRecipe kRecipes[] = {
        {"TestDot", 32, 32, glm::vec4(0.0f), paintDot},
        {"TestBlock", 48, 16, glm::vec4(4, 3, 4, 3), paintBlock},
    };
    SpriteLibrary::addPainted(kRecipes);
    EXPECT_EQ(s_paintedDots, 0) << "registering paints nothing";

    const auto dot = SpriteLibrary::get("TestDot");
    const auto block = SpriteLibrary::get("TestBlock");
    ASSERT_TRUE(dot && block);
    EXPECT_EQ(s_paintedDots, 0) << "laid out, not painted, until the atlas is first drawn";
    EXPECT_FALSE(dot->texture->hasPixels());
    const glm::vec2 centre =
        (dot->uvMin + dot->uvMax) * 0.5f * glm::vec2(dot->texture->width(), dot->texture->height());
    EXPECT_EQ(dot->texture->pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).a, 1.0f)
        << "the dot is painted at its place";
    EXPECT_EQ(s_paintedDots, 1);
    EXPECT_EQ(dot->size, glm::vec2(32, 32));
    EXPECT_EQ(block->size, glm::vec2(48, 16));
    EXPECT_EQ(block->border, glm::vec4(4, 3, 4, 3));
    EXPECT_EQ(dot->texture, SpriteLibrary::white()->texture) << "one atlas for all";
    EXPECT_EQ(block->texture, dot->texture);
    EXPECT_TRUE(SpriteLibrary::has("White"));

    SpriteLibrary::addPainted(kRecipes);
    EXPECT_EQ(SpriteLibrary::get("TestDot"), dot) << "the same table again changes nothing";
    EXPECT_EQ(s_paintedDots, 1);
}

int s_paintedRings = 0;  // times paintRing ran

void paintRing(SpritePainter& s) {
    ++s_paintedRings;
    s.fill(
        [](glm::vec2 p) {
            return std::abs(engine::sdf::circle(p, {16, 16}, 10)) - 3.0f;
        },
        glm::vec4(1.0f));
}

// A family of pictures only one screen shows keeps an atlas of its own, so drawing every other
// screen never paints it.
TEST(SpriteLibrary, AnAtlasOfItsOwnIsPaintedOnlyWhenOneOfItsPicturesIsDrawn) {
    static const engine::SpriteRecipe kOwn[] = {
        {"TestRingA", 32, 32, glm::vec4(0.0f), paintRing},
        {"TestRingB", 32, 32, glm::vec4(0.0f), paintRing},
    };
    SpriteLibrary::addPainted(kOwn, "TestRings");
    const auto a = SpriteLibrary::get("TestRingA");
    const auto b = SpriteLibrary::get("TestRingB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->texture, b->texture) << "one atlas for the family";
    EXPECT_NE(a->texture, SpriteLibrary::white()->texture) << "apart from the shared one";
    EXPECT_EQ(a->texture->name(), "TestRings");
    (void)SpriteLibrary::white()->texture->pixels();
    EXPECT_EQ(s_paintedRings, 0) << "drawing the shared atlas leaves the family unpainted";
    (void)a->texture->pixels();
    EXPECT_EQ(s_paintedRings, 2);

    SpriteLibrary::addPainted(kOwn);  // moved into the shared atlas
    EXPECT_EQ(SpriteLibrary::get("TestRingA")->texture, SpriteLibrary::white()->texture);
}

std::atomic<int> s_aheadPaints = 0;
std::atomic<std::thread::id> s_aheadPainter;

void paintAheadDot(SpritePainter& s) {
    ++s_aheadPaints;
    s_aheadPainter = std::this_thread::get_id();
    s.fill([](glm::vec2 p) { return engine::sdf::circle(p, {16, 16}, 12); }, glm::vec4(1.0f));
}

TEST(SpriteLibrary, PaintedAheadTheAtlasIsPaintedOnceOnTheWorker) {
    static const engine::SpriteRecipe kRecipes[] = {
        {"TestAheadDot", 32, 32, glm::vec4(0.0f), paintAheadDot}};
    SpriteLibrary::addPainted(kRecipes);
    SpriteLibrary::paintAhead();
    const auto dot = SpriteLibrary::get("TestAheadDot");
    ASSERT_TRUE(dot);
    const test::Deadline deadline(10);  // a worker that never paints fails the run
    while (!dot->texture->hasPixels()) {
        std::this_thread::yield();  // nothing on this thread reads the pixels meanwhile
    }
    const glm::vec2 centre =
        (dot->uvMin + dot->uvMax) * 0.5f * glm::vec2(dot->texture->width(), dot->texture->height());
    EXPECT_EQ(dot->texture->pixel(static_cast<int>(centre.x), static_cast<int>(centre.y)).a, 1.0f);
    EXPECT_EQ(s_aheadPaints, 1);
    EXPECT_NE(s_aheadPainter.load(), std::this_thread::get_id());
}

TEST(SpriteLibrary, TheLatestRegistrationOfANameWins) {
    static const engine::SpriteRecipe kSmall[] = {
        {"TestSwap", 32, 32, glm::vec4(0.0f), paintSquare}};
    static const engine::SpriteRecipe kWide[] = {{"TestSwap", 48, 16, glm::vec4(0.0f), paintBlock}};
    SpriteLibrary::addPainted(kSmall);
    EXPECT_EQ(SpriteLibrary::get("TestSwap")->size, glm::vec2(32, 32));
    SpriteLibrary::addPainted(kWide);
    EXPECT_EQ(SpriteLibrary::get("TestSwap")->size, glm::vec2(48, 16)) << "a changed recipe";

    SpritePainter painter(8, 8);
    painter.fill([](glm::vec2) { return -1.0f; }, glm::vec4(1.0f));
    const auto whole = engine::Sprite::whole("TestSwap", painter.finish("TestSwap"));
    SpriteLibrary::add(whole);
    EXPECT_EQ(SpriteLibrary::get("TestSwap"), whole) << "a sprite added whole";
    SpriteLibrary::addPainted(kSmall);
    EXPECT_EQ(SpriteLibrary::get("TestSwap")->size, glm::vec2(32, 32)) << "a recipe again";
}

TEST(SpriteLibrary, WarnsOfAnUnknownNameAndOfASpriteWithoutAPicture) {
    engine::LogCapture log;
    EXPECT_EQ(SpriteLibrary::get("Rocket"), nullptr);
    EXPECT_EQ(log.count("SpriteLibrary: no sprite named \"Rocket\""), 1);
    SpriteLibrary::add(std::make_shared<engine::Sprite>());
    EXPECT_EQ(log.count("SpriteLibrary: ignored a sprite without a picture"), 1);
}

}  // namespace
