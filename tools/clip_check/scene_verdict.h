#pragma once

#include "verdict.h"

namespace clipora::clip_check {

// Judges the six-entry scene Start Clipping left in g_sceneList: the result against
// Boost.Geometry (Clipper on the micrometre grid where the two split), and the drifting
// outlines against the result's boundary.
Verdict JudgeClippedScene();

// The two rings Start Clipping was given, in view coordinates, first input first.
RingPair ClippedSceneRings();

}  // namespace clipora::clip_check
