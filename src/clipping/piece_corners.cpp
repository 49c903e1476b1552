#include "clipping/piece_corners.h"

#include <optional>

#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Where the two edges cross at a point inside both.
std::optional<Vector_2D> ProperCrossing(const EdgeEnds& e, const EdgeEnds& f)
{
    if (!SegmentsStraddle(e.from, e.to, f.from, f.to))
        return std::nullopt;
    const double from = Cross(f.to - f.from, e.from - f.from);
    const double to = Cross(f.to - f.from, e.to - f.from);
    return e.from + (e.to - e.from) * (from / (from - to));
}

}  // namespace

const Vector_2D& RingVertices::At(int vertex) const { return Beside(vertex, true, 0); }

const Vector_2D& RingVertices::Beside(int vertex, bool forwards) const { return Beside(vertex, forwards, 1); }

// Read only at the corners of refused pieces: the rings are counted through each time,
// and a clip keeps no list of where each begins.
const Vector_2D& RingVertices::Beside(int vertex, bool forwards, std::size_t steps) const
{
    auto k = static_cast<std::size_t>(vertex);
    std::size_t r = 0;
    for (; k >= m_rings[r].size(); ++r)
        k -= m_rings[r].size();
    const Ring& ring = m_rings[r];
    const std::size_t n = ring.size();
    return ring[forwards ? (k + steps) % n : (k + n - steps) % n];
}

std::vector<CornerPlace> CornerPlaces(const EdgeEnds& pIn, const EdgeEnds& pOut, PointSource pSource,
                                      const EdgeEnds& qIn, const EdgeEnds& qOut, PointSource qSource)
{
    const Vector_2D& p = pIn.to;
    const Vector_2D& q = qOut.from;
    // Each of p's edges against each of q's: whether the crossing lies beyond p, and
    // before q.
    struct Meeting {
        Vector_2D point;
        bool beyondP;
        bool beforeQ;
    };
    std::optional<Meeting> meeting;
    int found = 0;
    for (const bool beyondP : {false, true})
        for (const bool beforeQ : {false, true}) {
            const auto crossing = ProperCrossing(beyondP ? pOut : pIn, beforeQ ? qIn : qOut);
            if (crossing && (Coincide(*crossing, p) || Coincide(*crossing, q))) {
                meeting = Meeting{*crossing, beyondP, beforeQ};
                ++found;
            }
        }
    if (found != 1)
        return {{p, pSource}, {q, qSource}};
    std::vector<CornerPlace> places;
    if (meeting->beyondP)
        places.push_back({p, pSource});
    places.push_back({meeting->point, {}});
    if (meeting->beforeQ)
        places.push_back({q, qSource});
    return places;
}

void KeepOutermostOfClosePlaces(std::vector<CornerPlace>& places, const Vector_2D& before,
                                const Vector_2D& after, bool counterClockwise)
{
    for (std::size_t k = 0; k < places.size(); ++k)
        for (std::size_t l = k + 1; l < places.size(); ++l)
            if (!Coincide(places[k].point, places[l].point))
                return;
    // Twice the area the place adds beside the straight way from before to after, out
    // from a ring turning counter-clockwise.
    const auto outwards = [&](const CornerPlace& place) {
        const double area = Cross(place.point - before, after - before);
        return counterClockwise ? area : -area;
    };
    std::size_t best = 0;
    for (std::size_t k = 1; k < places.size(); ++k)
        if (outwards(places[k]) > outwards(places[best]))
            best = k;
    places = {places[best]};
}

}  // namespace clipora
