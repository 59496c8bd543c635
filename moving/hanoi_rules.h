#pragma once
// The tower of seven discs on four pegs A, B, C, D, without a window. The
// discs start on peg A, widest (disc 1) at the bottom, narrowest (disc 7) on
// top, and have to go to peg D in at most 25 moves, the least number there
// is for seven discs on four pegs.
//
// A move takes two clicks: the first chooses the peg to take from, the
// second the peg to put on. Every first click is counted; choosing the same
// peg again withdraws the choice and takes that count back, so a move costs
// one count, a withdrawn choice none, and a refused move (a wider disc onto
// a narrower one) or a click on an empty peg one. A click that hits no peg
// stands for the peg last chosen in that role; before any peg was chosen in
// that role it is ignored.
//
// "Zurücksetzen" puts the tower back and the count to 0 but keeps a choice
// that waits for its second click. That choice is charged when it is used:
// the second click first counts the first click again, then acts as always,
// so a move across a reset still costs exactly one. Has the reset emptied
// the chosen peg, the second click ends the choice and counts nothing.
#include <array>

class FourPegTower {
public:
    static constexpr int kDiscs = 7;
    static constexpr int kPegs = 4;
    static constexpr int kMostMovesToWin = 25;

    FourPegTower() { reset(); }

    // All discs on peg A, the count 0; a waiting choice is kept.
    void reset();
    // A click on peg 1..4, or 0 for a click beside every peg.
    void click(int peg);

    // The least number of moves for that many discs on four pegs (3 or more).
    static int leastMoves(int discs);

    // Peg D holds every disc and no more than 25 moves were counted.
    bool isSolved() const;

    int moveCount() const { return moves_; }
    bool isChoosing() const { return selected_; }
    int sourcePeg() const { return source_; }
    int targetPeg() const { return target_; }
    int discCount(int peg) const { return pegs_[std::size_t(peg)].count; }
    // Disc number at position 1..count from the bottom; 0 if none.
    int discAt(int peg, int position) const;
    int topDisc(int peg) const { return discAt(peg, discCount(peg)); }

    // Colour step and width step, and a disc's half-width in pixels.
    static constexpr int kColourStep = 255 / (kDiscs + 2);
    static constexpr int kWidthStep = 80 / (kDiscs + 3);
    static constexpr int halfWidth(int disc) { return 80 - disc * kWidthStep; }

private:
    struct Peg {
        int count = 0;
        std::array<int, kDiscs + 1> discs{}; // positions 1..count used
    };
    void chooseSource(int peg);
    void chooseTarget(int peg);
    void moveTopDisc(int from, int to);

    std::array<Peg, kPegs + 1> pegs_{}; // pegs 1..4
    int moves_ = 0;
    bool selected_ = false;
    int source_ = 0; // 0 until a peg was chosen in that role
    int target_ = 0;
    bool chargeOnUse_ = false; // a reset took the count of the waiting choice
};
