#include "geometry/monotone_sections.h"

#include <algorithm>

namespace clipora {

namespace {

int SignOf(double d) { return d > 0.0 ? 1 : d < 0.0 ? -1 : 0; }

// Whether a step of sign `step` keeps to a heading (0 while not yet known), and the
// heading after it.
bool Keeps(int& heading, int step)
{
    if (step != 0 && heading != 0 && step != heading)
        return false;
    heading = heading == 0 ? step : heading;
    return true;
}

}  // namespace

std::optional<SectionedEdges> SectionEdges(std::span<const std::vector<Vector_2D>> rings, double margin,
                                           std::size_t mostSections)
{
    SectionedEdges edges{rings, margin, {}};
    std::uint32_t firstEdge = 0;
    for (std::uint32_t r = 0; r < rings.size(); ++r) {
        const std::vector<Vector_2D>& ring = rings[r];
        const auto n = static_cast<std::uint32_t>(ring.size());
        for (std::uint32_t first = 0; first < n;) {
            if (edges.sections.size() == mostSections)
                return std::nullopt;
            // The section runs on while each step keeps to the headings, which a step
            // along an axis leaves unknown.
            int headingX = 0;
            int headingY = 0;
            std::uint32_t last = first;
            for (; last < n; ++last) {
                const Vector_2D& p = ring[last];
                const Vector_2D& q = ring[last + 1 < n ? last + 1 : 0];
                int keptX = headingX;
                int keptY = headingY;
                if (!Keeps(keptX, SignOf(q.m_x - p.m_x)) || !Keeps(keptY, SignOf(q.m_y - p.m_y)))
                    break;
                headingX = keptX;
                headingY = keptY;
            }
            // Running one way in both, the section's box is that of its ends.
            const Vector_2D& end = ring[last < n ? last : 0];
            edges.sections.push_back({r, first, last, firstEdge + first, headingX < 0, headingY < 0,
                                      BoxOfEdge(ring[first], end, margin, 0)});
            first = last;
        }
        firstEdge += n;
    }
    return edges;
}

}  // namespace clipora
