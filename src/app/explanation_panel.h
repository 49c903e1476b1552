#pragma once

#include <QDockWidget>
#include <QString>

class QLabel;
class QSlider;
class QSpinBox;
class QStackedWidget;

namespace clipora {

struct ClipStepThrough;
class KeepGridWidget;

// The side panel: in the demo, the legend of the colours and the keys; under a
// step-through, the step's number, its explanation, the figures at the end, and the
// legend of the marks and lines, with a slider over the steps and the pace of their play.
class ExplanationPanel : public QDockWidget {
    Q_OBJECT

public:
    explicit ExplanationPanel(QWidget* parent = nullptr);

    void ShowDemo();
    // `figures` goes under the explanation; empty before the last step.
    void ShowStep(const ClipStepThrough& steps, const QString& figures);

    // The window's message, over either page: what the status bar says, so that a
    // refusal still says why with the status bar hidden. Hidden when empty.
    void ShowNotice(const QString& line);
    QString NoticeText() const;

    bool ShowsStep() const;
    QString CounterText() const;
    QString ExplanationText() const;
    QString FiguresText() const;
    // The legend rows of the page on show, one per line.
    QString LegendText() const;
    // The keep table's grid, shown in the walk steps.
    const KeepGridWidget& KeepGrid() const { return *m_keepGrid; }

signals:
    // The user moved the slider to step `index`, or set the play's pace in steps a second.
    void stepChosen(int index);
    void paceChosen(int stepsPerSecond);

private:
    void ShowPage(QWidget& page);

    QStackedWidget* m_pages = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_explanation = nullptr;
    QLabel* m_figures = nullptr;
    KeepGridWidget* m_keepGrid = nullptr;
    QSlider* m_slider = nullptr;
    QSpinBox* m_pace = nullptr;
    QWidget* m_demoLegend = nullptr;
    QWidget* m_stepLegend = nullptr;
};

}  // namespace clipora
