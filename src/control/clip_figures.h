#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "clipping/clip_core.h"
#include "geometry/polygon_set.h"

namespace clipora {

// The figures of one clip, with the reference the user can check it against.
struct ClipFigures {
    double areaA = 0.0;
    double areaB = 0.0;
    double intersectionArea = 0.0;
    std::size_t pieces = 0;
    std::optional<double> referenceArea;  // empty when the reference gave up
    // The area by which boundaries within the tolerance of the exact ones can differ.
    double allowedDifference = 0.0;

    // Whether every figure, the reference and the band are finite, so that the
    // intersection can be compared with the reference at all.
    bool Comparable() const;
    // Comparable, and the intersection within the band of the reference.
    bool MatchesReference() const;
};

// Measures a clip of the rings a and b whose pieces cover `intersectionArea`.
ClipFigures MeasureClip(const Ring& a, const Ring& b, double intersectionArea, std::size_t pieces);
// The same for two polygon sets; two of one ring each are measured as their rings.
ClipFigures MeasureClip(const PolygonSet& a, const PolygonSet& b, double intersectionArea,
                        std::size_t pieces);

// The figures of a step-through's clip.
struct ClipStepThrough;
ClipFigures MeasureClipSteps(const ClipStepThrough& steps);

// "Red 1234.5, blue 2345.6, intersection 345.6: matches the reference", or the
// difference from it; a figure that is not finite shows as "out of range" and is not
// compared.
std::string FiguresText(const ClipFigures& figures);

// The line written once to standard error when a clip disagrees with the reference,
// with what reproduces the scene; empty when it agrees or cannot be compared.
std::string DisagreementReport(const ClipFigures& figures, std::uint32_t seed, int scene, int steps);

}  // namespace clipora
