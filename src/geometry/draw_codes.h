#pragma once

namespace clipora {

// The codes a polygon's style is told in and the drawing layer reads: raster
// operations (mix modes), fill styles, pen styles, hatch styles and background modes,
// numbered as GDI numbers them. They sit this low because polygons carry them from
// the scene generator and the clip down to Draw.

// Raster operations.
inline constexpr short R2_NOTXORPEN = 10;
inline constexpr short R2_COPYPEN = 13;

// Fill styles of a polygon: 0..5 are solid plus that hatch (HS_*).
inline constexpr short FILL_SOLID = 7;
inline constexpr short FILL_OUTLINE_ONLY = 8;

// Pen styles.
inline constexpr short PS_SOLID = 0;
inline constexpr short PS_DASH = 1;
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

}  // namespace clipora
