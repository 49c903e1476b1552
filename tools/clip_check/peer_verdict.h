#pragma once

#include <optional>
#include <string>

#include "peer_cases.h"

namespace clipora::clip_check {

// What differs between the overlay's result of a case and the exact reference, or
// nothing: the result must be valid at the tolerance it was computed at (TOLERANCE_2D·2^-k
// for a frame exponent k, see ToleranceFrameExponent), its area lie within d times the two
// inputs' perimeters of the reference's, with d the larger of 1e-9 times the inputs'
// extent and that tolerance, and its polygons and holes be as many, once parts whose area
// over perimeter is below max(TOLERANCE_2D, d) are left out of both, as the reference has
// as it is or as the tolerance may draw it. The exact reference keeps apart what lies a
// hair apart: two parts 1e-12 from each other along an edge, a hole joined to the outside
// by a channel that narrow, a hole whose ring passes within a hair of its outer ring's
// vertices. At the tolerance those parts are one, that hole is closed and that polygon is
// cut at those vertices, as the overlay's own results are drawn.
std::optional<std::string> PeerMismatch(const PeerCase& peerCase, const PeerReference& reference,
                                        const PolygonSet& result, int frameExponent);

// The larger side of the box of both inputs, and the shortest edge of either: the scale
// and the finest detail of a case, for its report.
double PeerExtent(const PeerCase& peerCase);
double ShortestEdge(const PeerCase& peerCase);

}  // namespace clipora::clip_check
