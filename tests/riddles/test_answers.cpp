// The answers of the riddle doors: one table of right and wrong entries,
// checked twice: by the check routines directly, and by a player who types
// into the window's fields and presses Enter.
#include "riddletest.h"

#include "app/uergebnis.h"
#include "riddles/uschaltung.h"
#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace riddle_test;

namespace {

struct AnswerCase {
    int door;
    QStringList entries; // in the order the check reads them
    bool right;
    const char *why;
};

std::ostream &operator<<(std::ostream &os, const AnswerCase &c)
{
    return os << "door " << c.door << " [" << c.entries.join(QLatin1Char('|')).toStdString() << "] " << c.why;
}

const QStringList kCake = {"500", "350", "120", "200", "150", "150"};
QStringList cakeWith(int index, const QString &text)
{
    QStringList e = kCake;
    e[index] = text;
    return e;
}

const QList<AnswerCase> kAnswers = {
    {3, kCake, true, "the recipe"},
    {3, cakeWith(0, " 500"), true, "a blank before the number"},
    {3, cakeWith(0, "500 g"), true, "reading stops at the blank"},
    {3, cakeWith(0, "$1F4"), true, "hexadecimal with the dollar"},
    {3, cakeWith(3, "0000000000200"), true, "many leading zeros"},
    {3, cakeWith(0, "4294967796"), false, "2^32 + 500 does not wrap round to 500"},
    {3, {"350", "500", "120", "200", "150", "150"}, false, "flour and honey swapped"},
    {3, cakeWith(5, ""), false, "an empty field reads 0"},
    {3, cakeWith(2, "-120"), false, "a negative weight"},
    {3, cakeWith(4, "1 50"), false, "reading stops at the blank inside"},

    {5, {"2", "2", "9"}, true, "ages in one order"},
    {5, {"2", "9", "2"}, true, "ages in another order"},
    {5, {"9", "2", "2"}, true, "the eldest first"},
    {5, {" 9", "2 Jahre", "+2"}, true, "read leniently"},
    {5, {"1", "6", "6"}, false, "same product and sum, but no eldest"},
    {5, {"6", "6", "1"}, false, "the twins first"},
    {5, {"2", "2", ""}, false, "the third field empty reads 0"},
    {5, {"3", "3", "4"}, false, "product 36, other sum"},

    {11, {"10"}, true, "what the program prints"},
    {11, {"$A"}, true, "ten in hexadecimal"},
    {11, {"0xa"}, true, "ten with 0x"},
    {11, {"10.0"}, true, "reading stops at the point"},
    {11, {"100"}, false, "the number under the root"},
    {11, {"1O"}, false, "a letter O instead of a zero"},
    {11, {""}, false, "nothing typed"},

    {16, {"100"}, true, "the number of triangles"},
    {16, {"100 Dreiecke"}, true, "with a word after it"},
    {16, {"35"}, false, "a count that misses most"},
    {16, {"-100"}, false, "a negative count"},
    {16, {""}, false, "nothing typed"},

    {20, {"127", "42", "276", "80", "137"}, true, "the five house numbers"},
    {20, {"127", "42", "276", "80", "73"}, false, "the other prime divisor of 10001"},
    {20, {"127", "42", "80", "276", "137"}, false, "two numbers swapped"},
    {20, {"127", "42", "276", "80", ""}, false, "the last field empty"},
    {20, {"127", "42", "276", "80", "\u0661\u0663\u0667"}, false, "Eastern Arabic digits are not read"},

    {22, {"DREIRAD"}, true, "capitals"},
    {22, {"dreirad"}, true, "small letters"},
    {22, {"DreiRad"}, true, "mixed"},
    {22, {" DREIRAD"}, false, "a blank before"},
    {22, {"DREIRAD "}, false, "a blank after"},
    {22, {"dre\u0131rad"}, false, "a dotless i is no i"},
    {22, {"Dreirad!"}, false, "a mark after the word"},
    {22, {"Dreirä"}, false, "another word"},
    {22, {""}, false, "nothing typed"},

    {23, {"431726859"}, true, "the code"},
    {23, {" 431726859"}, false, "a blank before"},
    {23, {"431726859 "}, false, "a blank after"},
    {23, {"0431726859"}, false, "a leading zero"},
    {23, {"431726985"}, false, "fits only when I / B is cut to a whole number"},
    {23, {"321548967"}, false, "fits only when I / B is cut to a whole number"},
    {23, {"431 726 859"}, false, "blanks between the digits"},
    {23, {""}, false, "nothing typed"},

    {18, {"0", "0", "1", "1", "1", "1", "1", "0"}, true, "the truth table"},
    {18, {"", "", "1", "1", "1", "1", "1", ""}, true, "empty cells read 0"},
    {18, {"0", "0", "01", "1 ", "1a", "1", "1", "0"}, true, "01, 1 and a blank, 1 and a letter"},
    {18, {"0", "0", "1", "1", "1", "1", "0", "1"}, false, "the last row's lamps swapped"},
    {18, {"0", "0", "1", "1", "1", "1", "1", "2"}, false, "a 2"},
    {18, {"1", "0", "1", "1", "1", "1", "1", "0"}, false, "upper lamp lit with both switches on"},
    {18, {"", "", "", "", "", "", "", ""}, false, "nothing typed"},
};

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, CheckRoutineDecides)
{
    const AnswerCase c = GetParam();
    EXPECT_EQ(accepts(c.door, c.entries), c.right);
}

// The player types each entry into its field (or cell), presses Enter in the
// last one, and sees either the door's confirmation and the window closing,
// or the wrong-result message with everything as typed.
TEST_P(Answers, PlayerTypesAndPressesEnter)
{
    const AnswerCase c = GetParam();
    SolvedDoors.fill(0);
    testing_support::MessageRecorder recorder;
    auto window = openDoor(c.door);
    showActive(window.get());

    if (c.door == 18) {
        // The grid starts on the first entry cell; Tab walks on through the
        // others in reading order.
        window->findChild<SwitchTable *>(QStringLiteral("sg1"))->setFocus();
        for (qsizetype k = 0; k < c.entries.size(); ++k) {
            typeText(c.entries[k]);
            if (k + 1 < c.entries.size())
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else {
        const auto &fields = window->entryFields();
        ASSERT_EQ(fields.size(), c.entries.size());
        for (qsizetype k = 0; k < fields.size(); ++k) {
            fields[k]->setFocus();
            typeText(c.entries[k]);
        }
        QTest::keyClick(fields.last(), Qt::Key_Return);
    }
    const QStringList shown = shownEntries(window.get());

    if (c.right) {
        EXPECT_TRUE(testing_support::announcedOnce(recorder, confirmationOf(c.door)));
        EXPECT_TRUE(IsDoorSolved(c.door));
        EXPECT_FALSE(window->isVisible());
    } else {
        EXPECT_TRUE(testing_support::announcedOnce(recorder, kWrong));
        EXPECT_FALSE(IsDoorSolved(c.door));
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(shown, c.entries);
    }
    for (int other = 1; other <= 24; ++other) {
        if (other != c.door) {
            EXPECT_FALSE(IsDoorSolved(other)) << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Doors, Answers, ::testing::ValuesIn(kAnswers));

// Enter (the main key or the keypad's) presses the check button from every
// entry while it is being typed into, not only from the last; the typed text
// stays. In door 18's table Enter also ends the typing in the cell.
TEST(RiddleWindow, EnterInAnyEntryChecks)
{
    for (int door : riddleDoors()) {
        const qsizetype entries = entryCount(openDoor(door).get());
        ASSERT_GT(entries, 0) << door;
        for (qsizetype k = 0; k < entries; ++k) {
            testing_support::MessageRecorder recorder;
            auto window = openDoor(door);
            showActive(window.get());
            focusEntry(window.get(), k);
            typeText(QStringLiteral("7"));
            QTest::keyClick(QApplication::focusWidget(), k % 2 ? Qt::Key_Enter : Qt::Key_Return,
                            k % 2 ? Qt::KeypadModifier : Qt::NoModifier);
            EXPECT_TRUE(testing_support::announcedOnce(recorder, kWrong)) << "door " << door << " entry " << k;
            EXPECT_EQ(shownEntries(window.get()).value(k), QStringLiteral("7")) << "door " << door << " entry " << k;
            QCoreApplication::processEvents(); // the cell's editor closes after the key
            if (auto *table = window->findChild<SwitchTable *>()) {
                EXPECT_FALSE(table->isEditing()) << "entry " << k;
            }
        }
    }
}

// Enter on the check button itself checks once.
TEST(RiddleWindow, EnterOnTheButtonChecksOnce)
{
    for (int door : riddleDoors()) {
        testing_support::MessageRecorder recorder;
        auto window = openDoor(door);
        showActive(window.get());
        auto *button = window->findChild<QPushButton *>();
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Return);
        EXPECT_TRUE(testing_support::announcedOnce(recorder, kWrong)) << "door " << door;
    }
}

// Closing a window with its close box marks nothing and says nothing.
TEST(RiddleWindow, ClosingMarksNothing)
{
    SolvedDoors.fill(0);
    testing_support::MessageRecorder recorder;
    for (int door : riddleDoors()) {
        auto window = openDoor(door);
        showActive(window.get());
        typeText(QStringLiteral("1"));
        EXPECT_TRUE(window->close());
        EXPECT_FALSE(window->isVisible());
        EXPECT_FALSE(IsDoorSolved(door)) << door;
    }
    EXPECT_TRUE(recorder.messages.isEmpty());
}

// Every opening is a new window, and its fields are empty.
TEST(RiddleWindow, FieldsAreEmptyAtEveryOpening)
{
    testing_support::MessageRecorder recorder;
    for (int door : riddleDoors()) {
        {
            auto first = openDoor(door);
            showActive(first.get());
            typeText(QStringLiteral("77"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        auto again = openDoor(door);
        showActive(again.get());
        EXPECT_EQ(shownEntries(again.get()), QStringList(entryCount(again.get()), QString())) << door;
    }
}

} // namespace
