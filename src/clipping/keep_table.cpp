#include "clipping/keep_table.h"

namespace clipora {

namespace {

// The four places a stretch can have, as the table's columns.
enum class Place { Inside, Outside, SharedSameSide, SharedOppositeSides };

Place PlaceOf(const StretchPlace& place)
{
    if (place.location == Location::Shared)
        return place.sameSide ? Place::SharedSameSide : Place::SharedOppositeSides;
    return place.location == Location::Inside ? Place::Inside : Place::Outside;
}

constexpr Keep D = Keep::Drop;
constexpr Keep F = Keep::Forwards;
constexpr Keep R = Keep::Backwards;

// Rows: operation and walked input; columns: inside, outside, shared on the same side,
// shared on opposite sides.
constexpr Keep TABLE[4][2][4] = {
    //              a: in  out same opp     b: in  out same opp
    /* Intersection */ {{F, D, F, D}, {F, D, D, D}},
    /* Union        */ {{D, F, F, D}, {D, F, D, D}},
    /* Difference   */ {{D, F, D, F}, {R, D, D, D}},
    /* ExclusiveOr  */ {{R, F, D, D}, {R, F, D, D}},
};

}  // namespace

Keep KeepOf(Operation operation, Input walked, const StretchPlace& place)
{
    return TABLE[static_cast<int>(operation)][walked == Input::A ? 0 : 1][static_cast<int>(PlaceOf(place))];
}

std::vector<Keep> KeepsOf(Operation operation, Input walked, const std::vector<StretchPlace>& places)
{
    std::vector<Keep> keeps;
    keeps.reserve(places.size());
    for (const StretchPlace& place : places)
        keeps.push_back(KeepOf(operation, walked, place));
    return keeps;
}

}  // namespace clipora
