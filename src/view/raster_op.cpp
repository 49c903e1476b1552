/*
 * Maps a mix code to Qt's composition mode through a table, with the pen as Qt's source and the
 * surface as its destination.
 */
#include "view/raster_op.h"

#include <array>

namespace clipora {

// The position in the table is the code minus one, so entries must not be reordered or left out.
QPainter::CompositionMode CompositionModeOf(int rop2) {
    // CompositionMode_Xor blends by alpha; only the RasterOp modes are bitwise.
    static constexpr std::array<QPainter::CompositionMode, 16> MODES{
        QPainter::RasterOp_ClearDestination,           // 1  R2_BLACK
        QPainter::RasterOp_NotSourceAndNotDestination,  // 2  R2_NOTMERGEPEN
        QPainter::RasterOp_NotSourceAndDestination,     // 3  R2_MASKNOTPEN
        QPainter::RasterOp_NotSource,                   // 4  R2_NOTCOPYPEN
        QPainter::RasterOp_SourceAndNotDestination,     // 5  R2_MASKPENNOT
        QPainter::RasterOp_NotDestination,              // 6  R2_NOT
        QPainter::RasterOp_SourceXorDestination,        // 7  R2_XORPEN
        QPainter::RasterOp_NotSourceOrNotDestination,   // 8  R2_NOTMASKPEN
        QPainter::RasterOp_SourceAndDestination,        // 9  R2_MASKPEN
        QPainter::RasterOp_NotSourceXorDestination,     // 10 R2_NOTXORPEN
        QPainter::CompositionMode_Destination,          // 11 R2_NOP
        QPainter::RasterOp_NotSourceOrDestination,      // 12 R2_MERGENOTPEN
        QPainter::CompositionMode_Source,               // 13 R2_COPYPEN
        QPainter::RasterOp_SourceOrNotDestination,      // 14 R2_MERGEPENNOT
        QPainter::RasterOp_SourceOrDestination,         // 15 R2_MERGEPEN
        QPainter::RasterOp_SetDestination,              // 16 R2_WHITE
    };
    // Tested before the lookup because operator[] checks no bounds: 0 or 17 would read outside the
    // 16 entries.
    if (rop2 < R2_BLACK || rop2 > R2_WHITE) return QPainter::CompositionMode_Source;
    // Code 7, for example, reads entry 6, RasterOp_SourceXorDestination.
    return MODES[static_cast<std::size_t>(rop2 - R2_BLACK)];
}

}  // namespace clipora
