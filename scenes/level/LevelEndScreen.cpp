// scenes/level/LevelEndScreen.cpp
// The level-end screen: win and fail panels, their dialogs, and its manager.
#include "scenes/level/LevelEndScreen.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "game/fx/Appear.h"
#include "game/fx/BlinkText.h"
#include "game/fx/ScaleSample.h"
#include "game/ui/FailAnimStarter.h"
#include "game/ui/GameOverMenuManager.h"
#include "game/ui/LevelEndSummary.h"
#include "game/ui/WinStars.h"
#include "game/ui/failedanim.h"
#include "scenes/level/AdvertNotice.h"

namespace scenes {

namespace {

using namespace scenes::ui;
using Manager = game::GameOverMenuManager;

// Builds the whole level-end screen once, hidden: a win and a fail panel of the same card size,
// the dialogs over them, and one manager on the root that is handed their objects and texts.
// Buttons and reward rows need the manager before it exists, so they are built against an empty
// slot; the slot is set at the very end, once the manager has been added with pointers to the
// finished parts. After that, clicks run through the slot to the manager, and the cash and
// experience rows read their numbers back through it.
constexpr vec2 kEndCard{900.0f, 1000.0f};

// One row of the rewards: icon, what, amount.
Text& rewardRow(const std::string& name, SceneObject& parent, float y, const char* iconSprite,
                vec4 accent, const std::string& what) {
    // The row is 900 - 180 = 720 wide, which leaves 90 free on each side of the card.
    RectTransform& row =
        placed(name, parent, {0.5f, 1.0f}, {0.0f, y}, {kEndCard.x - 180.0f, 88.0f});
    // The strip is only decoration, so it is kept from catching the pointer.
    fill(row, vec4(1.0f, 1.0f, 1.0f, 0.06f), "Panel", 1.4f).raycastTarget = false;
    icon("Icon", row.owner(), iconSprite, {0.0f, 0.5f}, {20.0f, 0.0f}, 60.0f, accent);
    RectTransform& whatRt =
        placed("What", row.owner(), {0.0f, 0.5f}, {100.0f, 0.0f}, {300.0f, 70.0f});
    // With the pivot on the left edge, the offset of 100 is where the text begins, clear of the
    // icon, whatever the width of the box.
    whatRt.pivot = {0.0f, 0.5f};
    write(whatRt, what,
          {.size = 38.0f, .color = kMuted, .horizontal = engine::HorizontalAlign::LEFT});
    RectTransform& amount =
        placed("Amount", row.owner(), {1.0f, 0.5f}, {-28.0f, 0.0f}, {320.0f, 70.0f});
    // The pivot on the right edge and the right alignment pin the last digit 28 units inside the
    // row, so longer amounts grow to the left.
    amount.pivot = {1.0f, 0.5f};
    return write(amount, "0",
                 {.size = 46.0f,
                  .color = accent,
                  .bold = true,
                  .horizontal = engine::HorizontalAlign::RIGHT});
}

// The cash and experience rows read the manager's bonuses every frame; the coins row is
// written by the manager as the screen opens.
void cashAndXpRows(SceneObject& panel, float top, const ComponentSlot<Manager>& manager) {
    // `top` is the cash row's offset, and experience follows 96 lower; with rows 88 high that
    // leaves 8 units between them.
    Text& cash = rewardRow("Cash", panel, top, "Cash", kGreen, "Cash");
    Text& xp = rewardRow("Xp", panel, top - 96.0f, "Star", kBlue, "Experience");
    // Each lambda keeps its own copy of the slot, taken while it is still empty, so it relies on
    // that copy seeing the later set(). Until then get() is null and the row reads 0.
    bind(cash, [manager] { return std::to_string(manager.get() ? manager.get()->cashBonus : 0); });
    bind(xp, [manager] { return std::to_string(manager.get() ? manager.get()->xpBonus : 0); });
}

// Three stars over a soft shine: the empty slots pop in one after the other as the panel shows,
// then the gold stars fill them, 1.1, 1.5 and 1.9 s after it opened.
void buildStars(SceneObject& card, WinPanelParts& parts) {
    // Made before the stars so that it lies behind them; the 0.16 alpha keeps the gold faint.
    parts.shine = &icon("WinImage", card, "Circle", {0.5f, 1.0f}, {0.0f, -70.0f}, 250.0f,
                        vec4(kGold.r, kGold.g, kGold.b, 0.16f));
    RectTransform& starRow = stretched("Stars", card);
    struct StarSpot {
        vec2 at;
        float size;
    };
    // Left to right; the middle star is larger, 164 against 124, and sits 46 units higher, so the
    // three form an arch.
    const std::array<StarSpot, 3> spots{StarSpot{{-200.0f, -150.0f}, 124.0f},
                                        StarSpot{{0.0f, -104.0f}, 164.0f},
                                        StarSpot{{200.0f, -150.0f}, 124.0f}};
    std::vector<engine::Ref<SceneObject>> slots;
    std::vector<engine::Ref<SceneObject>> stars;
    // Slot and star share place and size, and the star is made second, so the gold one covers its
    // slot exactly when shown.
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        Image& slot = icon("Slot" + n, starRow.owner(), "Star", {0.5f, 1.0f}, spots[i].at,
                           spots[i].size, vec4(1.0f, 1.0f, 1.0f, 0.12f));
        Image& star = icon("Star" + n, starRow.owner(), "Star", {0.5f, 1.0f}, spots[i].at,
                           spots[i].size, kGold);
        // Both start inactive, as the two components added to the row below bring them in; left
        // active, they would all stand there from the start.
        slot.owner().setActive(false);
        star.owner().setActive(false);
        slots.emplace_back(slot.owner());
        stars.emplace_back(star.owner());
    }
    // Mind the field names: the `stars` of WinStars takes the empty slots, while the gold stars go
    // to the `Stars` of Appear.
    starRow.owner().addComponent<game::WinStars>([&](game::WinStars& w) { w.stars = slots; });
    starRow.owner().addComponent<game::Appear>([&](game::Appear& a) { a.Stars = stars; });
}

// From the top (canvas units below the card's top edge): the ribbon, the stars, the cheer, three
// reward rows, the doubling offer, the buttons.
WinPanelParts buildWinPanel(SceneObject& content, const Clicks& clicks,
                            const ComponentSlot<Manager>& manager) {
    WinPanelParts parts;
    // Unlike the dialogs, neither this panel nor FailUI is deactivated by its builder. Both stay
    // unseen because the screen's root is inactive, and the manager receives both, as CompleteUI
    // and FailUI.
    parts.root = &stretched("CompleteUI", content).owner();
    RectTransform& win = card("Panel", *parts.root, {0.0f, -20.0f}, kEndCard);
    ribbon(win.owner(), kEndCard.x, "LEVEL COMPLETE", kGreen, "Trophy");
    buildStars(win.owner(), parts);
    parts.cheer = &labelAt("Cheer", win.owner(), {0.5f, 1.0f}, {0.0f, -292.0f}, {760.0f, 64.0f},
                           "Parked like a pro!", {.size = 44.0f, .color = kWhite, .bold = true});
    // The first of three rows at one pitch of 96: coins at -380, cash at -476, experience at -572.
    // Moving one means moving the `top` passed to cashAndXpRows as well.
    parts.gold = &rewardRow("Coins", win.owner(), -380.0f, "Coin", kGold, "Coins");
    // The coins won blink, to be seen.
    parts.gold->owner().addComponent<game::BlinkText>(
        [&parts](game::BlinkText& b) { b.flashingText = parts.gold; });
    cashAndXpRows(win.owner(), -476.0f, manager);
    // Starts empty; LevelEndSummary gets this text as winStats, and the cheer above as winCheer.
    parts.stats = &labelAt("Stats", win.owner(), {0.5f, 1.0f}, {0.0f, -735.0f}, {760.0f, 56.0f}, "",
                           {.size = 34.0f, .color = kMuted});
    // Doubling the coins through a video: the screen hides it when a win opens it.
    parts.doubleReward =
        &textButton("Reward2xButton", win.owner(), {0.5f, 1.0f}, {0.0f, -680.0f}, {560.0f, 96.0f},
                    {.color = kPurple,
                     .iconSprite = "Video",
                     .caption = "Double coins",
                     .hint = "",
                     .captionSize = 40.0f},
                    clicks, manager.call(&Manager::DoubleReward));
    SceneObject& buttons = stretched("Buttons", win.owner()).owner();
    // Home is wired to the manager's Continue, here and on the fail panel. The three buttons span
    // -420 to -220, -200 to 0 and 20 to 390 about the card's centre, so 20 units separate them.
    parts.home = &textButton("Home", buttons, {0.5f, 0.0f}, {-320.0f, 56.0f}, {200.0f, 124.0f},
                             {.color = kSlate, .iconSprite = "Home", .caption = "", .hint = "H"},
                             clicks, manager.call(&Manager::Continue));
    parts.retry = &textButton("Retry", buttons, {0.5f, 0.0f}, {-100.0f, 56.0f}, {200.0f, 124.0f},
                              {.color = kBlue, .iconSprite = "Retry", .caption = "", .hint = "R"},
                              clicks, manager.call(&Manager::Retry));
    parts.next =
        &textButton("Next", buttons, {0.5f, 0.0f}, {205.0f, 56.0f}, {370.0f, 124.0f},
                    {.color = kGreen, .iconSprite = "Play", .caption = "Next", .hint = "Enter"},
                    clicks, manager.call(&Manager::NextLevel));
    parts.next->owner().addComponent<game::ScaleSample>();  // a pop as the panel opens
    return parts;
}

// A car and the cross over it, appearing one after the other each time the panel opens.
void buildWreck(SceneObject& card) {
    RectTransform& picture = stretched("Picture", card);
    // A glow behind the car, stretched to its square like a panel, not an icon beside it.
    icon("Shadow", picture.owner(), "Circle", {0.5f, 1.0f}, {0.0f, -100.0f}, 230.0f,
         vec4(kRed.r, kRed.g, kRed.b, 0.14f))
        .preserveAspect = false;
    Image& car = icon("Car", picture.owner(), "Car", {0.5f, 1.0f}, {0.0f, -110.0f}, 210.0f,
                      vec4(0.86f, 0.88f, 0.93f, 1.0f));
    // Made after the car so that it is drawn over it, 96 to the right and 100 lower.
    Image& cross =
        icon("Cross", picture.owner(), "Close", {0.5f, 1.0f}, {96.0f, -210.0f}, 92.0f, kRed);
    car.owner().setActive(false);
    cross.owner().setActive(false);
    // The list order is the order of appearance, the car and then the cross. This component must
    // be added before the FailAnimStarter, which is given a reference to it.
    auto& anim = picture.owner().addComponent<game::failedanim>([&](game::failedanim& f) {
        f.stars = {engine::Ref<SceneObject>(car.owner()), engine::Ref<SceneObject>(cross.owner())};
    });
    picture.owner().addComponent<game::FailAnimStarter>(
        [&](game::FailAnimStarter& s) { s.anim = anim; });
}

// The ribbon, the wreck, what lost the level with the clock and the hits, the cash and
// experience still paid, the buttons.
FailPanelParts buildFailPanel(SceneObject& content, const Clicks& clicks,
                              const ComponentSlot<Manager>& manager) {
    FailPanelParts parts;
    parts.root = &stretched("FailUI", content).owner();
    RectTransform& lost = card("Panel", *parts.root, {0.0f, -20.0f}, kEndCard);
    ribbon(lost.owner(), kEndCard.x, "LEVEL FAILED", kRed, "Close");
    buildWreck(lost.owner());
    // Empty until the screen is used; LevelEndSummary holds it as failReason.
    parts.message = &labelAt("Message", lost.owner(), {0.5f, 1.0f}, {0.0f, -350.0f},
                             {760.0f, 120.0f}, "", {.size = 38.0f, .color = kMuted});
    cashAndXpRows(lost.owner(), -490.0f, manager);
    SceneObject& buttons = stretched("Buttons", lost.owner()).owner();
    // Skipping through a video: offered by the screen only when a video is loaded.
    parts.skip = &textButton("Skip", buttons, {0.5f, 1.0f}, {0.0f, -690.0f}, {560.0f, 96.0f},
                             {.color = kPurple,
                              .iconSprite = "Video",
                              .caption = "Skip level",
                              .hint = "S",
                              .captionSize = 40.0f},
                             clicks, manager.call(&Manager::skipButtonClick));
    // Hidden by default, so the offer is absent unless the manager, which gets this object as
    // skipButton, activates it.
    parts.skip->owner().setActive(false);
    parts.home = &textButton("Home", buttons, {0.5f, 0.0f}, {-230.0f, 56.0f}, {320.0f, 124.0f},
                             {.color = kSlate,
                              .iconSprite = "Home",
                              .caption = "Home",
                              .hint = "H",
                              .captionSize = 40.0f},
                             clicks, manager.call(&Manager::Continue));
    parts.retry =
        &textButton("Retry", buttons, {0.5f, 0.0f}, {170.0f, 56.0f}, {420.0f, 124.0f},
                    {.color = kGreen, .iconSprite = "Retry", .caption = "Retry", .hint = "Enter"},
                    clicks, manager.call(&Manager::Retry));
    return parts;
}

// Adds the manager to the root and hands it the parts. Every pointer read here is dereferenced, so
// all panels, dialogs and the advert notice must be built first; only parts.manager may still be
// null.
Manager& addManager(const LevelEndParts& parts) {
    return parts.root->addComponent<Manager>([&](Manager& m) {
        // SkipUI is the dialog that asks, while skipButton is the fail panel's button whose click
        // goes to skipButtonClick.
        m.SkipUI = *parts.skipDialog.root;
        m.skipButton = parts.fail.skip->owner();
        m.nextButton = parts.win.next->owner();
        m.CompleteUI = *parts.win.root;
        m.FailUI = *parts.fail.root;
        m.RateUsUI = *parts.rateUs.root;
        m.winImage = parts.win.shine->owner();
        m.goldReward = *parts.win.gold;
        // This takes the content object, not the root, though both are named "GameOverMenu". The
        // skip, rating and advert layers hang from the root, so deactivating the content takes
        // away the panels and the doubled reward but leaves those three usable.
        m.GameOverMenu = *parts.content;
        m.ViewAdvertisment = *parts.advert;
        m.Reward2xButton = parts.win.doubleReward->owner();
        m.Reward2xMenu = *parts.doubled.root;
        m.CurrentGoldReward = *parts.doubled.single;
        m.DoubleGoldReward = *parts.doubled.doubled;
    });
}

}  // namespace

// Builds the parts in dependency order: root, panels and dialogs, then the manager that points at
// them, and last the slot through which their buttons reach it. The screen is returned inactive.
LevelEndParts buildLevelEndScreen(SceneObject& canvas, const Clicks& clicks) {
    LevelEndParts parts;
    parts.root = &stretched("GameOverMenu", canvas).owner();
    // Switched off before anything is added, so nothing built below it shows until the root is
    // activated.
    parts.root->setActive(false);
    // The first child of the root, so it lies behind the content, and it stays when only the
    // content is hidden.
    screenLayer("Backdrop", *parts.root);
    const ComponentSlot<Manager> manager;

    parts.content = &stretched("GameOverMenu", *parts.root).owner();
    parts.win = buildWinPanel(*parts.content, clicks, manager);
    parts.fail = buildFailPanel(*parts.content, clicks, manager);
    parts.doubled = buildDoubledReward(*parts.content, clicks);  // over the win panel
    // These layers are siblings made after the content, so they come up over both panels.
    parts.skipDialog = buildSkipDialog(*parts.root, clicks, manager);
    parts.rateUs = buildRateUs(*parts.root, clicks, manager);
    parts.advert = &buildAdvertNotice(*parts.root);
    parts.manager = &addManager(parts);
    // Needs both panels built, as it takes two texts from the win panel and the message from the
    // fail panel.
    parts.root->addComponent<game::LevelEndSummary>([&](game::LevelEndSummary& s) {
        s.winCheer = *parts.win.cheer;
        s.winStats = *parts.win.stats;
        s.failReason = *parts.fail.message;
    });
    // Connects everything built above: without it the buttons would have no manager to call, and
    // the cash and experience rows would stay at 0.
    manager.set(*parts.manager);
    return parts;
}

}  // namespace scenes
