#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "control/clip_polygons.h"
#include "geometry/polygon_2d.h"

namespace clipora::clip_testing {

using Points = std::vector<Vector_2D>;

inline std::unique_ptr<Polygon_2D> Ring(const std::vector<Vector_2D>& corners)
{
    auto polygon = std::make_unique<Polygon_2D>();
    for (const Vector_2D& corner : corners)
        polygon->m_vertices.push_back(MakeVertex(corner));
    return polygon;
}

inline Points PointsOf(const VertexRing& ring)
{
    Points points;
    for (const VertexPtr& vertex : ring)
        points.push_back(*vertex);
    return points;
}

// Crossings come out of floating-point arithmetic; a nanometre is exact enough.
inline ::testing::AssertionResult SamePoints(std::span<const Vector_2D> actual, const Points& expected)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points, expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (Distance(actual[i], expected[i]) > 1e-9)
            return ::testing::AssertionFailure()
                   << "point " << i << " is (" << actual[i].m_x << ", " << actual[i].m_y << "), expected ("
                   << expected[i].m_x << ", " << expected[i].m_y << ")";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameRing(const VertexRing& ring, const Points& expected)
{
    return SamePoints(PointsOf(ring), expected);
}

// The inputs and the clip's polygons stay in the fixture, so a test may look at how
// the clip cleaned the inputs and at the drifting outlines.
class ClipSceneTest : public ::testing::Test {
protected:
    std::shared_ptr<Polygon_2D> Clip(const Points& a, const Points& b)
    {
        m_a = Ring(a);
        m_b = Ring(b);
        m_clipped = ClipPolygons(*m_a, *m_b).polygons;
        return m_clipped.result;
    }

    std::unique_ptr<Polygon_2D> m_a;
    std::unique_ptr<Polygon_2D> m_b;
    ClippedPolygons m_clipped;
};

}  // namespace clipora::clip_testing
