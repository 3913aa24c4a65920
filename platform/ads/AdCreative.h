// platform/ads/AdCreative.h
// What the local network may advertise: one of the studio's games, by name and colours. The game
// hands the list over (the network reads no game data itself); an ad picks one at random.
#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace platform {

struct AdCreative {
    std::string title;    ///< "Truck Park"
    std::string tagline;  ///< a line under the title
    glm::vec4 primary{0.2f, 0.4f, 0.8f, 1.0f};
    glm::vec4 secondary{0.95f, 0.75f, 0.2f, 1.0f};
};

}  // namespace platform
