// game/core/MConstants.h
// The class-wide game state every scene shares: what the menus ask a level scene to play, how
// the running level stands, how it ended. Values are the program-start values; the components
// that own each field reset it as the game goes, and resetToProgramStart() puts all back at once.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class MConstants {
public:
    enum class GAME_MODES : std::int32_t {
        MODERN = 0,
        AMU = 1,
        CLIMBING = 2,
        AMUSEMENTPARKING = 3,
        DRAW_N_PLAY = 4,
    };

    enum class GOODS_TYPES : std::int32_t {
        CEMENT_GOODS = 0,
        HEYSACK_GOODS = 1,
        PLASTIC_GOODS = 2,
        WOOD_GOODS = 3,
        TREE_GOODS = 4,
        BOX_GOODS = 5,
        SACK_GOODS = 6,
    };

    enum class LVL_ENV : std::int32_t {
        SUMMER_04 = 0,
        SUMMER_05 = 1,
        WINTER_04 = 2,
        WINTER_05 = 3,
        AUTOMN_04 = 4,
        AUTOMN_05 = 5,
    };

    MConstants() = delete;  // class-wide state only

    static inline std::int32_t CurrentLevelNumber = 15;  ///< 1-based, within CurrentGameMode
    static inline std::int32_t MaxLevelsInPage = 25;
    static inline bool isPlayerWin = false;
    static inline bool isGameOver = false;
    static inline std::string OffCityEnv = "Car_Parking";              ///< environment 1
    static inline std::string FreeModeEnv = "City_Car_Parking_Final";  ///< environment 3
    static inline std::string ClimbingModeEnv = "Climb_Parking_Env";   ///< environment 2
    static inline std::string HolidayModeEnv = "My Holiday Car 01";    ///< environment 4
    static inline std::string Env_3 = "DrawAndPlay";                   ///< environment 5
    /// The store page of the game itself: empty until the application sets it from its settings
    /// at start-up, before the first scene.
    static inline std::string RATE_US;
    static inline bool isGameStarted = false;
    static inline std::int32_t collisionCount = 0;
    static inline std::int32_t maxCollisions = 3;
    static inline bool allowCollision = true;
    /// The most levels a mode can have: MAX_LEVELS at program start, before the level files
    /// lower it to what they hold.
    static constexpr std::int32_t kMostLevels = 100;
    static inline std::int32_t MAX_LEVELS = kMostLevels;
    static inline bool ISNATIVE_AD_LOADED = false;
    static inline std::int32_t AdsCount = 0;  ///< level-end screens opened since start
    static inline bool isRetry = false;
    static inline GAME_MODES CurrentGameMode = GAME_MODES::MODERN;

    /// Gives every field above its program-start value again, so that a new run of the game
    /// (each command that plays, each level the verifier drives, each test) starts from there.
    static void resetToProgramStart();

    /// The scene of an environment number (the profile's CurrentEnvironment), read from the
    /// scene-name fields above; none for a number outside 1 to 5.
    static std::optional<std::string> sceneForEnvironment(std::int32_t environmentNumber);

    /// The environment number the main menu assigns when the player confirms this mode.
    static std::int32_t environmentForMode(GAME_MODES mode);

    /// Every mode with its member name ("MODERN", ...), in value order: the names the command
    /// line and the level files use.
    static constexpr std::array<std::pair<GAME_MODES, std::string_view>, 5> kGameModeNames{{
        {GAME_MODES::MODERN, "MODERN"},
        {GAME_MODES::AMU, "AMU"},
        {GAME_MODES::CLIMBING, "CLIMBING"},
        {GAME_MODES::AMUSEMENTPARKING, "AMUSEMENTPARKING"},
        {GAME_MODES::DRAW_N_PLAY, "DRAW_N_PLAY"},
    }};
    static std::string_view gameModeName(GAME_MODES mode);
    /// The mode of a member name, exactly as spelled; none for any other text.
    static std::optional<GAME_MODES> gameModeFromName(std::string_view name);
};

}  // namespace game
