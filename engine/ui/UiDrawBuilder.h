// engine/ui/UiDrawBuilder.h
// Turns a laid-out interface into the frame's draw list: each active graphic in draw order adds
// its triangles, clipped by the masks above it.
#pragma once

#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class UiDrawBuilder {
public:
    /// Replaces the contents of `out`.
    static void build(const UiLayout& layout, UiDrawList& out);
};

}  // namespace engine
