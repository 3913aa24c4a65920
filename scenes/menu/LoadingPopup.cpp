// scenes/menu/LoadingPopup.cpp
// Builds the loading popup, "Popups/LOADING": the whole screen, the title and a bar filling over
// the four seconds before the level.
#include "engine/core/SceneObject.h"
#include "game/ui/Loading.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::SubMenuNames;

void addLoadingPopup(PopupList& list) {
    // The backdrop has an alpha of 1, so unlike a veil it hides whatever the menu shows behind it.
    RectTransform& root = screenLayer(popupName(SubMenuNames::LOADING), list.parent(),
                                      vec4(0.05f, 0.06f, 0.10f, 1.0f));
    labelAt("Title", root.owner(), {0.5f, 0.5f}, {0.0f, 170.0f}, {1000.0f, 150.0f}, "CarPark",
            {.size = 130.0f, .color = kGold, .bold = true, .shadow = true});
    icon("Icon", root.owner(), "SteeringWheel", {0.5f, 0.5f}, {0.0f, 10.0f}, 130.0f, kMuted);
    RectTransform& track =
        placed("Bar", root.owner(), {0.5f, 0.5f}, {0.0f, -120.0f}, {900.0f, 44.0f});
    fill(track, vec4(1.0f, 1.0f, 1.0f, 0.12f), "Bar", 1.0f);
    // The fill covers the whole track and is never resized: as a FILLED image it shows just the
    // share given by fillAmount, which starts at 0 for an empty bar.
    Image& bar = fill(stretched("Fill", track.owner()), kGreen, "Bar", 1.0f);
    bar.type = Image::Type::FILLED;
    bar.fillAmount = 0.0f;
    labelAt("Text", root.owner(), {0.5f, 0.5f}, {0.0f, -200.0f}, {1000.0f, 60.0f},
            "Loading...   Tip: reverse slowly and watch the mirrors.",
            {.size = 34.0f, .color = kMuted});
    // Loading gets the bar itself, so the filling is left to that component and nothing here
    // advances it.
    root.owner().addComponent<game::Loading>([&](game::Loading& l) { l.fillBar = bar; });
    // Built shut and then listed under LOADING, the name it is to be opened by.
    root.owner().setActive(false);
    list.put(SubMenuNames::LOADING, root.owner(), root.owner());
}

}  // namespace scenes::menu
