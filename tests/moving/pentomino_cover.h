#pragma once
// An exact-cover search over the pentomino rules: every way to fill the
// reindeer outline with the twelve pieces, each piece turned and mirrored
// only through the rules' own turn and mirror. Shared by the rules test and
// the window test (which plays one filling through the mouse).
#include "moving/pentomino_rules.h"

#include <QList>
#include <QPoint>
#include <QSet>
#include <algorithm>
#include <vector>

namespace pentomino_cover {

// One piece of a filling: mirrored first (or not), then turned a number of
// quarter turns, then placed at a whole-numbered position.
struct Placement {
    int number = 0;
    bool mirrored = false;
    int turns = 0;
    QPoint position;
};
using Filling = std::vector<Placement>;

struct Orientation {
    bool mirrored;
    int turns;
    QList<QPoint> cells; // at position (0, 0), row by row, the first one on top left
};

inline std::vector<Orientation> orientationsOf(const PentominoPuzzle &start, int number)
{
    std::vector<Orientation> found;
    for (int m = 0; m < 2; ++m)
        for (int t = 0; t < 4; ++t) {
            PentominoPuzzle p = start;
            if (m)
                p.mirror(number);
            for (int k = 0; k < t; ++k)
                p.turn(number);
            p.placeAt(number, 0, 0);
            QList<QPoint> cells = p.squares(number);
            QList<QPoint> shape;
            for (const QPoint &c : cells)
                shape << c - cells.first();
            const bool seen = std::any_of(found.begin(), found.end(), [&](const Orientation &o) {
                QList<QPoint> other;
                for (const QPoint &c : o.cells)
                    other << c - o.cells.first();
                return other == shape;
            });
            if (!seen)
                found.push_back({m == 1, t, cells});
        }
    return found;
}

class Search {
public:
    Search(const PentominoPuzzle &start, int boxWidth, int boxHeight)
    {
        cells_ = start.outlineCells(boxWidth, boxHeight);
        for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
            orientations_.push_back(orientationsOf(start, n));
    }

    std::vector<Filling> run()
    {
        fillings_.clear();
        covered_.clear();
        current_.clear();
        used_.assign(PentominoPuzzle::kPieces, false);
        step();
        return fillings_;
    }

private:
    void step()
    {
        const auto open = std::find_if(cells_.begin(), cells_.end(), [&](const QPoint &c) { return !covered_.contains(c); });
        if (open == cells_.end()) {
            fillings_.push_back(current_);
            return;
        }
        for (int n = 1; n <= PentominoPuzzle::kPieces; ++n) {
            if (used_[std::size_t(n - 1)])
                continue;
            for (const Orientation &o : orientations_[std::size_t(n - 1)]) {
                const QPoint shift = *open - o.cells.first();
                QList<QPoint> placed;
                bool fits = true;
                for (const QPoint &c : o.cells) {
                    const QPoint cell = c + shift;
                    if (!cells_.contains(cell) || covered_.contains(cell)) {
                        fits = false;
                        break;
                    }
                    placed << cell;
                }
                if (!fits)
                    continue;
                for (const QPoint &c : placed)
                    covered_.insert(c);
                used_[std::size_t(n - 1)] = true;
                current_.push_back({n, o.mirrored, o.turns, shift});
                step();
                current_.pop_back();
                used_[std::size_t(n - 1)] = false;
                for (const QPoint &c : placed)
                    covered_.remove(c);
            }
        }
    }

    QList<QPoint> cells_;
    std::vector<std::vector<Orientation>> orientations_;
    QSet<QPoint> covered_;
    std::vector<bool> used_;
    Filling current_;
    std::vector<Filling> fillings_;
};

} // namespace pentomino_cover
