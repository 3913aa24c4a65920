// engine/navigation/NavMesh.cpp
// [SECTION] Recast: geometry to polygons
// [SECTION] Detour: polygons to a queried mesh
// [SECTION] Queries
#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <utility>

#include "engine/navigation/NavGeometry.h"

namespace engine {

namespace {

// Builds a drivable mesh from triangles with Recast and answers nearest-point and path queries on
// it with Detour. NavMesh::build runs the stages in order: configFor turns metres into cells,
// polygonsOf samples the geometry into a grid and traces that into polygons, and makeDetour packs
// them into Detour's own format. A stage that fails ends the build with an error text and no mesh,
// so the queries can count on a Detour struct that was fully set up.
constexpr int kVerticesPerPolygon = 6;
constexpr int kMaxQueryNodes = 4096;  // Detour's search nodes: enough for a 500 m lot
constexpr int kMaxPathPolygons = 1024;
constexpr unsigned short kDrivable = 1;  // the one polygon flag: ground a car drives on

// Recast and Detour objects have to go back through their own free functions rather than delete.
// Naming the function in the type keeps the deleter stateless.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail =
    std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

/// Recast's polygons and their height detail, or why there are none.
struct Polygons {
    PolyMesh mesh;
    PolyMeshDetail detail;
    // Empty on success. Otherwise `mesh` and `detail` may be null or incomplete and must not be
    // used.
    std::string error;
};

rcConfig configFor(const NavMeshSettings& s, const NavGeometry& geometry) {
    rcConfig c{};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentSlope;
    // Height and radius round up and climb rounds down, so the grid never makes the agent smaller
    // or more able than asked. With 0.3 m cells a radius of 1 m becomes 4 cells; with a cell
    // height of 0.2 m a climb of 0.5 m becomes 2.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    // 12 m expressed in cells; Recast splits outline edges longer than this.
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;  // cells: smaller islands are noise on top of props
    // Regions below this many cells are joined to a neighbour where possible.
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = kVerticesPerPolygon;
    // The two detail values are in metres, unlike the cell counts above: a height sample every six
    // cells, off by at most about one cell height.
    c.detailSampleDist = 6.0f * c.cs;
    c.detailSampleMaxError = c.ch;
    // front() needs at least one vertex; build turns away geometry without triangles before it
    // gets here.
    rcCalcBounds(&geometry.vertices().front().x, static_cast<int>(geometry.vertices().size()),
                 c.bmin, c.bmax);
    if (s.area) {
        // Keeps the overlap of geometry and area. If they lie apart on x or z, the minimum ends up
        // above the maximum: geometry from 0 to 10 and an area from 20 to 30 give 20 and 10. The
        // grid size is then not positive, which build checks for.
        for (int i = 0; i < 3; ++i) {
            c.bmin[i] = std::max(c.bmin[i], s.area->min[i]);
            c.bmax[i] = std::min(c.bmax[i], s.area->max[i]);
        }
    }
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

// [SECTION] Recast: geometry to polygons

/// The solid ground, with what a car cannot stand on marked off.
Heightfield rasterize(rcContext& context, const rcConfig& c, const NavGeometry& geometry) {
    Heightfield solid(rcAllocHeightfield());
    const float* vertices = &geometry.vertices().front().x;
    const int vertexCount = static_cast<int>(geometry.vertices().size());
    const int triangleCount = static_cast<int>(geometry.indices().size() / 3);
    // Recast marks only the triangles flat enough to stand on, so the steep ones must start out as
    // unwalkable. They are still rasterized, which keeps walls in the way.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    if (!solid ||
        !rcCreateHeightfield(&context, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) {
        return nullptr;
    }
    rcMarkWalkableTriangles(&context, c.walkableSlopeAngle, vertices, vertexCount,
                            geometry.indices().data(), triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertices, vertexCount, geometry.indices().data(),
                              areas.data(), triangleCount, *solid, c.walkableClimb)) {
        return nullptr;
    }
    // This filter goes first because it lets in low obstacles such as kerbs; the next two can then
    // still reject them for a steep drop or too little headroom.
    rcFilterLowHangingWalkableObstacles(&context, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, c.walkableHeight, *solid);
    return solid;
}

/// The open ground a car's middle may reach, split into regions.
CompactHeightfield openGround(rcContext& context, const rcConfig& c, rcHeightfield& solid) {
    CompactHeightfield open(rcAllocCompactHeightfield());
    if (!open ||
        !rcBuildCompactHeightfield(&context, c.walkableHeight, c.walkableClimb, solid, *open)) {
        return nullptr;
    }
    // Erosion takes the agent's radius off every edge, so that a path for its middle keeps the
    // body clear of walls. It must precede the distance field, from which the regions are then
    // grown. The border is 0 because the whole mesh is a single tile.
    if (!rcErodeWalkableArea(&context, c.walkableRadius, *open) ||
        !rcBuildDistanceField(&context, *open) ||
        !rcBuildRegions(&context, *open, 0, c.minRegionArea, c.mergeRegionArea)) {
        return nullptr;
    }
    return open;
}

Polygons polygonsOf(const NavGeometry& geometry, const rcConfig& c) {
    // False turns off Recast's logging and timers; failures show only in the return values.
    rcContext context(false);
    Polygons out;
    Heightfield solid = rasterize(context, c, geometry);
    // A failed first stage leaves this null as well, so the one test below covers both.
    CompactHeightfield open = solid ? openGround(context, c, *solid) : nullptr;
    if (!open) {
        out.error = "the ground could not be sampled (out of memory)";
        return out;
    }
    ContourSet contours(rcAllocContourSet());
    out.mesh.reset(rcAllocPolyMesh());
    out.detail.reset(rcAllocPolyMeshDetail());
    if (!contours || !out.mesh || !out.detail ||
        !rcBuildContours(&context, *open, c.maxSimplificationError, c.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, c.maxVertsPerPoly, *out.mesh) ||
        !rcBuildPolyMeshDetail(&context, *out.mesh, *open, c.detailSampleDist,
                               c.detailSampleMaxError, *out.detail)) {
        out.error = "the ground's outlines could not be made into polygons";
        return out;
    }
    // Recast does not count an empty result as a failure. It happens, for example, when all ground
    // is too steep or was eroded away.
    if (out.mesh->npolys == 0) {
        out.error = "no ground a car can drive on";
    }
    return out;
}

}  // namespace

// [SECTION] Detour: polygons to a queried mesh

struct NavMesh::Detour {
    // Declared before `query`, which keeps a pointer to it: members are destroyed in reverse
    // order, so the query goes first. Either allocation may give null, which makeDetour tests.
    std::unique_ptr<dtNavMesh, Freer<dtNavMesh, dtFreeNavMesh>> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, Freer<dtNavMeshQuery, dtFreeNavMeshQuery>> query{
        dtAllocNavMeshQuery()};
    dtQueryFilter filter;
    int polygonCount = 0;
};

namespace {

/// Detour's mesh over Recast's polygons, or why it could not be made.
std::string makeDetour(const Polygons& polygons, const rcConfig& c, const NavMeshSettings& s,
                       NavMesh::Detour& detour) {
    rcPolyMesh& mesh = *polygons.mesh;
    // Detour's filter passes only polygons that share a flag with its include mask. Each polygon
    // gets kDrivable here and the filter asks for it below; without both, queries would find
    // nothing.
    std::vector<unsigned short> flags(static_cast<std::size_t>(mesh.npolys), kDrivable);
    dtNavMeshCreateParams p{};
    p.verts = mesh.verts;
    p.vertCount = mesh.nverts;
    p.polys = mesh.polys;
    p.polyAreas = mesh.areas;
    p.polyFlags = flags.data();
    p.polyCount = mesh.npolys;
    p.nvp = mesh.nvp;
    p.detailMeshes = polygons.detail->meshes;
    p.detailVerts = polygons.detail->verts;
    p.detailVertsCount = polygons.detail->nverts;
    p.detailTris = polygons.detail->tris;
    p.detailTriCount = polygons.detail->ntris;
    // Detour wants these in metres, so they come from the settings and not from the cell counts in
    // the config.
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.agentClimb;
    rcVcopy(p.bmin, mesh.bmin);
    rcVcopy(p.bmax, mesh.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // Detour stores vertex indices in 16 bits, which limits how many vertices one mesh can hold.
    if (!dtCreateNavMeshData(&p, &data, &size)) {
        return "the ground has too many corners for one mesh (" + std::to_string(mesh.nverts) + ")";
    }
    // With DT_TILE_FREE_DATA the mesh takes over `data` on success and frees it when destroyed. On
    // failure it still belongs to this function, hence the dtFree below.
    if (!detour.mesh || dtStatusFailed(detour.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return "the mesh could not be stored (out of memory)";
    }
    if (!detour.query || dtStatusFailed(detour.query->init(detour.mesh.get(), kMaxQueryNodes))) {
        return "the mesh could not be searched (out of memory)";
    }
    detour.filter.setIncludeFlags(kDrivable);
    detour.polygonCount = mesh.npolys;
    // An empty string means success to the caller.
    return {};
}

}  // namespace

NavMesh::NavMesh(NavMeshSettings settings, std::unique_ptr<Detour> detour)
    : m_settings(std::move(settings)), m_detour(std::move(detour)) {}

// Defined here, where Detour is a complete type, since the unique_ptr has to be able to destroy
// it.
NavMesh::~NavMesh() = default;

NavMesh::Build NavMesh::build(const NavGeometry& geometry, const NavMeshSettings& settings) {
    if (geometry.empty()) {
        return {nullptr, "no static geometry to drive on"};
    }
    const rcConfig config = configFor(settings, geometry);
    if (config.width <= 0 || config.height <= 0) {
        return {nullptr, "no static geometry inside the area the mesh covers"};
    }
    const Polygons polygons = polygonsOf(geometry, config);
    if (!polygons.error.empty()) {
        return {nullptr, polygons.error};
    }
    auto detour = std::make_unique<Detour>();
    if (std::string error = makeDetour(polygons, config, settings, *detour); !error.empty()) {
        return {nullptr, error};
    }
    return {std::unique_ptr<NavMesh>(new NavMesh(settings, std::move(detour))), {}};
}

// [SECTION] Queries

float NavPath::length() const {
    float total = 0.0f;
    // Starts at 1, so a path with no corner or a single one has length 0.
    for (std::size_t i = 1; i < corners.size(); ++i) {
        total += glm::distance(corners[i - 1], corners[i]);
    }
    return total;
}

int NavMesh::polygonCount() const {
    return m_detour->polygonCount;
}

std::optional<glm::vec3> NavMesh::nearestPoint(const glm::vec3& point,
                                               const glm::vec3& halfExtents) const {
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    // Passing the address of x hands Detour three consecutive floats. Finding no polygon within
    // the extents is not a failure: the call succeeds and leaves `ref` at 0, so both are tested.
    if (dtStatusFailed(m_detour->query->findNearestPoly(&point.x, &halfExtents.x, &m_detour->filter,
                                                        &ref, &nearest.x)) ||
        ref == 0) {
        return std::nullopt;
    }
    return nearest;
}

NavPath NavMesh::findPath(const glm::vec3& from, const glm::vec3& to) const {
    const dtNavMeshQuery& query = *m_detour->query;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start(0.0f);
    glm::vec3 end(0.0f);
    // The status is not needed here: the references start at 0 and stay so when nothing is found,
    // and the test below then returns an empty path.
    query.findNearestPoly(&from.x, &kSearchExtents.x, &m_detour->filter, &startRef, &start.x);
    query.findNearestPoly(&to.x, &kSearchExtents.x, &m_detour->filter, &endRef, &end.x);
    NavPath path;
    if (startRef == 0 || endRef == 0) {
        return path;
    }
    std::vector<dtPolyRef> polygons(kMaxPathPolygons);
    int polygonCount = 0;
    const dtStatus found = query.findPath(startRef, endRef, &start.x, &end.x, &m_detour->filter,
                                          polygons.data(), &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) {
        return path;
    }
    const dtPolyRef last = polygons[static_cast<std::size_t>(polygonCount) - 1];
    // For a goal that cannot be reached Detour still succeeds, with polygons leading to the one it
    // found nearest the goal. A chain cut off at kMaxPathPolygons also stops short of endRef and
    // counts as incomplete.
    path.complete = last == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    if (!path.complete) {  // the reachable point nearest to the end
        query.closestPointOnPoly(last, &to.x, &end.x, nullptr);
    }
    std::vector<glm::vec3> corners(kMaxPathPolygons);
    int cornerCount = 0;
    // Pulls the path tight through the shared polygon edges, so corners appear only where it has
    // to turn. The start comes first, which is why NavAgent heads for corner 1.
    query.findStraightPath(&start.x, &end.x, polygons.data(), polygonCount, &corners.front().x,
                           nullptr, nullptr, &cornerCount, kMaxPathPolygons);
    // Cuts off the unused entries, which would otherwise read as corners at the world's origin.
    corners.resize(static_cast<std::size_t>(cornerCount));
    path.corners = std::move(corners);
    return path;
}

}  // namespace engine
