// engine/ui/UiDrawBuilder.cpp
#include "engine/ui/UiDrawBuilder.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {

// Walks the laid-out nodes in their order and lets each active graphic append its triangles to the
// list, so later nodes end up on top.
void UiDrawBuilder::build(const UiLayout& layout, UiDrawList& out) {
    out.clear();
    out.windowSize = layout.windowSize();
    UiMeshBuilder mesh(out);
    for (const UiNode& node : layout.nodes()) {
        if (node.clip.width <= 0 || node.clip.height <= 0) {
            continue;  // masked away entirely
        }
        bool begun = false;
        for (Graphic* graphic : layout.graphicsOf(node)) {
            if (!graphic->isActiveAndEnabled()) {
                continue;
            }
            // The mesh is given the node's frame and clip at its first active graphic; a node
            // without one never calls begin.
            if (!begun) {
                mesh.begin(node.geometry, node.clip);
                begun = true;
            }
            graphic->populate(mesh, node.geometry.canvasScale);
        }
    }
}

}  // namespace engine
