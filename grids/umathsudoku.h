#pragma once
// Mathematics sudoku (door 7). The givens of this 9 x 9 sudoku are not printed
// on the board: each is the answer to a quiz question beside it, which names
// its cell by row letter A..I and column digit 1..9. The player types digits
// into cells through a small pop-up editor, may keep several candidates in a
// cell as pencil marks, and may let the program fill in the candidates. After
// every entry the rows, columns and boxes are checked for repeated digits;
// a full board without a repeat solves the puzzle.
//
// The givens come from a base grid that a fixed, reproducible sequence of
// row, column, band and stack swaps and a renaming of the digits moves onto
// the cells the questions name; the sequence is that of the shared random
// generator after it is set to 2.
//
// MathSudoku holds the rules and no widgets; paintMathSudoku draws a board
// from its state; Tfmathsudoku is the window.
#include "ui/window.h"

#include <QString>
#include <QStringList>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Texts indexed [column][row], column 0..8 from the left, row 0..8 from the top.
using SudokuGrid = std::array<std::array<QString, 9>, 9>;

class MathSudoku {
public:
    enum class Verdict { Open, Repeat, Solved };

    // The working grid: per cell empty, one placed digit, or a candidate list.
    SudokuGrid p1Feld;
    // The givens, after the shuffle: only decides which cells show in navy.
    SudokuGrid p1sg2;

    // Reads the level, shuffles it from seed 2 and fills every working cell
    // with all nine candidates.
    void reset(const QStringList &levelLines);
    // Lines 2..10 of the level list are the base rows; blank and ";" lines are skipped.
    void readLevel(const QStringList &levelLines);

    // What an entry keeps: only the characters "1".."9".
    static QString cleanEntry(const QString &text);
    // Stores an entry in cell (column, row), both 0..8.
    void store(int column, int row, const QString &text);
    // Repeated placed digits in a row, column or box, or a full board without one.
    Verdict check() const;
    // Fills every cell that is not a placed digit with the digits that no row,
    // column or box neighbour holds, visiting column by column from the top.
    void hint();

    bool isGiven(int column, int row) const { return !p1sg2[std::size_t(column)][std::size_t(row)].isEmpty(); }
    const QString &cell(int column, int row) const { return p1Feld[std::size_t(column)][std::size_t(row)]; }

private:
    void shuffleGivens();
    void swapRows(int a, int b);
    void swapColumns(int a, int b);
    bool placedIn(int column, int row, QChar digit) const;
};

// The board: where it lies in a paint area of the given size.
struct SudokuGeometry {
    static constexpr int kCell = 48;
    int left = 0;
    int top = 0;
    static SudokuGeometry forArea(int width, int height) { return {(width - 432) / 2, (height - 432) / 2}; }
};

// Draws the board, its lines, frame and labels; candidates only when showCandidates.
void paintMathSudoku(ui::Canvas &c, const MathSudoku &sudoku, bool showCandidates);

class Tfmathsudoku : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 7;
    Tfmathsudoku();

    void p1d12Click(); // "Zurücksetzen"
    void p1d5Click();  // "Hilfe geben"
    void pb4Paint(ui::Canvas &c) const;
    void pb4MouseDown(const ui::Mouse &m);
    void D8Click();
    void M57Click();
    void p1p4Resize();

    const MathSudoku &sudoku() const { return sudoku_; }
    ui::PaintBox *pb4() const { return pb4_; }
    QWidget *Panel21() const { return panel21_; }
    QLineEdit *Edit3() const { return edit3_; }
    QPushButton *D8() const { return d8_; }
    QPushButton *p1d12() const { return p1d12_; }
    QPushButton *Button1() const { return button1_; }
    QCheckBox *CB1() const { return cb1_; }
    QLabel *p1p4() const { return p1p4_; }
    QPlainTextEdit *Memo1() const { return memo1_; }
    int selectedColumn() const { return selColumn_; }
    int selectedRow() const { return selRow_; }

    // The level list LB1 and the quiz text, as the window holds them.
    static const QStringList &levelLines();
    static const QStringList &quizLines();

protected:
    void formActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reset();
    void hideEditor();
    void setStatus(const QString &text);

    MathSudoku sudoku_;
    QStringList LB1;
    int selColumn_ = 0;
    int selRow_ = 0;

    QWidget *panel13_;
    QWidget *buttonStrip_;
    QFrame *statusFrame_;
    QLabel *p1p4_;
    ui::PaintBox *pb4_;
    QWidget *panel21_;
    QLineEdit *edit3_;
    QPushButton *d8_;
    QPushButton *p1d12_;
    QPushButton *button1_;
    QCheckBox *cb1_;
    QWidget *panel18_;
    QWidget *panel12_;
    QPlainTextEdit *memo1_;
};
