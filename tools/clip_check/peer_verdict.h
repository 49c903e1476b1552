#pragma once

#include <optional>
#include <string>

#include "peer_cases.h"

namespace clipora::clip_check {

// What differs between the overlay's result of a case and the exact reference, or
// nothing: the result must be valid at the tolerance it was computed at (TOLERANCE_2D·2^-k
// for a frame exponent k, see ToleranceFrameExponent), its area lie within d times the two
// inputs' perimeters of the reference's, with d the larger of 1e-9 times the inputs'
// extent and that tolerance, and its polygons and holes be as many once parts whose area
// over perimeter is below max(TOLERANCE_2D, d) are left out of both.
std::optional<std::string> PeerMismatch(const PeerCase& peerCase, const PeerReference& reference,
                                        const PolygonSet& result, int frameExponent);

// The larger side of the box of both inputs, and the shortest edge of either: the scale
// and the finest detail of a case, for its report.
double PeerExtent(const PeerCase& peerCase);
double ShortestEdge(const PeerCase& peerCase);

}  // namespace clipora::clip_check
