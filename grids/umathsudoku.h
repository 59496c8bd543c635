#pragma once
// Mathematics sudoku (door 7). The givens of this 9 x 9 sudoku are not printed
// on the board: each is the answer to a quiz question beside it, which names
// its cell by row letter A..I and column digit 1..9. The player types digits
// into cells through a small pop-up editor, may keep several candidates in a
// cell as pencil marks, and may let the program fill in the candidates. After
// every entry the rows, columns and boxes are checked for repeated digits and
// the status line says so; a full board without a repeat solves the puzzle.
//
// Keys: the board has the focus when the window opens. An arrow chooses the
// neighbouring cell and opens its editor as a click on it does (the first
// arrow opens the cell chosen last, or A1); digits type into the editor and
// Enter accepts. The arrows work the same while the editor has the focus, so
// the player goes cell to cell; like a click on another cell, that discards
// what was typed and not accepted. Inside the editor Left and Right move the
// caret through the entry's digits and go to the neighbour only from the
// text's start (Left) or end (Right); the text a cell offers when it opens,
// wholly selected, stands at both, so the arrows walk on from cell to cell
// until the player types or moves the caret. Up and Down always go. Space on the board opens the cursor's
// cell. Ctrl+Z takes back the last accepted entry or hint, Ctrl+Y or
// Ctrl+Shift+Z makes it again, back to the last reset. In the editor Ctrl+Z
// first takes back the typing, as in any text field; with nothing typed to
// take back it takes back the last move on the board.
//
// MathSudoku (mathsudoku.h) holds the rules; paintMathSudoku draws a board
// from its state; Tfmathsudoku is the window, whose verdicts go to its status
// line rather than a message box.
#include "grids/mathsudoku.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QStringList>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class BoardCursor;
}

// The board: where it lies in a paint area of the given size.
struct SudokuGeometry {
    static constexpr int kCell = 48;
    int left = 0;
    int top = 0;
    static SudokuGeometry forArea(int width, int height) { return {(width - 432) / 2, (height - 432) / 2}; }
};

// Draws the board, its lines, frame and labels; candidates only when showCandidates.
void paintMathSudoku(ui::Canvas &c, const MathSudoku &sudoku, bool showCandidates);

// The 81 cells as a screen reader reads them, row by row from the top:
// "Zeile 3, Spalte 7" (both from 1) with the digit shown, empty for a cell
// that shows none; a list of candidates while they are shown.
QList<ui::AccessiblePart> sudokuCellParts(const MathSudoku &sudoku, bool showCandidates, int width, int height);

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
    ui::BoardCursor *cursor() const { return cursor_; }

protected:
    void formActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reset();
    // Paints the board and tells a screen reader that its cells changed.
    void boardChanged();
    void hideEditor();
    void setStatus(const QString &text);
    // Chooses the cell dx, dy from the one being edited (else the cursor's)
    // and opens its editor, as a click on it does.
    void arrowTo(int dx, int dy);
    void undoMove();
    void redoMove();
    void afterHistoryStep(const HistoryPlace &where);

    MathSudoku sudoku_;
    QStringList LB1;
    // The cell last clicked, 1..9 each; 0 before the first click.
    int selColumn_ = 0;
    int selRow_ = 0;

    QWidget *Panel13;
    QWidget *buttonStrip_;
    QFrame *statusFrame_;
    QLabel *p1p4;
    ui::PaintBox *pb4;
    QWidget *Panel21;
    QLineEdit *Edit3;
    QPushButton *D8;
    QPushButton *p1d12;
    QPushButton *Button1;
    QCheckBox *CB1;
    QWidget *Panel18;
    QWidget *Panel12;
    ui::Memo *Memo1;
    QAction *M57;
    ui::BoardCursor *cursor_;
};
