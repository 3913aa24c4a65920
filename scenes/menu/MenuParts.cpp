// scenes/menu/MenuParts.cpp
// What every panel of the menu shares: calls on the main menu, and the back button and title
// that line up with the top bar.
#include "scenes/menu/MenuParts.h"

#include <utility>

#include "game/ui/MainMenuManager.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::MainMenuManager;

std::function<void()> MenuContext::call(void (MainMenuManager::*op)()) const {
    return callOn(menu, op);
}

Button& backButton(SceneObject& panel, const MenuContext& menu, std::function<void()> action) {
    Button& b = roundButton("Back", panel, {0.0f, 1.0f}, {28.0f, kBarTop}, kBarHeight, "Back",
                            "Back", menu.clicks, std::move(action));
    b.getComponent<Image>()->color = kSlate;
    return b;
}

Text& screenTitle(SceneObject& panel, const std::string& title, const char* iconSprite) {
    RectTransform& rt = placed("Title", panel, {0.5f, 1.0f}, {0.0f, kUnderBar}, {760.0f, 100.0f});
    fill(rt, kInk, "Panel", 1.4f);
    icon("Icon", rt.owner(), iconSprite, {0.0f, 0.5f}, {26.0f, 0.0f}, 60.0f, kGold);
    RectTransform& text = stretched("Text", rt.owner());
    text.sizeDelta = {-200.0f, 0.0f};
    return write(text, title, {.size = 52.0f, .color = kWhite, .bold = true, .shadow = true});
}

}  // namespace scenes::menu
