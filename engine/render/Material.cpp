// engine/render/Material.cpp
#include "engine/render/Material.h"

#include "engine/render/Texture.h"

namespace engine {

// Keeps the switched-on keywords in a set, so enabling one twice changes nothing and emission is
// looked up on each call.
Material::Material(std::string materialName) : name(std::move(materialName)) {}

void Material::enableKeyword(std::string_view keyword) {
    m_keywords.emplace(keyword);
}

void Material::disableKeyword(std::string_view keyword) {
    // Erasing by string_view directly needs C++23, so the iterator from find is erased.
    if (auto it = m_keywords.find(keyword); it != m_keywords.end()) {
        m_keywords.erase(it);
    }
}

bool Material::isKeywordEnabled(std::string_view keyword) const {
    return m_keywords.find(keyword) != m_keywords.end();
}

bool Material::emissionEnabled() const {
    return isKeywordEnabled("_EMISSION") || isKeywordEnabled("_Emission");
}

}  // namespace engine
