// tests/scenes/gl/SkidmarksDrawTest.cpp
// The skid marks drawn in a real OpenGL context (under Xvfb): every strip of the ring in one draw
// call, dark on a white ground, and the mesh sent to the GPU only in frames that added a section.
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "game/vehicle/Skidmarks.h"
#include "tests/support/SuiteWindow.h"
#include "tests/support/TestScene.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;

class SkidmarksDraw : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_window.open(kWidth, kHeight); }
    static void TearDownTestSuite() { s_window.close(); }
    void SetUp() override {
        ASSERT_NE(s_window.get(), nullptr)
            << "no OpenGL window: " << s_window.error() << " (these tests run under xvfb-run)";
        engine::Screen::setOrientation(engine::ScreenOrientation::LANDSCAPE_LEFT);
        engine::Quality::setLevel(engine::Quality::kDefault);
        engine::RenderSettings::reset();
        engine::RenderSettings::current().fog = false;
        m_render = std::make_unique<engine::RenderSystem>(m_scene.world(), s_window.get());
        m_render->setPresenting(true);  // each frame drawn, so its stats count the draw calls
        m_scene.world().addSystem(*m_render);
        // Looking straight down from 6 m over a white background standing in for the ground.
        auto& camera = m_scene.add<engine::Camera>("Camera");
        camera.clearFlags = engine::CameraClearFlags::SOLID_COLOR;
        camera.backgroundColor = glm::vec4(1.0f);
        camera.transform().setPosition({0, 6, 0});
        camera.transform().lookAt({0, 0, 0.01f});
        auto& object = m_scene.addObject("Skidmarks");
        m_renderer = &object.addComponent<engine::MeshRenderer>();
        m_marks = &object.addComponent<game::Skidmarks>();
    }
    void TearDown() override { m_scene.world().removeSystem(*m_render); }

    /// A straight strip of `sections` along Z at `x`, darkest.
    void strip(float x, int sections) {
        std::int32_t last = -1;
        for (int i = 0; i < sections; ++i) {
            last = m_marks->AddSkidMark({x, 0, -2.0f + 0.5f * static_cast<float>(i)}, {0, 1, 0},
                                        1.0f, last);
        }
    }
    const engine::RenderStats& frame() {
        m_scene.runFrames(1);
        return m_render->lastFrameStats();
    }

    static inline test::SuiteWindow s_window;
    test::TestScene m_scene;
    std::unique_ptr<engine::RenderSystem> m_render;
    engine::MeshRenderer* m_renderer = nullptr;
    game::Skidmarks* m_marks = nullptr;
};

TEST_F(SkidmarksDraw, EveryStripIsOneDrawCallAndUploadedOnlyWhenASectionWasAdded) {
    m_renderer->setEnabled(false);
    const int withoutMarks = frame().drawCalls;
    m_renderer->setEnabled(true);
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        strip(x, 9);
    }
    const engine::RenderStats drawn = frame();
    EXPECT_EQ(drawn.drawCalls, withoutMarks + 1) << "three strips, one mesh, one call";
    EXPECT_EQ(drawn.meshUploads, 1);
    const engine::RenderStats still = frame();
    EXPECT_EQ(still.meshUploads, 0) << "nothing added: neither rebuilt nor sent again";
    EXPECT_EQ(still.drawCalls, drawn.drawCalls);

    const std::optional<engine::RgbaImage> image = m_render->capture();
    ASSERT_TRUE(image.has_value());
    const glm::vec4 centre = image->at(kWidth / 2, kHeight / 2);
    EXPECT_LT(centre.r + centre.g + centre.b, 0.3f) << "a mark is dark on the ground";
    // 17 px to the metre from 6 m up with a 60 degree view: 9 px is half way to the next strip.
    const glm::vec4 between = image->at(kWidth / 2 + 9, kHeight / 2);
    EXPECT_GT(between.r + between.g + between.b, 2.7f) << "the ground shows between the strips";

    strip(2.0f, 2);
    EXPECT_EQ(frame().meshUploads, 1) << "a frame that added a section sends it";
}

}  // namespace
