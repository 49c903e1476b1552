#include <stdexcept>

#include "clipping/clip_core.h"

namespace clipora {

// Weak, so that the clip core's own definition takes its place wherever it is linked.
[[gnu::weak]] ClipResult ClipRings(const Ring&, const Ring&)
{
    throw std::invalid_argument("the step-through needs the clip core, which this build lacks");
}

}  // namespace clipora
