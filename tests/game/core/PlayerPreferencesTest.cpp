// tests/game/core/PlayerPreferencesTest.cpp
// A damaged or hand-edited prefs.sqlite3: an impossible value is named with its key, and the
// nearest sound setting is used instead, so the game neither goes deaf nor asks the renderer for
// a preset it does not have.
#include "game/core/PlayerPreferences.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/system/Application.h"
#include "engine/system/Quality.h"
#include "tests/support/TempFolder.h"

namespace {

using game::PlayerPreferences;

class StoredPreferences : public ::testing::Test {
protected:
    StoredPreferences() {
        engine::Application::setPersistentDataPath(folder.path());
        engine::KeyValueStore::closeShared();
    }
    ~StoredPreferences() override {
        engine::KeyValueStore::closeShared();
        engine::Application::setPersistentDataPath({});
    }

    test::TempFolder folder;
};

TEST_F(StoredPreferences, AnImpossibleVolumeIsNamedAndTheNearestOneUsed) {
    struct Case {
        const char* why;
        float stored;
        float used;
        int warnings;
    };
    const Case cases[] = {
        {"a sound value", 0.4f, 0.4f, 0},
        {"too loud: full", 7.0f, 1.0f, 1},
        {"below silence: silent", -1.0f, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::KeyValueStore::shared().setFloat("MusicVolume", c.stored);
        engine::LogCapture log;
        EXPECT_FLOAT_EQ(PlayerPreferences::volume(PlayerPreferences::Volume::MUSIC), c.used);
        EXPECT_EQ(log.countContaining("PlayerPreferences: prefs.sqlite3: MusicVolume holds"),
                  c.warnings);
    }
}

TEST_F(StoredPreferences, AQualityOutsideTheEnginesPresetsIsNamedAndClamped) {
    EXPECT_FALSE(PlayerPreferences::storedQualityLevel()) << "none chosen yet";
    engine::Quality::setDefaultLevel(2);  // as a software rasteriser sets it
    EXPECT_EQ(PlayerPreferences::qualityLevel(), 2) << "no profile: the machine's default";
    engine::Quality::setDefaultLevel(engine::Quality::kDefault);
    engine::KeyValueStore::shared().setInt("QualityLevel", 9);
    engine::LogCapture log;
    EXPECT_EQ(PlayerPreferences::qualityLevel(), 5);
    EXPECT_EQ(log.countContaining("QualityLevel holds 9, which is not a setting; using 5"), 1);
}

}  // namespace
