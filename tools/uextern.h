#pragma once
// Punch card (door 17). An 80-column card of 12 rows: a click on a row of a
// column punches a hole there or fills it again, and the column then encodes
// the character of its holes by the card code, printed along the card's top
// edge; holes that spell no character vanish with the column's character.
// The card starts with "KNOBELFENSTER, 17.12.2013"; when it reads Fritz's
// address, the card is made.
//
// Keys: the card has the focus when the window opens. The arrows move a
// cursor over the 80 columns and 12 rows (row 12 at the top), Space or Enter
// punches or fills the hole under it as a click does. Ctrl+Z takes a hole
// back, Ctrl+Y or Ctrl+Shift+Z makes it again; the cursor goes with it.
//
// PunchCard (extern_rules.h) holds the code and the text; paintPunchCard
// draws the card; Tfextern is the window, which keeps the blank card drawn
// and puts only the text on it at each paint. The hidden field Edit1 carries
// the card text, and every change of it repaints the card.
#include "tools/extern_rules.h"
#include "ui/accessibleparts.h"
#include "ui/window.h"

class QLineEdit;
namespace ui {
class BoardCursor;
}

// The whole card with the text punched in it and printed along its top.
void paintPunchCard(ui::Canvas &c, const QString &text);
// The same in two steps: the card as far as no text changes it (body, band,
// digits, column numbers and the maker's line along the right edge), then
// the text's holes and characters. The maker's line stands right of the
// last column, clear of every hole and character, so the two steps give
// the pixels of paintPunchCard.
void paintBlankCard(ui::Canvas &c);
void paintCardText(ui::Canvas &c, const QString &text);

class Tfextern : public ui::PuzzleWindow {
    Q_OBJECT
public:
    static constexpr int kDoor = 17;
    Tfextern();

    // The window's published creation handler, run by the constructor; it
    // has nothing to do, everything is set up as the controls are made.
    void FormCreate() {}
    void PB3Paint();
    void PB3Paintx(ui::Canvas &c) const;
    void PB3MouseDown(const ui::Mouse &m);

    const PunchCard &card() const { return card_; }
    ui::BoardCursor *cursor() const { return cursor_; }
    void undoMove();
    void redoMove();

protected:
    void formActivate() override;

private:
    // The place of a hole: the cursor's cell of a column and card row (1 for
    // row 12 at the top .. 12 for row 9), about the point a click takes.
    QRect holeRect(int column, int cardRow) const;
    // Shows the card text after a move taken back or made again.
    void showUndoStep(const std::optional<HistoryPlace> &where);

    // The card's 80 columns for a screen reader: "Spalte N" with the
    // character punched in it and its holes.
    QList<ui::AccessiblePart> cardColumns() const;

    PunchCard card_;
    ui::PaintBox *PB3_ = nullptr;
    ui::BoardCursor *cursor_ = nullptr;
    QLineEdit *Edit1_ = nullptr;
    // The blank card at the size and ratio of the last paint.
    mutable QImage blankCard_;
};
