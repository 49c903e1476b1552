#include "geometry/polygon_2d.h"

#include "geometry/distinct_points.h"

#include <stdexcept>

namespace clipora {

namespace {

// A vertex object and its shared counts fill one block.
constexpr std::size_t VERTEX_BLOCK_SIZE = 32;
constexpr std::size_t VERTEX_BLOCKS_PER_CHUNK = 128;
constexpr std::size_t POLYGON_BLOCKS_PER_CHUNK = 32;

constinit BlockPool g_vertexBlocks(VERTEX_BLOCK_SIZE, VERTEX_BLOCKS_PER_CHUNK);
constinit BlockPool g_polygonBlocks(sizeof(Polygon_2D), POLYGON_BLOCKS_PER_CHUNK);
// Rings of up to 4, 8, 16 and 32 references, in chunks of about 8 kB; longer ones are rare.
constinit BlockPool g_ringBlocks[] = {BlockPool(64, 128), BlockPool(128, 64), BlockPool(256, 32),
                                      BlockPool(512, 16)};

// Scene polygons may be released after this in static destruction; the pools give
// their chunks back once the last block has come home.
struct ReleasePoolsAtExit {
    ReleasePoolsAtExit() = default;
    ReleasePoolsAtExit(const ReleasePoolsAtExit&) = delete;
    ReleasePoolsAtExit& operator=(const ReleasePoolsAtExit&) = delete;
    ~ReleasePoolsAtExit()
    {
        g_vertexBlocks.ReleaseWhenIdle();
        g_polygonBlocks.ReleaseWhenIdle();
        for (BlockPool& pool : g_ringBlocks)
            pool.ReleaseWhenIdle();
    }
};
const ReleasePoolsAtExit g_releasePoolsAtExit;

}  // namespace

BlockPool* VertexBlocksFor(std::size_t bytes)
{
    return POOLED_OBJECTS && bytes <= g_vertexBlocks.BlockSize() ? &g_vertexBlocks : nullptr;
}

BlockPool* RingBlocksFor(std::size_t bytes)
{
    if (!POOLED_OBJECTS)
        return nullptr;
    for (BlockPool& pool : g_ringBlocks)
        if (bytes <= pool.BlockSize())
            return &pool;
    return nullptr;
}

void* Polygon_2D::operator new(std::size_t size)
{
    return POOLED_OBJECTS && size <= g_polygonBlocks.BlockSize() ? g_polygonBlocks.Allocate()
                                                                 : ::operator new(size);
}

void Polygon_2D::operator delete(void* block, std::size_t size) noexcept
{
    if (POOLED_OBJECTS && size <= g_polygonBlocks.BlockSize())
        g_polygonBlocks.Deallocate(block);
    else
        ::operator delete(block);
}

int Polygon_2D::FindVertexIndex(const Vector_2D& position) const
{
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        if (Coincide(*m_vertices[i], position))
            return static_cast<int>(i);
    return -1;
}

VertexPtr Polygon_2D::FindVertex(const Vector_2D& position) const
{
    const int i = FindVertexIndex(position);
    return i < 0 ? nullptr : m_vertices[static_cast<std::size_t>(i)];
}

int Polygon_2D::IndexOfObject(const Vector_2D* vertex) const
{
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        if (m_vertices[i].get() == vertex)
            return static_cast<int>(i);
    return -1;
}

int Polygon_2D::IndexOfVertex(const Vector_2D& vertex) const
{
    int nearest = -1;
    for (std::size_t i = 0; i < m_vertices.size(); ++i) {
        if (m_vertices[i].get() == &vertex)
            return static_cast<int>(i);
        if (nearest < 0 && Coincide(*m_vertices[i], vertex))
            nearest = static_cast<int>(i);
    }
    return nearest;
}

namespace {

// Steps from entry `start` by `direction` (+1 or -1) to the first entry that is
// another object; a ring of a single object has no neighbour.
VertexPtr StepFrom(const VertexRing& ring, int start, int direction)
{
    const int n = static_cast<int>(ring.size());
    const Vector_2D* self = ring[static_cast<std::size_t>(start)].get();
    for (int k = 1; k < n; ++k) {
        const int i = ((start + direction * k) % n + n) % n;
        if (ring[static_cast<std::size_t>(i)].get() != self)
            return ring[static_cast<std::size_t>(i)];
    }
    throw std::invalid_argument("a ring of one vertex has no neighbour");
}

}  // namespace

VertexPtr Polygon_2D::NextVertex(const Vector_2D& vertex) const
{
    // Matched by position even when the object itself is linked.
    const int i = FindVertexIndex(vertex);
    return i < 0 ? nullptr : StepFrom(m_vertices, i, +1);
}

VertexPtr Polygon_2D::PrevVertex(const Vector_2D& vertex) const
{
    const int i = IndexOfVertex(vertex);
    return i < 0 ? nullptr : StepFrom(m_vertices, i, -1);
}

bool Polygon_2D::AppendDistinctVertex(const VertexPtr& vertex)
{
    if (IndexOfVertex(*vertex) >= 0)
        return false;
    m_vertices.push_back(vertex);
    return true;
}

void Polygon_2D::Clear()
{
    // Children go depth first, in list order; vertex objects survive in any other ring
    // that links them.
    for (const auto& child : m_children)
        child->Clear();
    m_children.clear();
    m_vertices.clear();
}

void Polygon_2D::CopyFrom(const Polygon_2D* source, RingCheck check)
{
    Clear();
    if (source == nullptr)
        return;
    m_vertices.reserve(source->m_vertices.size());
    std::vector<bool> kept(source->m_vertices.size(), true);
    if (check == RingCheck::Positions) {
        std::vector<Vector_2D> positions;
        positions.reserve(source->m_vertices.size());
        for (const VertexPtr& s : source->m_vertices)
            positions.push_back(*s);
        kept = KeptDistinct(positions);
    }
    for (std::size_t i = 0; i < source->m_vertices.size(); ++i)
        if (kept[i])
            m_vertices.push_back(MakeVertex(*source->m_vertices[i]));
    m_position = source->m_position;
    m_fillColor = source->m_fillColor;
    m_lineColor = source->m_lineColor;
    m_angle = source->m_angle;
    m_scaleX = source->m_scaleX;
    m_scaleY = source->m_scaleY;
    m_drawMode = source->m_drawMode;
    m_fillStyle = source->m_fillStyle;
    m_lineWidth = source->m_lineWidth;
    m_lineStyle = source->m_lineStyle;
    m_children.reserve(source->m_children.size());
    for (const auto& child : source->m_children) {
        auto copy = std::make_unique<Polygon_2D>();
        copy->CopyFrom(child.get(), check);
        // A copied child is a new object, so it takes the source's tags: a hole stays one.
        copy->m_tags = child->m_tags;
        m_children.push_back(std::move(copy));
    }
}

void Polygon_2D::SetLineColorAll(COLORREF color)
{
    m_lineColor = color;
    for (const auto& child : m_children)
        child->SetLineColorAll(color);
}

}  // namespace clipora
