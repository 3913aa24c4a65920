// platform/ads/AdOverlay.cpp
#include "platform/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform {

namespace {

using engine::RectTransform;
using glm::vec2;
using glm::vec4;

constexpr vec2 kReference{1280.0f, 720.0f};  // canvas units, kept wholly in view
constexpr vec2 kPosterSize{960.0f, 540.0f};
constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};

RectTransform& placed(const char* name, engine::SceneObject& parent, vec2 anchor, vec2 position,
                      vec2 size) {
    RectTransform& rt = RectTransform::create(name, parent);
    rt.place(anchor, position, size);
    return rt;
}

engine::Image& block(const char* name, engine::SceneObject& parent, vec2 anchor, vec2 position,
                     vec2 size, vec4 color) {
    RectTransform& rt = placed(name, parent, anchor, position, size);
    return rt.owner().addComponent<engine::Image>([color](engine::Image& image) {
        image.color = color;
        // Shapes let presses through by default, so the poster's parts do not get in the way of
        // what lies beneath; the close chip switches this back on for itself.
        image.raycastTarget = false;
    });
}

engine::Text& words(const char* name, engine::SceneObject& parent, vec2 anchor, vec2 position,
                    vec2 size, float fontSize, bool bold, engine::HorizontalAlign align) {
    RectTransform& rt = placed(name, parent, anchor, position, size);
    return rt.owner().addComponent<engine::Text>([&](engine::Text& t) {
        t.color = kWhite;
        t.style.fontSize = fontSize;
        t.style.font = bold ? engine::FontStyle::BOLD : engine::FontStyle::REGULAR;
        t.style.horizontal = align;
        t.style.vertical = engine::VerticalAlign::MIDDLE;
        t.style.bestFit = true;
        // Text too long for its box may shrink to half its set size: a 64 unit title goes no lower
        // than 32.
        t.style.bestFitMinSize = fontSize * 0.5f;
        t.shadowColor = vec4(0.0f, 0.0f, 0.0f, 0.5f);
    });
}

// Alpha is left as it is, so an opaque colour stays opaque; the backdrop depends on that to hide
// the game.
vec4 darker(vec4 color, float by) {
    return {color.r * by, color.g * by, color.b * by, color.a};
}

// Rounds up, so the countdown does not read 0 while time is left: 4.2 becomes "5", 0.1 becomes
// "1", and anything below zero "0".
std::string wholeSeconds(double seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0))));
}

}  // namespace

AdOverlay& AdOverlay::ensure() {
    if (s_current) {
        return *s_current;
    }
    engine::SceneObject& object = engine::World::current().createObject("AdOverlay");
    engine::dontDestroyOnLoad(object);
    return object.addComponent<AdOverlay>();
}

void AdOverlay::awake() {
    s_current = this;
    build();
}

void AdOverlay::onDestroy() {
    // Has to come before the key check below: finish() only asks for the keys to be released on a
    // later update, and a destroyed overlay gets none, so the request is carried out here at once.
    if (m_showing) {
        finish();  // the window closed over the ad: it counts as closed
    }
    if (m_releaseKeys) {
        engine::Input::holdKeys(false);
    }
    if (s_current == this) {
        s_current = nullptr;
    }
}

// Builds the widgets once and leaves them hidden. present() fills in colours and texts for each
// ad, and refresh() keeps the chip up to date, so nothing is created or destroyed per ad.
void AdOverlay::build() {
    owner().addComponent<engine::Canvas>([](engine::Canvas& c) {
        c.referenceResolution = kReference;
        c.keepsReferenceInView = true;
        c.sortOrder = kSortOrder;
    });
    owner().addComponent<RectTransform>();
    RectTransform& screen = RectTransform::create("AdScreen", owner());
    screen.stretch();
    m_screen = &screen.owner();
    // Catches every press: nothing of the game under it can be pressed while the ad shows.
    m_backdrop = &screen.owner().addComponent<engine::Image>();
    drawPoster(screen.owner());
    // The time left, and the close itself once it may close: one chip, pressed as a button.
    engine::Image& chip =
        block("Close", screen.owner(), {1.0f, 1.0f}, {-40.0f, -36.0f}, {300.0f, 56.0f}, kShade);
    chip.raycastTarget = true;
    m_chip = &chip;
    m_close = &chip.owner().addComponent<engine::Button>();
    // The button goes through close(), like the keys, so both obey the same rule about when an ad
    // may close.
    m_close->onClick.add([this] { close(); });
    m_countdown = &words("Text", chip.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {284.0f, 48.0f}, 26.0f,
                         false, engine::HorizontalAlign::CENTER);
    engine::Image& badge = block("AdBadge", screen.owner(), {0.0f, 1.0f}, {44.0f, -40.0f},
                                 {56.0f, 32.0f}, vec4(1.0f, 0.8f, 0.1f, 1.0f));
    words("Text", badge.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {52.0f, 30.0f}, 20.0f, true,
          engine::HorizontalAlign::CENTER)
        .color = vec4(0.1f, 0.1f, 0.1f, 1.0f);
    badge.owner().getComponentInChildren<engine::Text>()->text = "Ad";
    engine::Text& hint = words("Hint", screen.owner(), {0.5f, 0.0f}, {0.0f, 30.0f}, {900.0f, 36.0f},
                               22.0f, false, engine::HorizontalAlign::CENTER);
    hint.text = "Esc, Enter or pad A / B close it once it may close";
    hint.color = vec4(1.0f, 1.0f, 1.0f, 0.7f);
    screen.owner().setActive(false);
}

// A game's poster from rectangles alone: a sky, a road with its lane, the studio's car in the
// game's colours, the title and its line.
void AdOverlay::drawPoster(engine::SceneObject& parent) {
    // White is a placeholder here and on the car: present() gives the poster the creative's
    // primary colour and the car its secondary one.
    m_poster = &block("Poster", parent, {0.5f, 0.5f}, {0.0f, 10.0f}, kPosterSize, kWhite);
    engine::SceneObject& poster = m_poster->owner();
    // Nearly transparent white, so the sky is a lighter tint of the poster's own colour and
    // follows each creative.
    block("Sky", poster, {0.5f, 1.0f}, {0.0f, 0.0f}, {kPosterSize.x, 350.0f},
          vec4(1.0f, 1.0f, 1.0f, 0.18f));
    block("Sun", poster, {1.0f, 1.0f}, {-110.0f, -70.0f}, {90.0f, 90.0f},
          vec4(1.0f, 0.92f, 0.55f, 0.9f));
    block("Road", poster, {0.5f, 0.0f}, {0.0f, 0.0f}, {kPosterSize.x, 190.0f},
          vec4(0.16f, 0.17f, 0.2f, 1.0f));
    // Five dashes placed at x = 70, 250, 430, 610 and 790; each is 100 long, which leaves gaps of
    // 80.
    for (int i = 0; i < 5; ++i) {
        block("Lane", poster, {0.0f, 0.0f}, {70.0f + 180.0f * static_cast<float>(i), 60.0f},
              {100.0f, 10.0f}, vec4(0.95f, 0.95f, 0.9f, 1.0f));
    }
    m_car = &block("Car", poster, {0.5f, 0.0f}, {140.0f, 110.0f}, {320.0f, 70.0f}, kWhite);
    // Cabin, windows and wheels are children of the car body, so their offsets are relative to it
    // and moving the body moves the whole car.
    engine::SceneObject& car = m_car->owner();
    block("Cabin", car, {0.5f, 1.0f}, {-25.0f, 58.0f}, {180.0f, 58.0f},
          vec4(0.12f, 0.12f, 0.14f, 0.85f));
    for (float x : {-70.0f, 20.0f}) {
        block("Window", car, {0.5f, 1.0f}, {x, 50.0f}, {76.0f, 42.0f},
              vec4(0.6f, 0.85f, 1.0f, 0.95f));
    }
    for (float x : {-100.0f, 100.0f}) {
        block("Wheel", car, {0.5f, 0.0f}, {x, -26.0f}, {58.0f, 58.0f},
              vec4(0.06f, 0.06f, 0.07f, 1.0f));
    }
    m_title = &words("Title", poster, {0.0f, 1.0f}, {260.0f, -90.0f}, {460.0f, 90.0f}, 64.0f, true,
                     engine::HorizontalAlign::LEFT);
    m_tagline = &words("Tagline", poster, {0.0f, 1.0f}, {260.0f, -170.0f}, {460.0f, 50.0f}, 28.0f,
                       false, engine::HorizontalAlign::LEFT);
    engine::Image& play = block("PlayFree", poster, {0.0f, 1.0f}, {260.0f, -240.0f},
                                {240.0f, 64.0f}, vec4(0.2f, 0.75f, 0.35f, 1.0f));
    words("Text", play.owner(), {0.5f, 0.5f}, {0.0f, 0.0f}, {230.0f, 56.0f}, 30.0f, true,
          engine::HorizontalAlign::CENTER)
        .text = "PLAY FREE";
}

bool AdOverlay::present(AdPresentation presentation) {
    // Refused before anything is saved: a second ad would record the time scale and volume already
    // set to 0, and closing would then restore silence and a stopped game.
    if (m_showing) {
        return false;
    }
    if (presentation.creative.title.empty()) {
        presentation.creative.title = "A new game";
    }
    m_presentation = std::move(presentation);
    m_showing = true;
    m_earned = false;
    m_secondsLeft = m_presentation.seconds;
    m_timeScaleBefore = engine::Time::timeScale();
    m_volumeBefore = engine::AudioListener::volume();
    engine::Time::setTimeScale(0.0f);
    engine::AudioListener::setVolume(0.0f);
    engine::Input::holdKeys(true);
    // Cancels a release still pending from an ad that closed just before; otherwise the next
    // update() would hand the keys to the game underneath this ad.
    m_releaseKeys = false;
    m_shownFrame = engine::World::current().clock().frameCount();
    const AdCreative& look = m_presentation.creative;
    if (auto* backdrop = m_backdrop.get()) {
        backdrop->color = darker(look.primary, 0.35f);  // opaque: nothing of the game shows
    }
    if (auto* poster = m_poster.get()) {
        poster->color = look.primary;
    }
    if (auto* car = m_car.get()) {
        car->color = look.secondary;
    }
    if (auto* title = m_title.get()) {
        title->text = look.title;
    }
    if (auto* tagline = m_tagline.get()) {
        tagline->text = look.tagline;
    }
    m_screen->setActive(true);
    // Fills the chip straight away, so it does not show the previous ad's text until the next
    // update.
    refresh();
    return true;
}

bool AdOverlay::closeShown() const {
    if (!m_showing) {
        return false;
    }
    // Only an interstitial has to wait, and one presented with 0 seconds may close at once; the
    // other kinds can be closed from the start.
    return m_presentation.kind != AdPresentation::Kind::INTERSTITIAL || m_secondsLeft <= 0.0;
}

void AdOverlay::close() {
    if (closeShown()) {
        finish();
    }
}

// The order matters: pending key release, countdown, reward, keys, then the chip. The reward comes
// before the keys so that a press in the very frame the time runs out still finds it earned.
void AdOverlay::update() {
    // When a key closes the ad, finish() sets this flag further down in the same update, so the
    // keys stay held until the next one and the game does not see that press.
    if (m_releaseKeys) {
        m_releaseKeys = false;
        engine::Input::holdKeys(false);
    }
    if (!m_showing) {
        return;
    }
    m_secondsLeft -= engine::Time::unscaledDeltaTime();  // the game's time stands still
    if (m_presentation.kind == AdPresentation::Kind::REWARDED && !m_earned &&
        m_secondsLeft <= 0.0) {
        // Marked before the callback runs and checked above, so the reward is paid once although
        // the time left stays below zero for as long as the ad remains open.
        m_earned = true;
        if (m_presentation.onEarned) {
            m_presentation.onEarned();
        }
    }
    // A press in the frame the ad opened is the one that asked for it (Enter on Watch).
    if (engine::World::current().clock().frameCount() != m_shownFrame) {
        readKeys();
    }
    // The keys may just have closed the ad; its texts are then left alone.
    if (m_showing) {
        refresh();
    }
}

void AdOverlay::readKeys() {
    // Must stay in scope for the reads below, which take place while present() has the keys held
    // back from the game.
    const engine::Input::HolderRead own;
    using engine::Input;
    using engine::Key;
    using engine::PadButton;
    bool pressed = Input::backPressed() || Input::getKeyDown(Key::ENTER);
    for (int pad = 0; pad < Input::padCount(); ++pad) {
        pressed = pressed || Input::getPadButtonDown(PadButton::A, pad);
    }
    if (pressed) {
        // A request, not a certainty: during an interstitial's countdown close() ignores it, and
        // the press is not remembered for later.
        close();
    }
}

// Derives the chip's text, colour and whether it can be pressed from the current state alone, so
// it can be called at any point while an ad shows. With 3.2 s left an interstitial reads "Close in
// 4" and its button is disabled.
void AdOverlay::refresh() {
    const std::string left = wholeSeconds(m_secondsLeft);
    std::string line;
    switch (m_presentation.kind) {
        case AdPresentation::Kind::INTERSTITIAL:
            line = m_secondsLeft > 0.0 ? "Close in " + left : "Close   X";
            break;
        case AdPresentation::Kind::REWARDED:
            // The X is there from the start because a rewarded ad can be left early; only the
            // words before it change once the reward is earned.
            line = m_earned ? "Reward earned   X" : "Reward in " + left + "   X";
            break;
        case AdPresentation::Kind::APP_OPEN:
            line = "Continue to the game   >";
            break;
        case AdPresentation::Kind::PAGE:
            line = "Back to the game";
            break;
    }
    if (auto* countdown = m_countdown.get()) {
        countdown->text = std::move(line);
    }
    if (auto* button = m_close.get()) {
        button->interactable = closeShown();
    }
    if (auto* chip = m_chip.get()) {
        chip->color = closeShown() ? vec4(0.05f, 0.05f, 0.06f, 0.92f) : kShade;
    }
}

// Puts everything back before telling the owner. By the time onClosed runs, the overlay counts as
// free and time scale and volume are restored, so the callback may present another ad, which then
// saves the game's real values rather than zeros.
void AdOverlay::finish() {
    m_showing = false;
    // The screen may already be gone when this is reached from onDestroy().
    if (m_screen) {
        m_screen->setActive(false);
    }
    engine::Time::setTimeScale(m_timeScaleBefore);
    engine::AudioListener::setVolume(m_volumeBefore);
    m_releaseKeys = true;  // the key that closed the ad is not the game's
    // Moved into a local because the callback may call present(), which overwrites m_presentation;
    // the function being run must not be stored there. It also means one ad reports its closing
    // once.
    std::function<void()> closed = std::move(m_presentation.onClosed);
    m_presentation.onEarned = nullptr;
    if (closed) {
        closed();
    }
}

}  // namespace platform
