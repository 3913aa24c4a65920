// scenes/menu/ExitAndRatingPopups.cpp
// Builds the exit popup ("Popups/EXIT": stay or quit) and the rating prompt of the start
// panel's rate button ("Popups/RateUs": first whether the player enjoys the game, then the
// invitation to rate it).
#include <string>

#include "engine/core/SceneObject.h"
#include "game/ui/MainMenuManager.h"
#include "game/ui/RateUIMenuManager.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;
using game::RateUIMenuManager;
using game::SubMenuNames;

namespace {

// Makes two kinds of popup in two ways. addExitPopup takes the popup list's ready-made card with
// one action, turns that action into Stay and puts Quit beside it. buildRatePrompt makes a layer
// of its own with a RateUIMenuManager, builds two step cards through rateStep and answers, whose
// buttons all call that manager, and finally hands it both cards.
constexpr float kWidth = 820.0f;

// One step of the rating prompt: a card with its title, picture, message and close button.
RectTransform& rateStep(SceneObject& root, const MenuContext& menu,
                        const engine::Ref<RateUIMenuManager>& rate, const char* name,
                        const std::string& title, const std::string& message, const char* sprite) {
    // One placement serves both window shapes, so a step looks the same in landscape and portrait.
    const Placement centred = Placement::at({0.5f, 0.5f}, {0.0f, 0.0f}, {kWidth, 640.0f});
    RectTransform& body = shapedCard(name, root, centred, centred);
    ribbon(body.owner(), kWidth, title, kGold);
    icon("Picture", body.owner(), sprite, {0.5f, 1.0f}, {0.0f, -118.0f}, 140.0f, kGold);
    labelAt("Message", body.owner(), {0.5f, 0.5f}, {0.0f, -28.0f}, {700.0f, 140.0f}, message,
            {.size = 40.0f, .color = kMuted});
    Button& x = roundButton("Close", body.owner(), {1.0f, 1.0f}, {-16.0f, 32.0f}, 92.0f, "Close",
                            "Close", menu.clicks, callOn(rate, &RateUIMenuManager::closeRateUs));
    // The button is made without a colour of its own here, so the red is set afterwards on the
    // Image it carries.
    x.getComponent<Image>()->color = kRed;
    return body;
}

// The two answers at the foot of a step: the quiet one left, the main one right.
void answers(SceneObject& step, const MenuContext& menu, const engine::Ref<RateUIMenuManager>& rate,
             const char* quietName, const char* quietCaption, void (RateUIMenuManager::*quiet)(),
             const char* mainName, const ButtonLook& mainLook, void (RateUIMenuManager::*main)()) {
    // The buttons are 330 wide and centred 180 to each side, so they span -345 to -15 and 15 to
    // 345: a gap of 30, inside the card's half width of 410.
    textButton(quietName, step, {0.5f, 0.0f}, {-180.0f, 56.0f}, {330.0f, 116.0f},
               {.color = kSlate, .caption = quietCaption, .hint = ""}, menu.clicks,
               callOn(rate, quiet));
    textButton(mainName, step, {0.5f, 0.0f}, {180.0f, 56.0f}, {330.0f, 116.0f}, mainLook,
               menu.clicks, callOn(rate, main));
}

}  // namespace

void addExitPopup(PopupList& list) {
    // Staying means no more than closing, so the action is the list's own closer and thenClose is
    // off; the close is not asked for twice.
    const PopupParts p =
        list.add(SubMenuNames::EXIT, {.title = "Leaving already?",
                                      .message = "Your cars will wait for you in the garage.",
                                      .sprite = "Car",
                                      .accent = kBlue,
                                      .action = "Stay",
                                      .onAction = list.closer(),
                                      .actionIcon = "Check",
                                      .thenClose = false});
    p.primary->owner().setName("Stay");
    RectTransform& stay = *p.primary->getComponent<RectTransform>();
    // Only x is changed; height and vertical position stay as the list set them, and Quit's 116
    // and 56 must agree with those for the pair to line up. At 372 wide and 196 off centre, the
    // two leave a gap of 20.
    stay.sizeDelta.x = 372.0f;
    stay.anchoredPosition.x = 196.0f;
    textButton("Quit", *p.card, {0.5f, 0.0f}, {-196.0f, 56.0f}, {372.0f, 116.0f},
               {.color = kRed, .iconSprite = "Close", .caption = "Quit", .hint = ""},
               list.menu().clicks, list.menu().call(&MainMenuManager::QuitGame));
}

SceneObject& buildRatePrompt(SceneObject& popups, const MenuContext& menu) {
    RectTransform& root = screenLayer("RateUs", popups);
    auto& manager = root.owner().addComponent<RateUIMenuManager>();
    // The steps' buttons call the manager through this reference, so the manager has to exist
    // before any step is built.
    const engine::Ref<RateUIMenuManager> rate(manager);
    RectTransform& ask = rateStep(root.owner(), menu, rate, "Ask", "Enjoying Car Park?",
                                  "Tell us: do you like the game?", "Heart");
    answers(ask.owner(), menu, rate, "No", "Not really", &RateUIMenuManager::closeRateUs, "Yes",
            {.color = kGreen, .iconSprite = "Heart", .caption = "Yes!", .hint = "Enter"},
            &RateUIMenuManager::enjoyingGame);
    RectTransform& rateNow = rateStep(root.owner(), menu, rate, "Rate", "Rate us",
                                      "Five stars help other drivers find us.", "Star");
    answers(rateNow.owner(), menu, rate, "Never", "Never ask", &RateUIMenuManager::NeverShoRateUS,
            "RateNow",
            {.color = kGold, .iconSprite = "Star", .caption = "Rate now", .hint = "Enter"},
            &RateUIMenuManager::RateUSURL);
    // The manager gets its cards only now, since they needed its reference first. Both sit at the
    // same centre, so showing them together would overlap them.
    manager.UI1 = ask.owner();
    manager.UI2 = rateNow.owner();
    root.owner().setActive(false);
    return root.owner();
}

}  // namespace scenes::menu
