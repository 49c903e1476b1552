#pragma once

#include <cstdint>

namespace clipora {

inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_WHITE = 16;

// A SetROP2 mix code (1..16) applied bit by bit to an RGB32 pixel: `pen` and `pixel`
// are 0xFFRRGGBB, and the result keeps the pixel opaque. Codes outside the range copy
// the pen.
constexpr std::uint32_t MixPixel(int rop2, std::uint32_t pen, std::uint32_t pixel)
{
    std::uint32_t mixed = pen;
    switch (rop2) {
    case 1:
        mixed = 0;
        break;
    case 2:
        mixed = ~(pen | pixel);
        break;
    case 3:
        mixed = ~pen & pixel;
        break;
    case 4:
        mixed = ~pen;
        break;
    case 5:
        mixed = pen & ~pixel;
        break;
    case 6:
        mixed = ~pixel;
        break;
    case 7:
        mixed = pen ^ pixel;
        break;
    case 8:
        mixed = ~(pen & pixel);
        break;
    case 9:
        mixed = pen & pixel;
        break;
    case 10:
        mixed = ~(pen ^ pixel);
        break;
    case 11:
        mixed = pixel;
        break;
    case 12:
        mixed = ~pen | pixel;
        break;
    case 14:
        mixed = pen | ~pixel;
        break;
    case 15:
        mixed = pen | pixel;
        break;
    case 16:
        mixed = 0xFFFFFFFF;
        break;
    default:
        break;  // 13, R2_COPYPEN
    }
    return mixed | 0xFF000000u;
}

}  // namespace clipora
