/*
 * Loads the cross of terms and operators from a level list, assigns pictures to the letters and
 * turns the selector values into the text of the win test. readLevel must run before
 * restoreFromCopy, which would otherwise bring back empty terms. Both recompute the column widths
 * but leave the picture assignment alone.
 */
#include "grids/ukrypto_rules.h"

#include "app/random.h"

#include <algorithm>
#include <numeric>

namespace {
// Line numbers from 0: row 1 at lines 1..4, the column operators at 5..7,
// row 2 at 8..11, row 3 at 12..15.
constexpr int kRowStart[Cryptogram::kRows] = {1, 8, 12};
constexpr int kColumnOperatorStart = 5;

// A list that is too short gives empty terms and null operators; i must not be negative.
QString lineAt(const QStringList &lines, int i) { return i < lines.size() ? lines[i] : QString(); }
QChar firstChar(const QString &s) { return s.isEmpty() ? QChar() : s[0]; }
} // namespace

void Cryptogram::readLevel(const QStringList &levelLines)
{
    for (int r = 0; r < kRows; ++r) {
        const int at = kRowStart[r];
        auto &row = terms_[std::size_t(r)];
        row[0] = lineAt(levelLines, at).left(kMaxTermLength);
        rowOps_[std::size_t(r)] = firstChar(lineAt(levelLines, at + 1));
        row[1] = lineAt(levelLines, at + 2).left(kMaxTermLength);
        row[2] = lineAt(levelLines, at + 3).left(kMaxTermLength);
    }
    for (int c = 0; c < kColumns; ++c)
        columnOps_[std::size_t(c)] = firstChar(lineAt(levelLines, kColumnOperatorStart + c));
    termsCopy_ = terms_;
    rowOpsCopy_ = rowOps_;
    columnOpsCopy_ = columnOps_;
    computeWidths();
}

void Cryptogram::restoreFromCopy()
{
    terms_ = termsCopy_;
    rowOps_ = rowOpsCopy_;
    columnOps_ = columnOpsCopy_;
    computeWidths();
}

void Cryptogram::computeWidths()
{
    for (int c = 0; c < kColumns; ++c) {
        int w = 0;
        for (int r = 0; r < kRows; ++r)
            w = std::max(w, int(term(r, c).size()));
        widths_[std::size_t(c)] = w;
    }
}

void Cryptogram::shuffle()
{
    // Starting from the identity drops the previous assignment; swaps keep it a permutation, and a
    // == b changes nothing.
    std::iota(pictureOfLetter_.begin(), pictureOfLetter_.end(), 0);
    for (int i = 0; i < kShufflePasses; ++i) {
        const int a = RandomInt(kLetters);
        const int b = RandomInt(kLetters);
        std::swap(pictureOfLetter_[std::size_t(a)], pictureOfLetter_[std::size_t(b)]);
    }
}

int Cryptogram::letterIndex(QChar c)
{
    // "K" gives 10 and a null character -65, so both return -1.
    const int i = c.unicode() - 'A';
    return i >= 0 && i < kLetters ? i : -1;
}

QString Cryptogram::answer(const std::array<int, kLetters> &valueOfPicture) const
{
    QString text;
    // Values are indexed by picture, not letter: with A shown as picture 7, valueOfPicture[7] = 3
    // makes the text start with "3". kUnset gives 48 + 10 = 58, the colon.
    for (int i = 0; i < kLetters; ++i)
        text += QChar(48 + valueOfPicture[std::size_t(pictureOfLetter(i))]);
    return text;
}

bool Cryptogram::uses(int letter) const
{
    const QChar c(QLatin1Char(char('A' + letter)));
    for (const auto &row : terms_)
        for (const QString &t : row)
            if (t.contains(c))
                return true;
    return false;
}
