// One board geometry: the cells a door paints, hits, reads out and frames.
#include "ui/boardgeometry.h"

#include <gtest/gtest.h>

namespace {

TEST(BoardGeometry, CellsStandFromTheOriginInColumnsAndRows)
{
    const ui::BoardGeometry g{4, 3, QPoint(10, 20), QSize(30, 40)};
    EXPECT_EQ(g.cellRect(1, 1), QRect(10, 20, 30, 40));
    // Cells count from 1, so column 4 starts at 10 + 3 * 30 = 100 and row 3 at 20 + 2 * 40 = 100.
    EXPECT_EQ(g.cellRect(4, 3), QRect(100, 100, 30, 40));
    EXPECT_EQ(g.centre(2, 1), QRect(40, 20, 30, 40).center());
    EXPECT_EQ(g.rect(), QRect(10, 20, 120, 120));
    EXPECT_EQ(ui::BoardGeometry::square(2, 2, QPoint(0, 0), 8).cell, QSize(8, 8));
}

TEST(BoardGeometry, ThePointUnderACellIsThatCellAndBeyondTheEdgesCountsOn)
{
    const ui::BoardGeometry g{4, 3, QPoint(10, 20), QSize(30, 40)};
    struct Case {
        QPoint at;
        QPoint cell;
        bool inside;
    };
    // A cell is 30 wide from x 10, so x 39 still belongs to column 1 and x 40 to column 2. Left of
    // the origin the division has to round down: x -21 lies 31 pixels before it, floor(-31 / 30)
    // is -2, and counting from 1 makes that column -1. Truncation would give column 0 there and
    // column 1 for x 9.
    const Case cases[] = {
        {{10, 20}, {1, 1}, true},  {{39, 59}, {1, 1}, true},  {{40, 60}, {2, 2}, true},
        {{129, 139}, {4, 3}, true}, {{130, 140}, {5, 4}, false}, {{9, 19}, {0, 0}, false},
        {{-21, 20}, {-1, 1}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(g.cellAt(c.at), c.cell) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(g.contains(c.cell.x(), c.cell.y()), c.inside) << c.at.x() << "," << c.at.y();
    }
    // Every cell's middle is that cell.
    for (int row = 1; row <= g.rows; ++row)
        for (int column = 1; column <= g.columns; ++column)
            EXPECT_EQ(g.cellAt(g.centre(column, row)), QPoint(column, row));
}

} // namespace
