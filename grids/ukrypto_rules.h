#pragma once
// The rules of the cross-number cryptogram (door 21), without any window.
//
// Three sums across and three down, in which the letters A..J stand for
// digits. The letters are shown as ten symbol pictures, assigned to the
// letters at random; each picture has a selector that holds a digit 0..9 or
// 10 for "no digit set". The player wins when the text of the letters'
// digits, A to J, reads "3247681:::": the seven letters in use carry their
// digits and H, I and J are left unset.
//
// Reading: lines 1..15 of the level list are, per row across, the first term,
// the operator, the second term and the result, with the three operators down
// the columns between rows 1 and 2. Operator lines count by their first
// character, terms by at most ten characters.
#include <QString>
#include <QStringList>
#include <array>

class Cryptogram {
public:
    static constexpr int kLetters = 10;
    static constexpr int kRows = 3;
    static constexpr int kColumns = 3;
    static constexpr int kUnset = 10;
    static constexpr int kMaxTermLength = 10;
    static constexpr int kShufflePasses = 10;

    // terms[row][column], row 0..2 across, column 0 first term, 1 second, 2 result.
    using Terms = std::array<std::array<QString, kColumns>, kRows>;

    // Reads lines 1..15 and keeps a copy of what it read.
    void readLevel(const QStringList &levelLines);
    // Takes the terms and operators again from the copy.
    void restoreFromCopy();
    // 0..9 in order, then 10 swaps of two draws of 0..9 each.
    void shuffle();
    void setPictureOfLetter(const std::array<int, kLetters> &p) { pictureOfLetter_ = p; }

    const QString &term(int row, int column) const { return terms_[std::size_t(row)][std::size_t(column)]; }
    QChar rowOperator(int row) const { return rowOps_[std::size_t(row)]; }
    QChar columnOperator(int column) const { return columnOps_[std::size_t(column)]; }
    // The longest term of a column (0..2).
    int columnWidth(int column) const { return widths_[std::size_t(column)]; }
    // Cells of a row: the three terms, the operator and "=" with a gap cell each.
    int cellCount() const { return widths_[0] + widths_[1] + widths_[2] + 4; }

    // The picture (0..9) shown for letter "A" + i.
    int pictureOfLetter(int i) const { return pictureOfLetter_[std::size_t(i)]; }
    // The letter index 0..9 of a character "A".."J", or -1.
    static int letterIndex(QChar c);

    // The text a win test reads from the selector values of the ten pictures
    // (value of picture k at index k): letter by letter, "0".."9" or ":".
    QString answer(const std::array<int, kLetters> &valueOfPicture) const;
    static QString solution() { return QStringLiteral("3247681:::"); }
    bool isSolvedBy(const std::array<int, kLetters> &valueOfPicture) const
    {
        return answer(valueOfPicture) == solution();
    }
    // Whether a letter occurs anywhere in the terms.
    bool uses(int letter) const;

private:
    void computeWidths();

    Terms terms_;
    std::array<QChar, kRows> rowOps_{};
    std::array<QChar, kColumns> columnOps_{};
    Terms termsCopy_;
    std::array<QChar, kRows> rowOpsCopy_{};
    std::array<QChar, kColumns> columnOpsCopy_{};
    std::array<int, kColumns> widths_{};
    std::array<int, kLetters> pictureOfLetter_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
};
