// tests/app/HeadlessStartTest.cpp
// A headless level, with the autopilot finishing it and every sound it holds played, neither
// synthesises a sound nor paints a floor, a road texture or the interface's atlas: nothing is
// heard or drawn there.
#include <string>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "app/PlayCommand.h"
#include "content/FloorKinds.h"
#include "content/SoundClips.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Texture.h"
#include "engine/system/Application.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/UiImage.h"
#include "game/core/MConstants.h"
#include "game/ui/ClassWideState.h"
#include "tests/support/TempFolder.h"

namespace {

using GameMode = game::MConstants::GAME_MODES;

TEST(HeadlessStart, APlayedLevelMakesNoSoundAndPaintsNoTexture) {
    const test::TempFolder folder;
    engine::Application::setPersistentDataPath(folder.path());
    // Both modes are played before anything is inspected, so a sample or pixel left behind by
    // either run is found by the checks that follow.
    for (const GameMode mode : {GameMode::AMU, GameMode::MODERN}) {
        ASSERT_EQ(app::startUpGame(), "");
        app::LevelRunOptions options;
        options.mode = mode;
        options.level = 1;
        options.autopilot = true;
        options.maxSeconds = 60.0;
        options.seed = 1;
        const app::LevelRun run = app::playLevel(options);
        ASSERT_TRUE(run.outcome) << run.error;
        // The win shows that the level was really driven to its end; a run that stopped early
        // could leave the clips empty without proving anything.
        EXPECT_EQ(run.outcome->result, "win") << "the coin, the jingle and the music all sounded";
    }
    // The checks fetch each clip and texture by the same static calls that other code can use, so
    // fetching one must not fill it in.
    for (const content::Sound sound : content::SoundClips::kAll) {
        EXPECT_FALSE(content::SoundClips::get(sound)->hasSamples())
            << content::SoundClips::name(sound);
    }
    // COUNT is the end marker, not a kind: the loop takes the values from 0 to COUNT - 1, so a
    // kind added before it is covered without a change here.
    for (int k = 0; k < static_cast<int>(content::FloorKind::COUNT); ++k) {
        const auto kind = static_cast<content::FloorKind>(k);
        EXPECT_FALSE(content::FloorKinds::texture(kind)->hasPixels())
            << content::FloorKinds::name(kind);
    }
    EXPECT_FALSE(engine::ProceduralTextures::parkingBay()->hasPixels());
    EXPECT_FALSE(engine::ProceduralTextures::roadMarking()->hasPixels());
    // The atlas is reached through the texture of one sprite, the white one.
    EXPECT_FALSE(engine::SpriteLibrary::white()->texture->hasPixels()) << "the icon atlas";
    game::resetClassWideState();
}

}  // namespace
