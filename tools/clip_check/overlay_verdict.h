#pragma once

#include "clipping/clip_core.h"
#include "verdict.h"

namespace clipora::clip_check {

// The overlay of two rings, as one-ring sets, against the exact intersection: the union,
// the differences and the exclusive or follow from it, |A u B| = |A| + |B| - |A n B|,
// |A - B| = |A| - |A n B|, |A x B| = |A u B| - |A n B|, within the same band of allowed
// area. The result must be a valid polygon set. Piece counts are not judged here.
Verdict JudgeOverlay(const Ring& a, const Ring& b, Operation operation,
                     const ReferenceIntersection& reference);

}  // namespace clipora::clip_check
