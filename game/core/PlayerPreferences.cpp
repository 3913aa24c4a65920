// game/core/PlayerPreferences.cpp
#include "game/core/PlayerPreferences.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/system/Quality.h"
#include "engine/system/Screen.h"
#include "game/core/PlayerDataController.h"

namespace game {

namespace {

// Moves the player's settings between the key-value store and the engine's audio, quality and
// screen. The volume and quality getters correct an impossible stored value in what they return
// and leave the store as it is; their setters clamp, apply and then store. applyStored() hands
// everything to the engine and registers a listener that stores later full-screen switches, until
// resetToProgramStart() removes it. The quality choice is also mirrored in the profile when a
// PlayerDataController is alive.
constexpr PlayerPreferences::Volume kVolumes[] = {PlayerPreferences::Volume::MASTER,
                                                  PlayerPreferences::Volume::MUSIC,
                                                  PlayerPreferences::Volume::EFFECTS};

// Negative while no listener is registered.
int s_fullScreenWatch = -1;  // the Screen listener that stores full screen, from the start on

engine::KeyValueStore& store() {
    return engine::KeyValueStore::shared();
}

// A hand-edited or damaged store must not make the game deaf or crash the renderer: an
// impossible value is named with its key and replaced by the nearest sound one.
void warnStored(std::string_view key, const std::string& value, const std::string& used) {
    engine::Log::warn("PlayerPreferences: prefs.sqlite3: " + std::string(key) + " holds " + value +
                      ", which is not a setting; using " + used);
}

void applyVolume(PlayerPreferences::Volume which, float value) {
    switch (which) {
        case PlayerPreferences::Volume::MASTER:
            engine::AudioListener::setMasterGain(value);
            break;
        case PlayerPreferences::Volume::MUSIC:
            engine::AudioListener::setBusGain(engine::AudioBus::MUSIC, value);
            break;
        case PlayerPreferences::Volume::EFFECTS:
            engine::AudioListener::setBusGain(engine::AudioBus::EFFECTS, value);
            break;
    }
}

}  // namespace

std::string_view PlayerPreferences::volumeKey(Volume which) {
    switch (which) {
        case Volume::MASTER:
            return "MasterVolume";
        case Volume::MUSIC:
            return "MusicVolume";
        case Volume::EFFECTS:
            return "EffectsVolume";
    }
    return "MasterVolume";
}

float PlayerPreferences::volume(Volume which) {
    const std::string_view key = volumeKey(which);
    const float stored = store().getFloat(key, 1.0f);
    // Written as a negated range so that NaN, which fails both comparisons, is caught as well. A
    // stored 1.7 gives 1, while -0.2 and NaN give 0.
    if (!(stored >= 0.0f && stored <= 1.0f)) {
        const float used = stored > 1.0f ? 1.0f : 0.0f;
        warnStored(key, std::to_string(stored), std::to_string(used));
        return used;
    }
    return stored;
}

void PlayerPreferences::setVolume(Volume which, float value) {
    // std::clamp would let NaN through, so it is turned into silence first.
    const float v = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    applyVolume(which, v);
    store().setFloat(volumeKey(which), v);
}

bool PlayerPreferences::fullScreen() {
    return store().getInt(kFullScreenKey, 0) != 0;
}

void PlayerPreferences::setFullScreen(bool on) {
    engine::Screen::setFullScreen(on);
    store().setInt(kFullScreenKey, on ? 1 : 0);  // also when the watch is not set up
}

std::optional<int> PlayerPreferences::storedQualityLevel() {
    // Tells "never chosen" from a stored choice that happens to equal the default level; getInt()
    // alone could not.
    if (!store().hasKey(kQualityKey)) {
        return std::nullopt;
    }
    const int stored = store().getInt(kQualityKey, engine::Quality::defaultLevel());
    const int used = std::clamp(stored, engine::Quality::kLowest, engine::Quality::kHighest);
    if (used != stored) {
        warnStored(kQualityKey, std::to_string(stored), std::to_string(used));
    }
    return used;
}

int PlayerPreferences::qualityLevel() {
    // Without a controller the profile's flag counts as off. It matters only while no preset is
    // stored: a stored 2 wins even over isHighQuality.
    const auto* owner = PlayerDataController::Instance;
    const bool high = owner && owner->playerData.isHighQuality;
    return storedQualityLevel().value_or(high ? kHighQualityLevel
                                              : engine::Quality::defaultLevel());
}

void PlayerPreferences::setQualityLevel(int level) {
    const int used = std::clamp(level, engine::Quality::kLowest, engine::Quality::kHighest);
    engine::Quality::setLevel(used);
    store().setInt(kQualityKey, used);
    if (auto* owner = PlayerDataController::Instance) {
        // Level 3 clears the flag, level 4 sets it. The profile is saved at once, not through
        // SaveSoon().
        owner->playerData.isHighQuality = used >= kHighQualityLevel;
        owner->Save();
    }
}

void PlayerPreferences::applyQuality() {
    engine::Quality::setLevel(qualityLevel());
}

void PlayerPreferences::applyStored() {
    for (Volume which : kVolumes) {
        applyVolume(which, volume(which));
    }
    applyQuality();
    engine::Screen::setFullScreen(fullScreen());
    // The menu or a test may apply the settings again; the kept number prevents a second listener
    // that would store every switch twice.
    if (s_fullScreenWatch < 0) {
        s_fullScreenWatch = engine::Screen::onFullScreenChanged(
            [](bool on) { store().setInt(kFullScreenKey, on ? 1 : 0); });
    }
}

void PlayerPreferences::resetToProgramStart() {
    if (s_fullScreenWatch >= 0) {
        engine::Screen::removeOnFullScreenChanged(s_fullScreenWatch);
        // Lets the next applyStored() register a listener again.
        s_fullScreenWatch = -1;
    }
}

}  // namespace game
