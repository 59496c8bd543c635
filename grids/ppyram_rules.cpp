#include "grids/ppyram_rules.h"

#include "app/random.h"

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

int NumberPyramid::rowOf(int cell)
{
    // Row r holds the cells r(r - 1)/2 .. r(r + 1)/2 - 1.
    int row = 1;
    while (row * (row + 1) / 2 <= cell)
        ++row;
    return row;
}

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
    for (int p = 0; p < NumberPyramid::kTriangles; ++p) {
        int row = 1; // the row of cell p, counted from 1 at the top
        while (row * (row + 1) / 2 <= p)
            ++row;
        b[std::size_t(p)] = (1u << p) | (1u << (p + row)) | (1u << (p + row + 1));
    }
    return b;
}();

bool succeedsBits(std::uint32_t known)
{
    const auto &three = kTriangleBits;
    for (std::uint32_t t : three)
        if ((known & t) == t)
            return false;
    // Passes until one marks nothing more; written without branches, which
    // the processor would mispredict at every turn.
    std::uint32_t before = 0;
    while (known != before) {
        before = known;
        for (std::uint32_t t : three) {
            const std::uint32_t missing = t & ~known;
            // Exactly two known: one bit missing.
            const bool one = missing != 0 && (missing & (missing - 1)) == 0;
            known |= missing & (0u - std::uint32_t(one));
        }
    }
    return known == kAllKnown;
}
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
        ok = succeedsBits(number & kAllKnown);
        ++s.attempts;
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
