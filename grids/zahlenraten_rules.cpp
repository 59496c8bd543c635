/*
 * Keeps the puzzle's state: reset reads the sums, deals the foods and clears progress, and press
 * then narrows the candidates and marks digits as found.
 */
#include "grids/zahlenraten_rules.h"

#include "app/random.h"

#include <algorithm>

namespace {
const QString kHeader = QStringLiteral("[1");
constexpr int kSkippedLines = 2;
constexpr int kLinesPerEquation = 4;

// A line past the end, or one that is no number, counts as 0.
int lineValue(const QStringList &lines, qsizetype i) { return i < lines.size() ? lines[i].trimmed().toInt() : 0; }
} // namespace

void DigitDecoding::reset(const QStringList &levelLines)
{
    readLevel(levelLines);
    shuffle();
    clearProgress();
}

void DigitDecoding::readLevel(const QStringList &levelLines)
{
    qsizetype line = levelLines.indexOf(kHeader);
    // With the header at index 0 the sums start at index 3. Without a header, reading starts past
    // the end and every value becomes 0.
    line = line < 0 ? levelLines.size() : line + 1 + kSkippedLines;
    largestResult_ = 0;
    for (Equation &e : equations_) {
        e.first = lineValue(levelLines, line);
        e.second = lineValue(levelLines, line + 1);
        e.result = lineValue(levelLines, line + 2);
        e.operation = lineValue(levelLines, line + 3);
        line += kLinesPerEquation;
        largestResult_ = std::max(largestResult_, e.result);
    }
}

void DigitDecoding::shuffle()
{
    for (int d = 0; d < kDigits; ++d)
        pictureOfDigit_[std::size_t(d)] = d;
    // Swaps keep each food on exactly one digit, which digitOf relies on; equal draws change
    // nothing.
    for (int i = 0; i < kSwaps; ++i) {
        const int a = RandomInt(kDigits);
        const int b = RandomInt(kDigits);
        std::swap(pictureOfDigit_[std::size_t(a)], pictureOfDigit_[std::size_t(b)]);
    }
}

void DigitDecoding::clearProgress()
{
    found_.fill(false);
    for (auto &row : candidate_)
        row.fill(true);
}

int DigitDecoding::digitOf(int picture) const
{
    const auto it = std::find(pictureOfDigit_.begin(), pictureOfDigit_.end(), picture);
    return int(it - pictureOfDigit_.begin());
}

DigitDecoding::Press DigitDecoding::press(int j, int k)
{
    // The range tests come first, since pictureOf does not check its index. If digit 3 has picture
    // 7, press(3, 8) is right.
    if (j < 0 || j >= kDigits || k < 1 || k > kDigits || pictureOf(j) != k - 1)
        return Press::Wrong;
    for (int d = 0; d < kDigits; ++d)
        candidate_[std::size_t(k - 1)][std::size_t(d)] = d == j;
    for (int row = 1; row <= kDigits; ++row)
        if (row != k)
            candidate_[std::size_t(row - 1)][std::size_t(j)] = false;
    found_[std::size_t(j)] = true;
    return Press::Right;
}

int DigitDecoding::foundCount() const { return int(std::count(found_.begin(), found_.end(), true)); }

// After nine pairs the last row offers a single digit, but it still has to be pressed.
bool DigitDecoding::isSolved() const { return foundCount() == kDigits; }
