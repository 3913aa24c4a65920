// engine/ui/SpriteLibrary.h
// The interface's pictures by name, registered by whoever owns them. Pictures painted by code are
// registered as recipes, laid out the first time any sprite is asked for and painted when the atlas
// is first drawn (never in a headless run) or ahead on a worker, into one atlas image with
// "White", the block plain rectangles are drawn with, so neighbouring widgets cost the renderer
// one draw. A family of pictures that only some screens show may have an atlas of its own,
// painted when one of them is first drawn. Sprites painted elsewhere can be added whole.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Sprite.h"

namespace engine {

class SpritePainter;

/// How to paint one picture of the atlas.
struct SpriteRecipe {
    const char* name;
    int width;         ///< px
    int height;        ///< px
    glm::vec4 border;  ///< px kept unstretched when sliced: left, bottom, right, top
    void (*paint)(SpritePainter& painter);
};

class SpriteLibrary {
public:
    /// The sprite named `name`; nullptr and a warning when there is none.
    static std::shared_ptr<const Sprite> get(std::string_view name);
    /// The opaque white block of the atlas: what an Image without a sprite draws with.
    static const std::shared_ptr<const Sprite>& white();
    static bool has(std::string_view name);
    /// Every name, sorted.
    static std::vector<std::string> names();
    /// Registers pictures to paint into an atlas, in order: the shared one ("Sprites", with the
    /// white block) when `atlas` is empty, else the atlas of that name. Nothing is painted until
    /// the atlas is first drawn. A name registered again keeps its place and takes the new
    /// recipe and atlas; the atlases are laid out afresh on the next lookup after a registration
    /// that changed one, so registering the same table again costs nothing. Main thread.
    static void addPainted(std::span<const SpriteRecipe> recipes, std::string_view atlas = {});
    /// Adds or replaces a sprite painted outside the atlas.
    static void add(std::shared_ptr<const Sprite> sprite);
    /// Lays the atlas out now and starts painting it on a worker thread, so the first frame that
    /// draws a sprite paints nothing (or waits for the worker still at it). Once per run; later
    /// calls do nothing. An atlas changed by a later registration is painted on first need.
    /// Main thread.
    static void paintAhead();
};

}  // namespace engine
