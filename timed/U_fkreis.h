#pragma once
// Colour circles (door 13). Two patterns of 6 x 6 circles stand side by side,
// alike but for one circle of the right pattern whose shade differs. The
// player clicks that circle in the right pattern; each find brings the next
// pair in the next colour family (red, green, blue in turn). Ten finds within
// three minutes pass the test; when the time runs out, the test starts over
// at the first pair. Wrong clicks cost nothing.
//
// Keys: the circles take the focus when the window opens; the arrows move a
// cursor over the right pattern and Space (or Enter) clicks the middle of
// the circle under it, through the same handler as the mouse.
//
// ColourCircleTest (fkreis_rules.h) holds the patterns and the count;
// paintCirclePatterns draws them; Tfkreis is the window with the clock.
#include "timed/fkreis_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

#include <QtGlobal>

class QLabel;
class QPushButton;
class QTimer;
namespace ui {
class BoardCursor;
}

void paintCirclePatterns(ui::Canvas &c, const ColourCircleTest &test);

class Tfkreis : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 13;
    Tfkreis();

    void FormCreate();
    void D1Click(); // "Zurücksetzen": the test starts afresh
    void PB1Paint(ui::Canvas &c) const;
    void PB1MouseDown(const ui::Mouse &m);
    void Timer1Timer();

    const ColourCircleTest &test() const { return test_; }
    ui::BoardCursor *cursor() const { return cursor_; }
    QTimer *Timer1 = nullptr;

protected:
    void formActivate() override;

private:
    void showPairNumber();
    // Shows a value beside its caption, and names it with both.
    static void showValue(QLabel *value, const QLabel *caption, const QString &text);
    // The square of a right-pattern circle: the cursor's cell, whose middle
    // is the circle's centre.
    QRect circleRect(int column, int row) const;
    // The right pattern's circles for a screen reader, row by row.
    QList<ui::AccessiblePart> circleParts() const;

    ColourCircleTest test_;
    qint64 startMs_ = 0;
    // Raised by every start, so a find can tell that the test began anew
    // while it let pending events through.
    int startCount_ = 0;
    bool finding_ = false;

    ui::PaintBox *PB1_ = nullptr;
    ui::BoardCursor *cursor_ = nullptr;
    QLabel *L7_ = nullptr;
    QLabel *L8_ = nullptr;
    QLabel *Label1_ = nullptr;
    QLabel *Label2_ = nullptr;
};
