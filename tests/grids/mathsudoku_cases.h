#pragma once
// What the sudoku's rules tests and window tests share: the one solution of
// the quiz's givens, cell names, and a sudoku just reset.
#include "grids/mathsudoku.h"

namespace mathsudoku_cases {

// The one solution of the quiz's givens, rows A..I.
inline const char *const kSolution[9] = {
    "654972813", "732148596", "891365427", "179534268", "586291734",
    "243687951", "918453672", "425716389", "367829145",
};

// "C7" -> column 6, row 2.
struct Cell {
    int column;
    int row;
};
inline Cell cellOf(const char *name) { return {name[1] - '1', name[0] - 'A'}; }

inline MathSudoku freshSudoku()
{
    MathSudoku s;
    s.reset(MathSudoku::levelList());
    return s;
}

} // namespace mathsudoku_cases
