// scenes/common/UiKit.cpp
#include "scenes/common/UiKit.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include "content/SoundClips.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Toggle.h"
#include "scenes/common/Tooltip.h"

namespace scenes::ui {

// Builds the game's interface from functions layered on one another. widget, placed and stretched
// make rectangles; fill, icon and write put an image or text on them; textButton, roundButton,
// card, chip and popup combine those. What has to follow the window or changing data is redone in
// the update of small components such as Responsive, Grid, BoundLabel and VeiledCard. The
// references and pointers handed back belong to scene objects, so a callback that may outlive its
// target keeps an engine::Ref and tests it before use.
RectTransform& screenCanvas(SceneObject& object, int sortOrder) {
    object.addComponent<engine::Canvas>([sortOrder](engine::Canvas& c) {
        c.referenceResolution = kReference;
        c.matchWidthOrHeight = 0.5f;
        c.keepsReferenceInView = true;
        c.sortOrder = sortOrder;
    });
    return object.addComponent<RectTransform>();
}

engine::AudioSource& clickSound(SceneObject& object) {
    return object.addComponent<engine::AudioSource>([](engine::AudioSource& s) {
        s.clip = content::SoundClips::get(content::Sound::CLICK);
        s.playOnAwake = false;
        s.volume = 0.6f;
    });
}

RectTransform& widget(const std::string& name, SceneObject& parent) {
    return RectTransform::create(name, parent);
}

RectTransform& placed(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                      vec2 size) {
    RectTransform& rt = widget(name, parent);
    // The anchor also acts as the pivot: at anchor {1, 0.5} a position of {-18, 0} leaves 18 units
    // between the right edges of child and parent.
    rt.place(anchor, position, size);
    return rt;
}

RectTransform& stretched(const std::string& name, SceneObject& parent) {
    RectTransform& rt = widget(name, parent);
    rt.stretch();
    return rt;
}

Image& fill(RectTransform& rt, vec4 color, const char* sprite, float corner) {
    return rt.owner().addComponent<Image>([&](Image& image) {
        image.color = color;
        if (sprite) {
            image.setSprite(sprite);
            // These two sprites are drawn in slices so that they stretch to any size without
            // distorting their corners, and corner applies to them alone. Other sprites keep their
            // proportions, and a null sprite leaves a plain coloured rectangle.
            if (std::string_view(sprite) == "Panel" || std::string_view(sprite) == "Bar") {
                image.type = Image::Type::SLICED;
                image.pixelsPerUnitMultiplier = corner;
            } else {
                image.preserveAspect = true;
            }
        }
    });
}

Image& icon(const std::string& name, SceneObject& parent, const char* sprite, vec2 anchor,
            vec2 position, float size, vec4 color) {
    RectTransform& rt = placed(name, parent, anchor, position, {size, size});
    Image& image = fill(rt, color, sprite);
    // An icon lets presses through to the object it sits on, which is what carries the Button or
    // Toggle.
    image.raycastTarget = false;
    return image;
}

Text& write(RectTransform& rt, std::string text, const TextLook& look) {
    return rt.owner().addComponent<Text>([&](Text& t) {
        t.text = std::move(text);
        t.color = look.color;
        t.style.fontSize = look.size;
        t.style.font = look.bold ? engine::FontStyle::BOLD : engine::FontStyle::REGULAR;
        t.style.horizontal = look.horizontal;
        t.style.vertical = look.vertical;
        t.style.bestFit = true;
        // Text too long for its rectangle may shrink to 60 percent of the asked size: from 40 down
        // to 24.
        t.style.bestFitMinSize = look.size * 0.6f;
        if (look.shadow) {
            t.shadowColor = vec4(0.0f, 0.0f, 0.0f, 0.45f);
            t.shadowOffset = vec2(0.0f, -3.0f);
        }
    });
}

Text& label(const std::string& name, SceneObject& parent, std::string text, const TextLook& look) {
    return write(stretched(name, parent), std::move(text), look);
}

Text& labelAt(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position, vec2 size,
              std::string text, const TextLook& look) {
    return write(placed(name, parent, anchor, position, size), std::move(text), look);
}

// A rounded button: icon on the left, caption, and the key that presses it.
Button& textButton(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                   vec2 size, const ButtonLook& look, const Clicks& clicks,
                   std::function<void()> action) {
    RectTransform& rt = placed(name, parent, anchor, position, size);
    fill(rt, look.color, "Panel", 0.8f);
    Button& button = rt.owner().addComponent<Button>();
    // The caption's side margins shrink on a narrow button (an arrow of a stepper) so its face
    // fits.
    const float margin = std::min(28.0f, size.x * 0.15f);
    float left = margin;
    if (look.iconSprite) {
        const float side = size.y * 0.52f;
        icon("Icon", rt.owner(), look.iconSprite, {0.0f, 0.5f}, {24.0f, 0.0f}, side);
        // For a button 100 high the icon is 52 wide and ends 76 units from the edge. The caption
        // then starts at 28 + 52 + 8 = 88, which leaves 12 between them.
        left += side + 8.0f;
    }
    float right = margin;
    if (!look.hint.empty()) {
        // The cap widens with the hint: "Enter" has five characters and gets 30 + 85 = 115 units.
        const float capWidth = 30.0f + 17.0f * static_cast<float>(look.hint.size());
        RectTransform& cap =
            placed("KeyHint", rt.owner(), {1.0f, 0.5f}, {-18.0f, 0.0f}, {capWidth, 46.0f});
        fill(cap, vec4(0.0f, 0.0f, 0.0f, 0.28f), "Panel", 2.5f).raycastTarget = false;
        label("Key", cap.owner(), look.hint, {.size = 26.0f, .color = vec4(1, 1, 1, 0.92f)});
        right += capWidth + 4.0f;
    }
    RectTransform& caption = stretched("Caption", rt.owner());
    // A stretched rectangle takes its parent's size plus sizeDelta, so the negative width cuts
    // away both margins, and the shift by half their difference puts the rest in place. With 88 on
    // the left and 28 on the right, the caption is 116 narrower and moves 30 to the right.
    caption.sizeDelta = {-(left + right), 0.0f};
    caption.anchoredPosition = {(left - right) * 0.5f, 0.0f};
    write(caption, look.caption,
          {.size = look.captionSize, .color = kWhite, .bold = true, .shadow = true});
    clicks.wire(button, std::move(action));
    return button;
}

// A round icon button of the HUD.
Button& roundButton(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                    float size, const char* iconSprite, std::string tip, const Clicks& clicks,
                    std::function<void()> action, Image** outIcon) {
    RectTransform& rt = placed(name, parent, anchor, position, {size, size});
    // The circle stays a raycast target because it carries the Button; the icon on top of it does
    // not take presses.
    fill(rt, kInk, "Circle");
    Button& button = rt.owner().addComponent<Button>();
    rt.owner().addComponent<Tooltip>([&](Tooltip& t) { t.text = std::move(tip); });
    Image& face = icon("Icon", rt.owner(), iconSprite, {0.5f, 0.5f}, {0.0f, 0.0f}, size * 0.56f);
    // The caller may ask for the icon's image, for instance to change its sprite later; null means
    // it is not needed.
    if (outIcon) {
        *outIcon = &face;
    }
    clicks.wire(button, std::move(action));
    return button;
}

// A full-screen dimmed layer that catches every press below a screen.
RectTransform& screenLayer(const std::string& name, SceneObject& parent, vec4 dim) {
    RectTransform& rt = stretched(name, parent);
    fill(rt, dim, nullptr);
    return rt;
}

// A panel of the big screens: a darker rim below it gives it a little thickness.
RectTransform& card(const std::string& name, SceneObject& parent, vec2 position, vec2 size,
                    vec4 color) {
    // The rim is made first so that the card draws over it. It is a sibling of the card, not a
    // child: hiding or moving the card alone leaves the rim where it was, so a screen should hide
    // their common parent, as popup does.
    RectTransform& rim = placed(name + "Rim", parent, {0.5f, 0.5f}, position + vec2(0, -10), size);
    fill(rim, kPanelLine, "Panel", 0.7f).raycastTarget = false;
    RectTransform& rt = placed(name, parent, {0.5f, 0.5f}, position, size);
    fill(rt, color, "Panel", 0.7f);
    return rt;
}

// A coloured ribbon across the top of a card, with the screen's title.
Text& ribbon(SceneObject& cardObject, float cardWidth, std::string title, vec4 color,
             const char* iconSprite) {
    // Hung by its top edge 36 units above the card's, the band sticks out by 36 and covers the
    // upper 88 of the card. It stops 120 short of the card on either side.
    RectTransform& band =
        placed("Title", cardObject, {0.5f, 1.0f}, {0.0f, 36.0f}, {cardWidth - 240.0f, 124.0f});
    fill(band, color, "Panel", 0.8f).raycastTarget = false;
    Text& text =
        label("Text", band.owner(), std::move(title),
              {.size = iconSprite ? 56.0f : 64.0f, .color = kWhite, .bold = true, .shadow = true});
    // One line with a margin inside the band: a long title shrinks rather than touch its ends.
    constexpr float kMargin = 28.0f;  // canvas units each side
    // The label is stretched over the band, so taking 56 off sizeDelta leaves 28 free at each end.
    text.owner().getComponent<RectTransform>()->sizeDelta.x -= 2.0f * kMargin;
    text.style.wrap = false;
    if (iconSprite) {
        icon("Icon", band.owner(), iconSprite, {0.0f, 0.5f}, {36.0f, 0.0f}, 70.0f);
        // The title keeps clear of the icon: it centres in the rest of the band.
        constexpr float kIconRoom = 110.0f;  // px from the band's left edge
        if (auto* rt = text.owner().getComponent<RectTransform>()) {
            // Narrowing by 110 and moving right by 55 shifts just the left edge: it moves in by
            // 110 while the right one stays.
            rt->sizeDelta.x -= kIconRoom;
            rt->anchoredPosition.x += kIconRoom * 0.5f;
        }
    }
    return text;
}

// A dark chip with an icon and a value: the HUD's counters.
RectTransform& chip(const std::string& name, SceneObject& parent, vec2 anchor, vec2 position,
                    vec2 size, const char* iconSprite, vec4 iconColor, Text** outValue,
                    std::string value, vec4 valueColor, const std::string& valueName) {
    RectTransform& rt = placed(name, parent, anchor, position, size);
    fill(rt, kInk, "Panel", 1.6f);
    float left = 24.0f;
    if (iconSprite) {
        const float side = size.y * 0.62f;
        icon("Icon", rt.owner(), iconSprite, {0.0f, 0.5f}, {18.0f, 0.0f}, side, iconColor);
        // The value starts 12 units after the icon, which begins at 18. In a chip 100 high the
        // icon is 62 wide and ends at 80, and the text begins at 92.
        left = side + 30.0f;
    }
    RectTransform& text = stretched(valueName, rt.owner());
    // Cuts the space of the icon on the left and 20 units on the right, then moves the rest by
    // half the difference, as textButton does with its caption.
    text.sizeDelta = {-(left + 20.0f), 0.0f};
    text.anchoredPosition = {(left - 20.0f) * 0.5f, 0.0f};
    Text& t =
        write(text, std::move(value), {.size = size.y * 0.5f, .color = valueColor, .bold = true});
    if (outValue) {
        *outValue = &t;
    }
    return rt;
}

// A small dialog: title, message, an optional action and a close button (top right) that hides
// it. Hidden at the start.
PopupParts popup(const std::string& name, SceneObject& parent, const std::string& title,
                 const std::string& message, const char* iconSprite, vec4 accent,
                 const Clicks& clicks, const std::string& action, std::function<void()> onAction,
                 const char* actionIcon) {
    PopupParts parts;
    // The whole dialog hangs under this full-screen layer, so switching the one object shows or
    // hides everything, and presses beside the card do not reach what lies behind.
    RectTransform& root = screenLayer(name, parent);
    parts.root = &root.owner();
    RectTransform& body = card("Panel", root.owner(), {0.0f, 0.0f}, {820.0f, 640.0f});
    parts.card = &body.owner();
    ribbon(body.owner(), 820.0f, title, accent);
    if (iconSprite) {
        icon("Picture", body.owner(), iconSprite, {0.5f, 1.0f}, {0.0f, -118.0f}, 140.0f, accent);
    }
    labelAt("Message", body.owner(), {0.5f, 0.5f}, {0.0f, -28.0f}, {700.0f, 140.0f}, message,
            {.size = 40.0f, .color = kMuted});
    // The close button only hides the dialog; it does not run onAction.
    Button& x = roundButton("Close", body.owner(), {1.0f, 1.0f}, {-16.0f, 32.0f}, 92.0f, "Close",
                            "Close", clicks, hideAction(root.owner()));
    x.getComponent<Image>()->color = kRed;
    parts.close = &x;
    const std::string okCaption = action.empty() ? "OK" : action;
    // An empty action text makes a narrower green "OK", otherwise the button is wider and in the
    // accent colour. An onAction that is given replaces the hiding instead of adding to it, so a
    // callback that should also close the dialog has to hide the root itself.
    parts.primary = &textButton("Ok", body.owner(), {0.5f, 0.0f}, {0.0f, 56.0f},
                                {action.empty() ? 360.0f : 560.0f, 116.0f},
                                {.color = action.empty() ? kGreen : accent,
                                 .iconSprite = actionIcon,
                                 .caption = okCaption,
                                 .hint = "Enter"},
                                clicks, onAction ? std::move(onAction) : hideAction(root.owner()));
    root.owner().setActive(false);
    return parts;
}

// [SECTION] Screens for both window shapes

void Placement::applyTo(RectTransform& rt) const {
    // All five layout values are written, so nothing of the other shape's placement is left over
    // when the window turns.
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
}

// Applies the placement on every update, so changes made to this rectangle from elsewhere last
// until the next one; change landscape or portrait instead.
void Responsive::update() {
    auto* rt = getComponent<RectTransform>();
    const auto* canvas = getComponentInParent<engine::Canvas>();
    if (!rt || !canvas || canvas->size().x <= 0.0f) {
        return;  // not laid out yet
    }
    // A square canvas counts as landscape.
    const bool isPortrait = canvas->size().y > canvas->size().x;
    (isPortrait ? portrait : landscape).applyTo(*rt);
}

Responsive& responsive(RectTransform& rt, const Placement& landscape, const Placement& portrait) {
    // Applied at once so that the rectangle has a usable placement before the first update picks
    // the right one.
    landscape.applyTo(rt);
    return rt.owner().addComponent<Responsive>([&](Responsive& r) {
        r.landscape = landscape;
        r.portrait = portrait;
    });
}

int Grid::columnsFor(float width) const {
    // n cells take n cells and n - 1 gaps, so one gap is added to the width before dividing by
    // cell plus gap. With a width of 1000, cells of 300 and gaps of 20, 1020 / 320 gives 3
    // columns, which need 940.
    int columns = static_cast<int>(std::floor((width + spacing.x) / (cell.x + spacing.x)));
    if (maxColumns > 0) {
        columns = std::min(columns, maxColumns);
    }
    // At least one column even when a single cell is wider than the grid; update divides by this
    // number.
    return std::max(columns, 1);
}

void Grid::update() {
    const auto* rt = getComponent<RectTransform>();
    if (!rt || !rt->isLaidOut()) {
        return;
    }
    std::vector<RectTransform*> cells;
    for (engine::Transform* child : transform().children()) {
        auto* c = child->owner().getComponent<RectTransform>();
        // Hidden children take no place, so the remaining cells close up as soon as one is
        // switched off.
        if (c && child->owner().activeSelf()) {
            cells.push_back(c);
        }
    }
    if (cells.empty()) {
        return;
    }
    // As few rows as fit, shared out evenly: ten cells where nine fit make two rows of five.
    const int count = static_cast<int>(cells.size());
    // count is at least 1 here and columnsFor never returns less than 1, so the divisions below
    // are sound.
    const int fit = std::min(columnsFor(rt->size().x), count);
    // Both divisions round up. Seven cells where three fit give 9 / 3 = 3 rows and then 9 / 3 = 3
    // columns, laid out as 3, 3 and 1.
    const int rows = (count + fit - 1) / fit;
    const int columns = (count + rows - 1) / rows;
    const vec2 step = cell + spacing;
    const float height = static_cast<float>(rows) * step.y - spacing.y;
    // Centres the block of rows vertically. Rows 200 high in a rectangle of 500 give -150, so the
    // first row starts 150 below the top edge. A block taller than the rectangle gives a positive
    // value and sticks out equally above and below.
    const float top = (height - rt->size().y) * 0.5f;  // from the rectangle's top edge, y up
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may hold fewer cells; its own count is used so that it is centred too.
        const int inRow = std::min(columns, count - row * columns);
        const int column = i % columns;
        // Offsets from the middle of the row: with a step of 320, three cells stand at -320, 0 and
        // 320, and two at -160 and 160.
        const float x =
            (static_cast<float>(column) - static_cast<float>(inRow - 1) * 0.5f) * step.x;
        // The cell size is written to every child as well, so a size the child was built with does
        // not survive in a grid.
        Placement::at({0.5f, 1.0f}, {x, top - static_cast<float>(row) * step.y}, cell)
            .applyTo(*cells[static_cast<std::size_t>(i)]);
    }
}

Grid& grid(RectTransform& rt, vec2 cell, vec2 spacing, int maxColumns) {
    return rt.owner().addComponent<Grid>([&](Grid& g) {
        g.cell = cell;
        g.spacing = spacing;
        g.maxColumns = maxColumns;
    });
}

// [SECTION] Small live parts

void BoundLabel::update() {
    if (auto* text = getComponent<Text>(); text && source) {
        text->text = source();
    }
}

// The source is called on every update, so keep it cheap, and let it hold a Ref to any object that
// may disappear before the label does.
void bind(Text& text, std::function<std::string()> source) {
    text.owner().addComponent<BoundLabel>([&](BoundLabel& b) { b.source = std::move(source); });
}

namespace {

// Slides a switch's knob to the side its toggle stands on, however the toggle was set.
class SwitchKnob final : public engine::Component {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<RectTransform> knob;

private:
    void update() override {
        if (toggle && knob) {
            const bool on = toggle->isOn();
            // Anchor and pivot change sides together, so the knob keeps 7 units from whichever end
            // it is at. In the track of 150 a knob of 62 spans 81 to 143 when on and 7 to 69 when
            // off.
            knob->anchorMin = knob->anchorMax = knob->pivot = {on ? 1.0f : 0.0f, 0.5f};
            knob->anchoredPosition = {on ? -7.0f : 7.0f, 0.0f};
        }
    }
};

}  // namespace

engine::Toggle& switchToggle(const std::string& name, SceneObject& parent, vec2 anchor,
                             vec2 position) {
    RectTransform& track = placed(name, parent, anchor, position, {150.0f, 76.0f});
    fill(track, kSlate, "Bar", 1.0f);
    // Made before the knob so that the knob draws over it. Neither takes presses, which therefore
    // land on the track, where the Toggle is.
    RectTransform& on = stretched("On", track.owner());
    Image& onImage = fill(on, kGreen, "Bar", 1.0f);
    onImage.raycastTarget = false;
    Image& knob = icon("Knob", track.owner(), "Circle", {1.0f, 0.5f}, {-7.0f, 0.0f}, 62.0f);
    auto& toggle =
        track.owner().addComponent<engine::Toggle>([&](engine::Toggle& t) { t.graphic = onImage; });
    // The knob starts on the "on" side, and this component moves it to the toggle's real state at
    // its first update.
    track.owner().addComponent<SwitchKnob>([&](SwitchKnob& s) {
        s.toggle = toggle;
        s.knob = *knob.owner().getComponent<RectTransform>();
    });
    return toggle;
}

std::string grouped(long value) {
    // The sign is taken off first, so it does not count as a digit: -123456 becomes "-123,456".
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets
        // one with 6 left and one with 3 left. The test on i keeps 123456 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// [SECTION] Cards and chips of the menu screens

Image& rimmedFace(RectTransform& rt, vec4 color) {
    // Rim and face are both children of rt, so unlike the two siblings that card makes they move
    // and hide together. The rim comes first and sits 10 lower, which leaves a strip of it showing
    // under the face.
    RectTransform& rim = stretched("Rim", rt.owner());
    rim.anchoredPosition = {0.0f, -10.0f};
    fill(rim, kPanelLine, "Panel", 0.7f).raycastTarget = false;
    return fill(stretched("Face", rt.owner()), color, "Panel", 0.7f);
}

RectTransform& shapedCard(const std::string& name, SceneObject& parent, const Placement& landscape,
                          const Placement& portrait, vec4 color) {
    RectTransform& rt = widget(name, parent);
    // The card's own rectangle carries the placement; rim and face are stretched over it and
    // follow it through both shapes.
    responsive(rt, landscape, portrait);
    rimmedFace(rt, color);
    return rt;
}

TileParts headedTile(const std::string& name, SceneObject& parent, vec2 size, float headerHeight,
                     vec4 headerColor, const char* iconSprite, float iconSize) {
    RectTransform& tile = widget(name, parent);
    tile.sizeDelta = size;
    Image& face = rimmedFace(tile, kPanel);
    RectTransform& header = widget("Header", tile.owner());
    // Anchored to both top corners, the header follows the tile's width, less 12 on each side, and
    // begins 12 below the top edge.
    Placement{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, -12.0f}, {-24.0f, headerHeight}}
        .applyTo(header);
    fill(header, headerColor, "Panel", 0.8f).raycastTarget = false;
    icon("Icon", header.owner(), iconSprite, {0.5f, 0.5f}, {0.0f, 0.0f}, iconSize);
    return {&tile, &face};
}

SceneObject& veil(const std::string& name, SceneObject& cardObject, const std::string& why) {
    auto& veiled = cardObject.addComponent<VeiledCard>();
    // Collected before the veil is made, so the veil is not in its own list. Only direct children
    // that exist now are found, so call this once the card has its lines and buttons.
    for (engine::Transform* child : cardObject.transform().children()) {
        SceneObject& part = child->owner();
        if (part.name() == "Line" || part.getComponent<Button>()) {
            veiled.underneath.emplace_back(part);
        }
    }
    RectTransform& rt = stretched(name, cardObject);
    // Added last, so it lies over the card's other content, and it stays a raycast target.
    fill(rt, vec4(0.03f, 0.04f, 0.07f, 0.62f), "Panel", 0.7f);  // swallows presses
    // Low in the card, clear of its name.
    icon("Icon", rt.owner(), "Lock", {0.5f, 0.0f}, {0.0f, 124.0f}, 88.0f, kMuted);
    labelAt("Text", rt.owner(), {0.5f, 0.0f}, {0.0f, 24.0f}, {300.0f, 92.0f}, why,
            {.size = 34.0f, .color = kWhite, .bold = true});
    veiled.veil = rt.owner();
    return rt.owner();
}

void VeiledCard::update() {
    // A veil that no longer exists counts as lifted, and the parts beneath come back.
    const bool veiled = veil && veil->activeSelf();
    for (const engine::Ref<SceneObject>& part : underneath) {
        // Equal values mean the part is in the wrong state: showing under the veil, or hidden
        // without it. The listed parts thus follow the veil alone, and one that is hidden from
        // elsewhere is switched on again at the next update while the veil is off.
        if (part && part->activeSelf() == veiled) {
            part->setActive(!veiled);
        }
    }
}

vec4 currencyColor(std::string_view sprite) {
    // Any sprite name other than these two gets white, which shows the picture in its own colours.
    return sprite == "Coin" ? kGold : sprite == "Cash" ? kGreen : kWhite;
}

Text& amountChip(const std::string& name, SceneObject& parent, vec2 position,
                 const char* iconSprite, vec4 color, const std::string& amount) {
    Text* value = nullptr;
    // The sprite name must not be null here, although chip accepts that: currencyColor turns it
    // into a string_view. chip fills in value because its address is passed, so the dereference
    // below is valid.
    chip(name, parent, {0.5f, 0.5f}, position, {300.0f, 88.0f}, iconSprite,
         currencyColor(iconSprite), &value, amount, color, "Amount");
    return *value;
}

// [SECTION] Wiring buttons to what they act on

std::function<void()> hideAction(SceneObject& object) {
    // The action is kept by a button and may run after the object has been destroyed; the Ref then
    // tests false and nothing happens.
    return [target = engine::Ref<SceneObject>(object)] {
        if (target) {
            target->setActive(false);
        }
    };
}

}  // namespace scenes::ui
