// scenes/common/UiKit.h
// The game's look in the 2D interface, shared by every screen: its colours, and helpers that
// build the common widgets (labels, icons, rounded buttons with a key cap, cards with a ribbon,
// chips, dimmed screen layers, small dialogs). Sizes are canvas units of a 1080 x 1920 reference.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace scenes::ui {

using engine::Button;
using engine::Image;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using glm::vec2;
using glm::vec4;

/// Canvas units: a 1080 x 1920 portrait reference matched half by width, half by height.
constexpr vec2 kReference{1080.0f, 1920.0f};

constexpr vec4 kInk{0.08f, 0.10f, 0.15f, 0.86f};       // chips and panels
constexpr vec4 kPanel{0.11f, 0.13f, 0.19f, 0.97f};     // the big screens' panels
constexpr vec4 kPanelLine{0.24f, 0.28f, 0.38f, 1.0f};  // rim under a panel
constexpr vec4 kDim{0.02f, 0.03f, 0.05f, 0.62f};       // backdrop behind a screen
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kMuted{0.72f, 0.76f, 0.84f, 1.0f};
constexpr vec4 kGold{1.0f, 0.78f, 0.20f, 1.0f};
constexpr vec4 kGreen{0.27f, 0.73f, 0.38f, 1.0f};
constexpr vec4 kBlue{0.22f, 0.52f, 0.88f, 1.0f};
constexpr vec4 kSlate{0.36f, 0.41f, 0.51f, 1.0f};
constexpr vec4 kRed{0.90f, 0.29f, 0.26f, 1.0f};
constexpr vec4 kPurple{0.56f, 0.36f, 0.86f, 1.0f};
constexpr vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

/// Makes `object` the canvas of a screen: laid out for kReference, matched half by width and half
/// by height, drawn at `sortOrder` (higher over lower). Returns its rectangle.
RectTransform& screenCanvas(SceneObject& object, int sortOrder = 0);

/// The quiet click the buttons of a screen share, as a sound source on `object`.
engine::AudioSource& clickSound(SceneObject& object);

RectTransform& widget(const std::string& name, SceneObject& parent);

RectTransform& placed(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                      vec2 size);

RectTransform& stretched(const std::string& name, SceneObject& parent);

Image& fill(RectTransform& rt, vec4 color, const char* sprite = "Panel", float corner = 1.0f);

Image& icon(const std::string& name, SceneObject& parent, const char* sprite, vec2 anchor,
            vec2 position, float size, vec4 color = kWhite);

struct TextLook {
    float size = 40.0f;
    vec4 color = kWhite;
    bool bold = false;
    engine::HorizontalAlign horizontal = engine::HorizontalAlign::CENTER;
    engine::VerticalAlign vertical = engine::VerticalAlign::MIDDLE;
    bool shadow = false;
};

Text& write(RectTransform& rt, std::string text, const TextLook& look);

Text& label(const std::string& name, SceneObject& parent, std::string text, const TextLook& look);

Text& labelAt(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position, vec2 size,
              std::string text, const TextLook& look);

// Every button clicks audibly; the sound follows the global volume, so a paused or muted game
// stays quiet.
struct Clicks {
    engine::Ref<engine::AudioSource> sound;
    void wire(Button& button, std::function<void()> action) const {
        button.onClick.add([s = sound, action = std::move(action)] {
            if (s && s->isActiveAndEnabled()) {
                s->play();
            }
            if (action) {
                action();
            }
        });
    }
};

struct ButtonLook {
    vec4 color = kBlue;
    const char* iconSprite = nullptr;
    std::string caption;
    std::string hint;  ///< the key, drawn small in a key cap on the button's right
    float captionSize = 46.0f;
};

// A rounded button: icon on the left, caption, and the key that presses it.
Button& textButton(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                   vec2 size, const ButtonLook& look, const Clicks& clicks,
                   std::function<void()> action);

// A round icon button: an icon alone, so it names what it does in a tooltip, `tip`
// (scenes/common/Tooltip.h).
Button& roundButton(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                    float size, const char* iconSprite, std::string tip, const Clicks& clicks,
                    std::function<void()> action, Image** outIcon = nullptr);

// A full-screen dimmed layer that catches every press below a screen.
RectTransform& screenLayer(const std::string& name, SceneObject& parent, vec4 dim = kDim);

// A panel of the big screens: a darker rim below it gives it a little thickness.
RectTransform& card(const std::string& name, SceneObject& parent, vec2 position, vec2 size,
                    vec4 color = kPanel);

// A coloured ribbon across the top of a card, with the screen's title.
Text& ribbon(SceneObject& cardObject, float cardWidth, std::string title, vec4 color,
             const char* iconSprite = nullptr);

// A dark chip with an icon and a value: the HUD's counters.
RectTransform& chip(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                    vec2 size, const char* iconSprite, vec4 iconColor, Text** outValue,
                    std::string value, vec4 valueColor = kWhite,
                    const std::string& valueName = "Text");

struct PopupParts {
    SceneObject* root = nullptr;
    SceneObject* card = nullptr;
    Button* close = nullptr;
    Button* primary = nullptr;
};

// A small dialog: title, message, an optional action and a close button (top right) that hides
// it. Hidden at the start.
PopupParts popup(const std::string& name, SceneObject& parent, const std::string& title,
                 const std::string& message, const char* iconSprite, vec4 accent,
                 const Clicks& clicks, const std::string& action = "",
                 std::function<void()> onAction = nullptr, const char* actionIcon = nullptr);

// [SECTION] Screens for both window shapes

/// Where a widget sits: anchors, pivot, position and size in canvas units.
struct Placement {
    vec2 anchorMin{0.5f};
    vec2 anchorMax{0.5f};
    vec2 pivot{0.5f};
    vec2 position{0.0f};
    vec2 size{100.0f};

    /// Fixed size at an anchor point of the parent (anchors and pivot both at `anchor`).
    static Placement at(vec2 anchor, vec2 position, vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    void applyTo(RectTransform& rt) const;
};

/// Moves its widget between two placements by the shape of its canvas: a landscape window
/// (the desktop's) and a portrait one. Follows the latest layout, so a resized window settles
/// in the next frame.
class Responsive final : public engine::Component {
public:
    Placement landscape;
    Placement portrait;

private:
    void update() override;
};

/// Gives `rt` one placement for landscape canvases and another for portrait ones; the landscape
/// one applies at once.
Responsive& responsive(RectTransform& rt, const Placement& landscape, const Placement& portrait);

/// Lays its active children out in rows of equal cells: as few rows as its width allows (at
/// most `maxColumns` to a row when set), the cells shared out evenly among them, each row
/// centred and the block centred in its rectangle.
/// Follows the latest layout, like Responsive.
class Grid final : public engine::Component {
public:
    vec2 cell{300.0f};
    vec2 spacing{24.0f};
    int maxColumns = 0;  ///< 0: as many as fit

    /// The columns a row of this grid holds at a width of `width` canvas units (at least 1).
    int columnsFor(float width) const;

private:
    void update() override;
};

Grid& grid(RectTransform& rt, vec2 cell, vec2 spacing, int maxColumns = 0);

// [SECTION] Small live parts

/// A label that rewrites itself every frame from a value (a name, a count read elsewhere).
class BoundLabel final : public engine::Component {
public:
    std::function<std::string()> source;

private:
    void update() override;
};

void bind(Text& text, std::function<std::string()> source);

/// An on/off switch: a capsule track, green with its knob to the right when on. The toggle is on
/// the returned object ("<name>"); listeners hear every change.
engine::Toggle& switchToggle(const std::string& name, SceneObject& parent, vec2 anchor,
                             vec2 position);

/// A whole number with thousands separated: 12500 is "12,500".
std::string grouped(long value);

// [SECTION] Cards and chips of the menu screens

/// Gives `rt` a face of `color` with a darker rim showing below it. Returns the face.
Image& rimmedFace(RectTransform& rt, vec4 color);

/// A card that keeps its look in both window shapes: its rim and face fill the returned
/// object, placed by `landscape` or `portrait`.
RectTransform& shapedCard(const std::string& name, SceneObject& parent, const Placement& landscape,
                          const Placement& portrait, vec4 color = kPanel);

struct TileParts {
    RectTransform* tile = nullptr;
    Image* face = nullptr;
};

/// A card of a grid of choices (a mode, a place): a rimmed face of `size` under a coloured
/// header band `headerHeight` tall with a big icon in it.
TileParts headedTile(const std::string& name, SceneObject& parent, vec2 size, float headerHeight,
                     vec4 headerColor, const char* iconSprite, float iconSize);

/// A dark veil over a card that is not open, swallowing presses: its name still reads through,
/// a lock and `why` stand where its "Line" and its buttons would be, which hide while it shows
/// (a VeiledCard on the card), so nothing shows through under the lock's words.
SceneObject& veil(const std::string& name, SceneObject& cardObject, const std::string& why);

/// Keeps what a card's veil stands for hidden while the veil shows, and back once it goes.
/// Follows the veil every frame, so a lock lifted by progress opens the card in the next frame.
class VeiledCard final : public engine::Component {
public:
    engine::Ref<SceneObject> veil;
    std::vector<engine::Ref<SceneObject>> underneath;

private:
    void update() override;
};

/// The colour of a currency's icon: gold coins, green cash.
vec4 currencyColor(std::string_view sprite);

/// A chip with a currency icon and an amount at `position` from its parent's centre; the
/// amount's Text is "<name>/Amount".
Text& amountChip(const std::string& name, SceneObject& parent, vec2 position,
                 const char* iconSprite, vec4 color, const std::string& amount);

// [SECTION] Wiring buttons to what they act on

/// A button action that switches `object` off, if it still exists when pressed.
std::function<void()> hideAction(SceneObject& object);

/// A button action calling `op` on `target`, if it still exists when pressed.
template <class T>
std::function<void()> callOn(const engine::Ref<T>& target, void (T::*op)()) {
    return [target, op] {
        if (T* component = target.get()) {
            (component->*op)();
        }
    };
}

/// Holds a screen's component for the buttons built before it: a screen's manager is added once
/// its widgets exist, so the buttons take the slot and the builder fills it in afterwards.
template <class T>
class ComponentSlot {
public:
    void set(T& component) const { *m_ref = component; }
    T* get() const { return m_ref->get(); }

    /// A button action calling `op` on the component, once it exists and while it does.
    std::function<void()> call(void (T::*op)()) const {
        return [ref = m_ref, op] {
            if (T* component = ref->get()) {
                (component->*op)();
            }
        };
    }

private:
    std::shared_ptr<engine::Ref<T>> m_ref = std::make_shared<engine::Ref<T>>();
};

}  // namespace scenes::ui
