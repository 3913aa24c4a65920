// scenes/level/CockpitView.cpp
// Every part is placed by anchors in fractions of the dashboard's rectangle, so the cockpit keeps
// its proportions at any size the dashboard is given.
#include "scenes/level/CockpitView.h"

#include <array>
#include <cstddef>

#include "content/CockpitPictures.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/fx/Rotator.h"
#include "game/ui/DashboardController.h"

namespace scenes {

namespace {

using content::CockpitPart;
using namespace scenes::ui;

// Where a part stands on the dashboard: its centre across and its bottom and top, in fractions of
// the dashboard's width and height, and its width as a fraction of the dashboard's height (its
// picture's shape then gives the rest).
struct PartPlace {
    const char* name;
    CockpitPart part;
    float centreX;
    float bottom, top;
    float pictureAspect;  ///< width over height of the part's pictures
};

constexpr std::size_t kPartCount = static_cast<std::size_t>(CockpitPart::REVERSE) + 1;

// In drawing order: the sticker and the ornaments behind the stick and the wheel.
const PartPlace kPlaces[] = {
    {"Sticker", CockpitPart::STICKER, 0.932f, 0.30f, 0.56f, 1.0f},
    {"DashItem", CockpitPart::DASH_ITEM, 0.80f, 0.62f, 1.08f, 1.0f},
    {"Reverse", CockpitPart::REVERSE, 0.69f, 0.05f, 0.26f, 1.5f},
    {"Gear", CockpitPart::GEAR, 0.60f, 0.0f, 0.95f, 0.5f},
    {"Hanging", CockpitPart::HANGING, 0.52f, 1.45f, 2.16f, 0.5f},
    {"Steering", CockpitPart::STEERING, 0.30f, 0.0f, 1.185f, 1.0f},
};

game::DashboardController::Sprites picturesOf(CockpitPart part) {
    game::DashboardController::Sprites sprites;
    for (int item = 0; item < content::kCockpitItems; ++item) {
        sprites.push_back(engine::SpriteLibrary::get(content::cockpitPicture(part, item)));
    }
    return sprites;
}

// A picture that never catches a press: the cockpit lies under the HUD's controls.
Image& still(RectTransform& rt) {
    Image& image = rt.owner().addComponent<Image>();
    image.raycastTarget = false;
    return image;
}

Image& placePart(RectTransform& dashboard, const PartPlace& place) {
    RectTransform& rt = widget(place.name, dashboard.owner());
    const float height = place.top - place.bottom;
    const float width = height * place.pictureAspect / kDashboardAspect;
    rt.anchorMin = {place.centreX - width * 0.5f, place.bottom};
    rt.anchorMax = {place.centreX + width * 0.5f, place.top};
    rt.sizeDelta = vec2(0.0f);
    return still(rt);
}

}  // namespace

CockpitParts buildCockpit(SceneObject& root, vec2 dashboardSize) {
    CockpitParts parts;
    RectTransform& dashboard = placed("Dashboard", root, {0.5f, 0.0f}, {0.0f, 0.0f}, dashboardSize);
    dashboard.pivot = {0.5f, 0.0f};
    parts.dashboard = &dashboard;
    // Each part's image, at the place of its CockpitPart value; item 0 shows until the
    // controller puts the profile's choice on.
    std::array<engine::Ref<Image>, kPartCount> image;
    image[static_cast<std::size_t>(CockpitPart::DASHBOARD)] = still(dashboard);
    for (const PartPlace& place : kPlaces) {
        image[static_cast<std::size_t>(place.part)] = placePart(dashboard, place);
    }
    for (std::size_t part = 0; part < kPartCount; ++part) {
        image[part]->sprite =
            engine::SpriteLibrary::get(content::cockpitPicture(static_cast<CockpitPart>(part), 0));
    }
    const auto of = [&](CockpitPart part) { return image[static_cast<std::size_t>(part)]; };
    // The hanging ornament swings gently from its string at the mirror.
    SceneObject& hanging = of(CockpitPart::HANGING)->owner();
    hanging.getComponent<RectTransform>()->pivot = {0.5f, 1.0f};
    hanging.addComponent<game::Rotator>([](game::Rotator& r) {
        r._Angle = 6.0f;
        r._Period = 0.25f;  // to and fro in about 1.6 s
    });
    parts.steering = of(CockpitPart::STEERING).get();
    parts.controller =
        &root.addComponent<game::DashboardController>([&](game::DashboardController& d) {
            d.steering = of(CockpitPart::STEERING);
            d.hanging = of(CockpitPart::HANGING);
            d.dashItem = of(CockpitPart::DASH_ITEM);
            d.gear = of(CockpitPart::GEAR);
            d.dashboard = of(CockpitPart::DASHBOARD);
            d.reverse = of(CockpitPart::REVERSE);
            d.sticker = of(CockpitPart::STICKER);
            d.steeringSprites = picturesOf(CockpitPart::STEERING);
            d.hangingSprites = picturesOf(CockpitPart::HANGING);
            d.dashItemSprites = picturesOf(CockpitPart::DASH_ITEM);
            d.gearSprites = picturesOf(CockpitPart::GEAR);
            d.dashboardSprites = picturesOf(CockpitPart::DASHBOARD);
            d.reverseSprites = picturesOf(CockpitPart::REVERSE);
            d.stickerSprites = picturesOf(CockpitPart::STICKER);
        });
    return parts;
}

}  // namespace scenes
