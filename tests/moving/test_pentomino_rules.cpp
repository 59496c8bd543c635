// The pentomino rules without a window: reading the lists, the start layout,
// turning and mirroring, picking and raising, dragging and snapping, the
// pieces let go outside the box, the two fillings of the outline, and moves
// taken back and made again.
#include "moving/pentomino_rules.h"
#include "pentomino_cover.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

// These tests drive PentominoPuzzle straight through its rules, with pointer pixels and pixel
// colours passed in as plain numbers, so no window is needed. Nearly all start from startLayout(),
// act by direct calls such as turn() and placeAt() or by press, move and release, and then compare
// squares, vertices, positions, draw order or the history of moves. The later tests put their
// mouse gestures through act() and compare whole states with piecesOf(). The exact fillings come
// from pentomino_cover::Search and are played back through the same rules. Expected figures depend
// on the box and cell sizes set here, so changing one of those means working them out again.
constexpr int kBoxWidth = 929;
constexpr int kBoxHeight = 542;
// An even size, so half a cell is a whole 13 pixels. The drag test needs this to land a piece at
// exactly x.5.
constexpr int kPentominoCell = 26;
// Belongs to no piece. A press is resolved by colour, so a piece sharing this one would be picked
// up by clicking the outline.
constexpr std::uint32_t kOutlineGrey = 14737632;

// Gives a fresh puzzle by value, so a test can change its own copy and call this again for an
// untouched one to compare with. The cell size is the tests' own, not kStartCellSize.
PentominoPuzzle startLayout()
{
    PentominoPuzzle p;
    p.setCellSize(kPentominoCell);
    p.reset(pentominoPieceList(), pentominoOutlineList());
    return p;
}

// Puts cells in reading order, by row and then by column. Turning or mirroring may list a piece's
// squares in another order, so sets of squares are compared through this.
QList<QPoint> sorted(QList<QPoint> cells)
{
    std::sort(cells.begin(), cells.end(), [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    return cells;
}

// A pixel in the middle of one of the piece's squares.
QPoint middleOfSquare(const PentominoPuzzle &p, int number, int square = 0)
{
    // With 26-pixel cells, square (2, 13) gives pixel (2 * 26 + 13, 13 * 26 + 13) = (65, 351).
    // Half a cell in from the edges keeps the point clear of the lines between squares.
    const QPoint cell = p.squares(number).at(square);
    return {cell.x() * kPentominoCell + kPentominoCell / 2, cell.y() * kPentominoCell + kPentominoCell / 2};
}

TEST(PentominoRules, ListsHoldTwelvePiecesAndFourteenOutlineRows)
{
    EXPECT_EQ(pentominoPieceList().size(), 285);
    EXPECT_EQ(pentominoPieceList().first(), QStringLiteral("12"));
    EXPECT_EQ(pentominoOutlineList().size(), 15);

    const PentominoPuzzle p = startLayout();
    EXPECT_EQ(p.outlineRows().size(), 14);
    EXPECT_EQ(p.longestRowLength(), 11);
    // 60 cells are twelve pieces of five squares, so a full cover leaves no gap and no overlap.
    EXPECT_EQ(p.outlineCells(kBoxWidth, kBoxHeight).size(), 60);
}

TEST(PentominoRules, PiecesAreReadWithColourPlaceAndShiftedOrigin)
{
    struct Row {
        int number;
        std::uint32_t colour;
        int vertices;
        QPoint start;
        QPoint shift; // every listed first vertex is (0, 0), so it ends at minus the shift
    };
    // Columns are number, colour, vertex count, start place and shift. Piece 8, for example, is
    // shifted by (1, 2), so its first vertex must end at (-1, -2) while its place stays (2, 10).
    const Row rows[] = {
        {1, 33924, 12, {3, 2}, {2, 0}},       {2, 16711680, 6, {6, 3}, {1, 1}},   {3, 8650752, 10, {9, 3}, {1, 0}},
        {4, 65535, 8, {3, 6}, {2, 1}},        {5, 13027014, 6, {6, 7}, {1, 1}},   {6, 255, 8, {9, 6}, {0, 2}},
        {7, 132, 10, {5, 10}, {0, 2}},        {8, 8650884, 6, {2, 10}, {1, 2}},   {9, 16711935, 8, {9, 10}, {0, 2}},
        {10, 16760320, 4, {1, 16}, {0, 2}},   {11, 65280, 8, {4, 15}, {1, 2}},    {12, 8684544, 8, {7, 15}, {1, 2}},
    };
    const PentominoPuzzle p = startLayout();
    for (const Row &r : rows) {
        SCOPED_TRACE(r.number);
        const auto &piece = p.piece(r.number);
        EXPECT_EQ(piece.number, r.number);
        EXPECT_EQ(piece.colour, r.colour);
        EXPECT_EQ(piece.vertices.size(), r.vertices);
        EXPECT_EQ(piece.vertices.first(), -r.shift);
        EXPECT_EQ(QPointF(piece.posX, piece.posY), QPointF(r.start));
        EXPECT_EQ(p.squares(r.number).size(), 5);
        EXPECT_NE(piece.colour, kOutlineGrey);
        // Looking the colour up must lead back to the same number. This also proves that no two
        // pieces share a colour, which picking by colour depends on.
        EXPECT_EQ(p.pieceOfColour(piece.colour), r.number);
    }
    // Zero stands for no piece, which is why the numbering starts at 1.
    EXPECT_EQ(p.pieceOfColour(kOutlineGrey), 0);
    EXPECT_EQ(p.pieceOfColour(0), 0);
    EXPECT_EQ(p.pieceOfColour(0xffffff), 0);
}

TEST(PentominoRules, StartLayoutLeavesPiecesLeftOfTheOutlineWithoutOverlap)
{
    const PentominoPuzzle p = startLayout();
    // With 26-pixel cells the centre column is (929 / 26 - 12) / 2 + 12 = 23.87, rounded to 24,
    // and the centre row is 542 / 26 / 2 = 10.42, rounded to 10. Half the outline's 11 by 14
    // cells, 5 and 7 in whole numbers, is taken off, giving (19, 3). The outline then fills
    // columns 19 to 29 and rows 3 to 16.
    EXPECT_EQ(p.outlineOrigin(kBoxWidth, kBoxHeight), QPoint(19, 3));
    const QList<QPoint> outline = p.outlineCells(kBoxWidth, kBoxHeight);
    for (const QPoint &c : outline) {
        EXPECT_GE(c.x(), 19);
        EXPECT_LE(c.x(), 29);
        EXPECT_GE(c.y(), 3);
        EXPECT_LE(c.y(), 16);
    }
    QList<QPoint> all;
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
        for (const QPoint &c : p.squares(n)) {
            // Column 11 is the furthest right a piece may reach, well short of the outline's first
            // column 19, so no piece starts on the outline.
            EXPECT_GE(c.x(), 2);
            EXPECT_LE(c.x(), 11);
            EXPECT_GE(c.y(), 1);
            EXPECT_LE(c.y(), 17);
            EXPECT_FALSE(all.contains(c)) << "overlap at " << c.x() << "," << c.y();
            all << c;
        }
    EXPECT_EQ(all.size(), 60);
    EXPECT_FALSE(p.coversOutline(kBoxWidth, kBoxHeight));
    EXPECT_EQ(p.drawOrder(), (std::array<int, 12>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

TEST(PentominoRules, CellSizeOfTheShownWindowMovesTheOutline)
{
    PentominoPuzzle p = startLayout();
    // Changed after the reset on purpose: the outline's place has to follow the current cell size
    // and not the one in force when the lists were read.
    p.setCellSize(PentominoPuzzle::kStartCellSize);
    // Cx = Near((929 / 28 - 12) / 2 + 12) = Near(22.59) = 23, Cy = Near(9.68) = 10.
    EXPECT_EQ(p.outlineOrigin(kBoxWidth, kBoxHeight), QPoint(18, 3));
}

// The vertices must come back in the same order as well, since the lists are compared unsorted.
TEST(PentominoRules, FourTurnsOrTwoMirrorsRestoreAPiece)
{
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n) {
        SCOPED_TRACE(n);
        PentominoPuzzle p = startLayout();
        const auto before = p.piece(n).vertices;
        p.turn(n);
        // Holds even for the plus, piece 1 with its 12 vertices, because the pivot is a corner of
        // the grid and not the middle of a square. A turn about its middle square would leave the
        // plus where it was.
        EXPECT_NE(sorted(p.squares(n)), sorted(startLayout().squares(n)));
        for (int k = 0; k < 3; ++k)
            p.turn(n);
        EXPECT_EQ(p.piece(n).vertices, before);
        p.mirror(n);
        p.mirror(n);
        EXPECT_EQ(p.piece(n).vertices, before);
    }
}

TEST(PentominoRules, TurnIsClockwiseOnScreenAndMirrorLeftToRight)
{
    // The I piece stands upright in column 2, rows 13..17; a quarter turn
    // about its origin lays it flat in row 16.
    PentominoPuzzle p = startLayout();
    EXPECT_EQ(sorted(p.squares(10)), (QList<QPoint>{{2, 13}, {2, 14}, {2, 15}, {2, 16}, {2, 17}}));
    p.turn(10);
    EXPECT_EQ(sorted(p.squares(10)), (QList<QPoint>{{0, 16}, {1, 16}, {2, 16}, {3, 16}, {4, 16}}));

    // The L piece: its foot points right; mirrored it points left, same rows.
    PentominoPuzzle q = startLayout();
    const QList<QPoint> foot = sorted(q.squares(8));
    EXPECT_EQ(foot, (QList<QPoint>{{2, 8}, {2, 9}, {2, 10}, {2, 11}, {3, 11}}));
    q.mirror(8);
    EXPECT_EQ(sorted(q.squares(8)), (QList<QPoint>{{3, 8}, {3, 9}, {3, 10}, {2, 11}, {3, 11}}));

    // A clockwise turn on the screen: the bar lies flat and the foot hangs
    // down from its left end.
    PentominoPuzzle r = startLayout();
    r.turn(8);
    EXPECT_EQ(sorted(r.squares(8)), (QList<QPoint>{{1, 9}, {2, 9}, {3, 9}, {4, 9}, {1, 10}}));
}

// The colour decides what is picked, not the coordinates: the failing presses below use the same
// point over piece 4 and still find nothing.
TEST(PentominoRules, PressPicksByColourAndRaisesToTheTop)
{
    PentominoPuzzle p = startLayout();
    const QPoint at = middleOfSquare(p, 4);
    EXPECT_TRUE(p.press(p.piece(4).colour, PentominoPuzzle::Button::Other, false, at.x(), at.y()));
    EXPECT_EQ(p.selected(), 4);
    EXPECT_FALSE(p.isDragging());
    // Raising moves the piece to the end of the order, where it is drawn last, and leaves the
    // others in their old sequence.
    EXPECT_EQ(p.drawOrder(), (std::array<int, 12>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 4}));

    const auto squaresBefore = p.squares(4);
    struct Case {
        const char *what;
        std::uint32_t colour;
    };
    // One puzzle is used for all four cases. The first miss clears the selection, and none of them
    // may turn piece 4 or undo its raising.
    for (const Case &c : {Case{"background", 0xffffff}, Case{"black edge", 0}, Case{"grid or outline", kOutlineGrey},
                          Case{"maroon outline edge", 128}}) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(p.press(c.colour, PentominoPuzzle::Button::Right, false, at.x(), at.y()));
        EXPECT_EQ(p.selected(), 0);
        EXPECT_EQ(p.squares(4), squaresBefore);
        EXPECT_EQ(p.drawOrder().back(), 4);
    }
}

TEST(PentominoRules, RightPressTurnsAndCtrlRightMirrors)
{
    PentominoPuzzle p = startLayout();
    const QPoint at = middleOfSquare(p, 8);
    // Copies changed by direct calls serve as the expected result. This relies on a copied puzzle
    // sharing no state with the one it came from.
    PentominoPuzzle turned = p, mirrored = p;
    turned.turn(8);
    mirrored.mirror(8);
    p.press(p.piece(8).colour, PentominoPuzzle::Button::Right, false, at.x(), at.y());
    EXPECT_EQ(p.piece(8).vertices, turned.piece(8).vertices);
    EXPECT_FALSE(p.isDragging());

    PentominoPuzzle q = startLayout();
    // The point was taken from p but fits q too, as both began in the same layout.
    q.press(q.piece(8).colour, PentominoPuzzle::Button::Right, true, at.x(), at.y());
    EXPECT_EQ(q.piece(8).vertices, mirrored.piece(8).vertices);
    // Turned and mirrored in place: the position stays whole-numbered.
    EXPECT_EQ(QPointF(q.piece(8).posX, q.piece(8).posY), QPointF(2, 10));
}

// Halves go to the nearest even cell, so 9.5 rises to 10 while 6.5 falls to 6. Rounding halves
// upwards would pass some rows and fail others.
TEST(PentominoRules, DragFollowsThePointerAndSnapsHalvesToEven)
{
    // The T piece starts at (9, 6); it is grabbed at an offset and let go so
    // that its place works out at exactly x.5 or near it.
    struct Case {
        double dxCells, dyCells;
        QPointF snapped;
    };
    const Case cases[] = {
        {0.5, 0.5, {10, 6}},    // 9.5 -> 10 (even), 6.5 -> 6 (even)
        {1.5, 1.5, {10, 8}},    // 10.5 -> 10, 7.5 -> 8
        {-0.5, -1.5, {8, 4}},   // 8.5 -> 8, 4.5 -> 4
        {0.54, -0.46, {10, 6}}, // 9.54 -> 10, 5.54 -> 6
        {0.46, 0.46, {9, 6}},   // 9.46 -> 9, 6.46 -> 6
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.dxCells << "," << c.dyCells);
        PentominoPuzzle p = startLayout();
        // Grabbed off centre, because a drag must count from the point of the press. If the piece
        // jumped to centre itself on the pointer, the places below would be wrong.
        const QPoint at = middleOfSquare(p, 6) + QPoint(3, -4);
        ASSERT_TRUE(p.press(p.piece(6).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y()));
        ASSERT_TRUE(p.isDragging());
        // Turns cells into whole pixels by cutting off the fraction: 0.5 cells is exactly 13
        // pixels, 0.54 is 14.04 and becomes 14, and 0.46 is 11.96 and becomes 11. The expected
        // position is therefore worked out from the pixels, not from dxCells.
        const int x = at.x() + int(c.dxCells * kPentominoCell * 100) / 100;
        const int y = at.y() + int(c.dyCells * kPentominoCell * 100) / 100;
        EXPECT_TRUE(p.move(x, y));
        EXPECT_DOUBLE_EQ(p.piece(6).posX, 9 + double(x - at.x()) / kPentominoCell);
        EXPECT_DOUBLE_EQ(p.piece(6).posY, 6 + double(y - at.y()) / kPentominoCell);
        EXPECT_TRUE(p.release(x, y, kBoxWidth, kBoxHeight));
        EXPECT_FALSE(p.isDragging());
        EXPECT_EQ(QPointF(p.piece(6).posX, p.piece(6).posY), c.snapped);
    }
}

// A left press on the background returns false yet still begins a drag, one with no piece in hand.
// Until it is released, even a right press on a piece's colour must neither pick nor turn
// anything.
TEST(PentominoRules, DragBegunOnTheBackgroundMovesNothing)
{
    PentominoPuzzle p = startLayout();
    const PentominoPuzzle before = p;
    EXPECT_FALSE(p.press(0xffffff, PentominoPuzzle::Button::Left, false, 400, 300));
    EXPECT_TRUE(p.isDragging());
    EXPECT_FALSE(p.move(100, 100));
    EXPECT_FALSE(p.press(p.piece(3).colour, PentominoPuzzle::Button::Right, false, 100, 100));
    EXPECT_FALSE(p.release(100, 100, kBoxWidth, kBoxHeight));
    EXPECT_FALSE(p.isDragging());
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n) {
        EXPECT_EQ(p.piece(n).vertices, before.piece(n).vertices);
        EXPECT_EQ(p.squares(n), before.squares(n));
    }
    EXPECT_EQ(p.drawOrder(), before.drawOrder());
}

TEST(PentominoRules, SecondButtonDuringADragKeepsTheDraggedPiece)
{
    // Whatever lies under the pointer when the second button goes down (another
    // piece, a black edge, the background), the piece in hand stays selected.
    struct Case {
        const char *what;
        std::uint32_t colourUnderPointer;
        PentominoPuzzle::Button button;
        bool ctrlOnly;
        int turns;    // quarter turns the dragged piece takes
        bool mirrors; // or a mirror
    };
    const PentominoPuzzle start = startLayout();
    const Case cases[] = {
        {"right on another piece", start.piece(2).colour, PentominoPuzzle::Button::Right, false, 1, false},
        {"right on a black edge", 0, PentominoPuzzle::Button::Right, false, 1, false},
        {"ctrl right on the background", 0xffffff, PentominoPuzzle::Button::Right, true, 0, true},
        {"middle on another piece", start.piece(2).colour, PentominoPuzzle::Button::Other, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PentominoPuzzle p = start;
        // Built by direct calls on a copy of the start. Turning and mirroring do not depend on
        // where the piece is, so its vertices can be compared with those of the dragged one.
        PentominoPuzzle expected = start;
        for (int k = 0; k < c.turns; ++k)
            expected.turn(1);
        if (c.mirrors)
            expected.mirror(1);

        const QPoint at = middleOfSquare(p, 1);
        p.press(p.piece(1).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y());
        p.move(at.x() + 40, at.y() + 11); // 1.54 and 0.42 cells
        p.press(c.colourUnderPointer, c.button, c.ctrlOnly, at.x() + 40, at.y() + 11);
        EXPECT_EQ(p.selected(), 1);
        EXPECT_EQ(p.drawOrder().back(), 1);
        EXPECT_EQ(p.piece(1).vertices, expected.piece(1).vertices);
        EXPECT_EQ(p.piece(2).vertices, start.piece(2).vertices);
        EXPECT_TRUE(p.isDragging());

        // The release of that second button ends the drag and snaps the piece.
        EXPECT_TRUE(p.release(at.x() + 40, at.y() + 11, kBoxWidth, kBoxHeight));
        EXPECT_FALSE(p.isDragging());
        // Piece 1 starts at (3, 2), so the drag brings it to about (4.54, 2.42), which snaps to
        // (5, 2). The turn or mirror in hand must not shift that place.
        EXPECT_EQ(QPointF(p.piece(1).posX, p.piece(1).posY), QPointF(5, 2));
        // The first button's release afterwards changes nothing.
        EXPECT_FALSE(p.release(at.x() + 90, at.y() + 90, kBoxWidth, kBoxHeight));
        EXPECT_EQ(QPointF(p.piece(1).posX, p.piece(1).posY), QPointF(5, 2));
    }
}

// Tells whether at least one whole square of the piece can be seen. 35 columns take 910 of the 929
// pixels and 20 rows take 520 of the 542; a further column or row would be cut off by the edge.
bool anySquareInside(const PentominoPuzzle &p, int number)
{
    // Columns 0..34 and rows 0..19 lie wholly inside a 929 x 542 box.
    const QList<QPoint> cells = p.squares(number);
    return std::any_of(cells.begin(), cells.end(),
                       [](QPoint s) { return s.x() >= 0 && s.x() <= 34 && s.y() >= 0 && s.y() <= 19; });
}

// Works out where plain snapping would have put the piece, then checks that the rules brought it
// back, and by the smallest shift that shows a whole square.
TEST(PentominoRules, PieceLetGoOutsideTheBoxComesBackJustFarEnough)
{
    struct Case {
        const char *what;
        int number;
        QPoint drop; // where the pointer lets go
    };
    const Case cases[] = {
        {"far right", 2, {2000, 200}},     {"far below", 2, {300, 1500}},  {"beyond the bottom right", 3, {1500, 900}},
        {"far left and above", 10, {-700, -900}}, {"just off the left edge", 1, {-30, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PentominoPuzzle p = startLayout();
        const QPoint at = middleOfSquare(p, c.number);
        const QPointF start(p.piece(c.number).posX, p.piece(c.number).posY);
        p.press(p.piece(c.number).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y());
        p.move(c.drop.x(), c.drop.y());
        p.release(c.drop.x(), c.drop.y(), kBoxWidth, kBoxHeight);

        // Repeats the snapping of release() by itself. In the default rounding mode nearbyint also
        // sends halves to the even number, so the two agree.
        const QPoint snapped(int(std::nearbyint(start.x() + double(c.drop.x() - at.x()) / kPentominoCell)),
                             int(std::nearbyint(start.y() + double(c.drop.y() - at.y()) / kPentominoCell)));
        // Cutting to int loses nothing as long as the position is whole, which the next check
        // makes sure of.
        const QPoint now(int(p.piece(c.number).posX), int(p.piece(c.number).posY));
        EXPECT_EQ(QPointF(p.piece(c.number).posX, p.piece(c.number).posY), QPointF(now)) << "whole cells";
        EXPECT_TRUE(anySquareInside(p, c.number));
        const QPoint shift = now - snapped;
        // Proves that the drop really needed bringing back. Without it, a case that landed inside
        // would skip both checks below and pass.
        EXPECT_NE(shift, QPoint(0, 0));
        // One cell less in either direction of the shift would leave every square outside.
        if (shift.x() != 0) {
            PentominoPuzzle less = p;
            // Steps one cell back towards where the piece had snapped. A positive shift means it
            // was pushed right, so one less is now.x() - 1.
            less.placeAt(c.number, now.x() - (shift.x() > 0 ? 1 : -1), now.y());
            EXPECT_FALSE(anySquareInside(less, c.number));
        }
        if (shift.y() != 0) {
            PentominoPuzzle less = p;
            less.placeAt(c.number, now.x(), now.y() - (shift.y() > 0 ? 1 : -1));
            EXPECT_FALSE(anySquareInside(less, c.number));
        }
    }

    // A piece let go with a square still inside stays where it snapped.
    PentominoPuzzle q = startLayout();
    const QPoint at = middleOfSquare(q, 10);
    q.press(q.piece(10).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y());
    // No move() comes first, so release() has to take the last pointer position itself. The piece
    // drops from row 16 to 20 and its squares cover rows 17 to 21; rows 17 to 19 still lie inside,
    // so it stays.
    q.release(at.x(), at.y() + 4 * kPentominoCell, kBoxWidth, kBoxHeight);
    EXPECT_EQ(QPointF(q.piece(10).posX, q.piece(10).posY), QPointF(1, 20));
    EXPECT_TRUE(anySquareInside(q, 10));
}

TEST(PentominoRules, ResetRestoresTheStartButKeepsTheDrag)
{
    PentominoPuzzle p = startLayout();
    const QPoint at = middleOfSquare(p, 5);
    // Turns the piece first, so that the reset has changed vertices to restore as well as a
    // changed place.
    p.press(p.piece(5).colour, PentominoPuzzle::Button::Right, false, at.x(), at.y());
    p.press(p.piece(5).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y());
    p.move(at.x() + 300, at.y());
    p.reset(pentominoPieceList(), pentominoOutlineList());
    EXPECT_EQ(p.piece(5).vertices, startLayout().piece(5).vertices);
    EXPECT_EQ(QPointF(p.piece(5).posX, p.piece(5).posY), QPointF(6, 7));
    EXPECT_EQ(p.drawOrder(), startLayout().drawOrder());
    // The button is still down after a reset, so the drag and the selection have to outlive it.
    EXPECT_TRUE(p.isDragging());
    EXPECT_EQ(p.selected(), 5);
}

TEST(PentominoRules, OutlineHasExactlyTwoFillings)
{
    const PentominoPuzzle start = startLayout();
    // The search reads the outline for this box, so the same box size must go to coversOutline()
    // below or the cells would not match.
    pentomino_cover::Search search(start, kBoxWidth, kBoxHeight);
    const std::vector<pentomino_cover::Filling> fillings = search.run();
    ASSERT_EQ(fillings.size(), 2u);

    // Each filling, applied through the rules, covers the outline; one piece
    // fewer does not.
    for (const auto &filling : fillings) {
        PentominoPuzzle p = start;
        for (const auto &place : filling) {
            // Mirror before turning: the two do not commute, and for many pieces the other order
            // ends in a different shape. The position is set last, as an absolute place.
            if (place.mirrored)
                p.mirror(place.number);
            for (int k = 0; k < place.turns; ++k)
                p.turn(place.number);
            p.placeAt(place.number, place.position.x(), place.position.y());
        }
        EXPECT_TRUE(p.coversOutline(kBoxWidth, kBoxHeight));
        // Cell (0, 0) is far from the outline's first column 19, so the squares this piece covered
        // are left open.
        p.placeAt(filling.back().number, 0, 0);
        EXPECT_FALSE(p.coversOutline(kBoxWidth, kBoxHeight));
    }
}

// ---------------------------------------------------------------- moves back and again

// What the mouse does, through the rules: a drag by whole cells from one of
// the piece's squares ('d'), the same with a right press in hand ('h'), a
// right press ('t'), a Ctrl right press ('m'), a left click ('c').
struct Act {
    // For 't', 'm' and 'c' the distance is ignored, so those entries leave it out.
    char kind;
    int number;
    QPoint by = {};
};

// Plays one whole gesture and ends with the button released, so gestures can follow one another.
// The point is taken from where the piece is now. The piece's own colour is passed, so it is
// picked even when another piece lies over it.
void act(PentominoPuzzle &p, const Act &a)
{
    using B = PentominoPuzzle::Button;
    const std::uint32_t colour = p.piece(a.number).colour;
    const QPoint at = middleOfSquare(p, a.number);
    const QPoint to = at + a.by * kPentominoCell;
    switch (a.kind) {
    case 't':
    case 'm':
        p.press(colour, B::Right, a.kind == 'm', at.x(), at.y());
        p.release(at.x(), at.y(), kBoxWidth, kBoxHeight);
        break;
    case 'c':
        p.press(colour, B::Left, false, at.x(), at.y());
        p.release(at.x(), at.y(), kBoxWidth, kBoxHeight);
        break;
    default:
        p.press(colour, B::Left, false, at.x(), at.y());
        // A stop halfway gives the drag a place between cells. The history must take no note of
        // it, since a drop counts as one move.
        p.move((at.x() + to.x()) / 2, (at.y() + to.y()) / 2);
        if (a.kind == 'h')
            p.press(colour, B::Right, false, to.x(), to.y());
        p.move(to.x(), to.y());
        p.release(to.x(), to.y(), kBoxWidth, kBoxHeight);
        break;
    }
}

// A snapshot of the twelve pieces that can be compared as a whole. Draw order is not part of it,
// so tests that care about that check it separately.
struct Pieces {
    std::array<PentominoPuzzle::Piece, PentominoPuzzle::kPieces> pieces;
    bool operator==(const Pieces &) const = default;
};

// GoogleTest finds this overload by the argument's type and uses it in failure messages. It prints
// numbers and places, not vertices.
void PrintTo(const Pieces &s, std::ostream *os)
{
    for (const auto &p : s.pieces)
        *os << " [" << p.number << " at " << p.posX << "," << p.posY << "]";
}

Pieces piecesOf(const PentominoPuzzle &p)
{
    Pieces s;
    for (int n = 1; n <= PentominoPuzzle::kPieces; ++n)
        s.pieces[std::size_t(n - 1)] = p.piece(n);
    return s;
}

// Acts that must not count as moves, such as clicks, are in acts but missing from moved. The
// difference between the two lists is what the history is tested on.
struct HistoryCase {
    const char *name;
    std::vector<Act> acts;
    std::vector<int> moved; // the pieces of the moves, first to last
};

void PrintTo(const HistoryCase &k, std::ostream *os) { *os << k.name; }

class PentominoHistory : public ::testing::TestWithParam<HistoryCase> {};

// Undo and redo return the number of the piece they changed, or 0 when there is nothing to do. The
// moves must therefore come back in reverse order, go forward in the first order, and stop with a
// 0 at both ends.
TEST_P(PentominoHistory, UndoAllToTheStartAndRedoAllToTheEnd)
{
    const HistoryCase &k = GetParam();
    PentominoPuzzle p = startLayout();
    const Pieces start = piecesOf(p);
    for (const Act &a : k.acts)
        act(p, a);
    const int moves = int(k.moved.size());
    ASSERT_EQ(p.movesToUndo(), moves);
    const Pieces end = piecesOf(p);
    const auto endOrder = p.drawOrder();
    // Guards against a case whose acts cancel out, where the later comparisons would hold without
    // undo doing anything.
    ASSERT_NE(end, start);

    for (int i = moves - 1; i >= 0; --i)
        EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), k.moved[std::size_t(i)]) << i;
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), 0);
    EXPECT_EQ(piecesOf(p), start);
    EXPECT_TRUE(p.canRedo());

    for (int i = 0; i < moves; ++i)
        EXPECT_EQ(p.redo(kBoxWidth, kBoxHeight), k.moved[std::size_t(i)]) << i;
    EXPECT_EQ(p.redo(kBoxWidth, kBoxHeight), 0);
    EXPECT_EQ(piecesOf(p), end);
    // Checked after the redos, because the pieces' places say nothing of which lies on top.
    EXPECT_EQ(p.drawOrder(), endOrder);

    // One back, then a new move: the one taken back is gone.
    ASSERT_NE(p.undo(kBoxWidth, kBoxHeight), 0);
    const Pieces oneBack = piecesOf(p);
    act(p, {'t', 12});
    EXPECT_FALSE(p.canRedo());
    EXPECT_EQ(p.redo(kBoxWidth, kBoxHeight), 0);
    // One was taken back and one was made, so the count is the same as before although the last
    // move is a different one.
    EXPECT_EQ(p.movesToUndo(), moves);
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), 12);
    EXPECT_EQ(piecesOf(p), oneBack);
}

// In the first case all four acts are moves. In the second, the turn in hand adds no entry, so
// three presses make two moves. In the third, a drop on the same place and two clicks leave just 7
// and 10 out of five acts. In the last, four acts on one piece are not joined together. The names
// become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    PentominoRules, PentominoHistory,
    ::testing::Values(
        HistoryCase{"DropsTurnsAndMirrors",
                    {{'d', 2, {1, 1}}, {'t', 8}, {'m', 5}, {'d', 8, {3, -2}}},
                    {2, 8, 5, 8}},
        HistoryCase{"ATurnInHandIsPartOfItsDrop", {{'h', 1, {2, 0}}, {'d', 3, {0, 2}}}, {1, 3}},
        HistoryCase{"ClicksAndDropsOnTheSamePlaceAreNoMoves",
                    {{'d', 4, {0, 0}}, {'c', 6}, {'t', 7}, {'c', 7}, {'d', 10, {1, 0}}},
                    {7, 10}},
        HistoryCase{"TurnsAndAMirrorOfOnePieceAreMovesEach", {{'t', 9}, {'t', 9}, {'m', 9}, {'t', 9}}, {9, 9, 9, 9}}),
    [](const ::testing::TestParamInfo<HistoryCase> &info) { return std::string(info.param.name); });

// Two moves and one undo leave something both to take back and to make again, so the zeros below
// come from the piece in hand and not from an empty history.
TEST(PentominoRules, NothingIsTakenBackWithAPieceInHand)
{
    PentominoPuzzle p = startLayout();
    act(p, {'t', 4});
    act(p, {'d', 4, {1, 0}});
    ASSERT_EQ(p.undo(kBoxWidth, kBoxHeight), 4);
    const QPoint at = middleOfSquare(p, 6);
    p.press(p.piece(6).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y());
    p.move(at.x() + 40, at.y() + 7);
    const Pieces inHand = piecesOf(p);
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), 0);
    EXPECT_EQ(p.redo(kBoxWidth, kBoxHeight), 0);
    EXPECT_EQ(piecesOf(p), inHand);
    // Its drop is a move, which forgets the one taken back.
    p.release(at.x() + 40, at.y() + 7, kBoxWidth, kBoxHeight);
    // One turn was left after the undo, and the drop adds one: piece 6 goes from (9, 6) to about
    // (10.54, 6.27) and snaps to (11, 6).
    EXPECT_EQ(p.movesToUndo(), 2);
    EXPECT_FALSE(p.canRedo());
}

// Before the reset there is one move to undo and one to redo, so both sides of the history have
// something to forget.
TEST(PentominoRules, ResetForgetsTheMovesAndAPieceHeldOverItDropsIntoTheNewStart)
{
    PentominoPuzzle p = startLayout();
    act(p, {'d', 2, {2, 0}});
    act(p, {'t', 11});
    ASSERT_EQ(p.undo(kBoxWidth, kBoxHeight), 11);
    const QPoint at = middleOfSquare(p, 5);
    p.press(p.piece(5).colour, PentominoPuzzle::Button::Left, false, at.x(), at.y());
    p.reset(pentominoPieceList(), pentominoOutlineList());
    EXPECT_EQ(p.movesToUndo(), 0);
    EXPECT_FALSE(p.canRedo());
    // The held piece 5 is dropped one cell to the right of its start. That is the first move of
    // the new history, and taking it back must give the plain start layout.
    p.release(at.x() + kPentominoCell, at.y(), kBoxWidth, kBoxHeight);
    EXPECT_EQ(p.movesToUndo(), 1);
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), 5);
    EXPECT_EQ(piecesOf(p), piecesOf(startLayout()));
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), 0);
}

TEST(PentominoRules, TheCoveredOutlineIsNotTakenBack)
{
    PentominoPuzzle p = startLayout();
    const pentomino_cover::Filling filling = pentomino_cover::Search(p, kBoxWidth, kBoxHeight).run().front();
    // Brings one piece to its place in the filling by mouse gestures alone, so that each step
    // enters the history. The drag is the target less the current place, in whole cells. A failed
    // ASSERT in here leaves the lambda, not the whole test.
    auto place = [&p](const pentomino_cover::Placement &pl) {
        if (pl.mirrored)
            act(p, {'m', pl.number});
        for (int k = 0; k < pl.turns; ++k)
            act(p, {'t', pl.number});
        const auto &piece = p.piece(pl.number);
        act(p, {'d', pl.number, pl.position - QPoint(int(piece.posX), int(piece.posY))});
        ASSERT_EQ(QPointF(p.piece(pl.number).posX, p.piece(pl.number).posY), QPointF(pl.position));
    };
    for (std::size_t i = 0; i + 1 < filling.size(); ++i)
        place(filling[i]);
    ASSERT_FALSE(p.coversOutline(kBoxWidth, kBoxHeight));
    // Short of the last piece, moves still go back and forth.
    const int last = filling.back().number;
    act(p, {'t', last});
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), last);
    EXPECT_EQ(p.redo(kBoxWidth, kBoxHeight), last);
    // Ends with the turn taken back. place() counts its turns from the starting shape, so a turn
    // left over would put the last piece down wrongly.
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), last);

    place(filling.back());
    ASSERT_TRUE(p.coversOutline(kBoxWidth, kBoxHeight));
    const Pieces won = piecesOf(p);
    const int moves = p.movesToUndo();
    // The twelve drops are moves by themselves, since the pieces start left of the outline;
    // anything above that comes from turns and mirrors.
    EXPECT_GT(moves, 12);
    EXPECT_EQ(p.undo(kBoxWidth, kBoxHeight), 0);
    EXPECT_EQ(p.redo(kBoxWidth, kBoxHeight), 0);
    EXPECT_EQ(piecesOf(p), won);
    // The count is unchanged, so the moves are still stored: undo is refused because the outline
    // is covered, not because the history was emptied.
    EXPECT_EQ(p.movesToUndo(), moves);
}

} // namespace
