#pragma once
// The geometry of a board of equal cells in rows and columns: how many, where
// the corner of column 1, row 1 stands and how large a cell is. A door's
// paint, its mouse hit test, its screen-reader parts and its keyboard cursor
// all read the same value, so a cell is where it is drawn everywhere.
// Columns and rows count from 1.
#include "ui/numbers.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

struct BoardGeometry {
    int columns = 1;
    int rows = 1;
    QPoint origin; // the top left corner of column 1, row 1
    QSize cell;    // one cell's width and height

    // A board of square cells of `size` pixels.
    static constexpr BoardGeometry square(int columns, int rows, QPoint origin, int size)
    {
        return {columns, rows, origin, QSize(size, size)};
    }

    QPoint corner(int column, int row) const
    {
        return {origin.x() + (column - 1) * cell.width(), origin.y() + (row - 1) * cell.height()};
    }
    QRect cellRect(int column, int row) const { return {corner(column, row), cell}; }
    QPoint centre(int column, int row) const { return cellRect(column, row).center(); }
    // The whole board.
    QRect rect() const { return {origin, QSize(columns * cell.width(), rows * cell.height())}; }

    // The column and row under a point, counted on beyond the edges (0 and
    // below left of or above the board): a hit test checks contains().
    int columnAt(int x) const { return floorDiv(x - origin.x(), cell.width()) + 1; }
    int rowAt(int y) const { return floorDiv(y - origin.y(), cell.height()) + 1; }
    QPoint cellAt(QPoint p) const { return {columnAt(p.x()), rowAt(p.y())}; }
    bool contains(int column, int row) const { return column >= 1 && column <= columns && row >= 1 && row <= rows; }
};

} // namespace ui
