/*
 * Converts between a scene input, whose further rings hang below it as tagged children, and the
 * plain ring lists and sets that checks and overlays take. SetMoreRings writes the children and
 * MoreRingsOf reads them back in the same order, with the tag carrying each ring's role. A child
 * that IsRingOfParent turns down is passed over, so an input can have children and still count as
 * one ring.
 */
#include "control/input_set.h"

#include <string>

#include "control/input_polygons.h"
#include "control/scene_edits.h"

namespace clipora {

std::vector<InputRing> MoreRingsOf(const Polygon_2D& input)
{
    std::vector<InputRing> more;
    for (const auto& child : input.m_children) {
        if (IsRingOfParent(*child))
            more.push_back({IsHole(*child) ? RingRole::Hole : RingRole::Part, RingPoints(*child)});
    }
    return more;
}

void SetMoreRings(Polygon_2D& input, const std::vector<InputRing>& more)
{
    // Every child goes, including any that IsRingOfParent would not count as a ring.
    input.m_children.clear();
    for (const InputRing& ring : more) {
        auto child = std::make_unique<Polygon_2D>();
        SetRingPoints(*child, ring.points);
        child->m_tags.emplace_back(ring.role == RingRole::Hole ? HOLE_TAG : PART_TAG);
        input.m_children.push_back(std::move(child));
    }
}

bool HasSeveralRings(const Polygon_2D& input)
{
    for (const auto& child : input.m_children) {
        if (IsRingOfParent(*child))
            return true;
    }
    return false;
}

bool TakesRingClip(SceneOperation operation, const Polygon_2D& first, const Polygon_2D& second)
{
    return operation == DEFAULT_OPERATION && !HasSeveralRings(first) && !HasSeveralRings(second);
}

PolygonSet InputPolygonSet(const Polygon_2D& input)
{
    return RingsAsSet(RingPoints(input), MoreRingsOf(input));
}

SetNaming InputSetNaming(std::size_t index) { return PartsNaming(PolygonName(index)); }

std::optional<PolygonSetFault> InputSetFault(const PolygonSet& set, std::size_t index)
{
    return PolygonSetFaultOf(set, InputSetNaming(index));
}

}  // namespace clipora
