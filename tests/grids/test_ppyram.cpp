// Number pyramid: the task search and the values driven directly, the window
// through typing and clicks.
#include "grids/ppyram.h"

#include "accessible_reading.h"
#include "app/random.h"
#include "app/uergebnis.h"
#include "testsupport.h"
#include "ui/alignedit.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using testing_support::pixelAt;
using Mask = NumberPyramid::Mask;

namespace {

const QString kSolved = QStringLiteral("Gratulation! Die Pyramide ist vollständig ausgefüllt.");

// The cells of a mask as a list, for messages.
std::string cellsOf(const Mask &m)
{
    std::string s;
    for (int i = 0; i < NumberPyramid::kCells; ++i)
        if (m[std::size_t(i)])
            s += std::to_string(i) + " ";
    return s;
}

Mask maskWith(std::initializer_list<int> cells)
{
    Mask m{};
    for (int c : cells)
        m[std::size_t(c)] = 1;
    return m;
}

bool hasCompleteTriangle(const Mask &m)
{
    for (const auto &t : NumberPyramid::triangles())
        if (m[std::size_t(t.parent)] && m[std::size_t(t.left)] && m[std::size_t(t.right)])
            return true;
    return false;
}

// Deduces the values of all cells from the shown ones by two-of-three steps
// and checks them; false when a cell stays unknown.
bool deducible(const NumberPyramid &p)
{
    std::array<bool, 21> known{};
    std::array<int, 21> v{};
    for (int i = 0; i < 21; ++i)
        if (p.isGiven(i)) {
            known[std::size_t(i)] = true;
            v[std::size_t(i)] = p.value(i);
        }
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto &t : NumberPyramid::triangles()) {
            const auto a = std::size_t(t.parent), b = std::size_t(t.left), c = std::size_t(t.right);
            if (known[a] + known[b] + known[c] != 2)
                continue;
            if (!known[a])
                v[a] = v[b] + v[c];
            else if (!known[b])
                v[b] = v[a] - v[c];
            else
                v[c] = v[a] - v[b];
            known[a] = known[b] = known[c] = true;
            changed = true;
        }
    }
    for (int i = 0; i < 21; ++i)
        if (!known[std::size_t(i)] || v[std::size_t(i)] != p.value(i))
            return false;
    return true;
}

ui::TAlignEdit *field(QWidget *w, int cell) { return w->findChild<ui::TAlignEdit *>(QStringLiteral("ce%1").arg(cell)); }

// A clock time whose seed makes the first task's search take at least
// `attempts` steps, so that it lets pending events run on the way.
QTime slowSeedTime(int attempts)
{
    for (int ms = 0;; ++ms) {
        SetSeed(std::uint32_t(ms));
        if (NumberPyramid::searchFrom(std::uint32_t(RandomInt(NumberPyramid::kStartRange))).attempts >= attempts)
            return QTime::fromMSecsSinceStartOfDay(ms);
    }
}

// Whether a mask succeeds, worked out the slow way: no complete triangle,
// and the two-of-three steps make every cell known.
bool succeedsByHand(const Mask &m)
{
    if (hasCompleteTriangle(m))
        return false;
    NumberPyramid p;
    p.setBottomRow({1, -2, 3, 5, -8, 13});
    p.setMask(m);
    return deducible(p);
}

} // namespace

// ---------------------------------------------------------------- rules

TEST(NumberPyramidRules, TrianglesAreParentAndTheTwoCellsBelow)
{
    const int expected[15][3] = {{0, 1, 2},    {1, 3, 4},    {2, 4, 5},    {3, 6, 7},    {4, 7, 8},
                                 {5, 8, 9},    {6, 10, 11},  {7, 11, 12},  {8, 12, 13},  {9, 13, 14},
                                 {10, 15, 16}, {11, 16, 17}, {12, 17, 18}, {13, 18, 19}, {14, 19, 20}};
    for (int i = 0; i < 15; ++i) {
        const auto &t = NumberPyramid::triangles()[std::size_t(i)];
        EXPECT_EQ(t.parent, expected[i][0]);
        EXPECT_EQ(t.left, expected[i][1]);
        EXPECT_EQ(t.right, expected[i][2]);
    }
}

TEST(NumberPyramidRules, RowsAndLayoutMultipliers)
{
    const int m[21] = {-1, -2, 0, -3, -1, 1, -4, -2, 0, 2, -5, -3, -1, 1, 3, -6, -4, -2, 0, 2, 4};
    const int row[21] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6};
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(NumberPyramid::multiplier(i), m[i]) << "cell " << i;
        EXPECT_EQ(NumberPyramid::rowOf(i), row[i]) << "cell " << i;
    }
}

TEST(NumberPyramidRules, WhichMasksSucceed)
{
    struct Case {
        Mask mask;
        bool succeeds;
        const char *why;
    };
    const Case cases[] = {
        {maskWith({15, 16, 17, 18, 19, 20}), true, "the bottom row"},
        {maskWith({0, 1, 3, 6, 10, 15}), true, "the left edge"},
        {maskWith({0, 2, 5, 9, 14, 20}), true, "the right edge"},
        {maskWith({0, 1, 2, 15, 16, 17}), false, "a complete triangle at the top"},
        {maskWith({15, 16, 17, 18, 19, 20, 14}), false, "the bottom row and a parent of two of it"},
        {maskWith({15, 16, 17, 18, 19}), false, "five cells are too few"},
        {maskWith({}), false, "nothing shown"},
        {maskWith({0, 1, 3, 10, 12, 15}), false, "a gap that no step closes"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NumberPyramid::succeeds(c.mask), c.succeeds) << c.why << ": " << cellsOf(c.mask);
}

TEST(NumberPyramidRules, AddOneCarriesIntoTheSpareByte)
{
    Mask m = NumberPyramid::maskOf(0b1011);
    NumberPyramid::addOne(m);
    EXPECT_EQ(m, NumberPyramid::maskOf(0b1100));
    Mask full = NumberPyramid::maskOf((1u << 21) - 1);
    NumberPyramid::addOne(full);
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(full[std::size_t(i)], 0);
    EXPECT_EQ(full[21], 1);
}

TEST(NumberPyramidRules, SearchFromTheWorstStartEnds)
{
    // j = 0 is the reachable start farthest from a succeeding mask: the left edge.
    int yields = 0;
    const auto s = NumberPyramid::searchFrom(0, [&yields] {
        ++yields;
        return true;
    });
    EXPECT_TRUE(s.found);
    EXPECT_FALSE(s.stopped);
    EXPECT_EQ(s.attempts, 33867);
    EXPECT_EQ(s.mask, maskWith({0, 1, 3, 6, 10, 15}));
    EXPECT_EQ(yields, 3);
}

TEST(NumberPyramidRules, TheFirstMaskTriedIsOneAboveTheStart)
{
    // The bottom row is 2064384 = 0b111111 << 15; from one below it, one attempt.
    const auto s = NumberPyramid::searchFrom(2064383);
    EXPECT_EQ(s.attempts, 1);
    EXPECT_EQ(s.mask, maskWith({15, 16, 17, 18, 19, 20}));
    // From a succeeding mask itself the search goes on to the next one.
    const auto next = NumberPyramid::searchFrom(2064384);
    EXPECT_EQ(next.mask, NumberPyramid::maskOf(2064385));
}

// The search passes over runs of masks that fail for certain in one step.
// Walking from each succeeding mask to the next through the whole table, it
// must stop at every mask that succeeds, after as many attempts as trying
// every mask in turn takes.
TEST(NumberPyramidRules, TheSearchStopsAtEverySucceedingMaskOfTheTable)
{
    constexpr std::uint32_t kMasks = 1u << NumberPyramid::kCells;
    std::vector<std::uint32_t> succeeding;
    for (std::uint32_t j = 0; j < kMasks; ++j)
        if (succeedsByHand(NumberPyramid::maskOf(j)))
            succeeding.push_back(j);
    ASSERT_EQ(succeeding.size(), 335890u);
    std::uint32_t from = 0;
    for (std::size_t i = 0; i <= succeeding.size(); ++i) {
        // After the last one the search carries into the spare byte and
        // finds the first one again.
        const std::uint32_t next = i < succeeding.size() ? succeeding[i] : succeeding[0] + kMasks;
        const auto s = NumberPyramid::searchFrom(from);
        ASSERT_TRUE(s.found) << "from " << from;
        Mask want = NumberPyramid::maskOf(next % kMasks);
        want[NumberPyramid::kCells] = std::uint8_t(next / kMasks);
        ASSERT_EQ(s.mask, want) << "from " << from;
        ASSERT_EQ(s.attempts, int(next - from)) << "from " << from;
        from = next % kMasks;
    }
}

// Where the callback stops the search, or is called on the way, the search
// must be where trying every mask in turn is at that moment.
TEST(NumberPyramidRules, TheCallbackSeesTheSearchWhereTryingEveryMaskIs)
{
    struct Result {
        Mask mask;
        int attempts, yields;
        bool found, stopped;
    };
    const auto oneByOne = [](std::uint32_t j, int stopAt) {
        Result r{NumberPyramid::maskOf(j), 0, 0, false, false};
        bool ok = false;
        while (r.attempts < NumberPyramid::kMaxAttempts) {
            NumberPyramid::addOne(r.mask);
            ok = succeedsByHand(r.mask);
            ++r.attempts;
            if (r.attempts % NumberPyramid::kYieldEvery == 0 && ++r.yields == stopAt) {
                r.stopped = true;
                break;
            }
            if (ok)
                break;
        }
        r.found = ok && !r.stopped;
        return r;
    };
    const auto search = [](std::uint32_t j, int stopAt) {
        int yields = 0;
        const auto s = NumberPyramid::searchFrom(j, [&] { return ++yields != stopAt; });
        return Result{s.mask, s.attempts, yields, s.found, s.stopped};
    };
    // The two longest runs, run through and stopped at the first, the third
    // and (from 2,065,350, whose run calls it six times) the sixth callback.
    const std::pair<std::uint32_t, int> starts[] = {{0, 0}, {0, 1}, {0, 3}, {2065350, 0}, {2065350, 6}};
    for (const auto &[j, stopAt] : starts) {
        const Result want = oneByOne(j, stopAt), got = search(j, stopAt);
        EXPECT_EQ(got.mask, want.mask) << "from " << j << ", stop at " << stopAt;
        EXPECT_EQ(got.attempts, want.attempts) << "from " << j << ", stop at " << stopAt;
        EXPECT_EQ(got.yields, want.yields) << "from " << j << ", stop at " << stopAt;
        EXPECT_EQ(got.found, want.found) << "from " << j << ", stop at " << stopAt;
        EXPECT_EQ(got.stopped, want.stopped) << "from " << j << ", stop at " << stopAt;
    }
}

TEST(NumberPyramidRules, TheCallbackCanStopTheSearch)
{
    NumberPyramid p;
    p.setBottomRow({1, 2, 3, 4, 5, 6});
    SetSeed(0);
    // Find a seed whose search needs more than one yield.
    std::uint32_t seed = 0;
    for (;; ++seed) {
        SetSeed(seed);
        if (NumberPyramid::searchFrom(std::uint32_t(RandomInt(NumberPyramid::kStartRange))).attempts > 10000)
            break;
    }
    SetSeed(seed);
    int yields = 0;
    EXPECT_FALSE(p.newTask([&yields] {
        ++yields;
        return false;
    }));
    EXPECT_EQ(yields, 1);
    EXPECT_EQ(p.lastAttempts(), 10000);
    EXPECT_EQ(p.value(20), 6); // the task is left as it was
}

TEST(NumberPyramidRules, EveryNewTaskIsDeducibleWithNoCompleteTriangle)
{
    NumberPyramid p;
    for (std::uint32_t seed = 0; seed < 3000; seed += 7) {
        SetSeed(seed * 2654435761u);
        ASSERT_TRUE(p.newTask());
        EXPECT_TRUE(NumberPyramid::succeeds(p.mask()));
        EXPECT_FALSE(hasCompleteTriangle(p.mask())) << cellsOf(p.mask());
        EXPECT_TRUE(deducible(p)) << "seed " << seed << ": " << cellsOf(p.mask());
        for (int i = 15; i <= 20; ++i) {
            EXPECT_GE(p.value(i), -20);
            EXPECT_LE(p.value(i), 19);
        }
        for (const auto &t : NumberPyramid::triangles())
            EXPECT_EQ(p.value(t.parent), p.value(t.left) + p.value(t.right));
        EXPECT_GE(p.value(0), -640);
        EXPECT_LE(p.value(0), 608);
    }
}

TEST(NumberPyramidRules, ATaskDrawsTheStartThenSixBottomValues)
{
    SetSeed(77);
    const int j = RandomInt(1780000);
    int bottom[6];
    for (int &b : bottom)
        b = RandomInt(40) - 20;
    const std::uint32_t after = RandomState();

    SetSeed(77);
    NumberPyramid p;
    ASSERT_TRUE(p.newTask());
    EXPECT_EQ(p.mask(), NumberPyramid::searchFrom(std::uint32_t(j)).mask);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.value(15 + i), bottom[i]);
    EXPECT_EQ(RandomState(), after);
}

TEST(NumberPyramidRules, OnlyTheExactDecimalTextCounts)
{
    NumberPyramid p;
    p.setBottomRow({-20, 0, 7, 19, -3, 5});
    QStringList right;
    for (int i = 0; i < 21; ++i)
        right << p.text(i);
    ASSERT_TRUE(p.isSolvedBy(right));
    EXPECT_EQ(p.text(15), QStringLiteral("-20"));

    struct Case {
        int cell;
        const char *text;
    };
    // Cell 17 holds 7, cell 16 holds 0, cell 15 holds -20.
    const Case wrong[] = {{17, "07"}, {17, "+7"}, {17, " 7"}, {17, "7 "}, {17, "7.0"}, {16, "-0"},
                          {16, "00"}, {15, "- 20"}, {15, "−20"}, {15, "20"}, {17, ""}};
    for (const Case &c : wrong) {
        QStringList texts = right;
        texts[c.cell] = QString::fromUtf8(c.text);
        EXPECT_FALSE(p.isSolvedBy(texts)) << "\"" << c.text << "\"";
    }
}

// ---------------------------------------------------------------- window

namespace {
struct OpenPyramid {
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tpyram> window = std::make_unique<Tpyram>();
    OpenPyramid() { testing_support::showAndWait(window.get()); }

    // Replaces a field's text in one change, as a paste does.
    void paste(int cell, const QString &text)
    {
        ui::TAlignEdit *f = field(window.get(), cell);
        f->setFocus();
        f->selectAll();
        f->insert(text);
    }
    void type(int cell, const QString &text)
    {
        ui::TAlignEdit *f = field(window.get(), cell);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    QList<int> hiddenCells() const
    {
        QList<int> cells;
        for (int i = 0; i < 21; ++i)
            if (!window->pyramid().isGiven(i))
                cells << i;
        return cells;
    }
};
} // namespace

TEST(PyramidWindow, FieldsStandWhereTheLayoutPutsThem)
{
    OpenPyramid o;
    const int left[21] = {454, 371, 537, 288, 454, 620, 205, 371, 537, 703, 122,
                          288, 454, 620, 786, 39,  205, 371, 537, 703, 869};
    const int top[21] = {44,  88,  88,  132, 132, 132, 176, 176, 176, 176, 220,
                         220, 220, 220, 220, 264, 264, 264, 264, 264, 264};
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(field(o.window.get(), i)->geometry(), QRect(left[i], top[i], 136, 33)) << "ce" << i;
    EXPECT_EQ(o.window->findChild<ui::PaintBox *>("PB1")->geometry(), QRect(0, 0, 1045, 352));
    EXPECT_EQ(o.window->findChild<QPushButton *>("D1")->geometry(), QRect(24, 16, 137, 25));
    EXPECT_EQ(o.window->windowTitle(), QStringLiteral("Zahlenpyramide"));
}

TEST(PyramidWindow, AScreenReaderNamesEveryFieldByItsRowAndPlace)
{
    using accessible_reading::nameOf;
    OpenPyramid o;
    // Rows from the top, fields from the left; row r holds r fields.
    const char *const names[21] = {
        "Zeile 1, Feld 1", "Zeile 2, Feld 1", "Zeile 2, Feld 2", "Zeile 3, Feld 1", "Zeile 3, Feld 2",
        "Zeile 3, Feld 3", "Zeile 4, Feld 1", "Zeile 4, Feld 2", "Zeile 4, Feld 3", "Zeile 4, Feld 4",
        "Zeile 5, Feld 1", "Zeile 5, Feld 2", "Zeile 5, Feld 3", "Zeile 5, Feld 4", "Zeile 5, Feld 5",
        "Zeile 6, Feld 1", "Zeile 6, Feld 2", "Zeile 6, Feld 3", "Zeile 6, Feld 4", "Zeile 6, Feld 5",
        "Zeile 6, Feld 6",
    };
    for (int i = 0; i < 21; ++i) {
        ui::TAlignEdit *f = field(o.window.get(), i);
        EXPECT_EQ(nameOf(f), QString::fromLatin1(names[i])) << "ce" << i;
        // The field of that name stands where it says: its row's fields left to right.
        if (i > 0 && names[i][6] == names[i - 1][6]) {
            EXPECT_GT(f->x(), field(o.window.get(), i - 1)->x()) << "ce" << i;
        }
    }
    EXPECT_EQ(nameOf(o.window->findChild<ui::PaintBox *>("PB1")), QStringLiteral("Zahlenpyramide"));
    EXPECT_EQ(nameOf(o.window->findChild<QPushButton *>("D1")), QStringLiteral("Neue Aufgabe"));
}

// The given numbers, which Tab passes by, are what the window tells a screen
// reader beside its labels when it opens; the task is a label the reader
// reads by itself, and is not heard twice.
TEST(PyramidWindow, TheWindowTellsTheGivenNumbersAndNotTheTaskAgain)
{
    OpenPyramid o;
    QStringList givens;
    for (int i = 0; i < 21; ++i)
        if (o.window->pyramid().isGiven(i))
            givens << accessible_reading::nameOf(field(o.window.get(), i)) + QStringLiteral(": ") +
                          field(o.window.get(), i)->text();
    ASSERT_FALSE(givens.isEmpty());
    EXPECT_EQ(o.window->accessibleDescription(),
              QStringLiteral("Vorgegeben: ") + givens.join(QStringLiteral("; ")) + QLatin1Char('.'));
    bool taskShown = false;
    for (QLabel *label : o.window->findChildren<QLabel *>())
        taskShown = taskShown || (label->isVisible() && label->text().startsWith(QStringLiteral("Die Weihnachtsmannhelfer")));
    EXPECT_TRUE(taskShown);
}

TEST(PyramidWindow, ShownFieldsAreNavyAndReadOnlyTheOthersTakeTabAndFocus)
{
    OpenPyramid o;
    int lastEditable = -1;
    for (int i = 0; i < 21; ++i) {
        ui::TAlignEdit *f = field(o.window.get(), i);
        const bool shown = o.window->pyramid().isGiven(i);
        EXPECT_EQ(f->isReadOnly(), shown);
        EXPECT_EQ(f->tabStop(), !shown);
        EXPECT_EQ(f->border(), shown ? ui::TAlignEdit::Border::None : ui::TAlignEdit::Border::Single);
        EXPECT_EQ(f->text(), shown ? QString::number(o.window->pyramid().value(i)) : QString());
        EXPECT_EQ(ui::fromQColor(f->palette().color(QPalette::Text)), shown ? ui::clNavy : ui::clBlack);
        if (!shown)
            lastEditable = i;
    }
    ASSERT_GE(lastEditable, 0);
    EXPECT_TRUE(field(o.window.get(), lastEditable)->hasFocus());
    // Tab walks the editable fields in cell order and passes the shown ones by.
    const QList<int> hidden = o.hiddenCells();
    field(o.window.get(), hidden.first())->setFocus();
    for (int n = 1; n < hidden.size(); ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), field(o.window.get(), hidden[n]));
    }
}

TEST(PyramidWindow, WoodPlusSignsAndFrames)
{
    OpenPyramid o;
    const QImage img = testing_support::grab(o.window.get());
    // Wood between the fields, pale and brownish.
    const QColor wood = ui::toQColor(pixelAt(img, 10, 10));
    EXPECT_GT(wood.red(), wood.blue() + 30);
    EXPECT_GT(wood.lightness(), 150);
    // The "+" between cells 15 and 16 is centred at (39 + 136 + 15, 264): dark ink there.
    int ink = 0;
    for (int y = 256; y <= 272; ++y)
        for (int x = 184; x <= 196; ++x)
            if (ui::toQColor(pixelAt(img, x, y)).lightness() < 60)
                ++ink;
    EXPECT_GT(ink, 10);
    // Frames: black beside every field's right edge, one pixel out.
    for (int i = 0; i < 21; ++i) {
        const QRect r = field(o.window.get(), i)->geometry();
        EXPECT_EQ(pixelAt(img, r.left() + r.width(), r.top() + 16), ui::clBlack) << "ce" << i;
        EXPECT_EQ(pixelAt(img, r.left() + 60, r.top() + r.height()), ui::clBlack) << "ce" << i;
        if (o.window->pyramid().isGiven(i)) {
            EXPECT_EQ(pixelAt(img, r.left() - 1, r.top() + 16), ui::clBlack) << "ce" << i;
        }
    }
}

TEST(PyramidWindow, FillingTheLastFieldWinsAtOnce)
{
    SolvedDoors[11] = 0;
    OpenPyramid o;
    const QList<int> hidden = o.hiddenCells();
    for (int n = 0; n < hidden.size(); ++n) {
        EXPECT_TRUE(o.messages.messages.isEmpty());
        o.type(hidden[n], o.window->pyramid().text(hidden[n]));
    }
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kSolved));
    EXPECT_TRUE(IsDoorSolved(12));
    EXPECT_FALSE(o.window->isVisible());
}

TEST(PyramidWindow, AnEntryWithALeadingZeroPlusOrBlankDoesNotCount)
{
    for (const char *form : {"0%1", "+%1", " %1", "%1 "}) {
        testing_support::MessageRecorder messages;
        OpenPyramid o;
        const QList<int> hidden = o.hiddenCells();
        // The last field gets a decorated form of its number; the others are right.
        for (int n = 0; n + 1 < hidden.size(); ++n)
            o.type(hidden[n], o.window->pyramid().text(hidden[n]));
        const int last = hidden.last();
        o.paste(last, QString::fromLatin1(form).arg(o.window->pyramid().value(last)));
        ASSERT_EQ(field(o.window.get(), last)->text(), QString::fromLatin1(form).arg(o.window->pyramid().value(last)));
        EXPECT_TRUE(o.messages.messages.isEmpty()) << form;
        EXPECT_TRUE(o.window->isVisible());
        o.type(last, o.window->pyramid().text(last));
        EXPECT_TRUE(testing_support::announcedOnce(o.messages, kSolved)) << form;
    }
}

TEST(PyramidWindow, EnterInAFieldKeepsTheEntries)
{
    OpenPyramid o;
    const QList<int> hidden = o.hiddenCells();
    o.type(hidden.first(), QStringLiteral("12"));
    const QString maskBefore = QString::fromStdString(cellsOf(o.window->pyramid().mask()));
    QTest::keyClick(field(o.window.get(), hidden.first()), Qt::Key_Return);
    QTest::keyClick(field(o.window.get(), hidden.first()), Qt::Key_Enter);
    EXPECT_EQ(field(o.window.get(), hidden.first())->text(), QStringLiteral("12"));
    EXPECT_EQ(QString::fromStdString(cellsOf(o.window->pyramid().mask())), maskBefore);
    EXPECT_TRUE(o.window->isVisible());
}

TEST(PyramidWindow, NewTaskEmptiesTheEntriesAndShowsANewTask)
{
    OpenPyramid o;
    const QList<int> hidden = o.hiddenCells();
    o.type(hidden.first(), QStringLiteral("5"));
    const std::uint32_t state = RandomState();
    QTest::mouseClick(o.window->findChild<QPushButton *>("D1"), Qt::LeftButton);
    EXPECT_NE(RandomState(), state);
    for (int i = 0; i < 21; ++i) {
        const bool shown = o.window->pyramid().isGiven(i);
        EXPECT_EQ(field(o.window.get(), i)->text(), shown ? o.window->pyramid().text(i) : QString());
    }
    EXPECT_TRUE(o.messages.messages.isEmpty());
}

TEST(PyramidWindow, ClicksAndTypingDuringTheSearchAreHarmless)
{
    testing_support::FakeClock clock;
    clock.utc = slowSeedTime(20000);
    SetSeed(std::uint32_t(clock.utc.msecsSinceStartOfDay()));
    const std::uint32_t j = std::uint32_t(RandomInt(NumberPyramid::kStartRange));
    const auto expected = NumberPyramid::searchFrom(j);

    testing_support::MessageRecorder messages;
    auto w = std::make_unique<Tpyram>();
    bool ranDuringSearch = false;
    // Queued before the window opens, so they run at the search's first yield.
    QTimer::singleShot(0, w.get(), [&] {
        ranDuringSearch = w->isBuildingTask();
        w->findChild<QPushButton *>("D1")->click();
        // Values not yet set are 0: all zeros must not count as a win.
        for (int i = 0; i < 21; ++i)
            field(w.get(), i)->setText(QStringLiteral("0"));
    });
    testing_support::showAndWait(w.get());
    EXPECT_TRUE(ranDuringSearch);
    EXPECT_FALSE(w->isBuildingTask());
    EXPECT_EQ(w->pyramid().lastAttempts(), expected.attempts);
    EXPECT_EQ(w->pyramid().mask(), expected.mask);
    EXPECT_TRUE(messages.messages.isEmpty());
    // The task's own fields, not the typed zeros.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(field(w.get(), i)->text(), w->pyramid().isGiven(i) ? w->pyramid().text(i) : QString());
}

TEST(PyramidWindow, ClosingDuringTheSearchEndsIt)
{
    testing_support::FakeClock clock;
    clock.utc = slowSeedTime(30000);
    testing_support::MessageRecorder messages;
    auto w = std::make_unique<Tpyram>();
    int yieldsSeen = 0;
    QTimer::singleShot(0, w.get(), [&] {
        ++yieldsSeen;
        w->close();
    });
    testing_support::showAndWait(w.get());
    EXPECT_EQ(yieldsSeen, 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isBuildingTask());
    EXPECT_EQ(w->pyramid().lastAttempts(), 10000); // stopped at the first yield
    EXPECT_TRUE(messages.messages.isEmpty());
    w.reset(); // and the window goes away safely
}

namespace {
// Counts the hide events a window gets while it is minimised.
struct MinimiseWatch : QObject {
    int hidesWhileMinimised = 0;
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        if (e->type() == QEvent::Hide && static_cast<QWidget *>(watched)->isMinimized())
            ++hidesWhileMinimised;
        return false;
    }
};
} // namespace

// A minimise hides the window, but it is no close: the search goes on and
// the window comes back with a whole task, on opening and on "Neue Aufgabe".
TEST(PyramidWindow, MinimisingDuringTheSearchLetsItFinish)
{
    const QTime slow = slowSeedTime(20000);
    for (const bool onOpening : {true, false}) {
        SCOPED_TRACE(onOpening ? "on opening" : "on Neue Aufgabe");
        testing_support::FakeClock clock;
        clock.utc = onOpening ? slow : QTime(12, 0);
        testing_support::MessageRecorder messages;
        auto w = std::make_unique<Tpyram>();
        MinimiseWatch watch;
        w->installEventFilter(&watch);
        if (!onOpening)
            testing_support::showAndWait(w.get());

        SetSeed(std::uint32_t(slow.msecsSinceStartOfDay()));
        const auto expected = NumberPyramid::searchFrom(std::uint32_t(RandomInt(NumberPyramid::kStartRange)));
        SetSeed(std::uint32_t(slow.msecsSinceStartOfDay()));
        ASSERT_GT(expected.attempts, NumberPyramid::kYieldEvery);

        bool minimisedWhileBuilding = false;
        bool restoredWhileBuilding = false;
        // Runs at the search's first yield; the restore at a later one.
        QTimer::singleShot(0, w.get(), [&] {
            minimisedWhileBuilding = w->isBuildingTask();
            w->showMinimized();
            QTimer::singleShot(0, w.get(), [&] {
                restoredWhileBuilding = w->isBuildingTask();
                w->showNormal();
            });
        });
        if (onOpening)
            testing_support::showAndWait(w.get());
        else
            w->findChild<QPushButton *>("D1")->click();
        QCoreApplication::processEvents();

        EXPECT_TRUE(minimisedWhileBuilding);
        EXPECT_TRUE(restoredWhileBuilding);
        EXPECT_GE(watch.hidesWhileMinimised, 1) << "the minimise must reach the window as a hide";
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isMinimized());
        EXPECT_FALSE(w->isBuildingTask());
        EXPECT_EQ(w->pyramid().lastAttempts(), expected.attempts);
        EXPECT_EQ(w->pyramid().mask(), expected.mask);

        // The task's given fields show their numbers and cannot be edited;
        // the others are empty and open.
        QList<int> hidden;
        for (int i = 0; i < 21; ++i) {
            ui::TAlignEdit *f = field(w.get(), i);
            const bool given = w->pyramid().isGiven(i);
            EXPECT_EQ(f->text(), given ? w->pyramid().text(i) : QString()) << "ce" << i;
            EXPECT_EQ(f->isReadOnly(), given) << "ce" << i;
            if (!given)
                hidden << i;
        }
        ASSERT_FALSE(hidden.isEmpty());
        const bool allZero = std::all_of(hidden.begin(), hidden.end(), [&](int i) { return w->pyramid().value(i) == 0; });
        ASSERT_FALSE(allZero);
        // Zeros in the open fields do not win.
        for (int i : hidden) {
            field(w.get(), i)->setFocus();
            QTest::keyClicks(field(w.get(), i), QStringLiteral("0"));
        }
        EXPECT_TRUE(messages.messages.isEmpty());
        EXPECT_TRUE(w->isVisible());
        w->removeEventFilter(&watch);
    }
}
