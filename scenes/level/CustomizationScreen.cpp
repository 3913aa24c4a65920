// scenes/level/CustomizationScreen.cpp
// [SECTION] Tabs
// [SECTION] Slots
// [SECTION] Preview, buttons, gold
// [SECTION] The screen
// A landscape card has the preview on the left and the tabs, slots and buttons on the right; a
// portrait one stacks them, the preview on top.
#include "scenes/level/CustomizationScreen.h"

#include <array>
#include <string>

#include "content/CockpitPictures.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/SpriteLibrary.h"
#include "game/ui/CustomizationManager.h"
#include "game/ui/DashboardController.h"
#include "game/ui/MenuHelpers.h"
#include "game/ui/UiCustomization.h"
#include "scenes/common/Tooltip.h"
#include "scenes/level/CockpitView.h"

namespace scenes {

namespace {

using content::CockpitPart;
using game::Customization_Type;
using game::CustomizationManager;
using namespace scenes::ui;

constexpr vec2 kCardLandscape{1400.0f, 820.0f};  // canvas units
constexpr vec2 kCardPortrait{1040.0f, 1700.0f};
// Drawn 1.2 times as large, a slot is 180 wide, 15 more on each side, which leaves 21 of the 36
// units of spacing. Four slots and three gaps take 708 units, just inside the 720 of the landscape
// "Slots" group, so a larger slot or gap needs a wider group.
constexpr float kSlot = 150.0f;
// Wide enough that the slot picked, drawn 1.2 times as large, keeps clear of its neighbours.
constexpr float kSlotSpacing = 36.0f;

// Ties a kind of item, as the manager knows it, to the cockpit part whose pictures show it and to
// the name the player reads.
struct KindLook {
    Customization_Type type;
    CockpitPart part;
    const char* name;
    int tabItem;  ///< the item on the kind's tab: one that shows up on its dark face
};

// A row's place must equal the value of its Customization_Type: the "Kind" label looks its name up
// here by that value, while the tabs are numbered by row. Rows in another order would put a wrong
// name over the slots.
const std::array<KindLook, game::kCustomizationTypeCount> kKinds = {{
    {Customization_Type::STEERING, CockpitPart::STEERING, "Steering wheels", 4},
    {Customization_Type::HANGING, CockpitPart::HANGING, "Hanging ornaments", 0},
    {Customization_Type::DASH_ITEMS, CockpitPart::DASH_ITEM, "Dashboard ornaments", 0},
    {Customization_Type::GEARS, CockpitPart::GEAR, "Gear sticks", 1},
    {Customization_Type::DASHBOARD, CockpitPart::DASHBOARD, "Dashboards", 5},
    {Customization_Type::STICKERS, CockpitPart::STICKER, "Stickers", 0},
}};

// The place in the list is the item's number, so the pictures must be pushed in item order.
CustomizationManager::Sprites picturesOf(CockpitPart part) {
    CustomizationManager::Sprites sprites;
    for (int item = 0; item < content::kCockpitItems; ++item) {
        sprites.push_back(engine::SpriteLibrary::get(content::cockpitPicture(part, item)));
    }
    return sprites;
}

// A group of the card, placed by the card's shape.
RectTransform& group(const std::string& name, RectTransform& card, Placement landscape,
                     Placement portrait) {
    RectTransform& rt = widget(name, card.owner());
    responsive(rt, landscape, portrait);
    return rt;
}

// [SECTION] Tabs

void buildTabs(RectTransform& card, const Clicks& clicks,
               const ComponentSlot<CustomizationManager>& manager, CustomizationManager& m) {
    // In landscape the right-hand column is centred 330 units right of the card's middle and
    // stacks downwards: tabs from 340 to 240, the kind's name from 230 to 170, slots from 170 to
    // -210, actions from -242 to -358. A group made taller has to push its neighbours along.
    RectTransform& tabs =
        group("Tabs", card, Placement::at({0.5f, 0.5f}, {330.0f, 290.0f}, {720.0f, 100.0f}),
              Placement::at({0.5f, 0.5f}, {0.0f, 230.0f}, {960.0f, 100.0f}));
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        // 2.5 is the middle of the places 0 to 5, so the six tabs are centred: they run from -295
        // to 295 and, at 100 wide, cover 690 of the group's 720 units. Another number of kinds
        // needs another middle.
        const float x = (static_cast<float>(k) - 2.5f) * 118.0f;
        RectTransform& tab =
            placed("Tab" + std::to_string(k), tabs.owner(), {0.5f, 0.5f}, {x, 0.0f}, vec2(100.0f));
        Image& face = tab.owner().addComponent<Image>();
        face.setSprite(content::kCockpitTab);
        Button& button = tab.owner().addComponent<Button>();
        tab.owner().addComponent<Tooltip>([&](Tooltip& t) { t.text = kKinds[k].name; });
        Image& picture = icon("Icon", tab.owner(), nullptr, {0.5f, 0.5f}, {0.0f, 0.0f}, 64.0f);
        picture.sprite =
            engine::SpriteLibrary::get(content::cockpitPicture(kKinds[k].part, kKinds[k].tabItem));
        picture.preserveAspect = true;
        // The picture lies over the tab's face, so it must let presses through to the button.
        picture.raycastTarget = false;
        const auto type = static_cast<std::int32_t>(kKinds[k].type);
        // The handler holds a copy of the slot and asks it for the manager at the press, doing
        // nothing if there is none.
        clicks.wire(button, [manager, type] {
            if (CustomizationManager* c = manager.get()) {
                c->OnCustomizationClick(type);
            }
        });
        // Added in row order, so a face's index is its tab's number.
        m.mainIconImages.emplace_back(face);
    }
    // Plain face first, lit face second; the slots' pair in buildSlots has the same order.
    m.mainIconSprites = {engine::SpriteLibrary::get(content::kCockpitTab),
                         engine::SpriteLibrary::get(content::kCockpitTabLit)};
    Text& kind = labelAt("Kind", card.owner(), {0.5f, 0.5f}, {330.0f, 200.0f}, {720.0f, 60.0f},
                         kKinds[0].name, {.size = 44.0f, .color = kWhite, .bold = true});
    responsive(*kind.getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {330.0f, 200.0f}, {720.0f, 60.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, 130.0f}, {960.0f, 60.0f}));
    // The name is read from the manager's current kind, so picking a tab needs no code here to
    // change the label. Without a manager it falls back to the steering wheels.
    bind(kind, [manager] {
        const CustomizationManager* c = manager.get();
        return kKinds[static_cast<std::size_t>(c ? c->customization_Type
                                                 : Customization_Type::STEERING)]
            .name;
    });
}

// [SECTION] Slots

// The tag under a slot's picture while its item is not owned: the price, or a video's sign.
SceneObject& priceTag(RectTransform& item, bool video, const std::string& price) {
    // Hangs from the item's bottom edge, as wide as the item and 34 high, starting 4 below it. In
    // a slot of 150 the item ends 45 above the slot's bottom, so the tag lies between 41 and 7 and
    // stays within the slot.
    RectTransform& tag = widget("Price", item.owner());
    Placement{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, -4.0f}, {0.0f, 34.0f}}.applyTo(tag);
    fill(tag, video ? kBlue : kInk, "Panel", 2.4f).raycastTarget = false;
    // An item earned by video shows the sign alone, and `price` goes unused.
    if (video) {
        icon("Icon", tag.owner(), "Video", {0.5f, 0.5f}, {0.0f, 0.0f}, 30.0f);
        return tag.owner();
    }
    icon("Icon", tag.owner(), "Coin", {0.0f, 0.5f}, {18.0f, 0.0f}, 26.0f, kGold);
    RectTransform& text = stretched("Amount", tag.owner());
    // Being 44 narrower than the tag and moved 16 to the right, the text leaves 38 units free on
    // the left, where the coin reaches to 31, and 6 on the right.
    text.sizeDelta = {-44.0f, 0.0f};
    text.anchoredPosition = {16.0f, 0.0f};
    write(text, price, {.size = 24.0f, .color = kWhite, .bold = true});
    return tag.owner();
}

// A green disc with a check, centred on the item's top right corner anchor. The caller hides it,
// and the slot's UiCustomization gets it to show.
SceneObject& selectedTick(RectTransform& item) {
    RectTransform& tick = placed("Selected", item.owner(), {1.0f, 1.0f}, {0.0f, 0.0f}, vec2(40.0f));
    fill(tick, kGreen, "Circle").raycastTarget = false;
    icon("Icon", tick.owner(), "Check", {0.5f, 0.5f}, {0.0f, 0.0f}, 26.0f).raycastTarget = false;
    return tick.owner();
}

// Builds one slot: a button whose face is the slot itself, with the item's picture, its price tag
// and its tick on top. The parts are handed to a UiCustomization on the same object, which the
// press then calls.
game::UiCustomization& slot(RectTransform& slots, int k, const Clicks& clicks,
                            std::int32_t buyPrice) {
    RectTransform& rt = widget("Slot" + std::to_string(k), slots.owner());
    rt.sizeDelta = vec2(kSlot);
    Image& face = rt.owner().addComponent<Image>();
    face.setSprite(content::kCockpitSlot);
    Button& button = rt.owner().addComponent<Button>();
    RectTransform& item = widget("Item", rt.owner());
    // The anchors are fractions of the slot: at 150 units the picture gets 114 by 93, set high to
    // leave room for the tag below.
    Placement{{0.12f, 0.30f}, {0.88f, 0.92f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}}.applyTo(
        item);
    Image& picture = item.owner().addComponent<Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // The last kVideoSlots slots are paid for with a video. Were there 8 slots and 2 of them for
    // video, these would be numbers 6 and 7.
    const bool video = k >= kCustomizationSlots - kVideoSlots;
    SceneObject& price = priceTag(item, video, std::to_string(buyPrice));
    SceneObject& tick = selectedTick(item);
    tick.setActive(false);
    auto& ui = rt.owner().addComponent<game::UiCustomization>([&](game::UiCustomization& u) {
        u.uiImage = face;
        u.bgImage = picture;
        u.priceObject = price;
        u.selectedImage = tick;
        u.id = k;
        u.isRewardedAd = video;
    });
    // Holds an engine::Ref and tests it at the press, rather than keeping a bare reference to the
    // component.
    clicks.wire(button, [u = engine::Ref<game::UiCustomization>(ui)] {
        if (u) {
            u->OnButtonClick();
        }
    });
    return ui;
}

// Fills the grid and returns the first slot's button, which the screen passes on as `firstSlot`.
// There must be at least one slot, since the front of the list is read without a test.
Button* buildSlots(RectTransform& card, const Clicks& clicks, CustomizationManager& m) {
    RectTransform& slots =
        group("Slots", card, Placement::at({0.5f, 0.5f}, {330.0f, -20.0f}, {720.0f, 380.0f}),
              Placement::at({0.5f, 0.5f}, {0.0f, -130.0f}, {960.0f, 380.0f}));
    grid(slots, vec2(kSlot), vec2(kSlotSpacing), 4);
    for (int k = 0; k < kCustomizationSlots; ++k) {
        // The index in this array equals the slot's `id`. The price is written into the tags here,
        // once, so `buyPrice` must have its value before this runs.
        m.uiCustomizationsArray.emplace_back(slot(slots, k, clicks, m.buyPrice));
    }
    m.upSprite = {engine::SpriteLibrary::get(content::kCockpitSlot),
                  engine::SpriteLibrary::get(content::kCockpitSlotLit)};
    return m.uiCustomizationsArray.front()->getComponent<Button>();
}

// [SECTION] Preview, buttons, gold

void buildPreview(RectTransform& card, CustomizationManager& m) {
    // Builds a working cockpit inside the preview and gives its controller to the manager, so that
    // items can be tried on there.
    RectTransform& preview =
        group("Preview", card, Placement::at({0.5f, 0.5f}, {-370.0f, 120.0f}, {600.0f, 400.0f}),
              Placement::at({0.5f, 0.5f}, {0.0f, 540.0f}, {960.0f, 440.0f}));
    fill(preview, vec4(0.42f, 0.62f, 0.84f, 1.0f), "Panel", 1.2f).raycastTarget = false;
    const CockpitParts cockpit = buildCockpit(preview.owner(), {560.0f, 560.0f / kDashboardAspect});
    // The height is the width divided by the dashboard's aspect: 560 gives 123.2 and 900 gives
    // 198. The hanging ornament reaches 2.16 dashboard heights up, so in portrait it ends near 436
    // of the preview's 440 units; a wider dashboard would push it out of the panel.
    responsive(*cockpit.dashboard,
               Placement::at({0.5f, 0.0f}, {0.0f, 8.0f}, {560.0f, 560.0f / kDashboardAspect}),
               Placement::at({0.5f, 0.0f}, {0.0f, 8.0f}, {900.0f, 900.0f / kDashboardAspect}));
    m.skinController = *cockpit.controller;
    // The manager's lists and the dashboard controller's are filled from the same pictures in the
    // same order, so an item number means the same in both. The reverse plate has no list here, as
    // it has no tab.
    m.steeringSprite = picturesOf(CockpitPart::STEERING);
    m.hangingImages = picturesOf(CockpitPart::HANGING);
    m.dashItemsImages = picturesOf(CockpitPart::DASH_ITEM);
    m.gearsImages = picturesOf(CockpitPart::GEAR);
    m.dashboardImages = picturesOf(CockpitPart::DASHBOARD);
    m.stickersImages = picturesOf(CockpitPart::STICKER);
}

// One of the three shows at a time, in the same place: buy for gold, with a video, or use.
void buildActions(RectTransform& card, const Clicks& clicks,
                  const ComponentSlot<CustomizationManager>& manager, CustomizationManager& m) {
    RectTransform& actions =
        group("Actions", card, Placement::at({0.5f, 0.5f}, {330.0f, -300.0f}, {720.0f, 116.0f}),
              Placement::at({0.5f, 0.5f}, {0.0f, -420.0f}, {960.0f, 116.0f}));
    // Makes a button at the centre of the group and returns its object, not the button, because
    // whole objects are switched on and off.
    const auto action = [&](const char* name, const ButtonLook& look, std::function<void()> run) {
        return &textButton(name, actions.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {440.0f, 116.0f},
                           look, clicks, std::move(run))
                    .owner();
    };
    const ButtonLook buyLook{.color = kGold, .iconSprite = "Coin", .caption = "500", .hint = {}};
    const ButtonLook videoLook{
        .color = kBlue, .iconSprite = "Video", .caption = "Watch", .hint = {}};
    const ButtonLook useLook{
        .color = kGreen, .iconSprite = "Check", .caption = "Use it", .hint = {}};
    SceneObject* buy = action("Buy", buyLook, manager.call(&CustomizationManager::OnSelectOrBuy));
    // Found by name, and the result is used without a test: the caption's object must stay a child
    // called "Caption" of the button.
    m.buyBtnText = buy->transform().find("Caption")->owner().getComponent<Text>();
    SceneObject* video =
        action("Video", videoLook, manager.call(&CustomizationManager::OnRewardedAdBtn));
    // OnSelectOrCancel takes an argument, so it is wrapped in a handler of its own that tests for
    // the manager.
    SceneObject* use = action("Use", useLook, [manager] {
        if (CustomizationManager* c = manager.get()) {
            c->OnSelectOrCancel(true);
        }
    });
    m.buyBtn = *buy;
    m.rewardedAdbtn = *video;
    m.selectBtn = *use;
    // Item 0 is always owned: until a slot is picked, the screen offers to use it.
    buy->setActive(false);
    video->setActive(false);
    // In landscape the hint and the gold stand under the preview, in the left-hand column; in
    // portrait they go to the card's foot, below the buttons.
    Text& hint = labelAt("Hint", card.owner(), {0.5f, 0.5f}, {-370.0f, -170.0f}, {600.0f, 140.0f},
                         "Pick an item to try it on. Buy it, then use it: your car shows it in "
                         "the cockpit view.",
                         {.size = 32.0f, .color = kMuted});
    responsive(*hint.getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {-370.0f, -170.0f}, {600.0f, 140.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, -580.0f}, {960.0f, 120.0f}));
    Text& gold = amountChip("Gold", card.owner(), {-370.0f, -300.0f}, "Coin", kGold, "0");
    // amountChip returns the text inside the chip, so the chip to be moved is the text's parent.
    // Placing the text itself would leave its coin and background behind.
    responsive(*gold.owner().transform().parent()->owner().getComponent<RectTransform>(),
               Placement::at({0.5f, 0.5f}, {-370.0f, -300.0f}, {300.0f, 88.0f}),
               Placement::at({0.5f, 0.5f}, {0.0f, -740.0f}, {300.0f, 88.0f}));
    // Reads the gold from the live profile through the binding, and shows 0 while there is no
    // profile.
    bind(gold, [] {
        const game::PlayerDataSerializeable* data = game::liveProfile();
        return grouped(data ? data->PlayerGold : 0);
    });
}

}  // namespace

// [SECTION] The screen

CustomizationScreenParts buildCustomizationScreen(SceneObject& parent, const Clicks& clicks) {
    CustomizationScreenParts parts;
    RectTransform& root = screenLayer("CustomizationMenu", parent);
    parts.root = &root.owner();
    // Made before the manager exists, because the Close button is wired first. Handlers copy this
    // slot and look the manager up when they run, so it is enough that it is set below.
    const ComponentSlot<CustomizationManager> manager;
    RectTransform& card =
        shapedCard("Panel", root.owner(), Placement::at({0.5f, 0.5f}, {0.0f, 0.0f}, kCardLandscape),
                   Placement::at({0.5f, 0.5f}, {0.0f, -40.0f}, kCardPortrait));
    // The ribbon takes the width of the portrait card, the narrower of the two at 1040 against
    // 1400, so that it fits both.
    ribbon(card.owner(), kCardPortrait.x, "Customize the cockpit", kPurple, "SteeringWheel");
    Button& close = roundButton("Close", card.owner(), {1.0f, 1.0f}, {-16.0f, 32.0f}, 92.0f,
                                "Close", "Close", clicks, [manager] {
                                    if (CustomizationManager* c = manager.get()) {
                                        c->OnCustomizationActive(false);
                                    }
                                });
    close.getComponent<Image>()->color = kRed;
    parts.close = &close;
    // The manager sits on the screen's root and gets that same root as `customize`, the object for
    // the whole screen.
    CustomizationManager& m = root.owner().addComponent<CustomizationManager>(
        [&](CustomizationManager& c) { c.customize = root.owner(); });
    // The slot and the reference `m` now lead to the same manager: the builders below fill `m`
    // directly, and their handlers go through the slot.
    manager.set(m);
    buildPreview(card, m);
    buildTabs(card, clicks, manager, m);
    parts.firstSlot = buildSlots(card, clicks, m);
    buildActions(card, clicks, manager, m);
    // The screen starts hidden, once its parts are built and handed to the manager.
    root.owner().setActive(false);
    parts.manager = &m;
    return parts;
}

}  // namespace scenes
