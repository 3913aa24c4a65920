// engine/render/RenderStats.h
// What drawing the last frame took: the numbers a benchmark or a developer overlay shows.
#pragma once

namespace engine {

struct RenderStats {
    int cameras = 0;    ///< cameras drawn
    int drawCalls = 0;  ///< every draw of the frame: shadow map, sky, scene, particles, interface
    int shadowDrawCalls = 0;  ///< of which into the shadow map
    int triangles = 0;        ///< submitted, all passes
    int culled = 0;           ///< renderers left out by frustum or cull distance, over all cameras
    int meshUploads = 0;      ///< meshes sent to the GPU this frame (new or changed)
    int textureUploads = 0;
};

}  // namespace engine
