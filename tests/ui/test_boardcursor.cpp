// Keyboard play on a board: the cursor, its keys, its frame and what a screen
// reader hears.
#include "testsupport.h"
#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"
#include "ui/frame.h"
#include "ui/paintbox.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::grab;
using testing_support::pixelAt;

namespace {

// A 4 x 3 board of 20-pixel cells at (10, 10) on a green box that records
// the clicks it gets.
struct Board {
    std::unique_ptr<ui::PuzzleWindow> window =
        std::make_unique<ui::PuzzleWindow>(QStringLiteral("Brett"), 120, 100, ui::clWhite);
    // The box starts at the client's corner and is 100 x 80, while the cells cover x 10 to 89 and
    // y 10 to 69. The margin leaves room to tell the cursor's frame from the frame at the board's
    // edge.
    ui::PaintBox *box = new ui::PaintBox(window->client(), QRect(0, 0, 100, 80));
    ui::BoardCursor *cursor;
    QList<QPoint> presses;
    QList<QPoint> releases;
    // Moves with the left button down, which is what a drag by keys has to look like to the board.
    QList<QPoint> moves;

    // Columns and rows count from 1: cell(2, 1) is at (30, 10), and its center() is (39, 19),
    // since QRect rounds down.
    static QRect cell(int column, int row) { return QRect(10 + 20 * (column - 1), 10 + 20 * (row - 1), 20, 20); }

    Board()
    {
        box->onPaint = [](ui::Canvas &c) {
            c.setBrushColor(ui::clGreen);
            c.fillRect(0, 0, c.width(), c.height());
        };
        box->onMouseDown = [this](const ui::Mouse &m) { presses.append({m.x, m.y}); };
        // A move without the button is hovering and would spoil the record of a drag.
        box->onMouseMove = [this](const ui::Mouse &m) {
            if (m.buttons & Qt::LeftButton)
                moves.append({m.x, m.y});
        };
        box->onMouseUp = [this](const ui::Mouse &m) { releases.append({m.x, m.y}); };
        cursor = new ui::BoardCursor(box, 4, 3, &Board::cell);
        ui::setAccessibleParts(box, QStringLiteral("Brett"), [] {
            QList<ui::AccessiblePart> parts;
            // Row by row, so the index of a part is (row - 1) * 4 + column - 1: row 2, column 2 is
            // part 5. The focus test relies on part 0 being the first cell.
            for (int row = 1; row <= 3; ++row)
                for (int column = 1; column <= 4; ++column)
                    parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column), QStringLiteral("leer"),
                                  cell(column, row)});
            return parts;
        });
        // The window has to be up before the box can take the focus, which the keys and the focus
        // frame depend on.
        testing_support::showAndWait(window.get());
        box->setFocus();
    }
};

} // namespace

TEST(BoardCursor, ArrowsShowThenMoveTheCursorAndStopAtTheEdges)
{
    Board b;
    EXPECT_TRUE(b.box->hasFocus());
    EXPECT_FALSE(b.cursor->isShown());
    // Any arrow would do: the first one brings the cursor up at (1, 1) without a step, so Down
    // does not lead to row 2.
    QTest::keyClick(b.box, Qt::Key_Down);
    EXPECT_TRUE(b.cursor->isShown());
    EXPECT_EQ(QPoint(b.cursor->column(), b.cursor->row()), QPoint(1, 1)) << "the first arrow only shows it";
    struct Step {
        Qt::Key key;
        QPoint at;
    };
    // The walk starts at (1, 1) and tries all four edges: Left and Up stay put at once, the third
    // Down stays at row 3 and the last Right at column 4. Nothing wraps round to the other side.
    for (const Step &s : {Step{Qt::Key_Left, {1, 1}}, Step{Qt::Key_Up, {1, 1}}, Step{Qt::Key_Right, {2, 1}},
                          Step{Qt::Key_Down, {2, 2}}, Step{Qt::Key_Down, {2, 3}}, Step{Qt::Key_Down, {2, 3}},
                          Step{Qt::Key_Right, {3, 3}}, Step{Qt::Key_Right, {4, 3}}, Step{Qt::Key_Right, {4, 3}}}) {
        QTest::keyClick(b.box, s.key);
        EXPECT_EQ(QPoint(b.cursor->column(), b.cursor->row()), s.at) << int(s.key);
    }
    EXPECT_TRUE(b.presses.isEmpty()) << "moving clicks nothing";
}

TEST(BoardCursor, OnABoardGeometryTheCellsAndEdgesAreTheGeometrysAsItChanges)
{
    Board b;
    ui::BoardGeometry g{4, 3, QPoint(10, 10), QSize(20, 20)};
    // The callback refers to `g`, so the cursor sees a later change to it without being told.
    auto *cursor = new ui::BoardCursor(b.box, [&g] { return g; });
    // A target off the board is pulled back to the nearest cell: (9, 9) becomes (4, 3) here and
    // (6, 5) once the board has grown.
    cursor->moveTo(9, 9);
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(4, 3));
    EXPECT_EQ(cursor->centre(4, 3), g.centre(4, 3));
    g = {6, 5, QPoint(0, 0), QSize(10, 10)}; // the board grew more cells
    cursor->moveTo(9, 9);
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(6, 5));
    cursor->click();
    // One press, although the box now carries two cursors: click() sends it for the cursor it was
    // called on.
    ASSERT_EQ(b.presses.size(), 1);
    EXPECT_EQ(b.presses.last(), g.centre(6, 5));
    // `g` is declared after the board and so goes first. Deleting the cursor here keeps it from
    // outliving the geometry its callback refers to.
    delete cursor;
}

TEST(BoardCursor, SpaceAndEnterClickTheMiddleOfTheCellAsTheMouseDoes)
{
    Board b;
    // Unlike the first arrow, the first Space acts at once: it shows the cursor and clicks cell
    // (1, 1). The Right after it is therefore a real step, and with Down it leads to (2, 2).
    QTest::keyClick(b.box, Qt::Key_Space);
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Down);
    QTest::keyClick(b.box, Qt::Key_Return);
    // The centres are (19, 19) and (39, 39). The same list serves for presses and releases because
    // a click sends both at the same point.
    const QList<QPoint> expected{Board::cell(1, 1).center(), Board::cell(2, 2).center()};
    EXPECT_EQ(b.presses, expected);
    EXPECT_EQ(b.releases, expected);
    EXPECT_TRUE(b.cursor->isShown()) << "a key's click keeps the cursor";

    // With this off, Return no longer clicks, so the count of presses stays at 2.
    b.cursor->setEnterClicks(false);
    QTest::keyClick(b.box, Qt::Key_Return);
    EXPECT_EQ(b.presses.size(), 2) << "Enter left to the window";
}

TEST(BoardCursor, AKeyDragCarriesTheButtonFromCellToCell)
{
    Board b;
    b.cursor->show();
    // The press goes to the middle of the cursor's cell, here (1, 1). Each dragTo moves the cursor
    // and sends a move with the button held, and release() lets go wherever the cursor has got to.
    b.cursor->press();
    b.cursor->dragTo(2, 1);
    b.cursor->dragTo(3, 1);
    b.cursor->release();
    EXPECT_EQ(b.presses, QList<QPoint>{Board::cell(1, 1).center()});
    // The moves go from middle to middle, (39, 19) and then (59, 19), with no points between them.
    EXPECT_EQ(b.moves, (QList<QPoint>{Board::cell(2, 1).center(), Board::cell(3, 1).center()}));
    EXPECT_EQ(b.releases, QList<QPoint>{Board::cell(3, 1).center()});
    EXPECT_EQ(b.cursor->column(), 3);
}

// A control on the board that records the presses it gets, in its own pixels.
class Control : public QWidget {
public:
    Control(QWidget *parent, QRect place) : QWidget(parent) { setGeometry(place); }
    QList<QPoint> presses;
    int releases = 0;

protected:
    // The base class is not called, because QWidget would ignore the event and Qt would then pass
    // it on to the board behind. The board's own count of presses depends on that.
    void mousePressEvent(QMouseEvent *e) override
    {
        presses.append(QPoint(int(e->position().x()), int(e->position().y())));
    }
    void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
};

TEST(BoardCursor, ABoardsControlsTakeTheClickUnderTheCellsMiddleAndAPressOnOneHidesTheCursor)
{
    Board b;
    // Cell (2, 1) lies under the control; cell (1, 1) does not. The control
    // comes after the cursor, as a block added to a tray later would.
    auto *control = new Control(b.box, QRect(30, 10, 40, 20));
    // A child added to a window that is already visible stays hidden until it is shown, and a
    // hidden one could not take the click.
    control->show();
    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_EQ(b.presses, QList<QPoint>{Board::cell(1, 1).center()}) << "beside the control the board takes it";
    // Space has already shown the cursor at (1, 1), so this is a step to (2, 1), whose middle lies
    // on the control.
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Return);
    EXPECT_EQ(b.presses.size(), 1);
    ASSERT_EQ(control->presses.size(), 1);
    // The point is turned into the control's own pixels: (39, 19) less its corner (30, 10) is (9,
    // 9).
    EXPECT_EQ(control->presses.last(), Board::cell(2, 1).center() - QPoint(30, 10));
    EXPECT_EQ(control->releases, 1);
    EXPECT_TRUE(b.cursor->isShown()) << "a key's click on a control keeps the cursor";

    // The point is given in the board's pixels, and less the control's corner it is (35, 15). It
    // lies in cell (3, 1), which shows that the cursor's own cell plays no part.
    b.cursor->clickAt(QPoint(65, 25));
    EXPECT_EQ(control->presses.last(), QPoint(35, 15)) << "a click at any point goes to the control there";
    EXPECT_TRUE(b.cursor->isShown());

    // A real mouse press hides the cursor even though the control takes it and the board never
    // gets it.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(b.cursor->isShown()) << "a mouse player's press on a control";
}

TEST(BoardCursor, CarryingByKeysTakesMovesOnTheAllowedAxesAndLetsGo)
{
    Board b;
    bool holding = false;
    int ended = 0;
    // `holding` is the board's own answer to whether the press took something. `ended` runs when a
    // carry is over, and not after a press that took nothing.
    ui::BoardCursor::Carry carry;
    carry.vertical = false;
    carry.escapeLetsGo = true;
    carry.holding = [&] { return holding; };
    carry.ended = [&] { ++ended; };
    b.cursor->setCarry(carry);
    // This replaces the handler set up by Board, so it has to record the press itself.
    b.box->onMouseDown = [&](const ui::Mouse &m) {
        b.presses.append({m.x, m.y});
        // The middle of column 1 is at x 19 and takes nothing; column 2 is at 39 and does.
        holding = m.x > 30; // only column 2 onwards has something to take
    };
    b.box->onMouseUp = [&](const ui::Mouse &m) {
        b.releases.append({m.x, m.y});
        holding = false;
    };

    // The press finds nothing to hold, so the release follows at once and no carry starts. That is
    // why `ended` stays at 0.
    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_TRUE(b.cursor->isShown());
    EXPECT_FALSE(b.cursor->isPressed()) << "nothing to take: the press was a click";
    EXPECT_EQ(b.releases.size(), 1);
    EXPECT_EQ(ended, 0);

    // The cursor is already shown, so this steps to column 2, where the next Space finds something
    // to take.
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_TRUE(b.cursor->isPressed());
    QTest::keyClick(b.box, Qt::Key_Down);
    EXPECT_EQ(b.cursor->row(), 1) << "a held thing goes only sideways";
    // From column 2 the first two steps reach 3 and 4 and send a move each. The third would leave
    // the board and sends none, so only two moves are recorded.
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Right);
    EXPECT_EQ(b.cursor->column(), 4) << "off the board is no step";
    EXPECT_EQ(b.moves, (QList<QPoint>{Board::cell(3, 1).center(), Board::cell(4, 1).center()}));
    // Return lets go as Space would: it sends the release at the cell reached and does not press
    // again.
    QTest::keyClick(b.box, Qt::Key_Return);
    EXPECT_FALSE(b.cursor->isPressed());
    EXPECT_EQ(b.releases.last(), Board::cell(4, 1).center());
    EXPECT_EQ(ended, 1);

    // Column 4 has its middle at x 79, above the limit of 30, so the thing can be taken up again
    // where it was dropped.
    QTest::keyClick(b.box, Qt::Key_Space);
    ASSERT_TRUE(b.cursor->isPressed());
    QTest::keyClick(b.box, Qt::Key_Escape);
    EXPECT_FALSE(b.cursor->isPressed()) << "Esc lets go";
    EXPECT_EQ(ended, 2);

    // A step after which nothing is held dropped it on the way.
    QTest::keyClick(b.box, Qt::Key_Space);
    // The board lets go by itself during the move. The cursor has to ask `holding` again after
    // each step, or it would go on carrying nothing.
    b.box->onMouseMove = [&](const ui::Mouse &) { holding = false; };
    QTest::keyClick(b.box, Qt::Key_Left);
    EXPECT_FALSE(b.cursor->isPressed());
    EXPECT_EQ(ended, 3);
    // The step that dropped the thing still went from column 4 to 3, so this one ends at 2.
    QTest::keyClick(b.box, Qt::Key_Left);
    EXPECT_EQ(b.cursor->column(), 2) << "not held: the arrows move the cursor again";
}

TEST(BoardCursor, TheFrameShowsOnlyForTheKeyboardAndGoesWithAMousePress)
{
    Board b;
    const QRect c = Board::cell(2, 1);
    const QImage before = grab(b.window.get());
    // One pixel left of the cell, at x 29, where the cursor's frame will be drawn.
    EXPECT_EQ(pixelAt(before, c.left() - 1, c.top() + 5), ui::clGreen) << "no cursor for a mouse player";
    EXPECT_EQ(pixelAt(before, 0, 40), ui::clGreen) << "nor a focus frame";

    // The first Right only shows the cursor at (1, 1); the second takes it to (2, 1), the cell
    // being looked at.
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Right);
    const QImage shown = grab(b.window.get());
    // The black line is two pixels wide and lies across the cell's edge, at x 29 and 30, with the
    // white one inside it at 31. A frame drawn wholly inside the cell would fail here.
    EXPECT_EQ(pixelAt(shown, c.left() - 1, c.top() + 5), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.left(), c.top() + 5), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.left() + 1, c.top() + 5), ui::clWhite) << "the white line inside";
    EXPECT_EQ(pixelAt(shown, c.right() + 1, c.top() + 5), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.left() + 5, c.bottom() + 1), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.center().x(), c.center().y()), ui::clGreen) << "the cell itself shows";
    // The check is only that the green is covered, so the focus frame's own colour may change.
    EXPECT_NE(pixelAt(shown, 0, 40), ui::clGreen) << "the focus frame along the board's edge";
    EXPECT_EQ(pixelAt(shown, 2, 40), ui::clGreen) << "an outline only";

    // The press lands on a different cell, and still both the cursor's frame and the focus frame
    // go.
    QTest::mouseClick(b.box, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(b.cursor->isShown());
    const QImage after = grab(b.window.get());
    EXPECT_EQ(pixelAt(after, c.left() - 1, c.top() + 5), ui::clGreen);
    EXPECT_EQ(pixelAt(after, 0, 40), ui::clGreen) << "no focus frame for the mouse";
}

TEST(BoardCursor, TheBoardsOwnKeysComeFirst)
{
    Board b;
    QList<int> own;
    // Returning true keeps the key from the cursor; false lets it through.
    b.cursor->onKey = [&](QKeyEvent *e) {
        if (e->key() != Qt::Key_Right && e->key() != Qt::Key_R)
            return false;
        own.append(e->key());
        return true;
    };
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_R);
    // The Right before it was taken by the board and did not count as the first arrow. This is the
    // first one the cursor gets, so it shows at (1, 1) and does not move.
    QTest::keyClick(b.box, Qt::Key_Down);
    EXPECT_EQ(own, (QList<int>{Qt::Key_Right, Qt::Key_R}));
    EXPECT_EQ(QPoint(b.cursor->column(), b.cursor->row()), QPoint(1, 1));
    EXPECT_TRUE(b.cursor->isShown());
}

TEST(BoardCursor, TheCursorsCellIsTheFocusedAccessiblePart)
{
    Board b;
    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(b.box);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->focusChild(), nullptr) << "no cursor yet";
    // The first arrow shows the cursor and the other two lead to (2, 2). The part's name gives the
    // row first, while the cursor is given as column and row.
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Down);
    QAccessibleInterface *focused = board->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Zeile 2, Spalte 2"));
    EXPECT_TRUE(focused->state().focused);
    // Every cell that the cursor can reach may be focusable, but the focused state belongs to the
    // one it is on.
    EXPECT_FALSE(board->child(0)->state().focused);
    EXPECT_TRUE(board->child(0)->state().focusable);
}

TEST(BoardCursor, TheOverlayIsNoAccessibleChildOfTheBoard)
{
    // A board without parts lists its own child widgets: the cursor's
    // overlay is not one of them.
    ui::PuzzleWindow window(QStringLiteral("Brett"), 120, 100, ui::clWhite);
    auto *box = new ui::PaintBox(window.client(), QRect(0, 0, 100, 80));
    // The cursor is made for its effect on the box alone. No parts are set, so the box answers
    // with its child widgets, and the overlay must be left out of them.
    new ui::BoardCursor(box, 4, 3, &Board::cell);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->childCount(), 0);
}

namespace {
// A board whose cells read what a press made of them: a press on a cell of
// `takes` marks it, any other press changes nothing. What announce speaks is
// recorded.
struct MarkingBoard : Board {
    // Cells are kept as (column, row), the same order in which the parts callback looks them up.
    QSet<QPoint> takes;
    QSet<QPoint> marked;
    QStringList heard;
    // The announcement handler is shared by the whole program, so the one found here is kept to be
    // put back.
    ui::AnnouncementHandler previous;

    MarkingBoard()
    {
        // Replaces the parts that Board has set: here the reading depends on `marked`, so a press
        // that marks a cell changes what its part says.
        ui::setAccessibleParts(box, QStringLiteral("Brett"), [this] {
            QList<ui::AccessiblePart> parts;
            for (int row = 1; row <= 3; ++row)
                for (int column = 1; column <= 4; ++column)
                    parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column),
                                  marked.contains({column, row}) ? QStringLiteral("markiert") : QString(),
                                  cell(column, row)});
            return parts;
        });
        box->onMouseDown = [this](const ui::Mouse &m) {
            // Turns the pixel back into a cell: (39, 19) gives (39 - 10) / 20 + 1 = 2 and (19 -
            // 10) / 20 + 1 = 1.
            const QPoint at((m.x - 10) / 20 + 1, (m.y - 10) / 20 + 1);
            if (takes.contains(at))
                marked.insert(at);
        };
        previous = ui::setAnnouncementHandler([this](QWidget *, const QString &text) { heard << text; });
    }
    // The handler holds `this`, so it must be taken out before the board is gone, or the next
    // announcement would write to a dead list.
    ~MarkingBoard() { ui::setAnnouncementHandler(previous); }
};
} // namespace

TEST(BoardCursor, AClickByKeyThatChangedNothingSaysThePartAgain)
{
    struct Case {
        const char *what;
        Qt::Key key;
        bool changes;
        QStringList heard;
    };
    const Case cases[] = {
        {"Space that changes nothing", Qt::Key_Space, false, {QStringLiteral("Unverändert")}},
        {"Enter that changes nothing", Qt::Key_Return, false, {QStringLiteral("Unverändert")}},
        // The board tells its own change: the cursor adds nothing.
        {"Space that marks the cell", Qt::Key_Space, true, {}},
    };
    for (const Case &c : cases) {
        // A new board for each case, so that neither a mark nor the cursor's place carries over.
        MarkingBoard b;
        if (c.changes)
            b.takes.insert({2, 1});
        // Two arrows bring the cursor to (2, 1), the cell that `takes` holds in the changing case.
        QTest::keyClick(b.box, Qt::Key_Right);
        QTest::keyClick(b.box, Qt::Key_Right);
        // Drops what the arrows may have caused, so that the check sees the click's announcement
        // alone.
        b.heard.clear();
        QTest::keyClick(b.box, c.key);
        EXPECT_EQ(b.heard, c.heard) << c.what;
    }

    // A click that shows only on a label beside the board (a count) changed something.
    {
        MarkingBoard b;
        auto *count = new QLabel(QStringLiteral("Züge 0"), b.window->client());
        // This replaces the handler that marks cells, so the label's text is the only thing that
        // changes. Comparing the board's parts alone would miss it and wrongly say "Unverändert".
        b.box->onMouseDown = [count](const ui::Mouse &) { count->setText(QStringLiteral("Züge 1")); };
        QTest::keyClick(b.box, Qt::Key_Space);
        EXPECT_TRUE(b.heard.isEmpty()) << b.heard.join('|').toStdString();
    }

    // The same click again on the marked cell changes nothing any more.
    MarkingBoard b;
    b.takes.insert({1, 1});
    // The first Space shows the cursor and clicks (1, 1) in one go, and the cell goes from
    // unmarked to marked.
    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_TRUE(b.heard.isEmpty());
    // The cell is in the set already, so inserting it again leaves the reading as it was and the
    // cursor speaks up.
    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_EQ(b.heard, QStringList{QStringLiteral("Unverändert")});
}

TEST(BoardCursor, ACarryThatTookNothingOrDroppedWithoutAChangeSaysThePartAgain)
{
    MarkingBoard b;
    bool holding = false;
    ui::BoardCursor::Carry carry;
    carry.holding = [&] { return holding; };
    b.cursor->setCarry(carry);
    // These handlers track the hold and mark no cell, so the parts read the same throughout. What
    // is announced depends only on whether a take or a drop happened.
    b.box->onMouseDown = [&](const ui::Mouse &m) { holding = m.x > 30; };
    b.box->onMouseUp = [&](const ui::Mouse &) { holding = false; };

    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_FALSE(b.cursor->isPressed());
    EXPECT_EQ(b.heard, QStringList{QStringLiteral("Unverändert")}) << "nothing there to take";
    b.heard.clear();
    QTest::keyClick(b.box, Qt::Key_Right);
    // The middle of column 2 is at x 39, so the board now holds something. The readings have not
    // changed here either, but the take counts as a result and nothing is said.
    QTest::keyClick(b.box, Qt::Key_Space);
    ASSERT_TRUE(b.cursor->isPressed());
    EXPECT_TRUE(b.heard.isEmpty()) << "a take is no press that changed nothing";
    b.heard.clear();
    // The thing is carried on to column 3, and the next Space drops it there instead of pressing
    // again.
    QTest::keyClick(b.box, Qt::Key_Right);
    QTest::keyClick(b.box, Qt::Key_Space);
    EXPECT_FALSE(b.cursor->isPressed());
    EXPECT_EQ(b.heard, QStringList{QStringLiteral("Unverändert")}) << "a drop that changed nothing";
}
