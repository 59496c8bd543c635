#pragma once
// The rules of the food-for-digit decoding (door 19), without any window.
//
// Ten sums of the level are written with a food picture in place of every
// digit; the same digit always shows the same food. Each reset reads the
// sums, gives the digits a new random assignment of foods (100 swaps) and
// puts all ten digits back into every row of the answer grid, one row per
// food. A press on the right digit in a food's row fixes the pair: the digit
// stays alone in that row, leaves every other row and is shown as itself in
// the sums. Any other press is wrong and costs all progress. Ten fixed pairs
// solve the puzzle.
#include <QStringList>
#include <array>

class DigitDecoding {
public:
    static constexpr int kDigits = 10;
    static constexpr int kEquations = 10;
    static constexpr int kSwaps = 100;

    struct Equation {
        int first = 0;
        int second = 0;
        int result = 0;
        int operation = 0; // 0 "+", 1 "-"
    };

    enum class Press { Right, Wrong };

    // Reads the level, shuffles the foods and clears all progress.
    void reset(const QStringList &levelLines);
    // The ten equations after the first line "[1" and the two lines after it.
    void readLevel(const QStringList &levelLines);
    // 100 swaps of two digits' foods, each from two draws of 0..9.
    void shuffle();
    void clearProgress();

    // A press on digit column j (0..9 inside the grid) of row k (1..10 inside).
    Press press(int j, int k);
    bool isSolved() const;

    const std::array<Equation, kEquations> &equations() const { return equations_; }
    int largestResult() const { return largestResult_; }
    // The food picture (0..9) that stands for a digit, and the digit of a food.
    int pictureOf(int digit) const { return pictureOfDigit_[std::size_t(digit)]; }
    int digitOf(int picture) const;
    bool isFound(int digit) const { return found_[std::size_t(digit)]; }
    // Whether digit j is still offered in row k (1..10, food picture k - 1).
    bool isCandidate(int k, int j) const { return candidate_[std::size_t(k - 1)][std::size_t(j)]; }
    int foundCount() const;

private:
    std::array<Equation, kEquations> equations_{};
    int largestResult_ = 0;
    std::array<int, kDigits> pictureOfDigit_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::array<bool, kDigits> found_{};
    std::array<std::array<bool, kDigits>, kDigits> candidate_{};
};
