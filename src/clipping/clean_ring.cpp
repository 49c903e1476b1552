#include "clipping/clean_ring.h"

#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Whether the last kept point is redundant between the one before it and p.
bool LastGoes(const Ring& kept, const Vector_2D& p)
{
    return kept.size() >= 2 && NearLine(kept.back(), kept[kept.size() - 2], p);
}

}  // namespace

Ring CleanRing(const Ring& ring)
{
    // One pass with a stack: a removal may make the point before it redundant, which
    // the loop looks at next, so the pass ends with no redundant vertex before the wrap.
    Ring kept;
    kept.reserve(ring.size());
    for (const Vector_2D& p : ring) {
        if (!kept.empty() && Coincide(kept.back(), p))
            continue;
        while (LastGoes(kept, p))
            kept.pop_back();
        if (kept.empty() || !Coincide(kept.back(), p))
            kept.push_back(p);
    }
    // Across the wrap: the tail against the head, and the head against the tail.
    for (bool changed = true; changed && kept.size() >= 3;) {
        changed = false;
        if (Coincide(kept.back(), kept.front()) ||
            NearLine(kept.back(), kept[kept.size() - 2], kept.front())) {
            kept.pop_back();
            changed = true;
        } else if (NearLine(kept.front(), kept.back(), kept[1])) {
            kept.erase(kept.begin());
            changed = true;
        }
    }
    if (kept.size() == 2 && Coincide(kept.front(), kept.back()))
        kept.pop_back();
    return kept;
}

}  // namespace clipora
