// scenes/common/SettingRows.h
// The rows of a settings popup, shared by the menu's and the level's: a caption with a switch, a
// volume slider with its percentage, or a choice stepped with "<" and ">" under its caption.
// Every control is a button, toggle or slider, so the mouse, the keyboard and a pad reach it.
#pragma once

#include "scenes/common/UiKit.h"

namespace engine {
class Slider;
}

namespace scenes::ui {

// Every row is `width` wide with its top centre at `position` from the card's top centre.

/// A caption and a switch at the row's right.
engine::Toggle& switchRow(SceneObject& card, const std::string& name, const std::string& caption,
                          vec2 position, float width);

/// A caption, a slider from 0 to 1 and its value as a percentage; `Left` and `Right` step it.
engine::Slider& volumeRow(SceneObject& card, const std::string& name, const std::string& caption,
                          vec2 position, float width);

struct StepperParts {
    Text* value = nullptr;  ///< the name of the choice, written by the popup's component
    Button* previous = nullptr;
    Button* next = nullptr;
};

/// A taller row: the caption above, "<", the choice's name and ">" below it.
StepperParts stepperRow(SceneObject& card, const std::string& name, const std::string& caption,
                        vec2 position, float width, const Clicks& clicks);

}  // namespace scenes::ui
