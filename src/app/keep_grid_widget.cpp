/*
 * Shows a keep table as a grid of labels, one row for red and one for blue. The constructor builds
 * the headers and empty cells once and keeps pointers to the cells; Show then only rewrites their
 * text, colours and weight, so it can be called again for each new table or focus. CellText reads
 * back what the labels say.
 */
#include "app/keep_grid_widget.h"

#include <QGridLayout>
#include <QLabel>

namespace clipora {

namespace {

QString KeepWord(Keep keep)
{
    switch (keep) {
    case Keep::Drop:
        return QStringLiteral("drop");
    case Keep::Forwards:
        return QStringLiteral("keep");
    case Keep::Backwards:
        return QStringLiteral("reversed");
    }
    // Reached only by a value outside the enumerators, which leaves its cell blank.
    return {};
}

QLabel* SmallLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    return label;
}

}  // namespace

KeepGridWidget::KeepGridWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("keepGrid"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setSpacing(2);
    const char* headers[KEEP_COLUMNS] = {"inside", "outside", "shared,\none side", "shared,\nopposite"};
    // Grid row 0 holds the headers and grid column 0 the row names, so cell [r][c] sits at (r + 1,
    // c + 1).
    for (std::size_t c = 0; c < KEEP_COLUMNS; ++c)
        grid->addWidget(SmallLabel(QString::fromLatin1(headers[c]), this), 0, static_cast<int>(c) + 1);
    const char* rows[2] = {"red", "blue"};
    for (std::size_t r = 0; r < 2; ++r) {
        grid->addWidget(SmallLabel(QString::fromLatin1(rows[r]), this), static_cast<int>(r) + 1, 0);
        for (std::size_t c = 0; c < KEEP_COLUMNS; ++c) {
            QLabel* cell = SmallLabel(QString(), this);
            cell->setObjectName(QStringLiteral("keepCell"));
            cell->setFrameShape(QFrame::Box);
            cell->setMargin(2);
            // Without this the label would not paint the Window colour that Show uses to light it.
            cell->setAutoFillBackground(true);
            m_cells[r][c] = cell;
            grid->addWidget(cell, static_cast<int>(r) + 1, static_cast<int>(c) + 1);
        }
    }
    setToolTip(QStringLiteral("What the operation keeps of a stretch of red's and of blue's boundary, "
                              "by where it lies against the other polygon"));
}

void KeepGridWidget::Show(const KeepGrid& grid, std::optional<KeepCell> lit)
{
    m_lit = lit;
    for (std::size_t r = 0; r < 2; ++r) {
        for (std::size_t c = 0; c < KEEP_COLUMNS; ++c) {
            QLabel* cell = m_cells[r][c];
            cell->setText(KeepWord(grid.cells[r][c]));
            // With no lit cell this is false throughout, so the whole grid is shown plain.
            const bool on = lit && lit->row == r && static_cast<std::size_t>(lit->column) == c;
            QPalette palette = cell->palette();
            // Base and Text are never changed here, so a cell lit by an earlier call gets its
            // plain colours back from them.
            palette.setColor(QPalette::Window, on ? QColor(255, 255, 0) : palette.color(QPalette::Base));
            palette.setColor(QPalette::WindowText, on ? QColor(0, 0, 0) : palette.color(QPalette::Text));
            cell->setPalette(palette);
            QFont font = cell->font();
            font.setBold(on);
            cell->setFont(font);
        }
    }
}

QString KeepGridWidget::CellText(std::size_t row, KeepColumn column) const
{
    // A row other than 0 or 1 makes at() throw instead of reading past the array.
    return m_cells.at(row).at(static_cast<std::size_t>(column))->text();
}

}  // namespace clipora
