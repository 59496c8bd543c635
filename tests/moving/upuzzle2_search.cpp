/*
 * Explores the states of the block tray breadth-first by trying a fixed set of clicks on copies of
 * each tray. One search stops at the first solved tray and follows parent links back to the start
 * to list the clicks; the other runs until no new grid turns up and returns the trays it found.
 * Both identify a state by its grid and drop a tray's history before keeping it.
 */
#include "upuzzle2_search.h"

#include <map>
#include <queue>
#include <set>

namespace upuzzle2_search {

std::vector<Click> clickChoices()
{
    std::vector<Click> clicks{{1, 80, 80}};
    for (int block : {8, 9})
        for (int x : {10, 80, 150})
            clicks.push_back({block, x, 40});
    for (int block : {2, 3, 6, 7})
        for (int y : {10, 80, 150})
            clicks.push_back({block, 40, y});
    for (int block : {4, 5})
        for (auto [x, y] : {std::pair{10, 40}, {70, 40}, {40, 10}, {40, 70}})
            clicks.push_back({block, x, y});
    return clicks;
}

std::vector<Click> shortestSolution()
{
    const std::vector<Click> choices = clickChoices();
    struct Seen {
        BlockTray::Grid parent;
        int click; // index into choices; -1 at the start
    };
    std::map<BlockTray::Grid, Seen> seen;
    std::queue<BlockTray> todo;
    const BlockTray start;
    seen.emplace(start.grid(), Seen{start.grid(), -1});
    todo.push(start);
    while (!todo.empty()) {
        const BlockTray tray = todo.front();
        todo.pop();
        if (tray.isSolved()) {
            std::vector<Click> path;
            // The start's click of -1 ends the walk; since it runs backwards from the goal, each
            // click goes in at the front.
            for (auto g = tray.grid(); seen.at(g).click >= 0; g = seen.at(g).parent)
                path.insert(path.begin(), choices[std::size_t(seen.at(g).click)]);
            return path;
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            BlockTray next = tray;
            if (next.click(choices[i].block, choices[i].x, choices[i].y) == BlockTray::Direction::None)
                continue;
            next.clearHistory(); // thousands of trays are kept: none keeps its way there
            // emplace leaves a known grid alone, so each keeps the parent of its first and
            // shortest way.
            if (seen.emplace(next.grid(), Seen{tray.grid(), int(i)}).second)
                todo.push(next);
        }
    }
    return {};
}

std::vector<BlockTray> reachableTrays()
{
    const std::vector<Click> choices = clickChoices();
    std::set<BlockTray::Grid> seen;
    std::vector<BlockTray> trays{BlockTray()};
    seen.insert(trays.front().grid());
    // trays grows inside the loop and serves as the queue, so it is walked by index: push_back can
    // invalidate iterators.
    for (std::size_t k = 0; k < trays.size(); ++k)
        for (const Click &c : choices) {
            BlockTray next = trays[k];
            if (next.click(c.block, c.x, c.y) != BlockTray::Direction::None && seen.insert(next.grid()).second) {
                next.clearHistory();
                trays.push_back(next);
            }
        }
    return trays;
}

} // namespace upuzzle2_search
