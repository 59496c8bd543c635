#pragma once
// The rules of the number pyramid (door 12), without any window.
//
// Twenty-one cells stand in six rows, numbered 0..20 row by row from the top,
// left to right; every cell of rows 1..5 is the sum of the two cells below
// it. A task shows some of the cells and hides the others. The shown cells
// are chosen by stepping through the 2^21 possible choices, read as base-2
// numbers with cell 0 as the lowest digit, from a random start until one is
// found that (a) shows no triangle of parent and two children complete and
// (b) lets every hidden cell be worked out by repeated two-of-three steps:
// in a triangle with two cells known the third follows. The values are six
// random numbers -20..19 on the bottom row, summed upwards.
//
// The search may take tens of thousands of steps; every 10,000th step it
// hands control to a callback (the window lets its pending events run
// there), which can also stop the search.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

class NumberPyramid {
public:
    static constexpr int kCells = 21;
    static constexpr int kRows = 6;
    static constexpr int kTriangles = 15;
    // The start of the search is drawn from 0..kStartRange - 1.
    static constexpr int kStartRange = 1780000;
    static constexpr int kMaxAttempts = 1 << kCells;
    static constexpr int kYieldEvery = 10000;

    // One flag per cell and a spare byte above cell 20 that takes the last
    // carry of the add-one step and is never read.
    using Mask = std::array<std::uint8_t, kCells + 1>;

    struct Triangle {
        int parent;
        int left;
        int right;
    };
    // The 15 triangles, in the order every pass visits them.
    static const std::array<Triangle, kTriangles> &triangles();

    // Row 1..6 of a cell, and its place in the row's layout as a multiple of
    // half the distance between neighbours (-6..4).
    static int rowOf(int cell);
    static int multiplier(int cell);

    // The mask as the base-2 number j, lowest digit into cell 0.
    static Mask maskOf(std::uint32_t j);
    // Adds one to the mask as a base-2 number.
    static void addOne(Mask &mask);
    // No triangle complete, and two-of-three steps make every cell known.
    static bool succeeds(const Mask &mask);

    // Lets pending events run; returns false to stop the search.
    using Yield = std::function<bool()>;
    struct Search {
        Mask mask{};
        int attempts = 0;
        bool found = false;
        bool stopped = false; // the callback ended it
    };
    // Steps from the mask of j until a succeeding mask is found, at most
    // kMaxAttempts times, calling yield after every kYieldEvery-th attempt.
    static Search searchFrom(std::uint32_t j, const Yield &yield = {});

    // A new task: the start of the search from the shared generator, the
    // search, then the six bottom values from the generator. False when the
    // callback stopped the search; the task is then left as it was.
    bool newTask(const Yield &yield = {});
    // Puts the given values on the bottom row (cells 15..20) and sums upwards.
    void setBottomRow(const std::array<int, kRows> &bottom);
    void setMask(const Mask &mask) { mask_ = mask; }

    const Mask &mask() const { return mask_; }
    bool isGiven(int cell) const { return mask_[std::size_t(cell)] == 1; }
    int value(int cell) const { return values_[std::size_t(cell)]; }
    // What a field must hold exactly: the value in decimal.
    QString text(int cell) const { return QString::number(value(cell)); }
    // True when all 21 texts equal the decimal values, string by string.
    bool isSolvedBy(const QStringList &texts) const;
    // The attempts the last search took.
    int lastAttempts() const { return lastAttempts_; }

private:
    Mask mask_{};
    std::array<int, kCells> values_{};
    int lastAttempts_ = 0;
};
