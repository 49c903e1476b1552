#include "set_reference.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "geometry/ring_measures.h"
#include "reference/boost_shapes.h"
#include "reference/reference_clippers.h"

namespace clipora::clip_check {

namespace {

namespace bg = boost::geometry;

// Outer rings turning one way and holes the other; strictly simple ones split pieces that
// touch at a point.
ClipperLib::Paths ClipperRun(const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                             ClipperLib::ClipType type, ClipperLib::PolyFillType fill, bool strictlySimple)
{
    ClipperLib::Clipper clipper;
    clipper.StrictlySimple(strictlySimple);
    clipper.AddPaths(subject, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(type, tree, fill, fill);
    ClipperLib::Paths rings;
    ClipperLib::PolyTreeToPaths(tree, rings);
    return rings;
}

// Clipper's own exclusive or loses hole-sized pieces where holes touch their outer ring
// at a vertex (the holetouch family), while its differences do not: the exclusive or is
// the union of the two differences.
ClipperLib::Paths ClipperOverlayRings(const ClipperLib::Paths& a, const ClipperLib::Paths& b,
                                      Operation operation, bool strictlySimple)
{
    using enum ClipperLib::ClipType;
    const auto run = [strictlySimple](const ClipperLib::Paths& subject, const ClipperLib::Paths& clip,
                                      ClipperLib::ClipType type, ClipperLib::PolyFillType fill) {
        return ClipperRun(subject, clip, type, fill, strictlySimple);
    };
    switch (operation) {
    case Operation::Intersection:
        return run(a, b, ctIntersection, ClipperLib::pftEvenOdd);
    case Operation::Union:
        return run(a, b, ctUnion, ClipperLib::pftEvenOdd);
    case Operation::Difference:
        return run(a, b, ctDifference, ClipperLib::pftEvenOdd);
    case Operation::ExclusiveOr:
        return run(run(a, b, ctDifference, ClipperLib::pftEvenOdd),
                   run(b, a, ctDifference, ClipperLib::pftEvenOdd), ctUnion, ClipperLib::pftNonZero);
    }
    return {};
}

// The rings' own turning, not a tree's nesting, tells outer rings from holes: with holes
// touching other rings at a point, Clipper's tree can nest a hole as an outer ring.
SetOutcome Counted(const ClipperLib::Paths& rings, double scale)
{
    SetOutcome outcome;
    for (const ClipperLib::Path& path : rings) {
        const Ring ring = reference::FromClipper(path, scale);
        const double ringArea = ClipperLib::Area(path) / (scale * scale);
        if (CountsAsPart(ring))
            (ringArea > 0.0 ? outcome.polygons : outcome.holes) += 1;
        outcome.area += ringArea;
    }
    return outcome;
}

Ring RingOf(const reference::BoostPolygon::ring_type& boost)
{
    Ring ring;
    for (const reference::BoostPoint& p : boost)
        ring.emplace_back(p.x(), p.y());
    return ring;
}

}  // namespace

bool CountsAsPart(const Ring& ring)
{
    return 4.0 * RingArea(ring) >= 1.5 * TOLERANCE_2D * RingPerimeter(ring);
}

SetOutcome BoostOverlay(const PolygonSet& a, const PolygonSet& b, Operation operation)
{
    const reference::BoostMultiPolygon boostA = reference::ToBoost(a);
    const reference::BoostMultiPolygon boostB = reference::ToBoost(b);
    reference::BoostMultiPolygon result;
    SetOutcome outcome;
    try {
        result = reference::BoostOverlay(boostA, boostB, operation);
    } catch (const bg::exception&) {
        outcome.failed = true;
        outcome.area = std::numeric_limits<double>::quiet_NaN();
        return outcome;
    }
    outcome.area = reference::AreaOf(result);
    outcome.valid = bg::is_valid(result);
    for (const reference::BoostPolygon& polygon : result) {
        outcome.polygons += CountsAsPart(RingOf(polygon.outer())) ? 1 : 0;
        for (const auto& hole : polygon.inners())
            outcome.holes += CountsAsPart(RingOf(hole)) ? 1 : 0;
    }
    return outcome;
}

SetOutcome ClipperOverlay(const PolygonSet& a, const PolygonSet& b, Operation operation, double scale)
{
    const ClipperLib::Paths clipperA = reference::ToClipper(a, scale);
    const ClipperLib::Paths clipperB = reference::ToClipper(b, scale);
    const ClipperLib::Paths rings = ClipperOverlayRings(clipperA, clipperB, operation, true);
    SetOutcome outcome = Counted(rings, scale);
    // Splitting the result into strictly simple rings can lose hole-sized pieces where
    // holes touch an edge both inputs share at a vertex (holetouch seed 1812's
    // intersection: two holes' area): the area is read before the split.
    outcome.area = Counted(ClipperOverlayRings(clipperA, clipperB, operation, false), scale).area;
    for (const double distance : {-0.75, -0.25, 0.5}) {
        const SetOutcome moved = Counted(reference::Offset(rings, distance * TOLERANCE_2D, scale), scale);
        outcome.countsSettled =
            outcome.countsSettled && moved.polygons == outcome.polygons && moved.holes == outcome.holes;
    }
    return outcome;
}

double ClipperScaleFor(const PolygonSet& a, const PolygonSet& b)
{
    Ring points;
    for (const PolygonSet* set : {&a, &b})
        for (const Polygon& polygon : *set) {
            points.insert(points.end(), polygon.outer.begin(), polygon.outer.end());
            for (const Ring& hole : polygon.holes)
                points.insert(points.end(), hole.begin(), hole.end());
        }
    return reference::ClipperScaleFor(points, Ring());
}

}  // namespace clipora::clip_check
