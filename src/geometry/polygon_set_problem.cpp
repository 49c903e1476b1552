#include "geometry/polygon_set_problem.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "geometry/edge_pairs.h"
#include "geometry/ring_box.h"
#include "geometry/ring_contains.h"
#include "geometry/ring_problem.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// One ring of the set, by where it sits: hole -1 is the outer ring.
struct RingName {
    std::size_t polygon = 0;
    int hole = -1;
};

// How two rings of one set meet: the first fault of the pair, or where each lies against
// the other.
struct Meeting {
    std::optional<PolygonSetFault> fault;
    bool firstInside = false;   // the first ring lies inside the second
    bool secondInside = false;  // the second inside the first
};

// Whether ring x lies inside ring y, read at the points of x off y's boundary, which all
// agree unless x passes through y where they touch. Empty for such a crossing.
std::optional<bool> InsideOf(const Ring& x, const Ring& y, std::span<const std::uint8_t> nearY)
{
    std::optional<bool> inside;
    const auto read = [&](const Vector_2D& p) {
        const bool in = RingContains(y, p);
        if (inside && *inside != in)
            return false;
        inside = in;
        return true;
    };
    // Between two points off y the ring cannot change sides, so a point after each
    // touch is enough.
    const std::size_t n = x.size();
    for (std::size_t i = 0; i < n; ++i)
        if (!nearY[i] && (i == 0 || nearY[i - 1] || !inside) && !read(x[i]))
            return std::nullopt;
    if (!inside) {
        // Every vertex touches y: the middles of the edges decide.
        for (std::size_t i = 0; i < n; ++i) {
            const Vector_2D middle = (x[i] + x[i + 1 < n ? i + 1 : 0]) * 0.5;
            if (!NearRing(middle, y) && !read(middle))
                return std::nullopt;
        }
    }
    return inside.value_or(false);
}

// The lists Meet fills for each pair of rings, held across the pairs: a set of many small
// parts meets thousands of pairs, and fresh lists for each cost more than its tests.
struct MeetLists {
    std::vector<std::uint8_t> near;  // which vertices of each lie on the other: x's, then y's
    std::vector<EdgePair> pairs;
};

Meeting Meet(const Ring& x, const RingName& nameX, const Ring& y, const RingName& nameY,
             const SetNaming& naming, MeetLists& lists)
{
    const auto Named = [&naming](const RingName& name) { return naming.ring(name.polygon, name.hole); };
    Meeting meeting;
    std::vector<std::uint8_t>& near = lists.near;
    near.assign(x.size() + y.size(), 0);
    const std::span<std::uint8_t> xNearY(near.data(), x.size());
    const std::span<std::uint8_t> yNearX(near.data() + x.size(), y.size());
    const auto edge = [](const Ring& ring, std::uint32_t i) {
        return std::pair(ring[i], ring[i + 1 < ring.size() ? i + 1 : 0]);
    };
    std::optional<EdgePair> first;
    NearEdgePairs(x, y, 2.0 * TOLERANCE_2D, lists.pairs);
    for (const auto& [i, j] : lists.pairs) {
        const auto [p, q] = edge(x, i);
        const auto [r, s] = edge(y, j);
        // The ends that lie on the other edge; two of them apart by more than the
        // tolerance make a shared stretch. At most the four ends, kept in place: most
        // pairs of rings touch at a few corners, and a list per pair of edges cost more
        // than the tests.
        std::array<Vector_2D, 4> on;
        std::size_t onCount = 0;
        if (NearSegment(p, r, s)) {
            xNearY[i] = 1;
            on[onCount++] = p;
        }
        if (NearSegment(q, r, s))
            on[onCount++] = q;
        if (NearSegment(r, p, q)) {
            yNearX[j] = 1;
            on[onCount++] = r;
        }
        if (NearSegment(s, p, q))
            on[onCount++] = s;
        const char* what = nullptr;
        if (onCount == 0) {
            if (SegmentsStraddle(p, q, r, s))
                what = " crosses ";
        } else {
            for (std::size_t k = 0; k + 1 < onCount && what == nullptr; ++k)
                for (std::size_t l = k + 1; l < onCount; ++l)
                    if (!Coincide(on[k], on[l]))
                        what = " runs along ";
        }
        if (what != nullptr && (!first || EdgePair(i, j) < *first)) {
            first = EdgePair(i, j);
            meeting.fault = PolygonSetFault{Named(nameX) + ": edge " + std::to_string(i + 1) + what +
                                                Named(nameY) + ", edge " + std::to_string(j + 1),
                                            {{nameX.polygon, nameX.hole, i}, {nameY.polygon, nameY.hole, j}},
                                            {{nameX.polygon, nameX.hole}, {nameY.polygon, nameY.hole}}};
        }
    }
    if (meeting.fault)
        return meeting;
    const std::optional<bool> xInY = InsideOf(x, y, xNearY);
    const std::optional<bool> yInX = InsideOf(y, x, yNearX);
    if (!xInY || !yInX) {
        meeting.fault = PolygonSetFault{Named(nameX) + ": crosses " + Named(nameY) + " where they touch",
                                        {},
                                        {{nameX.polygon, nameX.hole}, {nameY.polygon, nameY.hole}}};
        return meeting;
    }
    meeting.firstInside = *xInY;
    meeting.secondInside = *yInX;
    return meeting;
}

}  // namespace

bool RingsApart(const Ring& x, const Ring& y)
{
    MeetLists lists;
    const Meeting meeting = Meet(x, {0, -1}, y, {1, -1}, CoreSetNaming(), lists);
    return !meeting.fault && !meeting.firstInside && !meeting.secondInside;
}

std::string NameOfRing(std::size_t polygon, int hole)
{
    return "polygon " + std::to_string(polygon + 1) +
           (hole < 0 ? std::string(", outer ring") : ", hole " + std::to_string(hole + 1));
}

std::optional<std::string> PolygonSetProblem(const PolygonSet& set)
{
    std::optional<PolygonSetFault> fault = PolygonSetFaultOf(set);
    if (!fault)
        return std::nullopt;
    return std::move(fault->text);
}

const SetNaming& CoreSetNaming()
{
    static const SetNaming core{
        NameOfRing, [](std::size_t polygon) { return "polygon " + std::to_string(polygon + 1); },
        [](std::size_t first, std::size_t second) {
            return "polygons " + std::to_string(first + 1) + " and " + std::to_string(second + 1);
        }};
    return core;
}

SetNaming PartsNaming(const std::string& name)
{
    const auto part = [name](std::size_t polygon) {
        return polygon == 0 ? name : name + ", part " + std::to_string(polygon + 1);
    };
    return {[part](std::size_t polygon, int hole) {
                return hole < 0 ? part(polygon) : part(polygon) + ", hole " + std::to_string(hole + 1);
            },
            part,
            [name](std::size_t first, std::size_t second) {
                return name + ", parts " + std::to_string(first + 1) + " and " + std::to_string(second + 1);
            }};
}

std::optional<PolygonSetFault> PolygonSetFaultOf(const PolygonSet& set, const SetNaming& naming)
{
    const auto Named = [&naming](const RingName& name) { return naming.ring(name.polygon, name.hole); };
    std::vector<const Ring*> rings;
    std::vector<RingName> names;
    for (std::size_t p = 0; p < set.size(); ++p) {
        rings.push_back(&set[p].outer);
        names.push_back({p, -1});
        for (std::size_t h = 0; h < set[p].holes.size(); ++h) {
            rings.push_back(&set[p].holes[h]);
            names.push_back({p, static_cast<int>(h)});
        }
    }
    for (std::size_t k = 0; k < rings.size(); ++k)
        if (const auto fault = RingFaultOf(*rings[k])) {
            PolygonSetFault named{
                Named(names[k]) + ": " + fault->text, {}, {{names[k].polygon, names[k].hole}}};
            for (const std::size_t edge : fault->edges)
                named.edges.push_back({names[k].polygon, names[k].hole, edge});
            return named;
        }
    // The rules below are between rings: one ring, as in the clip of two rings, meets none.
    if (rings.size() == 1)
        return std::nullopt;

    std::vector<RingBox> boxes;
    boxes.reserve(rings.size());
    for (const Ring* ring : rings)
        boxes.push_back(BoxOf(*ring));
    // Where each ring lies against the others, for the rules on holes and parts below:
    // the rings it lies inside, and those inside it, each list in order.
    std::vector<std::vector<std::size_t>> containers(rings.size());
    std::vector<std::vector<std::size_t>> contents(rings.size());
    MeetLists lists;
    for (const auto& [k, l] : NearBoxPairs(boxes)) {
        const Meeting meeting = Meet(*rings[k], names[k], *rings[l], names[l], naming, lists);
        if (meeting.fault)
            return meeting.fault;
        if (meeting.firstInside) {
            containers[k].push_back(l);
            contents[l].push_back(k);
        }
        if (meeting.secondInside) {
            containers[l].push_back(k);
            contents[k].push_back(l);
        }
    }
    for (std::size_t k = 0; k < rings.size(); ++k) {
        std::sort(containers[k].begin(), containers[k].end());
        std::sort(contents[k].begin(), contents[k].end());
    }
    const auto inside = [&containers](std::size_t k, std::size_t l) {
        return std::binary_search(containers[k].begin(), containers[k].end(), l);
    };

    // Each polygon's rings follow its outer ring.
    std::vector<std::size_t> outerOf;
    for (std::size_t k = 0; k < rings.size(); ++k)
        if (names[k].hole < 0)
            outerOf.push_back(k);
    const auto holeOfPolygon = [&names](std::size_t l, std::size_t polygon) {
        return names[l].polygon == polygon && names[l].hole >= 0;
    };
    for (std::size_t k = 0; k < rings.size(); ++k) {
        const RingName& name = names[k];
        if (name.hole >= 0) {
            if (!inside(k, outerOf[name.polygon]))
                return PolygonSetFault{
                    Named(name) + ": not inside its outer ring", {}, {{name.polygon, name.hole}}};
            // The first later hole of the polygon that this one lies inside, or that lies
            // inside it.
            std::optional<std::size_t> overlap;
            for (const std::vector<std::size_t>* others : {&containers[k], &contents[k]})
                for (const std::size_t l : *others)
                    if (l > k && holeOfPolygon(l, name.polygon) && (!overlap || l < *overlap))
                        overlap = l;
            if (overlap)
                return PolygonSetFault{
                    naming.polygon(name.polygon) + ": holes " + std::to_string(name.hole + 1) + " and " +
                        std::to_string(names[*overlap].hole + 1) + " overlap",
                    {},
                    {{name.polygon, name.hole}, {names[*overlap].polygon, names[*overlap].hole}}};
            continue;
        }
        // A polygon inside another's outer ring is fine only inside one of its holes.
        for (const std::size_t l : containers[k]) {
            if (names[l].hole >= 0)
                continue;
            const bool inHole = std::any_of(containers[k].begin(), containers[k].end(), [&](std::size_t h) {
                return holeOfPolygon(h, names[l].polygon);
            });
            if (!inHole)
                return PolygonSetFault{naming.polygons(std::min(name.polygon, names[l].polygon),
                                                       std::max(name.polygon, names[l].polygon)) +
                                           " overlap",
                                       {},
                                       {{name.polygon, -1}, {names[l].polygon, -1}}};
        }
    }
    return std::nullopt;
}

void CheckPolygonSet(const PolygonSet& set, const std::string& name)
{
    if (const auto problem = PolygonSetProblem(set))
        throw std::invalid_argument(name + ": " + *problem);
}

}  // namespace clipora
