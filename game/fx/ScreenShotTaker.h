// game/fx/ScreenShotTaker.h
// The developer's keys, in the menu and in every level: F12 saves a screenshot at four times the
// window's size into the data folder's "screenshots" folder, named by the local time; F9 all but
// stops time, F10 lets it run again. (P, R and S are the game's own: pause, retry, brake.)
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

namespace game {

class ScreenShotTaker final : public engine::Component {
public:
    static constexpr engine::Key kShotKey = engine::Key::F12;
    static constexpr engine::Key kFreezeKey = engine::Key::F9;
    static constexpr engine::Key kRunKey = engine::Key::F10;
    static constexpr float kFrozenTimeScale = 0.0001f;
    static constexpr int kSuperSize = 4;  ///< times the window's width and height

    /// "<data folder>/screenshots/yyyy-MM-dd_HH-mm-ss.png", in local time.
    std::string ScreenShotName() const;

private:
    void update() override;
    void takeShot();
};

}  // namespace game
