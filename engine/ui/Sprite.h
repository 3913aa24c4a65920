// engine/ui/Sprite.h
// A picture for an Image: a region of a UiImage, with the borders that stay unstretched when the
// image is drawn sliced (rounded panels, bars).
#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/UiImage.h"

namespace engine {

struct Sprite {
    std::string name;
    std::shared_ptr<UiImage> texture;
    glm::vec2 uvMin{0.0f};  ///< top left of the region in the texture, 0 to 1
    glm::vec2 uvMax{1.0f};  ///< bottom right of the region in the texture, 0 to 1
    glm::vec2 size{0.0f};   ///< px of the region
    /// px kept unstretched when sliced: left, bottom, right, top.
    glm::vec4 border{0.0f};

    /// A sprite covering the whole of `texture`.
    static std::shared_ptr<const Sprite> whole(std::string name, std::shared_ptr<UiImage> texture,
                                               glm::vec4 border = glm::vec4(0.0f));
};

}  // namespace engine
