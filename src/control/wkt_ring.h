#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_2d.h"

namespace clipora {

// A ring read from WKT text, POLYGON((x y, x y, ...)), or the one-line reason it is
// refused; the closing repeat of the first point is dropped. Holes are refused: a
// scene polygon is one ring.
struct WktReading {
    std::vector<Vector_2D> ring;
    std::string problem;  // empty when read
};
WktReading ReadWktRing(std::string_view text);

}  // namespace clipora
