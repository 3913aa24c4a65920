// tests/support/WindowSizes.h
// The window sizes every screen of the game must lay out in without an overlap or a cut text,
// and the layout check of what is shown now at the current size, each fault named by its screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/system/Screen.h"
#include "engine/ui/UiLayoutCheck.h"
#include "engine/ui/UiSystem.h"

namespace test {

/// Desktop, full HD, small, wide and short, portrait.
inline constexpr std::array<glm::ivec2, 5> kWindowSizes{
    {{1280, 720}, {1920, 1080}, {800, 600}, {1280, 400}, {720, 1280}}};

/// Lays the interface out now and appends its faults to `faults`, each as "<screen> at WxH: ...".
inline void checkScreen(engine::UiSystem& ui, const std::string& screen,
                        std::vector<std::string>& faults) {
    ui.layout();
    const std::string where = screen + " at " + std::to_string(engine::Screen::width()) + "x" +
                              std::to_string(engine::Screen::height()) + ": ";
    for (const std::string& fault : engine::checkLayout(ui.currentLayout())) {
        faults.push_back(where + fault);
    }
}

/// All faults, one to a line, for a test's failure message.
inline std::string listed(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& fault : faults) {
        out += fault + "\n";
    }
    return out;
}

}  // namespace test
