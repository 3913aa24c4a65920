// scenes/common/NoticeBanner.h
// The banner that shows the game's notices (game::Notices) over everything else in a scene: a
// canvas of its own above the menus, their dialogs and the HUD, with a dark chip near the top
// holding up to two lines of text. It counts real time, so a notice goes away
// on time in a paused level too. The menu scene and every level scene build one.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace scenes::ui {

class NoticeBanner final : public engine::Component {
public:
    /// Over every other canvas of the game: the HUD (10) and the menus' dialogs (40).
    static constexpr int kSortOrder = 100;
    /// s of real time one frame may count at most: a long load does not eat a notice unseen.
    static constexpr float kLongestFrame = 0.1f;

    engine::Ref<engine::SceneObject> chip;  ///< shown while there is a notice
    engine::Ref<engine::Text> message;

private:
    void update() override;
};

/// Builds the banner as the root object "Notices" of the scene being built (its chip is
/// "Notices/Notice", the text "Notices/Notice/Message").
NoticeBanner& noticeBanner();

}  // namespace scenes::ui
