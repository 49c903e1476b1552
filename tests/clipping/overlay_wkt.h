#pragma once

#include <string>

#include "geometry/polygon_set.h"

namespace clipora::clip_testing {

// A POLYGON or MULTIPOLYGON in WKT as a polygon set, each ring without its closing point.
// Throws std::invalid_argument for text that is neither.
PolygonSet PolygonSetFromWkt(const std::string& wkt);

}  // namespace clipora::clip_testing
