// engine/ui/SpriteLibrary.h
// The interface's pictures, painted by code the first time any is asked for, by name: white
// shapes with soft grey details, so an Image's colour tints them. Sliced ones ("Panel", "Bar")
// carry borders for 9-slicing. All share one atlas image, with "White", the block plain
// rectangles are drawn with, so neighbouring widgets cost the renderer one draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteLibrary {
public:
    /// The sprite named `name`; nullptr and a warning when there is none.
    static std::shared_ptr<const Sprite> get(std::string_view name);
    /// The opaque white block of the atlas: what an Image without a sprite draws with.
    static const std::shared_ptr<const Sprite>& white();
    static bool has(std::string_view name);
    /// Every name, sorted.
    static std::vector<std::string> names();
    /// Adds or replaces a sprite the game paints itself.
    static void add(std::shared_ptr<const Sprite> sprite);
};

}  // namespace engine
