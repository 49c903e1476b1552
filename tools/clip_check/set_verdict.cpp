/*
 * Judges one overlay of two polygon sets against two references and then against itself. Failures
 * are looked for in a fixed order: a refusal, an invalid result, a wrong area, wrong part counts,
 * and last an area identity that ties the operation to its sibling overlays. The area checks share
 * one band, the tolerance times the perimeter of both inputs.
 */
#include "set_verdict.h"

#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "clipping/overlay.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "set_reference.h"

namespace clipora::clip_check {

namespace {

// The polygons and holes that count (see CountsAsPart).
std::pair<int, int> PartCounts(const PolygonSet& set)
{
    std::pair<int, int> counts;
    for (const Polygon& polygon : set) {
        counts.first += CountsAsPart(polygon.outer) ? 1 : 0;
        for (const Ring& hole : polygon.holes)
            counts.second += CountsAsPart(hole) ? 1 : 0;
    }
    return counts;
}

// One side of an identity: the overlay's results, each counted with a sign, against the
// inputs' areas. Each result may be off by the band, so the identity allows it once for
// every result it holds.
struct Identity {
    const char* text;
    double inputs;  // the side made of |A| and |B|
    std::vector<std::pair<Operation, double>> results;
};

// For two squares of area 4 sharing an area of 1, the union is 7 and the intersection 1, so 7 + 1
// = 4 + 4; the difference gives 3 + 1 = 4, and the exclusive or 6 - 7 + 1 = 0.
Identity IdentityOf(Operation operation, double areaA, double areaB)
{
    using enum Operation;
    switch (operation) {
    case Intersection:
    case Union:
        return {"|A| + |B| = |A u B| + |A n B|", areaA + areaB, {{Union, 1.0}, {Intersection, 1.0}}};
    case Difference:
        return {"|A| = |A - B| + |A n B|", areaA, {{Difference, 1.0}, {Intersection, 1.0}}};
    case ExclusiveOr:
        return {
            "0 = |A x B| - |A u B| + |A n B|", 0.0, {{ExclusiveOr, 1.0}, {Union, -1.0}, {Intersection, 1.0}}};
    }
    return {"", 0.0, {}};
}

}  // namespace

Verdict JudgeSetOverlay(const PolygonSet& first, const PolygonSet& second, Operation operation)
{
    const double allowed = TOLERANCE_2D * (PolygonSetPerimeter(first) + PolygonSetPerimeter(second));
    const SetOutcome boost = BoostOverlay(first, second, operation);
    const SetOutcome clipper = ClipperOverlay(first, second, operation, ClipperScaleFor(first, second));
    Verdict verdict;
    // Written as a negated comparison so that a NaN area also counts as a split; Clipper's area is
    // then the expected one.
    verdict.referencesSplit = boost.failed || !(std::fabs(boost.area - clipper.area) <= allowed);
    const double expected = verdict.referencesSplit ? clipper.area : boost.area;
    // On a refusal this replaces the whole verdict, keeping only referencesSplit, so the caller
    // must return the verdict as soon as it gets no area.
    const auto areaOf = [&](Operation which) -> std::optional<double> {
        try {
            return PolygonSetArea(Overlay(first, second, which, OverlayRecord::AnswerOnly).polygons);
        } catch (const std::exception& error) {
            verdict = {Category::Refused, error.what(), verdict.referencesSplit};
            return std::nullopt;
        }
    };

    PolygonSet result;
    try {
        result = Overlay(first, second, operation, OverlayRecord::AnswerOnly).polygons;
    } catch (const std::exception& error) {
        return {Category::Refused, error.what(), verdict.referencesSplit};
    }
    if (const auto problem = PolygonSetProblem(result))
        return {Category::InvalidRing, "the result is not valid: " + *problem, verdict.referencesSplit};
    const double area = PolygonSetArea(result);
    // The negation makes a NaN area fail too.
    if (!(std::fabs(area - expected) <= allowed)) {
        verdict.category = Category::WrongArea;
        verdict.detail =
            Format("area %.17g, reference %.17g, allowed difference %.3g", area, expected, allowed);
        if (verdict.referencesSplit)
            verdict.detail += Format(" [Boost in doubles: %.17g]", boost.area);
        return verdict;
    }
    const auto [polygons, holes] = PartCounts(result);
    // The counts are compared only where both references give the same ones and Boost's result is
    // valid; otherwise they decide nothing.
    const bool referencesAgree =
        boost.valid && !boost.failed && boost.polygons == clipper.polygons && boost.holes == clipper.holes;
    if (referencesAgree && (polygons != boost.polygons || holes != boost.holes)) {
        // Unsettled counts give only a provisional TouchingPieces: the identity below still runs
        // and may replace it with WrongArea or Refused.
        verdict.category = clipper.countsSettled ? Category::WrongPieceCount : Category::TouchingPieces;
        verdict.detail =
            Format("%d polygons with %d holes, references %d with %d%s", polygons, holes, boost.polygons,
                   boost.holes, clipper.countsSettled ? "" : ", parts as thin as the tolerance or within it");
        if (clipper.countsSettled)
            return verdict;
    }

    const Identity identity = IdentityOf(operation, PolygonSetArea(first), PolygonSetArea(second));
    double sum = 0.0;
    for (const auto& [which, sign] : identity.results) {
        // The judged operation's area is reused, so an intersection needs one more overlay, the
        // union, and an exclusive or needs two.
        const std::optional<double> part = which == operation ? area : areaOf(which);
        if (!part)
            return verdict;
        sum += sign * *part;
    }
    // The bands add up whatever the sign: two results allow twice the band, the exclusive or's
    // three allow three times.
    const double slack = allowed * static_cast<double>(identity.results.size());
    if (!(std::fabs(sum - identity.inputs) <= slack)) {
        verdict.category = Category::WrongArea;
        verdict.detail =
            Format("%s is off by %.3g, allowed %.3g", identity.text, sum - identity.inputs, slack);
    }
    return verdict;
}

}  // namespace clipora::clip_check
