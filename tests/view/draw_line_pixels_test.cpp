/*
 * Checks the pixel walk behind line drawing: first single segments against exact pixel lists, then
 * a closed ring for pixels visited twice. Both go through LinePixels, which gathers the callback's
 * points in the order they arrive.
 */
#include <gtest/gtest.h>

#include <QPoint>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "view/line_pixels.h"

namespace clipora::testing {
namespace {

std::vector<QPoint> LinePixels(QPoint from, QPoint to)
{
    std::vector<QPoint> pixels;
    ForEachLinePixel(from, to, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

struct LineCase {
    std::string name;
    QPoint from;
    QPoint to;
    std::vector<QPoint> expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class LinePixelsTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LinePixelsTest, WalksFromTheStartUpToButNotIncludingTheEnd)
{
    EXPECT_EQ(LinePixels(GetParam().from, GetParam().to), GetParam().expected);
}

// Shallow rises one row in three columns and takes the nearest row: at x = 2 the height 0.67 gives
// row 1, at x = 4 1.33 still does. A segment of no length yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Draw, LinePixelsTest,
    ::testing::Values(LineCase{"Horizontal", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
                      LineCase{"VerticalUpwards", {1, 3}, {1, 0}, {{1, 3}, {1, 2}, {1, 1}}},
                      LineCase{"Diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
                      LineCase{"Shallow", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
                      LineCase{"SinglePoint", {7, 7}, {7, 7}, {}}),
    [](const auto& info) { return info.param.name; });

// Closing a ring segment by segment reaches every vertex once and repeats no pixel.
TEST(Draw, ARingWalkedSegmentBySegmentPaintsEachPixelOnce)
{
    const std::vector<QPoint> ring{{10, 10}, {40, 12}, {35, 30}, {12, 28}};
    std::vector<QPoint> all;
    // Each vertex comes from the segment that starts there, and the modulo leads the last segment
    // back to the first vertex.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        for (const QPoint& p : LinePixels(ring[i], ring[(i + 1) % ring.size()]))
            all.push_back(p);
    }
    for (const QPoint& vertex : ring)
        EXPECT_EQ(std::count(all.begin(), all.end(), vertex), 1);
    // Under a NOT-XOR mix a pixel painted twice would return to its old colour and leave a hole in
    // the outline.
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(std::count(all.begin(), all.end(), all[i]), 1) << all[i].x() << ", " << all[i].y();
    }
}

}  // namespace
}  // namespace clipora::testing
