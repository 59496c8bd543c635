// Food-for-digit decoding: the rules driven directly, the window through
// presses on the answer grid.
#include "grids/zahlenraten.h"

#include "accessible_reading.h"
#include "app/random.h"
#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/boardcursor.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;

using testing_support::pixelAt;

namespace {

const QString kWrong = QStringLiteral("Das ist leider falsch!");
const QString kZahlenSolved = QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!");

DigitDecoding fresh(std::uint32_t seed = 5)
{
    SetSeed(seed);
    DigitDecoding d;
    d.reset(Tfzahlenr::levelLines());
    return d;
}

bool allCandidates(const DigitDecoding &d)
{
    for (int k = 1; k <= 10; ++k)
        for (int j = 0; j < 10; ++j)
            if (!d.isCandidate(k, j))
                return false;
    return true;
}

// The centre of digit j in row k of the answer grid.
QPoint digitCentre(int j, int k) { return QPoint(80 + 40 * j + 20, 42 * k - 20 + 20); }

} // namespace

// ---------------------------------------------------------------- rules

TEST(DigitDecodingRules, ReadsTheTenSums)
{
    const DigitDecoding d = fresh();
    const int expected[10][4] = {{15, 15, 0, 1},  {74, 16, 90, 0},  {36, 98, 134, 0}, {7, 7, 14, 0},
                                 {19, 30, 49, 0}, {44, 60, 104, 0}, {42, 21, 21, 1},  {76, 93, 169, 0},
                                 {48, 17, 31, 1}, {5, 50, 55, 0}};
    for (int i = 0; i < 10; ++i) {
        const auto &e = d.equations()[std::size_t(i)];
        EXPECT_EQ(e.first, expected[i][0]);
        EXPECT_EQ(e.second, expected[i][1]);
        EXPECT_EQ(e.result, expected[i][2]);
        EXPECT_EQ(e.operation, expected[i][3]);
        EXPECT_EQ(e.operation ? e.first - e.second : e.first + e.second, e.result);
    }
    EXPECT_EQ(d.largestResult(), 169);
    EXPECT_EQ(Tfzahlenr::levelLines().size(), 45);
}

TEST(DigitDecodingRules, TheSumsAdmitExactlyOneAssignment)
{
    // Every permutation of the digits that keeps all ten sums true is the identity.
    const DigitDecoding d = fresh();
    std::array<int, 10> p{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto mapped = [&p](int n) {
        int out = 0, scale = 1;
        do {
            out += p[std::size_t(n % 10)] * scale;
            scale *= 10;
            n /= 10;
        } while (n > 0);
        return out;
    };
    int solutions = 0;
    do {
        bool ok = true;
        for (const auto &e : d.equations()) {
            const int a = mapped(e.first), b = mapped(e.second), r = mapped(e.result);
            if ((e.operation ? a - b : a + b) != r) {
                ok = false;
                break;
            }
        }
        solutions += ok;
    } while (std::next_permutation(p.begin(), p.end()));
    EXPECT_EQ(solutions, 1);
}

TEST(DigitDecodingRules, ResetMakes100SwapsFromTwoDrawsEach)
{
    SetSeed(31);
    std::array<int, 10> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 100; ++i) {
        const int a = RandomInt(10);
        const int b = RandomInt(10);
        std::swap(expected[std::size_t(a)], expected[std::size_t(b)]);
    }
    const std::uint32_t after = RandomState();
    const DigitDecoding d = fresh(31);
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(d.pictureOf(digit), expected[std::size_t(digit)]);
    EXPECT_EQ(RandomState(), after);
    EXPECT_TRUE(allCandidates(d));
    EXPECT_EQ(d.foundCount(), 0);
}

TEST(DigitDecodingRules, ARightPressFixesThePair)
{
    DigitDecoding d = fresh();
    const int digit = 4, row = d.pictureOf(4) + 1;
    ASSERT_EQ(d.press(digit, row), DigitDecoding::Press::Right);
    EXPECT_TRUE(d.isFound(digit));
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(d.isCandidate(row, j), j == digit);
    for (int k = 1; k <= 10; ++k)
        if (k != row) {
            EXPECT_FALSE(d.isCandidate(k, digit));
        }
    // Pressing it again changes nothing.
    EXPECT_EQ(d.press(digit, row), DigitDecoding::Press::Right);
    EXPECT_EQ(d.foundCount(), 1);
}

TEST(DigitDecodingRules, WrongPresses)
{
    DigitDecoding d = fresh();
    const int row = d.pictureOf(4) + 1; // digit 4's row
    struct Case {
        int j;
        int k;
        const char *what;
    };
    const Case cases[] = {
        {(4 + 1) % 10, row, "another digit in the row"},
        {4, row % 10 + 1, "the digit in another row"},
        {-1, row, "the food picture left of the digits"},
        {10, row, "right of the grid"},
        {4, 0, "above the first row"},
        {4, 11, "below the tenth row"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(d.press(c.j, c.k), DigitDecoding::Press::Wrong) << c.what;
    EXPECT_EQ(d.foundCount(), 0);
}

TEST(DigitDecodingRules, PressCellsFromMousePositions)
{
    struct Case {
        int x, y, j, k;
    };
    const Case cases[] = {
        {80, 22, 0, 1},    {119, 22, 0, 1},  {120, 22, 1, 1},  {479, 441, 9, 10}, {480, 441, 10, 10},
        {79, 22, -1, 1},   {20, 40, -2, 1},  {100, 21, 0, 0},  {100, 442, 0, 11}, {100, 441, 0, 10},
    };
    for (const Case &c : cases) {
        const QPoint cell = DecodingGeometry::cellAt(c.x, c.y);
        EXPECT_EQ(cell, QPoint(c.j, c.k)) << c.x << "," << c.y;
    }
}

// ---------------------------------------------------------------- window

namespace {
struct OpenDecoding {
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tfzahlenr> window = std::make_unique<Tfzahlenr>();
    ui::PaintBox *grid = nullptr;
    OpenDecoding()
    {
        testing_support::showAndWait(window.get());
        grid = window->findChild<ui::PaintBox *>("PaintBox2");
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(grid, button, {}, at); }
    const DigitDecoding &d() const { return window->decoding(); }
    QPoint rightDigit(int digit) const { return digitCentre(digit, d().pictureOf(digit) + 1); }
};

bool sameImage(const QImage &a, const QImage &b, QPoint at)
{
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (pixelAt(a, at.x() + x, at.y() + y) != ui::fromRgb(b.pixel(x, y)))
                return false;
    return true;
}
} // namespace

TEST(DecodingWindow, AfterOpeningEveryRowShowsAllDigitsAndTheSumsOnlyFood)
{
    OpenDecoding o;
    EXPECT_EQ(o.window->windowTitle(), QStringLiteral("Essen und Trinken"));
    EXPECT_TRUE(allCandidates(o.d()));
    const QImage grid = o.grid->render();
    for (int k = 1; k <= 10; ++k) {
        EXPECT_TRUE(sameImage(grid, ui::picture(14050 + k - 1), QPoint(20, 42 * k - 16))) << "food of row " << k;
        for (int j = 0; j < 10; ++j)
            EXPECT_TRUE(sameImage(grid, ui::picture(14040 + j), QPoint(80 + 40 * j, 42 * k - 20)));
    }
    // Sum 8 is 76 + 93 = 169: the 7 of the first operand at (40, 320).
    const QImage sums = o.window->findChild<ui::PaintBox *>("PaintBox1")->render();
    EXPECT_TRUE(sameImage(sums, ui::picture(14050 + o.d().pictureOf(7)), QPoint(40, 42 * 8 - 16)));
    EXPECT_TRUE(sameImage(sums, ui::picture(14050 + o.d().pictureOf(1)), QPoint(320, 42 * 8 - 16)));
}

TEST(DecodingWindow, ARightPressShowsTheDigitInTheSumsAndStrikesIt)
{
    OpenDecoding o;
    const int row = o.d().pictureOf(7) + 1;
    o.press(o.rightDigit(7));
    EXPECT_TRUE(o.messages.messages.isEmpty());
    EXPECT_TRUE(o.d().isFound(7));
    // The disc of 7 in place of the food, 4 px up and left: sum 4 is 7 + 7 = 14.
    const QImage sums = o.window->findChild<ui::PaintBox *>("PaintBox1")->render();
    EXPECT_TRUE(sameImage(sums, ui::picture(14047), QPoint(76, 42 * 4 - 20)));
    EXPECT_TRUE(sameImage(sums, ui::picture(14047), QPoint(216, 42 * 4 - 20)));
    const QImage grid = o.grid->render();
    for (int k = 1; k <= 10; ++k) {
        const QPoint at(80 + 40 * 7, 42 * k - 20);
        EXPECT_EQ(sameImage(grid, ui::picture(14047), at), k == row) << "row " << k;
        if (k != row) {
            EXPECT_EQ(pixelAt(grid, at.x() + 20, at.y() + 20), ui::clWhite);
        }
    }
}

TEST(DecodingWindow, WrongPressesShowTheMessageAndStartOver)
{
    struct Case {
        const char *what;
        std::function<QPoint(const OpenDecoding &)> where;
    };
    const Case cases[] = {
        {"a wrong digit", [](const OpenDecoding &o) { return digitCentre((o.d().digitOf(0) + 1) % 10, 1); }},
        {"a struck gap",
         [](const OpenDecoding &o) {
             // After 5 is found, digit 5 is a gap in every other row.
             const int row = o.d().pictureOf(5) + 1;
             return digitCentre(5, row % 10 + 1);
         }},
        {"the food picture", [](const OpenDecoding &) { return QPoint(36, 42 * 3); }},
        {"below the grid", [](const OpenDecoding &) { return QPoint(200, 460); }},
        {"right of the grid", [](const OpenDecoding &) { return QPoint(505, 100); }},
    };
    for (const Case &c : cases) {
        OpenDecoding o;
        o.press(o.rightDigit(5));
        ASSERT_TRUE(o.d().isFound(5));
        const std::uint32_t before = RandomState();
        o.press(c.where(o));
        EXPECT_TRUE(testing_support::announcedOnce(o.messages, kWrong)) << c.what;
        EXPECT_EQ(o.d().foundCount(), 0) << c.what;
        EXPECT_TRUE(allCandidates(o.d())) << c.what;
        EXPECT_NE(RandomState(), before) << c.what << ": a new assignment";
        EXPECT_TRUE(o.window->isVisible());
    }
}

TEST(DecodingWindow, RightAndMiddleButtonsDoNothing)
{
    OpenDecoding o;
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
        o.press(o.rightDigit(3), b);
        o.press(QPoint(200, 460), b);
    }
    EXPECT_TRUE(o.messages.messages.isEmpty());
    EXPECT_EQ(o.d().foundCount(), 0);
}

TEST(DecodingWindow, ResetDiscardsProgress)
{
    OpenDecoding o;
    o.press(o.rightDigit(2));
    o.press(o.rightDigit(9));
    ASSERT_EQ(o.d().foundCount(), 2);
    QTest::mouseClick(o.window->findChild<QPushButton *>("b_beispiele"), Qt::LeftButton);
    EXPECT_EQ(o.d().foundCount(), 0);
    EXPECT_TRUE(allCandidates(o.d()));
    EXPECT_TRUE(o.messages.messages.isEmpty());
}

TEST(DecodingWindow, TheFullSolutionClickedThroughWins)
{
    SolvedDoors[18] = 0;
    OpenDecoding o;
    for (int digit : {3, 1, 4, 0, 5, 9, 2, 6, 8}) {
        o.press(o.rightDigit(digit));
        EXPECT_TRUE(o.messages.messages.isEmpty());
    }
    // The last row shows one digit, which still has to be clicked.
    const int lastRow = o.d().pictureOf(7) + 1;
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(o.d().isCandidate(lastRow, j), j == 7);
    EXPECT_FALSE(IsDoorSolved(19));
    o.press(o.rightDigit(7));
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kZahlenSolved));
    EXPECT_TRUE(IsDoorSolved(19));
    EXPECT_FALSE(o.window->isVisible());
}

// ---------------------------------------------------------------- screen reader

namespace {
// The answer grid's rows, without the digits they offer to press.
QList<accessible_reading::ReadPart> rowsOf(QWidget *grid)
{
    QList<accessible_reading::ReadPart> rows;
    for (const accessible_reading::ReadPart &p : accessible_reading::partsOf(grid))
        if (!p.name.contains(QLatin1Char(':')))
            rows << p;
    return rows;
}
} // namespace

namespace {
// The foods of pictures 14050..14059, as a screen reader says them.
const char *const kFoods[10] = {"Hamburger", "Kirschen", "Eistüte", "Banane", "Hotdog",
                                "Sandwich",  "Käse",     "Möhre",   "Wein",   "Bierkrug"};
QString food(int picture) { return QString::fromUtf8(kFoods[picture]); }
} // namespace

TEST(DecodingWindow, AScreenReaderReadsTheRowsOfTheAnswerGrid)
{
    using namespace accessible_reading;
    OpenDecoding o;
    EXPECT_EQ(nameOf(o.grid), QStringLiteral("Lösung"));
    EXPECT_EQ(nameOf(o.window->findChild<QPlainTextEdit *>("beschreibung")), QStringLiteral("Spielregeln"));
    QList<ReadPart> rows = rowsOf(o.grid);
    ASSERT_EQ(rows.size(), 10);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(rows[k - 1].name, QStringLiteral("Zeile %1, %2").arg(k).arg(food(k - 1)));
        EXPECT_EQ(rows[k - 1].value, QStringLiteral("0 1 2 3 4 5 6 7 8 9"));
        // The row is found where its food stands, each digit where it is pressed.
        EXPECT_EQ(partAt(o.grid, QPoint(36, 42 * k)), rows[k - 1].name);
        EXPECT_EQ(partAt(o.grid, digitCentre(4, k)), rows[k - 1].name + QStringLiteral(": 4"));
    }
    // The right digit for 7's food: that row offers 7 alone, the others all but 7.
    const int row = o.d().pictureOf(7) + 1;
    o.press(o.rightDigit(7));
    rows = rowsOf(o.grid);
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(rows[k - 1].value, k == row ? QStringLiteral("7") : QStringLiteral("0 1 2 3 4 5 6 8 9")) << k;
}

// A screen reader plays the door: it presses the digit a row still offers,
// as the mouse clicks it; a found row offers nothing more to press.
TEST(DecodingWindow, AScreenReaderPressesTheDigitsARowOffers)
{
    using namespace accessible_reading;
    OpenDecoding o;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(o.grid);
    auto pressNamed = [&](const QString &name) {
        for (int i = 0; i < grid->childCount(); ++i)
            if (grid->child(i)->text(QAccessible::Name) == name) {
                grid->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                return true;
            }
        return false;
    };
    auto rowName = [&](int digit) {
        const int k = o.d().pictureOf(digit) + 1;
        return QStringLiteral("Zeile %1, %2").arg(k).arg(food(k - 1));
    };
    EXPECT_EQ(partsOf(o.grid).size(), 10 + 100);
    ASSERT_TRUE(pressNamed(rowName(7) + QStringLiteral(": 7")));
    EXPECT_TRUE(o.messages.messages.isEmpty());
    EXPECT_TRUE(o.d().isFound(7));
    EXPECT_FALSE(pressNamed(rowName(7) + QStringLiteral(": 7"))) << "a found row offers no digit";
    // Every digit found by presses alone wins the door.
    for (int digit = 0; digit < 10; ++digit) {
        if (digit != 7) {
            ASSERT_TRUE(pressNamed(rowName(digit) + QStringLiteral(": ") + QString::number(digit))) << digit;
        }
    }
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kZahlenSolved));
    EXPECT_TRUE(IsDoorSolved(19));
}

TEST(DecodingWindow, AScreenReaderReadsTheSumsWithFoodsAndFoundDigits)
{
    using namespace accessible_reading;
    OpenDecoding o;
    auto *sums = o.window->findChild<ui::PaintBox *>("PaintBox1");
    EXPECT_EQ(nameOf(sums), QStringLiteral("Gleichungen"));
    auto f = [&o](int digit) { return food(o.d().pictureOf(digit)); };
    QList<ReadPart> parts = partsOf(sums);
    ASSERT_EQ(parts.size(), 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(parts[i - 1].name, QStringLiteral("Gleichung %1").arg(i));
    // Sum 1 is 15 - 15 = 0, sum 4 is 7 + 7 = 14, sum 8 is 76 + 93 = 169.
    EXPECT_EQ(parts[0].value, QStringLiteral("%1 %2 minus %1 %2 gleich %3").arg(f(1), f(5), f(0)));
    EXPECT_EQ(parts[3].value, QStringLiteral("%1 plus %1 gleich %2 %3").arg(f(7), f(1), f(4)));
    EXPECT_EQ(parts[7].value, QStringLiteral("%1 %2 plus %3 %4 gleich %5 %2 %3").arg(f(7), f(6), f(9), f(3), f(1)));
    // A found digit is read as itself.
    o.press(o.rightDigit(7));
    parts = partsOf(sums);
    EXPECT_EQ(parts[3].value, QStringLiteral("7 plus 7 gleich %1 %2").arg(f(1), f(4)));
    EXPECT_EQ(parts[7].value, QStringLiteral("7 %1 plus %2 %3 gleich %4 %1 %2").arg(f(6), f(9), f(3), f(1)));
}

// ---------------------------------------------------------------- keyboard

namespace {
} // namespace

// From the opening to the verdict with keys alone: a wrong digit key starts
// over as a wrong click does; then each row's digit key, the cursor going on
// by itself after each right one to the next row still to decode (wrapping
// to the top), Enter on one row's digit and Space on the last.
TEST(DecodingWindow, TheKeyboardAloneFindsEveryDigitAndWins)
{
    SolvedDoors[18] = 0;
    OpenDecoding o;
    ui::BoardCursor *cursor = o.window->cursor();
    EXPECT_EQ(QApplication::focusWidget(), o.grid);

    // A wrong digit in the first row (the cursor's row before it shows).
    const int wrong = (o.d().digitOf(0) + 1) % 10;
    key(Qt::Key_0 + wrong);
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kWrong));
    EXPECT_EQ(QPoint(cursor->column(), cursor->row()), QPoint(wrong + 1, 1));
    EXPECT_EQ(o.d().foundCount(), 0);
    o.messages.messages.clear();

    // Row 3 first, by the arrows; then rows 4 to 10 and, wrapped round, row 1,
    // each by its digit key alone (the keypad's digits count as well).
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    ASSERT_EQ(cursor->row(), 3);
    const QList<int> order = {3, 4, 5, 6, 7, 8, 9, 10, 1};
    for (qsizetype i = 0; i < order.size(); ++i) {
        const int k = order[i];
        ASSERT_EQ(cursor->row(), k);
        const int digit = o.d().digitOf(k - 1);
        if (k == 6) {
            // Enter presses the cursor's digit as a right press by key too.
            while (cursor->column() != digit + 1)
                key(cursor->column() < digit + 1 ? Qt::Key_Right : Qt::Key_Left);
            key(Qt::Key_Return);
        } else {
            key(Qt::Key_0 + digit, k % 2 ? Qt::NoModifier : Qt::KeypadModifier);
        }
        ASSERT_TRUE(o.messages.messages.isEmpty()) << k;
        ASSERT_TRUE(o.d().isFound(digit)) << k;
        EXPECT_EQ(cursor->column(), digit + 1);
        EXPECT_EQ(cursor->row(), i + 1 < order.size() ? order[i + 1] : 2) << "after row " << k;
    }
    // Row 2 offers one digit: the arrows go there and Space presses it.
    const int last = o.d().digitOf(1);
    while (cursor->column() != last + 1)
        key(cursor->column() < last + 1 ? Qt::Key_Right : Qt::Key_Left);
    EXPECT_FALSE(IsDoorSolved(19));
    key(Qt::Key_Space);
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kZahlenSolved));
    EXPECT_TRUE(IsDoorSolved(19));
    EXPECT_FALSE(o.window->isVisible());
}

// A player who reads the next picture and types its digit decodes it: the
// digit does not land on the gap it left in the row just found.
TEST(DecodingWindow, TheNextPicturesDigitTypedAtOnceIsRight)
{
    OpenDecoding o;
    key(Qt::Key_0 + o.d().digitOf(0));
    key(Qt::Key_0 + o.d().digitOf(1));
    key(Qt::Key_0 + o.d().digitOf(2));
    EXPECT_TRUE(o.messages.messages.isEmpty());
    EXPECT_EQ(o.d().foundCount(), 3);
    EXPECT_EQ(o.window->cursor()->row(), 4);
    // A mouse press leaves the cursor where the rules put it: it goes.
    o.press(o.rightDigit(o.d().digitOf(3)));
    EXPECT_EQ(o.d().foundCount(), 4);
    EXPECT_FALSE(o.window->cursor()->isShown());
}

// The part under the cursor is the digit the row offers, or the row itself
// where the digit is struck or the row is found.
TEST(DecodingWindow, AScreenReaderHearsTheDigitUnderTheCursor)
{
    OpenDecoding o;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(o.grid);
    ASSERT_NE(grid, nullptr);
    auto heard = [&] {
        QAccessibleInterface *part = grid->focusChild();
        return part ? part->text(QAccessible::Name) : QString();
    };
    auto rowName = [&](int k) { return QStringLiteral("Zeile %1, %2").arg(k).arg(food(k - 1)); };
    EXPECT_EQ(heard(), QString()) << "no cursor yet";
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    EXPECT_EQ(heard(), rowName(2) + QStringLiteral(": 1"));

    // Found in row 2: the cursor goes on to row 3, where the digit is a gap
    // and the row is heard; row 2 is heard on its digit too, and in row 3
    // the digit's neighbour is offered.
    const int digit = o.d().digitOf(1);
    key(Qt::Key_0 + digit);
    ASSERT_TRUE(o.d().isFound(digit));
    EXPECT_EQ(o.window->cursor()->row(), 3) << "on to the next row by itself";
    EXPECT_EQ(heard(), rowName(3));
    key(Qt::Key_Up);
    EXPECT_EQ(heard(), rowName(2));
    key(Qt::Key_Down);
    EXPECT_EQ(heard(), rowName(3));
    key(digit < 9 ? Qt::Key_Right : Qt::Key_Left);
    const int neighbour = digit < 9 ? digit + 1 : digit - 1;
    EXPECT_EQ(heard(), rowName(3) + QStringLiteral(": %1").arg(neighbour));
    EXPECT_TRUE(o.messages.messages.isEmpty());
}

// A player who cannot see the sums hears them: in the window's story, read
// when it opens and again when it comes back from the message of a wrong
// press (with the new pictures), and whenever G is pressed.
TEST(DecodingWindow, ABlindPlayerHearsTheSumsAtTheOpeningByGAndAfterAWrongPress)
{
    QStringList heard;
    const ui::AnnouncementHandler before =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    OpenDecoding o;
    auto f = [&o](int digit) { return food(o.d().pictureOf(digit)); };
    // Sum 1 is 15 - 15 = 0, sum 10 is 5 + 50 = 55.
    auto sums = [&] {
        return QStringLiteral("Gleichung 1: %1 %2 minus %1 %2 gleich %3.").arg(f(1), f(5), f(0));
    };
    const QString story = o.window->accessibleDescription();
    EXPECT_TRUE(story.startsWith(QStringLiteral("Zum Weihnachtsfest wird auch viel gegessen"))) << story.toStdString();
    EXPECT_TRUE(story.contains(QStringLiteral("zu lösen. Taste G liest die Gleichungen vor: ") + sums()))
        << story.toStdString();
    EXPECT_TRUE(story.endsWith(QStringLiteral("Gleichung 10: %1 plus %1 %2 gleich %1 %1.").arg(f(5), f(0))))
        << story.toStdString();

    key(Qt::Key_G);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith(sums())) << heard[0].toStdString();
    EXPECT_TRUE(story.endsWith(heard[0]));
    EXPECT_TRUE(o.messages.messages.isEmpty());

    // A right press: its digit stands in the story's sums.
    o.press(o.rightDigit(5));
    EXPECT_TRUE(o.window->accessibleDescription().contains(
        QStringLiteral("Gleichung 1: %1 5 minus %1 5 gleich %2.").arg(f(1), f(0))));

    // A wrong press starts over with new pictures, which the story tells.
    for (std::uint32_t seed = 1; seed < 50; ++seed) {
        const QString old = sums();
        SetSeed(seed);
        o.press(digitCentre((o.d().digitOf(0) + 1) % 10, 1));
        ASSERT_TRUE(testing_support::announcedOnce(o.messages, kWrong));
        o.messages.messages.clear();
        if (sums() != old)
            break;
    }
    EXPECT_TRUE(o.window->accessibleDescription().contains(sums())) << o.window->accessibleDescription().toStdString();
    heard.clear();
    key(Qt::Key_G);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].startsWith(sums()));
    ui::setAnnouncementHandler(before);
}
