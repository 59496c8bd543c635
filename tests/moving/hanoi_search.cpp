#include "hanoi_search.h"

#include "moving/hanoi_rules.h"

#include <array>
#include <map>
#include <queue>

namespace hanoi_search {

std::vector<Move> leastMovesAToD()
{
    // A position: the peg (0..3) of each disc, widest first. Discs on a peg
    // always lie widest at the bottom, so this is the whole position.
    using Position = std::array<int, FourPegTower::kDiscs>;
    const Position start{}; // all on peg A
    Position goal;
    goal.fill(3);
    std::map<Position, std::pair<Position, Move>> from;
    std::queue<Position> todo;
    from.emplace(start, std::pair{start, Move{0, 0}});
    todo.push(start);
    while (!todo.empty()) {
        const Position p = todo.front();
        todo.pop();
        if (p == goal) {
            std::vector<Move> moves;
            for (Position q = p; q != start; q = from.at(q).first)
                moves.insert(moves.begin(), from.at(q).second);
            return moves;
        }
        // The top disc of each peg is the narrowest on it: the highest number.
        std::array<int, 4> top{-1, -1, -1, -1};
        for (int d = 0; d < FourPegTower::kDiscs; ++d)
            top[std::size_t(p[std::size_t(d)])] = d;
        for (int a = 0; a < 4; ++a)
            for (int b = 0; b < 4; ++b) {
                const int disc = top[std::size_t(a)];
                if (a == b || disc < 0 || top[std::size_t(b)] > disc)
                    continue;
                Position q = p;
                q[std::size_t(disc)] = b;
                if (from.emplace(q, std::pair{p, Move{a + 1, b + 1}}).second)
                    todo.push(q);
            }
    }
    return {};
}

} // namespace hanoi_search
