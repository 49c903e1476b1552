#pragma once

#include "geometry/polygon_2d.h"

namespace clipora {

// Writes the tree's rotation, scales and translations into its vertex coordinates
// (the rotation drawing applies) and resets every level's own transform to the identity.
void BakeTransform(Polygon_2D& polygon, Vector_2D offset, double parentAngle, double parentScaleX,
                   double parentScaleY);

}  // namespace clipora
