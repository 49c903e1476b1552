#pragma once

#include <span>
#include <vector>

#include "clipping/crossing_table.h"

namespace clipora {

// Where one stretch of a boundary lies against the other polygon, decided once.
struct StretchPlace {
    Location location = Location::Outside;
    // For a shared stretch: whether both interiors lie on the same side of it.
    bool sameSide = false;
};

// The stretches of one input's rings (stretch k from entry k to the next entry of its
// ring's sequence) against the other input, whose rings are `other`. A stretch whose ends
// are both on the other boundary as one of its stretches too is shared; any other is
// inside or outside as the other boundary's corners at an end it shares say, and as its
// neighbours are otherwise: the side changes only where the boundaries meet. A ring that
// meets no other ring lies wholly inside or outside. The interiors lie on the left of
// each input's rings when its turning is positive, on the right when negative.
std::vector<StretchPlace> LocateStretches(const CrossingTable& table, Input walked,
                                          std::span<const Ring> other, double ownTurning,
                                          double otherTurning);

// The points where both boundaries pass, numbered along a's: for each, how a's walk
// goes on there against b, read from a's places on either side.
std::vector<Crossing> CrossingsOf(const CrossingTable& table, const std::vector<StretchPlace>& placesA);

}  // namespace clipora
