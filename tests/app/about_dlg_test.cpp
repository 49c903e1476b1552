/*
 * Builds the about dialog directly and checks it through its child widgets: the labels' texts,
 * pixmap and links, then the OK button that ends a modal run.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/about_dlg.h"

using namespace clipora;

class AboutDlgTest : public QObject {
    Q_OBJECT

private slots:
    void namesTheAlgorithmAndVersionWithTwoLinks()
    {
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Clipora"));
        QVERIFY(about.isModal());
        QString text;
        int links = 0;
        bool icon = false;
        for (const QLabel* label : about.findChildren<QLabel*>()) {
            text += label->text() + QLatin1Char('\n');
            icon = icon || !label->pixmap().isNull();
            // A label counts once if its rich text holds an https anchor, and it must open the
            // link itself and react to the mouse.
            if (label->text().contains(QLatin1String("<a href=\"https://"))) {
                ++links;
                QVERIFY(label->openExternalLinks());
                QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
            }
        }
        QVERIFY(icon);
        QCOMPARE(links, 2);
        QVERIFY(text.contains(QStringLiteral("Weiler")));
        QVERIFY(text.contains(QStringLiteral("Version 1.0")));
    }

    void okEndsTheModalRun()
    {
        CAboutDlg about;
        auto* ok = about.findChild<QPushButton*>(QStringLiteral("okButton"));
        QVERIFY(ok != nullptr);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        // exec() blocks in its own event loop, so the click is queued beforehand and arrives once
        // that loop runs.
        QTimer::singleShot(0, ok, [ok] { QTest::mouseClick(ok, Qt::LeftButton); });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(AboutDlgTest)
#include "about_dlg_test.moc"
