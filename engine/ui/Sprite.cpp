// engine/ui/Sprite.cpp
#include "engine/ui/Sprite.h"

namespace engine {

// Wraps a whole texture as a sprite, leaving the uvs at their 0 to 1 defaults. The texture must
// not be null, and its size is read before the pointer is moved.
std::shared_ptr<const Sprite> Sprite::whole(std::string name, std::shared_ptr<UiImage> texture,
                                            glm::vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->size = glm::vec2(texture->width(), texture->height());
    sprite->texture = std::move(texture);
    sprite->border = border;
    return sprite;
}

}  // namespace engine
