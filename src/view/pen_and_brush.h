#pragma once

#include "geometry/color.h"
#include "geometry/polygon_2d.h"

namespace clipora {

// Pen styles, as GDI numbers them (solid and dash with the polygon fields).
inline constexpr short PS_DOT = 2;
inline constexpr short PS_DASHDOT = 3;
inline constexpr short PS_DASHDOTDOT = 4;
inline constexpr short PS_NULL = 5;
inline constexpr short PS_INSIDEFRAME = 6;

// Hatch styles: 8x8 cells aligned to the drawing surface's origin.
inline constexpr short HS_HORIZONTAL = 0;
inline constexpr short HS_VERTICAL = 1;
inline constexpr short HS_FDIAGONAL = 2;
inline constexpr short HS_BDIAGONAL = 3;
inline constexpr short HS_CROSS = 4;
inline constexpr short HS_DIAGCROSS = 5;

// Background modes: whether the gaps of a hatch are painted.
inline constexpr int BK_TRANSPARENT = 1;
inline constexpr int BK_OPAQUE = 2;

// A pen as a value; width 0 draws one pixel wide. The default is the surface's
// own: solid, black, one pixel.
struct Pen {
    short style = 0;
    short width = 1;
    COLORREF color = 0x000000;

    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushKind { Null, Solid, Hatch };

// A brush as a value. The default is the surface's own: solid white.
struct Brush {
    BrushKind kind = BrushKind::Solid;
    COLORREF color = COLOR_WHITE;
    short hatchStyle = HS_HORIZONTAL;  // read for BrushKind::Hatch only

    static Brush Solid(COLORREF color) { return {BrushKind::Solid, color, HS_HORIZONTAL}; }
    static Brush Hatch(short style, COLORREF color) { return {BrushKind::Hatch, color, style}; }
    static Brush Null() { return {BrushKind::Null, 0, HS_HORIZONTAL}; }

    friend bool operator==(const Brush&, const Brush&) = default;
};

}  // namespace clipora
