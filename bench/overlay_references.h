#pragma once

#include "clipping/clip_core.h"
#include "reference/reference_clippers.h"

namespace clipora::bench {

// Polygon sets, holes and all, as the references take them.
reference::BoostMultiPolygon ToBoost(const PolygonSet& set);
ClipperLib::Paths ToClipper(const PolygonSet& set);

// Each operation of Overlay as the reference computes it.
reference::BoostMultiPolygon BoostOverlay(const reference::BoostMultiPolygon& a,
                                          const reference::BoostMultiPolygon& b, Operation operation);
ClipperLib::Paths ClipperOverlay(const ClipperLib::Paths& a, const ClipperLib::Paths& b, Operation operation);

double SetArea(const PolygonSet& set);

}  // namespace clipora::bench
