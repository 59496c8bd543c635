// The punch card's window: the card as it opens, punching by clicks, and the
// card made as a player makes it, click by click, to its message.
#include "app/uergebnis.h"
#include "testsupport.h"
#include "tools/uextern.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMap>
#include <QQueue>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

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
    EXPECT_EQ(messages.messages, QStringList{QStringLiteral("Die Lochkarte wurde erstellt!")});
    EXPECT_TRUE(IsDoorSolved(17));
    EXPECT_FALSE(window->isVisible());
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
