#pragma once

#include <string>

#include "geometry/polygon_set.h"

namespace clipora {

// A polygon set from WKT (POLYGON or MULTIPOLYGON, holes allowed) or GeoJSON (a Polygon or
// MultiPolygon geometry, a Feature holding one, or a FeatureCollection of them), told apart
// by the first character; each ring without its closing point. Throws
// std::invalid_argument with the one-line reason for text that is neither. Whether the
// set is valid is the overlay's to say.
PolygonSet ReadPolygonText(const std::string& text);

// The set as one WKT MULTIPOLYGON (MULTIPOLYGON EMPTY for none), or as a GeoJSON
// MultiPolygon geometry, rings closed, every number written so that it reads back as the
// same double.
std::string MultiPolygonWkt(const PolygonSet& set);
std::string MultiPolygonGeoJson(const PolygonSet& set);

}  // namespace clipora
