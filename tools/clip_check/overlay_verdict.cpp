/*
 * Runs the overlay on two single rings and grades the outcome against a reference computed
 * beforehand. The checks go from refusal through validity to area, and the first to fail decides
 * the category. Only the intersection's area comes from the reference; the other operations' areas
 * are derived from it.
 */
#include "overlay_verdict.h"

#include <cmath>
#include <exception>

#include "clipping/overlay.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/tolerance_frame.h"

namespace clipora::clip_check {

namespace {

// With areas 10 and 6 and an overlap of 2, the union is 14, the difference 8 and the exclusive or
// 12. The difference takes the first ring's area, so the rings must come in the order they were
// clipped.
double ExpectedArea(const Ring& a, const Ring& b, Operation operation, double intersection)
{
    const double areaA = RingArea(a);
    const double areaB = RingArea(b);
    switch (operation) {
    case Operation::Intersection:
        return intersection;
    case Operation::Union:
        return areaA + areaB - intersection;
    case Operation::Difference:
        return areaA - intersection;
    case Operation::ExclusiveOr:
        return areaA + areaB - 2.0 * intersection;
    }
    return intersection;
}

}  // namespace

Verdict JudgeOverlay(const Ring& a, const Ring& b, Operation operation,
                     const ReferenceIntersection& reference)
{
    Verdict verdict;
    verdict.referencesSplit = reference.split;
    const PolygonSet setA{{a, {}}};
    const PolygonSet setB{{b, {}}};
    PolygonSet result;
    try {
        result = Overlay(setA, setB, operation, OverlayRecord::AnswerOnly).polygons;
    } catch (const std::exception& error) {
        verdict.category = Category::Refused;
        verdict.detail = error.what();
        return verdict;
    }
    // Valid at the tolerance the overlay worked at.
    if (const auto problem =
            PolygonSetProblem(ScaledPolygonSet(result, ToleranceFrameExponent(setA, setB)))) {
        verdict.category = Category::InvalidRing;
        verdict.detail = "the result is not valid: " + *problem;
        return verdict;
    }
    double area = 0.0;
    for (const Polygon& polygon : result)
        area += PolygonArea(polygon);
    const double expected = ExpectedArea(a, b, operation, reference.area);
    // Written as a negated <= so that a NaN on either side counts as a wrong area.
    if (!(std::fabs(area - expected) <= reference.allowed)) {
        verdict.category = Category::WrongArea;
        verdict.detail =
            Format("area %.17g, reference %.17g, allowed difference %.3g", area, expected, reference.allowed);
    }
    return verdict;
}

}  // namespace clipora::clip_check
