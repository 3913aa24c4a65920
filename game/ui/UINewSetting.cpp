// game/ui/UINewSetting.cpp
#include "game/ui/UINewSetting.h"

#include "game/ui/MenuHelpers.h"

namespace game {

void UINewSetting::awake() {
    RefreshState();
}

void UINewSetting::RefreshState() {
    // With no live profile nothing is written, so defaultControlls keeps the visibility it already
    // had.
    if (const PlayerDataSerializeable* data = liveProfile()) {
        setShown(defaultControlls, !data->isFlipedUI);
    }
}

}  // namespace game
