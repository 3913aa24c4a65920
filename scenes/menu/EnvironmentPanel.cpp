// scenes/menu/EnvironmentPanel.cpp
// Builds the menu's environment panel, "ENVIORNMENT_SELECTION": a card for each of the four
// places, the whole card its button, with drive or the place's lock and price, or "Coming soon"
// when its scene is not built.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/MConstants.h"
#include "game/ui/EnviornmentSelectionMenu.h"
#include "game/ui/EnvironmentLockController.h"
#include "game/ui/MainMenuManager.h"
#include "scenes/menu/MenuParts.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;

namespace {

// Lays out the place selection screen from its hidden root down to the four cards.
// buildEnvironmentPanel attaches the EnviornmentSelectionMenu first, then runs placeCard for ids 1
// to 4 inside a responsive grid. A card whose scene is registered goes on to placeButton, which
// makes it pressable and adds the drive and lock bands; the others end with a veil and no button.
// The id ties it together: it names the card, finds its scene, is sent to the menu on a press and
// tells the lock controller which place it serves.
struct Place {
    const char* name;
    const char* line;
    const char* sprite;
    vec4 color;
};

constexpr vec2 kCell{400.0f, 560.0f};

// A band across the bottom of a card, over the card's button: a word or a price.
RectTransform& cardBand(const char* name, SceneObject& card, vec4 color) {
    RectTransform& band = placed(name, card, {0.5f, 0.0f}, {0.0f, 30.0f}, {300.0f, 84.0f});
    // The band ignores presses, so one that lands on it still reaches the card's button.
    fill(band, color, "Panel", 0.8f).raycastTarget = false;
    return band;
}

// An open place's card invites to drive; a locked one shows its price over that.
void placeButton(SceneObject& card, std::int32_t id, const MenuContext& menu,
                 const engine::Ref<game::EnviornmentSelectionMenu>& environments) {
    // The face and the bands let presses through, so this clear image is what the card's button is
    // hit by.
    card.addComponent<Image>([](Image& i) { i.color = kClear; });
    // The handler keeps its own copy of the reference and tests it at press time, so a press with
    // no menu behind it does nothing.
    menu.clicks.wire(card.addComponent<Button>(), [environments, id] {
        if (environments) {
            environments->SelectEnviornMent(id);
        }
    });
    RectTransform& go = cardBand("Drive", card, kGreen);
    icon("Icon", go.owner(), "Play", {0.0f, 0.5f}, {22.0f, 0.0f}, 44.0f);
    label("Text", go.owner(), "Drive", {.size = 40.0f, .color = kWhite, .bold = true});
    // Same place and size as the Drive band and made after it, so it is drawn on top; in the other
    // order Drive would cover the price.
    RectTransform& lock = cardBand("Lock", card, kSlate);
    icon("Icon", lock.owner(), "Lock", {0.0f, 0.5f}, {20.0f, 0.0f}, 48.0f, kWhite);
    icon("Coin", lock.owner(), "Coin", {0.0f, 0.5f}, {84.0f, 0.0f}, 44.0f, kGold);
    RectTransform& price = stretched("Price", lock.owner());
    // The band is 300 wide, so the text gets 300 - 150 = 150 and, moved 60 right of the middle,
    // runs from 135 to 285, clear of the coin.
    price.sizeDelta = {-150.0f, 0.0f};
    price.anchoredPosition = {60.0f, 0.0f};
    Text& priceText = write(price, "0", {.size = 42.0f, .color = kGold, .bold = true});
    card.addComponent<game::EnvironmentLockController>([&](game::EnvironmentLockController& c) {
        c.EnvironmentId = id;
        c.lockOverLay = lock.owner();
        c.priceText = priceText;
    });
}

void placeCard(std::int32_t id, const Place& place, SceneObject& cards, const MenuContext& menu,
               const engine::Ref<game::EnviornmentSelectionMenu>& environments) {
    const TileParts tile = headedTile("Env" + std::to_string(id), cards, kCell, 250.0f, place.color,
                                      place.sprite, 170.0f);
    tile.face->raycastTarget = false;  // the card itself takes the presses
    SceneObject& card = tile.tile->owner();
    labelAt("Name", card, {0.5f, 1.0f}, {0.0f, -282.0f}, {370.0f, 64.0f}, place.name,
            {.size = 50.0f, .color = kWhite, .bold = true});
    labelAt("Line", card, {0.5f, 1.0f}, {0.0f, -350.0f}, {360.0f, 56.0f}, place.line,
            {.size = 30.0f, .color = kMuted});
    // Either a missing scene name or a name the scene manager does not know stops here, before any
    // button or lock controller is added, so such a place cannot be chosen. The empty case has to
    // be tested first because the name is dereferenced next.
    const std::optional<std::string> scene = game::MConstants::sceneForEnvironment(id);
    if (!scene || !engine::SceneManager::instance().hasScene(*scene)) {
        veil("ComingSoon", card, "Coming soon");
        return;
    }
    placeButton(card, id, menu, environments);
}

}  // namespace

engine::Ref<game::EnviornmentSelectionMenu> buildEnvironmentPanel(SceneObject& canvas,
                                                                  const MenuContext& menu) {
    SceneObject& root = stretched("ENVIORNMENT_SELECTION", canvas).owner();
    root.setActive(false);
    auto& selection = root.addComponent<game::EnviornmentSelectionMenu>(
        [&](game::EnviornmentSelectionMenu& e) { e.menuManger = menu.menu; });
    // Taken before the cards are made, because each open card's click handler copies it.
    const engine::Ref<game::EnviornmentSelectionMenu> environments(selection);
    backButton(root, menu, menu.call(&MainMenuManager::handleBackMenu));
    screenTitle(root, "CHOOSE A PLACE", "Star");

    RectTransform& cards = widget("Environments", root);
    // The grid wraps to fit these sizes. Wide: four cells need 4 x 400 + 3 x 28 = 1684 of 1860,
    // one row. Tall: three would need 1256 of 1060, so it breaks into two rows of two, 2 x 560 +
    // 40 = 1160 high within 1240.
    responsive(cards, Placement::at({0.5f, 0.5f}, {0.0f, -86.0f}, {1860.0f, 620.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, -60.0f}, {1060.0f, 1240.0f}));
    grid(cards, kCell, {28.0f, 40.0f});
    const Place kPlaces[] = {
        {"Car park", "Open lots, cones and barriers.", "Car", kBlue},
        {"Hills", "Climbs, ramps and drops.", "Trophy", kGold},
        {"City", "Streets, junctions and traffic.", "SteeringWheel", kGreen},
        {"Holiday", "Sunny seaside parking.", "Star", kPurple},
    };
    // Ids start at 1 and the table at 0, so id 3 reads kPlaces[2], the city; reordering the table
    // would put a caption on another place's scene.
    for (std::int32_t id = 1; id <= 4; ++id) {
        placeCard(id, kPlaces[id - 1], cards.owner(), menu, environments);
    }
    return environments;
}

}  // namespace scenes::menu
