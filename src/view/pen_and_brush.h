#pragma once

#include "geometry/color.h"
#include "geometry/draw_codes.h"

namespace clipora {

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
