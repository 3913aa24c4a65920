// engine/ui/Canvas.h
// The root of a widget tree, covering the window. Its canvas units are reference pixels: the
// canvas scales them to the window so a layout made for the reference resolution fits any window.
// Canvases are drawn in order of sortOrder (higher on top) and, on a tie, of creation. A canvas
// below another canvas's object is laid out as a plain widget of that tree.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {

class World;

class Canvas final : public Component {
public:
    ~Canvas() override;

    glm::vec2 referenceResolution{1280.0f, 720.0f};  ///< px the layout was made for
    /// 0 scales with the window's width, 1 with its height, between: a blend in log space.
    float matchWidthOrHeight = 0.5f;
    int sortOrder = 0;
    /// Never scales past what keeps the reference area, turned to the window's shape (its long
    /// side along the window's long side), wholly in view: a window much wider or narrower than
    /// the reference gets more canvas units, not a cropped layout.
    bool keepsReferenceInView = false;

    /// Window px per canvas unit for a window of `windowSize` px.
    static float scaleFor(glm::vec2 windowSize, glm::vec2 referenceResolution, float match);
    /// The largest scale at which the reference area, turned to the window's shape, fits
    /// `windowSize`.
    static float fittingScale(glm::vec2 windowSize, glm::vec2 referenceResolution);
    /// The scale this canvas lays out at in a window of `windowSize` px.
    float scaleIn(glm::vec2 windowSize) const;
    /// Of the latest layout.
    float scaleFactor() const { return m_scaleFactor; }
    /// The canvas in canvas units, of the latest layout.
    glm::vec2 size() const { return m_size; }

    /// The enabled canvases of `world` that are roots (no canvas above them), in draw order.
    static std::vector<Canvas*> rootCanvases(const World& world);

private:
    friend class UiLayout;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    float m_scaleFactor = 1.0f;
    glm::vec2 m_size{0.0f};
    std::uint64_t m_serial = 0;
};

}  // namespace engine
