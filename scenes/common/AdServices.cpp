// scenes/common/AdServices.cpp
#include "scenes/common/AdServices.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/system/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdmobAdListener.h"
#include "game/ads/BgManager.h"
#include "game/ads/InternetCheck.h"
#include "game/ads/MediationInitialization.h"
#include "game/core/GameSettings.h"
#include "game/core/ProfileDefaults.h"
#include "platform/ads/AdBannerLayer.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/MainThreadDispatcher.h"
#include "platform/ads/PixelCanvas.h"
#include "scenes/common/PromoGames.h"

namespace scenes {

namespace {

using glm::vec2;
using glm::vec4;

// Configures the shared ad network and hangs its components on the ad object. addAdServices is the
// entry point: conditionsOf turns the game settings into network conditions, and studioGames turns
// the promo list of defaults.json into creatives. Both are handed over before the first component
// is added, so a component that starts work as it is added finds the network configured.
// addBackdrops builds four hidden panels and passes their rectangles to BgManager.
constexpr vec4 kBackdrop{0.07f, 0.08f, 0.12f, 0.92f};

// A colour of its own for each game, the same in every run: a hue from its package's name.
vec4 hueOf(const std::string& package, float offset, float value) {
    // The hash gives a whole degree from 0 to 359, the offset turns it round the colour wheel, and
    // the division leaves a sector number with its fraction. A remainder of 300 with an offset of
    // 150 makes 450, wraps to 90 and ends as 1.5: halfway through sector 1.
    const float hue =
        std::fmod(static_cast<float>(std::hash<std::string>{}(package) % 360u) + offset, 360.0f) /
        60.0f;
    // Climbs from 0 to 1 in even sectors and falls back in odd ones, so neighbouring sectors meet
    // in the same colour. For hue 1.5 it is 0.5, which case 1 turns into {0.5, 1, 0}.
    const float x = 1.0f - std::fabs(std::fmod(hue, 2.0f) - 1.0f);
    vec4 c{0.0f, 0.0f, 0.0f, 1.0f};
    switch (static_cast<int>(hue)) {
        case 0:
            c = {1.0f, x, 0.0f, 1.0f};
            break;
        case 1:
            c = {x, 1.0f, 0.0f, 1.0f};
            break;
        case 2:
            c = {0.0f, 1.0f, x, 1.0f};
            break;
        case 3:
            c = {0.0f, x, 1.0f, 1.0f};
            break;
        case 4:
            c = {x, 0.0f, 1.0f, 1.0f};
            break;
        default:
            c = {1.0f, 0.0f, x, 1.0f};
            break;
    }
    // Mixing in a quarter of grey keeps each channel off zero: with a value of 0.62 the channels
    // run from 0.155 to 0.62.
    const float grey = 0.25f;  // muted, so the title reads on it
    return {value * (grey + (1.0f - grey) * c.r), value * (grey + (1.0f - grey) * c.g),
            value * (grey + (1.0f - grey) * c.b), 1.0f};
}

std::vector<platform::AdCreative> studioGames() {
    const game::DefaultsLoad defaults =
        game::loadProfileDefaults(engine::Application::gameDataPath() / "defaults.json");
    std::vector<platform::AdCreative> games;
    // Defaults that fail to load are logged and give an empty list, so the ad object is still
    // built, only without creatives.
    if (!defaults) {
        engine::Log::error("Ad services: " + defaults.error);
        return games;
    }
    for (const game::PromoDefaults& promo : defaults.defaults->PromoListList) {
        const std::string package = packageOf(promo.gameLink);
        // The two colours come from the same package, 150 degrees apart on the wheel, the second
        // one brighter.
        games.push_back({gameTitle(package), "Free on the store. Tap to play!",
                         hueOf(package, 0.0f, 0.62f), hueOf(package, 150.0f, 0.95f)});
    }
    return games;
}

platform::AdNetworkConditions conditionsOf(const game::AdNetworkSettings& s) {
    platform::AdNetworkConditions c;
    c.fillRate = s.fillRate;
    c.minLatency = s.minLatency;
    c.maxLatency = s.maxLatency;
    c.startUpLatency = s.startUpLatency;
    // The cast checks nothing, so the setting must already hold a number that AdErrorCode defines;
    // the same goes for the precision below.
    c.failureCode = static_cast<platform::AdErrorCode>(s.failureCode);
    c.impressionValue = {s.impressionMicros, s.currency,
                         static_cast<platform::AdPrecision>(s.precision)};
    // Whatever adapters a fresh AdNetworkConditions brings are dropped, so the list holds just
    // those of the settings, in their order.
    c.adapters.clear();
    for (const game::MediationAdapterSetting& a : s.adapters) {
        c.adapters.push_back(
            {a.name, a.className,
             a.ready ? platform::AdapterState::READY : platform::AdapterState::NOT_READY});
    }
    c.interstitialSeconds = s.interstitialSeconds;
    c.rewardedSeconds = s.rewardedSeconds;
    return c;
}

engine::RectTransform& backdrop(const char* name, engine::SceneObject& parent, vec2 anchor) {
    engine::RectTransform& rt = engine::RectTransform::create(name, parent);
    // One vector serves as both anchors and the pivot, which pins the panel by the matching edge
    // or corner: {0.5, 1} hangs it from the middle of the top edge.
    rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
    rt.owner().addComponent<engine::Image>([](engine::Image& image) {
        image.color = kBackdrop;
        image.raycastTarget = false;
    });
    rt.owner().setActive(false);
    return rt;
}

// The backdrops sit on a canvas of their own right under the network's banners, in window
// pixels as the banners are.
void addBackdrops(engine::SceneObject& adObject) {
    engine::SceneObject& layer = engine::SceneObject::create("BannerBackdrops", &adObject);
    layer.addComponent<engine::Canvas>(
        [](engine::Canvas& c) { c.sortOrder = platform::AdBannerLayer::kSortOrder - 1; });
    layer.addComponent<engine::RectTransform>();
    layer.addComponent<platform::PixelCanvas>();
    engine::RectTransform& top = backdrop("Top", layer, {0.5f, 1.0f});
    engine::RectTransform& topRight = backdrop("TopRight", layer, {1.0f, 1.0f});
    engine::RectTransform& bottom = backdrop("Bottom", layer, {0.5f, 0.0f});
    engine::RectTransform& bottomLeft = backdrop("BottomLeft", layer, {0.0f, 0.0f});
    // BgManager gets plain pointers, so the four panels are made before it and have to live as
    // long as it uses them; being children of the same layer, they share its life.
    layer.addComponent<game::BgManager>([&](game::BgManager& bg) {
        bg.rectTransformTop = &top;
        bg.rectTransformTopRight = &topRight;
        bg.rectTransformBottom = &bottom;
        bg.rectTransformBottomLeftNative = &bottomLeft;
    });
}

}  // namespace

void addAdServices(engine::SceneObject& adObject) {
    // The setup lambdas below capture this reference, so they rely on addComponent running them
    // before it returns.
    const game::AdSettings& settings = game::GameSettings::active().ads;
    platform::AdNetwork& network = platform::AdNetwork::shared();
    network.setConditions(conditionsOf(settings.network));
    network.setCreatives(studioGames());
    adObject.addComponent<platform::MainThreadDispatcher>();
    addBackdrops(adObject);
    adObject.addComponent<game::AdmobAdListener>([&](game::AdmobAdListener& ads) {
        ads.gp_admobAppId = settings.units.appId;
        ads.gp_admobBanner = settings.units.banner;
        ads.gp_admobStatic = settings.units.staticInterstitial;
        ads.gp_admobInterstitial = settings.units.videoInterstitial;
        ads.gp_admobRewarded = settings.units.rewarded;
        ads.gb_admobNativeBanner = settings.units.nativeBanner;
        ads.gb_admobAppOpen = settings.units.appOpen;
        ads.bannerPosition = platform::AdPosition::TOP;
        // The medium rectangle's backdrop is always at the bottom left: the view goes there too.
        ads.nativeBannerPosition = platform::AdPosition::BOTTOM_LEFT;
    });
    adObject.addComponent<game::MediationInitialization>();
    // Last: it probes as it wakes, and the others must be there to answer.
    adObject.addComponent<game::InternetCheck>(
        [&](game::InternetCheck& probe) { probe.probeAddress = settings.probeAddress; });
}

}  // namespace scenes
