// game/ui/Splash.h
// The first scene's hand-over: after the title card's wait it offers the app-open ad and then
// loads the menu scene "UIScene".
#pragma once

#include "engine/core/Component.h"

namespace game {

class Splash final : public engine::Component {
public:
    /// Runs by name 4 s of scaled time after the first frame.
    void LoadAd();
    /// Runs by name 0.01 s after LoadAd.
    void LoadScene();

private:
    void start() override;
};

}  // namespace game
