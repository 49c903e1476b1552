#pragma once

#include <QPainter>

namespace clipora {

inline constexpr int R2_BLACK = 1;
inline constexpr int R2_WHITE = 16;

// The composition mode that applies a SetROP2 mix code (1..16) bit by bit to each
// pixel. Codes outside that range fall back to copying the pen.
QPainter::CompositionMode CompositionModeOf(int rop2);

}  // namespace clipora
