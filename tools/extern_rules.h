#pragma once
// The punch card of door 17 without its window: 80 columns of 12 rows, each
// column encoding one character by the set of its punched rows. The card is
// nothing but its text; a click on a row of a column punches that row or
// fills it again, and the column then shows the character of the new set of
// holes, or a blank when no character has it, so holes that spell nothing
// disappear together. Trailing blanks are never kept.
//
// Rows from the top: 12 and 11 (the zone rows), then the digit rows 0..9. In
// a row code they are written "A" (12), "B" (11) and "0".."9", sorted by
// character code, so the digits come first.
//
// A move is one hole punched or filled; moves can be taken back and made
// again, back to the card as it opened, but not once the card is made.
#include "app/history.h"

#include <QString>
#include <optional>

class PunchCard {
public:
    static constexpr int kColumns = 80;
    // Rows as a click names them: -2 is row 12, -1 row 11, 0..9 the digit rows.
    static constexpr int kRow12 = -2;
    static constexpr int kRow11 = -1;
    static constexpr int kLastRow = 9;

    static const QString &startText();
    static const QString &targetText();

    // The rows punched for a character (first entry of the code table), or
    // the empty code for a character not in the table.
    static QString rowCode(QChar ch);
    // The character of a row code; the blank when no entry has it.
    static QChar characterOf(const QString &rowCode);
    // The symbol of a row: "A", "B" or a digit.
    static QChar rowSymbol(int row);
    // The row index 0 (row 12) .. 11 (row 9) of a row symbol, counted from the top.
    static int rowIndex(QChar symbol);
    // Whether every character of a text is in the code table.
    static bool isCardText(const QString &text);

    // The card text after a click on a row of a column (1..80; rows as above);
    // a click outside the columns or rows changes nothing.
    static QString punched(const QString &text, int column, int row);

    // The row of the card from the top (1 for row 12 .. 12 for row 9) of a
    // row as a click names it.
    static int cardRow(int row) { return row - kRow12 + 1; }

    const QString &text() const { return text_; }
    void setText(const QString &text) { text_ = text; }
    // A click on a row of a column; false (and no move) when the text stays.
    bool punch(int column, int row);
    bool isTarget() const { return text_ == targetText(); }

    // The last move taken back or made again: where it happened (column,
    // card row from the top), or nothing when there is none or the card is made.
    std::optional<HistoryPlace> undo();
    std::optional<HistoryPlace> redo();
    bool canUndo() const { return !isTarget() && history_.canUndo(); }
    bool canRedo() const { return !isTarget() && history_.canRedo(); }

private:
    QString text_ = startText();
    MoveHistory<QString> history_;
};

// Where the card, its columns and rows stand in a paint box of a given size.
struct CardGeometry {
    int cw = 0; // card width
    int ch = 0; // card height
    int x0 = 0;
    int y0 = 0; // reference top, below the band
    int width = 0;
    struct Hit {
        int column;
        int row; // as PunchCard names rows
    };

    static CardGeometry forArea(int width, int height);
    double columnX(int column) const;   // centre of column 1..80
    double rowY(double index) const;    // centre of row index 0 (row 12) .. 11 (row 9)
    // The column and row of a click; nullopt outside the card's positions.
    std::optional<Hit> hit(int x, int y) const;
};
