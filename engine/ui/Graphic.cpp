// engine/ui/Graphic.cpp
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace engine {

// Clamps colour times tint to 0 to 1 first, then lets the fade scale alpha alone.
glm::vec4 Graphic::drawnColor() const {
    glm::vec4 c = glm::clamp(color * m_tint, glm::vec4(0.0f), glm::vec4(1.0f));
    c.a *= m_fadeAlpha;
    return c;
}

}  // namespace engine
