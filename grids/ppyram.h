#pragma once
// Number pyramid (door 12). Twenty-one number fields stand in six rows on a
// wooden board; every field is the sum of the two fields below it. Each task
// shows some fields in navy and leaves the others empty, so that every
// missing number follows from the shown ones by two-of-three steps and no
// triangle is shown complete. The player types the missing numbers; when
// every field holds exactly the right decimal text (no leading zero, no plus
// sign, no blank), the pyramid is solved. "Neue Aufgabe" discards the entries
// and makes a new task.
//
// The task search lets pending events run every 10,000 masks. While a task
// is being built, "Neue Aufgabe" and the win test do nothing, and closing
// the window ends the search; a minimise (which hides the window too) lets
// it run on, so the window comes back with its task.
//
// NumberPyramid (ppyram_rules.h) holds the rules; paintPyramid draws the
// board; Tpyram is the window.
#include "grids/ppyram_rules.h"
#include "ui/window.h"

#include <QImage>
#include <QRect>
#include <array>

class QLabel;
class QPushButton;

namespace ui {
class TAlignEdit;
}

// What the drawing needs of each number field: where it stands and whether it
// shows a given number (read-only, without a border of its own).
struct PyramidField {
    QRect rect;
    bool shown = false;
};
using PyramidFields = std::array<PyramidField, NumberPyramid::kCells>;

void paintPyramid(ui::Canvas &c, const QImage &wood, const PyramidFields &fields);

class Tpyram : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 12;

    Tpyram();
    ~Tpyram() override; // FormDestroy

    void D1Click();      // "Neue Aufgabe"
    void Panel3Resize(); // the layout
    void Edit1Change();  // the win test, after every change of a field
    void pb1Paint(ui::Canvas &c) const;

    const NumberPyramid &pyramid() const { return pyramid_; }
    bool isBuildingTask() const { return building_; }
    // The left/top of a cell's field in the layout, from the multiplier table.
    static QPoint fieldPosition(int cell, int cx, int a, int h);
    // What a screen reader calls a cell's field: "Zeile 3, Feld 2", rows from
    // the top and fields from the left, both from 1.
    static QString fieldName(int cell);

    void done(int result) override;

protected:
    void formActivate() override;

private:
    void newTask();
    PyramidFields fields() const;

    NumberPyramid pyramid_;
    bool building_ = false;
    bool stopSearch_ = false;
    // A task has been built: until then the values are no task to win.
    bool hasTask_ = false;

    QWidget *p5_;
    QWidget *p3_;
    QPushButton *d1_;
    QLabel *label1_;
    ui::PictureBox *i1_;
    ui::PaintBox *pb1_;
    std::array<ui::TAlignEdit *, NumberPyramid::kCells> ce_{};
};
