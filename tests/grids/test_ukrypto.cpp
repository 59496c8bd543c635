// Cryptogram: the rules driven directly, the window through its selectors.
#include "grids/ukrypto.h"

#include "accessible_reading.h"
#include "app/random.h"
#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "ui/pictures.h"
#include "ui/spinselector.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using testing_support::key;
using testing_support::pixelAt;

namespace {

const QString kKryptoSolved = QStringLiteral("Gratulation! Die Aufgabe wurde richtig gelöst!");
// A = 3, B = 2, C = 4, D = 7, E = 6, F = 8, G = 1; H, I, J unset.
constexpr int kKryptoSolution[10] = {3, 2, 4, 7, 6, 8, 1, 10, 10, 10};

Cryptogram readCryptogram()
{
    Cryptogram g;
    g.readLevel(Tform10k::levelLines());
    return g;
}

// Selector values (by picture) that give each letter the digit of `byLetter`.
std::array<int, 10> valuesFor(const Cryptogram &g, const int byLetter[10])
{
    std::array<int, 10> values{};
    for (int i = 0; i < 10; ++i)
        values[std::size_t(g.pictureOfLetter(i))] = byLetter[i];
    return values;
}

long long numberOf(const QString &term, const int digits[10])
{
    long long n = 0;
    for (QChar c : term)
        n = n * 10 + digits[Cryptogram::letterIndex(c)];
    return n;
}

} // namespace

// ---------------------------------------------------------------- rules

TEST(CryptogramRules, ReadsTheCross)
{
    const Cryptogram g = readCryptogram();
    const char *terms[3][3] = {{"AB", "BC", "DEF"}, {"GCC", "BC", "E"}, {"GDE", "CF", "GBF"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.term(r, c), QString::fromLatin1(terms[r][c]));
    EXPECT_EQ(g.rowOperator(0), QLatin1Char('*'));
    EXPECT_EQ(g.rowOperator(1), QLatin1Char(':'));
    EXPECT_EQ(g.rowOperator(2), QLatin1Char('-'));
    EXPECT_EQ(g.columnOperator(0), QLatin1Char('+'));
    EXPECT_EQ(g.columnOperator(1), QLatin1Char('+'));
    EXPECT_EQ(g.columnOperator(2), QLatin1Char(':'));
    EXPECT_EQ(g.columnWidth(0), 3);
    EXPECT_EQ(g.columnWidth(1), 2);
    EXPECT_EQ(g.columnWidth(2), 3);
    EXPECT_EQ(g.cellCount(), 12);
}

TEST(CryptogramRules, LongTermsAndOperatorLinesAreCut)
{
    QStringList lines = Tform10k::levelLines();
    lines[1] = QStringLiteral("ABCDEFGHIJAB");
    lines[2] = QStringLiteral("+-");
    Cryptogram g;
    g.readLevel(lines);
    EXPECT_EQ(g.term(0, 0), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(g.rowOperator(0), QLatin1Char('+'));
    EXPECT_EQ(g.columnWidth(0), 10);
}

TEST(CryptogramRules, TheSolutionIsTheOnlyOneEvenWithRepeatedDigits)
{
    // Every assignment of 0..9 to the seven letters A..G, repeats allowed.
    const Cryptogram g = readCryptogram();
    auto holds = [&g](const int d[10]) {
        auto n = [&](int r, int c) { return numberOf(g.term(r, c), d); };
        auto apply = [](QChar op, long long a, long long b, long long result) {
            switch (op.unicode()) {
            case '+': return a + b == result;
            case '-': return a - b == result;
            case '*': return a * b == result;
            case ':': return b != 0 && a == b * result;
            default: return false;
            }
        };
        for (int r = 0; r < 3; ++r)
            if (!apply(g.rowOperator(r), n(r, 0), n(r, 1), n(r, 2)))
                return false;
        for (int c = 0; c < 3; ++c)
            if (!apply(g.columnOperator(c), n(0, c), n(1, c), n(2, c)))
                return false;
        return true;
    };
    int found = 0;
    int d[10] = {};
    for (int code = 0; code < 10000000; ++code) {
        int rest = code;
        for (int i = 0; i < 7; ++i, rest /= 10)
            d[i] = rest % 10;
        if (holds(d)) {
            ++found;
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(d[i], kKryptoSolution[i]);
        }
    }
    EXPECT_EQ(found, 1);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(g.uses(i), i < 7) << char('A' + i);
}

TEST(CryptogramRules, ShuffleIsTenSwapsOfTwoDraws)
{
    SetSeed(1234);
    std::array<int, 10> expected{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 10; ++i) {
        const int a = RandomInt(10);
        const int b = RandomInt(10);
        std::swap(expected[std::size_t(a)], expected[std::size_t(b)]);
    }
    SetSeed(1234);
    Cryptogram g = readCryptogram();
    g.shuffle();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(g.pictureOfLetter(i), expected[std::size_t(i)]);
}

TEST(CryptogramRules, TheAnswerReadsLetterByLetter)
{
    Cryptogram g = readCryptogram();
    g.setPictureOfLetter({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    const auto right = valuesFor(g, kKryptoSolution);
    EXPECT_EQ(g.answer(right), QStringLiteral("3247681:::"));
    EXPECT_TRUE(g.isSolvedBy(right));

    struct Case {
        int letter;
        int value;
        const char *why;
    };
    const Case wrong[] = {
        {7, 0, "H set to 0"}, {8, 5, "I set to 5"}, {9, 9, "J set to 9"},
        {6, 10, "G left unset"}, {0, 2, "A given B's digit"},
    };
    for (const Case &c : wrong) {
        int digits[10];
        std::copy(std::begin(kKryptoSolution), std::end(kKryptoSolution), digits);
        digits[c.letter] = c.value;
        EXPECT_FALSE(g.isSolvedBy(valuesFor(g, digits))) << c.why;
    }
    // The same digits on the selectors in the order of another assignment do not count.
    g.setPictureOfLetter({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_FALSE(g.isSolvedBy(right));
}

// ---------------------------------------------------------------- window

namespace {
struct OpenCryptogram {
    testing_support::MessageRecorder messages;
    std::unique_ptr<Tform10k> window;
    OpenCryptogram()
    {
        window = std::make_unique<Tform10k>();
        testing_support::showAndWait(window.get());
    }
    ui::SpinSelector *selector(int picture) const
    {
        return window->findChild<ui::SpinSelector *>(QStringLiteral("Lx%1").arg(picture + 1));
    }
    ui::SpinSelector *selectorOfLetter(int letter) const
    {
        return selector(window->cryptogram().pictureOfLetter(letter));
    }
    // Sets a selector as the player does, with the Down and Up keys.
    void dial(ui::SpinSelector *s, int value)
    {
        s->setFocus();
        while (s->value() > value)
            QTest::keyClick(s, Qt::Key_Down);
        while (s->value() < value)
            QTest::keyClick(s, Qt::Key_Up);
    }
    QImage puzzle() const { return window->findChild<ui::PaintBox *>("PB1")->render(); }
};

// Whether a cell of the drawing (top-left a, b) shows anything but white.
int inkIn(const QImage &img, int a, int b)
{
    int ink = 0;
    for (int y = b; y < b + 36; ++y)
        for (int x = a; x < a + 36; ++x)
            if (pixelAt(img, x, y) != ui::clWhite)
                ++ink;
    return ink;
}
} // namespace

TEST(CryptogramWindow, OpensWithEverySelectorAtAAndOnlyPictures)
{
    OpenCryptogram o;
    EXPECT_EQ(o.window->windowTitle(), QStringLiteral("Kryptogramm"));
    for (int k = 0; k < 10; ++k) {
        ui::SpinSelector *s = o.selector(k);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->value(), 10);
        EXPECT_EQ(s->text(), QStringLiteral("A"));
        EXPECT_EQ(s->geometry(), QRect(280 + 136 * (k / 2), 26 + 40 * (k % 2), 48, 28));
        auto *image = o.window->findChild<ui::PictureBox *>(QStringLiteral("I%1").arg(k));
        EXPECT_EQ(image->pos(), QPoint(232 + 136 * (k / 2), 20 + 42 * (k % 2)));
        EXPECT_EQ(image->size(), k == 6 ? QSize(33, 31) : QSize(35, 35));
    }
    // Row 1 "AB" stands right-aligned in cells 0..2 at x0 = 260, y0 = 72:
    // A's symbol at cell 1 (x 296), the cell before it empty.
    // A smaller picture (the 33 x 31 heart) stands centred in its 35 px square.
    const QImage img = o.puzzle();
    const QImage &pictureA =
        ui::picture(QStringLiteral("zr%1").arg(o.window->cryptogram().pictureOfLetter(0)));
    const QPoint inSquare((35 - pictureA.width()) / 2, (35 - pictureA.height()) / 2);
    const ui::TColor symbolA = ui::fromRgb(pictureA.pixel(17, 17));
    EXPECT_EQ(pixelAt(img, 296 + inSquare.x() + 17, 72 + inSquare.y() + 17), symbolA);
    EXPECT_EQ(inkIn(img, 260, 72), 0);
    // The "=" of row 1 at x0 + 36 * 7 + 18 = 530: the grey sign picture.
    EXPECT_EQ(pixelAt(img, 530 + 17, 72 + 13), ui::fromRgb(ui::picture("zrg").pixel(17, 13)));
    // The rule between rows 2 and 3, 2 px thick at y0 + 162.
    EXPECT_EQ(pixelAt(img, 255, 72 + 162), ui::clBlack);
    EXPECT_EQ(pixelAt(img, 260 + 432 + 5, 72 + 162), ui::clBlack);
}

TEST(CryptogramWindow, ALetterWithADigitShowsTheDigit)
{
    OpenCryptogram o;
    const QImage before = o.puzzle();
    o.dial(o.selectorOfLetter(0), 3); // A = 3
    const QImage after = o.puzzle();
    // A's cell in row 1 (296, 72) no longer shows the symbol: black digit ink.
    int black = 0;
    for (int y = 72; y < 108; ++y)
        for (int x = 296; x < 332; ++x)
            black += pixelAt(after, x, y) == ui::clBlack;
    EXPECT_GT(black, 20);
    EXPECT_NE(before, after);
    // Back to "A" shows the symbol again.
    o.dial(o.selectorOfLetter(0), 10);
    EXPECT_EQ(o.puzzle(), before);
}

TEST(CryptogramWindow, ASelectorOfNoLetterChangesNothingButBlocksTheWin)
{
    OpenCryptogram o;
    const QImage before = o.puzzle();
    ui::SpinSelector *h = o.selectorOfLetter(7);
    o.dial(h, 4);
    EXPECT_EQ(o.puzzle(), before);
    for (int i = 0; i < 7; ++i)
        o.dial(o.selectorOfLetter(i), kKryptoSolution[i]);
    EXPECT_TRUE(o.messages.messages.isEmpty());
    EXPECT_TRUE(o.window->isVisible());
    o.dial(h, 10); // H back at "A": now it is solved
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kKryptoSolved));
}

TEST(CryptogramWindow, TheSolutionSetThroughTheSelectorsWins)
{
    SolvedDoors[20] = 0;
    OpenCryptogram o;
    // With the arrow buttons, letter by letter; the last change wins at once.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(o.messages.messages.isEmpty());
        ui::SpinSelector *s = o.selectorOfLetter(i);
        while (s->value() > kKryptoSolution[i])
            QTest::mouseClick(s, Qt::LeftButton, {}, s->downButton().center());
    }
    EXPECT_TRUE(testing_support::announcedOnce(o.messages, kKryptoSolved));
    EXPECT_TRUE(IsDoorSolved(21));
    EXPECT_FALSE(o.window->isVisible());
}

TEST(CryptogramWindow, EachOpeningHasItsOwnAssignmentTheSecondShuffle)
{
    testing_support::FakeClock clock;
    clock.utc = QTime(10, 11, 12, 13);
    SetSeed(std::uint32_t(clock.utc.msecsSinceStartOfDay()));
    Cryptogram first = readCryptogram(), second = readCryptogram();
    first.shuffle();
    second.shuffle();
    OpenCryptogram o;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(o.window->cryptogram().pictureOfLetter(i), second.pictureOfLetter(i));
}

// ---------------------------------------------------------------- screen reader

namespace {
// Pictures zr0..zr9: ring, cross, star, sun, face, arrow, heart, moon, disc, triangle.
const char *const kSymbols[10] = {"Ring", "Kreuz", "Stern", "Sonne", "Gesicht",
                                  "Pfeil", "Herz", "Mond", "Scheibe", "Dreieck"};
} // namespace

TEST(CryptogramWindow, EverySelectorIsNamedAfterItsSymbol)
{
    using accessible_reading::nameOf;
    OpenCryptogram o;
    for (int k = 0; k < 10; ++k) {
        const QString symbol = QString::fromLatin1(kSymbols[k]);
        // Unset at the opening, a selector says so as its value, not its number.
        EXPECT_EQ(nameOf(o.selector(k)), QStringLiteral("Ziffer für ") + symbol) << k;
        QAccessibleInterface *selector = QAccessible::queryAccessibleInterface(o.selector(k));
        ASSERT_NE(selector->textInterface(), nullptr);
        EXPECT_EQ(selector->textInterface()->text(0, -1), QStringLiteral("keine Ziffer")) << k;
        EXPECT_EQ(nameOf(o.window->findChild<ui::PictureBox *>(QStringLiteral("I%1").arg(k))), symbol) << k;
    }
    EXPECT_EQ(nameOf(o.window->findChild<ui::PaintBox *>("PB1")), QStringLiteral("Kryptogramm"));
}

TEST(CryptogramWindow, AScreenReaderReadsTheSumsAcrossAndDown)
{
    using namespace accessible_reading;
    OpenCryptogram o;
    auto *pb1 = o.window->findChild<ui::PaintBox *>("PB1");
    // The symbol of a letter "A".."G" in this opening.
    auto sym = [&o](char letter) {
        return QString::fromLatin1(kSymbols[o.window->cryptogram().pictureOfLetter(letter - 'A')]);
    };
    QList<ReadPart> parts = partsOf(pb1);
    ASSERT_EQ(parts.size(), 6);
    struct Case {
        const char *name;
        const char *sum; // letters stand for their symbols
    };
    // Across AB * BC = DEF, GCC : BC = E, GDE - CF = GBF; down AB + GCC = GDE,
    // BC + BC = CF, DEF : E = GBF.
    const Case cases[] = {
        {"Zeile 1", "AB mal BC gleich DEF"},   {"Zeile 2", "GCC geteilt durch BC gleich E"},
        {"Zeile 3", "GDE minus CF gleich GBF"}, {"Spalte 1", "AB plus GCC gleich GDE"},
        {"Spalte 2", "BC plus BC gleich CF"},   {"Spalte 3", "DEF geteilt durch E gleich GBF"},
    };
    auto spoken = [&sym](const char *sum, int a) {
        QStringList words;
        for (const QString &word : QString::fromLatin1(sum).split(QLatin1Char(' '))) {
            const bool letters = word.front().isUpper();
            if (!letters) {
                words << word;
                continue;
            }
            for (const QChar ch : word)
                words << (ch == QLatin1Char('A') && a >= 0 ? QString::number(a) : sym(char(ch.unicode())));
        }
        return words.join(QLatin1Char(' '));
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(parts[i].name, QString::fromLatin1(cases[i].name));
        EXPECT_EQ(parts[i].value, spoken(cases[i].sum, -1)) << cases[i].name;
    }
    // Row 1 stands at y0 = 72 from x0 = 260, 12 cells of 36; column 2 takes
    // cells 5 and 6, column 3 the cells 9 to 11, down all three rows.
    EXPECT_EQ(parts[0].rect, QRect(260, 72, 432, 36));
    EXPECT_EQ(parts[4].rect, QRect(260 + 36 * 5, 72, 72, 216));
    EXPECT_EQ(parts[5].rect, QRect(260 + 36 * 9, 72, 108, 216));

    // A digit set for A is read in its place.
    o.dial(o.selectorOfLetter(0), 3);
    parts = partsOf(pb1);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(parts[i].value, spoken(cases[i].sum, 3)) << cases[i].name;
    EXPECT_TRUE(parts[0].value.startsWith(QStringLiteral("3 ")));
}

// A player who cannot see the cross hears the sums as they stand: in the
// window's story, read when it opens (after the label, which a screen reader
// reads itself), and whenever G is pressed, also with a selector focused.
TEST(CryptogramWindow, ABlindPlayerHearsTheSumsAtTheOpeningAndByG)
{
    QStringList heard;
    const ui::AnnouncementHandler before =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    OpenCryptogram o;
    auto sym = [&o](char letter) {
        return QString::fromLatin1(kSymbols[o.window->cryptogram().pictureOfLetter(letter - 'A')]);
    };
    // Row 2 is GCC : BC = E, column 3 DEF : E = GBF.
    auto row2 = [&](const QString &c) {
        return QStringLiteral("Zeile 2: %1 %2 %2 geteilt durch %3 %2 gleich %4.").arg(sym('G'), c, sym('B'), sym('E'));
    };
    const QString story = o.window->accessibleDescription();
    EXPECT_TRUE(story.startsWith(QStringLiteral("Drei Gleichungen stehen waagerecht, Zeile 1 bis 3, und drei "
                                                "senkrecht, Spalte 1 bis 3; jedes Symbol steht für eine Ziffer. "
                                                "Taste G liest die Gleichungen vor: Zeile 1: ")))
        << story.toStdString();
    EXPECT_TRUE(story.contains(row2(sym('C')))) << story.toStdString();
    EXPECT_TRUE(story.endsWith(QStringLiteral("Spalte 3: %1 %2 %3 geteilt durch %2 gleich %4 %5 %3.")
                                   .arg(sym('D'), sym('E'), sym('F'), sym('G'), sym('B'))))
        << story.toStdString();
    EXPECT_FALSE(story.contains(QStringLiteral("Weihnachtsmann"))) << "the label is read by itself";

    // C set to 4: G says so, and so does the story.
    o.dial(o.selectorOfLetter(2), 4);
    heard.clear();
    key(Qt::Key_G);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard[0].contains(row2(QStringLiteral("4")))) << heard[0].toStdString();
    EXPECT_TRUE(heard[0].startsWith(QStringLiteral("Zeile 1: ")));
    EXPECT_TRUE(o.window->accessibleDescription().endsWith(heard[0]));
    EXPECT_EQ(o.selectorOfLetter(2)->value(), 4) << "G sets nothing";
    ui::setAnnouncementHandler(before);
}
