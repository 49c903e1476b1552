#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <memory>

#include "draw_test_support.h"
#include "scene/generate_random_polygon.h"
#include "scene/random_sequence.h"
#include "view/device_context.h"
#include "view/draw.h"

namespace clipora::testing {
namespace {

// Each pass of Draw mixes by NOT-XOR, which undoes itself: whatever the outline, the
// fill style, the hatch or the children, a polygon drawn twice leaves no trace.
TEST(Draw, RandomScenePolygonsDrawnTwiceUnderNotXorLeaveTheSurfaceAsItWas) {
    constexpr std::uint32_t SEED = 4711;
    SeedRandom(SEED);
    const QImage before = Surface(640, 480);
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

}  // namespace
}  // namespace clipora::testing
