#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "draw_test_support.h"
#include "scene/generate_random_polygon.h"
#include "scene/random_sequence.h"
#include "view/device_context.h"
#include "view/draw.h"

namespace clipora::testing {
namespace {

// Each pass of Draw mixes by NOT-XOR, which undoes itself: whatever the outline, the
// fill style, the hatch or the children, a polygon drawn twice leaves no trace.
class NotXorTwice : public ::testing::TestWithParam<double> {};

// At device pixel ratio 2 the outlines take the coverage-mask path instead of single pixels.
TEST_P(NotXorTwice, RandomScenePolygonsDrawnTwiceLeaveTheSurfaceAsItWas)
{
    constexpr std::uint32_t SEED = 4711;
    SeedRandom(SEED);
    QImage before = Surface(640 * static_cast<int>(GetParam()), 480 * static_cast<int>(GetParam()));
    before.setDevicePixelRatio(GetParam());
    for (int round = 0; round < 24; ++round) {
        auto polygon = std::make_unique<Polygon_2D>();
        GenerateRandomPolygon(polygon.get(), RECT{100, 100, 550, 430});
        const short styles[] = {FILL_SOLID, FILL_OUTLINE_ONLY, 0, 1, 2, 3, 4, 5};
        polygon->m_fillStyle = styles[round % 8];
        polygon->m_lineWidth = static_cast<short>(round % 3);
        polygon->m_fillColor = static_cast<COLORREF>(DrawRandom()) * 513u;
        polygon->m_lineColor = static_cast<COLORREF>(DrawRandom()) * 257u;
        auto child = std::make_unique<Polygon_2D>();
        child->CopyFrom(polygon.get());
        child->m_scaleX = 0.5;
        child->m_scaleY = 0.5;
        polygon->m_children.push_back(std::move(child));

        QImage image = before;
        DeviceContext dc(image);
        const Vector_2D centre(320.0 + DrawRandom() % 7, 240.0 - DrawRandom() % 7);
        Draw(*polygon, dc, Vector_2D(1.0, 1.0), centre, 0.0, 1.0, 1.0);
        Draw(*polygon, dc, Vector_2D(1.0, 1.0), centre, 0.0, 1.0, 1.0);
        ASSERT_EQ(image, before) << "round " << round << ", fill style " << polygon->m_fillStyle;
    }
}

INSTANTIATE_TEST_SUITE_P(Draw, NotXorTwice, ::testing::Values(1.0, 2.0), [](const auto& info) {
    return info.param == 1.0 ? std::string("AtRatioOne") : std::string("AtRatioTwo");
});

// A line far beyond the surface is not walked pixel by pixel.
TEST(Draw, RegressionAHugeMixedOutlineDrawsPromptly)
{
    auto polygon = std::make_unique<Polygon_2D>();
    for (const auto& [x, y] : {std::pair{-1e9, -1e9}, {1e9, -1e9}, {1e9, 1e9}, {-1e9, 1e9}}) {
        polygon->m_vertices.push_back(MakeVertex(x, y));
    }
    polygon->m_drawMode = 10;
    polygon->m_fillStyle = FILL_OUTLINE_ONLY;
    QImage image = Surface(64, 64);
    DeviceContext dc(image);
    Draw(*polygon, dc, Vector_2D(1.0, 1.0), Vector_2D(0.0, 0.0), 0.0, 1.0, 1.0);
    EXPECT_EQ(PixelAt(image, 32, 32), TEST_BACKGROUND);
}

}  // namespace
}  // namespace clipora::testing
