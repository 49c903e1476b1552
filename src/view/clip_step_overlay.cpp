#include "view/clip_step_overlay.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "geometry/ring_measures.h"

#include "view/draw.h"
#include "view/drawn_line.h"
#include "view/label_placement.h"
#include "view/step_colors.h"
#include "view/view_points.h"

namespace clipora {

namespace {

constexpr qreal MARK_RADIUS = 6.0;
constexpr qreal FOCUS_RADIUS = 8.5;
constexpr qreal VERTEX_RADIUS = 3.5;
// Labels sit beside marks and chains, never farther out than this.
constexpr int LABEL_REACH = 90;

QPainterPath PathOf(const ViewTransform& view, std::span<const Vector_2D> points, bool closed)
{
    DrawnLine line;
    if (points.empty())
        return {};
    line.MoveTo(ToViewPoint(view, points.front()));
    for (std::size_t i = 1; i < points.size(); ++i)
        line.LineTo(ToViewPoint(view, points[i]));
    if (closed)
        line.Close();
    return line.Path();
}

// A line in its colour over a darker, wider one, so it reads on every fill beneath.
void StrokeWithHalo(QPainter& painter, const QPainterPath& path, const QColor& color, qreal width,
                    Qt::PenStyle style = Qt::SolidLine)
{
    painter.setBrush(Qt::NoBrush);
    QPen halo(HALO_COLOR, width + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(halo);
    painter.drawPath(path);
    QPen pen(color, width, style, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(path);
}

// The part of the painter's logical plane that reaches its device, grown by the widest
// line and mark drawn, so what lies outside it can be left out whole; null when the device
// gives no size to judge by.
QRectF VisibleArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (device == nullptr || device->width() <= 0 || device->height() <= 0)
        return {};
    const qreal ratio = device->devicePixelRatioF();
    QRectF area = painter.worldTransform().inverted().mapRect(
        QRectF(0.0, 0.0, device->width() / ratio, device->height() / ratio));
    if (painter.hasClipping())
        area &= painter.clipBoundingRect();
    return area.adjusted(-FOCUS_RADIUS - 5.0, -FOCUS_RADIUS - 5.0, FOCUS_RADIUS + 5.0, FOCUS_RADIUS + 5.0);
}

bool MayShow(const QRectF& visible, QPointF from, QPointF to)
{
    if (visible.isNull())
        return true;
    return std::max(from.x(), to.x()) >= visible.left() && std::min(from.x(), to.x()) <= visible.right() &&
           std::max(from.y(), to.y()) >= visible.top() && std::min(from.y(), to.y()) <= visible.bottom();
}

void DrawInput(QPainter& painter, const ViewTransform& view, const Ring& ring, const QColor& color,
               bool vertices)
{
    StrokeWithHalo(painter, PathOf(view, ring, true), color, 1.5);
    if (!vertices)
        return;
    painter.setPen(QPen(HALO_COLOR, 1.0));
    painter.setBrush(color);
    // A dot on the one drawn last would cover the same pixels again.
    const QRectF visible = VisibleArea(painter);
    std::optional<QPointF> last;
    for (const Vector_2D& v : ring) {
        const QPointF at = ToViewPoint(view, v);
        if (last &&
            QPointF::dotProduct(at - *last, at - *last) < DrawnLine::DRAWN_STEP * DrawnLine::DRAWN_STEP)
            continue;
        if (MayShow(visible, at, at)) {
            painter.drawEllipse(at, VERTEX_RADIUS, VERTEX_RADIUS);
            last = at;
        }
    }
}

const Walk& WalkOf(const ClipResult& result, Input input)
{
    return input == Input::A ? result.walkOfA : result.walkOfB;
}

// Red's chains are magenta and blue's cyan, whichever input the run took as its a.
const QColor& ChainColor(bool red) { return red ? CHAIN_COLOR_A : CHAIN_COLOR_B; }

// The rings of one input as the run read them: every ring for an overlaid run, else the
// one ring the clip read.
std::span<const Ring> RingsOf(const ClipStepThrough& steps, Input input)
{
    const StepOperation& operation = steps.operation;
    if (operation.overlaid)
        return input == Input::A ? operation.ringsA : operation.ringsB;
    return std::span(input == Input::A ? &steps.a : &steps.b, 1);
}

// A path of a polygon's outer ring and holes, filled by the even-odd rule so the holes
// stay open.
QPainterPath PolygonPath(const ViewTransform& view, const Polygon& polygon)
{
    QPainterPath path = PathOf(view, polygon.outer, true);
    for (const Ring& hole : polygon.holes)
        path.addPath(PathOf(view, hole, true));
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

}  // namespace

namespace {

// Stretches drawn by their location: `path` may hold many of them, one subpath each.
void StrokeStretches(QPainter& painter, const QPainterPath& path, Location location, bool red, bool focus)
{
    const qreal extra = focus ? 2.0 : 0.0;
    switch (location) {
    case Location::Inside:
        StrokeWithHalo(painter, path, ChainColor(red), 3.0 + extra);
        break;
    case Location::Outside:
        StrokeWithHalo(painter, path, OUTSIDE_STRETCH_COLOR.lighter(170), 1.5 + extra, Qt::DashLine);
        break;
    case Location::Shared:
        StrokeWithHalo(painter, path, SHARED_STRETCH_COLOR, 3.0 + extra, Qt::DashDotLine);
        break;
    }
}

}  // namespace

void DrawStretchLine(QPainter& painter, QPointF from, QPointF to, Location location, Input walk, bool focus)
{
    QPainterPath path(from);
    path.lineTo(to);
    StrokeStretches(painter, path, location, walk == Input::A, focus);
    if (!focus)
        return;
    // An arrowhead halfway shows which way the walk goes.
    const QPointF along = to - from;
    const qreal length = std::hypot(along.x(), along.y());
    if (length < 1.0)
        return;
    const QPointF unit = along / length;
    const QPointF normal(-unit.y(), unit.x());
    const qreal size = std::min<qreal>(10.0, length / 2.0);
    const QPointF tip = from + along / 2.0 + unit * (size / 2.0);
    QPolygonF head;
    head << tip << tip - unit * size + normal * (size / 2.0) << tip - unit * size - normal * (size / 2.0);
    painter.setPen(QPen(HALO_COLOR, 1.0));
    painter.setBrush(JOIN_COLOR);
    painter.drawPolygon(head);
}

void DrawCrossingMark(QPainter& painter, QPointF at, Transition transition, CrossingKind kind, bool focus)
{
    const qreal r = MARK_RADIUS;
    if (focus) {
        painter.setPen(QPen(HALO_COLOR, 3.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(at, FOCUS_RADIUS + 3.0, FOCUS_RADIUS + 3.0);
        painter.setPen(QPen(JOIN_COLOR, 1.5));
        painter.drawEllipse(at, FOCUS_RADIUS + 3.0, FOCUS_RADIUS + 3.0);
    }
    painter.setPen(QPen(HALO_COLOR, 1.5));
    switch (transition) {
    case Transition::Enters:
        painter.setBrush(ENTRY_MARK_COLOR);
        painter.drawEllipse(at, r, r);
        break;
    case Transition::Leaves:
        painter.setBrush(EXIT_MARK_COLOR);
        painter.drawRect(QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r));
        break;
    case Transition::Touches: {
        painter.setBrush(TOUCH_MARK_COLOR);
        QPolygonF diamond;
        diamond << at + QPointF(0, -r - 1) << at + QPointF(r + 1, 0) << at + QPointF(0, r + 1)
                << at + QPointF(-r - 1, 0);
        painter.drawPolygon(diamond);
        break;
    }
    }
    // The kind shows as a frame around the mark: a ring for a vertex on an edge, a
    // square for an end of a shared stretch.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(HALO_COLOR, 1.2));
    if (kind == CrossingKind::VertexOnEdge)
        painter.drawEllipse(at, r + 3.0, r + 3.0);
    if (kind == CrossingKind::OverlapEnd)
        painter.drawRect(QRectF(at.x() - r - 3.0, at.y() - r - 3.0, 2 * r + 6.0, 2 * r + 6.0));
}

namespace {

QRectF MarkBox(const ViewTransform& view, const Crossing& crossing, bool focus)
{
    const qreal r = focus ? FOCUS_RADIUS + 4.5 : MARK_RADIUS + 3.5;
    const QPointF at = ToViewPoint(view, crossing.point);
    return QRectF(at.x() - r, at.y() - r, 2 * r, 2 * r);
}

void DrawLabel(QPainter& painter, const QRectF& box, const QString& text)
{
    painter.setPen(QPen(HALO_COLOR, 1.0));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(box, 3.0, 3.0);
    painter.setPen(HALO_COLOR);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Halfway along the chain's length, where its label does not sit on a crossing.
QPointF MiddleOf(const ViewTransform& view, std::span<const Vector_2D> points)
{
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i)
        total += Distance(points[i - 1], points[i]);
    double left = total / 2.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double length = Distance(points[i - 1], points[i]);
        if (length >= left && length > 0.0) {
            const Vector_2D at = points[i - 1] + (points[i] - points[i - 1]) * (left / length);
            return ToViewPoint(view, at);
        }
        left -= length;
    }
    return ToViewPoint(view, points.front());
}

class StepPainter {
public:
    StepPainter(QPainter& painter, const ClipStepThrough& steps, const ViewTransform& view)
        : m_painter(painter), m_steps(steps), m_view(view), m_step(steps.Current()), m_result(steps.result)
    {
    }

    void Draw()
    {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        m_painter.setFont(StepLabelFont(m_painter.font()));

        DrawPieces();
        DrawPolygons();
        for (const Input input : {Input::A, Input::B}) {
            const QColor& color = IsRed(input) ? INPUT_COLOR_A : INPUT_COLOR_B;
            for (const Ring& ring : RingsOf(m_steps, input))
                DrawInput(m_painter, m_view, ring, color, m_step.inputVertices);
        }
        DrawFocusRing();
        DrawStretches();
        DrawChains();
        DrawJoined();
        DrawFocusHole();
        DrawMarksAndNumbers();
    }

private:
    void DrawPieces()
    {
        for (const std::size_t p : m_step.closedPieces) {
            if (p >= m_result.pieces.size())
                continue;
            const Ring& ring = m_result.pieces[p].ring;
            const QPainterPath path = PathOf(m_view, ring, true);
            // An overlaid run turns its pieces with the interior on the left: one turning
            // the other way is a hole, and encloses nothing of its own.
            if (!m_steps.operation.overlaid || TwiceSignedArea(ring) > 0.0) {
                m_painter.setPen(Qt::NoPen);
                m_painter.setBrush(m_step.piecesFilled ? JOIN_COLOR : QColor(255, 255, 0, 110));
                m_painter.drawPath(path);
            }
            StrokeWithHalo(m_painter, path, CHAIN_COLOR_A, 2.0);
        }
    }

    // The assembled result, holes open; the hole in focus and its outer ring stand out.
    void DrawPolygons()
    {
        if (!m_step.polygonsFilled)
            return;
        const PolygonSet& polygons = m_steps.operation.polygons;
        for (const Polygon& polygon : polygons) {
            const QPainterPath path = PolygonPath(m_view, polygon);
            m_painter.setPen(Qt::NoPen);
            m_painter.setBrush(JOIN_COLOR);
            m_painter.drawPath(path);
            StrokeWithHalo(m_painter, path, CHAIN_COLOR_A, 2.0);
        }
    }

    // Over the chains, which run along the same boundaries: the hole in focus green, its
    // outer ring in the joining colour.
    void DrawFocusHole()
    {
        const PolygonSet& polygons = m_steps.operation.polygons;
        if (!m_step.focusHole || m_step.focusHole->polygon >= polygons.size())
            return;
        const Polygon& polygon = polygons[m_step.focusHole->polygon];
        if (m_step.focusHole->hole >= polygon.holes.size())
            return;
        StrokeWithHalo(m_painter, PathOf(m_view, polygon.outer, true), JOIN_COLOR, 5.0);
        StrokeWithHalo(m_painter, PathOf(m_view, polygon.holes[m_step.focusHole->hole], true),
                       ENTRY_MARK_COLOR, 5.0);
    }

    // A ring no crossing touches, and the point its side was read at.
    void DrawFocusRing()
    {
        if (!m_step.focusRing)
            return;
        const std::span<const Ring> rings = RingsOf(m_steps, m_step.focusRing->input);
        if (m_step.focusRing->ring < rings.size())
            StrokeWithHalo(m_painter, PathOf(m_view, rings[m_step.focusRing->ring], true), JOIN_COLOR, 4.0);
        if (!m_step.testPoint)
            return;
        m_painter.setPen(QPen(HALO_COLOR, 1.5));
        m_painter.setBrush(JOIN_COLOR);
        m_painter.drawEllipse(ToViewPoint(m_view, *m_step.testPoint), MARK_RADIUS, MARK_RADIUS);
    }

    bool IsRed(Input input) const { return m_steps.operation.IsRed(input); }

    // A run of stretches of one look in drawing order is stroked as one path, a polyline
    // where each begins at the end of the one before: a step of many thousand stretches
    // costs a few strokes, not two for each. Stretches wholly outside the device are left out.
    void DrawStretches()
    {
        const QRectF visible = VisibleArea(m_painter);
        DrawnLine run;
        Location runLocation = Location::Outside;
        Input runWalk = Input::A;
        const auto flush = [&] {
            if (!run.IsEmpty())
                StrokeStretches(m_painter, run.Path(), runLocation, IsRed(runWalk), false);
            run.Clear();
        };
        for (const StretchRef& ref : m_step.stretches) {
            const Walk& walk = WalkOf(m_result, ref.walk);
            if (ref.index >= walk.stretches.size())
                continue;
            const WalkStretch& stretch = walk.stretches[ref.index];
            const QPointF from = ToViewPoint(m_view, stretch.from);
            const QPointF to = ToViewPoint(m_view, stretch.to);
            if (m_step.focusStretch == ref) {
                flush();
                DrawStretchLine(m_painter, from, to, stretch.location, IsRed(ref.walk) ? Input::A : Input::B,
                                true);
                continue;
            }
            if (!MayShow(visible, from, to))
                continue;
            if (stretch.location != runLocation || ref.walk != runWalk) {
                flush();
                runLocation = stretch.location;
                runWalk = ref.walk;
            }
            if (run.IsEmpty() || run.LastGiven() != from)
                run.MoveTo(from);
            run.LineTo(to);
        }
        flush();
    }

    void DrawChains()
    {
        for (const ChainRef& chain : m_step.chains) {
            const Walk& walk = WalkOf(m_result, chain.input);
            if (chain.index < walk.ChainCount())
                StrokeWithHalo(m_painter, PathOf(m_view, walk.Chain(chain.index), false),
                               ChainColor(IsRed(chain.input)), 3.0);
        }
    }

    void DrawJoined()
    {
        for (const ChainRef& chain : m_step.joined) {
            const Walk& walk = WalkOf(m_result, chain.input);
            if (chain.index < walk.ChainCount())
                StrokeWithHalo(m_painter, PathOf(m_view, walk.Chain(chain.index), false), JOIN_COLOR, 5.0);
        }
    }

    // Marks first, then the leader lines of the labels pushed away from their marks, then
    // the labels over them, so no line crosses a label's text.
    void DrawMarksAndNumbers()
    {
        for (const std::size_t c : m_step.crossings) {
            if (c >= m_result.crossings.size())
                continue;
            const Crossing& crossing = m_result.crossings[c];
            DrawCrossingMark(m_painter, ToViewPoint(m_view, crossing.point), crossing.walkOfA, crossing.kind,
                             m_step.focusCrossing == c);
        }
        const std::vector<StepLabel> labels = PlaceStepLabels(m_steps, m_painter.font(), m_view);
        m_painter.setPen(QPen(HALO_COLOR, 1.0));
        for (const StepLabel& label : labels) {
            if (label.place.displaced)
                m_painter.drawLine(LeaderLine(label.anchor, label.markRadius, label.place.box));
        }
        for (const StepLabel& label : labels)
            DrawLabel(m_painter, label.place.box, label.text);
    }

    QPainter& m_painter;
    const ClipStepThrough& m_steps;
    const ViewTransform& m_view;
    const ClipStep& m_step;
    const ClipResult& m_result;
};

void Widen(QRectF& box, const ViewTransform& view, const Ring& ring)
{
    for (const Vector_2D& v : ring)
        box |= QRectF(ToViewPoint(view, v), QSizeF(0.0, 0.0)).adjusted(-0.5, -0.5, 0.5, 0.5);
}

}  // namespace

QFont StepLabelFont(QFont base)
{
    base.setPointSizeF(8.5);
    base.setBold(true);
    return base;
}

// Every number beside its mark where it meets no mark and no number placed before it;
// chain labels last, on the middle point of each chain.
std::vector<StepLabel> PlaceStepLabels(const ClipStepThrough& steps, const QFont& font,
                                       const ViewTransform& view)
{
    std::vector<StepLabel> labels;
    if (steps.steps.empty())
        return labels;
    const ClipStep& step = steps.Current();
    const ClipResult& result = steps.result;
    std::vector<QRectF> taken;
    for (const std::size_t c : step.crossings) {
        if (c < result.crossings.size())
            taken.push_back(MarkBox(view, result.crossings[c], step.focusCrossing == c));
    }
    const QFontMetricsF metrics(font);
    const auto place = [&](QString text, QPointF anchor, qreal radius) {
        const QSizeF size(metrics.horizontalAdvance(text) + 6.0, metrics.height() + 2.0);
        const LabelPlace where = PlaceLabel(anchor, radius, size, taken);
        taken.push_back(where.box);
        labels.push_back({std::move(text), anchor, radius, where});
    };
    for (const std::size_t c : step.crossings) {
        if (c >= result.crossings.size())
            continue;
        place(QString::number(c + 1), ToViewPoint(view, result.crossings[c].point),
              step.focusCrossing == c ? FOCUS_RADIUS + 4.5 : MARK_RADIUS + 3.5);
    }
    for (const ChainRef& chain : step.chains) {
        const Walk& walk = WalkOf(result, chain.input);
        if (chain.index >= walk.ChainCount() || walk.Chain(chain.index).empty())
            continue;
        const QString text =
            QStringLiteral("%1%2")
                .arg(steps.operation.IsRed(chain.input) ? QStringLiteral("R") : QStringLiteral("B"))
                .arg(chain.index + 1);
        place(text, MiddleOf(view, walk.Chain(chain.index)), 3.0);
    }
    return labels;
}

void DrawClipStep(QPainter& painter, const ClipStepThrough& steps, const ViewTransform& view)
{
    if (steps.steps.empty())
        return;
    painter.save();
    StepPainter(painter, steps, view).Draw();
    painter.restore();
}

QRect ClipStepExtent(const ClipStepThrough& steps, const ViewTransform& view)
{
    QRectF box;
    for (const Input input : {Input::A, Input::B})
        for (const Ring& ring : RingsOf(steps, input))
            Widen(box, view, ring);
    for (const Crossing& crossing : steps.result.crossings)
        box |= QRectF(ToViewPoint(view, crossing.point), QSizeF(1.0, 1.0));
    box.adjust(-LABEL_REACH, -LABEL_REACH, LABEL_REACH, LABEL_REACH);
    // Held to what a surface can address while still in doubles: a far ring's box would
    // overflow int, and an extent wrapped round no longer covers what the step drew,
    // which would then outlive the step.
    const auto low = [](double v) { return ToScreenCoordinate(std::floor(v)); };
    const auto high = [](double v) { return ToScreenCoordinate(std::ceil(v)) - 1; };
    return QRect(QPoint(low(box.left()), low(box.top())), QPoint(high(box.right()), high(box.bottom())));
}

}  // namespace clipora
