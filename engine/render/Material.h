// engine/render/Material.h
// How a surface looks: colour, texture, emission, transparency and whether vertex colours tint
// it. Shared between renderers; emission is switched like any shader feature by its keyword
// ("_EMISSION", or "_Emission" as some of the game's code spells it).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class Texture;

enum class RenderMode {
    OPAQUE,       ///< depth-tested and written, drawn front to back
    CUTOUT,       ///< opaque, texels under alphaCutoff discarded (fences, foliage)
    TRANSPARENT,  ///< alpha-blended after the opaque pass, back to front, no depth writes
    ADDITIVE,     ///< added to what is behind (glows, sparks)
};

class Material {
public:
    explicit Material(std::string name = "Material");
    static std::shared_ptr<Material> create(std::string name = "Material") {
        return std::make_shared<Material>(std::move(name));
    }
    /// A copy with its own keywords, so one renderer's change does not reach the others.
    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    glm::vec4 color{1.0f};             ///< linear RGBA; alpha matters when not opaque
    std::shared_ptr<Texture> texture;  ///< optional; multiplies the colour
    glm::vec2 textureScale{1.0f};      ///< uv multiplier (tiling)
    glm::vec2 textureOffset{0.0f};
    glm::vec3 emissionColor{0.0f};  ///< linear, added when emission is on; may exceed 1
    RenderMode renderMode = RenderMode::OPAQUE;
    float alphaCutoff = 0.5f;  ///< CUTOUT only
    bool vertexColors = true;  ///< mesh colours (with alpha) multiply the colour
    bool lit = true;           ///< false: colour as is, no light, shadow or fog
    bool doubleSided = false;
    float smoothness = 0.3f;  ///< 0 matte .. 1 glossy highlight
    float specular = 0.25f;   ///< strength of the highlight

    void enableKeyword(std::string_view keyword);
    void disableKeyword(std::string_view keyword);
    bool isKeywordEnabled(std::string_view keyword) const;
    /// Either spelling of the emission keyword is on.
    bool emissionEnabled() const;

private:
    std::set<std::string, std::less<>> m_keywords;
};

}  // namespace engine
