#pragma once
// A least play of the four-peg tower, found by breadth-first search over the
// legal moves of the discs (no clicks, no counting).
#include <utility>
#include <vector>

namespace hanoi_search {

// Pegs 1..4; each move takes the top disc of first onto second.
using Move = std::pair<int, int>;

// The fewest moves that carry all seven discs from peg A to peg D.
std::vector<Move> leastMovesAToD();

} // namespace hanoi_search
