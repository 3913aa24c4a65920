// tests/engine/render/gl/RenderPixelTest.cpp
// Draws small scenes in a real OpenGL context (under Xvfb on a machine without a display) and
// checks the colours at known pixels.
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderStats.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenCapture.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "tests/support/SuiteWindow.h"
#include "tests/support/TestScene.h"

namespace {

constexpr int kWidth = 160, kHeight = 90;
constexpr float kTolerance = 0.06f;  // per channel, 0..1: multisampling and rounding

::testing::AssertionResult near(const glm::vec4& got, const glm::vec3& want) {
    if (std::abs(got.r - want.r) <= kTolerance && std::abs(got.g - want.g) <= kTolerance &&
        std::abs(got.b - want.b) <= kTolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << got.r << ", " << got.g << ", " << got.b << ") wanted (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

class RenderPixel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_window.open(kWidth, kHeight); }
    static void TearDownTestSuite() { s_window.close(); }

    void SetUp() override {
        ASSERT_NE(s_window.get(), nullptr) << "no OpenGL window: " << s_window.error()
                                           << " (these tests run under xvfb-run; install xvfb)";
        engine::Screen::setOrientation(engine::ScreenOrientation::LANDSCAPE_LEFT);
        engine::Quality::setLevel(engine::Quality::kDefault);
        engine::RenderSettings::reset();
        engine::RenderSettings::current().fog = false;
        fresh();
    }
    void TearDown() override { m_render.reset(); }

    /// An empty world drawn by its own render system (for the rows of a table).
    void fresh() {
        m_render.reset();
        m_scene.reset();
        m_scene.emplace();
        m_render = std::make_unique<engine::RenderSystem>(m_scene->world(), s_window.get());
        m_render->setPresenting(false);
        m_scene->world().addSystem(*m_render);
    }

    /// A camera at the origin looking along +Z over a solid background.
    engine::Camera& addCamera(const glm::vec3& background, float depth = 0.0f) {
        auto& camera = m_scene->add<engine::Camera>("Camera");
        camera.clearFlags = engine::CameraClearFlags::SOLID_COLOR;
        camera.backgroundColor = glm::vec4(background, 1.0f);
        camera.depth = depth;
        return camera;
    }
    /// A 1 m box `distance` m ahead of the camera, filling the middle of the picture.
    engine::MeshRenderer& addBox(std::shared_ptr<engine::Material> material, float distance = 2.0f,
                                 int layer = 0) {
        auto& object = m_scene->addObject("Box");
        object.setLayer(layer);
        object.transform().setLocalPosition({0, 0, distance});
        auto& r = object.addComponent<engine::MeshRenderer>();
        r.mesh = engine::primitives::box();
        r.setMaterial(std::move(material));
        return r;
    }
    static std::shared_ptr<engine::Material> unlit(const glm::vec4& color) {
        auto m = engine::Material::create();
        m->lit = false;
        m->color = color;
        return m;
    }
    engine::RgbaImage frame() {
        m_scene->runFrames(1);
        std::optional<engine::RgbaImage> image = m_render->capture();
        EXPECT_TRUE(image.has_value());
        return image ? *image : engine::RgbaImage(kWidth, kHeight);
    }

    static inline test::SuiteWindow s_window;
    std::optional<test::TestScene> m_scene;
    std::unique_ptr<engine::RenderSystem> m_render;
};

TEST_F(RenderPixel, UnlitBoxInFrontOfTheCameraOverItsBackground) {
    addCamera({0, 0, 1});
    addBox(unlit({1, 0, 0, 1}));
    const engine::RgbaImage image = frame();
    EXPECT_TRUE(near(image.at(kWidth / 2, kHeight / 2), {1, 0, 0}));
    EXPECT_TRUE(near(image.at(2, 2), {0, 0, 1}));
}

TEST_F(RenderPixel, ObjectsToTheRightOfTheCameraAppearOnTheRight) {
    // +X is right and +Y up in the game's axes: a box at +X lands on the picture's right half.
    addCamera({0, 0, 0});
    engine::MeshRenderer& box = addBox(unlit({1, 1, 1, 1}), 4.0f);
    box.transform().setLocalPosition({1.5f, 0.8f, 4.0f});
    const engine::RgbaImage image = frame();
    EXPECT_TRUE(near(image.at(109, kHeight / 3), {1, 1, 1}));
    EXPECT_TRUE(near(image.at(kWidth / 4, kHeight * 2 / 3), {0, 0, 0}));
}

TEST_F(RenderPixel, EmissionFollowsEitherSpellingOfItsKeyword) {
    for (const char* keyword : {"_EMISSION", "_Emission"}) {
        SCOPED_TRACE(keyword);
        fresh();
        addCamera({0, 0, 0});
        auto material = engine::Material::create();
        material->color = glm::vec4(0, 0, 0, 1);  // black and unlit by any light: only emission
        material->emissionColor = glm::vec3(0, 1, 0);
        addBox(material);
        EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), {0, 0, 0}));
        material->enableKeyword(keyword);
        EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), {0, 1, 0}));
        material->disableKeyword(keyword);
        EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), {0, 0, 0}));
    }
}

TEST_F(RenderPixel, PictureInPictureDrawsOverTheMainViewInItsCorner) {
    addCamera({1, 0, 0});
    engine::Camera& inset = addCamera({0, 0, 1}, 1.0f);
    inset.rect = {0.75f, 0.75f, 0.25f, 0.25f};  // top-right quarter of each side
    engine::Camera& off = addCamera({0, 1, 0}, 2.0f);
    off.setEnabled(false);
    const engine::RgbaImage image = frame();
    EXPECT_TRUE(near(image.at(kWidth - 5, 5), {0, 0, 1}));   // top right: the inset
    EXPECT_TRUE(near(image.at(5, kHeight - 5), {1, 0, 0}));  // bottom left: the main view
    EXPECT_TRUE(near(image.at(kWidth - 5, kHeight - 5), {1, 0, 0}));
    EXPECT_TRUE(near(image.at(kWidth / 2, kHeight / 2), {1, 0, 0}));
}

TEST_F(RenderPixel, LayerCullDistanceHidesFarObjectsOfThatLayerOnly) {
    struct Case {
        const char* why;
        int layer;
        float cullDistance, boxDistance;
        bool drawn;
    };
    const Case cases[] = {
        {"0 means the far plane", 8, 0.0f, 10.0f, true},
        {"beyond the layer's distance", 8, 5.0f, 10.0f, false},
        {"within the layer's distance", 8, 12.0f, 10.0f, true},
        {"another layer's distance does not apply", 3, 0.0f, 10.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        addCamera({0, 0, 0}).layerCullDistances[8] = c.cullDistance;
        engine::MeshRenderer& box = addBox(unlit({1, 1, 1, 1}), c.boxDistance, c.layer);
        box.transform().setLocalScale(glm::vec3(4.0f));
        const glm::vec3 want = c.drawn ? glm::vec3(1) : glm::vec3(0);
        EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), want));
    }
}

TEST_F(RenderPixel, SwitchedMaterialAndRebuiltMeshShowOnTheNextFrame) {
    addCamera({0, 0, 0});
    engine::MeshRenderer& r = addBox(unlit({1, 0, 0, 1}));
    EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), {1, 0, 0}));
    r.setMaterial(unlit({0, 1, 0, 1}));
    EXPECT_TRUE(near(frame().at(kWidth / 2, kHeight / 2), {0, 1, 0}));
    // Rebuilt in place: the box moves to the left edge and turns its vertex colours blue.
    auto mesh = engine::Mesh::create();
    *mesh = *engine::primitives::box();
    r.mesh = mesh;
    frame();
    for (glm::vec3& v : mesh->vertices) {
        v.x -= 1.2f;
    }
    mesh->colors.assign(mesh->vertices.size(), glm::vec4(0, 0, 1, 1));
    mesh->markChanged();
    r.setMaterial(unlit({1, 1, 1, 1}));
    const engine::RgbaImage image = frame();
    EXPECT_TRUE(near(image.at(kWidth / 2, kHeight / 2), {0, 0, 0}));
    EXPECT_TRUE(near(image.at(kWidth / 4, kHeight / 2), {0, 0, 1}));
}

TEST_F(RenderPixel, TransparentAndVertexAlphaBlendOverWhatIsBehind) {
    addCamera({0, 0, 0});
    auto glass = unlit({1, 1, 1, 0.5f});
    glass->renderMode = engine::RenderMode::TRANSPARENT;
    addBox(glass).transform().setLocalPosition({-0.8f, 0, 2});
    // White material, half-transparent red vertex colours.
    auto tinted = unlit({1, 1, 1, 1});
    tinted->renderMode = engine::RenderMode::TRANSPARENT;
    engine::MeshRenderer& painted = addBox(tinted);
    painted.transform().setLocalPosition({0.8f, 0, 2});
    auto mesh = engine::primitives::box();
    mesh->colors.assign(mesh->vertices.size(), glm::vec4(1, 0, 0, 0.5f));
    mesh->markChanged();
    painted.mesh = mesh;
    const engine::RgbaImage image = frame();
    EXPECT_TRUE(near(image.at(kWidth / 2 - 22, kHeight / 2), {0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(near(image.at(kWidth / 2 + 22, kHeight / 2), {0.5f, 0.0f, 0.0f}));
}

TEST_F(RenderPixel, SunlitFloorIsDarkerInTheShadowOfABox) {
    engine::Camera& camera = addCamera({0, 0, 0});
    camera.transform().setLocalPosition({0, 6, -6});
    camera.transform().lookAt({0, 0, 0});
    auto& sun = m_scene->add<engine::Light>("Sun");
    sun.transform().lookAt({0.05f, -1, 0.05f});  // nearly straight down
    sun.shadowStrength = 1.0f;
    auto matte = engine::Material::create();
    matte->color = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);  // grey, so sunlight does not saturate
    matte->specular = 0.0f;
    auto& floor = m_scene->addObject("Floor");
    auto& fr = floor.addComponent<engine::MeshRenderer>();
    fr.mesh = engine::primitives::plane({20, 20});
    fr.setMaterial(matte);
    auto& caster = m_scene->addObject("Caster");
    caster.transform().setLocalPosition({0, 2, 0});
    auto& cr = caster.addComponent<engine::MeshRenderer>();
    cr.mesh = engine::primitives::box({2, 0.2f, 2});
    cr.setMaterial(matte);
    caster.transform().setLocalPosition({3, 2, 0});  // its shadow at x = 3 on the floor

    const engine::RgbaImage image = frame();
    engine::Camera* cam = &camera;
    const glm::vec3 shaded = cam->worldToScreenPoint({3, 0, 0});
    const glm::vec3 lit = cam->worldToScreenPoint({-3, 0, 0});
    const auto at = [&](const glm::vec3& p) {
        return image.at(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    EXPECT_LT(at(shaded).r + 0.1f, at(lit).r) << "shadow " << at(shaded).r << " lit " << at(lit).r;
    engine::Quality::setLevel(0);  // shadows off at the lowest level
    const engine::RgbaImage flat = frame();
    const auto atFlat = [&](const glm::vec3& p) {
        return flat.at(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
    };
    EXPECT_NEAR(atFlat(shaded).r, atFlat(lit).r, 0.05f);
}

TEST_F(RenderPixel, AlikeObjectsAreOneDrawEachInItsOwnColour) {
    // Separate meshes of the same shape and materials that differ in colour only: one draw.
    addCamera({0, 0, 0});
    const glm::vec3 colours[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        engine::MeshRenderer& box = addBox(unlit(glm::vec4(colours[i], 1.0f)), 6.0f);
        box.transform().setLocalPosition({-2.4f + 1.6f * static_cast<float>(i), 0.0f, 6.0f});
    }
    const engine::RgbaImage image = frame();
    EXPECT_EQ(m_render->lastFrameStats().drawCalls, 1);
    EXPECT_EQ(m_render->lastFrameStats().triangles, 4 * 12);
    for (int i = 0; i < 4; ++i) {
        // The boxes' centres, 1.6 m apart at 6 m, land about 21 px apart either side of the middle.
        const int x = kWidth / 2 + static_cast<int>(std::lround((-1.5 + i) * 20.6));
        EXPECT_TRUE(near(image.at(x, kHeight / 2), colours[i])) << "box " << i;
    }
}

TEST_F(RenderPixel, CoplanarObjectsDrawInTheSameOrderWhicheverMaterialWasMadeFirst) {
    // The draw order must not follow where the materials happen to live in memory, or a thin
    // line where two surfaces meet flickers from run to run.
    struct Case {
        const char* why;
        float secondSmoothness;  // the same as the first's: one look, drawn in the scene's order
    };
    for (const Case& c : {Case{"alike but for the colour", 0.3f}, Case{"different looks", 0.9f}}) {
        SCOPED_TRACE(c.why);
        glm::vec4 centre[2];
        for (int order = 0; order < 2; ++order) {
            fresh();
            addCamera({0, 0, 0});
            std::shared_ptr<engine::Material> red, green;
            if (order == 0) {
                red = unlit({1, 0, 0, 1});
                green = unlit({0, 1, 0, 1});
            } else {
                green = unlit({0, 1, 0, 1});
                red = unlit({1, 0, 0, 1});
            }
            green->smoothness = c.secondSmoothness;
            addBox(red);
            addBox(green);
            centre[order] = frame().at(kWidth / 2, kHeight / 2);
        }
        EXPECT_EQ(centre[0], centre[1]);
    }
}

TEST_F(RenderPixel, TheWindowShowsTheSceneDrawnOffscreenTheRightWayUp) {
    // In the window the scene is drawn offscreen (smaller on a software rasteriser, multisampled
    // on a GPU) and brought into it: the box at the upper right lands there, the background
    // fills every corner.
    addCamera({0, 0, 1});
    engine::MeshRenderer& box = addBox(unlit({1, 1, 1, 1}), 4.0f);
    box.transform().setLocalPosition({1.5f, 0.8f, 4.0f});
    m_scene->runFrames(1);
    engine::GlRenderer renderer(engine::Quality::kHighest);
    engine::RenderStats stats;
    renderer.prepare(m_scene->world(), stats);
    renderer.drawToWindow(m_scene->world(), kWidth, kHeight, {0, 0, 0, kWidth, kHeight}, nullptr,
                          stats);
    engine::RgbaImage shown(kWidth, kHeight);  // rows from the bottom of the window up
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
    EXPECT_TRUE(near(shown.at(109, kHeight - 1 - kHeight / 3), {1, 1, 1}));
    for (const auto& [x, y] : {std::pair{1, 1},
                               {kWidth - 2, 1},
                               {1, kHeight - 2},
                               {kWidth - 2, kHeight - 2},
                               {kWidth / 4, kHeight / 3}}) {
        EXPECT_TRUE(near(shown.at(x, y), {0, 0, 1})) << x << ", " << y;
    }
}

TEST_F(RenderPixel, WarmingUpStopsAtItsBudgetAndLeavesNoTraceInThePicture) {
    addCamera({0, 0, 1});
    engine::MeshRenderer& red = addBox(unlit({1, 0, 0, 1}), 4.0f);
    red.transform().setLocalPosition({1.5f, 0.8f, 4.0f});
    auto lit = engine::Material::create();
    lit->color = {0, 1, 0, 1};
    auto glass = engine::Material::create();
    glass->renderMode = engine::RenderMode::TRANSPARENT;
    engine::MeshRenderer* renderers[] = {&red, &addBox(lit, 4.0f), &addBox(glass, 4.0f)};
    renderers[1]->transform().setLocalPosition({-9, 0, 4});  // both out of the view
    renderers[2]->transform().setLocalPosition({-9, 0, 4});
    m_scene->runFrames(1);
    engine::GlRenderer renderer(engine::Quality::kHighest);
    engine::RenderStats stats;
    renderer.drawToWindow(m_scene->world(), kWidth, kHeight, {0, 0, 0, kWidth, kHeight}, nullptr,
                          stats);  // as the old scene's frames do, its targets made
    EXPECT_FALSE(renderer.warmUp(renderers, 0.0)) << "no time: nothing warmed";
    EXPECT_TRUE(renderer.warmUp(renderers, 10.0));
    EXPECT_TRUE(renderer.warmUp(renderers, 0.0)) << "every look is warm already";
    renderer.drawToWindow(m_scene->world(), kWidth, kHeight, {0, 0, 0, kWidth, kHeight}, nullptr,
                          stats);
    engine::RgbaImage shown(kWidth, kHeight);  // rows from the bottom of the window up
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
    EXPECT_TRUE(near(shown.at(109, kHeight - 1 - kHeight / 3), {1, 0, 0}));
    EXPECT_TRUE(near(shown.at(kWidth / 2, kHeight / 2), {0, 0, 1}));
    EXPECT_TRUE(near(shown.at(kWidth / 4, kHeight / 3), {0, 0, 1}));
}

TEST_F(RenderPixel, CaptureWithAMultiplierIsThatManyTimesLarger) {
    addCamera({0, 0, 1});
    addBox(unlit({1, 0, 0, 1}));
    m_scene->runFrames(1);
    const std::optional<engine::RgbaImage> image = engine::ScreenCapture::captureAsImage(2);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, kWidth * 2);
    EXPECT_EQ(image->height, kHeight * 2);
    EXPECT_TRUE(near(image->at(kWidth, kHeight), {1, 0, 0}));
}

}  // namespace
