#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "geometry/vector_2d.h"
#include "scene/scene_description.h"

namespace clipora {

// A scene polygon read from WKT text, POLYGON((x y, ...), (hole), ...) or MULTIPOLYGON(((x
// y, ...), (hole)), ((part)), ...), or the one-line reason it is refused. The first
// polygon's outer ring is `ring`; its holes, each further polygon and that polygon's holes
// follow in `more`, in the order written. Every ring's closing repeat of its first point
// is dropped; either turning sense is taken as given. How the rings lie against one
// another is left to the polygon set's check.
struct WktReading {
    std::vector<Vector_2D> ring;
    std::vector<InputRing> more;
    std::string problem;  // empty when read
};
WktReading ReadWktRing(std::string_view text);

}  // namespace clipora
