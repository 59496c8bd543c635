// The punch card's window: the card as it opens, punching by clicks, and the
// card made as a player makes it, click by click, to its message.
#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "tools/uextern.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QQueue>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using testing_support::key;

namespace {

using testing_support::pixelAt;

constexpr ui::TColor kCardBody = ui::bgr(246, 237, 208);
constexpr ui::TColor kBand = ui::bgr(149, 166, 194);

// The centre of a column and of a row (as a click names rows: -2 is row 12,
// -1 row 11, 0..9 the digit rows) at the window's size.
QPoint holeCentre(int column, int row)
{
    const double x = 20 + 30 + (column - 1) * 863 / 80.0;
    const double y = 38 + 20 + (row + 2) * 380 / 12.0;
    return QPoint(int(std::nearbyint(x)), int(std::nearbyint(y)));
}

// The fewest clicks in one column that turn one character into another:
// every click keeps the column a character of the card code, or blank.
QList<int> clicksBetween(QChar from, QChar to)
{
    QMap<QChar, QPair<QChar, int>> cameFrom; // character -> (before, row clicked)
    QQueue<QChar> queue;
    queue.enqueue(from);
    cameFrom.insert(from, {from, 0});
    while (!queue.isEmpty() && !cameFrom.contains(to)) {
        const QChar ch = queue.dequeue();
        for (int row = PunchCard::kRow12; row <= PunchCard::kLastRow; ++row) {
            const QString after = PunchCard::punched(QString(ch) + QLatin1Char('X'), 1, row);
            const QChar next = after[0];
            if (!cameFrom.contains(next)) {
                cameFrom.insert(next, {ch, row});
                queue.enqueue(next);
            }
        }
    }
    QList<int> rows;
    for (QChar ch = to; ch != from; ch = cameFrom[ch].first)
        rows.prepend(cameFrom[ch].second);
    return rows;
}

class ExternWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        window = std::make_unique<Tfextern>();
        testing_support::showAndWait(window.get());
        pb3 = window->findChild<ui::PaintBox *>(QStringLiteral("PB3"));
        edit1 = window->findChild<QLineEdit *>(QStringLiteral("Edit1"));
        ASSERT_TRUE(pb3 && edit1);
    }

    void click(int column, int row) { QTest::mouseClick(pb3, Qt::LeftButton, {}, holeCentre(column, row)); }

    // Arrows until the cursor stands on a hole (row as a click names it);
    // the first arrow only shows the cursor.
    void arrowsTo(int column, int row)
    {
        testing_support::arrowsTo(*window->cursor(), {column, PunchCard::cardRow(row)}, [](Qt::Key k) { key(k); });
    }

    bool punchedAt(int column, int row)
    {
        const QPoint c = holeCentre(column, row);
        return pixelAt(pb3->render(), c.x() - 4, c.y() - 7) == ui::clBlack;
    }

    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfextern> window;
    ui::PaintBox *pb3 = nullptr;
    QLineEdit *edit1 = nullptr;
};

TEST_F(ExternWindow, TheCardAsItOpens)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Lochkarte"));
    EXPECT_EQ(window->client()->size(), QSize(963, 550));
    EXPECT_EQ(pb3->size(), QSize(963, 456));
    EXPECT_FALSE(edit1->isVisible());
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013"));

    const QImage img = pb3->render();
    struct Case {
        int x, y;
        ui::TColor colour;
    };
    const Case cases[] = {
        {30, 420, kCardBody}, {500, 25, kBand}, {25, 30, ui::clWhite}, // the cut-off corner
        {20, 200, ui::clBlack},                                        // the card's left edge
        // Column 1 holds "K": rows 11 and 2 punched, row 12 not.
        {holeCentre(1, -1).x(), holeCentre(1, -1).y(), ui::clBlack},
        {holeCentre(1, 2).x() - 4, holeCentre(1, 2).y() - 7, ui::clBlack},
        {holeCentre(1, 2).x() + 4, holeCentre(1, 2).y() + 7, ui::clBlack},
        {holeCentre(1, 2).x() + 5, holeCentre(1, 2).y(), kCardBody},
        {holeCentre(1, -2).x(), holeCentre(1, -2).y(), kCardBody},
        // Column 14 holds ",": rows 12, 3 and 8.
        {holeCentre(14, -2).x(), holeCentre(14, -2).y(), ui::clBlack},
        {holeCentre(14, 3).x(), holeCentre(14, 3).y(), ui::clBlack},
        {holeCentre(14, 8).x(), holeCentre(14, 8).y(), ui::clBlack},
        // Column 26 is beyond the text: nothing punched.
        {holeCentre(26, -1).x(), holeCentre(26, -1).y(), kCardBody},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pixelAt(img, c.x, c.y), c.colour) << c.x << "," << c.y;

    // The text printed along the top edge and the maker's line along the right
    // edge leave dark pixels there.
    auto darkIn = [&img](const QRect &r) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += ui::toQColor(pixelAt(img, x, y)).lightness() < 100;
        return n;
    };
    EXPECT_GT(darkIn(QRect(44, 34, 12, 13)), 5);    // "K" above column 1
    EXPECT_EQ(darkIn(QRect(365, 34, 40, 13)), 0);   // nothing above columns 30..33
    EXPECT_GT(darkIn(QRect(925, 150, 14, 200)), 50); // the side text
}

TEST_F(ExternWindow, ClicksPunchAndFill)
{
    click(30, 1); // beyond the text: "1", padded with blanks
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    1"));
    click(30, -2);
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    A"));
    click(30, 2); // rows 12, 1 and 2 spell nothing: blank, and the text shrinks
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013"));
    click(14, 3); // "," without row 3 is "H"
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTERH 17.12.2013"));
    const QImage img = pb3->render();
    // The hole's corner shows the card again; the printed digit is back in it.
    EXPECT_EQ(pixelAt(img, holeCentre(14, 3).x() - 4, holeCentre(14, 3).y() - 7), kCardBody);
    EXPECT_EQ(pixelAt(img, holeCentre(14, 8).x() - 4, holeCentre(14, 8).y() - 7), ui::clBlack);
    // Clicks off the rows and columns change nothing.
    QTest::mouseClick(pb3, Qt::LeftButton, {}, QPoint(10, 200));
    QTest::mouseClick(pb3, Qt::RightButton, {}, QPoint(400, 440));
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTERH 17.12.2013"));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// A screen reader reads the card column by column: the character punched in
// each and its holes from the top of the card, as they are after each click.
TEST_F(ExternWindow, AScreenReaderReadsTheCardColumnByColumn)
{
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(pb3);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->text(QAccessible::Name), QStringLiteral("Lochkarte"));
    ASSERT_EQ(card->childCount(), 80);
    for (int column = 1; column <= 80; ++column) {
        QAccessibleInterface *part = card->child(column - 1);
        EXPECT_EQ(part->text(QAccessible::Name), QStringLiteral("Spalte %1").arg(column));
        // Found where its holes are punched, in the top and the bottom row.
        for (int row : {PunchCard::kRow12, PunchCard::kLastRow}) {
            const QPoint at = pb3->mapToGlobal(holeCentre(column, row));
            EXPECT_EQ(card->childAt(at.x(), at.y()), part) << column;
        }
    }

    auto value = [card](int column) { return card->child(column - 1)->text(QAccessible::Value); };
    // "KNOBELFENSTER, 17.12.2013"
    struct Case {
        int column;
        const char *value;
    };
    const Case opening[] = {
        {1, "„K“, Löcher 11 und 2"},  {10, "„S“, Löcher 0 und 2"},    {14, "„,“, Löcher 12, 3 und 8"},
        {15, ""},                      {16, "„1“, Loch 1"},             {18, "„.“, Löcher 0, 3 und 8"},
        {24, "„1“, Loch 1"},           {25, "„3“, Loch 3"},             {26, ""},
        {80, ""},
    };
    for (const Case &c : opening)
        EXPECT_EQ(value(c.column), QString::fromUtf8(c.value)) << c.column;
    EXPECT_EQ(card->child(14)->text(QAccessible::Description), QStringLiteral("leer"));

    click(30, 1);
    EXPECT_EQ(value(30), QStringLiteral("„1“, Loch 1"));
    click(30, -2);
    EXPECT_EQ(value(30), QStringLiteral("„A“, Löcher 12 und 1"));
    click(30, 2); // rows 12, 1 and 2 spell nothing
    EXPECT_EQ(value(30), QString());
    click(14, 3); // "," without row 3 is "H"
    EXPECT_EQ(value(14), QStringLiteral("„H“, Löcher 12 und 8"));
    EXPECT_EQ(value(1), QStringLiteral("„K“, Löcher 11 und 2"));
}

// Fritz's card, click by click, as a player punches it; the last click shows
// the finished card, and a click that comes after it is too late to spoil it.
TEST_F(ExternWindow, PunchFritzsCardAndWin)
{
    const QString target = PunchCard::targetText();
    int clicks = 0;
    for (int column = 1; column <= 80; ++column) {
        const QString now = edit1->text().leftJustified(80);
        const QChar want = column <= target.size() ? target[column - 1] : QLatin1Char(' ');
        for (int row : clicksBetween(now[column - 1], want)) {
            ASSERT_TRUE(messages.messages.isEmpty()) << "column " << column;
            click(column, row);
            ++clicks;
        }
    }
    EXPECT_GT(clicks, 40);
    EXPECT_EQ(edit1->text(), target);
    // A click already queued behind the winning one.
    click(5, 5);
    EXPECT_EQ(edit1->text(), target);
    QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, 2000);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Die Lochkarte wurde erstellt!")));
    EXPECT_TRUE(IsDoorSolved(17));
    EXPECT_FALSE(window->isVisible());
}

// Fritz's card with the keyboard alone: the card has the focus from the
// opening, the arrows bring the cursor to each hole, Space or Enter punches.
TEST_F(ExternWindow, PunchFritzsCardWithKeysOnly)
{
    EXPECT_EQ(QApplication::focusWidget(), pb3);
    const QString target = PunchCard::targetText();
    int punches = 0;
    for (int column = 1; column <= 80; ++column) {
        const QString now = edit1->text().leftJustified(80);
        const QChar want = column <= target.size() ? target[column - 1] : QLatin1Char(' ');
        for (int row : clicksBetween(now[column - 1], want)) {
            ASSERT_TRUE(messages.messages.isEmpty()) << "column " << column;
            arrowsTo(column, row);
            ASSERT_EQ(window->cursor()->column(), column);
            key(++punches % 2 ? Qt::Key_Space : Qt::Key_Return);
        }
    }
    EXPECT_EQ(edit1->text(), target);
    QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, 2000);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Die Lochkarte wurde erstellt!")));
    EXPECT_TRUE(IsDoorSolved(17));
    EXPECT_FALSE(window->isVisible());
}

// The cursor: stops at the card's edges (column 1 to 80, row 12 at the top to
// row 9), shows around its hole, and a screen reader hears its column and row.
TEST_F(ExternWindow, TheCursorWalksTheCardAndIsHeard)
{
    ui::BoardCursor *cursor = window->cursor();
    key(Qt::Key_Up);
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(1, 1));
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(1, 1)) << "row 12 of column 1 is the corner";
    for (int k = 0; k < 90; ++k)
        key(Qt::Key_Right);
    for (int k = 0; k < 14; ++k)
        key(Qt::Key_Down);
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(80, 12));

    const QImage shown = testing_support::grab(pb3);
    const QPoint c = holeCentre(80, 9);
    EXPECT_EQ(pixelAt(shown, c.x() - 5, c.y()), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.x() + 5, c.y()), ui::clBlack);
    EXPECT_EQ(pixelAt(shown, c.x(), c.y() - 8), ui::clBlack);

    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(pb3);
    arrowsTo(14, -2);
    QAccessibleInterface *focused = card->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Spalte 14, Zeile 12"));
    EXPECT_EQ(focused->text(QAccessible::Value), QStringLiteral("„,“, Löcher 12, 3 und 8"));
    arrowsTo(14, 3);
    EXPECT_EQ(card->focusChild()->text(QAccessible::Name), QStringLiteral("Spalte 14, Zeile 3"));
    key(Qt::Key_Space); // "," without row 3 is "H"
    EXPECT_EQ(card->focusChild()->text(QAccessible::Value), QStringLiteral("„H“, Löcher 12 und 8"));
    EXPECT_EQ(card->child(12)->text(QAccessible::Name), QStringLiteral("Spalte 13"));

    // A mouse press takes the cursor away.
    click(2, 2);
    EXPECT_FALSE(cursor->isShown());
    EXPECT_EQ(card->child(13)->text(QAccessible::Name), QStringLiteral("Spalte 14"));
}

// Ctrl+Z takes holes back, the last first, and the cursor goes to each;
// Ctrl+Y and Ctrl+Shift+Z punch them again. After the card is made, nothing
// is taken back.
TEST_F(ExternWindow, UndoAndRedoOfHoles)
{
    ui::BoardCursor *cursor = window->cursor();
    arrowsTo(30, 1);
    key(Qt::Key_Space);
    click(30, -2); // with the mouse too
    arrowsTo(14, 3);
    key(Qt::Key_Space);
    ASSERT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTERH 17.12.2013    A"));
    ASSERT_FALSE(punchedAt(14, 3));
    ASSERT_TRUE(punchedAt(30, -2));

    arrowsTo(70, 9); // away from the moves
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    A"));
    EXPECT_TRUE(punchedAt(14, 3)) << "the hole is back in the picture";
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(14, PunchCard::cardRow(3)));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    1"));
    EXPECT_FALSE(punchedAt(30, -2));
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(30, PunchCard::cardRow(-2)));
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier); // nothing before the opening
    EXPECT_EQ(edit1->text(), PunchCard::startText());
    EXPECT_FALSE(punchedAt(30, 1));

    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    1"));
    EXPECT_TRUE(punchedAt(30, 1));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    A"));
    EXPECT_TRUE(punchedAt(30, -2));
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(30, PunchCard::cardRow(-2)));

    // A new hole drops what was undone.
    click(5, 5);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edit1->text(), QStringLiteral("KNOB LFENSTER, 17.12.2013    A"));
    EXPECT_FALSE(window->card().canRedo());
    EXPECT_TRUE(messages.messages.isEmpty());
}

// While the message of the made card is open, the undo keys take nothing back.
TEST_F(ExternWindow, TheMadeCardIsNotTakenBack)
{
    const QString target = PunchCard::targetText();
    QString whileOpen;
    messages.whileOpen = [&](const QString &) {
        QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier);
        window->moves()->undo();
        whileOpen = edit1->text();
    };
    for (int column = 1; column <= 80; ++column) {
        const QString now = edit1->text().leftJustified(80);
        const QChar want = column <= target.size() ? target[column - 1] : QLatin1Char(' ');
        for (int row : clicksBetween(now[column - 1], want))
            click(column, row);
    }
    QTRY_COMPARE_WITH_TIMEOUT(messages.messages.size(), 1, 2000);
    EXPECT_EQ(whileOpen, target);
    EXPECT_EQ(edit1->text(), target);
    EXPECT_TRUE(IsDoorSolved(17));
}

// The window keeps the blank card and puts only the text on it: for texts
// from none to all 80 columns, on screen and rendered at other ratios, the
// card shows exactly the pixels of the whole card drawn afresh.
TEST_F(ExternWindow, TheKeptBlankCardShowsTheWholeCard)
{
    QString everyCharacter;
    for (QChar ch : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#[:$]+,;!§\"-)*=(?'/.%&><"))
        everyCharacter += ch;
    const QString full = (everyCharacter + QStringLiteral("MW").repeated(40)).left(80);
    ASSERT_TRUE(PunchCard::isCardText(full));
    const QString texts[] = {QString(), QStringLiteral("  A    &"), PunchCard::startText(), full};

    auto fresh = [this](const QString &text, qreal ratio) {
        QImage img = ui::makeBitmap(pb3->width(), pb3->height(), ratio);
        ui::Canvas c(img);
        paintPunchCard(c, text);
        return img;
    };
    for (const QString &text : texts) {
        for (int column = 1; column <= 80; ++column) {
            const QChar want = column <= text.size() ? text[column - 1] : QLatin1Char(' ');
            for (int row : clicksBetween(edit1->text().leftJustified(80)[column - 1], want))
                click(column, row);
        }
        ASSERT_EQ(edit1->text(), text);
        // Shown after the last click, at the screen's ratio.
        EXPECT_EQ(pb3->lastImage(), fresh(text, pb3->devicePixelRatioF())) << text.toStdString();
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            const QImage once = pb3->render(ratio), again = pb3->render(ratio);
            const QImage expected = fresh(text, ratio);
            EXPECT_EQ(once, expected) << text.toStdString() << " at " << ratio;
            EXPECT_EQ(again, expected) << text.toStdString() << " at " << ratio;
        }
    }
}

TEST_F(ExternWindow, AnotherTextMarksNothing)
{
    // The address one column to the right.
    const QString shifted = QLatin1Char(' ') + PunchCard::targetText();
    for (int column = 1; column <= 80; ++column) {
        const QString now = edit1->text().leftJustified(80);
        const QChar want = column <= shifted.size() ? shifted[column - 1] : QLatin1Char(' ');
        for (int row : clicksBetween(now[column - 1], want))
            click(column, row);
    }
    EXPECT_EQ(edit1->text(), shifted);
    QTest::qWait(20);
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_FALSE(IsDoorSolved(17));
    EXPECT_TRUE(window->isVisible());
}

} // namespace

// The task, with the address to punch, is read as the window opens; a Space
// that spells nothing (row 12 alone in a blank column) leaves the card as it
// was and is heard as such.
TEST_F(ExternWindow, TheTaskIsReadAtOpeningAndAPunchThatSpellsNothingIsHeard)
{
    EXPECT_TRUE(window->accessibleDescription().contains(
        QStringLiteral("Fritzchen war dieses Jahr artig und bekommt wieder eine Lochkarte: ") +
        PunchCard::targetText() + QStringLiteral(" Erstelle die Lochkarte")))
        << window->accessibleDescription().toStdString();

    QStringList heard;
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    arrowsTo(40, PunchCard::kRow12);
    key(Qt::Key_Space);
    EXPECT_EQ(window->card().text(), PunchCard::startText());
    EXPECT_EQ(heard, QStringList{QStringLiteral("Unverändert")});
    heard.clear();
    arrowsTo(40, 4);
    key(Qt::Key_Space);
    EXPECT_EQ(window->card().text().mid(39), QStringLiteral("4"));
    EXPECT_TRUE(heard.isEmpty()) << "a hole punched is heard as the column's new reading";
    ui::setAnnouncementHandler(previous);
}
