#pragma once

#include <vector>

#include "clipping/crossing_table.h"

namespace clipora {

// Where one stretch of a boundary lies against the other polygon, decided once.
struct StretchPlace {
    Location location = Location::Outside;
    // For a shared stretch: whether both interiors lie on the same side of it.
    bool sameSide = false;
};

// The stretches of one boundary (stretch k from entry k to entry k + 1 of its sequence)
// against the other polygon. A stretch whose ends are both on the other boundary as one
// of its stretches too is shared; any other is inside or outside as the other
// boundary's corner at an end it shares says, and as its neighbours are otherwise: the
// side changes only where the boundaries meet. Turning senses are the signs of the
// rings' areas.
std::vector<StretchPlace> LocateStretches(const CrossingTable& table, Input walked, const Ring& other,
                                          double ownTurning, double otherTurning);

// The one rule of which stretches the intersection keeps: those inside the other
// polygon, and a shared stretch with both interiors on one side, once, in the walk of a.
inline bool IntersectionKeeps(Input walked, const StretchPlace& place)
{
    return place.location == Location::Inside ||
           (place.location == Location::Shared && place.sameSide && walked == Input::A);
}

}  // namespace clipora
