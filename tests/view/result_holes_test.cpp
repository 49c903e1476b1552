#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <memory>
#include <utility>

#include "control/input_set.h"
#include "control/recording_scene_host.h"
#include "control/scene_controller.h"
#include "view/qt_color.h"
#include "view/render_scene.h"
#include "view/scene_svg.h"

namespace clipora {
namespace {

const QSize SIZE(400, 400);

std::shared_ptr<Polygon_2D> Square(double half)
{
    auto p = std::make_shared<Polygon_2D>();
    for (const Vector_2D& c :
         {Vector_2D(-half, -half), Vector_2D(half, -half), Vector_2D(half, half), Vector_2D(-half, half)})
        p->m_vertices.push_back(MakeVertex(c));
    p->m_position = Vector_2D(200, 200);
    return p;
}

QImage SvgPicture(const Scene& scene)
{
    QSvgRenderer svg(SceneToSvg(scene, SIZE));
    QImage drawn(SIZE, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    svg.render(&painter);
    return drawn;
}

}  // namespace

class ResultHoles : public QObject {
    Q_OBJECT

private slots:
    // Blue less red, with red inside blue, is blue with a hole: the raster picture and the
    // SVG both fill the ring yellow and leave the hole open, the inputs showing through.
    void aHoleOfTheResultStaysOpen()
    {
        RecordingSceneHost host;
        SceneController controller(host);
        controller.EditScene().inputs = {Square(40), Square(100)};
        controller.EditScene().operation = SceneOperation::BlueMinusRed;
        controller.StartClipping();
        QVERIFY(controller.GetScene().outcome.has_value());

        const QColor yellow = ToQColor(COLOR_YELLOW);
        const QPoint inRing(200 + 70, 200);
        const QPoint inHole(200 + 20, 200 - 20);
        for (const QImage& picture :
             {RenderPicture(controller.GetScene(), SIZE), SvgPicture(controller.GetScene())}) {
            QCOMPARE(picture.pixelColor(inRing), yellow);
            QVERIFY(picture.pixelColor(inHole) != yellow);
        }
    }

    // An input's hole is a gap in its own fill, in the SVG as on the screen: red's hole
    // shows blue through it where blue lies under it, and the background where it does not.
    void aHoleOfAnInputStaysOpenInTheSvg()
    {
        RecordingSceneHost host;
        SceneController controller(host);
        controller.EditScene().inputs = {Square(100), Square(40)};
        Polygon_2D& red = controller.EditScene().Input(0);
        red.m_fillColor = COLOR_RED;
        controller.EditScene().Input(1).m_position = Vector_2D(200 + 60, 200);
        SetMoreRings(red, {{RingRole::Hole, {{20, -30}, {80, -30}, {80, 30}, {20, 30}}},
                           {RingRole::Hole, {{-80, -30}, {-20, -30}, {-20, 30}, {-80, 30}}}});
        const QImage raster = RenderPicture(controller.GetScene(), SIZE);
        const QImage svg = SvgPicture(controller.GetScene());
        const QPoint inRed(200, 200 - 70);
        const QPoint inHoleOverBlue(200 + 50, 200);
        const QPoint inHoleOverNothing(200 - 50, 200);
        for (const QPoint at : {inRed, inHoleOverBlue, inHoleOverNothing, QPoint(20, 20)})
            QCOMPARE(svg.pixelColor(at), raster.pixelColor(at));
        QVERIFY(raster.pixelColor(inHoleOverNothing) == raster.pixelColor(20, 20));
        QVERIFY(raster.pixelColor(inRed) != raster.pixelColor(inHoleOverNothing));
        QVERIFY(raster.pixelColor(inHoleOverBlue) != raster.pixelColor(inRed));
    }

    // A ring being edited can cross itself, and the SVG's regions, made by an overlay that
    // takes valid polygons only, still show what the raster fill shows: a bow tie's two lobes.
    void aRingCrossingItselfFillsTheSameInTheSvg()
    {
        RecordingSceneHost host;
        SceneController controller(host);
        controller.EditScene().inputs = {Square(100), Square(30)};
        Polygon_2D& red = controller.EditScene().Input(0);
        std::swap(red.m_vertices[1], red.m_vertices[2]);
        red.m_fillColor = COLOR_RED;
        const QImage raster = RenderPicture(controller.GetScene(), SIZE);
        const QImage svg = SvgPicture(controller.GetScene());
        for (const QPoint at : {QPoint(200 - 70, 200), QPoint(200 + 70, 200), QPoint(200, 200 - 70),
                                QPoint(200, 200 + 70), QPoint(200 + 10, 200 + 5), QPoint(20, 20)})
            QCOMPARE(svg.pixelColor(at), raster.pixelColor(at));
        QVERIFY(raster.pixelColor(200 - 70, 200) != raster.pixelColor(200, 200 - 70));
    }
};

}  // namespace clipora

QTEST_MAIN(clipora::ResultHoles)
#include "result_holes_test.moc"
