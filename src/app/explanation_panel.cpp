/*
 * Builds a dock panel that explains what the view is showing, as one of two stacked pages: a
 * colour legend for the demo, and a page for one step of the clip with its counter, text, figures
 * and legend. The constructor creates both pages once; after that ShowStep refills the second and
 * ShowDemo switches back, both through ShowPage. The swatches are painted with the view's own
 * colours and drawing functions, so the legend follows when those change. Choices go outwards as
 * signals, stepChosen from the slider and paceChosen from the pace box, and the panel moves to
 * another step only when ShowStep is called.
 */
#include "app/explanation_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "app/keep_grid_widget.h"
#include "control/clip_step_through.h"
#include "control/keep_grid.h"
#include "control/scene_controller.h"
#include "geometry/polygon_2d.h"
#include "view/clip_step_overlay.h"
#include "view/mix_pixel.h"
#include "view/qt_color.h"
#include "view/render_scene.h"
#include "view/step_colors.h"

namespace clipora {

namespace {

// In device-independent pixels. Fill, Outline and Line inset their shapes by fixed amounts of 2 to
// 4, so a smaller swatch leaves them less room.
constexpr int SWATCH = 22;

using SwatchPainter = std::function<void(QPainter&, const QRectF&)>;

// A swatch drawn at the screen's pixel ratio, so it is as crisp as the view's marks.
QPixmap Swatch(const QWidget& owner, const SwatchPainter& paint)
{
    const qreal ratio = owner.devicePixelRatioF();
    // At a ratio of 1.5 this allocates 33 by 33 device pixels. The ratio is set before the painter
    // opens, so the painters work in a 22 by 22 box on any screen.
    QPixmap pixmap(QSize(SWATCH, SWATCH) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined and the shapes cover only part of it, so it is filled
    // first.
    pixmap.fill(ToQColor(BACKGROUND_COLOR));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    paint(painter, QRectF(0, 0, SWATCH, SWATCH));
    return pixmap;
}

SwatchPainter Fill(QColor color)
{
    // The captures here and in the next three functions are by value, because the painter runs
    // after the function that made it has returned.
    return [color](QPainter& painter, const QRectF& box) {
        painter.setPen(QPen(Qt::black, 1.0));
        painter.setBrush(color);
        painter.drawRect(box.adjusted(3, 3, -3, -3));
    };
}

SwatchPainter Outline(QColor color)
{
    return [color](QPainter& painter, const QRectF& box) {
        painter.setPen(QPen(color, 2.0));
        painter.setBrush(Qt::NoBrush);
        // The pen straddles the rectangle, so 4 to 18 with a width of 2 reaches from 3 to 19, the
        // square that Fill draws.
        painter.drawRect(box.adjusted(4, 4, -4, -4));
    };
}

SwatchPainter Mark(Transition transition, CrossingKind kind)
{
    return [transition, kind](QPainter& painter, const QRectF& box) {
        DrawCrossingMark(painter, box.center(), transition, kind, false);
    };
}

SwatchPainter Line(Location location, Input walk)
{
    return [location, walk](QPainter& painter, const QRectF& box) {
        DrawStretchLine(painter, QPointF(box.left() + 2, box.center().y()),
                        QPointF(box.right() - 2, box.center().y()), location, walk, false);
    };
}

// What a polygon filled by NOT-XOR over the background shows: its colour's inverse
// mixed with the background, and where both lie, the two mixed.
QColor Mixed(COLORREF first, std::optional<COLORREF> second = std::nullopt)
{
    std::uint32_t pixel = ToQColor(BACKGROUND_COLOR).rgb();
    // On a white background, red gives NOT(FF0000 XOR FFFFFF) = FF0000, and blue over that gives
    // NOT(0000FF XOR FF0000) = 00FF00, the green of the overlap row. The order of the two colours
    // does not change the result.
    pixel = MixPixel(R2_NOTXORPEN, ToQColor(first).rgb(), pixel);
    if (second)
        pixel = MixPixel(R2_NOTXORPEN, ToQColor(*second).rgb(), pixel);
    return QColor::fromRgb(pixel);
}

struct LegendRow {
    SwatchPainter swatch;  // none for a row of keys
    QString text;
};

// Turns the rows into a two-column grid, swatch beside text. The painters are run here and only
// their pixmaps are kept, so a swatch is not redrawn later. The page starts as a child of the
// owner and passes to whichever layout or stack it is added to.
QWidget* MakeLegend(QWidget& owner, const QString& title, const std::vector<LegendRow>& rows)
{
    auto* page = new QWidget(&owner);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(6, 6, 6, 6);
    auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(title), page);
    grid->addWidget(heading, 0, 0, 1, 2);
    // Row 0 holds the heading, which spans both columns.
    int row = 1;
    for (const LegendRow& entry : rows) {
        if (entry.swatch) {
            auto* swatch = new QLabel(page);
            swatch->setPixmap(Swatch(owner, entry.swatch));
            grid->addWidget(swatch, row, 0);
        }
        auto* text = new QLabel(entry.text, page);
        text->setTextFormat(Qt::PlainText);
        // RowsText finds the rows by this name; the heading has none and so stays out of the
        // legend's text.
        text->setObjectName(QStringLiteral("legendRow"));
        text->setWordWrap(true);
        // A row without a swatch starts in column 0 and spans both columns, so the lines of keys
        // use the full width.
        grid->addWidget(text, row, entry.swatch ? 1 : 0, 1, entry.swatch ? 1 : 2);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // Here row is one past the last entry, for example 10 after nine rows. That empty row takes
    // the spare height and keeps the entries together at the top.
    grid->setRowStretch(row, 1);
    return page;
}

// Colours that the view blends go through Mixed, so the swatch shows the colour seen on screen;
// those passed to ToQColor are shown as they are.
std::vector<LegendRow> DemoRows()
{
    return {
        {Fill(Mixed(COLOR_RED)), QStringLiteral("Red: the first polygon")},
        {Fill(Mixed(COLOR_BLUE)), QStringLiteral("Blue: the second polygon")},
        {Fill(Mixed(COLOR_RED, COLOR_BLUE)), QStringLiteral("Green: where they overlap (mixed by NOT-XOR)")},
        {Fill(ToQColor(COLOR_YELLOW)), QStringLiteral("Yellow: their intersection, the clip's result")},
        {Outline(ToQColor(COLOR_MAGENTA)),
         QStringLiteral("Magenta: red's boundary inside blue, drifting out")},
        {Outline(ToQColor(COLOR_CYAN)),
         QStringLiteral("Cyan: blue's boundary inside red, drifting the other way")},
        {nullptr, QStringLiteral("Ctrl+P play or stop, Space new scene, Enter Start Clipping, "
                                 "Right arrow one step, F1 help")},
        {nullptr, QStringLiteral("Ctrl+Right steps through the clip, Ctrl+Left steps back, Esc leaves")},
        {nullptr, QStringLiteral("Ctrl+D draws new polygons; stopped, drag a vertex, double-click an edge, "
                                 "Delete, Ctrl+Z undo, Ctrl+Y redo")},
    };
}

// The first three marks vary the transition and the next two only the kind, so the ring and the
// frame can be told apart from the colour of the transition.
std::vector<LegendRow> StepRows()
{
    return {
        {Mark(Transition::Enters, CrossingKind::Proper), QStringLiteral("Red's boundary enters blue")},
        {Mark(Transition::Leaves, CrossingKind::Proper), QStringLiteral("Red's boundary leaves blue")},
        {Mark(Transition::Touches, CrossingKind::Proper), QStringLiteral("The boundaries only touch")},
        {Mark(Transition::Enters, CrossingKind::VertexOnEdge), QStringLiteral("Ring: a vertex on an edge")},
        {Mark(Transition::Enters, CrossingKind::OverlapEnd),
         QStringLiteral("Frame: an end of a shared stretch")},
        {Line(Location::Inside, Input::A),
         QStringLiteral("Red inside blue: kept in a red chain (R1, R2, ...)")},
        {Line(Location::Inside, Input::B),
         QStringLiteral("Blue inside red: kept in a blue chain (B1, B2, ...)")},
        {Line(Location::Outside, Input::A), QStringLiteral("Outside the other polygon: left out")},
        {Line(Location::Shared, Input::A), QStringLiteral("Along the other boundary")},
        {Outline(JOIN_COLOR), QStringLiteral("Yellow: the chains being joined into a piece")},
        {nullptr, QStringLiteral("Ctrl+Right next step, Ctrl+Left previous step, Esc back to the demo")},
        {nullptr, QStringLiteral("Ctrl+Shift+Right plays the steps at the pace above, any key stops; "
                                 "Ctrl+PgDn/PgUp next or previous phase, Ctrl+Home/End first or last step")},
    };
}

QString RowsText(const QWidget* page)
{
    QStringList lines;
    // Children come in the order they were created, which is the order of the rows.
    for (const QLabel* label : page->findChildren<QLabel*>(QStringLiteral("legendRow")))
        lines << label->text();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

ExplanationPanel::ExplanationPanel(QWidget* parent) : QDockWidget(QStringLiteral("Explanation"), parent)
{
    setObjectName(QStringLiteral("explanationPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    m_pages = new QStackedWidget(this);
    m_demoLegend = MakeLegend(*this, QStringLiteral("What the colours mean"), DemoRows());
    m_pages->addWidget(m_demoLegend);

    auto* stepPage = new QWidget(m_pages);
    auto* column = new QVBoxLayout(stepPage);
    column->setContentsMargins(6, 6, 6, 6);
    m_counter = new QLabel(stepPage);
    m_counter->setObjectName(QStringLiteral("stepCounter"));
    m_counter->setTextFormat(Qt::PlainText);
    QFont bold = m_counter->font();
    bold.setBold(true);
    m_counter->setFont(bold);
    m_explanation = new QLabel(stepPage);
    m_explanation->setObjectName(QStringLiteral("stepExplanation"));
    m_explanation->setTextFormat(Qt::PlainText);
    m_explanation->setWordWrap(true);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_keepGrid = new KeepGridWidget(stepPage);
    // Left on QLabel's automatic text format, unlike the plain-text labels above, so markup in the
    // figures is rendered.
    m_figures = new QLabel(stepPage);
    m_figures->setObjectName(QStringLiteral("stepFigures"));
    m_figures->setWordWrap(true);
    m_slider = new QSlider(Qt::Horizontal, stepPage);
    m_slider->setObjectName(QStringLiteral("stepSlider"));
    m_slider->setToolTip(QStringLiteral("Go to any step"));
    connect(m_slider, &QSlider::valueChanged, this, &ExplanationPanel::stepChosen);
    // The pace under its label, so a narrow panel has room for both.
    auto* paceRow = new QVBoxLayout;
    auto* paceLabel = new QLabel(QStringLiteral("Play (Ctrl+Shift+Right):"), stepPage);
    m_pace = new QSpinBox(stepPage);
    m_pace->setObjectName(QStringLiteral("stepPace"));
    m_pace->setRange(MIN_CLIP_STEP_PACE, MAX_CLIP_STEP_PACE);
    // Set after the range, which would otherwise clamp it, and before the connect below, so the
    // starting pace is not reported as the user's choice.
    m_pace->setValue(DEFAULT_CLIP_STEP_PACE);
    m_pace->setSuffix(QStringLiteral(" steps a second"));
    // Clicks only: a key typed here would be a key that stops the play.
    m_pace->setFocusPolicy(Qt::NoFocus);
    // With the focus, the slider would take the arrow, page, Home and End keys for itself.
    m_slider->setFocusPolicy(Qt::NoFocus);
    paceLabel->setBuddy(m_pace);
    connect(m_pace, &QSpinBox::valueChanged, this, &ExplanationPanel::paceChosen);
    paceRow->addWidget(paceLabel);
    paceRow->addWidget(m_pace);
    m_stepLegend = MakeLegend(*this, QStringLiteral("Marks and lines"), StepRows());
    column->addWidget(m_counter);
    column->addWidget(m_slider);
    column->addLayout(paceRow);
    column->addWidget(m_explanation);
    column->addWidget(m_keepGrid);
    column->addWidget(m_figures);
    // The stretch gives the legend all the spare height, so the widgets above it keep their
    // places.
    column->addWidget(m_stepLegend, 1);
    m_pages->addWidget(stepPage);

    // Scrolled when taller than the window, so the panel never makes the window taller
    // than the screen; its width follows the panel's, and the texts wrap to it. Only what
    // cannot wrap, at the panel's least width, scrolls sideways.
    auto* content = new QWidget(this);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    m_notice = new QLabel(content);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setTextFormat(Qt::PlainText);
    m_notice->setWordWrap(true);
    m_notice->setFrameShape(QFrame::StyledPanel);
    m_notice->setMargin(6);
    m_notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->hide();
    stack->addWidget(m_notice);
    stack->addWidget(m_pages, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("explanationScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the content would keep its own size instead of following the panel's width, and
    // the labels would not wrap to it.
    scroll->setWidgetResizable(true);
    // The content's layout has to be in place before it is handed to the scroll area, as it is
    // here.
    scroll->setWidget(content);
    setWidget(scroll);
    setMinimumWidth(200);
    // Also gives both pages their first size policies, so it has to come after they have been
    // added.
    ShowDemo();
}

void ExplanationPanel::ShowDemo() { ShowPage(*m_demoLegend); }

// Refreshes every part of the step page before bringing it to the front. The steps must not be
// empty, since the slider's range and the current step both depend on there being one.
void ExplanationPanel::ShowStep(const ClipStepThrough& steps, const QString& figures)
{
    m_counter->setText(QString::fromStdString(StepCounterText(steps.index, steps.steps.size())));
    {
        // Following the step on show is no choice of the user's.
        const QSignalBlocker quiet(m_slider);
        // Positions are zero-based, so 40 steps give 0 to 39. The range goes first, because
        // setValue clamps to it and an index beyond the previous clip's last step would be cut
        // short.
        m_slider->setRange(0, static_cast<int>(steps.steps.size()) - 1);
        m_slider->setValue(static_cast<int>(steps.index));
        // A page jump covers about a tenth of the steps: 39 / 10 = 3 for 40 steps. With ten steps
        // or fewer the division gives 0, which the minimum raises to 1.
        m_slider->setPageStep(std::max(1, m_slider->maximum() / 10));
    }
    m_explanation->setText(QString::fromStdString(steps.Current().text));
    const StepPhase phase = steps.Current().phase;
    m_keepGrid->Show(KeepGridOf(StepsOperation(steps)), FocusKeepCell(steps));
    // The grid is filled in every phase but shown only during the two walks.
    m_keepGrid->setVisible(phase == StepPhase::WalkOfA || phase == StepPhase::WalkOfB);
    m_figures->setText(figures);
    m_figures->setVisible(!figures.isEmpty());
    // The step page has no member of its own and is reached as the counter's parent, so the
    // counter must stay a direct child of it.
    ShowPage(*m_counter->parentWidget());
}

// The pages stacked behind the one on show take no room, so the panel scrolls only as far
// as the page on show reaches.
void ExplanationPanel::ShowPage(QWidget& page)
{
    for (int i = 0; i < m_pages->count(); ++i) {
        QWidget* each = m_pages->widget(i);
        const QSizePolicy::Policy policy = each == &page ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        // A stacked layout counts an Ignored page as zero in its size hint, so only the page on
        // show decides the height.
        each->setSizePolicy(policy, policy);
    }
    m_pages->setCurrentWidget(&page);
    m_pages->updateGeometry();
}

// The notice sits above the pages and stays through page changes, until an empty line hides it.
void ExplanationPanel::ShowNotice(const QString& line)
{
    m_notice->setText(line);
    m_notice->setVisible(!line.isEmpty());
}

// isHidden is true only if the label itself was hidden, so a notice still counts while the whole
// panel is closed.
QString ExplanationPanel::NoticeText() const { return m_notice->isHidden() ? QString() : m_notice->text(); }

// Anything but the demo legend counts as the step page, which holds while the stack has just these
// two pages.
bool ExplanationPanel::ShowsStep() const { return m_pages->currentWidget() != m_demoLegend; }

// This and the next two return what the last ShowStep wrote, even after ShowDemo has switched
// pages; ShowsStep tells whether it is on show.
QString ExplanationPanel::CounterText() const { return m_counter->text(); }

QString ExplanationPanel::ExplanationText() const { return m_explanation->text(); }

QString ExplanationPanel::FiguresText() const { return m_figures->text(); }

QString ExplanationPanel::LegendText() const { return RowsText(ShowsStep() ? m_stepLegend : m_demoLegend); }

}  // namespace clipora
