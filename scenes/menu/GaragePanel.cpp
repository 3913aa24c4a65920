// scenes/menu/GaragePanel.cpp
// Builds the menu's garage, "VEHICLE_MENU": the car on show with its name, number and lock, the
// arrows that browse the cars, the ratings and the upgrade level, buy, upgrade or the
// fully-upgraded badge, drive and free gold; dragging anywhere free turns the camera round the car,
// which the camera frames in the space the rest leaves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Image.h"
#include "game/camera/CarFraming.h"
#include "game/camera/SCDragHelper.h"
#include "game/core/PlayerCar.h"
#include "game/fx/BlinkImage.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/VehicleMenuManager.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::VehicleMenuManager;

namespace {

using Garage = engine::Ref<VehicleMenuManager>;

struct RatingRow {
    /// As the garage reads them: after one more upgrade first, the rating now at position 1.
    std::vector<engine::Ref<Image>> bars;
};

struct Ratings {
    RatingRow speed, acceleration, control, n2o;
};

struct Deals {
    SceneObject* buy = nullptr;
    SceneObject* upgrade = nullptr;
    SceneObject* fullyUpgraded = nullptr;
    Text* buyPrice = nullptr;
    Text* upgradePrice = nullptr;
};

// Behind everything else: dragging anywhere on the free space turns the camera round the car.
void dragArea(SceneObject& root, const ShowroomParts& showroom) {
    RectTransform& drag = stretched("DragArea", root);
    fill(drag, kClear, nullptr);
    drag.owner().addComponent<engine::DragArea>();
    drag.owner().addComponent<game::SCDragHelper>(
        [&](game::SCDragHelper& h) { h.cameraMenu = showroom.orbit; });
}

// Where the car on show may stand in the window: under its name and number, between the
// arrows, above the ratings and buttons. The camera frames the largest car inside it.
void carSpace(SceneObject& root, const ShowroomParts& showroom) {
    RectTransform& space = widget("CarSpace", root);
    responsive(space, Placement::at({0.5f, 0.0f}, {70.0f, 230.0f}, {700.0f, 560.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 770.0f}, {740.0f, 860.0f}));
    space.owner().addComponent<game::CarFraming>([&](game::CarFraming& f) {
        f.orbit = showroom.orbit;
        f.carBase = showroom.deckCentre;
        f.carRadius = showroom.largestCarRadius;
        f.carHeight = showroom.largestCarHeight;
    });
}

// The car on show: its name and number, the lock over it while it is not bought. Returns the
// lock.
SceneObject& carOnShow(SceneObject& root, const Garage& garage, std::int32_t cars,
                       std::vector<std::string> vehicleNames) {
    Text& name = labelAt("Name", root, {0.5f, 1.0f}, {0.0f, kUnderBar}, {900.0f, 96.0f}, "",
                         {.size = 72.0f, .color = kWhite, .bold = true, .shadow = true});
    Text& count = labelAt("Count", root, {0.5f, 1.0f}, {0.0f, kUnderBar - 92.0f}, {600.0f, 50.0f},
                          "", {.size = 34.0f, .color = kMuted, .shadow = true});
    bind(name, [garage, names = std::move(vehicleNames)] {
        const std::int32_t n = garage ? garage->currentCar : 1;
        return n >= 1 && static_cast<std::size_t>(n) <= names.size()
                   ? names[static_cast<std::size_t>(n) - 1]
                   : "Car " + std::to_string(n);
    });
    bind(count, [garage, cars] {
        return "Car " + std::to_string(garage ? garage->currentCar : 1) + " of " +
               std::to_string(cars);
    });
    RectTransform& lock = placed("CarLock", root, {0.5f, 0.5f}, {0.0f, 60.0f}, {240.0f, 240.0f});
    fill(lock, kInk, "Circle").raycastTarget = false;
    icon("Icon", lock.owner(), "Lock", {0.5f, 0.5f}, {0.0f, 14.0f}, 130.0f, kGold);
    labelAt("Text", lock.owner(), {0.5f, 0.0f}, {0.0f, 26.0f}, {200.0f, 44.0f}, "LOCKED",
            {.size = 32.0f, .color = kWhite, .bold = true});
    lock.owner().setActive(false);
    return lock.owner();
}

// Browsing: arrows either side of the car in a wide window, under it at the edges in a tall one.
void browsingArrows(SceneObject& root, const MenuContext& menu, const Garage& garage) {
    Button& previous =
        roundButton("Previous", root, {0.5f, 0.5f}, {0.0f, 0.0f}, 132.0f, "Back", "Previous car",
                    menu.clicks, callOn(garage, &VehicleMenuManager::loadPreviousCar));
    Button& next =
        roundButton("Next", root, {0.5f, 0.5f}, {0.0f, 0.0f}, 132.0f, "Arrow", "Next car",
                    menu.clicks, callOn(garage, &VehicleMenuManager::loadNextCar));
    for (Button* b : {&previous, &next}) {
        b->getComponent<Image>()->color = kBlue;
    }
    responsive(*previous.getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {-520.0f, 60.0f}, {132.0f, 132.0f}),
               Placement::at({0.0f, 0.5f}, {28.0f, 160.0f}, {132.0f, 132.0f}));
    responsive(*next.getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {520.0f, 60.0f}, {132.0f, 132.0f}),
               Placement::at({1.0f, 0.5f}, {-28.0f, 160.0f}, {132.0f, 132.0f}));
}

// One rating: its name and a bar, with the rating after one more upgrade drawn lighter behind.
RatingRow ratingRow(SceneObject& stats, const char* name, float y, vec4 color) {
    RectTransform& row = widget(name, stats);
    Placement{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, y}, {-48.0f, 64.0f}}.applyTo(row);
    RectTransform& what =
        placed("Caption", row.owner(), {0.0f, 0.5f}, {0.0f, 0.0f}, {210.0f, 56.0f});
    write(what, name,
          {.size = 34.0f,
           .color = kMuted,
           .bold = true,
           .horizontal = engine::HorizontalAlign::LEFT});
    RectTransform& track = widget("Track", row.owner());
    Placement{{0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f}, {110.0f, 0.0f}, {-220.0f, 30.0f}}.applyTo(
        track);
    fill(track, vec4(1.0f, 1.0f, 1.0f, 0.10f), "Bar", 1.0f).raycastTarget = false;
    auto bar = [&](const char* barName, vec4 barColor) -> Image& {
        Image& image = fill(stretched(barName, track.owner()), barColor, "Bar", 1.0f);
        image.type = Image::Type::FILLED;
        image.fillMethod = Image::FillMethod::HORIZONTAL;
        image.raycastTarget = false;
        return image;
    };
    Image& next = bar("Next", vec4(color.r, color.g, color.b, 0.38f));
    Image& now = bar("Now", color);
    return {{next, now}};
}

// The ratings and the upgrade level: a panel at the left of a wide window, under the car in a
// tall one.
Ratings ratings(SceneObject& root, const Garage& garage) {
    RectTransform& stats =
        shapedCard("Stats", root, Placement::at({0.0f, 0.0f}, {40.0f, 60.0f}, {620.0f, 420.0f}),
                   Placement::at({0.5f, 0.0f}, {0.0f, 250.0f}, {1020.0f, 420.0f}), kInk);
    labelAt("Caption", stats.owner(), {0.5f, 1.0f}, {0.0f, -18.0f}, {560.0f, 44.0f},
            "RATINGS   (lighter: after one more upgrade)", {.size = 26.0f, .color = kMuted});
    Text& level = labelAt("UpgradeLevel", stats.owner(), {0.5f, 0.0f}, {0.0f, 16.0f},
                          {560.0f, 44.0f}, "", {.size = 30.0f, .color = kWhite, .bold = true});
    bind(level, [garage] {
        const game::PlayerCar* car = garage ? garage->selectedCar() : nullptr;
        return car ? "Upgrade " + std::to_string(car->UpgradeLevel) + " of " +
                         std::to_string(VehicleMenuManager::maxUpgradeLevel)
                   : std::string();
    });
    return {ratingRow(stats.owner(), "Speed", -78.0f, kGold),
            ratingRow(stats.owner(), "Acceleration", -150.0f, kGreen),
            ratingRow(stats.owner(), "Control", -222.0f, kBlue),
            ratingRow(stats.owner(), "N2O", -294.0f, kPurple)};
}

// A wide button with a word over a price. Returns the button and its price.
std::pair<Button*, Text*> priceButton(const std::string& name, SceneObject& parent, vec4 color,
                                      const char* word, const char* currency,
                                      const MenuContext& menu, std::function<void()> action) {
    RectTransform& rt = widget(name, parent);
    fill(rt, color, "Panel", 0.8f);
    Button& button = rt.owner().addComponent<Button>();
    labelAt("Word", rt.owner(), {0.5f, 1.0f}, {0.0f, -10.0f}, {360.0f, 50.0f}, word,
            {.size = 36.0f, .color = vec4(1.0f, 1.0f, 1.0f, 0.86f), .bold = true});
    icon("Icon", rt.owner(), currency, {0.5f, 0.0f}, {-110.0f, 44.0f}, 52.0f);  // on colour
    Text& price = labelAt("Price", rt.owner(), {0.5f, 0.0f}, {30.0f, 16.0f}, {230.0f, 64.0f}, "0",
                          {.size = 50.0f, .color = kWhite, .bold = true, .shadow = true});
    menu.clicks.wire(button, std::move(action));
    return {&button, &price};
}

// Buying and upgrading share a place; the badge takes it once nothing is left to upgrade.
Deals deals(SceneObject& root, const MenuContext& menu) {
    const auto [buy, buyPrice] =
        priceButton("Buy", root, kGold * vec4(0.86f, 0.86f, 0.86f, 1.0f), "BUY", "Coin", menu,
                    menu.call(&MainMenuManager::openCarUnlockPopup));
    const auto [up, upgradePrice] = priceButton("Upgrade", root, kBlue, "UPGRADE", "Cash", menu,
                                                menu.call(&MainMenuManager::openCarUpGradePopup));
    RectTransform& badge = widget("FullyUpgraded", root);
    fill(badge, kInk, "Panel", 0.8f).raycastTarget = false;
    icon("Icon", badge.owner(), "Trophy", {0.0f, 0.5f}, {22.0f, 0.0f}, 84.0f, kGold);
    RectTransform& badgeText = stretched("Text", badge.owner());
    badgeText.sizeDelta = {-130.0f, 0.0f};
    badgeText.anchoredPosition = {50.0f, 0.0f};
    write(badgeText, "Fully upgraded", {.size = 40.0f, .color = kGold, .bold = true});
    const Deals result{&buy->owner(), &up->owner(), &badge.owner(), buyPrice, upgradePrice};
    for (SceneObject* o : {result.buy, result.upgrade, result.fullyUpgraded}) {
        responsive(*o->getComponent<RectTransform>(),
                   Placement::at({1.0f, 0.0f}, {-500.0f, 60.0f}, {420.0f, 150.0f}),
                   Placement::at({0.5f, 0.0f}, {-250.0f, 60.0f}, {460.0f, 150.0f}));
        o->setActive(false);
    }
    return result;
}

// Drive, bottom right, and the free gold above it (high over the ratings in a tall window).
void driveAndFreeGold(SceneObject& root, const MenuContext& menu, const Garage& garage) {
    Button& drive = textButton("Drive", root, {1.0f, 0.0f}, {-40.0f, 60.0f}, {420.0f, 150.0f},
                               {.color = kGreen,
                                .iconSprite = "Play",
                                .caption = "DRIVE",
                                .hint = "",
                                .captionSize = 56.0f},
                               menu.clicks, menu.call(&MainMenuManager::openGameModesMenu));
    responsive(*drive.getComponent<RectTransform>(),
               Placement::at({1.0f, 0.0f}, {-40.0f, 60.0f}, {420.0f, 150.0f}),
               Placement::at({0.5f, 0.0f}, {250.0f, 60.0f}, {460.0f, 150.0f}));
    Button& video = textButton("FreeGold", root, {1.0f, 0.0f}, {-40.0f, 236.0f}, {420.0f, 96.0f},
                               {.color = kPurple,
                                .iconSprite = "Video",
                                .caption = "Free gold",
                                .hint = "",
                                .captionSize = 40.0f},
                               menu.clicks, callOn(garage, &VehicleMenuManager::ShowRewardedAdd));
    // Its video sign blinks: free gold is on offer.
    video.owner().addComponent<game::BlinkImage>([&video](game::BlinkImage& b) {
        b.flashingText = video.transform().find("Icon")->owner().getComponent<Image>();
    });
    responsive(*video.getComponent<RectTransform>(),
               Placement::at({1.0f, 0.0f}, {-40.0f, 236.0f}, {420.0f, 96.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 660.0f}, {420.0f, 96.0f}));
}

// The cockpit's customization, from a button above the free gold.
void cockpitButton(SceneObject& root, const MenuContext& menu,
                   const ComponentSlot<game::CustomizationManager>& customization) {
    Button& open = textButton("Cockpit", root, {1.0f, 0.0f}, {-40.0f, 352.0f}, {420.0f, 96.0f},
                              {.color = kBlue,
                               .iconSprite = "SteeringWheel",
                               .caption = "Cockpit",
                               .hint = "",
                               .captionSize = 40.0f},
                              menu.clicks, [customization] {
                                  if (game::CustomizationManager* m = customization.get()) {
                                      m->OnCustomizationActive(true);
                                  }
                              });
    responsive(*open.getComponent<RectTransform>(),
               Placement::at({1.0f, 0.0f}, {-40.0f, 352.0f}, {420.0f, 96.0f}),
               Placement::at({0.5f, 0.0f}, {0.0f, 772.0f}, {420.0f, 96.0f}));
}

}  // namespace

GaragePanelParts buildGaragePanel(SceneObject& canvas, const MenuContext& menu,
                                  const ShowroomParts& showroom,
                                  std::vector<std::string> vehicleNames) {
    SceneObject& root = stretched("VEHICLE_MENU", canvas).owner();
    root.setActive(false);
    dragArea(root, showroom);
    carSpace(root, showroom);
    auto& manager = root.addComponent<VehicleMenuManager>();
    const Garage garage(manager);
    backButton(root, menu, menu.call(&MainMenuManager::handleBackMenu));
    SceneObject& lock =
        carOnShow(root, garage, static_cast<std::int32_t>(showroom.garageCars.size()),
                  std::move(vehicleNames));
    browsingArrows(root, menu, garage);
    const Ratings rated = ratings(root, garage);
    const Deals offer = deals(root, menu);
    driveAndFreeGold(root, menu, garage);
    const ComponentSlot<game::CustomizationManager> customization;
    cockpitButton(root, menu, customization);

    manager.GarageCars = showroom.garageCars;
    manager.menuManger = menu.menu;
    manager.carLock = lock;
    manager.target = showroom.target;
    manager.speed = showroom.speed;
    manager.parkingPoint = showroom.parkingPoint;
    manager.BuyButton = *offer.buy;
    manager.UpgradeButton = *offer.upgrade;
    manager.FullyUpgradedButton = *offer.fullyUpgraded;
    manager.BuyPrice = *offer.buyPrice;
    manager.UpgradePrice = *offer.upgradePrice;
    manager.SpeedBars = rated.speed.bars;
    manager.AccBars = rated.acceleration.bars;
    manager.CtrlBars = rated.control.bars;
    manager.N2oBars = rated.n2o.bars;
    return {&root, garage, customization};
}

}  // namespace scenes::menu
