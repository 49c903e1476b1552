#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <optional>

#include "control/keep_grid.h"

class QLabel;

namespace clipora {

// The keep table of the operation on show, as a small grid: rows red and blue, columns
// inside, outside, shared with the interiors on one side and on opposite sides, each cell
// saying keep, drop or reversed; the cell of the stretch in focus is lit.
class KeepGridWidget : public QWidget {
    Q_OBJECT

public:
    explicit KeepGridWidget(QWidget* parent = nullptr);

    void Show(const KeepGrid& grid, std::optional<KeepCell> lit);

    QString CellText(std::size_t row, KeepColumn column) const;
    std::optional<KeepCell> LitCell() const { return m_lit; }

private:
    std::array<std::array<QLabel*, KEEP_COLUMNS>, 2> m_cells{};
    std::optional<KeepCell> m_lit;
};

}  // namespace clipora
