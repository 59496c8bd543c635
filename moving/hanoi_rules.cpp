#include "moving/hanoi_rules.h"

void FourPegTower::reset()
{
    for (Peg &p : pegs_)
        p = Peg{};
    Peg &a = pegs_[1];
    for (int disc = 1; disc <= kDiscs; ++disc)
        a.discs[std::size_t(disc)] = disc;
    a.count = kDiscs;
    moves_ = 0;
    // A waiting choice stays, but its count went with the reset.
    if (selected_)
        chargeOnUse_ = true;
}

int FourPegTower::leastMoves(int discs)
{
    // Three discs take 5 moves; each further disc adds a step, and the step
    // doubles at 4, 7, 11, 16, ... discs (the gaps grow by one).
    int moves = 5, step = 2;
    for (int k = 4, doubling = 4, gap = 3; k <= discs; ++k) {
        if (k == doubling) {
            step *= 2;
            doubling += gap++;
        }
        moves += step;
    }
    return moves;
}

int FourPegTower::discAt(int peg, int position) const
{
    if (peg < 1 || peg > kPegs || position < 1 || position > discCount(peg))
        return 0;
    return pegs_[std::size_t(peg)].discs[std::size_t(position)];
}

bool FourPegTower::isSolved() const
{
    return discCount(kPegs) == kDiscs && moves_ <= kMostMovesToWin;
}

void FourPegTower::click(int peg)
{
    if (peg < 0 || peg > kPegs)
        peg = 0;
    if (selected_)
        chooseTarget(peg);
    else
        chooseSource(peg);
}

void FourPegTower::chooseSource(int peg)
{
    if (peg == 0 && source_ == 0)
        return; // no peg to stand for yet
    if (peg != 0)
        source_ = peg;
    ++moves_;
    selected_ = discCount(source_) > 0;
}

void FourPegTower::chooseTarget(int peg)
{
    if (peg == 0 && target_ == 0)
        return;
    if (peg != 0)
        target_ = peg;
    if (chargeOnUse_) {
        chargeOnUse_ = false;
        if (discCount(source_) == 0) {
            selected_ = false; // the reset took the chosen disc away
            return;
        }
        ++moves_;
    }
    const int onTarget = topDisc(target_);
    if (discCount(target_) == 0 || (onTarget < topDisc(source_) && target_ != source_))
        moveTopDisc(source_, target_);
    else if (target_ == source_)
        --moves_;
    selected_ = false;
}

void FourPegTower::moveTopDisc(int from, int to)
{
    Peg &f = pegs_[std::size_t(from)];
    Peg &t = pegs_[std::size_t(to)];
    const int disc = f.discs[std::size_t(f.count)];
    f.discs[std::size_t(f.count)] = 0;
    --f.count;
    ++t.count;
    t.discs[std::size_t(t.count)] = disc;
}
