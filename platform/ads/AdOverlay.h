// platform/ads/AdOverlay.h
// The full-screen ad over the game: a drawn advertisement of one of the studio's games, the time
// left, and a close button (an interstitial's once its countdown has run out; a rewarded ad's at
// once, forfeiting the reward until its end; an app-open ad's and a banner's page at once).
// Escape or pad B closes it where the button would, Enter or pad A as well. While it shows, the
// keyboard and pads are held back from the game, presses land on it (its canvas sorts over every
// other), the sound is muted and the game's time stands still (time scale 0); all three come
// back as they were when it closes. The window closing while it shows closes it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/AdCreative.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace platform {

struct AdPresentation {
    enum class Kind { INTERSTITIAL, REWARDED, APP_OPEN, PAGE };
    Kind kind = Kind::INTERSTITIAL;
    double seconds = 0.0;  ///< s of real time: an interstitial's wait, a rewarded ad's length
    AdCreative creative;
    std::function<void()> onEarned;  ///< main thread: a rewarded ad ran to its end
    std::function<void()> onClosed;  ///< main thread: closed, by the player or the window
};

class AdOverlay final : public engine::Component {
public:
    /// Draws over every canvas of the game.
    static constexpr int kSortOrder = 1000;

    /// The running world's overlay, made on first need; survives scene loads. Main thread.
    static AdOverlay& ensure();
    /// The overlay of the running world, or nullptr before the first ad.
    static AdOverlay* current() { return s_current; }

    /// False, showing nothing, while another ad shows.
    bool present(AdPresentation presentation);
    bool showing() const { return m_showing; }
    AdPresentation::Kind kind() const { return m_presentation.kind; }
    const std::string& title() const { return m_presentation.creative.title; }
    /// s of real time until the close shows (interstitial) or the reward is earned (rewarded).
    double secondsLeft() const { return m_secondsLeft; }
    bool closeShown() const;
    /// The close button: closes the ad when its close shows. Main thread.
    void close();

private:
    void awake() override;
    void update() override;
    void onDestroy() override;

    void build();
    void drawPoster(engine::SceneObject& parent);
    void refresh();
    void readKeys();
    void finish();

    static inline AdOverlay* s_current = nullptr;

    AdPresentation m_presentation;
    bool m_showing = false;
    bool m_earned = false;
    bool m_releaseKeys = false;      ///< closed this frame: the keys go back to the game next frame
    std::uint64_t m_shownFrame = 0;  ///< its keys are read from the frame after this one
    double m_secondsLeft = 0.0;
    float m_timeScaleBefore = 1.0f;
    float m_volumeBefore = 1.0f;
    engine::Ref<engine::SceneObject> m_screen;
    engine::Ref<engine::Image> m_backdrop;
    engine::Ref<engine::Image> m_poster;
    engine::Ref<engine::Image> m_car;
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Text> m_tagline;
    engine::Ref<engine::Text> m_countdown;
    engine::Ref<engine::Image> m_chip;  ///< the time left; the close button once it may close
    engine::Ref<engine::Button> m_close;
};

}  // namespace platform
