/*
 * Builds a modal box of fixed size from child widgets placed by hand, with no layout. Positions go
 * through one DialogUnits made from the dialog's font; AddText makes each text label, and AddLink
 * uses it twice per row, for a caption and for a clickable title. The OK button closes the box
 * through accept().
 */
#include "app/about_dlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/app_icons.h"
#include "app/dialog_units.h"

namespace clipora {

namespace {

QLabel* AddText(QWidget& dialog, const QString& text, const QRect& where, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, &dialog);
    label->setGeometry(where);
    label->setAlignment(alignment);
    return label;
}

void AddLink(QWidget& dialog, const DialogUnits& units, int y, const QString& caption, const QString& url,
             const QString& title)
{
    AddText(dialog, caption, units.Rect(14, y, 44, 10), Qt::AlignLeft | Qt::AlignVCenter);
    // The two-argument arg() fills both markers in one pass, so percent escapes inside the URL,
    // such as %80, are not taken for markers. The title is escaped because the label reads it as
    // HTML.
    QLabel* link = AddText(dialog, QStringLiteral("<a href=\"%1\">%2</a>").arg(url, title.toHtmlEscaped()),
                           units.Rect(60, y, 124, 10), Qt::AlignLeft | Qt::AlignVCenter);
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Without this the label would only emit linkActivated, to which nothing here is connected.
    link->setOpenExternalLinks(true);
    link->setToolTip(url);
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("About Clipora"));
    setModal(true);
    const DialogUnits units(font());
    setFixedSize(units.Size(191, 125));

    auto* icon = new QLabel(this);
    // The place is in dialog units but the size in pixels, to match the 32 by 32 pixmap below.
    icon->setGeometry(QRect(units.X(14), units.Y(14), 32, 32));
    icon->setPixmap(AppIcon().pixmap(QSize(32, 32), devicePixelRatio()));

    AddText(*this, QStringLiteral("Clipora: Weiler\u2013Atherton clipping\nVersion 1.0"),
            units.Rect(42, 14, 140, 17), Qt::AlignCenter);
    AddText(
        *this,
        QStringLiteral("Two random polygons, their intersection\nand the boundary pieces inside each other."),
        units.Rect(36, 38, 150, 17), Qt::AlignCenter);

    AddLink(*this, units, 66, QStringLiteral("Algorithm:"),
            QStringLiteral("https://en.wikipedia.org/wiki/Weiler%E2%80%93Atherton_clipping_algorithm"),
            QStringLiteral("Weiler\u2013Atherton clipping algorithm"));
    AddLink(*this, units, 82, QStringLiteral("Built with:"), QStringLiteral("https://www.qt.io/"),
            QStringLiteral("The Qt framework"));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(units.Rect(134, 104, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace clipora
