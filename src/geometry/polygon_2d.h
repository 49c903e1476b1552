#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geometry/block_pool.h"
#include "geometry/color.h"
#include "geometry/draw_codes.h"
#include "geometry/vector_2d.h"

namespace clipora {

// Ring vertices are shared: welding puts one object into several squares' rings,
// and clipping links the inputs' own vertices into its chains. Identity (the same
// object) is meaningful, and a vertex lives as long as any ring links it.
using VertexPtr = std::shared_ptr<Vector_2D>;

// Under AddressSanitizer every object is a heap block of its own, so that a use after
// release or a leak shows there as it would without the pools.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool POOLED_OBJECTS = false;
#else
inline constexpr bool POOLED_OBJECTS = true;
#endif

// Vertex objects with their shared counts, and ring storage up to a usual length, come
// from block pools: a clip makes and a scene reset releases them by the hundred.
BlockPool* VertexBlocksFor(std::size_t bytes);
BlockPool* RingBlocksFor(std::size_t bytes);

using VertexRing = std::vector<VertexPtr, PoolAllocator<VertexPtr, RingBlocksFor>>;

inline VertexPtr MakeVertex(double x, double y)
{
    return std::allocate_shared<Vector_2D>(PoolAllocator<Vector_2D, VertexBlocksFor>(), x, y);
}
inline VertexPtr MakeVertex(const Vector_2D& v)
{
    return std::allocate_shared<Vector_2D>(PoolAllocator<Vector_2D, VertexBlocksFor>(), v);
}

// A child that carries this tag is a hole of its parent: drawn as a gap in the parent's
// fill, not as a polygon of its own.
inline constexpr const char* HOLE_TAG = "hole";
// A child that carries this tag is another part of its parent: one more outer ring of the
// same fill, in the parent's frame, as a hole is one more inner ring.
inline constexpr const char* PART_TAG = "part";

// FAR_2D stands for a coordinate beyond any point of the scene: the starting
// extreme of a bounding box that is to be widened.
inline constexpr double FAR_2D = 100000000000.0;

// A closed ring of vertices with its drawing style, placement, motion and owned
// children. The last vertex joins the first implicitly; no two ring vertices lie
// within TOLERANCE_2D of each other, and no object is linked twice into a ring.
class Polygon_2D {
public:
    Vector_2D m_position;  // origin of the local frame, in the parent's frame
    COLORREF m_fillColor = COLOR_WHITE;
    COLORREF m_lineColor = COLOR_BLUE;  // outline pen and hatch colour
    double m_angle = 0.0;  // radians; y grows downwards, so positive turns counter-clockwise on screen
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
    short m_drawMode = R2_COPYPEN;
    short m_fillStyle = FILL_SOLID;  // 8 outline only, 7 solid, 0..5 solid plus that hatch
    short m_lineWidth = 1;
    short m_lineStyle = PS_SOLID;
    std::string m_name = "polyName";
    VertexRing m_vertices;
    std::vector<std::unique_ptr<Polygon_2D>> m_children;
    std::vector<std::string> m_tags;
    double m_angularVelocity = 0.0;  // added to m_angle on each animation step
    Vector_2D m_velocity;            // added to m_position on each animation step

    // Provided, not defaulted: every member has its initializer, and a defaulted one would
    // have `new Polygon_2D()` zero the whole object first.
    Polygon_2D() {}
    Polygon_2D(const Polygon_2D&) = delete;  // CopyFrom is the deep copy
    Polygon_2D& operator=(const Polygon_2D&) = delete;

    // Chains and pieces come and go by the dozen in a clip: owned children live in pooled blocks.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // The first ring vertex strictly within TOLERANCE_2D of the position, or null.
    VertexPtr FindVertex(const Vector_2D& position) const;
    // Index of the ring vertex FindVertex would return, or -1.
    int FindVertexIndex(const Vector_2D& position) const;
    // Index of the entry that is this very object, or -1.
    int IndexOfObject(const Vector_2D* vertex) const;
    bool LinksVertex(const Vector_2D* vertex) const { return IndexOfObject(vertex) >= 0; }
    // IndexOfObject(&vertex) where the ring links the object, else FindVertexIndex(vertex):
    // both lookups in one scan.
    int IndexOfVertex(const Vector_2D& vertex) const;

    // Cyclic neighbours of a ring vertex, or of a point at a ring vertex's position.
    // Null when no ring vertex matches; std::invalid_argument for a ring of one vertex.
    VertexPtr NextVertex(const Vector_2D& vertex) const;
    VertexPtr PrevVertex(const Vector_2D& vertex) const;

    // The guarded append of the ring invariants: appends unless the ring links the
    // object already or holds a vertex within TOLERANCE_2D of it. True when appended.
    bool AppendDistinctVertex(const VertexPtr& vertex);

    // Releases all descendants and empties the ring; style, placement, name and tags stay.
    void Clear();
    // Replaces ring, style, placement and children by deep copies of the source's
    // (new vertex objects), the children with their tags; this polygon's own name, tags
    // and motion keep its values. A vertex
    // within TOLERANCE_2D of one copied before is left out, unless the caller vouches
    // (RingCheck::Skip) that the source's rings hold the invariants already.
    enum class RingCheck { Positions, Skip };
    void CopyFrom(const Polygon_2D* source, RingCheck check = RingCheck::Positions);
    // Sets m_lineColor on this polygon and every descendant.
    void SetLineColorAll(COLORREF color);

    // Widens [minCorner, maxCorner] by the tree's vertices, children shifted by their
    // positions; rotation and scale are ignored, and the own position is not added.
    void GetBoundingBox(Vector_2D& minCorner, Vector_2D& maxCorner, Vector_2D offset) const;
    // 1 when the point (local frame) lies within TOLERANCE_2D of the ring's boundary
    // or inside it by the even-odd rule; children only widen the box test.
    int ContainsPoint(const Vector_2D& point) const;
};

inline bool HasTag(const Polygon_2D& polygon, const char* tag)
{
    for (const std::string& own : polygon.m_tags) {
        if (own == tag)
            return true;
    }
    return false;
}

inline bool IsHole(const Polygon_2D& polygon) { return HasTag(polygon, HOLE_TAG); }
inline bool IsPart(const Polygon_2D& polygon) { return HasTag(polygon, PART_TAG); }
// Whether the child is a ring of its parent's own fill, a hole or a part, rather than a
// polygon drawn on its own.
inline bool IsRingOfParent(const Polygon_2D& child) { return IsHole(child) || IsPart(child); }

// Twice the ring's signed area (shoelace); positive when the ring turns from +x
// towards +y, which on screen, y growing downwards, is clockwise.
double TwiceSignedArea(const VertexRing& ring);

// Widens [minCorner, maxCorner] by the ring's own vertices, shifted by offset; the
// children are left out.
void WidenBoxByRing(const VertexRing& ring, Vector_2D& minCorner, Vector_2D& maxCorner,
                    Vector_2D offset = Vector_2D(0.0, 0.0));

}  // namespace clipora
