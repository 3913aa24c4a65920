// scenes/level/DrawPlayPanels.cpp
#include "scenes/level/DrawPlayPanels.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiNavigator.h"
#include "game/level/DrawPlayController.h"
#include "game/level/DrawPlayKeys.h"
#include "scenes/common/UiKit.h"
#include "scenes/level/TrackPieces.h"

namespace scenes {

using namespace scenes::ui;

namespace {

// Builds the two canvases through which a player lays out a track, and hands their objects to the
// draw-and-play controller. Four style cards come from one table-driven routine; each choice calls
// the controller with its index and recolours the card's options, while the last button calls the
// step's confirm method. The second canvas holds the piece buttons, the drive and rebuild buttons
// and the refusal hint. The cards, button groups and hint start inactive, and their references are
// stored in controller fields, so the controller must exist before these functions run.
constexpr int kPanelsSortOrder = 5;  // over the HUD
constexpr vec2 kPanelSize{1500.0f, 300.0f};
constexpr float kPanelLift = 50.0f;  // canvas units above the window's bottom
// Narrower but taller, because the four buttons take two rows here: centres at x = -240 and 240
// with a width of 440 span 920 of the 1000 units.
constexpr vec2 kPortraitPanelSize{1000.0f, 440.0f};
// The piece buttons stand 220 apart, so this size leaves 50 between neighbours.
constexpr float kPieceButtonSize = 170.0f;

using Choose = void (game::DrawPlayController::*)(std::int32_t);
using Confirm = void (game::DrawPlayController::*)();

// What differs between the style steps. `name` becomes the object's name and so part of its path;
// `choose` receives the option's index, 0 to 2, so the order of `options` carries meaning.
struct StylePanel {
    const char* name;
    const char* title;
    std::array<const char*, 3> options;
    Choose choose;
    Confirm confirm;
    const char* confirmCaption;
};

/// A style step: a card at the bottom with its title, three choices and the way on.
/// Where a style panel's four buttons (three choices, then the way on) stand: in a row across
/// a landscape window, two by two in a portrait one.
Placement choicePlace(int index, bool portrait) {
    constexpr vec2 kBottom{0.5f, 0.0f};
    // Index 0 and 1 form the upper row, 2 and 3 the lower: index 2 lands at (-240, 50), and the
    // way on, index 3, at (240, 50).
    if (portrait) {
        const float x = index % 2 == 0 ? -240.0f : 240.0f;
        return Placement::at(kBottom, {x, index < 2 ? 200.0f : 50.0f}, {440.0f, 110.0f});
    }
    constexpr float kRow = 60.0f;
    // Choices stand at x = -520, -150 and 220. A step of 370 against a width of 340 leaves 30
    // between them; the way on is narrower and has its own place.
    return index < 3 ? Placement::at(kBottom, {-520.0f + 370.0f * static_cast<float>(index), kRow},
                                     {340.0f, 110.0f})
                     : Placement::at(kBottom, {560.0f, kRow}, {280.0f, 110.0f});
}

/// A style step: a card at the bottom with its title, three choices and the way on.
SceneObject& stylePanel(SceneObject& canvas, const StylePanel& p, const Clicks& clicks,
                        const engine::Ref<game::DrawPlayController>& controller) {
    RectTransform& panel = placed(p.name, canvas, {0.5f, 0.0f}, {0.0f, kPanelLift}, kPanelSize);
    responsive(panel, Placement::at({0.5f, 0.0f}, {0.0f, kPanelLift}, kPanelSize),
               Placement::at({0.5f, 0.0f}, {0.0f, kPanelLift}, kPortraitPanelSize));
    fill(panel, kPanel, "Panel", 0.6f);
    labelAt("Title", panel.owner(), {0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 64.0f}, p.title,
            {.size = 46.0f, .color = kWhite, .bold = true});
    // The choice in force is blue, the others slate: the first until another is picked.
    auto faces = std::make_shared<std::vector<engine::Ref<Image>>>();
    // The three choices come first and the way on last, so a choice's loop index is also its index
    // in `faces`.
    for (int i = 0; i < 4; ++i) {
        const bool choice = i < 3;
        const ButtonLook look{
            .color = choice ? (i == 0 ? kBlue : kSlate) : kGreen,
            .iconSprite = choice ? nullptr : "Check",
            .caption = choice ? p.options[static_cast<std::size_t>(i)] : p.confirmCaption,
            .hint = "",
            .captionSize = 38.0f};
        // The default is the confirm action; the choices replace it below.
        std::function<void()> action = callOn(controller, p.confirm);
        if (choice) {
            // Each handler shares the one `faces` list through its shared pointer. Option 0's
            // handler is made while the list is still empty, yet sees all three faces when
            // clicked, and the list outlives this function.
            action = [controller, choose = p.choose, i, faces] {
                if (controller) {
                    ((*controller).*choose)(i);
                }
                // Repaints every choice, so picking option 2 after option 1 turns 1 back to slate.
                // Faces that no longer exist are skipped.
                for (std::size_t j = 0; j < faces->size(); ++j) {
                    if (Image* face = (*faces)[j].get()) {
                        face->color = static_cast<int>(j) == i ? kBlue : kSlate;
                    }
                }
            };
        }
        const Placement landscape = choicePlace(i, false);
        Button& button = textButton(choice ? "Option" + std::to_string(i) : std::string("Next"),
                                    panel.owner(), {0.5f, 0.0f}, landscape.position, landscape.size,
                                    look, clicks, std::move(action));
        // The button was created with its landscape place only; this adds the portrait one.
        responsive(*button.owner().getComponent<RectTransform>(), landscape, choicePlace(i, true));
        if (choice) {
            faces->emplace_back(button.owner().getComponent<Image>());
        }
    }
    panel.owner().setActive(false);
    return panel.owner();
}

/// A round arrow button turning about its own middle, `position` being that middle.
engine::Ref<SceneObject> pieceButton(const char* name, SceneObject& parent, vec2 position,
                                     const char* tip, const Clicks& clicks,
                                     std::function<void()> action) {
    SceneObject& button = roundButton(name, parent, {0.5f, 0.0f}, position, kPieceButtonSize,
                                      "Arrow", tip, clicks, std::move(action))
                              .owner();
    // The arrows are rotated later, so the pivot moves to the middle to keep them from swinging
    // sideways. The position is set again because it is measured to the pivot.
    auto* rt = button.getComponent<RectTransform>();
    rt->pivot = {0.5f, 0.5f};
    rt->anchoredPosition = position;
    return button;
}

// Everything under "Draw" is shown and hidden as one group. Drive, Rebuild and the hint hang from
// `parent` instead, so they can be shown while the group is hidden.
void drawButtons(SceneObject& parent, game::DrawPlayController& c, const Clicks& clicks) {
    const engine::Ref<game::DrawPlayController> ref(c);
    RectTransform& draw = stretched("Draw", parent);
    c.straightBtn = pieceButton("Straight", draw.owner(), {0.0f, 290.0f}, "Straight (Up)", clicks,
                                callOn(ref, &game::DrawPlayController::SpawnFront));
    // The arrow picture points right when unturned: 90 degrees makes it point up, 180 left, and
    // the right-turn button needs no turn.
    c.straightBtn->transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});
    c.rightBtn = pieceButton("Right", draw.owner(), {220.0f, 290.0f}, "Right turn (Right)", clicks,
                             callOn(ref, &game::DrawPlayController::SpawnRight));
    c.leftBtn = pieceButton("Left", draw.owner(), {-220.0f, 290.0f}, "Left turn (Left)", clicks,
                            callOn(ref, &game::DrawPlayController::SpawnLeft));
    c.leftBtn->transform().setLocalEulerAngles({0.0f, 0.0f, 180.0f});
    // The hint is only a caption; the key itself is read by DrawPlayKeys, so the two must be kept
    // in step.
    textButton("Weather", draw.owner(), {1.0f, 1.0f}, {-40.0f, -40.0f}, {300.0f, 90.0f},
               {.color = kSlate,
                .iconSprite = nullptr,
                .caption = "Weather",
                .hint = "W",
                .captionSize = 34.0f},
               clicks, callOn(ref, &game::DrawPlayController::ShowWeather));
    draw.owner().setActive(false);
    c.drawButtons = draw.owner();

    c.startGameBtn = textButton("Drive", parent, {0.5f, 0.0f}, {220.0f, 120.0f}, {380.0f, 110.0f},
                                {.color = kGreen,
                                 .iconSprite = "Play",
                                 .caption = "Drive!",
                                 .hint = "Enter",
                                 .captionSize = 42.0f},
                                clicks, callOn(ref, &game::DrawPlayController::StartGame))
                         .owner();
    c.recreateBtn = textButton("Rebuild", parent, {0.5f, 0.0f}, {-220.0f, 120.0f}, {380.0f, 110.0f},
                               {.color = kSlate,
                                .iconSprite = "Retry",
                                .caption = "Rebuild",
                                .hint = "R",
                                .captionSize = 42.0f},
                               clicks, callOn(ref, &game::DrawPlayController::ReCreate))
                        .owner();
    c.startGameBtn->setActive(false);
    c.recreateBtn->setActive(false);

    RectTransform& hint =
        placed("Refused", parent, {0.5f, 1.0f}, {0.0f, -230.0f}, {1200.0f, 90.0f});
    // In portrait the banner is narrower and taller, giving the long sentence room to wrap.
    responsive(hint, Placement::at({0.5f, 1.0f}, {0.0f, -230.0f}, {1200.0f, 90.0f}),
               Placement::at({0.5f, 1.0f}, {0.0f, -230.0f}, {960.0f, 140.0f}));
    // The banner's background takes no pointer hits, so it does not block what lies beneath it.
    fill(hint, vec4(0.55f, 0.1f, 0.08f, 0.9f), "Panel", 0.6f).raycastTarget = false;
    label("Text", hint.owner(),
          "No room that way: the road would run into itself or off the ground",
          {.size = 34.0f, .color = kWhite, .bold = true});
    hint.owner().setActive(false);
    c.refusedHint = hint.owner();
}

}  // namespace

void buildDrawPanels(SceneObject& parent, game::DrawPlayController& controller) {
    const engine::Ref<game::DrawPlayController> ref(controller);
    SceneObject& panels = SceneObject::create("DrawPanels", &parent);
    screenCanvas(panels, kPanelsSortOrder);
    const Clicks clicks{&clickSound(panels)};
    using C = game::DrawPlayController;
    // Captions come from the track's own style lists, keeping each button's index equal to the
    // style's index there.
    const auto& b = track::kBarrierStyles;
    const auto& o = track::kOverheadStyles;
    controller.barrierVariationButtons = stylePanel(panels,
                                                    {"Barriers",
                                                     "Pick the barriers",
                                                     {b[0], b[1], b[2]},
                                                     &C::ChangeBarrier,
                                                     &C::SelectBarriers,
                                                     "Next"},
                                                    clicks, ref);
    controller.overheadVariationButtons = stylePanel(panels,
                                                     {"Overheads",
                                                      "Pick what stands over the start",
                                                      {o[0], o[1], o[2]},
                                                      &C::ChangeOverhead,
                                                      &C::SelectOverhead,
                                                      "Next"},
                                                     clicks, ref);
    // These captions are written by hand and must keep the order in which buildController fills
    // roadVariationTextures: asphalt, red concrete, cobbles.
    controller.roadVariationButtons = stylePanel(panels,
                                                 {"Roads",
                                                  "Pick the road",
                                                  {"Asphalt", "Red concrete", "Cobbles"},
                                                  &C::ChangeRoadTexture,
                                                  &C::SelectRoad,
                                                  "Build"},
                                                 clicks, ref);
    // The same holds for weatherEffects: clear sky, rain, snow.
    controller.weatherVariationButtons = stylePanel(panels,
                                                    {"Weather",
                                                     "Pick the weather",
                                                     {"Clear", "Rain", "Snow"},
                                                     &C::ChangeWeather,
                                                     &C::SelectWeather,
                                                     "Done"},
                                                    clicks, ref);
    // Only the style cards get focus navigation; the canvas below is driven by its own key reader.
    panels.addComponent<engine::UiNavigator>();

    SceneObject& buttons = SceneObject::create("DrawButtons", &parent);
    screenCanvas(buttons, kPanelsSortOrder);
    drawButtons(buttons, controller, {&clickSound(buttons)});
    buttons.addComponent<game::DrawPlayKeys>([&](game::DrawPlayKeys& k) { k.controller = ref; });
}

}  // namespace scenes
