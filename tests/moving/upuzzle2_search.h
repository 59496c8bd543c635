#pragma once
// A shortest play of the sliding blocks, found by breadth-first search over
// the rules: every state reached by clicks, each click at a spot of the
// block's picture that stands for one way of the move rules.
#include "moving/upuzzle2_rules.h"

#include <vector>

namespace upuzzle2_search {

struct Click {
    int block;
    int x; // within the block's picture
    int y;
};

// The clicks that can make a difference: one per side band of each block.
std::vector<Click> clickChoices();

// The fewest clicks from the start to block 1 at its goal; each click moves
// a block. Empty if there is none.
std::vector<Click> shortestSolution();

// Every grid that clicks can reach from the start.
std::vector<BlockTray> reachableTrays();

} // namespace upuzzle2_search
