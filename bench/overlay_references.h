#pragma once

#include "clipping/clip_core.h"
#include "reference/reference_clippers.h"

namespace clipora::bench {

// Each operation of Overlay as Clipper computes it (Boost's is reference::BoostOverlay).
ClipperLib::Paths ClipperOverlay(const ClipperLib::Paths& a, const ClipperLib::Paths& b, Operation operation);

}  // namespace clipora::bench
