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
//
// Undo takes back the last move as the count has it: a disc moved, a refused
// move or a click on an empty peg, each with the count it cost, so the limit
// of 25 still holds after any undo. A choice that waits for its second click
// is taken back first, with the count of its first click; a withdrawn choice
// was no move. Redo makes the move again; a move made after an undo forgets
// the moves taken back, a reset forgets them all, and a won tower keeps its win.
#include "app/history.h"

#include <array>
#include <optional>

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

    // Takes back the last move (or the waiting choice), or makes the last
    // move taken back again; the place is the peg the move took from
    // (column 1..4, row 1).
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return s_.selected || history_.canUndo(); }
    bool canRedo() const { return history_.canRedo(); }

    int moveCount() const { return s_.moves; }
    bool isChoosing() const { return s_.selected; }
    int sourcePeg() const { return s_.source; }
    int targetPeg() const { return s_.target; }
    int discCount(int peg) const { return s_.pegs[std::size_t(peg)].count; }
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
    struct State {
        std::array<Peg, kPegs + 1> pegs{}; // pegs 1..4
        int moves = 0;
        bool selected = false;
        int source = 0; // 0 until a peg was chosen in that role
        int target = 0;
        bool chargeOnUse = false; // a reset took the count of the waiting choice
    };
    // What a second click did.
    enum class Outcome { Waiting, Withdrawn, Lost, Counted };

    void chooseSource(int peg);
    Outcome chooseTarget(int peg);
    void moveTopDisc(int from, int to);
    // A waiting choice is dropped: the tower as before its first click.
    void dropChoice();

    State s_;
    // The tower before the first click of the waiting choice.
    State choiceStart_;
    MoveHistory<State> history_;
};
