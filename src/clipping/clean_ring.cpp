#include "clipping/clean_ring.h"

#include <cmath>

#include "geometry/ring_problem.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Distances from a line below this fraction of its length are rounding, whatever the scale.
constexpr double ROUNDING = 1e-12;

// Whether w lies on the line through v and z to rounding, or v and z are one point.
bool OnLineToRounding(const Vector_2D& w, const Vector_2D& v, const Vector_2D& z)
{
    const Vector_2D d = z - v;
    const double length2 = Dot(d, d);
    if (!(length2 >= TOLERANCE_2D * TOLERANCE_2D))
        return true;
    return std::fabs(Cross(d, w - v)) <= ROUNDING * length2;
}

class Cleaner {
public:
    explicit Cleaner(const Ring& ring) : m_ring(ring) {}

    // Whether the points strictly between indices `from` and `to` (cyclically) all lie
    // on the line through those two, to rounding.
    bool Between(std::size_t from, std::size_t to) const
    {
        const std::size_t n = m_ring.size();
        for (std::size_t k = from + 1 < n ? from + 1 : 0; k != to; k = k + 1 < n ? k + 1 : 0)
            if (!OnLineToRounding(m_ring[k], m_ring[from], m_ring[to]))
                return false;
        return true;
    }

    std::vector<std::size_t> Keep() const
    {
        // One pass with a stack: a removal may let the point before it go too, which the
        // loop looks at next.
        std::vector<std::size_t> kept;
        kept.reserve(m_ring.size());
        for (std::size_t i = 0; i < m_ring.size(); ++i) {
            if (!kept.empty() && Coincide(m_ring[kept.back()], m_ring[i]))
                continue;
            // Where nothing went, the point kept last was just found apart from this one.
            bool removed = false;
            while (kept.size() >= 2 && Between(kept[kept.size() - 2], i)) {
                kept.pop_back();
                removed = true;
            }
            if (!removed || !Coincide(m_ring[kept.back()], m_ring[i]))
                kept.push_back(i);
        }
        // Across the wrap: the tail between the one before it and the head, and the head
        // between the tail and the one after it.
        for (bool changed = true; changed && kept.size() >= 3;) {
            changed = false;
            const std::size_t last = kept.size() - 1;
            if (Coincide(m_ring[kept[last]], m_ring[kept[0]]) || Between(kept[last - 1], kept[0])) {
                kept.pop_back();
                changed = true;
            } else if (Between(kept[last], kept[1])) {
                kept.erase(kept.begin());
                changed = true;
            }
        }
        if (kept.size() == 2 && Coincide(m_ring[kept[0]], m_ring[kept[1]]))
            kept.pop_back();
        return kept;
    }

private:
    const Ring& m_ring;
};

}  // namespace

std::vector<std::size_t> KeptPoints(const Ring& ring) { return Cleaner(ring).Keep(); }

Ring CleanRing(const Ring& ring) { return PointsAt(ring, KeptPoints(ring)); }

Ring PointsAt(const Ring& ring, const std::vector<std::size_t>& indices)
{
    Ring points;
    points.reserve(indices.size());
    for (const std::size_t k : indices)
        points.push_back(ring[k]);
    return points;
}

std::vector<std::size_t> UnfoldedPoints(const Ring& ring)
{
    std::vector<std::size_t> kept;
    kept.reserve(ring.size());
    const auto at = [&](std::size_t k) -> const Vector_2D& { return ring[kept[k]]; };
    for (std::size_t i = 0; i < ring.size(); ++i) {
        kept.push_back(i);
        while (kept.size() >= 3 && FoldsBack(at(kept.size() - 3), at(kept.size() - 2), at(kept.size() - 1)))
            kept.erase(kept.end() - 2);
    }
    for (bool changed = true; changed && kept.size() >= 3;) {
        changed = false;
        const std::size_t n = kept.size();
        if (FoldsBack(at(n - 2), at(n - 1), at(0))) {
            kept.pop_back();
            changed = true;
        } else if (FoldsBack(at(n - 1), at(0), at(1))) {
            kept.erase(kept.begin());
            changed = true;
        }
    }
    return kept;
}

}  // namespace clipora
