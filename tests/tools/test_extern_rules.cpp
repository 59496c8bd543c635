// The punch card without a window: the code table, punching and filling
// holes, blanks, and the card's geometry.
#include "tools/extern_rules.h"

#include <QPoint>
#include <gtest/gtest.h>
#include <set>

namespace {

QString column1(QChar ch) { return QString(ch); }

TEST(ExternRules, CodeTableRowsAreUniqueAndSorted)
{
    const QString chars = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ#[:$]+,;!§\"-)*=(?'/.%&><");
    ASSERT_EQ(chars.size(), 60);
    std::set<QString> codes;
    for (QChar ch : chars) {
        const QString code = PunchCard::rowCode(ch);
        EXPECT_FALSE(code.isEmpty()) << int(ch.unicode());
        QString sorted = code;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(code, sorted) << int(ch.unicode());
        codes.insert(code);
        EXPECT_EQ(PunchCard::characterOf(code), ch) << int(ch.unicode());
    }
    EXPECT_EQ(codes.size(), 60u);
    EXPECT_EQ(PunchCard::rowCode(QLatin1Char(' ')), QString());
    EXPECT_EQ(PunchCard::characterOf(QString()), QLatin1Char(' '));
}

TEST(ExternRules, HollerithCodesOfLettersAndSigns)
{
    struct Case {
        QChar ch;
        const char *rows;
    };
    const Case cases[] = {
        {u'A', "1A"}, {u'I', "9A"}, {u'J', "1B"},  {u'R', "9B"},  {u'S', "02"},  {u'Z', "09"},  {u'+', "0A"},
        {u',', "38A"}, {u'-', "0B"}, {u'\'', "0AB"}, {u'/', "01"}, {u'.', "038"}, {u'<', "078"}, {u'§', "68A"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PunchCard::rowCode(c.ch), QLatin1String(c.rows)) << int(c.ch.unicode());
}

// One click after another in one column: punched rows are named as a click
// names them (-2 row 12, -1 row 11, 0..9 the digit rows).
TEST(ExternRules, PunchingAndFillingFollowTheCodeTable)
{
    struct Case {
        QChar before;
        int row;
        QChar after;
    };
    const Case cases[] = {
        {u'1', -2, u'A'}, {u'A', -2, u'1'}, // row 12 in and out again
        {u'1', -1, u'J'}, {u'2', 0, u'S'},  {u'S', 0, u'2'},
        {u' ', 1, u'1'},  {u'1', 2, u' '},  // rows 1 and 2 are no character: the column is blank
        {u' ', 2, u'2'},                    // the blank column remembers nothing of row 1
        {u',', 3, u'H'},  {u'H', 3, u','},  // "," is 12-3-8: without row 3 it is 12-8, "H"
        {u',', 0, u' '},  {u' ', 3, u'3'},  // 12-3-8 with row 0 is no character
        {u'3', 8, u'#'},  {u'#', -2, u','}, {u'.', -1, u' '},
        {u'0', -2, u'+'}, {u'+', -1, u'\''}, {u'0', 1, u'/'},
    };
    for (const Case &c : cases) {
        const QString after = PunchCard::punched(column1(c.before).append(QStringLiteral("X")), 1, c.row);
        EXPECT_EQ(after, column1(c.after).append(QStringLiteral("X")))
            << "'" << QString(c.before).toStdString() << "' row " << c.row;
    }
}

TEST(ExternRules, TrailingBlanksAreNeverKept)
{
    struct Case {
        const char *before;
        int column;
        int row;
        const char *after;
    };
    const Case cases[] = {
        {"AB", 2, 2, "A"},         // blanking the last column shortens the text
        {"A  B", 4, 2, "A"},       // and drops the blanks before it
        {"AB", 1, 1, " B"},        // a leading blank column stays
        {"ABC", 2, 2, "A C"},      // an inner one too
        {"AB", 5, 1, "AB  1"},     // a punch beyond the end pads with blanks
        {"AB", 0, 1, "AB"},        // outside the columns
        {"AB", 81, 1, "AB"},
        {"AB", 1, -3, "AB"},       // outside the rows
        {"AB", 1, 10, "AB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PunchCard::punched(QString::fromUtf8(c.before), c.column, c.row), QString::fromUtf8(c.after))
            << c.before << " column " << c.column << " row " << c.row;
    // The last column of an empty card.
    EXPECT_EQ(PunchCard::punched(QString(), 80, 9), QString(79, QLatin1Char(' ')) + QLatin1Char('9'));
}

TEST(ExternRules, EveryClickKeepsTheTextInTheTable)
{
    EXPECT_TRUE(PunchCard::isCardText(PunchCard::startText()));
    EXPECT_TRUE(PunchCard::isCardText(PunchCard::targetText()));
    QString text = PunchCard::startText();
    for (int step = 0; step < 2000; ++step) {
        text = PunchCard::punched(text, 1 + (step * 37) % 80, -2 + (step * 11) % 12);
        ASSERT_TRUE(PunchCard::isCardText(text)) << step;
        ASSERT_FALSE(text.endsWith(QLatin1Char(' '))) << step;
        ASSERT_LE(text.size(), 80);
    }
}

TEST(ExternRules, TheTargetOnlyFromColumnOneWithNothingAfter)
{
    PunchCard card;
    EXPECT_EQ(card.text(), QStringLiteral("KNOBELFENSTER, 17.12.2013"));
    EXPECT_FALSE(card.isTarget());
    card.setText(QStringLiteral("FRITZ KLEIN, DORFSTR. 123, ZIPFELBACH"));
    EXPECT_TRUE(card.isTarget());
    card.setText(QStringLiteral(" FRITZ KLEIN, DORFSTR. 123, ZIPFELBACH"));
    EXPECT_FALSE(card.isTarget());
    card.setText(QStringLiteral("FRITZ KLEIN, DORFSTR. 123, ZIPFELBACH."));
    EXPECT_FALSE(card.isTarget());
    card.setText(QStringLiteral("FRITZ KLEIN, DORFSTR. 123, ZIPFELBACH"));
    EXPECT_TRUE(card.punch(39, 1)); // a hole after the text
    EXPECT_EQ(card.text(), QStringLiteral("FRITZ KLEIN, DORFSTR. 123, ZIPFELBACH 1"));
    EXPECT_FALSE(card.isTarget());
    EXPECT_TRUE(card.punch(39, 1));
    EXPECT_TRUE(card.isTarget());
}

// Moves are holes punched or filled: undo takes them back one by one to the
// card as it opened, naming where each happened (column, card row from the
// top), and redo makes them again. A click that leaves the text as it was
// is no move.
TEST(ExternRules, UndoAndRedoTakeHolesBackAndMakeThemAgain)
{
    struct Move {
        int column;
        int row; // as a click names rows
    };
    struct Case {
        const char *what;
        QList<Move> clicks;
        int moves;
    };
    const Case cases[] = {
        {"one hole beyond the text", {{30, 1}}, 1},
        {"a column through three characters and blank", {{30, 1}, {30, -2}, {30, 2}}, 3},
        {"holes in several columns", {{14, 3}, {1, 5}, {30, 9}, {14, 3}, {25, -1}}, 5},
        {"row 12 alone spells nothing in a blank column", {{40, -2}, {40, 1}, {40, -2}}, 2},
        {"the last column shortens the text", {{25, 3}, {24, 1}, {23, 0}}, 3},
    };
    for (const Case &c : cases) {
        PunchCard card;
        QStringList texts{card.text()};
        QList<QPoint> places;
        for (const Move &m : c.clicks)
            if (card.punch(m.column, m.row)) {
                texts.append(card.text());
                places.append(QPoint(m.column, PunchCard::cardRow(m.row)));
            }
        ASSERT_EQ(places.size(), c.moves) << c.what;
        EXPECT_FALSE(card.canRedo()) << c.what;

        for (int k = c.moves - 1; k >= 0; --k) {
            const auto where = card.undo();
            ASSERT_TRUE(where.has_value()) << c.what << " undo " << k;
            EXPECT_EQ(QPoint(where->column, where->row), places[k]) << c.what;
            EXPECT_EQ(card.text(), texts[k]) << c.what;
        }
        EXPECT_EQ(card.text(), PunchCard::startText()) << c.what;
        EXPECT_FALSE(card.undo().has_value()) << c.what << ": nothing before the opening";

        for (int k = 0; k < c.moves; ++k) {
            const auto where = card.redo();
            ASSERT_TRUE(where.has_value()) << c.what << " redo " << k;
            EXPECT_EQ(QPoint(where->column, where->row), places[k]) << c.what;
            EXPECT_EQ(card.text(), texts[k + 1]) << c.what;
        }
        EXPECT_FALSE(card.redo().has_value()) << c.what;
    }
}

TEST(ExternRules, ANewMoveDropsTheRedoAndTheMadeCardStays)
{
    PunchCard card;
    card.punch(30, 1);
    card.punch(31, 2);
    ASSERT_TRUE(card.undo().has_value());
    ASSERT_TRUE(card.canRedo());
    card.punch(5, 5);
    EXPECT_FALSE(card.canRedo());
    EXPECT_FALSE(card.redo().has_value());
    const QString after = card.text();
    ASSERT_TRUE(card.undo().has_value());
    EXPECT_EQ(card.text(), QStringLiteral("KNOBELFENSTER, 17.12.2013    1"));
    ASSERT_TRUE(card.redo().has_value());
    EXPECT_EQ(card.text(), after);

    // The last hole makes the card: from then on nothing is taken back.
    card.setText(PunchCard::targetText() + QStringLiteral(" 1"));
    ASSERT_TRUE(card.punch(39, 1));
    ASSERT_TRUE(card.isTarget());
    EXPECT_FALSE(card.canUndo());
    EXPECT_FALSE(card.undo().has_value());
    EXPECT_FALSE(card.redo().has_value());
    EXPECT_EQ(card.text(), PunchCard::targetText());
}

TEST(ExternRules, GeometryAtTheWindowsSize)
{
    const CardGeometry g = CardGeometry::forArea(963, 456);
    EXPECT_EQ(g.cw, 923);
    EXPECT_EQ(g.ch, 400);
    EXPECT_EQ(g.x0, 20);
    EXPECT_EQ(g.y0, 38);
    EXPECT_DOUBLE_EQ(g.columnX(1), 50.0);
    EXPECT_DOUBLE_EQ(g.columnX(80), 902.2125);
    EXPECT_DOUBLE_EQ(g.rowY(0), 58.0);
    EXPECT_NEAR(g.rowY(11), 406.33, 0.01);

    // A card taller than the box allows: the height decides.
    const CardGeometry tall = CardGeometry::forArea(2000, 300);
    EXPECT_EQ(tall.ch, 260);
    EXPECT_EQ(tall.cw, 600);
}

TEST(ExternRules, ClicksFindTheirColumnAndRow)
{
    const CardGeometry g = CardGeometry::forArea(963, 456);
    struct Case {
        int x, y;
        int column, row; // column 0: no position
    };
    const Case cases[] = {
        {50, 58, 1, -2},   {50, 90, 1, -1},  {902, 406, 80, 9}, {61, 121, 2, 0},
        {45, 52, 1, -2},   {56, 73, 2, -2},  // row -1.53 rounds to -2
        {44, 58, 0, 0},    // left of column 1: column 0.44 rounds to 0
        {50, 40, 0, 0},    // above row 12
        {908, 406, 0, 0},  // right of column 80
        {50, 425, 0, 0},   // below row 9
    };
    for (const Case &c : cases) {
        const auto hit = g.hit(c.x, c.y);
        if (c.column == 0) {
            EXPECT_FALSE(hit.has_value()) << c.x << "," << c.y;
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.x << "," << c.y;
        EXPECT_EQ(hit->column, c.column) << c.x << "," << c.y;
        EXPECT_EQ(hit->row, c.row) << c.x << "," << c.y;
    }
}

} // namespace
