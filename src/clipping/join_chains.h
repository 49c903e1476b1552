#pragma once

#include <vector>

#include "geometry/polygon_2d.h"

namespace clipora {

// Appends to chain p the chain among owner's children whose first or last vertex lies
// within TOLERANCE_2D of p's last vertex (reversed when it is the last), and releases
// that donor. Only p's last vertex is matched. Where p comes back to a corner it passed
// (pieces touching there) the loop is split off as a closed piece, which is neither
// extended nor taken by later calls. Returns 1 when a chain was appended.
int AppendAdjoiningChain(Polygon_2D& p, Polygon_2D& owner);

// Splices owner's chains end to end into closed pieces and marks every child for
// solid yellow filling; passes end on one that joins nothing.
void JoinChains(Polygon_2D& owner);

}  // namespace clipora
