// game/ui/MenuHelpers.h
// Small steps every menu screen and popup takes: showing an optional part, writing a number into
// an optional label, finding a vehicle or environment record by its number, and reaching the
// profile and saving it when an owner exists.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerDataController.h"
#include "game/core/ProfileList.h"

namespace game {

/// Shows or hides `object` if it is set.
inline void setShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->setActive(shown);
    }
}

/// Writes `value` as a decimal integer into `label` if it is set.
inline void setLabel(const engine::Ref<engine::Text>& label, std::int32_t value) {
    if (label) {
        label->text = std::to_string(value);
    }
}

/// The record of a 1-based vehicle or environment number (at position number - 1), or none.
template <class T>
T* recordAt(ProfileList<T>& list, std::int32_t number) {
    if (number < 1 || static_cast<std::size_t>(number) > list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(number) - 1];
}

template <class T>
const T* recordAt(const ProfileList<T>& list, std::int32_t number) {
    return recordAt(const_cast<ProfileList<T>&>(list), number);  // the lookup changes nothing
}

/// The live profile, or none in a scene or test without its owner.
inline PlayerDataSerializeable* liveProfile() {
    auto* controller = PlayerDataController::Instance;
    return controller ? &controller->playerData : nullptr;
}

/// Saves the profile if its owner exists.
inline void saveProfile() {
    if (auto* controller = PlayerDataController::Instance) {
        controller->Save();
    }
}

}  // namespace game
