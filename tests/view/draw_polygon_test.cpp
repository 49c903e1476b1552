/*
 * Draws polygons through a DeviceContext onto a small in-memory image and compares single pixels,
 * or whole images, with what the shape, colours and draw mode should give. A table of named cases
 * covers fills, outlines, transforms and hatching; separate tests cover child polygons, the
 * context's state after drawing, and NOT-XOR mixing. The last group checks the conversion of a
 * double to a screen coordinate without drawing at all.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "view/device_context.h"
#include "view/draw.h"

namespace clipora::testing {
namespace {

// The polygon drawn onto a fresh surface at `offset`, with the identity parent transform.
QImage Rendered(const Polygon_2D& polygon, Vector_2D offset = Vector_2D(0.0, 0.0))
{
    QImage image = Surface();
    DeviceContext dc(image);
    Draw(polygon, dc, Vector_2D(1.0, 1.0), offset, 0.0, 1.0, 1.0);
    return image;
}

// An axis-parallel square with both corners on the diagonal. The outline runs through the pixels
// at `from` and at `to`, so Square(20, 60) shows its fill from 21 to 59.
std::unique_ptr<Polygon_2D> Square(double from, double to)
{
    return PolygonOf({{from, from}, {to, from}, {to, to}, {from, to}});
}

// One row of the pixel table. It holds a function that makes the polygon, not the polygon itself,
// because ValuesIn copies its parameters and a unique_ptr cannot be copied. Expected points must
// lie within the 200 by 200 surface.
struct PixelCase {
    std::string name;
    std::function<std::unique_ptr<Polygon_2D>()> make;
    Vector_2D offset;
    std::vector<std::pair<QPoint, COLORREF>> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name on a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }

class DrawPixels : public ::testing::TestWithParam<PixelCase> {};

TEST_P(DrawPixels, PaintsTheExpectedPixels)
{
    const PixelCase& c = GetParam();
    // The polygon made here is a temporary that lives until the end of this statement, long enough
    // for Rendered to finish with it.
    const QImage image = Rendered(*c.make(), c.offset);
    for (const auto& [point, colour] : c.expected) {
        EXPECT_EQ(PixelAt(image, point.x(), point.y()), colour)
            << "at (" << point.x() << ", " << point.y() << ")";
    }
}

const PixelCase PIXEL_CASES[] = {
    {"DefaultPolygonIsWhiteWithABlueOnePixelOutline",
     [] { return Square(20, 60); },
     {},
     {{{40, 40}, COLOR_WHITE},
      {{20, 40}, COLOR_BLUE},
      {{60, 40}, COLOR_BLUE},
      {{40, 60}, COLOR_BLUE},
      {{21, 40}, COLOR_WHITE},
      {{59, 59}, COLOR_WHITE},
      {{61, 40}, TEST_BACKGROUND},
      {{19, 40}, TEST_BACKGROUND}}},
    {"OpenTriangleHasTwoSegmentsAndNoClosingOne",
     [] {
         // The closing segment would run from (120, 120) back to (20, 20) and so through (70, 70),
         // which is why that pixel must keep the background here and be blue in the filled case
         // below.
         auto p = PolygonOf({{20, 20}, {120, 20}, {120, 120}});
         p->m_fillStyle = FILL_OUTLINE_ONLY;
         return p;
     },
     {},
     {{{70, 20}, COLOR_BLUE},
      {{120, 70}, COLOR_BLUE},
      {{70, 70}, TEST_BACKGROUND},
      {{100, 60}, TEST_BACKGROUND}}},
    {"FilledTriangleIsClosedAndFilled",
     [] {
         return PolygonOf({{20, 20}, {120, 20}, {120, 120}});
     },
     {},
     {{{70, 20}, COLOR_BLUE},
      {{120, 70}, COLOR_BLUE},
      {{70, 70}, COLOR_BLUE},
      {{100, 60}, COLOR_WHITE},
      {{40, 80}, TEST_BACKGROUND}}},
    {"OutlineOnlyOfWidthZeroPaintsNothing",
     [] {
         auto p = Square(20, 60);
         p->m_fillStyle = FILL_OUTLINE_ONLY;
         p->m_lineWidth = 0;
         return p;
     },
     {},
     {{{20, 20}, TEST_BACKGROUND}, {{40, 20}, TEST_BACKGROUND}, {{20, 40}, TEST_BACKGROUND}}},
    {"FilledWithWidthZeroHasAOnePixelOutline",
     [] {
         auto p = Square(20, 60);
         // Width 0 depends on the fill style: outline only paints nothing, as the case above
         // shows, while a filled square still gets its one-pixel outline at column 20, with fill
         // at 21 and background at 19.
         p->m_lineWidth = 0;
         return p;
     },
     {},
     {{{20, 40}, COLOR_BLUE}, {{21, 40}, COLOR_WHITE}, {{19, 40}, TEST_BACKGROUND}}},
    {"QuarterTurnCarriesTheVertexOnTheXAxisUpwards",
     // (10, 0) turned by pi/2 about (100, 100) lands at (100, 90): the square's top left corner.
     [] {
         // The corner (0, 10) lands at (110, 100), so the turned square spans columns 100 to 110
         // and rows 90 to 100, and the probes at row 89, row 101 and column 99 fall just outside
         // it.
         auto p = Square(0, 10);
         p->m_angle = std::numbers::pi / 2.0;
         p->m_fillColor = COLOR_YELLOW;
         return p;
     },
     {100.0, 100.0},
     {{{100, 90}, COLOR_BLUE},
      {{110, 100}, COLOR_BLUE},
      {{105, 95}, COLOR_YELLOW},
      {{99, 90}, TEST_BACKGROUND},
      {{100, 89}, TEST_BACKGROUND},
      {{105, 101}, TEST_BACKGROUND}}},
    {"VertexCoordinatesTruncateTowardZero",
     // 30.9 and 60.9 become 30 and 60, not 31 and 61.
     [] { return Square(30.9, 60.9); },
     {},
     {{{30, 45}, COLOR_BLUE},
      {{60, 45}, COLOR_BLUE},
      {{29, 45}, TEST_BACKGROUND},
      {{61, 45}, TEST_BACKGROUND},
      {{31, 45}, COLOR_WHITE}}},
    {"ScalesStretchTheLocalFrame",
     [] {
         // 10 * 3 = 30 across and 10 * 2 = 20 down from (50, 50) put the right edge at column 80
         // and the bottom edge at row 70.
         auto p = Square(0, 10);
         p->m_scaleX = 3.0;
         p->m_scaleY = 2.0;
         return p;
     },
     {50.0, 50.0},
     {{{80, 55}, COLOR_BLUE}, {{55, 70}, COLOR_BLUE}, {{79, 69}, COLOR_WHITE}, {{81, 55}, TEST_BACKGROUND}}},
    {"AHatchedPolygonShowsLineColourLinesOverItsFillAndTheDefaultPenOutline",
     [] {
         auto p = Square(16, 48);
         p->m_fillStyle = 2;  // forward diagonal
         p->m_fillColor = COLOR_YELLOW;
         // This colours the hatch lines only: (24, 24) and (33, 33), both on the diagonal x = y,
         // are red, while the outline pixels (16, 30) and (30, 48) are black.
         p->m_lineColor = COLOR_RED;
         return p;
     },
     {},
     {{{24, 24}, COLOR_RED},
      {{33, 33}, COLOR_RED},
      {{25, 24}, COLOR_YELLOW},
      {{24, 27}, COLOR_YELLOW},
      {{16, 30}, 0x000000},
      {{30, 48}, 0x000000}}},
};

// The case name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Draw, DrawPixels, ::testing::ValuesIn(PIXEL_CASES),
                         [](const auto& info) { return info.param.name; });

TEST(Draw, RingsOfFewerThanTwoVerticesPaintNothingButTheirChildren)
{
    for (const int count : {0, 1}) {
        auto parent = count == 0 ? PolygonOf({}) : PolygonOf({{30, 30}});
        // A parent mode that leaked into the child would show: white NOT-XORed onto the background
        // gives the background back, not white.
        parent->m_drawMode = 10;
        parent->m_children.push_back(Square(40, 80));
        QImage image = Surface();
        DeviceContext dc(image);
        dc.SetROP2(7);
        Draw(*parent, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
        EXPECT_EQ(dc.GetROP2(), 7) << count << " vertices";
        // The child is drawn in its own mode, not in the caller's XOR.
        EXPECT_EQ(PixelAt(image, 60, 60), COLOR_WHITE) << count << " vertices";
        EXPECT_EQ(PixelAt(image, 30, 30), TEST_BACKGROUND) << count << " vertices";
    }
}

TEST(Draw, AChildCombinesItsOwnTransformWithItsParents)
{
    // The parent has no vertices and paints nothing itself, so the image shows the child alone.
    // The angles add up to 0.5 + 0.25 = 0.75 and the parent's scale of 2 reaches the child, which
    // must match one polygon carrying both values.
    auto parent = PolygonOf({});
    parent->m_angle = 0.5;
    parent->m_scaleX = 2.0;
    auto child = PolygonOf({{0, 0}, {30, 0}, {30, 20}, {0, 20}});
    child->m_angle = 0.25;
    child->m_position = Vector_2D(500.0, 500.0);  // a child's own position takes no part
    parent->m_children.push_back(std::move(child));

    auto alone = PolygonOf({{0, 0}, {30, 0}, {30, 20}, {0, 20}});
    alone->m_angle = 0.75;
    alone->m_scaleX = 2.0;

    const Vector_2D offset(100.0, 100.0);
    EXPECT_EQ(Rendered(*parent, offset), Rendered(*alone, offset));
}

TEST(Draw, LeavesTheContextAsItFoundIt)
{
    for (const short fillStyle : {short{FILL_SOLID}, short{FILL_OUTLINE_ONLY}, short{3}}) {
        auto polygon = Square(10, 50);
        polygon->m_fillStyle = fillStyle;
        polygon->m_drawMode = 10;
        QImage image = Surface();
        DeviceContext dc(image);
        const Pen pen{0, 3, COLOR_CYAN};
        const Brush brush = Brush::Solid(COLOR_MAGENTA);
        // Mode 4 differs from the polygon's own mode 10, so a Draw that left its mode selected
        // would fail the comparison below. The pen, brush and background mode are set and read
        // back in the same way.
        dc.SetROP2(4);
        dc.SelectPen(pen);
        dc.SelectBrush(brush);
        dc.SetBkMode(BK_OPAQUE);
        Draw(*polygon, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
        EXPECT_EQ(dc.GetROP2(), 4) << "fill style " << fillStyle;
        EXPECT_EQ(dc.SelectedPen(), pen) << "fill style " << fillStyle;
        EXPECT_EQ(dc.SelectedBrush(), brush) << "fill style " << fillStyle;
        EXPECT_EQ(dc.GetBkMode(), BK_OPAQUE) << "fill style " << fillStyle;
    }
}

TEST(Draw, NotXorShowsMixedColoursWhereTwoPolygonsOverlap)
{
    auto red = Square(20, 100);
    auto blue = Square(60, 140);
    for (Polygon_2D* p : {red.get(), blue.get()})
        p->m_drawMode = 10;
    red->m_fillColor = COLOR_RED;
    blue->m_fillColor = COLOR_BLUE;
    QImage image = Surface();
    DeviceContext dc(image);
    Draw(*red, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
    Draw(*blue, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);

    // (40, 40) lies in red alone and (120, 120) in blue alone. (80, 80) lies in the overlap from
    // 60 to 100, where blue mixes with what red left behind.
    EXPECT_EQ(PixelAt(image, 40, 40), NotXor(COLOR_RED, TEST_BACKGROUND));
    EXPECT_EQ(PixelAt(image, 120, 120), NotXor(COLOR_BLUE, TEST_BACKGROUND));
    EXPECT_EQ(PixelAt(image, 80, 80), NotXor(COLOR_BLUE, NotXor(COLOR_RED, TEST_BACKGROUND)));
}

TEST(Draw, DrawingAPolygonTwiceUnderNotXorCancelsIt)
{
    auto polygon = PolygonOf({{20, 20}, {150, 40}, {90, 170}, {60, 90}});
    polygon->m_drawMode = 10;
    polygon->m_fillColor = COLOR_RED;
    const QImage before = Surface();
    // QImage shares its data until one copy is written to, so drawing into this one leaves
    // `before` unchanged for the comparisons.
    QImage image = before;
    DeviceContext dc(image);
    Draw(*polygon, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
    // Without this check a Draw that painted nothing would pass the test. The second pass restores
    // the image because NOT-XOR with the same colour undoes itself.
    EXPECT_NE(image, before);
    Draw(*polygon, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
    EXPECT_EQ(image, before);
}

// Separate segment calls paint each join twice, and NOT-XOR then erases it.
TEST(Draw, RegressionOpenOutlineJoinsSurviveNotXor)
{
    auto polyline = PolygonOf({{20, 20}, {120, 20}, {120, 120}, {20, 120}});
    polyline->m_fillStyle = FILL_OUTLINE_ONLY;
    polyline->m_drawMode = 10;
    const QImage image = Rendered(*polyline);
    // The probes are the two inner vertices, where segments meet; the ends at (20, 20) and (20,
    // 120) have no join. A join painted twice would be back at the background colour.
    EXPECT_EQ(PixelAt(image, 120, 20), NotXor(COLOR_BLUE, TEST_BACKGROUND));
    EXPECT_EQ(PixelAt(image, 120, 120), NotXor(COLOR_BLUE, TEST_BACKGROUND));
}

// A fixed buffer of points would cut a long ring short.
TEST(Draw, RegressionARingOfMoreThanAThousandVerticesIsDrawnWhole)
{
    auto polygon = std::make_unique<Polygon_2D>();
    constexpr int COUNT = 2500;
    for (int i = 0; i < COUNT; ++i) {
        const double t = 2.0 * std::numbers::pi * i / COUNT;
        // Neighbours on this circle are about 0.2 pixels apart (2 * pi * 80 / 2500), so many
        // consecutive vertices truncate to the same screen point.
        polygon->m_vertices.push_back(MakeVertex(80.0 * std::cos(t), 80.0 * std::sin(t)));
    }
    polygon->m_fillColor = COLOR_YELLOW;
    const QImage image = Rendered(*polygon, Vector_2D(100.0, 100.0));
    // The last quarter of the ring bounds the lower right of the disc.
    EXPECT_EQ(PixelAt(image, 140, 140), COLOR_YELLOW);
    // Cut off after 1000 vertices, the ring would stop at 144 degrees, and its closing chord would
    // leave this pixel, at 225 degrees, outside the fill.
    EXPECT_EQ(PixelAt(image, 60, 60), COLOR_YELLOW);
}

struct TruncationCase {
    const char* name;
    double value;
    int expected;
};

void PrintTo(const TruncationCase& c, std::ostream* os) { *os << c.name; }

class ScreenCoordinate : public ::testing::TestWithParam<TruncationCase> {};

TEST_P(ScreenCoordinate, TruncatesTowardZeroWithinTheSurfaceRange)
{
    EXPECT_EQ(ToScreenCoordinate(GetParam().value), GetParam().expected);
}

// Rounding down would turn -10.9 into -11 and -0.999 into -1, so the negative cases tell it apart
// from truncation. Huge values stop at 2^27 - 1 = 134217727 on either side and NaN gives 0; a
// plain cast to int is undefined for 1e300 and for NaN.
INSTANTIATE_TEST_SUITE_P(
    Draw, ScreenCoordinate,
    ::testing::Values(TruncationCase{"Positive", 10.9, 10}, TruncationCase{"Negative", -10.9, -10},
                      TruncationCase{"BelowOne", 0.999, 0}, TruncationCase{"AboveMinusOne", -0.999, 0},
                      TruncationCase{"FarRight", 1e300, 134217727},
                      TruncationCase{"FarLeft", -1e300, -134217727},
                      TruncationCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace clipora::testing
