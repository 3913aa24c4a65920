// engine/ui/SpriteLibrary.cpp
// [SECTION] The atlas
// [SECTION] The library
#include "engine/ui/SpriteLibrary.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/ui/SpritePainter.h"

namespace engine {

namespace {

// [SECTION] The atlas

constexpr int kAtlasWidth = 1024;  // px
constexpr int kPadding = 2;        // px of clear atlas between pictures

struct Place {
    int x, y;
};

constexpr const char* kSharedAtlas = "Sprites";

// Paints every recipe, and the white block when the atlas has one, into the atlas's pixels at
// their places.
void paintInto(std::span<std::uint8_t> pixels, const std::vector<SpriteRecipe>& recipes,
               const std::vector<Place>& places, std::optional<Place> white, int whiteBlock) {
    const auto blit = [&](const UiImage& from, Place at) {
        const auto src = from.pixels();
        for (int row = 0; row < from.height(); ++row) {
            std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(row) * from.width() * 4,
                        from.width() * 4,
                        pixels.begin() +
                            (static_cast<std::ptrdiff_t>(at.y + row) * kAtlasWidth + at.x) * 4);
        }
    };
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        SpritePainter painter(recipes[i].width, recipes[i].height);
        recipes[i].paint(painter);
        blit(*painter.finish(recipes[i].name), places[i]);
    }
    if (white) {
        SpritePainter block(whiteBlock, whiteBlock);
        block.fill([](glm::vec2) { return -1.0f; }, glm::vec4(1.0f));
        blit(*block.finish("White"), *white);
    }
}

// Every painted picture of one atlas, and in the shared one a small white block for plain
// rectangles: widgets drawn one after another then share a texture and the renderer draws them in
// one go. The places come from the recipes' sizes; the pictures are painted when the atlas's
// pixels are first needed.
std::vector<std::shared_ptr<const Sprite>> packIntoAtlas(const std::string& name,
                                                         const std::vector<SpriteRecipe>& recipes,
                                                         bool withWhite) {
    std::vector<Place> places;
    int x = kPadding;
    int y = kPadding;
    int rowHeight = 0;
    const auto place = [&](int w, int h) {
        if (x + w + kPadding > kAtlasWidth) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        const Place at{x, y};
        x += w + kPadding;
        rowHeight = std::max(rowHeight, h);
        return at;
    };
    std::vector<glm::vec2> sizes;  // px, as a painter of the recipe's size finishes it
    for (const SpriteRecipe& recipe : recipes) {
        const int w = std::max(recipe.width, 1);
        const int h = std::max(recipe.height, 1);
        sizes.emplace_back(w, h);
        places.push_back(place(w, h));
    }
    constexpr int kWhiteBlock = 4;  // px; only its inner 2 x 2 is sampled
    std::optional<Place> white;
    if (withWhite) {
        white = place(kWhiteBlock, kWhiteBlock);
    }
    int height = 1;
    while (height < y + rowHeight + kPadding) {
        height *= 2;
    }
    auto atlas = UiImage::painted(kAtlasWidth, height, name,
                                  [recipes, places, white](std::span<std::uint8_t> pixels) {
                                      paintInto(pixels, recipes, places, white, kWhiteBlock);
                                  });
    const glm::vec2 atlasSize(kAtlasWidth, height);
    std::vector<std::shared_ptr<const Sprite>> out;
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = recipes[i].name;
        sprite->size = sizes[i];
        sprite->border = recipes[i].border;
        sprite->texture = atlas;
        sprite->uvMin = glm::vec2(places[i].x, places[i].y) / atlasSize;
        sprite->uvMax = (glm::vec2(places[i].x, places[i].y) + sprite->size) / atlasSize;
        out.push_back(std::move(sprite));
    }
    if (white) {
        auto whiteSprite = std::make_shared<Sprite>();
        whiteSprite->name = "White";
        whiteSprite->texture = atlas;
        whiteSprite->uvMin = (glm::vec2(white->x, white->y) + 1.0f) / atlasSize;
        whiteSprite->uvMax = (glm::vec2(white->x, white->y) + 3.0f) / atlasSize;
        whiteSprite->size = glm::vec2(2.0f);
        out.push_back(std::move(whiteSprite));
    }
    return out;
}

// [SECTION] The library

using SpriteMap = std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>;

// Every name is either a recipe of the atlas or a sprite added whole, never both: the latest
// registration of a name wins.
struct PaintedRecipe {
    SpriteRecipe recipe;
    std::string atlas;  // empty: the shared atlas
};

struct Library {
    std::vector<PaintedRecipe> recipes;  // in atlas order
    SpriteMap added;
    SpriteMap sprites;  // the painted atlas and the added ones, once painted
    std::shared_ptr<const Sprite> white;
    bool stale = true;
};

Library& registry() {
    static Library s_library;
    return s_library;
}

void paintAtlas(Library& library) {
    library.sprites = library.added;
    std::vector<std::string> atlases{""};  // the shared one first, even when it holds no recipe
    for (const PaintedRecipe& entry : library.recipes) {
        if (std::find(atlases.begin(), atlases.end(), entry.atlas) == atlases.end()) {
            atlases.push_back(entry.atlas);
        }
    }
    for (const std::string& atlas : atlases) {
        std::vector<SpriteRecipe> recipes;
        for (const PaintedRecipe& entry : library.recipes) {
            if (entry.atlas == atlas) {
                recipes.push_back(entry.recipe);
            }
        }
        const bool shared = atlas.empty();
        for (auto& sprite : packIntoAtlas(shared ? kSharedAtlas : atlas, recipes, shared)) {
            library.sprites[sprite->name] = std::move(sprite);
        }
    }
    library.white = library.sprites.at("White");
    library.stale = false;
}

bool sameRecipe(const SpriteRecipe& a, const SpriteRecipe& b) {
    return a.width == b.width && a.height == b.height && a.border == b.border && a.paint == b.paint;
}

Library& painted() {
    Library& library = registry();
    if (library.stale) {
        paintAtlas(library);
    }
    return library;
}

}  // namespace

std::shared_ptr<const Sprite> SpriteLibrary::get(std::string_view name) {
    const SpriteMap& sprites = painted().sprites;
    if (auto it = sprites.find(name); it != sprites.end()) {
        return it->second;
    }
    Log::warn("SpriteLibrary: no sprite named \"" + std::string(name) + "\"");
    return nullptr;
}

const std::shared_ptr<const Sprite>& SpriteLibrary::white() {
    return painted().white;
}

bool SpriteLibrary::has(std::string_view name) {
    return painted().sprites.contains(name);
}

std::vector<std::string> SpriteLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : painted().sprites) {
        out.push_back(name);
    }
    return out;
}

void SpriteLibrary::addPainted(std::span<const SpriteRecipe> recipes, std::string_view atlas) {
    Library& library = registry();
    for (const SpriteRecipe& recipe : recipes) {
        if (const auto added = library.added.find(std::string_view(recipe.name));
            added != library.added.end()) {
            library.added.erase(added);
            library.stale = true;
        }
        const auto same = std::find_if(
            library.recipes.begin(), library.recipes.end(),
            [&](const auto& r) { return std::string_view(r.recipe.name) == recipe.name; });
        if (same == library.recipes.end()) {
            library.recipes.push_back({recipe, std::string(atlas)});
            library.stale = true;
        } else if (!sameRecipe(same->recipe, recipe) || same->atlas != atlas) {
            *same = {recipe, std::string(atlas)};
            library.stale = true;
        }
    }
}

void SpriteLibrary::add(std::shared_ptr<const Sprite> sprite) {
    if (!sprite || !sprite->texture) {
        Log::warn("SpriteLibrary: ignored a sprite without a picture");
        return;
    }
    Library& library = registry();
    const auto recipe = std::find_if(
        library.recipes.begin(), library.recipes.end(),
        [&](const auto& r) { return std::string_view(r.recipe.name) == sprite->name; });
    if (recipe != library.recipes.end()) {
        library.recipes.erase(recipe);
        library.stale = true;
    }
    if (!library.stale) {
        library.sprites[sprite->name] = sprite;
    }
    library.added[sprite->name] = std::move(sprite);
}

void SpriteLibrary::paintAhead() {
    static std::jthread worker;  // joined when the program ends
    if (worker.joinable()) {
        return;
    }
    worker = std::jthread([atlas = white()->texture] { atlas->paint(); });
}

}  // namespace engine
