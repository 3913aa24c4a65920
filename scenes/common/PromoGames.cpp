// scenes/common/PromoGames.cpp
#include "scenes/common/PromoGames.h"

#include <cctype>

namespace scenes {

// Cuts the package out of a store link and a title out of the package; a link without "id=" counts
// as the package itself.
std::string packageOf(const std::string& link) {
    const std::size_t at = link.find("id=");
    return at == std::string::npos ? link : link.substr(at + 3);
}

std::string gameTitle(const std::string& package) {
    // Without a dot rfind returns npos, and adding 1 wraps it to 0, so the whole text becomes the
    // name.
    std::string name = package.substr(package.rfind('.') + 1);
    if (!name.empty()) {
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    }
    return name;
}

}  // namespace scenes
