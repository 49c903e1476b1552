/*
 * Draws small shapes through a DeviceContext onto in-memory images and reads single pixels back,
 * to pin down how mix modes, fills, outlines, hatches and the device pixel ratio combine. The
 * drawing tests prepare a surface, select state into the context and only then draw, because the
 * state applies to the calls that follow it. Two parameterised suites check the mix codes against
 * bitwise formulas and the hatch cells against drawn-out tables. HatchCovers is checked on its own
 * by HatchCell and is also the reference for the transparent hatch test, so a failure in the first
 * puts the second in doubt.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "scene/random_sequence.h"
#include "view/device_context.h"
#include "view/hatch_pattern.h"

namespace clipora::testing {
namespace {

// Filled without an outline this covers pixels 10 to 89 both ways; only a one-pixel outline
// reaches column and row 90.
const std::vector<QPoint> SQUARE{{10, 10}, {90, 10}, {90, 90}, {10, 90}};

struct Rop2Case {
    int code;
    std::string name;
    // Works on whole COLORREF values, so a complement also sets the bits above the 24 colour bits;
    // the caller masks them off.
    std::function<std::uint32_t(std::uint32_t pen, std::uint32_t pixel)> formula;
};

void PrintTo(const Rop2Case& c, std::ostream* os) { *os << c.name; }

class MixMode : public ::testing::TestWithParam<Rop2Case> {};

// Every pen channel value over every pixel channel value: the mode must be the
// bitwise formula, not a blend.
TEST_P(MixMode, AppliesItsBitwiseFormulaToEveryPixel)
{
    const Rop2Case& c = GetParam();
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        // Red follows the column and green the row, so in those two channels each pen value meets
        // all 256 pixel values.
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, y, x ^ y));
    }
    // Each pen colour starts again from this copy; otherwise it would mix with the result of the
    // pen before it.
    const QImage before = image;
    for (int pen = 0; pen < 256; pen += 51) {
        // The channels differ so that a swapped channel shows: pen 51 gives red 51, green 204 and
        // blue 0x33 ^ 0xA5 = 150.
        image = before;
        const COLORREF penColour = static_cast<COLORREF>(pen) | (static_cast<COLORREF>(255 - pen) << 8) |
                                   (static_cast<COLORREF>(pen ^ 0xA5) << 16);
        {
            DeviceContext dc(image);
            dc.SetROP2(c.code);
            dc.SelectPen({PS_NULL, 1, 0});
            dc.SelectBrush(Brush::Solid(penColour));
            // The corners lie at 256, not 255, because the fill leaves out its right and bottom
            // edges; this way it covers the whole image.
            dc.Polygon(std::vector<QPoint>{{0, 0}, {256, 0}, {256, 256}, {0, 256}});
        }
        // Steps of 3 and 5 keep the run short and still land on both 0 and 255.
        for (int y = 0; y < 256; y += 3) {
            for (int x = 0; x < 256; x += 5) {
                // For pen 0 the colour is 0xA5FF00; its complement is 0xFF5A00FF, and the mask
                // leaves 0x5A00FF to compare.
                const COLORREF expected = c.formula(penColour, PixelAt(before, x, y)) & 0xFFFFFF;
                ASSERT_EQ(PixelAt(image, x, y), expected) << "pen " << penColour << " at " << x << ", " << y;
            }
        }
    }
}

// A code less one is the truth table of its formula, where bit 2p + d holds the result for pen bit
// p and pixel bit d. Code 10 gives 9, binary 1001: set where both bits are equal, which is
// NOT-XOR.
INSTANTIATE_TEST_SUITE_P(
    DeviceContext, MixMode,
    ::testing::Values(Rop2Case{1, "Black", [](std::uint32_t, std::uint32_t) { return 0u; }},
                      Rop2Case{2, "NotMergePen", [](std::uint32_t p, std::uint32_t d) { return ~(p | d); }},
                      Rop2Case{3, "MaskNotPen", [](std::uint32_t p, std::uint32_t d) { return ~p & d; }},
                      Rop2Case{4, "NotCopyPen", [](std::uint32_t p, std::uint32_t) { return ~p; }},
                      Rop2Case{5, "MaskPenNot", [](std::uint32_t p, std::uint32_t d) { return p & ~d; }},
                      Rop2Case{6, "Not", [](std::uint32_t, std::uint32_t d) { return ~d; }},
                      Rop2Case{7, "XorPen", [](std::uint32_t p, std::uint32_t d) { return p ^ d; }},
                      Rop2Case{8, "NotMaskPen", [](std::uint32_t p, std::uint32_t d) { return ~(p & d); }},
                      Rop2Case{9, "MaskPen", [](std::uint32_t p, std::uint32_t d) { return p & d; }},
                      Rop2Case{10, "NotXorPen", [](std::uint32_t p, std::uint32_t d) { return ~(p ^ d); }},
                      Rop2Case{11, "Nop", [](std::uint32_t, std::uint32_t d) { return d; }},
                      Rop2Case{12, "MergeNotPen", [](std::uint32_t p, std::uint32_t d) { return ~p | d; }},
                      Rop2Case{13, "CopyPen", [](std::uint32_t p, std::uint32_t) { return p; }},
                      Rop2Case{14, "MergePenNot", [](std::uint32_t p, std::uint32_t d) { return p | ~d; }},
                      Rop2Case{15, "MergePen", [](std::uint32_t p, std::uint32_t d) { return p | d; }},
                      Rop2Case{16, "White", [](std::uint32_t, std::uint32_t) { return 0xFFFFFFu; }}),
    [](const auto& info) { return info.param.name; });

TEST(DeviceContext, FillRectCopiesWhateverTheMixModeAndLeavesRightAndBottomOut)
{
    QImage image = Surface(50, 50);
    DeviceContext dc(image);
    // Any mode but copy would do here: if the fill obeyed it, the cyan would come out mixed with
    // the background.
    dc.SetROP2(10);
    dc.FillRect(RECT{5, 5, 20, 30}, COLOR_CYAN);
    EXPECT_EQ(PixelAt(image, 5, 5), COLOR_CYAN);
    EXPECT_EQ(PixelAt(image, 19, 29), COLOR_CYAN);
    EXPECT_EQ(PixelAt(image, 20, 10), TEST_BACKGROUND);
    EXPECT_EQ(PixelAt(image, 10, 30), TEST_BACKGROUND);
    // The fill must also leave the selected mode in place for later drawing.
    EXPECT_EQ(dc.GetROP2(), 10);
}

// The top and left outline pixels take the fill and then the outline, as the
// right and bottom ones, outside the fill, take only the outline.
TEST(DeviceContext, PolygonMixesTheFillThenTheOutline)
{
    QImage image = Surface(100, 100);
    DeviceContext dc(image);
    dc.SetROP2(10);
    dc.SelectBrush(Brush::Solid(COLOR_RED));
    dc.SelectPen({0, 1, COLOR_BLUE});
    dc.Polygon(SQUARE);
    EXPECT_EQ(PixelAt(image, 50, 50), NotXor(COLOR_RED, TEST_BACKGROUND));
    // Two passes of ~(p ^ d) cancel each other's inversion, so this pixel ends as blue ^ red ^
    // background, while an outline-only pixel keeps one inversion.
    EXPECT_EQ(PixelAt(image, 10, 50), NotXor(COLOR_BLUE, NotXor(COLOR_RED, TEST_BACKGROUND)));
    EXPECT_EQ(PixelAt(image, 50, 10), NotXor(COLOR_BLUE, NotXor(COLOR_RED, TEST_BACKGROUND)));
    EXPECT_EQ(PixelAt(image, 90, 50), NotXor(COLOR_BLUE, TEST_BACKGROUND));
    EXPECT_EQ(PixelAt(image, 50, 90), NotXor(COLOR_BLUE, TEST_BACKGROUND));
}

// A pattern brush under a raster mode mixes its gaps as black; a transparent hatch
// must leave them as they were.
TEST(DeviceContext, RegressionTransparentHatchLeavesItsGapsUntouchedUnderNotXor)
{
    // Relies on the six style values being consecutive. Each style gets a fresh surface, so no
    // lines carry over.
    for (short style = HS_HORIZONTAL; style <= HS_DIAGCROSS; ++style) {
        QImage image = Surface(100, 100);
        DeviceContext dc(image);
        dc.SetROP2(10);
        dc.SetBkMode(BK_TRANSPARENT);
        dc.SelectPen({PS_NULL, 1, 0});
        dc.SelectBrush(Brush::Hatch(style, COLOR_RED));
        dc.Polygon(SQUARE);
        int lines = 0;
        // Stays ten pixels inside the square and spans several 8-pixel cells, so edges play no
        // part and each style has lines to show.
        for (int y = 20; y < 80; ++y) {
            for (int x = 20; x < 80; ++x) {
                const bool covered = HatchCovers(style, x, y);
                lines += covered ? 1 : 0;
                ASSERT_EQ(PixelAt(image, x, y),
                          covered ? NotXor(COLOR_RED, TEST_BACKGROUND) : TEST_BACKGROUND)
                    << "style " << style << " at " << x << ", " << y;
            }
        }
        // Without this a HatchCovers that returned false everywhere, with nothing painted, would
        // pass.
        EXPECT_GT(lines, 0) << "style " << style;
    }
}

TEST(DeviceContext, OpaqueHatchPaintsItsGapsInTheBackgroundColour)
{
    // Neither the background mode nor the mix mode is set, so the test also rests on a new context
    // being opaque and copying.
    QImage image = Surface(100, 100);
    DeviceContext dc(image);
    dc.SetBkColor(COLOR_YELLOW);
    dc.SelectPen({PS_NULL, 1, 0});
    dc.SelectBrush(Brush::Hatch(HS_CROSS, COLOR_BLUE));
    dc.Polygon(SQUARE);
    // The cell position is the coordinate modulo 8: (33, 30) is column 1, row 6, and (29, 33) is
    // column 5, row 1.
    EXPECT_EQ(PixelAt(image, 33, 30), COLOR_BLUE);    // row 6 of a cell: the horizontal bar
    EXPECT_EQ(PixelAt(image, 28, 33), COLOR_BLUE);    // column 4: the vertical bar
    EXPECT_EQ(PixelAt(image, 29, 33), COLOR_YELLOW);  // a gap
    EXPECT_EQ(PixelAt(image, 5, 5), TEST_BACKGROUND);
}

struct HatchCellCase {
    short style;
    // One string for each row from the top, one character for each column from the left; '#' marks
    // a hatch pixel.
    std::array<const char*, 8> rows;
};

void PrintTo(const HatchCellCase& c, std::ostream* os) { *os << "style " << c.style; }

class HatchCell : public ::testing::TestWithParam<HatchCellCase> {};

TEST_P(HatchCell, RepeatsEveryEightPixelsFromTheOrigin)
{
    const HatchCellCase& c = GetParam();
    // Three cells each way, one of them at negative coordinates, where the pattern must go on
    // without a break.
    for (int y = -8; y < 16; ++y) {
        for (int x = -8; x < 16; ++x) {
            // The mask wraps negative values correctly: -1 & 7 is 7, whereas -1 % 8 would be -1
            // and index outside the row.
            const bool expected = c.rows[static_cast<std::size_t>(y & 7)][x & 7] == '#';
            ASSERT_EQ(HatchCovers(c.style, x, y), expected)
                << "style " << c.style << " at " << x << ", " << y;
        }
    }
}

// The crossed styles are the union of their two single ones. No name generator is given, so the
// cases are numbered from 0 in this order.
INSTANTIATE_TEST_SUITE_P(DeviceContext, HatchCell,
                         ::testing::Values(HatchCellCase{HS_HORIZONTAL,
                                                         {"........", "........", "........", "........",
                                                          "........", "........", "########", "........"}},
                                           HatchCellCase{HS_VERTICAL,
                                                         {"....#...", "....#...", "....#...", "....#...",
                                                          "....#...", "....#...", "....#...", "....#..."}},
                                           HatchCellCase{HS_FDIAGONAL,
                                                         {"#.......", ".#......", "..#.....", "...#....",
                                                          "....#...", ".....#..", "......#.", ".......#"}},
                                           HatchCellCase{HS_BDIAGONAL,
                                                         {".......#", "......#.", ".....#..", "....#...",
                                                          "...#....", "..#.....", ".#......", "#......."}},
                                           HatchCellCase{HS_CROSS,
                                                         {"....#...", "....#...", "....#...", "....#...",
                                                          "....#...", "....#...", "########", "....#..."}},
                                           HatchCellCase{HS_DIAGCROSS,
                                                         {"#......#", ".#....#.", "..#..#..", "...##...",
                                                          "...##...", "..#..#..", ".#....#.", "#......#"}}));

TEST(DeviceContext, UnknownHatchStylesCoverNothing)
{
    // The values just past either end of the range. Both points lie on the falling diagonal, so a
    // fallback to that style or to the diagonal cross would show.
    EXPECT_FALSE(HatchCovers(6, 0, 0));
    EXPECT_FALSE(HatchCovers(-1, 3, 3));
}

// On a surface of device pixel ratio 2 the picture keeps its logical geometry at
// twice the pixels, so it is crisp rather than scaled up.
TEST(DeviceContext, DrawsAtTheSurfacesDevicePixelRatio)
{
    QImage image = Surface(200, 200);
    // Set before the context is made, which turns the 200 device pixels into 100 logical ones.
    image.setDevicePixelRatio(2.0);
    DeviceContext dc(image);
    dc.SelectPen({PS_NULL, 1, 0});
    dc.SelectBrush(Brush::Solid(COLOR_RED));
    dc.Polygon(std::vector<QPoint>{{10, 10}, {20, 10}, {20, 20}, {10, 20}});
    EXPECT_EQ(PixelAt(image, 20, 20), COLOR_RED);
    // Logical 10 to 20 becomes device pixels 20 to 39, so 39 is the last one filled and 40 is
    // already outside.
    EXPECT_EQ(PixelAt(image, 39, 39), COLOR_RED);
    EXPECT_EQ(PixelAt(image, 40, 40), TEST_BACKGROUND);
    EXPECT_EQ(PixelAt(image, 19, 30), TEST_BACKGROUND);
}

// Hatch lines keep the logical 8-pixel cells on a high-DPI surface: each hatch pixel
// becomes a 2x2 block.
TEST(DeviceContext, HatchCellsFollowTheLogicalGridAtRatioTwo)
{
    QImage image = Surface(200, 200);
    image.setDevicePixelRatio(2.0);
    DeviceContext dc(image);
    dc.SetBkMode(BK_TRANSPARENT);
    dc.SelectPen({PS_NULL, 1, 0});
    dc.SelectBrush(Brush::Hatch(HS_HORIZONTAL, COLOR_BLUE));
    dc.Polygon(SQUARE);
    // Logical row 14 (row 6 of its cell) is device rows 28 and 29.
    EXPECT_EQ(PixelAt(image, 60, 28), COLOR_BLUE);
    EXPECT_EQ(PixelAt(image, 61, 29), COLOR_BLUE);
    // Device row 30 belongs to logical row 15 and row 27 to logical row 13, the gaps on either
    // side of the bar.
    EXPECT_EQ(PixelAt(image, 60, 30), TEST_BACKGROUND);
    EXPECT_EQ(PixelAt(image, 60, 27), TEST_BACKGROUND);
}

}  // namespace
}  // namespace clipora::testing
