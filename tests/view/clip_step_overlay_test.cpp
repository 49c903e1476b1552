#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>
#include <vector>

#include "../control/two_squares_clip.h"
#include "control/clip_steps.h"
#include "view/clip_step_overlay.h"
#include "view/label_placement.h"
#include "view/step_colors.h"

namespace clipora::testing {
namespace {

// The numbers are text, and text needs the application's fonts.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "clip_step_overlay_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

const ::testing::Environment* const g_gui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

TEST(PlaceLabel, TakesTheFirstFreePlaceAndNeverAPlaceThatMeetsAnother)
{
    const QSizeF size(20, 12);
    const QRectF first = PlaceLabel(QPointF(100, 100), 6, size, {}).box;
    EXPECT_EQ(first, QRectF(QPointF(108, 80), size));  // above right, two pixels off the mark

    // Marks all round the anchor but one side: the label goes where nothing is.
    std::vector<QRectF> taken{QRectF(95, 95, 10, 10), first};
    for (int i = 0; i < 6; ++i) {
        const QRectF next = PlaceLabel(QPointF(100, 100), 6, size, taken).box;
        for (const QRectF& other : taken)
            EXPECT_FALSE(next.intersects(other)) << i;
        taken.push_back(next);
    }
}

TEST(PlaceLabel, OnlyALabelPushedPastTheNearPlacesIsDisplaced)
{
    const QSizeF size(20, 12);
    const QPointF anchor(100, 100);
    EXPECT_FALSE(PlaceLabel(anchor, 6, size, {}).displaced);
    // The mark itself and a box over all eight near places.
    const std::vector<QRectF> near{QRectF(94, 94, 12, 12), QRectF(60, 70, 80, 60)};
    const LabelPlace far = PlaceLabel(anchor, 6, size, near);
    EXPECT_TRUE(far.displaced);
    const QLineF leader = LeaderLine(anchor, 6, far.box);
    EXPECT_NEAR(QLineF(anchor, leader.p1()).length(), 6.0, 1e-9);  // from the mark's rim
    EXPECT_TRUE(far.box.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(leader.p2()));
    EXPECT_FALSE(far.box.adjusted(1e-9, 1e-9, -1e-9, -1e-9).contains(leader.p2())) << "to the box's edge";
}

// Twelve crossings at one point: eight numbers fill the places next to the marks, the
// other four are pushed out, and each of those is joined to the marks by its leader line.
TEST(CrowdedLabels, ThoseDisplacedGetALeaderLineToTheirMark)
{
    constexpr std::size_t COUNT = 12;
    ClipStepThrough steps;
    auto all = std::make_shared<std::vector<std::size_t>>();
    for (std::size_t c = 0; c < COUNT; ++c) {
        Crossing crossing;
        crossing.point = Vector_2D(200, 200);
        crossing.walkOfA = c % 2 == 0 ? Transition::Enters : Transition::Leaves;
        steps.result.crossings.push_back(crossing);
        all->push_back(c);
    }
    ClipStep step;
    step.phase = StepPhase::Crossings;
    step.crossings = SharedRun<std::size_t>(all, 0, COUNT);
    steps.steps.push_back(step);

    QImage image(400, 400, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const std::vector<StepLabel> labels = PlaceStepLabels(steps, StepLabelFont(painter.font()));
    DrawClipStep(painter, steps);
    painter.end();

    ASSERT_EQ(labels.size(), COUNT);
    const QRectF marks(QPointF(190.5, 190.5), QSizeF(19, 19));  // what a mark may cover
    for (std::size_t i = 0; i < COUNT; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i].place.displaced, i >= 8);
        if (!labels[i].place.displaced)
            continue;
        // Where the line runs clear of the marks and of every label, only it can have drawn.
        const QLineF leader = LeaderLine(labels[i].anchor, labels[i].markRadius, labels[i].place.box);
        int seen = 0;
        for (qreal t = 0.0; t <= 1.0; t += 0.02) {
            const QPointF at = leader.pointAt(t);
            const QRectF pixel(QPointF(std::floor(at.x()), std::floor(at.y())), QSizeF(1, 1));
            bool clear = !pixel.intersects(marks);
            for (const StepLabel& label : labels)
                clear = clear && !pixel.intersects(label.place.box);
            if (!clear)
                continue;
            ++seen;
            EXPECT_NE(image.pixel(pixel.topLeft().toPoint()), qRgb(255, 255, 255))
                << at.x() << ", " << at.y();
        }
        EXPECT_GT(seen, 0) << "the line shows somewhere";
        EXPECT_TRUE(ClipStepExtent(steps).contains(labels[i].place.box.toAlignedRect()));
    }
}

// A step of the two squares scaled up 20 times and moved into a 400 x 400 picture.
class TwoSquaresOverlay : public ::testing::Test {
protected:
    static Ring Scaled(Ring ring)
    {
        for (Vector_2D& p : ring)
            p = p * 20.0 + Vector_2D(50, 50);
        return ring;
    }
    void SetUp() override
    {
        steps.a = Scaled(TwoSquaresA());
        steps.b = Scaled(TwoSquaresB());
        steps.result = TwoSquaresClip();
        for (Crossing& crossing : steps.result.crossings)
            crossing.point = crossing.point * 20.0 + Vector_2D(50, 50);
        for (Piece& piece : steps.result.pieces)
            piece.ring = Scaled(piece.ring);
        steps.steps = BuildClipSteps(steps.a, steps.b, steps.result);
    }
    QImage Render(std::size_t index, qreal ratio = 1.0)
    {
        steps.index = index;
        QImage image(QSize(400, 400) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawClipStep(painter, steps);
        return image;
    }
    static QColor At(const QImage& image, double x, double y)
    {
        const qreal ratio = image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    }

    ClipStepThrough steps;
};

TEST_F(TwoSquaresOverlay, EntryAndExitMarksSitOnTheirCrossingsInTheirColours)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage crossings = Render(2, ratio);  // both crossings marked
        EXPECT_EQ(At(crossings, 250, 150), ENTRY_MARK_COLOR);
        EXPECT_EQ(At(crossings, 150, 250), EXIT_MARK_COLOR);
        // On a's edge, where no mark is yet: red over its dark halo, antialiased.
        const QColor edge = At(Render(0, ratio), 250, 100);
        EXPECT_GT(edge.red(), 120);
        EXPECT_LT(edge.green(), 40);
        EXPECT_LT(edge.blue(), 40);
    }
}

TEST_F(TwoSquaresOverlay, TheLastStepFillsThePieceAndKeepsTheMarks)
{
    const QImage end = Render(steps.steps.size() - 1);
    EXPECT_EQ(At(end, 200, 200), JOIN_COLOR);  // inside the piece (150..250)
    EXPECT_EQ(At(end, 250, 150), ENTRY_MARK_COLOR);
    EXPECT_EQ(At(end, 150, 250), EXIT_MARK_COLOR);
    EXPECT_EQ(At(end, 100, 100), QColor(Qt::white));  // inside a only
}

TEST_F(TwoSquaresOverlay, NoLabelIsDisplacedWhereNothingCrowds)
{
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        steps.index = i;
        for (const StepLabel& label : PlaceStepLabels(steps, StepLabelFont(painter.font())))
            EXPECT_FALSE(label.place.displaced) << "step " << i << " label " << label.text.toStdString();
    }
}

TEST_F(TwoSquaresOverlay, EverythingDrawnLiesInTheExtent)
{
    const QRect extent = ClipStepExtent(steps);
    for (std::size_t i = 0; i < steps.steps.size(); ++i) {
        const QImage image = Render(i);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ASSERT_TRUE(extent.contains(x, y)) << "step " << i << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Rings far beyond int, as no input the program accepts can be: the extent still covers
// the view they cross, and never wraps round to a rectangle elsewhere.
TEST(ClipStepExtent, CoversTheViewForRingsBeyondInt)
{
    const QRect view(0, 0, 400, 300);
    for (const double far : {3e9, 1e155, 1e308}) {
        SCOPED_TRACE(far);
        ClipStepThrough steps;
        steps.a = {{100, 100}, {300, 100}, {300, 250}, {100, 250}};
        steps.b = {{-far, -far}, {far, -far}, {far, far}, {-far, far}};
        EXPECT_TRUE(ClipStepExtent(steps).contains(view));
        // Both rings off to the right, reaching into the view: its right part, widened to
        // the left by the labels' reach of 90 pixels and the outline's half pixel.
        steps.b = {{350, -far}, {far, -far}, {far, far}, {350, far}};
        steps.a = steps.b;
        EXPECT_EQ(ClipStepExtent(steps) & view, QRect(QPoint(259, 0), view.bottomRight()));
    }
}

}  // namespace
}  // namespace clipora::testing
