// game/level/Timer.cpp
#include "game/level/Timer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/MConstants.h"
#include "game/level/HudHooks.h"
#include "game/level/Level.h"
#include "game/level/LevelsManager.h"

namespace game {

namespace {

using Mode = MConstants::GAME_MODES;

// At least two digits, the sign before them: -5 is "-05".
std::string twoDigits(long value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%s%02ld", value < 0 ? "-" : "", std::labs(value));
    return buffer;
}

bool countsDownIn(Mode mode) {
    return mode == Mode::MODERN || mode == Mode::AMU || mode == Mode::CLIMBING ||
           mode == Mode::AMUSEMENTPARKING;
}

}  // namespace

std::string clockText(float seconds) {
    const auto minutes = static_cast<long>(seconds / 60.0f);
    const auto wholeSeconds = static_cast<long>(std::fmod(seconds, 60.0f));
    return twoDigits(minutes) + " : " + twoDigits(wholeSeconds);
}

void Timer::awake() {
    Instance = this;
}

void Timer::onDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

void Timer::resetTime() {
    time = 0.0f;
}

void Timer::start() {
    // Nothing has elapsed yet: the run starts at GO, so a 45 s limit reads "00 : 45" until then.
    time = 0.0f;
    if (MConstants::CurrentGameMode != Mode::DRAW_N_PLAY) {
        const Level* level =
            LevelsManager::instance ? LevelsManager::instance->levelInPlay() : nullptr;
        if (level) {
            tempTime = level->time - time;
        } else {
            engine::Log::warn("Timer: no level in play; the clock shows " + clockText(tempTime));
        }
    }
    show();
}

void Timer::fixedUpdate() {
    // A drawn track has no level holder; its clock counts up all the same.
    if (!LevelsManager::instance && MConstants::CurrentGameMode != Mode::DRAW_N_PLAY) {
        return;
    }
    if (m_stopped || MConstants::isGameOver || !MConstants::isGameStarted) {
        return;
    }
    time += engine::Time::fixedDeltaTime();
    const Level* level = LevelsManager::instance ? LevelsManager::instance->levelInPlay() : nullptr;
    // A number naming no level of the scene is played as an untimed level.
    if (level && level->isTimedMission && countsDownIn(MConstants::CurrentGameMode)) {
        tempTime = level->time - time;
        if (tempTime <= 0.0f) {
            tempTime = 0.0f;
            MConstants::isPlayerWin = level->isSurvivalMission;  // a survival level is outlasted
            // The HUD sets isGameOver, so the end is reported once.
            if (HudHooks* hud = HudHooks::instance) {
                if (!level->isSurvivalMission) {
                    hud->noteLossCause(LossCause::TIME_UP);
                }
                hud->GameOver();
            }
        }
    } else {
        tempTime = time;
    }
    show();
}

void Timer::show() {
    if (timerLabel) {
        timerLabel->text = clockText(tempTime);
    }
}

}  // namespace game
