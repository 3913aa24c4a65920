// scenes/menu/PrivacyAndMoreGamesPopups.cpp
// Builds the popups of the start panel's studio links: the privacy notice with the way to the
// policy ("Popups/PRIVACY_POLICY"), and the studio's other games, one button each
// ("Popups/MORE_GAMES/Panel/Game<id>").
#include <string>

#include "engine/core/SceneObject.h"
#include "game/core/GameSettings.h"
#include "game/core/ProfileDefaults.h"
#include "game/ui/MoreGames.h"
#include "game/ui/OutboundLink.h"
#include "scenes/common/PromoGames.h"
#include "scenes/menu/PopupList.h"

namespace scenes::menu {

using namespace scenes::ui;
using game::SubMenuNames;

// The action looks up the active settings when the button is clicked, not when the popup is built,
// so it opens the privacyPage set at that moment. With thenClose off, the notice is still there
// once the link has been opened.
void addPrivacyPopup(PopupList& list) {
    list.add(
        SubMenuNames::PRIVACY_POLICY,
        {.title = "Privacy",
         .message = "We keep your progress on this computer only. Read how we handle your data:",
         .sprite = "Shield",
         .accent = kSlate,
         .action = "Read the policy",
         .onAction = [] { game::openOutboundLink(game::GameSettings::active().privacyPage); },
         .actionIcon = "Arrow",
         .thenClose = false});
}

void addMoreGamesPopup(PopupList& list, const game::ProfileDefaults& defaults) {
    const PopupParts p =
        list.add(SubMenuNames::MORE_GAMES, {.title = "More games",
                                            .message = "Other games of the studio:",
                                            .sprite = "Apps",
                                            .accent = kPurple});
    const auto count = static_cast<float>(defaults.PromoListList.size());
    // Each game takes 120 units of card height: a button of 100 and a gap of 20. With three games
    // the card grows by 360, the message sits at y = 220 and the buttons at 120, 0 and -120,
    // centred on the card. An empty list adds no height and no buttons.
    growCard(p, 120.0f * count);
    moveOnCard(p, "Message", {0.0f, 60.0f * count + 40.0f});
    const engine::Ref<game::MoreGames> more(p.card->addComponent<game::MoreGames>());
    float y = 60.0f * count - 60.0f;
    for (const game::PromoDefaults& promo : defaults.PromoListList) {
        // The package picks the caption and is also what the click hands to oNMoreGames. The click
        // handler keeps its own copy, as this string ends with the loop pass.
        const std::string package = packageOf(promo.gameLink);
        textButton("Game" + std::to_string(promo.Id), *p.card, {0.5f, 0.5f}, {0.0f, y},
                   {620.0f, 100.0f},
                   {.color = kBlue,
                    .iconSprite = "Play",
                    .caption = gameTitle(package),
                    .hint = "",
                    .captionSize = 40.0f},
                   list.menu().clicks, [more, package] {
                       if (more) {
                           more->oNMoreGames(package);
                       }
                   });
        y -= 120.0f;
    }
}

}  // namespace scenes::menu
