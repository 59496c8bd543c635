#pragma once
// Small labyrinth boards for the tests of the world and of the runs, written
// as rows of cell codes.
#include "timed/digger_world.h"

#include <string>
#include <vector>

namespace digger_boards {

using Rows = std::vector<std::string>;

// A board whose field is wall except for the rows given, which fill the
// field from its top-left corner (column 1, row 1). The run is going on.
inline digger::World boardOf(const Rows &rows)
{
    digger::World w;
    w.clear();
    for (int c = 1; c <= digger::kFieldCols; ++c)
        for (int r = 1; r <= digger::kFieldRows; ++r)
            w.put(c, r, digger::kWall);
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            w.put(int(c) + 1, int(r) + 1, rows[r][c]);
    w.Running = true;
    return w;
}

// The same part of the field as text; the margin shows as '#'.
inline Rows rowsOf(const digger::World &w, const Rows &shape)
{
    Rows out;
    for (std::size_t r = 0; r < shape.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < shape[r].size(); ++c) {
            const char code = w.at(int(c) + 1, int(r) + 1);
            line += code == digger::kMargin ? '#' : code;
        }
        out.push_back(line);
    }
    return out;
}

} // namespace digger_boards
