#pragma once

#include "clipping/clip_core.h"
#include "geometry/polygon_set.h"
#include "verdict.h"

namespace clipora::clip_check {

// Overlay(first, second, operation) against Boost.Geometry and Clipper on the same sets:
// the result valid (PolygonSetProblem); its area within the band of allowed area of the
// exact one (Clipper's where the two references split); its polygon and hole counts as
// the references give them, where they agree, Boost.Geometry finds its own result valid
// and the tolerance does not decide them (see SetOutcome); and the operation's identity
// with the overlay's own other results: |A| + |B| = |A u B| + |A n B| for the
// intersection and the union, |A - B| = |A| - |A n B|, |A x B| = |A u B| - |A n B|.
Verdict JudgeSetOverlay(const PolygonSet& first, const PolygonSet& second, Operation operation);

}  // namespace clipora::clip_check
