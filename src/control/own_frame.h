#pragma once

#include "geometry/vector_2d.h"

namespace clipora {

// A polygon's own frame as drawing places it in the view: turned by `angle` (counter-
// clockwise on screen, y growing downwards) about `position`, unscaled.
struct OwnFrame {
    Vector_2D position;
    double angle = 0.0;
};

Vector_2D ToView(const OwnFrame& frame, Vector_2D local);
// The inverse of ToView: where a view point lies in the polygon's own frame.
Vector_2D ToOwn(const OwnFrame& frame, Vector_2D view);

}  // namespace clipora
