#include "view/hatch_pattern.h"

#include <array>
#include <cstdint>

#include "view/pen_and_brush.h"

namespace clipora {

namespace {

using HatchCell = std::array<std::uint8_t, 8>;  // one row a byte, bit 7 is x = 0

constexpr std::array<HatchCell, 6> CELLS{{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00},  // HS_HORIZONTAL
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08},  // HS_VERTICAL
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // HS_FDIAGONAL: down to the right
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // HS_BDIAGONAL: up to the right
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0xFF, 0x08},  // HS_CROSS
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // HS_DIAGCROSS
}};

}  // namespace

bool HatchCovers(short style, int x, int y)
{
    if (style < HS_HORIZONTAL || style > HS_DIAGCROSS)
        return false;
    // & 7 keeps the cells aligned on negative coordinates too.
    const std::uint8_t row = CELLS[static_cast<std::size_t>(style)][static_cast<std::size_t>(y & 7)];
    return ((row >> (7 - (x & 7))) & 1) != 0;
}

}  // namespace clipora
