// tests/scenes/gl/ScreenShotTakerTest.cpp
// The developer's screenshot key in a real OpenGL context (under Xvfb): F12 writes one picture,
// four times the window's size, into the data folder's "screenshots" folder, named by the local
// time of the press; nothing lands beside the data folder.
#include "game/fx/ScreenShotTaker.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "tests/support/SuiteWindow.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestScene.h"

namespace {

// Kept small because the picture is four times as large each way: 640 x 360.
constexpr int kWidth = 160, kHeight = 90;

/// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zeroed first, so a file that cannot be opened yields 0 x 0 and fails the size comparison
    // instead of reading stray memory.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto be32 = [&header](int at) {
        // PNG stores its numbers with the highest byte first. A width of 640 is the bytes 0, 0, 2,
        // 128, giving 2 * 256 + 128.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // The width starts at byte 16 and the height at byte 20, so the 24 bytes read end exactly with
    // the height.
    return {be32(16), be32(20)};
}

// Builds the expected file name without its extension. The 19 characters and the closing zero fit
// the 32 byte buffer.
std::string localStamp(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
    return stamp;
}

class ScreenShotKey : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_window.open(kWidth, kHeight); }
    static void TearDownTestSuite() { s_window.close(); }
    void SetUp() override {
        ASSERT_NE(s_window.get(), nullptr)
            << "no OpenGL window: " << s_window.error() << " (these tests run under xvfb-run)";
        engine::Screen::setOrientation(engine::ScreenOrientation::LANDSCAPE_LEFT);
        // Points the data folder at this test's own temporary folder before the first frame, so
        // pictures from other runs cannot upset the count.
        engine::Application::setPersistentDataPath(m_data.path());
        m_render = std::make_unique<engine::RenderSystem>(m_scene.world(), s_window.get());
        m_scene.world().addSystem(*m_render);
        m_scene.world().addSystem(m_input);
        m_scene.add<engine::Camera>("Camera");
        m_scene.add<game::ScreenShotTaker>("ScreenShotTaker");
        m_scene.runFrames(1);
    }
    // The systems leave the world before they are destroyed, which happens ahead of m_scene as
    // they are declared after it. Key state and data path are static and would otherwise carry
    // over into the next test.
    void TearDown() override {
        m_scene.world().removeSystem(m_input);
        m_scene.world().removeSystem(*m_render);
        engine::Input::reset();
        engine::Application::setPersistentDataPath({});
    }
    // Runs two frames, one with the key down and one after its release, so the next tap starts
    // from a released key.
    void tap(engine::Key key) {
        engine::Input::pressKey(key);
        m_scene.runFrames(1);
        engine::Input::releaseKey(key);
        m_scene.runFrames(1);
    }

    static inline test::SuiteWindow s_window;
    test::TempFolder m_data;
    test::TestScene m_scene;
    engine::InputSystem m_input;
    std::unique_ptr<engine::RenderSystem> m_render;
};

TEST_F(ScreenShotKey, F12WritesOnePictureFourTimesTheWindowIntoTheScreenshotsFolder) {
    // The times on both sides of the tap bracket the press. If the clock ticks from 12:00:01 to
    // 12:00:02 during it, either stamp is accepted as the name.
    const std::time_t before = std::time(nullptr);
    tap(engine::Key::F12);
    const std::time_t after = std::time(nullptr);

    std::vector<std::filesystem::path> shots;
    // The iterator throws when the folder does not exist, so a missing folder fails the test here,
    // before the count is checked.
    for (const auto& entry : std::filesystem::directory_iterator(m_data / "screenshots")) {
        shots.push_back(entry.path());
    }
    // Fatal, since the checks below read shots[0].
    ASSERT_EQ(shots.size(), 1u);
    const std::string name = shots[0].filename().string();
    EXPECT_TRUE(std::regex_match(name, std::regex(R"(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.png)")))
        << name;
    EXPECT_TRUE(name == localStamp(before) + ".png" || name == localStamp(after) + ".png")
        << name << " is not the local time of the press";
    EXPECT_EQ(pngSize(shots[0]), std::make_pair(4 * kWidth, 4 * kHeight));
    EXPECT_EQ(m_scene.log().countContaining("ScreenShotTaker: saved"), 1);

    // Nothing glued onto the data folder's own name, beside it.
    const std::filesystem::path parent = m_data.path().parent_path();
    const std::string folderName = m_data.path().filename().string();
    for (const auto& entry : std::filesystem::directory_iterator(parent)) {
        const std::string sibling = entry.path().filename().string();
        // Matches names that begin with the folder's name and go on: for a folder "abc" it catches
        // "abcscreenshots", while the length test leaves out "abc" itself.
        EXPECT_FALSE(sibling.size() > folderName.size() && sibling.rfind(folderName, 0) == 0)
            << sibling;
    }
}

TEST_F(ScreenShotKey, F9AllButStopsTimeAndF10LetsItRun) {
    tap(engine::Key::F9);
    // The scale is tiny but not zero: at 0.0001, one second of real time moves the scaled clock by
    // 0.1 ms.
    EXPECT_FLOAT_EQ(m_scene.world().clock().timeScale(), 0.0001f);
    // Tapped while time is slowed, so a response of either key that changed the scale would show
    // in the next check.
    tap(engine::Key::P);
    tap(engine::Key::R);
    EXPECT_FLOAT_EQ(m_scene.world().clock().timeScale(), 0.0001f) << "P and R are the game's";
    tap(engine::Key::F10);
    EXPECT_FLOAT_EQ(m_scene.world().clock().timeScale(), 1.0f);
    // The folder's absence shows that none of the four keys tapped here took a picture.
    EXPECT_FALSE(std::filesystem::exists(m_data / "screenshots"));
}

}  // namespace
