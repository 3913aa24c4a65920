// tests/engine/ui/UiFixture.h
// A running world with input and the interface, a 1280 x 720 window and one canvas whose canvas
// units are window pixels (y up), the test pictures (TestSprites.h), plus builders for the few
// widgets a test needs.
#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/input/InputSystem.h"
#include "engine/system/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/TestSprites.h"
#include "tests/support/TestScene.h"

namespace test {

class UiFixture {
public:
    UiFixture() : ui(scene.world()) {
        registerTestSprites();
        engine::Screen::setSize(1280, 720);
        scene.world().addSystem(input);
        scene.world().addSystem(ui);
        canvasObject = &scene.addObject("Canvas");
        canvas = &canvasObject->addComponent<engine::Canvas>();
        canvas->referenceResolution = {1280.0f, 720.0f};
    }
    ~UiFixture() {
        scene.world().removeSystem(ui);
        scene.world().removeSystem(input);
        engine::Screen::setSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }

    /// A coloured image at `position` (canvas units from the parent's bottom left) of `size`.
    engine::Image& image(const std::string& name, glm::vec2 position, glm::vec2 size,
                         glm::vec4 color = glm::vec4(1.0f), engine::SceneObject* parent = nullptr) {
        auto& rt = engine::RectTransform::create(name, parent ? *parent : *canvasObject);
        rt.place({0.0f, 0.0f}, position, size);
        auto& img = rt.owner().addComponent<engine::Image>();
        img.color = color;
        return img;
    }
    /// A button with an image; counts its clicks in `clicks`.
    engine::Button& button(const std::string& name, glm::vec2 position, glm::vec2 size, int& clicks,
                           engine::SceneObject* parent = nullptr) {
        engine::Image& img = image(name, position, size, glm::vec4(1.0f), parent);
        auto& b = img.owner().addComponent<engine::Button>();
        b.onClick.add([&clicks] { ++clicks; });
        return b;
    }

    /// Window px of a canvas point (canvas units are window px here, y up).
    static glm::vec2 window(glm::vec2 canvasPoint) {
        return {canvasPoint.x, 720.0f - canvasPoint.y};
    }

    TestScene scene;
    engine::InputSystem input;
    engine::UiSystem ui;
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

/// Index of the first vertex drawn with this straight-alpha colour, or -1: where in the draw
/// order a widget of a unique colour was drawn.
inline int firstVertexWithColor(const engine::UiDrawList& list, glm::vec4 straight) {
    const glm::vec4 premultiplied(glm::vec3(straight) * straight.a, straight.a);
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
        if (glm::all(glm::lessThan(glm::abs(list.vertices[i].color - premultiplied),
                                   glm::vec4(1e-4f)))) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace test
