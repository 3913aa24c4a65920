// tests/game/core/SaveKillTest.cpp
// A game killed at any moment of saving its profile: a child process saves through the game's
// own save path with a counter that rises on every save and is killed at random moments, a few
// hundred times. Every profile left behind reads whole and is exactly a state that was saved, no
// older than one already seen; the next start's sweep removes every temporary the kills left.
#include <array>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/ProfileFile.h"
#include "game/core/SaveFolder.h"
#include "tests/game/core/ProfileTestData.h"

namespace {

namespace fs = std::filesystem;
using game::PlayerDataSerializeable;

constexpr int kKills = 300;
constexpr std::int32_t kSavesPerChild = 1'000'000;  ///< room in the counter for one child's saves

/// The profile saved with counter `c`: its balances carry the counter, and its length changes
/// with it too, so a file cut short or mixed from two saves could not pass for a saved state.
class SavedStates final {
public:
    SavedStates() {
        for (std::size_t k = 0; k < m_bases.size(); ++k) {
            m_bases[k] =
                game::buildDefaultProfile(test::smallDefaults(10 + 40 * static_cast<int>(k)));
        }
    }
    PlayerDataSerializeable at(std::int32_t c) const {
        PlayerDataSerializeable p = m_bases[static_cast<std::size_t>(c) % m_bases.size()];
        p.PlayerGold = c;
        p.PlayerCash = c ^ 0x5a5a;
        return p;
    }

private:
    std::array<PlayerDataSerializeable, 4> m_bases;
};

std::vector<fs::path> temporariesIn(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".tmp") {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST(SaveKill, EveryProfileAKilledSaveLeavesIsAStateThatWasSavedAndTheSweepClearsTheRest) {
    test::TempFolder folder;
    const fs::path path = folder.path().string() + game::ProfileFile::kFileName;
    const SavedStates states;
    ASSERT_TRUE(game::ProfileFile(path).save(states.at(0)));

    std::mt19937 random(13);
    std::uniform_int_distribution<int> delay(0, 6000);  // µs before the kill
    std::int32_t newest = 0;
    int changes = 0;
    for (int round = 1; round <= kKills; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {  // saves ever newer states until it is killed
            game::ProfileFile file(path);
            for (std::int32_t c = round * kSavesPerChild;; ++c) {
                (void)file.save(states.at(c));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        const auto stored = game::readProfileFile(path);
        ASSERT_TRUE(stored) << "kill " << round << ": " << stored.error;
        const std::int32_t counter = stored.value->PlayerGold;
        ASSERT_GE(counter, newest) << "kill " << round << ": an older state came back";
        ASSERT_LT(counter, (round + 1) * kSavesPerChild) << "kill " << round;
        ASSERT_EQ(*stored.value, states.at(counter)) << "kill " << round << ": counter " << counter;
        changes += counter != newest ? 1 : 0;
        newest = counter;
    }
    EXPECT_GT(changes, kKills / 30) << "the children hardly ever finished a save";

    const std::vector<fs::path> left = temporariesIn(folder.path());
    engine::LogCapture log;
    const std::vector<fs::path> removed =
        game::removeStaleSaveTemporaries(folder.path(), std::chrono::system_clock::now());
    EXPECT_EQ(removed.size(), left.size());
    EXPECT_EQ(log.countContaining("left by an interrupted save"), static_cast<int>(left.size()));
    EXPECT_TRUE(temporariesIn(folder.path()).empty());
    const auto stored = game::readProfileFile(path);
    ASSERT_TRUE(stored) << stored.error;
    EXPECT_EQ(stored.value->PlayerGold, newest);
    std::cout << "[          ] " << kKills << " kills, " << changes << " new states seen, "
              << left.size() << " temporaries left and swept\n";
}

}  // namespace
