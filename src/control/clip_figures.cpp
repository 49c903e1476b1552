#include "control/clip_figures.h"

#include <cmath>

#include "control/clip_step_through.h"
#include "control/format_text.h"
#include "control/operation_run.h"
#include "control/reference_area.h"
#include "control/ring_area.h"

namespace clipora {

// Rings whose area overflows have a band of agreement as far beyond reason: it took in
// any difference. Nothing compares equal to NaN.
bool ClipFigures::Comparable() const
{
    return referenceArea && std::isfinite(*referenceArea) && std::isfinite(intersectionArea) &&
           std::isfinite(areaA) && std::isfinite(areaB) && std::isfinite(allowedDifference);
}

bool ClipFigures::MatchesReference() const
{
    return Comparable() && std::fabs(intersectionArea - *referenceArea) <= allowedDifference;
}

namespace {

// The figures of inputs of areas a and b whose boundaries are `perimeters` long together.
ClipFigures Figures(double areaA, double areaB, double perimeters, std::optional<double> reference,
                    double intersectionArea, std::size_t pieces)
{
    ClipFigures figures;
    figures.areaA = areaA;
    figures.areaB = areaB;
    figures.intersectionArea = intersectionArea;
    figures.pieces = pieces;
    figures.referenceArea = reference;
    // Each boundary may lie up to the tolerance from the exact one along its whole length.
    figures.allowedDifference = TOLERANCE_2D * perimeters;
    return figures;
}

}  // namespace

ClipFigures MeasureClip(const Ring& a, const Ring& b, double intersectionArea, std::size_t pieces)
{
    return Figures(RingArea(a), RingArea(b), RingPerimeter(a) + RingPerimeter(b),
                   ReferenceIntersectionArea(a, b), intersectionArea, pieces);
}

ClipFigures MeasureClip(const PolygonSet& a, const PolygonSet& b, double intersectionArea, std::size_t pieces)
{
    // Two one-ring inputs are measured as rings, as the ring clip measures them, so that a
    // scene's figures do not hang on which clip made them.
    const bool oneRingEach = a.size() == 1 && a[0].holes.empty() && b.size() == 1 && b[0].holes.empty();
    if (oneRingEach)
        return MeasureClip(a[0].outer, b[0].outer, intersectionArea, pieces);
    return Figures(PolygonSetArea(a), PolygonSetArea(b), PolygonSetPerimeter(a) + PolygonSetPerimeter(b),
                   ReferenceIntersectionArea(a, b), intersectionArea, pieces);
}

ClipFigures MeasureClipSteps(const ClipStepThrough& steps)
{
    if (steps.figures)
        return *steps.figures;
    const StepOperation& operation = steps.operation;
    if (!operation.overlaid || operation.red.empty() || operation.blue.empty())
        return MeasureClip(steps.a, steps.b, PiecesArea(steps.result), steps.result.pieces.size());
    // The reference computes the intersection, whatever the operation on show; the pieces
    // are the operation's.
    const double intersection =
        IntersectionArea(operation.red, operation.blue, operation.chosen, operation.polygons);
    return MeasureClip(operation.red, operation.blue, intersection, operation.polygons.size());
}

std::string FiguresText(const ClipFigures& figures)
{
    const std::string text = "Red " + FigureText(figures.areaA) + ", blue " + FigureText(figures.areaB) +
                             ", intersection " + FigureText(figures.intersectionArea);
    if (!figures.referenceArea)
        return text + ": the reference gave up";
    if (!figures.Comparable())
        return text + ": too large to compare with the reference";
    if (figures.MatchesReference())
        return text + ": matches the reference";
    return text +
           FormatText(": %+.3g from the reference ", figures.intersectionArea - *figures.referenceArea) +
           FigureText(*figures.referenceArea);
}

std::string DisagreementReport(const ClipFigures& figures, std::uint32_t seed, int scene, int steps)
{
    if (!figures.Comparable() || figures.MatchesReference())
        return {};
    std::string text =
        FormatText("clipora: the intersection's area %.17g differs from the reference %.17g by "
                   "%.3g (seed %u, scene %d, %d animation steps)",
                   figures.intersectionArea, *figures.referenceArea,
                   figures.intersectionArea - *figures.referenceArea, seed, scene, steps);
    if (scene == 1)
        text += FormatText("; clip-check --seed %u --steps %d reproduces it", seed, steps);
    return text + "\n";
}

}  // namespace clipora
