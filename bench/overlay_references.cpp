/*
 * Runs a single Clipper operation on paths already converted by the caller.
 */
#include "overlay_references.h"

namespace clipora::bench {

using namespace clipora::reference;

ClipperLib::Paths ClipperOverlay(const ClipperLib::Paths& a, const ClipperLib::Paths& b, Operation operation)
{
    // Indexed by the value of Operation, so the order here must follow that enum.
    constexpr ClipperLib::ClipType TYPES[] = {ClipperLib::ctIntersection, ClipperLib::ctUnion,
                                              ClipperLib::ctDifference, ClipperLib::ctXor};
    ClipperLib::Clipper clipper;
    // The roles matter for the difference, which is a minus b.
    clipper.AddPaths(a, ClipperLib::ptSubject, true);
    clipper.AddPaths(b, ClipperLib::ptClip, true);
    ClipperLib::Paths out;
    // Even-odd: a hole counts as a hole whichever way it turns.
    clipper.Execute(TYPES[static_cast<int>(operation)], out, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    return out;
}

}  // namespace clipora::bench
