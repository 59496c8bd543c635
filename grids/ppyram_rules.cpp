#include "grids/ppyram_rules.h"

#include "app/random.h"

#include <algorithm>
#include <bit>

namespace {
constexpr int kBottomFirst = 15;
constexpr int kValueRange = 40;
constexpr int kValueOffset = 20;

// Cells as bits, cell i at bit i, for the deduction.
std::uint32_t knownBits(const NumberPyramid::Mask &mask)
{
    std::uint32_t bits = 0;
    for (int i = 0; i < NumberPyramid::kCells; ++i)
        if (mask[std::size_t(i)] == 1)
            bits |= 1u << i;
    return bits;
}

constexpr std::uint32_t kAllKnown = (1u << NumberPyramid::kCells) - 1;

// Row r holds the cells r(r - 1)/2 .. r(r + 1)/2 - 1, counted from 1 at the top.
constexpr int rowOfCell(int cell)
{
    int row = 1;
    while (row * (row + 1) / 2 <= cell)
        ++row;
    return row;
}
} // namespace

const std::array<NumberPyramid::Triangle, NumberPyramid::kTriangles> &NumberPyramid::triangles()
{
    static const std::array<Triangle, kTriangles> list = [] {
        std::array<Triangle, kTriangles> t{};
        // A cell p in row r has the children p + r and p + r + 1.
        for (int p = 0; p < kTriangles; ++p)
            t[std::size_t(p)] = Triangle{p, p + rowOf(p), p + rowOf(p) + 1};
        return t;
    }();
    return list;
}

int NumberPyramid::rowOf(int cell) { return rowOfCell(cell); }

int NumberPyramid::multiplier(int cell)
{
    // Row r starts at -r and steps by 2; its cells are centred on -1.
    const int row = rowOf(cell);
    const int first = row * (row - 1) / 2;
    return -row + 2 * (cell - first);
}

NumberPyramid::Mask NumberPyramid::maskOf(std::uint32_t j)
{
    Mask mask{};
    for (int i = 0; i < kCells; ++i)
        mask[std::size_t(i)] = std::uint8_t((j >> i) & 1u);
    return mask;
}

void NumberPyramid::addOne(Mask &mask)
{
    std::size_t i = 0;
    while (i < kCells && mask[i] == 1) {
        mask[i] = 0;
        ++i;
    }
    ++mask[i]; // cell i, or the spare byte when every cell carried
}

namespace {
// The three cells of each triangle as bits, worked out by the compiler: the
// search tests them millions of times.
constexpr std::array<std::uint32_t, NumberPyramid::kTriangles> kTriangleBits = [] {
    std::array<std::uint32_t, NumberPyramid::kTriangles> b{};
    for (int p = 0; p < NumberPyramid::kTriangles; ++p)
        b[std::size_t(p)] = (1u << p) | (1u << (p + rowOfCell(p))) | (1u << (p + rowOfCell(p) + 1));
    return b;
}();

// The parents of the complete triangles, one bit per cell.
std::uint32_t completeParents(std::uint32_t known)
{
    std::uint32_t parents = 0;
    for (std::size_t p = 0; p < kTriangleBits.size(); ++p)
        parents |= std::uint32_t((known & kTriangleBits[p]) == kTriangleBits[p]) << p;
    return parents;
}

// Why a mask fails for certain, as the lowest cell of each reason, one bit
// per cell: none when only the two-of-three steps can tell. Every reason
// looks only at that cell and the cells after it, so it holds for every
// number up to the next carry into that cell's bit.
// - A complete triangle: its parent is the lowest of its three cells.
// - Too few cells shown in the bottom k rows: each step makes one cell
//   known through a triangle that is then complete, and the triangles that
//   touch the bottom k rows are k fewer than their cells, so at least k of
//   those cells must be shown. For k = 1, one cell of the bottom row.
std::uint32_t certainFailures(std::uint32_t known)
{
    std::uint32_t reasons = completeParents(known);
    // The first cells of rows 6, 5, ..., 1: the bottom k rows start there.
    constexpr std::array<int, NumberPyramid::kRows> kBottomRowsFrom = {15, 10, 6, 3, 1, 0};
    for (std::size_t k = 0; k < kBottomRowsFrom.size(); ++k) {
        const int from = kBottomRowsFrom[k];
        reasons |= std::uint32_t(std::popcount(known >> from) < int(k) + 1) << from;
    }
    return reasons;
}

// Two-of-three steps on a mask with no complete triangle.
bool deducesAll(std::uint32_t known)
{
    // Passes until one marks nothing more; written without branches, which
    // the processor would mispredict at every turn.
    std::uint32_t before = 0;
    while (known != before) {
        before = known;
        for (std::uint32_t t : kTriangleBits) {
            const std::uint32_t missing = t & ~known;
            // Exactly two known: one bit missing.
            const bool one = missing != 0 && (missing & (missing - 1)) == 0;
            known |= missing & (0u - std::uint32_t(one));
        }
    }
    return known == kAllKnown;
}

// A single mask needs no more than the complete triangles: the steps find
// the rest.
bool succeedsBits(std::uint32_t known) { return completeParents(known) == 0 && deducesAll(known); }
} // namespace

bool NumberPyramid::succeeds(const Mask &mask) { return succeedsBits(knownBits(mask)); }

NumberPyramid::Search NumberPyramid::searchFrom(std::uint32_t j, const Yield &yield)
{
    // The mask is stepped as the number it reads as: bit i is cell i, bit 21
    // the spare byte that takes the last carry. Adding one to the number is
    // adding one to the mask.
    Search s;
    std::uint32_t number = j & kAllKnown;
    bool ok = false;
    while (s.attempts < kMaxAttempts) {
        ++number;
        ++s.attempts;
        const std::uint32_t known = number & kAllKnown;
        if (const std::uint32_t reasons = certainFailures(known)) {
            // The numbers up to the next carry into the highest reason's
            // cell all fail: they are counted as tried at once, up to the
            // next time the callback is due.
            const std::uint32_t below = std::bit_floor(reasons) - 1;
            const int due = std::min(kMaxAttempts - s.attempts, (kYieldEvery - s.attempts % kYieldEvery) % kYieldEvery);
            const std::uint32_t skip = std::min((number | below) - number, std::uint32_t(due));
            number += skip;
            s.attempts += int(skip);
            ok = false;
        } else {
            ok = deducesAll(known);
        }
        if (s.attempts % kYieldEvery == 0 && yield && !yield()) {
            s.stopped = true;
            break;
        }
        if (ok)
            break;
    }
    s.found = ok && !s.stopped;
    s.mask = maskOf(number & kAllKnown);
    s.mask[kCells] = std::uint8_t(number >> kCells);
    return s;
}

bool NumberPyramid::newTask(const Yield &yield)
{
    const Search s = searchFrom(std::uint32_t(RandomInt(kStartRange)), yield);
    lastAttempts_ = s.attempts;
    if (s.stopped)
        return false;
    mask_ = s.mask;
    std::array<int, kRows> bottom{};
    for (int &v : bottom)
        v = RandomInt(kValueRange) - kValueOffset;
    setBottomRow(bottom);
    return true;
}

void NumberPyramid::setBottomRow(const std::array<int, kRows> &bottom)
{
    for (int i = 0; i < kRows; ++i)
        values_[std::size_t(kBottomFirst + i)] = bottom[std::size_t(i)];
    // Upwards from row 5 to row 1: the triangles in reverse order.
    for (int p = kTriangles - 1; p >= 0; --p) {
        const Triangle &t = triangles()[std::size_t(p)];
        values_[std::size_t(t.parent)] = values_[std::size_t(t.left)] + values_[std::size_t(t.right)];
    }
}

bool NumberPyramid::isSolvedBy(const QStringList &texts) const
{
    if (texts.size() != kCells)
        return false;
    for (int i = 0; i < kCells; ++i)
        if (texts[i] != text(i))
            return false;
    return true;
}
