// engine/ui/Image.h
// A picture or a plain coloured rectangle: drawn whole, 9-sliced (corners kept, middle
// stretched), or filled part way by fillAmount (progress bars, timers, the loading bar).
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image final : public Graphic {
public:
    enum class Type { SIMPLE, SLICED, FILLED };
    enum class FillMethod { HORIZONTAL, VERTICAL, RADIAL_360 };
    /// HORIZONTAL: LEFT or RIGHT. VERTICAL: BOTTOM or TOP. RADIAL_360: where the sweep starts.
    enum class FillOrigin { LEFT, RIGHT, BOTTOM, TOP };

    std::shared_ptr<const Sprite> sprite;  ///< none: a plain rectangle of `color`
    Type type = Type::SIMPLE;
    FillMethod fillMethod = FillMethod::HORIZONTAL;
    FillOrigin fillOrigin = FillOrigin::LEFT;
    float fillAmount = 1.0f;      ///< 0 to 1 of the picture shown, FILLED only
    bool fillClockwise = true;    ///< RADIAL_360 only
    bool preserveAspect = false;  ///< SIMPLE and FILLED: fit the sprite's shape inside the rect
    /// SLICED and linear FILLED: sprite px per canvas unit of the borders; 2 draws corners half
    /// as large.
    float pixelsPerUnitMultiplier = 1.0f;

    /// Sets the sprite by its name in the SpriteLibrary (warns and clears it if unknown).
    void setSprite(std::string_view name);

private:
    void populate(UiMeshBuilder& mesh, float canvasScale) override;
    /// The nine-slice grid of [min, max], only the part inside [shownMin, shownMax]: a panel
    /// passes its whole rectangle, a linear fill the share it shows, so a bar with round ends
    /// keeps them at every length instead of stretching them.
    void populateSliced(UiMeshBuilder& mesh, const Sprite& picture, glm::vec2 min, glm::vec2 max,
                        glm::vec2 shownMin, glm::vec2 shownMax, const glm::vec4& drawn) const;
    void populateFilled(UiMeshBuilder& mesh, const Sprite& picture, glm::vec2 min, glm::vec2 max,
                        const glm::vec4& drawn) const;
};

}  // namespace engine
