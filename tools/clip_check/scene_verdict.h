#pragma once

#include "control/scene.h"
#include "verdict.h"

namespace clipora::clip_check {

// Judges the clip Start Clipping left in the scene: the result against
// Boost.Geometry (Clipper on the micrometre grid where the two split), and the drifting
// outlines against the result's boundary.
Verdict JudgeClippedScene(const Scene& scene);

// The two rings Start Clipping was given, in view coordinates, first input first.
RingPair ClippedSceneRings(const Scene& scene);

}  // namespace clipora::clip_check
