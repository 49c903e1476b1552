/*
 * Checks what the user reads while a clip is explained step by step. The first tests drive a bare
 * panel: they set the index of a step-through, hand it to ShowStep and compare the counter,
 * explanation, legend and figures. The others send keys to a whole window, where the view owns the
 * step-through and the panel, state pane, figures pane and slider must all follow its index. There
 * the tests hold a pointer to the view's step-through, which is of use only until the steps are
 * left.
 */
#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "../control/two_squares_clip.h"
#include "app/explanation_panel.h"
#include "control/clip_steps.h"
#include "shell_test_support.h"

using namespace clipora;

class ExplanationPanelTest : public QObject {
    Q_OBJECT

private slots:
    void theTwoSquaresStepsReadAsTheirCrossingsAndChains()
    {
        ClipStepThrough steps;
        steps.a = testing::TwoSquaresA();
        steps.b = testing::TwoSquaresB();
        steps.result = testing::TwoSquaresClip();
        // The steps are built from both rings and their finished clip, so the result has to be
        // filled in first. The 18 steps are 1 for the inputs, 2 crossings, 6 stretches of red, 6
        // of blue, 2 chain joins and 1 for the result.
        steps.steps = BuildClipSteps(steps.a, steps.b, steps.result);
        ExplanationPanel panel;
        panel.show();
        QVERIFY(!panel.ShowsStep());

        // The panel reads the index from the step-through and shows it counted from 1, so index 1
        // reads as step 2.
        steps.index = 1;
        panel.ShowStep(steps, QString());
        QVERIFY(panel.ShowsStep());
        QCOMPARE(panel.CounterText(), QStringLiteral("Step 2 of 18"));
        QCOMPARE(panel.ExplanationText(),
                 QStringLiteral("Crossing 1: red's boundary enters blue at (10.0, 5.0)."));
        QVERIFY(panel.LegendText().contains(QStringLiteral("Red's boundary enters blue")));
        QVERIFY(panel.LegendText().contains(QStringLiteral("Red's boundary leaves blue")));
        // No figures were passed, so their label is hidden instead of leaving an empty line.
        QVERIFY(panel.findChild<QLabel*>(QStringLiteral("stepFigures"))->isHidden());

        // Three steps come before red's walk, so index 6 is its fourth stretch. Corners end a
        // stretch as crossings do: 4 corners and 2 crossings make 6 stretches.
        steps.index = 6;
        panel.ShowStep(steps, QString());
        QCOMPARE(panel.CounterText(), QStringLiteral("Step 7 of 18"));
        QCOMPARE(panel.ExplanationText(),
                 QStringLiteral(
                     "Red's walk, stretch 4 of 6, from (10.0, 10.0) to crossing 2: inside blue, kept in "
                     "red chain 1. Red chain 1 is complete."));

        // The joins are steps 16 and 17, one for each chain, so index 16 is the second, which
        // closes the piece.
        steps.index = 16;
        panel.ShowStep(steps, QString());
        QCOMPARE(
            panel.ExplanationText(),
            QStringLiteral("Blue chain 1 joins piece 1 (2 of 2). Piece 1 closes: 2 chains, 4 vertices."));

        steps.index = 17;
        // The figures are passed in as finished text, and the panel shows them unchanged.
        panel.ShowStep(steps,
                       QStringLiteral("Red 100.0, blue 100.0, intersection 25.0: matches the reference"));
        QCOMPARE(panel.CounterText(), QStringLiteral("Step 18 of 18"));
        QCOMPARE(panel.ExplanationText(),
                 QStringLiteral("The intersection: 1 piece, area 25.0 (red 100.0, blue 100.0)."));
        QCOMPARE(panel.FiguresText(),
                 QStringLiteral("Red 100.0, blue 100.0, intersection 25.0: matches the reference"));
        QVERIFY(!panel.findChild<QLabel*>(QStringLiteral("stepFigures"))->isHidden());

        panel.ShowDemo();
        QVERIFY(!panel.ShowsStep());
    }

    void theDemoLegendNamesEveryColourAndTheKeys()
    {
        ExplanationPanel panel;
        // The legend is read without any ShowStep or ShowDemo call, so a new panel has to start
        // out with the demo's text.
        const QString legend = panel.LegendText();
        for (const char* word :
             {"Red:", "Blue:", "Green:", "NOT-XOR", "Yellow:", "Magenta:", "Cyan:", "Ctrl+P", "Ctrl+Right",
              "Ctrl+Left", "Esc", "Ctrl+D", "Ctrl+Z", "Ctrl+Y", "Delete"}) {
            // The word doubles as the failure message, so a failed run names the entry that is
            // missing.
            QVERIFY2(legend.contains(QLatin1String(word)), word);
        }
    }

    // The frame with the real clip: the keys enter, move and leave, and the panel, the
    // state pane and the figures follow.
    void theKeysStepThroughTheClipAndThePanesFollow()
    {
        auto frame = ShowFrame();
        CMainFrame& f = *frame;
        QVERIFY(f.Explanation()->isHidden());
        QVERIFY(!f.Action(CommandId::ViewExplanation)->isChecked());
        QCOMPARE(f.StatePane()->text(), QStringLiteral("No scene"));
        QCOMPARE(f.MessagePane()->text(), QStringLiteral("For Help Press F1"));

        PressKey(f, Qt::Key_Right, Qt::ControlModifier);  // nothing to step through yet
        QVERIFY(f.View()->ClipSteps() == nullptr);
        PressKey(f, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.StatePane()->text(), QStringLiteral("Spinning"));
        QVERIFY(f.FiguresPane()->isHidden());

        // One key does four things here: it stops the animation, enters at step 1, opens the panel
        // and checks its menu entry.
        PressKey(f, Qt::Key_Right, Qt::ControlModifier);
        const ClipStepThrough* steps = f.View()->ClipSteps();
        QVERIFY(steps != nullptr);
        // The window makes its own scene, so the number of steps is read from it and not written
        // down as 18.
        const int count = static_cast<int>(steps->steps.size());
        QVERIFY(!f.View()->IsPlaying());
        QVERIFY(!f.Explanation()->isHidden());
        QVERIFY(f.Action(CommandId::ViewExplanation)->isChecked());
        QCOMPARE(f.Explanation()->CounterText(), QStringLiteral("Step 1 of %1").arg(count));
        QCOMPARE(f.StatePane()->text(), QStringLiteral("Step 1 of %1").arg(count));
        QVERIFY(f.Explanation()->ExplanationText().startsWith(QStringLiteral("Red has ")));

        PressKey(f, Qt::Key_Right, Qt::ControlModifier);
        QVERIFY(f.Explanation()->ExplanationText().startsWith(QStringLiteral("Crossing 1: red's boundary ")));
        PressKey(f, Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(steps->index, std::size_t{0});
        // From index 0 it takes count - 1 presses to reach the last step.
        for (int i = 1; i < count; ++i) {
            PressKey(f, Qt::Key_Right, Qt::ControlModifier);
        }
        QVERIFY(steps->AtLast());
        QVERIFY(f.FiguresPane()->text().contains(QStringLiteral("matches the reference")));
        QCOMPARE(f.Explanation()->FiguresText(), f.FiguresPane()->text());

        // The step-through ends here, so the pointer taken above is not used again.
        PressKey(f, Qt::Key_Escape);
        QVERIFY(f.View()->ClipSteps() == nullptr);
        QVERIFY(f.View()->IsPlaying());  // as it was before
        QVERIFY(!f.Explanation()->ShowsStep());
        QCOMPARE(f.StatePane()->text(), QStringLiteral("Spinning"));

        // Entered a second time, to leave by the other way: Enter goes on to the clipped scene
        // where Esc returned to the animation.
        PressKey(f, Qt::Key_Right, Qt::ControlModifier);
        PressKey(f, Qt::Key_Return);  // leaves and clips
        QVERIFY(f.View()->ClipSteps() == nullptr);
        QVERIFY(TheScene().Stage() == SceneStage::Clipped);
        QVERIFY(f.StatePane()->text().startsWith(QStringLiteral("Clipped: ")));
        QVERIFY(f.FiguresPane()->text().contains(QStringLiteral("matches the reference")));

        // Leaving the steps did not close the panel, so this trigger switches it off, not on.
        f.Action(CommandId::ViewExplanation)->trigger();
        QVERIFY(f.Explanation()->isHidden());
        QVERIFY(!f.Action(CommandId::ViewExplanation)->isChecked());
    }

    // The slider goes to any step and follows the step on show; Ctrl+Shift+Right plays
    // at the pace set beside it, until a key stops it or the last step does.
    void theSliderAndThePlayMoveTheSteps()
    {
        auto frame = ShowFrame();
        CMainFrame& f = *frame;
        PressKey(f, Qt::Key_Space);
        // With Shift the same key both enters the step-through and starts playing it.
        PressKey(f, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        const ClipStepThrough* steps = f.View()->ClipSteps();
        QVERIFY(steps != nullptr);
        QVERIFY(f.View()->PlaysClipSteps());
        const int count = static_cast<int>(steps->steps.size());
        auto* slider = f.Explanation()->findChild<QSlider*>(QStringLiteral("stepSlider"));
        auto* pace = f.Explanation()->findChild<QSpinBox*>(QStringLiteral("stepPace"));
        QVERIFY(slider != nullptr && pace != nullptr);
        // Slider values are step indices, so they run from 0 to count - 1.
        QCOMPARE(slider->maximum(), count - 1);
        // The highest pace keeps the wait below short.
        pace->setValue(pace->maximum());
        // The steps advance by timer, so the check has to run the event loop until it holds or
        // times out. The slider is part of the condition because the index may move on between two
        // separate checks.
        QTRY_VERIFY(steps->index >= 2 && slider->value() == static_cast<int>(steps->index));

        // A key only stops the play: Esc, an accelerator, does not leave the steps as well.
        PressKey(f, Qt::Key_Escape);
        QVERIFY(!f.View()->PlaysClipSteps());
        QCOMPARE(f.View()->ClipSteps(), steps);
        // The index is read only after the play has stopped; before that, it could change and the
        // plus one below would not be exact.
        const std::size_t stopped = steps->index;
        PressKey(f, Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(steps->index, stopped + 1);
        QCOMPARE(slider->value(), static_cast<int>(stopped + 1));

        // Here the slider moves the steps, while for the keys further down the steps move the
        // slider. For 18 steps, value 14 reads as step 15 of 18.
        slider->setValue(count - 4);
        QCOMPARE(steps->index, static_cast<std::size_t>(count - 4));
        QCOMPARE(f.Explanation()->CounterText(), QStringLiteral("Step %1 of %2").arg(count - 3).arg(count));
        PressKey(f, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(slider->value(), count - 1);
        PressKey(f, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(slider->value(), 0);

        // Starting three steps before the last leaves the play something to do and still ends
        // soon.
        slider->setValue(count - 4);
        PressKey(f, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(steps->AtLast());
        // Nothing pressed a key this time: the play ended by itself on reaching the last step.
        QVERIFY(!f.View()->PlaysClipSteps());
        QCOMPARE(slider->value(), count - 1);
        QVERIFY(f.FiguresPane()->text().contains(QStringLiteral("matches the reference")));
    }
};

QTEST_MAIN(ExplanationPanelTest)
#include "explanation_panel_test.moc"
