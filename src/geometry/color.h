/*
 * Holds colours as packed integers and takes single channels back out by shift and mask.
 */
#pragma once

#include <cstdint>

namespace clipora {

// A colour as 0x00BBGGRR: red in the low byte.
using COLORREF = std::uint32_t;

inline constexpr COLORREF COLOR_RED = 0x0000FF;
inline constexpr COLORREF COLOR_BLUE = 0xFF0000;
inline constexpr COLORREF COLOR_MAGENTA = 0xFF00FF;
inline constexpr COLORREF COLOR_CYAN = 0xFFFF00;
inline constexpr COLORREF COLOR_YELLOW = 0x00FFFF;
inline constexpr COLORREF COLOR_WHITE = 0xFFFFFF;

constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
// The mask drops whatever the top byte holds, so 0x01FF0000 gives 255 and not 511.
constexpr int BlueOf(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace clipora
