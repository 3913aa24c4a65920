// engine/render/GlRenderer.cpp
// [SECTION] Shaders
// [SECTION] GPU resources
// [SECTION] Shadow map
// [SECTION] Cameras
// [SECTION] Particles
// [SECTION] Interface
// [SECTION] Warming up
// [SECTION] Offscreen pictures
#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MipChain.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// [SECTION] Shaders

constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in mat4 aModel;         // per instance
layout(location = 9) in mat3 aNormalMatrix;  // per instance
layout(location = 12) in vec4 aMaterialColor;  // per instance: the material's colour
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uUvTransform;   // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vMaterialColor;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    vMaterialColor = aMaterialColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vShadow = uLightViewProjection * world;
    gl_Position = uViewProjection * world;
}
)";

// Colours come in sRGB and are lit in linear light; the result goes back to sRGB. Compiled with
// CHEAP_LIGHT defined on a software rasteriser: no rim reflection.
constexpr const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vMaterialColor;
in vec2 vUv;
in vec4 vShadow;
uniform sampler2D uTexture;
uniform int uHasTexture;
uniform int uVertexColors;
uniform int uLit;
uniform int uCutout;
uniform float uAlphaCutoff;
uniform int uEmission;
uniform vec3 uEmissionColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform float uSmoothness;
uniform float uSpecular;
uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform int uShadowRadius;
uniform float uShadowStrength;
uniform float uShadowBias;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;   // start, end, density
out vec4 fragColor;

vec3 toLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }

float shadowVisibility(vec3 n, vec3 toLight) {
    if (uShadows == 0) {
        return 1.0;
    }
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) {
        return 1.0;
    }
    float slope = 1.0 - clamp(dot(n, toLight), 0.0, 1.0);
    float ref = p.z - uShadowBias * (1.0 + 3.0 * slope);
    float sum = 0.0;
    float taps = 0.0;
    for (int y = -uShadowRadius; y <= uShadowRadius; ++y) {
        for (int x = -uShadowRadius; x <= uShadowRadius; ++x) {
            sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * uShadowTexel, ref));
            taps += 1.0;
        }
    }
    // Fade out towards the edge of the shadowed area instead of ending in a line.
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) * 20.0, 0.0, 1.0);
    return mix(1.0, sum / taps, fade);
}

void main() {
    vec4 base = vec4(toLinear(vMaterialColor.rgb), vMaterialColor.a);
    if (uVertexColors == 1) {
        base *= vec4(toLinear(vColor.rgb), vColor.a);
    }
    if (uHasTexture == 1) {
        base *= texture(uTexture, vUv);
    }
    if (uCutout == 1 && base.a < uAlphaCutoff) {
        discard;
    }
    vec3 color = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) {
            n = -n;
        }
        vec3 toLight = -uLightDirection;
        float diffuse = max(dot(n, toLight), 0.0);
        float visible = mix(1.0, shadowVisibility(n, toLight), uShadowStrength);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 view = normalize(uCameraPosition - vWorld);
        vec3 halfway = normalize(toLight + view);
        float shininess = mix(8.0, 160.0, uSmoothness);
        float highlight = pow(max(dot(n, halfway), 0.0), shininess) * uSpecular * diffuse;
        color = base.rgb * (ambient + uLightColor * diffuse * visible) +
                uLightColor * highlight * visible;
#ifndef CHEAP_LIGHT
        // A little sky reflection at grazing angles keeps glossy paint from looking flat.
        color += uAmbientSky * pow(1.0 - max(dot(n, view), 0.0), 4.0) * uSmoothness * 0.25;
#endif
    }
    if (uEmission == 1) {
        color += uEmissionColor;
    }
    if (uFogMode != 0) {
        float d = length(vWorld - uCameraPosition);
        float keep = uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0)
                                   : exp(-pow(uFogParams.z * d, 2.0));
        color = mix(toLinear(uFogColor), color, keep);
    }
    fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
)";

// Reads the position and the model matrix from the same locations as the lit shader (0 and 5), so
// a mesh's one vertex array serves both the shadow pass and the camera pass.
constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 5) in mat4 aModel;  // per instance
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Empty because the shadow framebuffer has no colour attachment: the rasteriser writes the depth
// by itself. No alpha is tested here, so a CUTOUT material casts the shadow of its whole
// triangles.
constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// The sky: one triangle over the view, the direction of each pixel into a gradient and a sun.
constexpr const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Takes each pixel back to a point on the far plane and uses the direction from the eye to it. At
// dir.y = 0 both branches of the gradient give uHorizon, so the two halves meet without a seam.
// The sun is a sum of three powers of the same cosine, from a tight disc (900) to a wide haze (4).
// The sky colours are used as given, without the lit shader's conversion to linear light.
constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;
uniform float uSunGlow;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.55))
                          : mix(uHorizon, uGround, pow(-dir.y, 0.35));
    float s = max(dot(dir, uSunDirection), 0.0);
    c += uSunColor * uSunGlow * (pow(s, 900.0) * 1.2 + pow(s, 24.0) * 0.18 + pow(s, 4.0) * 0.06);
    fragColor = vec4(c, 1.0);
}
)";

// There is no model matrix: drawParticles builds the quads on the CPU, already in world space and
// facing the camera.
constexpr const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Unlit: the texture times the particle's colour. The fog factor is the same formula as in
// kLitFragment, and a change to one has to be made in both or particles will stand out from the
// scene behind them. In linear mode with start 20 and end 120, a fragment 70 m away keeps (120 -
// 70) / 100 = half its colour. The fog colour is mixed in as stored here, whereas the lit shader
// converts it first because it mixes in linear light.
constexpr const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (uFogMode != 0) {
        float d = length(vWorld - uCameraPosition);
        float keep = uFogMode == 1 ? clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-3), 0.0, 1.0)
                                   : exp(-pow(uFogParams.z * d, 2.0));
        c.rgb = mix(uFogColor, c.rgb, keep);
    }
    fragColor = c;
}
)";

// Positions are in window pixels from the top-left corner, and y is turned over for OpenGL: in a
// window 600 px high, y = 0 goes to 1 (the top) and y = 600 to -1.
constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uWindowSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uWindowSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uWindowSize.y * 2.0, 0.0, 1.0);
}
)";

// drawUi blends with a source factor of GL_ONE, so this product must already have its colour
// multiplied by its alpha. That holds when both the image and the vertex colours come in that
// form.
constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// The scene drawn smaller offscreen, scaled up into the window: one triangle over the view.
// glBlitFramebuffer would do it too, but a software rasteriser builds a pipeline of its own for
// a scaled blit the first time, longer than the frame.
constexpr const char* kPresentVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vUv = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is written as 1 so that whatever the scene's blending left in the texture's alpha does not
// reach the window.
constexpr const char* kPresentFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uScene, vUv).rgb, 1.0); }
)";

// Returns the shader's handle even when compiling fails: the error goes to the log, link carries
// on and logs its own failure too, and nothing is thrown.
GLuint compile(GLenum type, const char* source, const char* name) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::error(std::string("GlRenderer: shader ") + name + " does not compile: " + log);
    }
    return shader;
}

GLuint link(const char* vertex, const char* fragment, const char* name) {
    const GLuint program = glCreateProgram();
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, name);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, name);
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader just marks it: OpenGL keeps it until the program it is attached
    // to is deleted, so the program owns both from here on.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::error(std::string("GlRenderer: shader ") + name + " does not link: " + log);
    }
    return program;
}

// Uniform locations looked up once per program.
/// A shader program, compiled and linked the first time it is used: a frame that draws only the
/// interface (the splash's first) waits for no other program.
class Program {
public:
    // Keeps the sources and does no compiling; id() does that on first use. The earlier program
    // goes first, which lets createLitProgram call this again for another quality. `name` is
    // stored as a bare pointer and must outlive the Program, as the string literals passed in do.
    void create(std::string vertex, std::string fragment, const char* name) {
        destroy();
        m_vertex = std::move(vertex);
        m_fragment = std::move(fragment);
        m_name = name;
    }
    void destroy() {
        if (m_id) {
            glDeleteProgram(m_id);
        }
        m_id = 0;
        // Locations belong to one linked program, and the next link may number them differently.
        // The sources stay, so a later id() would link again.
        m_locations.clear();
    }
    // Needs a current OpenGL context, as the first call may compile and link. Without sources it
    // returns 0.
    GLuint id() {
        if (!m_id && !m_vertex.empty()) {
            m_id = link(m_vertex.c_str(), m_fragment.c_str(), m_name);
        }
        return m_id;
    }
    // A uniform that the program lacks, or that the GLSL compiler dropped as unused, is cached as
    // -1, which glUniform calls ignore. The values set through a location go to the program in
    // use, so glUseProgram has to come before them.
    GLint operator[](const char* uniform) {
        auto it = m_locations.find(uniform);
        if (it == m_locations.end()) {
            it = m_locations.emplace(uniform, glGetUniformLocation(id(), uniform)).first;
        }
        return it->second;
    }

private:
    GLuint m_id = 0;
    std::string m_vertex, m_fragment;
    const char* m_name = "";
    std::unordered_map<std::string, GLint> m_locations;
};

// The CPU twin of the lit shader's toLinear, with the same 2.2 exponent. Light and ambient colours
// are converted here once per camera instead of once per pixel. Negative channels are clamped
// because pow has no real result for them.
glm::vec3 toLinear(const glm::vec3& c) {
    return glm::pow(glm::max(c, 0.0f), glm::vec3(2.2f));
}

// [SECTION] GPU resources

struct GpuVertex {
    // The order and sizes match shader locations 0 to 4 as uploadMesh sets them up. With glm's
    // default packed vectors this is 16 floats, 64 bytes with no padding, which matters because
    // uploadMesh hashes the raw bytes: padding would make equal meshes hash differently.
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 tangent;
    glm::vec4 color;
    glm::vec2 uv;
};

// What the GPU holds for one Mesh. The weak pointer lets the cache notice that the mesh is gone
// without keeping it alive. Version 0 means nothing has been uploaded yet, and an indexCount of 0
// means there is nothing to draw; callers of meshFor test for that.
struct GpuMesh {
    std::weak_ptr<Mesh> source;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
    /// A hash of the uploaded data: meshes built alike (every cone of a lot) have the same one
    /// and are drawn together, instanced through the first one's buffers.
    std::uint64_t contentKey = 0;
};

// Where one instance of a mesh is drawn and in what colour: alike objects differing only in
// colour (cars in their paints) are drawn together.
struct Instance {
    // pointInstances describes this layout to OpenGL through offsetof, and kLitVertex reads it at
    // locations 5 to 12. A field added here needs a location there, a pointer in pointInstances
    // and a larger kInstanceLocations.
    glm::mat4 model;
    glm::mat3 normalMatrix;
    glm::vec4 color;
};
constexpr GLuint kInstanceModelLocation = 5;   // 4 columns
constexpr GLuint kInstanceNormalLocation = 9;  // 3 columns
constexpr GLuint kInstanceColorLocation = 12;
// 4 + 3 + 1 locations, running without a gap from 5 to 12: uploadMesh enables them in one loop
// starting at kInstanceModelLocation.
constexpr GLuint kInstanceLocations = 8;

// Takes the running hash as a parameter so that calls can be chained: uploadMesh hashes the
// vertices, then passes the result in as the start for the indices. A size of 0 returns the hash
// unchanged.
std::uint64_t hashBytes(const void* data, std::size_t size, std::uint64_t hash) {
    // FNV-1a, 64 bits.
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

struct GpuTexture {
    // Typed as const void so that one struct serves both Texture and UiImage: the cache just asks
    // whether the source has expired and does not read through it.
    std::weak_ptr<const void> source;
    std::uint64_t version = 0;
    GLuint id = 0;
};

struct ParticleVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

// One renderer's draw for a camera, with what sorting and batching need.
struct DrawItem {
    // The pointers are borrowed for the length of one drawCamera. `mesh` points into
    // State::meshes, whose entries stay where they are when others are added, so uploading a
    // further mesh while gathering does not spoil the items already listed.
    const Material* material;
    const GpuMesh* mesh;
    glm::mat4 model;
    float distance;
    bool receiveShadows;
    bool mirrored;  ///< a mirroring scale turns the winding inside out
};

// What a material's draw depends on but its colour (drawn per instance), in an order that is the
// same from run to run (material addresses are not): equal for materials that look alike, so
// their objects batch together.
auto lookKey(const Material& m) {
    // Every material property that setMaterial reads must be here, or objects that differ in it
    // would be merged and drawn with the first one's value. The colour stays out because it
    // travels in Instance. A texture id of 0 stands for no texture.
    return std::make_tuple(static_cast<int>(m.renderMode), m.doubleSided, m.lit, m.vertexColors,
                           m.texture ? m.texture->id() : 0, m.emissionEnabled(), m.emissionColor.r,
                           m.emissionColor.g, m.emissionColor.b, m.smoothness, m.specular,
                           m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y,
                           m.alphaCutoff);
}

using LookKey = decltype(lookKey(std::declval<const Material&>()));

// The address test spares building two tuples in the common case of a shared material; sorting
// calls this for many pairs.
bool sameLook(const Material& a, const Material& b) {
    return &a == &b || lookKey(a) == lookKey(b);
}

// Compares hashes and index counts, not the data itself, so two separate Mesh objects built alike
// count as one and are drawn from the first one's buffers.
bool sameMesh(const GpuMesh& a, const GpuMesh& b) {
    return &a == &b || (a.contentKey == b.contentKey && a.indexCount == b.indexCount);
}

// Opaque draws by look, then mesh, then near first; ties keep the registry's order.
bool drawsBefore(const DrawItem& a, const DrawItem& b) {
    // Everything that batchesWith compares is ordered ahead of the distance, so items that can
    // share a draw end up side by side. Putting the distance earlier would still draw correctly
    // but would break up the runs and multiply the draw calls.
    if (!sameLook(*a.material, *b.material)) {
        return lookKey(*a.material) < lookKey(*b.material);
    }
    if (a.mesh->contentKey != b.mesh->contentKey) {
        return a.mesh->contentKey < b.mesh->contentKey;
    }
    if (a.receiveShadows != b.receiveShadows || a.mirrored != b.mirrored) {
        return std::tie(a.receiveShadows, a.mirrored) < std::tie(b.receiveShadows, b.mirrored);
    }
    // Near first lets the depth test reject hidden pixels of the later instances before they are
    // shaded.
    return a.distance < b.distance;  // colours mixed: one draw whatever their order
}

// drawItems asks this of neighbours in its list. For transparent items, sorted by distance, alike
// objects with a different one between them therefore stay separate draws and the far-to-near
// order holds.
bool batchesWith(const DrawItem& a, const DrawItem& b) {
    return sameLook(*a.material, *b.material) && sameMesh(*a.mesh, *b.mesh) &&
           a.receiveShadows == b.receiveShadows && a.mirrored == b.mirrored;
}

// A point p is inside when dot(n, p) + d >= 0. As n has unit length, that value is the distance
// from the plane in world units.
struct Plane {
    glm::vec3 n;
    float d;
};

// A point is in view when -w <= x <= w, and likewise for y and z. Each inequality is a plane made
// of two rows: w + x >= 0 gives r3 + r0, and w - x >= 0 gives r3 - r0. glm stores columns, so row
// i is picked as m[column][i]. The same function serves the camera's view and the light's box.
std::array<Plane, 6> frustumPlanes(const glm::mat4& m) {
    // Rows of the view-projection give the planes (Gribb and Hartmann).
    const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
    const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes{};
    for (int i = 0; i < 6; ++i) {
        // Dividing all four numbers by the normal's length turns the result into a true distance,
        // which sphereVisible needs to compare it with a radius.
        const float len = glm::length(glm::vec3(raw[i]));
        planes[i] = {glm::vec3(raw[i]) / len, raw[i].w / len};
    }
    return planes;
}

// With r = 2, a centre 3 units outside a plane is rejected and one 1.5 units outside is kept. The
// test errs on the side of drawing: a sphere just beyond a corner can pass all six planes and
// still be out of sight, which costs a draw but loses nothing visible.
bool sphereVisible(const std::array<Plane, 6>& planes, const glm::vec3& c, float r) {
    for (const Plane& p : planes) {
        if (glm::dot(p.n, c) + p.d < -r) {
            return false;
        }
    }
    return true;
}

// The lengths of the first three columns are the scales along the object's axes. The largest keeps
// a bounding sphere big enough under uneven scaling: a radius of 2 scaled by (1, 3, 1) becomes 6.
float maxScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The registry's lists are not split by world, so the loops over them in this renderer filter with
// this first.
bool belongsTo(const Component& c, const World& world) {
    return &c.owner().world() == &world;
}

/// A float attribute: its component count and its offset in the vertex.
struct FloatAttribute {
    GLint components;
    std::size_t offset;
};

/// A vertex array over one vertex and one index buffer, refilled every frame (particles, the
/// interface); attribute i of the list is shader location i.
void createStreamedVertexArray(GLuint& vao, GLuint& vbo, GLuint& ebo, std::size_t stride,
                               std::initializer_list<FloatAttribute> attributes) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    // The vertex array has to be bound before the buffers: it records the index buffer binding,
    // and each glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at that moment.
    // Later refills of the same buffers then need no new pointers. The array is left bound for the
    // caller to release.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    GLuint location = 0;
    for (const FloatAttribute& a : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, a.components, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<void*>(a.offset));
        ++location;
    }
}

/// Uploads one level of the bound sRGB texture. Our images list rows from the top; OpenGL's first
/// row is v = 0, the bottom.
void uploadSrgbLevel(GLint level, const RgbaImage& image) {
    // Copies the rows in reverse: in an image 4 rows high, row 0 of the upload is image row 3. The
    // sRGB format makes the sampler return linear colour, which is why the lit shader converts
    // material and vertex colours but not the texture's.
    std::vector<std::uint8_t> flipped(image.pixels.size());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(&image.pixels[static_cast<std::size_t>(image.height - 1 - y) * row], row,
                    &flipped[static_cast<std::size_t>(y) * row]);
    }
    glTexImage2D(GL_TEXTURE_2D, level, GL_SRGB8_ALPHA8, image.width, image.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, flipped.data());
}

}  // namespace

// The renderer's OpenGL objects and working data. The three maps are keyed by the id() of the
// mesh, texture or image; entries appear on first use, are refilled when the version changes and
// go in collectGarbage. The vectors of items, instances and particle vertices are scratch space,
// refilled by each pass and kept as members to reuse their memory.
struct GlRenderer::State {
    Program lit, shadow, sky, particle, ui, present;
    GLuint emptyVao = 0;  // for the sky's and the present's generated triangles
    GLuint particleVao = 0, particleVbo = 0, particleEbo = 0;
    std::size_t particleCapacity = 0;  // quads
    GLuint uiVao = 0, uiVbo = 0, uiEbo = 0;
    std::unordered_map<std::uint64_t, GpuMesh> meshes;
    std::unordered_map<std::uint64_t, GpuTexture> textures;    // scene textures, sRGB
    std::unordered_map<std::uint64_t, GpuTexture> uiTextures;  // interface images, as stored
    std::shared_ptr<Texture> white;
    std::shared_ptr<Texture> softSpot;
    float maxAnisotropy = 1.0f;
    int frames = 0;
    std::string driverName;

    RenderQuality quality;
    bool software = false;
    // The scene's target when drawing to the window, multisampled or smaller; its size and sample
    // count. Its colour is a renderbuffer resolved by a blit when multisampled, else a texture the
    // present pass scales up.
    GLuint sceneFbo = 0, sceneColor = 0, sceneColorTexture = 0, sceneDepth = 0;
    int sceneWidth = 0, sceneHeight = 0, sceneSamples = 0;
    GLuint shadowFbo = 0, shadowTexture = 0;
    int shadowSize = 0;
    // Cleared at the start of drawFrame and set by drawShadowMap. While it is false,
    // lightViewProjection and the shadow texture may be left from an earlier frame, and drawItems
    // turns shadows off in the shader.
    bool shadowsThisFrame = false;
    glm::mat4 lightViewProjection{1.0f};

    bool shadowPassWarm = false;
    std::vector<LookKey> warmLooks;  // drawn once by warmUp

    std::vector<DrawItem> opaque, transparent;
    std::vector<Instance> instances;  // of the pass being drawn
    GLuint instanceVbo = 0;
    std::vector<ParticleVertex> particleVertices;

    GLuint textureFor(const std::shared_ptr<Texture>& texture, RenderStats& stats);
    GLuint uiTextureFor(const std::shared_ptr<const UiImage>& image, RenderStats& stats);
    const GpuMesh* meshFor(const std::shared_ptr<Mesh>& mesh, RenderStats& stats);
    void uploadMesh(GpuMesh& gpu, const Mesh& mesh);
    void collectGarbage();

    void createLitProgram();
    void clearAll(unsigned framebuffer, int width, int height);
    void ensureSceneTarget(int width, int height);
    void presentScene(const FrameTarget& area);
    void ensureShadowMap();
    void beginShadowPass();
    void beginLitPass(bool shadows);
    void warmShadowPass(const GpuMesh& mesh, RenderStats& stats);
    void warmLook(const Material& material, const GpuMesh& mesh, RenderStats& stats);
    void drawShadowMap(const World& world, const Camera& camera, float aspect, const Light& light,
                       RenderStats& stats);
    void drawCamera(const World& world, const Camera& camera, const FrameTarget& target,
                    const Light* light, RenderStats& stats);
    void setMaterial(const Material& material, RenderStats& stats);
    void uploadInstances();
    void pointInstances(std::size_t first);
    void drawItems(const std::vector<DrawItem>& items, RenderStats& stats);
    void drawParticles(const World& world, const Camera& camera, const glm::mat4& viewProjection,
                       RenderStats& stats);
    void drawUi(const UiDrawList& list, const FrameTarget& target, RenderStats& stats);
    void setFog(Program& program);
};

// Needs a current OpenGL context. The first steps depend on one another: the driver's name decides
// `software`, that shapes the quality, and createLitProgram reads the quality. The create calls
// just store sources, so no shader is compiled here.
GlRenderer::GlRenderer(int qualityLevel) : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.driverName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    s.software = isSoftwareRenderer(s.driverName);
    s.quality = renderQualityFor(qualityLevel, s.software);
    s.createLitProgram();
    s.shadow.create(kShadowVertex, kShadowFragment, "shadow");
    s.sky.create(kSkyVertex, kSkyFragment, "sky");
    s.particle.create(kParticleVertex, kParticleFragment, "particle");
    s.ui.create(kUiVertex, kUiFragment, "interface");
    s.present.create(kPresentVertex, kPresentFragment, "present");
    // The core profile refuses to draw with no vertex array bound, even when the shader makes its
    // vertices from gl_VertexID.
    glGenVertexArrays(1, &s.emptyVao);
    glGenBuffers(1, &s.instanceVbo);
    createStreamedVertexArray(s.particleVao, s.particleVbo, s.particleEbo, sizeof(ParticleVertex),
                              {{3, offsetof(ParticleVertex, position)},
                               {2, offsetof(ParticleVertex, uv)},
                               {4, offsetof(ParticleVertex, color)}});
    createStreamedVertexArray(s.uiVao, s.uiVbo, s.uiEbo, sizeof(UiVertex),
                              {{2, offsetof(UiVertex, position)},
                               {2, offsetof(UiVertex, uv)},
                               {4, offsetof(UiVertex, color)}});
    glBindVertexArray(0);
    s.white = Texture::solid(glm::vec4(1.0f));
    s.softSpot = ProceduralTextures::softSpot();
    // Mesa's software rasteriser filters anisotropically at a tenfold cost per frame: there the
    // floors make do with trilinear filtering.
    if (!s.software && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
        // Capped at 8. Where this branch is not taken maxAnisotropy stays 1, and textureFor leaves
        // the texture parameter alone.
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &s.maxAnisotropy);
        s.maxAnisotropy = std::min(s.maxAnisotropy, 8.0f);
    }
}

// Needs the context still current. OpenGL ignores the name 0 in its delete calls, so a mesh entry
// that was refused before any upload needs no test of its own.
GlRenderer::~GlRenderer() {
    State& s = *m_state;
    for (auto& [id, m] : s.meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ebo);
    }
    for (auto* map : {&s.textures, &s.uiTextures}) {
        for (auto& [id, t] : *map) {
            glDeleteTextures(1, &t.id);
        }
    }
    if (s.shadowFbo) {
        glDeleteFramebuffers(1, &s.shadowFbo);
        glDeleteTextures(1, &s.shadowTexture);
    }
    if (s.sceneFbo) {
        glDeleteFramebuffers(1, &s.sceneFbo);
        glDeleteRenderbuffers(1, &s.sceneColor);
        glDeleteTextures(1, &s.sceneColorTexture);
        glDeleteRenderbuffers(1, &s.sceneDepth);
    }
    glDeleteVertexArrays(1, &s.emptyVao);
    glDeleteBuffers(1, &s.instanceVbo);
    glDeleteVertexArrays(1, &s.particleVao);
    glDeleteBuffers(1, &s.particleVbo);
    glDeleteBuffers(1, &s.particleEbo);
    glDeleteVertexArrays(1, &s.uiVao);
    glDeleteBuffers(1, &s.uiVbo);
    glDeleteBuffers(1, &s.uiEbo);
    for (Program* p : {&s.lit, &s.shadow, &s.sky, &s.particle, &s.ui, &s.present}) {
        p->destroy();
    }
}

const std::string& GlRenderer::driverName() const {
    return m_state->driverName;
}

bool GlRenderer::isSoftware() const {
    return m_state->software;
}

void GlRenderer::setQualityLevel(int level) {
    State& s = *m_state;
    const RenderQuality quality = renderQualityFor(level, s.software);
    // cheapLight is a #define in the fragment shader, so changing it takes a new program. The
    // other settings are plain values: ensureShadowMap and ensureSceneTarget compare them with
    // what they built and adapt on their next call.
    const bool relink = quality.cheapLight != s.quality.cheapLight;
    s.quality = quality;
    if (relink) {
        s.createLitProgram();
    }
}

void GlRenderer::State::createLitProgram() {
    // #version has to be the first line of a shader, ahead of any #define, which is why
    // kLitFragment carries none and gets it here.
    const std::string fragment = std::string("#version 330 core\n") +
                                 (quality.cheapLight ? "#define CHEAP_LIGHT\n" : "") + kLitFragment;
    lit.create(kLitVertex, fragment, "lit");
}

// Returns the OpenGL name of a texture, uploading it when it is new or its version has moved; null
// means white. An upload leaves the texture bound to whichever unit is active, so callers choose
// the unit first and bind the returned name themselves.
GLuint GlRenderer::State::textureFor(const std::shared_ptr<Texture>& texture, RenderStats& stats) {
    const std::shared_ptr<Texture>& t = texture ? texture : white;
    GpuTexture& gpu = textures[t->id()];
    if (gpu.id && gpu.version == t->version()) {
        return gpu.id;
    }
    if (!gpu.id) {
        glGenTextures(1, &gpu.id);
        gpu.source = t;
    }
    gpu.version = t->version();
    ++stats.textureUploads;
    const RgbaImage& img = t->image();
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uploadSrgbLevel(0, img);
    // Wrap and filter are applied along with the pixels, so a change to them takes effect at the
    // next upload, when the version moves.
    const GLint wrap = t->wrap == TextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    switch (t->filter) {
        case TextureFilter::NEAREST:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            break;
        case TextureFilter::BILINEAR:
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            break;
        case TextureFilter::TRILINEAR: {
            // Made here rather than by glGenerateMipmap, which a software rasteriser answers by
            // building a pipeline of its own the first time.
            const std::vector<RgbaImage> levels = srgbMipLevels(img);
            // `levels` starts with the first reduced image, so levels[0] becomes mip level 1;
            // level 0 is the full image uploaded above.
            for (std::size_t i = 0; i < levels.size(); ++i) {
                uploadSrgbLevel(static_cast<GLint>(i + 1), levels[i]);
            }
            // Tells OpenGL where the chain ends: three reduced images give a maximum level of 3.
            // Without it a chain that stops short of 1x1 leaves the texture incomplete, and
            // sampling it does not give the image.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()));
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            if (maxAnisotropy > 1.0f) {
                glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, maxAnisotropy);
            }
            break;
        }
    }
    return gpu.id;
}

GLuint GlRenderer::State::uiTextureFor(const std::shared_ptr<const UiImage>& image,
                                       RenderStats& stats) {
    GpuTexture& gpu = uiTextures[image->id()];
    if (gpu.id && gpu.version == image->version()) {
        return gpu.id;
    }
    if (!gpu.id) {
        glGenTextures(1, &gpu.id);
        gpu.source = image;
    }
    gpu.version = image->version();
    ++stats.textureUploads;
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows from the top with v = 0 at the top row: uploaded as they are.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image->width(), image->height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image->pixels().data());
    image->releasePixels();  // a painted one (the icon atlas) need not be kept twice
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return gpu.id;
}

// Interleaves the mesh's separate streams into one buffer. A stream that is absent or short is
// filled with a neutral value: an upward normal, a white colour that leaves the material's
// unchanged, a texture coordinate of 0. Called by meshFor, after the mesh has passed isValid.
void GlRenderer::State::uploadMesh(GpuMesh& gpu, const Mesh& mesh) {
    std::vector<GpuVertex> data(mesh.vertices.size());
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i].position = mesh.vertices[i];
        data[i].normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        data[i].tangent = i < mesh.tangents.size() ? mesh.tangents[i] : glm::vec4(1, 0, 0, 1);
        data[i].color = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        data[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
    }
    // The vertex array and its buffers are made once per entry. A changed mesh refills the same
    // buffers, so the attribute pointers recorded here stay good.
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
        glBindVertexArray(gpu.vao);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
            glEnableVertexAttribArray(index);
            glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                                  reinterpret_cast<void*>(offset));
        };
        attribute(0, 3, offsetof(GpuVertex, position));
        attribute(1, 3, offsetof(GpuVertex, normal));
        attribute(2, 4, offsetof(GpuVertex, tangent));
        attribute(3, 4, offsetof(GpuVertex, color));
        attribute(4, 2, offsetof(GpuVertex, uv));
        for (GLuint i = 0; i < kInstanceLocations; ++i) {
            glEnableVertexAttribArray(kInstanceModelLocation + i);
            // A divisor of 1 moves these attributes on once per instance instead of once per
            // vertex.
            glVertexAttribDivisor(kInstanceModelLocation + i, 1);
        }
        pointInstances(0);
    } else {
        glBindVertexArray(gpu.vao);
    }
    // pointInstances leaves instanceVbo bound to GL_ARRAY_BUFFER; without this line a new mesh's
    // vertices would go into the instance buffer. The index buffer needs no such step, as its
    // binding belongs to the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuVertex)),
                 data.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(std::uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    // Unbound so that a later bind of some other index buffer cannot replace this mesh's.
    glBindVertexArray(0);
    gpu.indexCount = static_cast<GLsizei>(mesh.triangles.size());
    gpu.version = mesh.version();
    gpu.contentKey =
        hashBytes(data.data(), data.size() * sizeof(GpuVertex), 14695981039346656037ull);
    // Continues from the vertices' hash, so meshes with equal vertices but different triangles get
    // different keys.
    gpu.contentKey = hashBytes(mesh.triangles.data(), mesh.triangles.size() * sizeof(std::uint32_t),
                               gpu.contentKey);
}

// Finds or uploads the GPU copy of a mesh. The result is not null but may have an indexCount of 0,
// which callers must check. The pointer lasts until collectGarbage removes the entry. A new entry
// starts at version 0, so the mesh's own version has to differ from 0 for the first upload to
// happen.
const GpuMesh* GlRenderer::State::meshFor(const std::shared_ptr<Mesh>& mesh, RenderStats& stats) {
    GpuMesh& gpu = meshes[mesh->id()];
    if (gpu.version != mesh->version()) {
        if (!mesh->isValid()) {
            if (gpu.version == 0) {
                Log::warn("GlRenderer: mesh \"" + mesh->name + "\" has mismatched streams or " +
                          "indices out of range; not drawn");
            }
            // The refused version is recorded too, so this entry is not checked again until the
            // mesh changes. The zero count makes drawShadowMap, drawCamera and warmUp pass it
            // over, even if an earlier version was drawn.
            gpu.version = mesh->version();
            gpu.indexCount = 0;
            return &gpu;
        }
        gpu.source = mesh;
        uploadMesh(gpu, *mesh);
        ++stats.meshUploads;
    }
    return &gpu;
}

// Frees the OpenGL objects whose mesh, texture or image no longer exists. It destroys entries that
// a DrawItem or a shadow caster may point to, so it must not run in the middle of a pass; prepare
// calls it between them.
void GlRenderer::State::collectGarbage() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ebo);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto* map : {&textures, &uiTextures}) {
        for (auto it = map->begin(); it != map->end();) {
            if (it->second.source.expired()) {
                glDeleteTextures(1, &it->second.id);
                it = map->erase(it);
            } else {
                ++it;
            }
        }
    }
}

// Uploads the meshes and material textures of the world's enabled renderers ahead of drawing.
// Drawing would upload them anyway through the same functions, but in the middle of a frame and
// just as they come into view.
void GlRenderer::prepare(const World& world, RenderStats& stats) {
    State& s = *m_state;
    for (MeshRenderer* r : RenderRegistry::renderers()) {
        if (!belongsTo(*r, world) || !r->isActiveAndEnabled() || !r->mesh) {
            continue;
        }
        s.meshFor(r->mesh, stats);
        if (const auto& m = r->sharedMaterial(); m && m->texture) {
            s.textureFor(m->texture, stats);
        }
    }
    // Counts calls of prepare and looks for dead resources at every 120th, since walking three
    // maps each time would gain little.
    if (++s.frames % 120 == 0) {
        s.collectGarbage();
    }
}

// [SECTION] Shadow map

void GlRenderer::State::ensureShadowMap() {
    // Rebuilds when the quality's resolution differs from the present one. The texture and
    // framebuffer names are kept and just the storage is replaced.
    if (shadowFbo && shadowSize == quality.shadows.resolution) {
        return;
    }
    if (!shadowFbo) {
        glGenFramebuffers(1, &shadowFbo);
        glGenTextures(1, &shadowTexture);
    }
    shadowSize = quality.shadows.resolution;
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize, shadowSize, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup compare instead of returning depth, as sampler2DShadow requires: 1 where the
    // reference is no further than the stored depth (lit), 0 where it is behind. With linear
    // filtering the results of neighbouring texels can be blended, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth alone. Naming no colour buffer to draw or read keeps it complete,
    // and as the choice is stored in the framebuffer it is made once.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void GlRenderer::State::drawShadowMap(const World& world, const Camera& camera, float aspect,
                                      const Light& light, RenderStats& stats) {
    // Fits a box in light space around the visible part of the scene, draws the casters' depth
    // into it and leaves lightViewProjection and shadowsThisFrame for the camera passes. It binds
    // its own framebuffer and viewport, so the caller has to bind its target afterwards.
    ensureShadowMap();
    // Light space: looking along the light; the box fits the camera's view out to the shadow
    // distance, snapped to whole texels so still scenes keep still shadow edges.
    const glm::vec3 dir = light.direction();
    // lookAt builds its axes from a cross product with `up`, which vanishes when the light shines
    // straight down; such a light takes +Z as up instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0.0f), dir, up);
    const float nearD = camera.nearClipPlane;
    const float farD = std::min(quality.shadows.distance, camera.farClipPlane);
    const glm::mat4 cameraToWorld = glm::inverse(camera.viewMatrix());
    glm::vec3 lo(1e30f), hi(-1e30f);
    // Runs over the eight corners of the view, four at the near and four at the far distance. In
    // perspective the half height grows with distance: with a 60 degree field of view it is 10 *
    // tan(30) = 5.77 m at 10 m. The corners are put at -d because view space looks down -Z, then
    // taken to the world and on into light space.
    for (float d : {nearD, farD}) {
        const float hh = camera.orthographic
                             ? camera.orthographicSize
                             : d * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
        const float hw = hh * aspect;
        for (int corner = 0; corner < 4; ++corner) {
            const glm::vec3 viewPoint((corner & 1) ? hw : -hw, (corner & 2) ? hh : -hh, -d);
            const glm::vec3 w = glm::vec3(cameraToWorld * glm::vec4(viewPoint, 1.0f));
            const glm::vec3 l = glm::vec3(lightView * glm::vec4(w, 1.0f));
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
    }
    // The width of one shadow texel in metres. The box is a square of the longer side, so texels
    // are square too: 80 m over 2048 texels is about 0.039 m.
    const float texel = std::max(hi.x - lo.x, hi.y - lo.y) / static_cast<float>(shadowSize);
    const glm::vec2 size(std::max(hi.x - lo.x, hi.y - lo.y));
    // Rounds the corner down to a multiple of the texel size: with a texel of 0.5, 3.7 becomes
    // 3.5. A small camera move then shifts the map by whole texels or not at all.
    glm::vec2 origin = glm::floor(glm::vec2(lo) / texel) * texel;
    // Casters behind the view (tall buildings, the sun low) still throw shadows into it.
    const glm::mat4 lightProjection = glm::ortho(origin.x, origin.x + size.x, origin.y,
                                                 origin.y + size.y, -hi.z - 150.0f, -lo.z + 10.0f);
    // The light's view also looks down -Z, so the nearest corner has the greatest z and the signs
    // turn over: corners from z = -20 to z = -90 give a near distance of 20 - 150 = -130 and a far
    // one of 90 + 10 = 100. A negative near distance is valid in an orthographic projection.
    lightViewProjection = lightProjection * lightView;

    beginShadowPass();
    glClear(GL_DEPTH_BUFFER_BIT);
    glUniformMatrix4fv(shadow["uLightViewProjection"], 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    // Casters are culled against the light's box, not the camera's view, since an object out of
    // sight can still throw a shadow into it.
    const std::array<Plane, 6> planes = frustumPlanes(lightViewProjection);
    std::vector<std::pair<const GpuMesh*, glm::mat4>> casters;
    for (MeshRenderer* r : RenderRegistry::renderers()) {
        if (!belongsTo(*r, world) || !r->isActiveAndEnabled() || !r->mesh || !r->castShadows) {
            continue;
        }
        const auto& material = r->sharedMaterial();
        // Blended and unlit materials throw no shadow: the map stores one depth per texel and has
        // no way to express a partly transparent caster.
        if (material && (material->renderMode == RenderMode::TRANSPARENT ||
                         material->renderMode == RenderMode::ADDITIVE || !material->lit)) {
            continue;
        }
        const GpuMesh* gpu = meshFor(r->mesh, stats);
        if (gpu->indexCount == 0) {
            continue;
        }
        const glm::mat4& model = r->transform().localToWorldMatrix();
        const Bounds& b = r->mesh->bounds();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(b.center(), 1.0f));
        if (sphereVisible(planes, centre, glm::length(b.extents()) * maxScale(model))) {
            casters.emplace_back(gpu, model);
        }
    }
    // Alike meshes together, each run one instanced draw.
    std::stable_sort(casters.begin(), casters.end(), [](const auto& a, const auto& b) {
        return a.first->contentKey < b.first->contentKey;
    });
    instances.clear();
    // Filled in the casters' order, so index `first` means the same object in both lists. The
    // shadow shader reads just the model matrix; the identity and white fill out the rest of the
    // struct.
    for (const auto& [gpu, model] : casters) {
        instances.push_back({model, glm::mat3(1.0f), glm::vec4(1.0f)});
    }
    uploadInstances();
    // Finds runs of equal meshes: for keys A A B the first run is 0 to 2, drawn with a count of 2,
    // and the next 2 to 3. Setting first = end moves on without visiting an object twice.
    for (std::size_t first = 0, end = 0; first < casters.size(); first = end) {
        const GpuMesh& mesh = *casters[first].first;
        for (end = first + 1; end < casters.size() && sameMesh(mesh, *casters[end].first);) {
            ++end;
        }
        glBindVertexArray(mesh.vao);
        pointInstances(first);
        const auto count = static_cast<GLsizei>(end - first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, count);
        ++stats.drawCalls;
        ++stats.shadowDrawCalls;
        stats.triangles += mesh.indexCount / 3 * count;
    }
    // beginShadowPass turned this on; left on, it would push back the depth of the camera passes
    // as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsThisFrame = true;
}

// Sets up the target and state of the shadow pass, shared by the real pass and warmShadowPass so
// that both use the same state. The shadow map must exist already.
void GlRenderer::State::beginShadowPass() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
    glViewport(0, 0, shadowSize, shadowSize);
    // glClear obeys both the scissor and the depth mask. Either one left over from an earlier pass
    // would leave old depths in the map.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // open meshes (planes, walls) cast from either side
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more so on surfaces at a steep angle to it, so
    // that a lit surface does not shadow itself through rounding. The shader's uShadowBias is
    // applied on top of this.
    glPolygonOffset(1.5f, 2.0f);
    glUseProgram(shadow.id());
}

// [SECTION] Cameras

void GlRenderer::State::setFog(Program& program) {
    const RenderSettings& rs = RenderSettings::current();
    // The numbers are the ones the shaders test: 0 for none, 1 for linear, and 2, taken for any
    // other fog mode, for the squared exponential. The program passed in must be the one in use.
    const int mode = !rs.fog ? 0 : rs.fogMode == FogMode::LINEAR ? 1 : 2;
    glUniform1i(program["uFogMode"], mode);
    glUniform3fv(program["uFogColor"], 1, glm::value_ptr(rs.fogColor));
    glUniform3f(program["uFogParams"], rs.fogStart, rs.fogEnd, rs.fogDensity);
}

// Sets the texture, uniforms, culling, blending and depth writes for one look. The lit program
// must be in use. The material's colour is missing on purpose: it goes out per instance, which
// lets drawItems call this once for several paints.
void GlRenderer::State::setMaterial(const Material& m, RenderStats& stats) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, textureFor(m.texture, stats));
    glUniform1i(lit["uHasTexture"], m.texture ? 1 : 0);
    glUniform4f(lit["uUvTransform"], m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                m.textureOffset.y);
    glUniform1i(lit["uVertexColors"], m.vertexColors ? 1 : 0);
    glUniform1i(lit["uLit"], m.lit ? 1 : 0);
    glUniform1i(lit["uCutout"], m.renderMode == RenderMode::CUTOUT ? 1 : 0);
    glUniform1f(lit["uAlphaCutoff"], m.alphaCutoff);
    glUniform1i(lit["uEmission"], m.emissionEnabled() ? 1 : 0);
    glUniform3fv(lit["uEmissionColor"], 1, glm::value_ptr(m.emissionColor));
    glUniform1f(lit["uSmoothness"], m.smoothness);
    glUniform1f(lit["uSpecular"], m.specular);
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    switch (m.renderMode) {
        case RenderMode::OPAQUE:
        case RenderMode::CUTOUT:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case RenderMode::TRANSPARENT:
            glEnable(GL_BLEND);
            // Alpha gets its own factors so that it adds up as coverage: 0.5 drawn over an opaque
            // 1 gives 0.5 + 1 * 0.5 = 1. With the colour's factors it would be 0.5 * 0.5 + 0.5 =
            // 0.75, and the target would turn partly transparent.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are hidden by the opaque ones in front of them but write no depth,
            // so they do not cut out others drawn later. drawCamera turns the writes on again at
            // its end.
            glDepthMask(GL_FALSE);
            break;
        case RenderMode::ADDITIVE:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

// Replaces the whole buffer with the current pass's instances; the driver can keep the old storage
// for draws still under way. The buffer's name does not change, so vertex arrays that refer to it
// remain valid.
void GlRenderer::State::uploadInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
}

// Points the bound vertex array's instance attributes at instance `first` of the buffer.
void GlRenderer::State::pointInstances(std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // OpenGL 3.3 has no draw call that starts at a given instance, so the pointers are moved
    // instead. For first = 3 and a packed Instance of 116 bytes, the attributes start at byte 348.
    const std::size_t base = first * sizeof(Instance);
    // A matrix attribute takes one location per column: the model matrix fills 5 to 8 and the
    // normal matrix below 9 to 11.
    for (GLuint i = 0; i < 4; ++i) {
        glVertexAttribPointer(
            kInstanceModelLocation + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
            reinterpret_cast<void*>(base + offsetof(Instance, model) + i * sizeof(glm::vec4)));
    }
    for (GLuint i = 0; i < 3; ++i) {
        glVertexAttribPointer(kInstanceNormalLocation + i, 3, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, normalMatrix) +
                                                      i * sizeof(glm::vec3)));
    }
    glVertexAttribPointer(kInstanceColorLocation, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(base + offsetof(Instance, color)));
}

// Runs of alike items (look, mesh, shadows received, winding) go out as one instanced draw each.
void GlRenderer::State::drawItems(const std::vector<DrawItem>& items, RenderStats& stats) {
    // Expects the lit program in use with its camera uniforms set, and the items already sorted by
    // the caller. The instances are uploaded once in the items' order, and each run then points
    // into that one buffer.
    instances.clear();
    for (const DrawItem& item : items) {
        // The inverse transpose keeps normals at right angles to their surface under uneven
        // scaling: a scale of (2, 1, 1) turns into factors of (0.5, 1, 1). Lengths do not matter,
        // as the shader normalises.
        instances.push_back({item.model, glm::transpose(glm::inverse(glm::mat3(item.model))),
                             item.material->color});
    }
    uploadInstances();
    const Material* current = nullptr;
    for (std::size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        for (end = first + 1; end < items.size() && batchesWith(item, items[end]);) {
            ++end;
        }
        // `current` starts empty, so the first run sets its material whatever state the previous
        // pass left. After that, runs that differ just in mesh, shadows or winding skip the whole
        // setup.
        if (!current || !sameLook(*current, *item.material)) {
            setMaterial(*item.material, stats);
            current = item.material;
        }
        glUniform1i(lit["uShadows"], shadowsThisFrame && item.receiveShadows ? 1 : 0);
        // Clockwise triangles are front faces here. drawCamera marks an item as mirrored when its
        // matrix has a negative determinant: a scale of (-1, 1, 1) does, while (-1, -1, 1) is a
        // plain half turn and does not. Without the switch, mirrored objects would show their
        // insides.
        glFrontFace(item.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(item.mesh->vao);
        pointInstances(first);
        const auto count = static_cast<GLsizei>(end - first);
        glDrawElementsInstanced(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                count);
        ++stats.drawCalls;
        stats.triangles += item.mesh->indexCount / 3 * count;
    }
}

void GlRenderer::State::drawCamera(const World& world, const Camera& camera,
                                   const FrameTarget& target, const Light* light,
                                   RenderStats& stats) {
    const ViewportRect& r = camera.rect;
    // Rounds the edges, not the sizes, so that views side by side share an edge: in a target 101
    // px wide, halves at 0 to 0.5 and 0.5 to 1 meet at lround(50.5) = 51, leaving neither a gap
    // nor an overlap.
    const int x0 = target.x + static_cast<int>(std::lround(r.x * target.width));
    const int y0 = target.y + static_cast<int>(std::lround(r.y * target.height));
    const int x1 = target.x + static_cast<int>(std::lround((r.x + r.width) * target.width));
    const int y1 = target.y + static_cast<int>(std::lround((r.y + r.height) * target.height));
    const int w = std::max(0, std::min(x1, target.x + target.width) - std::max(x0, target.x));
    const int h = std::max(0, std::min(y1, target.y + target.height) - std::max(y0, target.y));
    if (w == 0 || h == 0) {
        return;
    }
    ++stats.cameras;
    // The viewport takes the whole rectangle even where it hangs over the target, so the picture
    // is cut off, not squeezed. The scissor holds the visible part: clearing ignores the viewport,
    // and without the scissor a small view on top would wipe the whole target.
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(std::max(x0, target.x), std::max(y0, target.y), w, h);
    // Taken from the pixels really drawn, not from Camera::aspect, which goes by the screen: the
    // target may be a scaled scene or a picture of another shape. A visible height above 0 means
    // that y1 - y0 is not 0 either.
    const float aspect = static_cast<float>(x1 - x0) / static_cast<float>(y1 - y0);
    const glm::mat4 view = camera.viewMatrix();
    const glm::mat4 projection = camera.projectionMatrix(aspect);
    const glm::mat4 viewProjection = projection * view;
    const glm::vec3 eye = camera.transform().position();
    const RenderSettings& rs = RenderSettings::current();

    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case CameraClearFlags::SKY:
        case CameraClearFlags::SOLID_COLOR: {
            const glm::vec4 c = camera.clearFlags == CameraClearFlags::SKY
                                    ? glm::vec4(rs.skyHorizonColor, 1.0f)
                                    : camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::DEPTH:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::NOTHING:
            break;
    }
    if (camera.clearFlags == CameraClearFlags::SKY) {
        // With the depth test off nothing is written to the depth buffer either, so the sky stays
        // behind all that follows.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(sky.id());
        const glm::mat4 inverse = glm::inverse(viewProjection);
        glUniformMatrix4fv(sky["uInverseViewProjection"], 1, GL_FALSE, glm::value_ptr(inverse));
        glUniform3fv(sky["uCameraPosition"], 1, glm::value_ptr(eye));
        glUniform3fv(sky["uTop"], 1, glm::value_ptr(rs.skyTopColor));
        glUniform3fv(sky["uHorizon"], 1, glm::value_ptr(rs.skyHorizonColor));
        glUniform3fv(sky["uGround"], 1, glm::value_ptr(rs.skyGroundColor));
        // direction() points the way the light travels, and the shader wants the way towards the
        // sun. With no light the colour is black, which removes the glow.
        const glm::vec3 sunDir = light ? -light->direction() : glm::vec3(0, 1, 0);
        const glm::vec3 sunColor = light ? light->color * light->intensity : glm::vec3(0.0f);
        glUniform3fv(sky["uSunDirection"], 1, glm::value_ptr(sunDir));
        glUniform3fv(sky["uSunColor"], 1, glm::value_ptr(sunColor));
        glUniform1f(sky["uSunGlow"], rs.sunGlow);
        glBindVertexArray(emptyVao);
        // The vertices come out at (-1, -1), (3, -1) and (-1, 3), one triangle that covers the
        // whole view and is clipped to it.
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++stats.drawCalls;
    }

    // Gather what this camera sees.
    opaque.clear();
    transparent.clear();
    const std::array<Plane, 6> planes = frustumPlanes(viewProjection);
    for (MeshRenderer* mr : RenderRegistry::renderers()) {
        if (!belongsTo(*mr, world) || !mr->isActiveAndEnabled() || !mr->mesh ||
            !mr->sharedMaterial()) {
            continue;
        }
        const glm::mat4& model = mr->transform().localToWorldMatrix();
        const Bounds& b = mr->mesh->bounds();
        const glm::vec3 centre = glm::vec3(model * glm::vec4(b.center(), 1.0f));
        const float distance = glm::length(centre - eye);
        // The distance is measured from the eye to the centre of the bounds and is used again for
        // sorting. The layer's mask and cull distance are tested before the six planes, and the
        // mesh is fetched after both, so this camera causes no upload for what it does not see.
        if (!camera.isDrawnAt(mr->owner().layer(), distance) ||
            !sphereVisible(planes, centre, glm::length(b.extents()) * maxScale(model))) {
            ++stats.culled;
            continue;
        }
        const GpuMesh* gpu = meshFor(mr->mesh, stats);
        if (gpu->indexCount == 0) {
            continue;
        }
        const Material* material = mr->sharedMaterial().get();
        const bool blended = material->renderMode == RenderMode::TRANSPARENT ||
                             material->renderMode == RenderMode::ADDITIVE;
        (blended ? transparent : opaque)
            .push_back({material, gpu, model, distance, mr->receiveShadows,
                        glm::determinant(glm::mat3(model)) < 0.0f});
    }
    // Opaque grouped by look and mesh, near first within one; blended far to near.
    std::stable_sort(opaque.begin(), opaque.end(), drawsBefore);
    // Blending depends on what is already in the target, so the far ones have to come first even
    // at the price of smaller batches.
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    // This puts the lit program in use, so it has to stand before the uniforms below. They hold
    // for the whole pass; drawItems and setMaterial add what changes from run to run.
    beginLitPass(shadowsThisFrame);
    glUniformMatrix4fv(lit["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(lit["uLightViewProjection"], 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glUniform3fv(lit["uCameraPosition"], 1, glm::value_ptr(eye));
    // A scene without a light gets a black one from above, which leaves the ambient colours and
    // emission.
    const glm::vec3 lightDir = light ? light->direction() : glm::vec3(0, -1, 0);
    const glm::vec3 lightColor = light ? toLinear(light->color) * light->intensity : glm::vec3(0);
    glUniform3fv(lit["uLightDirection"], 1, glm::value_ptr(lightDir));
    glUniform3fv(lit["uLightColor"], 1, glm::value_ptr(lightColor));
    glUniform3fv(lit["uAmbientSky"], 1,
                 glm::value_ptr(toLinear(rs.ambientSkyColor) * rs.ambientIntensity));
    glUniform3fv(lit["uAmbientGround"], 1,
                 glm::value_ptr(toLinear(rs.ambientGroundColor) * rs.ambientIntensity));
    // shadowSize is 0 until the first shadow map is made.
    glUniform1f(lit["uShadowTexel"], shadowSize > 0 ? 1.0f / static_cast<float>(shadowSize) : 0.0f);
    glUniform1i(lit["uShadowRadius"], quality.shadows.filterRadius);
    glUniform1f(lit["uShadowStrength"], light ? light->shadowStrength : 0.0f);
    glUniform1f(lit["uShadowBias"], light ? light->shadowBias : 0.0f);
    setFog(lit);

    drawItems(opaque, stats);
    drawItems(transparent, stats);
    // The last run may have been a mirrored one.
    glFrontFace(GL_CW);
    drawParticles(world, camera, viewProjection, stats);
    // The blended items and the particles turned depth writes off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::State::beginLitPass(bool shadows) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glUseProgram(lit.id());
    // The two samplers have different types and must not share a texture unit, or OpenGL refuses
    // the draw; hence 0 for the material's texture and 1 for the shadow map. Unit 1 is left
    // active, and setMaterial selects unit 0 again before it binds.
    glUniform1i(lit["uTexture"], 0);
    glUniform1i(lit["uShadowMap"], 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadowTexture : 0);
}

// [SECTION] Particles

void GlRenderer::State::drawParticles(const World& world, const Camera& camera,
                                      const glm::mat4& viewProjection, RenderStats& stats) {
    const glm::vec3 eye = camera.transform().position();
    std::vector<ParticleSystem*> systems;
    for (ParticleSystem* ps : RenderRegistry::particleSystems()) {
        // A distance of 0 is within any positive limit, so just the layer mask decides here: cull
        // distances do not apply to particles, and there is no frustum test.
        if (belongsTo(*ps, world) && ps->isActiveAndEnabled() && ps->particleCount() > 0 &&
            camera.isDrawnAt(ps->owner().layer(), 0.0f)) {
            systems.push_back(ps);
        }
    }
    if (systems.empty()) {
        return;
    }
    // Sorts whole systems, far ones first, by the position of their object. The particles inside a
    // system are drawn in the order it lists them.
    std::sort(systems.begin(), systems.end(), [&eye](ParticleSystem* a, ParticleSystem* b) {
        return glm::length(a->transform().position() - eye) >
               glm::length(b->transform().position() - eye);
    });
    // Quads face the camera: its right and up in the world.
    const glm::quat q = camera.transform().rotation();
    const glm::vec3 right = q * glm::vec3(1, 0, 0), up = q * glm::vec3(0, 1, 0);
    glUseProgram(particle.id());
    glUniformMatrix4fv(particle["uViewProjection"], 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(particle["uCameraPosition"], 1, glm::value_ptr(eye));
    glUniform1i(particle["uTexture"], 0);
    setFog(particle);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Depth is tested but not written: the scene hides the particles behind it, while the quads of
    // one cloud do not cut into each other.
    glDepthMask(GL_FALSE);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleEbo);
    for (ParticleSystem* ps : systems) {
        const Material* m = ps->material.get();
        const bool additive = m && m->renderMode == RenderMode::ADDITIVE;
        if (additive) {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        } else {
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                GL_ONE_MINUS_SRC_ALPHA);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textureFor(m && m->texture ? m->texture : softSpot, stats));
        const glm::vec4 tint = m ? m->color : glm::vec4(1.0f);
        particleVertices.clear();
        for (const ParticleSystem::Particle& p : ps->particles()) {
            const glm::vec3 c = ps->worldPositionOf(p);
            const float half = ps->sizeOf(p) * 0.5f;
            const float a = glm::radians(p.rotation);
            // Turns the quad in the plane of the screen: at 90 degrees rx points along `up` and ry
            // along -right. Both are scaled to half the size, as the corners are counted from the
            // centre.
            const glm::vec3 rx = (right * std::cos(a) + up * std::sin(a)) * half;
            const glm::vec3 ry = (-right * std::sin(a) + up * std::cos(a)) * half;
            const glm::vec4 color = ps->colorOf(p) * tint;
            particleVertices.push_back({c - rx - ry, {0, 0}, color});
            particleVertices.push_back({c + rx - ry, {1, 0}, color});
            particleVertices.push_back({c + rx + ry, {1, 1}, color});
            particleVertices.push_back({c - rx + ry, {0, 1}, color});
        }
        const std::size_t quads = particleVertices.size() / 4;
        // The index pattern is the same for any set of quads, so the buffer is rebuilt just when
        // it is too small. It at least doubles, to make that rare: with room for 100 quads, 120
        // lead to room for 200.
        if (quads > particleCapacity) {
            particleCapacity = std::max(quads, particleCapacity * 2);
            std::vector<std::uint32_t> indices;
            indices.reserve(particleCapacity * 6);
            // Quad i owns the vertices 4i to 4i + 3 in two triangles: quad 1 gives 4, 5, 6 and 4,
            // 6, 7.
            for (std::uint32_t i = 0; i < particleCapacity; ++i) {
                indices.insert(indices.end(),
                               {i * 4, i * 4 + 1, i * 4 + 2, i * 4, i * 4 + 2, i * 4 + 3});
            }
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                         indices.data(), GL_STATIC_DRAW);
        }
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(particleVertices.size() * sizeof(ParticleVertex)),
                     particleVertices.data(), GL_STREAM_DRAW);
        // Draws the part of the index buffer that this system fills; the rest is spare room.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(quads * 2);
    }
}

// [SECTION] Interface

void GlRenderer::State::drawUi(const UiDrawList& list, const FrameTarget& target,
                               RenderStats& stats) {
    // Both window sizes are divided by below and in the vertex shader, so a minimised window stops
    // here.
    if (list.empty() || list.windowSize.x <= 0 || list.windowSize.y <= 0) {
        return;
    }
    glViewport(target.x, target.y, target.width, target.height);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(ui.id());
    glUniform2f(ui["uWindowSize"], static_cast<float>(list.windowSize.x),
                static_cast<float>(list.windowSize.y));
    glUniform1i(ui["uTexture"], 0);
    glBindVertexArray(uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(UiVertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    // The index buffer's binding belongs to the bound vertex array, so uiVao has to be bound
    // before this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(list.indices.size() * sizeof(std::uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    // The list was laid out for its window size; a larger target (a magnified capture) scales it.
    const float sx = static_cast<float>(target.width) / static_cast<float>(list.windowSize.x);
    const float sy = static_cast<float>(target.height) / static_cast<float>(list.windowSize.y);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawCommand& cmd : list.commands) {
        if (cmd.indexCount == 0 || !cmd.texture) {
            continue;
        }
        const UiScissor& sc = cmd.scissor;
        // The position is rounded down and the size up, so that scaling does not shave a pixel off
        // the clipped area.
        const int x = target.x + static_cast<int>(std::floor(static_cast<float>(sc.x) * sx));
        const int top = static_cast<int>(std::floor(static_cast<float>(sc.y) * sy));
        const int w = static_cast<int>(std::ceil(static_cast<float>(sc.width) * sx));
        const int h = static_cast<int>(std::ceil(static_cast<float>(sc.height) * sy));
        // The list counts y from the top and glScissor from the bottom: in a target 600 px high, a
        // box 50 px high starting 100 px down begins at 600 - 100 - 50 = 450. The target's own
        // offset is added on both axes.
        glScissor(x, target.y + target.height - top - h, std::max(w, 0), std::max(h, 0));
        glBindTexture(GL_TEXTURE_2D, uiTextureFor(cmd.texture, stats));
        // With an index buffer bound the last argument is a byte offset, hence firstIndex times
        // the size of an index.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::size_t>(cmd.firstIndex) *
                                               sizeof(std::uint32_t)));
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(cmd.indexCount / 3);
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// Draws a world into `target`: the shadow map first, then the cameras in ascending depth, then the
// interface if there is one. It does not clear the target as a whole, as cameras clear at most
// their own rectangle; drawToWindow and drawToImage call clearAll before it.
void GlRenderer::drawFrame(const World& world, const FrameTarget& target, const UiDrawList* ui,
                           RenderStats& stats) {
    State& s = *m_state;
    std::vector<Camera*> cameras;
    for (Camera* c : RenderRegistry::cameras()) {
        if (belongsTo(*c, world) && c->isActiveAndEnabled()) {
            cameras.push_back(c);
        }
    }
    // A stable sort, so cameras of equal depth keep the registry's order and do not swap places
    // between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    Light* light = nullptr;
    for (Light* l : RenderRegistry::lights()) {
        if (belongsTo(*l, world) && l->isActiveAndEnabled()) {
            // A single light is used, the first enabled one of this world; it gives the direct
            // light, the shadows and the sky's sun.
            light = l;
            break;
        }
    }
    // One shadow map a frame, fitted to the first camera that covers the whole screen.
    s.shadowsThisFrame = false;
    if (light && light->shadows != LightShadows::NONE && s.quality.shadows.enabled) {
        const Camera* main = nullptr;
        for (const Camera* c : cameras) {
            if (c->rect.width >= 0.99f && c->rect.height >= 0.99f) {
                main = c;
                break;
            }
        }
        // With no camera covering the screen, the one of lowest depth sets the shadowed area. The
        // other cameras use the same map, and what lies outside it counts as lit.
        if (!main && !cameras.empty()) {
            main = cameras.front();
        }
        if (main) {
            const float aspect =
                static_cast<float>(target.width) * main->rect.width /
                std::max(1.0f, static_cast<float>(target.height) * main->rect.height);
            s.drawShadowMap(world, *main, aspect, *light, stats);
        }
    }
    // Bound after the shadow map, which has a framebuffer of its own.
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glEnable(GL_MULTISAMPLE);
    for (const Camera* c : cameras) {
        s.drawCamera(world, *c, target, light, stats);
    }
    if (ui) {
        s.drawUi(*ui, target, stats);
    }
    // Later clears have to reach the whole framebuffer, so the cameras' and the interface's
    // scissor does not outlive the frame.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Fills the whole framebuffer with black. The scissor and the depth mask are set first because
// clearing obeys both.
void GlRenderer::State::clearAll(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// [SECTION] Warming up

// One instance squeezed to a point, under an empty scissor: the draw sets up the driver's
// pipeline for its state and puts no pixel anywhere.
void GlRenderer::State::warmShadowPass(const GpuMesh& mesh, RenderStats& stats) {
    // The map has to exist before the pass is set up, and going through the same ensureShadowMap
    // and beginShadowPass as the real pass means the pipeline being prepared is the one needed
    // later.
    ensureShadowMap();
    beginShadowPass();
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    instances.assign(1, {glm::mat4(0.0f), glm::mat3(1.0f), glm::vec4(1.0f)});
    uploadInstances();
    glBindVertexArray(mesh.vao);
    pointInstances(0);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    glDisable(GL_POLYGON_OFFSET_FILL);
    ++stats.drawCalls;
}

void GlRenderer::State::warmLook(const Material& material, const GpuMesh& mesh,
                                 RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);  // the window when the scene is drawn there
    beginLitPass(quality.shadows.enabled);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    // Brings in the material's blending, culling and depth writes, all part of the state being
    // warmed, and uploads its texture on the way.
    setMaterial(material, stats);
    instances.assign(1, {glm::mat4(0.0f), glm::mat3(1.0f), material.color});
    uploadInstances();
    glBindVertexArray(mesh.vao);
    pointInstances(0);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, 1);
    ++stats.drawCalls;
}

// Prepares looks ahead of their first appearance until `budget` seconds have passed. False means
// that work is left and the caller should call again: finished looks are remembered in warmLooks,
// so each call goes on where the last one stopped. The clock is read before a piece of work and
// not during it, so one slow look can overrun the budget.
bool GlRenderer::warmUp(std::span<MeshRenderer* const> renderers, double budget) {
    State& s = *m_state;
    const auto started = std::chrono::steady_clock::now();
    const auto overBudget = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() >=
               budget;
    };
    RenderStats stats;  // of no frame
    bool ready = true;
    for (MeshRenderer* r : renderers) {
        const std::shared_ptr<Material>& material = r->sharedMaterial();
        if (!r->mesh || !material) {
            continue;
        }
        // Once is enough for the shadow pass, which has one program and one state whatever the
        // material.
        const bool shadowPass = s.quality.shadows.enabled && !s.shadowPassWarm && r->castShadows;
        const LookKey key = lookKey(*material);
        const bool look =
            std::find(s.warmLooks.begin(), s.warmLooks.end(), key) == s.warmLooks.end();
        // Comes before the clock test, so a list with nothing left to warm returns true even with
        // a budget of 0.
        if (!shadowPass && !look) {
            continue;
        }
        if (overBudget()) {
            ready = false;
            break;
        }
        const GpuMesh* mesh = s.meshFor(r->mesh, stats);
        // The look is not recorded here, so another renderer with the same look and a drawable
        // mesh can still warm it.
        if (mesh->indexCount == 0) {
            continue;
        }
        if (shadowPass) {
            s.warmShadowPass(*mesh, stats);
            s.shadowPassWarm = true;
        }
        if (look) {
            s.warmLook(*material, *mesh, stats);
            s.warmLooks.push_back(key);
        }
    }
    // Undoes the empty scissor and the offscreen target; a later clear or draw would otherwise
    // leave no pixels.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    return ready;
}

// [SECTION] Offscreen pictures

void GlRenderer::State::ensureSceneTarget(int width, int height) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The capped count is what gets stored and compared below. With a quality asking for 8 samples
    // and a driver allowing 4, comparing against 8 would rebuild the target in every frame.
    const int samples = std::min(quality.samples, maxSamples);
    if (sceneFbo && sceneWidth == width && sceneHeight == height && sceneSamples == samples) {
        return;
    }
    if (!sceneFbo) {
        glGenFramebuffers(1, &sceneFbo);
        glGenRenderbuffers(1, &sceneColor);
        glGenTextures(1, &sceneColorTexture);
        glGenRenderbuffers(1, &sceneDepth);
    }
    sceneWidth = width;
    sceneHeight = height;
    sceneSamples = samples;
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    // Samples above 0 use a renderbuffer, which presentScene resolves with a blit; otherwise the
    // colour goes into a texture that its shader can read. Both take the same attachment point, so
    // changing the quality replaces one with the other.
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, sceneColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  sceneColor);
    } else {
        glBindTexture(GL_TEXTURE_2D, sceneColorTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               sceneColorTexture, 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, sceneDepth);
    // The depth must have the same number of samples as the colour or the framebuffer is
    // incomplete. A count of 0 gives ordinary storage, so one call covers both cases.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, sceneDepth);
}

void GlRenderer::drawToWindow(const World& world, int width, int height, const FrameTarget& area,
                              const UiDrawList* ui, RenderStats& stats) {
    State& s = *m_state;
    // The window shows only what is brought into it, so it has no depth buffer; the bars around
    // the area (a portrait view's) are cleared.
    if (area.x > 0 || area.y > 0 || area.width < width || area.height < height) {
        s.clearAll(0, width, height);
    }
    if (area.width <= 0 || area.height <= 0) {
        return;
    }
    // The scene offscreen (multisampled, smaller, or as it is), resolved or scaled into the
    // window, the interface drawn over it at the window's own size.
    const auto scaled = [&s](int size) {
        // At least one pixel, since a target of size 0 cannot be drawn to. A scale of 0.5 turns
        // 1080 into 540.
        return std::max(1, static_cast<int>(std::lround(size * s.quality.sceneScale)));
    };
    const int w = scaled(area.width), h = scaled(area.height);
    s.ensureSceneTarget(w, h);
    // The cameras need not cover the area or clear the colour, so what an earlier frame left has
    // to go first.
    s.clearAll(s.sceneFbo, w, h);
    // The interface is held back here: drawn into the scene it would be scaled along with it.
    // presentScene leaves the window bound on both its paths, and drawUi relies on that.
    drawFrame(world, {s.sceneFbo, 0, 0, w, h}, nullptr, stats);
    s.presentScene(area);
    if (ui) {
        s.drawUi(*ui, area, stats);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

// Brings the offscreen scene into the window's area. A multisampled one is resolved by a blit; a
// plain one is drawn as a textured triangle, whose linear filter does the scaling. Both use the
// sizes that ensureSceneTarget recorded.
void GlRenderer::State::presentScene(const FrameTarget& area) {
    if (sceneSamples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, sceneWidth, sceneHeight, area.x, area.y, area.x + area.width,
                          area.y + area.height, GL_COLOR_BUFFER_BIT,
                          sceneWidth == area.width ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The viewport alone confines the triangle to the area, since its clipped part fills the
    // viewport exactly. The states below are turned off because the camera passes may have left
    // them on.
    glViewport(area.x, area.y, area.width, area.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(present.id());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, sceneColorTexture);
    glUniform1i(present["uScene"], 0);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

// drawToImage draws into renderbuffers, so their limit applies to each side of a picture.
int GlRenderer::largestPicture() const {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    return maxSize;
}

RgbaImage GlRenderer::drawToImage(const World& world, int width, int height, const UiDrawList* ui,
                                  RenderStats& stats) {
    const int maxSize = largestPicture();
    // An unusable size is logged and answered with an empty image, before any OpenGL object is
    // made.
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        Log::error("GlRenderer: cannot draw a picture of " + std::to_string(width) + "x" +
                   std::to_string(height) + " px (the driver allows up to " +
                   std::to_string(maxSize) + ")");
        return {};
    }
    State& s = *m_state;
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const GLsizei samples = std::min(s.quality.samples, maxSamples);
    // Multisampled (as the quality asks) target to draw in, plain one to resolve into and read
    // from.
    GLuint fbo[2] = {0, 0}, rb[3] = {0, 0, 0};
    glGenFramebuffers(2, fbo);
    glGenRenderbuffers(3, rb);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[1]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, rb[1]);
    // glReadPixels cannot read a multisampled framebuffer, so the picture is resolved into this
    // second one first. It needs no depth.
    glBindFramebuffer(GL_FRAMEBUFFER, fbo[1]);
    glBindRenderbuffer(GL_RENDERBUFFER, rb[2]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, rb[2]);

    s.clearAll(fbo[0], width, height);
    // The target has the picture's own size, so cameras and interface are drawn at full
    // resolution, whatever the window's size or scene scale.
    drawFrame(world, {fbo[0], 0, 0, width, height}, ui, stats);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo[0]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo[1]);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo[1]);
    RgbaImage image(width, height);
    std::vector<std::uint8_t> rows(image.pixels.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL reads from the bottom row up; pictures go top down.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // The opposite of the flip in uploadSrgbLevel: in a picture 4 rows high, image row 0 comes
        // from read row 3.
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * row], row,
                    &image.pixels[static_cast<std::size_t>(y) * row]);
    }
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) {
        image.pixels[i] = 255;  // a screenshot is opaque whatever the blending left in alpha
    }
    // These targets belong to this call alone; unlike the window's scene target they are not kept
    // for the next.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(2, fbo);
    glDeleteRenderbuffers(3, rb);
    return image;
}

}  // namespace engine
