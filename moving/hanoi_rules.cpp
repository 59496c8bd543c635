#include "moving/hanoi_rules.h"

void FourPegTower::reset()
{
    for (Peg &p : s_.pegs)
        p = Peg{};
    Peg &a = s_.pegs[1];
    for (int disc = 1; disc <= kDiscs; ++disc)
        a.discs[std::size_t(disc)] = disc;
    a.count = kDiscs;
    s_.moves = 0;
    history_.clear();
    // A waiting choice stays, but its count went with the reset: taken back,
    // it leaves the tower as the reset made it.
    if (s_.selected) {
        s_.chargeOnUse = true;
        choiceStart_ = s_;
        choiceStart_.selected = false;
        choiceStart_.chargeOnUse = false;
    }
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
    return s_.pegs[std::size_t(peg)].discs[std::size_t(position)];
}

bool FourPegTower::isSolved() const
{
    return discCount(kPegs) == kDiscs && s_.moves <= kMostMovesToWin;
}

void FourPegTower::click(int peg)
{
    if (peg < 0 || peg > kPegs)
        peg = 0;
    const State before = s_;
    if (!s_.selected) {
        chooseSource(peg);
        if (s_.selected)
            choiceStart_ = before; // the move is recorded when it is made
        else if (s_.moves != before.moves)
            history_.record(before, {s_.source, 1}); // an empty peg: counted at once
        return;
    }
    const int from = s_.source;
    if (chooseTarget(peg) == Outcome::Counted)
        history_.record(choiceStart_, {from, 1});
}

void FourPegTower::chooseSource(int peg)
{
    if (peg == 0 && s_.source == 0)
        return; // no peg to stand for yet
    if (peg != 0)
        s_.source = peg;
    ++s_.moves;
    s_.selected = discCount(s_.source) > 0;
}

FourPegTower::Outcome FourPegTower::chooseTarget(int peg)
{
    if (peg == 0 && s_.target == 0)
        return Outcome::Waiting;
    if (peg != 0)
        s_.target = peg;
    if (s_.chargeOnUse) {
        s_.chargeOnUse = false;
        if (discCount(s_.source) == 0) {
            s_.selected = false; // the reset took the chosen disc away
            return Outcome::Lost;
        }
        ++s_.moves;
    }
    s_.selected = false;
    const int onTarget = topDisc(s_.target);
    if (discCount(s_.target) == 0 || (onTarget < topDisc(s_.source) && s_.target != s_.source)) {
        moveTopDisc(s_.source, s_.target);
        return Outcome::Counted;
    }
    if (s_.target == s_.source) {
        --s_.moves;
        return Outcome::Withdrawn;
    }
    return Outcome::Counted; // refused, and counted
}

void FourPegTower::moveTopDisc(int from, int to)
{
    Peg &f = s_.pegs[std::size_t(from)];
    Peg &t = s_.pegs[std::size_t(to)];
    const int disc = f.discs[std::size_t(f.count)];
    f.discs[std::size_t(f.count)] = 0;
    --f.count;
    ++t.count;
    t.discs[std::size_t(t.count)] = disc;
}

void FourPegTower::dropChoice()
{
    if (s_.selected)
        s_ = choiceStart_;
}

std::optional<HistoryPlace> FourPegTower::undo()
{
    if (isSolved())
        return std::nullopt;
    if (s_.selected) {
        const int peg = s_.source;
        dropChoice();
        return HistoryPlace{peg, 1};
    }
    return history_.undoInto(s_);
}

std::optional<HistoryPlace> FourPegTower::redo()
{
    if (isSolved() || !history_.canRedo())
        return std::nullopt;
    dropChoice();
    return history_.redoInto(s_);
}
