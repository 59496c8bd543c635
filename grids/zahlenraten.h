#pragma once
// Food-for-digit decoding (door 19). Ten sums stand on the left, every digit
// replaced by a picture of a food or drink, the same digit always by the
// same picture. On the right each picture heads a row of the digits still
// possible for it. The player clicks, with the left button, the digit a
// picture stands for: a right click fixes the pair (the digit then shows in
// the sums and leaves the other rows); a wrong one shows "Das ist leider
// falsch!" and starts over with a new assignment of pictures. Ten fixed pairs
// solve the puzzle.
//
// Keys: the answer grid has the focus when the window opens. The arrows move
// a cursor over its digits, Space or Enter presses the cursor's digit, and a
// digit key 0..9 presses that digit in the cursor's row, each as the mouse
// click there does. After a right press by key the cursor goes down to the
// next row (wrapping to the top) whose digit is not found yet, and a screen
// reader hears it. There is no undo: a wrong press starts over by the rules.
// G reads the ten sums aloud as they stand; the window's story holds them
// too, so a screen reader reads them when the window opens and again when it
// comes back from a message (a wrong press brings new pictures).
//
// DigitDecoding (zahlenraten_rules.h) holds the rules; paintEquations and
// paintAnswerGrid draw the two sides; Tfzahlenr is the window.
#include "grids/zahlenraten_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QPoint>
#include <QStringList>

class QKeyEvent;
class QPushButton;

namespace ui {
class BoardCursor;
}

// Where the sums and the answer grid put things, shared by painting and clicks.
struct DecodingGeometry {
    static constexpr int kRowStep = 42;
    static constexpr int kDigitLeft = 80;
    static constexpr int kDigitStep = 40;
    static constexpr int kFoodLeft = 20;
    // The digit column j and the row k under a press on the answer grid.
    static QPoint cellAt(int x, int y);
};

void paintEquations(ui::Canvas &c, const DigitDecoding &d);
void paintAnswerGrid(ui::Canvas &c, const DigitDecoding &d);

// What a screen reader reads of the two sides. The sums, one part each:
// "Gleichung 4" with "Kirschen Hotdog plus Banane gleich ...", a found digit
// as itself. The answer grid, one part per row: "Zeile 1, Hamburger" with
// the digits still offered, "0 1 2 ...".
QString foodName(int food);
QList<ui::AccessiblePart> equationParts(const DigitDecoding &d);
QList<ui::AccessiblePart> answerRowParts(const DigitDecoding &d);
// Which of answerRowParts is digit j (0..9) of row k (1..10): the digit's own
// part while the row offers it, else the row's.
int answerPartIndex(const DigitDecoding &d, int k, int j);

class Tfzahlenr : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 19;

    Tfzahlenr();

    void SpeedButton1Click(); // reset ("Zurücksetzen")
    void PaintBox1Paint(ui::Canvas &c) const;
    void PaintBox2Paint(ui::Canvas &c) const;
    void PaintBox2MouseDown(const ui::Mouse &m);

    const DigitDecoding &decoding() const { return decoding_; }
    ui::BoardCursor *cursor() const { return cursor_; }
    static const QStringList &levelLines();
    static const QStringList &descriptionLines();

protected:
    void formActivate() override;

private:
    void repaintBoth();
    bool digitKey(QKeyEvent *e);
    // The next row below k (wrapping to the top) whose digit is not found yet.
    int nextOpenRow(int k) const;

    DigitDecoding decoding_;
    QStringList LB1;
    ui::PaintBox *paintBox1_;
    ui::PaintBox *paintBox2_;
    ui::BoardCursor *cursor_;
};
