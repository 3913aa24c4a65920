// platform/ads/AdBannerLayer.cpp
#include "platform/ads/AdBannerLayer.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/PixelCanvas.h"

namespace platform {

namespace {

using glm::vec2;
using glm::vec4;

// The result serves as both anchor and pivot of a banner, so the banner's own edge or corner lies
// on the matching one of the screen: {1, 1} puts its top right corner in the screen's top right.
vec2 anchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::TOP:
            return {0.5f, 1.0f};
        case AdPosition::BOTTOM:
            return {0.5f, 0.0f};
        case AdPosition::TOP_RIGHT:
            return {1.0f, 1.0f};
        case AdPosition::BOTTOM_LEFT:
            return {0.0f, 0.0f};
    }
    // A value outside the cases above lands at the top centre, like TOP.
    return {0.5f, 1.0f};
}

engine::Text& caption(engine::SceneObject& parent, const char* name, std::string text, vec2 anchor,
                      vec2 size, float fontSize, bool bold) {
    engine::RectTransform& rt = engine::RectTransform::create(name, parent);
    rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
    rt.sizeDelta = size;
    // The callback captures the parameters by reference and moves the text out, so it has to run
    // before this function returns and no more than once.
    return rt.owner().addComponent<engine::Text>([&](engine::Text& t) {
        t.text = std::move(text);
        t.style.fontSize = fontSize;
        t.style.font = bold ? engine::FontStyle::BOLD : engine::FontStyle::REGULAR;
        t.style.horizontal = engine::HorizontalAlign::CENTER;
        t.style.vertical = engine::VerticalAlign::MIDDLE;
        t.style.bestFit = true;
        t.style.bestFitMinSize = 8.0f;
    });
}

}  // namespace

// The new layer registers itself in awake(), which is what lets a later call find it instead of
// making a second canvas.
AdBannerLayer& AdBannerLayer::ensure() {
    if (s_current) {
        return *s_current;
    }
    engine::SceneObject& object = engine::World::current().createObject("AdBanners");
    engine::dontDestroyOnLoad(object);
    return object.addComponent<AdBannerLayer>();
}

void AdBannerLayer::awake() {
    s_current = this;
    owner().addComponent<engine::Canvas>([](engine::Canvas& c) { c.sortOrder = kSortOrder; });
    owner().addComponent<engine::RectTransform>();
    owner().addComponent<PixelCanvas>();
}

void AdBannerLayer::onDestroy() {
    // A layer that has since been replaced as the current one must not clear its successor's
    // registration.
    if (s_current == this) {
        s_current = nullptr;
    }
}

// A banner of one of the studio's games: its colours, a band of the second colour down the left
// of a standard banner, the title, a line, and the "Ad" badge. Sizes follow the banner's pixels.
void AdBannerLayer::add(const std::shared_ptr<BannerView>& view) {
    const AdCreative look = AdNetwork::shared().pickCreative();
    const vec2 size{view->getWidthInPixels(), view->getHeightInPixels()};
    // Text sizes below are in banner units and scaled by this: a 50 unit banner drawn 100 pixels
    // high gives 2, so its 17 unit title is set at 34 pixels.
    const float px = size.y / static_cast<float>(view->size().height);  // pixels per unit
    // More than twice the standard height counts as tall: such a banner drops the band, centres
    // its text and has room for the creative's tagline instead of the fixed line.
    const bool tall = view->size().height > AdSize::banner().height * 2;
    engine::RectTransform& widget = engine::RectTransform::create("Banner", owner());
    engine::SceneObject& object = widget.owner();
    object.addComponent<engine::Image>([&](engine::Image& image) { image.color = look.primary; });
    if (!tall) {
        engine::RectTransform& band = engine::RectTransform::create("Band", object);
        band.anchorMin = {0.0f, 0.0f};
        // Anchored from the bottom to the top of the banner, so the zero height in sizeDelta means
        // the full height, with 22% of the width.
        band.anchorMax = {0.0f, 1.0f};
        band.pivot = {0.0f, 0.5f};
        band.sizeDelta = {0.22f * size.x, 0.0f};
        band.owner().addComponent<engine::Image>([&](engine::Image& image) {
            image.color = look.secondary;
            image.raycastTarget = false;
        });
    }
    const float textLeft = tall ? 0.5f : 0.61f;
    const float textWidth = tall ? 0.9f * size.x : 0.74f * size.x;
    caption(object, "Title", look.title.empty() ? "A new game" : look.title,
            {textLeft, tall ? 0.62f : 0.64f}, {textWidth, (tall ? 60.0f : 22.0f) * px},
            (tall ? 34.0f : 17.0f) * px, true);
    caption(object, "Line", tall ? look.tagline : "Play free", {textLeft, tall ? 0.38f : 0.26f},
            {textWidth, (tall ? 40.0f : 14.0f) * px}, (tall ? 20.0f : 11.0f) * px, false);
    caption(object, "AdBadge", "Ad", {0.0f, 1.0f}, vec2(22.0f, 14.0f) * px, 11.0f * px, true)
        .color = vec4(1.0f, 0.85f, 0.2f, 1.0f);
    // The handler must not own the view: the widget holds the handler and lateUpdate() removes the
    // widget only once the view has expired, so a shared pointer here would keep both alive for
    // good.
    std::weak_ptr<BannerView> weak = view;
    object.addComponent<engine::Button>().onClick.add([weak] {
        if (auto pressed = weak.lock()) {
            pressed->pressed();
        }
    });
    // Starts hidden; lateUpdate() turns it on once the view reports that it is showing.
    object.setActive(false);
    m_slots.push_back({view, &widget});
}

engine::RectTransform* AdBannerLayer::widgetOf(const BannerView& view) const {
    for (const Slot& slot : m_slots) {
        // An expired view locks to null and so matches nothing, even before lateUpdate() has
        // dropped its slot.
        if (slot.view.lock().get() == &view) {
            return slot.widget.get();
        }
    }
    return nullptr;
}

void AdBannerLayer::lateUpdate() {
    // Two ways out for a slot: its view was released, and the widget is destroyed with it, or the
    // widget is already gone and just the entry goes. The loop below dereferences both without
    // checks, so this sweep has to come first.
    std::erase_if(m_slots, [](const Slot& slot) {
        if (slot.view.expired() && slot.widget) {
            engine::World::current().destroy(slot.widget->owner());
        }
        return slot.view.expired() || !slot.widget;
    });
    for (Slot& slot : m_slots) {
        auto view = slot.view.lock();
        engine::RectTransform& widget = *slot.widget;
        const vec2 anchor = anchorOf(view->position());
        widget.anchorMin = widget.anchorMax = widget.pivot = anchor;
        widget.anchoredPosition = {0.0f, 0.0f};
        // Position and size are read again on each pass, so a view that moves or changes size
        // needs no call to this layer.
        widget.sizeDelta = {view->getWidthInPixels(), view->getHeightInPixels()};
        const bool shown = view->isShowing();
        if (widget.owner().activeSelf() != shown) {
            widget.owner().setActive(shown);
        }
        if (shown) {
            // Repeated every frame the banner is up, not just when it appears; anything that
            // should happen once per showing has to be told apart by the view.
            view->seen();
        }
    }
}

}  // namespace platform
