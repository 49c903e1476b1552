#include "clipping/overlay_clean.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include "clipping/clean_ring.h"
#include "geometry/polygon_set_problem.h"
#include "geometry/ring_measures.h"
#include "geometry/ring_problem.h"

namespace clipora {

namespace {

// A ring as the overlay reads it, with the index in the given ring of each of its points
// (none where it is the given ring), how many points the given ring has, and whether
// turning it to the left reversed it.
struct ReadRing {
    const Ring& ring;
    const std::vector<std::size_t>* givenPoints = nullptr;
    std::size_t givenSize = 0;
    bool reversed = false;
};

void AddRing(const ReadRing& read, const RingOrigin& origin, const std::string& name, Input which,
             CleanInput& input)
{
    const Ring& ring = read.ring;
    const std::vector<std::size_t> kept = KeptPoints(ring);
    // Thinner than the tolerance everywhere: the cleaning leaves a segment.
    if (kept.size() < 3)
        throw std::invalid_argument(name + ": " + NameOfRing(origin.polygon, origin.hole) + ": zero area");
    input.rings.push_back(PointsAt(ring, kept));
    input.origins.push_back(origin);
    // A cleaned edge runs from one kept point to the next, along the given edges between
    // them; turned, it runs against the given ring's order, from the later given point.
    const std::size_t n = read.givenSize;
    const auto given = [&](std::size_t k) {
        const std::size_t point = read.reversed ? ring.size() - 1 - kept[k] : kept[k];
        return read.givenPoints ? (*read.givenPoints)[point] : point;
    };
    for (std::size_t k = 0; k < kept.size(); ++k) {
        std::size_t from = given(k);
        std::size_t to = given(k + 1 < kept.size() ? k + 1 : 0);
        if (read.reversed)
            std::swap(from, to);
        input.edgeOrigins.push_back({which, static_cast<std::uint32_t>(origin.polygon), origin.hole,
                                     static_cast<std::uint32_t>(from),
                                     static_cast<std::uint32_t>((to + n - from) % n)});
    }
}

// The ring with its folds thinner than the tolerance cut off, where that is all that keeps
// it from being simple; any other ring as it is, so that a refusal numbers the user's edges.
// `givenPoints` gets the given index of each point left, where any went.
void Unfold(Ring& ring, std::vector<std::size_t>& givenPoints)
{
    if (!RingProblem(ring))
        return;
    std::vector<std::size_t> kept = UnfoldedPoints(ring);
    if (kept.size() < 3)
        return;
    Ring unfolded = PointsAt(ring, kept);
    if (!RingProblem(unfolded)) {
        ring = std::move(unfolded);
        givenPoints = std::move(kept);
    }
}

}  // namespace

CleanInput CleanPolygonSet(const PolygonSet& set, const std::string& name, Input which)
{
    PolygonSet unfolded = set;
    // For each ring, polygon after polygon, the given index of each point it kept where
    // the unfolding cut any off.
    std::vector<std::vector<std::size_t>> givenPoints;
    // A valid set, as nearly every one is, has no ring to unfold: one check of it as it
    // is settles it, where unfolding first would check each ring twice.
    if (PolygonSetProblem(unfolded)) {
        for (Polygon& polygon : unfolded) {
            Unfold(polygon.outer, givenPoints.emplace_back());
            for (Ring& hole : polygon.holes)
                Unfold(hole, givenPoints.emplace_back());
        }
        CheckPolygonSet(unfolded, name);
    }
    std::size_t ringNumber = 0;
    CleanInput input;
    const auto add = [&](const Ring& ring, const Ring& given, bool reversed, const RingOrigin& origin) {
        const std::vector<std::size_t>* points = nullptr;
        if (!givenPoints.empty() && !givenPoints[ringNumber].empty())
            points = &givenPoints[ringNumber];
        ++ringNumber;
        AddRing({ring, points, given.size(), reversed}, origin, name, which, input);
    };
    for (std::size_t p = 0; p < unfolded.size(); ++p) {
        // Oriented turns a ring where its signed area has the other sign.
        std::vector<std::uint8_t> reversed;
        reversed.push_back(!(TwiceSignedArea(unfolded[p].outer) > 0.0));
        for (const Ring& hole : unfolded[p].holes)
            reversed.push_back(TwiceSignedArea(hole) > 0.0);
        const Polygon polygon = Oriented(std::move(unfolded[p]));
        add(polygon.outer, set[p].outer, reversed[0] != 0, {p, -1});
        for (std::size_t h = 0; h < polygon.holes.size(); ++h)
            add(polygon.holes[h], set[p].holes[h], reversed[h + 1] != 0, {p, static_cast<int>(h)});
    }
    return input;
}

}  // namespace clipora
