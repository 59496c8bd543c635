// The cipher disk without a window: its rings decipher the line beside it,
// turning by drags, snapping to the 24 places, and the check of the answer.
#include "tools/alberti_rules.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <set>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPlace = kPi / 12; // 15 degrees

const QString kSaying = QStringLiteral("AUCHGROSSEDINGEBEGINNENNURGANZKLEIN");

QString plainOf(const QString &innerSymbols)
{
    // On the inner ring v stands for U.
    return innerSymbols.toUpper().replace(QLatin1Char('V'), QLatin1Char('U'));
}

TEST(AlbertiRules, RingsHoldTheirSymbolsOnce)
{
    const QString outer = CipherDisk::outerAlphabet(), inner = CipherDisk::innerAlphabet();
    ASSERT_EQ(outer.size(), 24);
    ASSERT_EQ(inner.size(), 24);
    EXPECT_EQ(std::set<QChar>(outer.begin(), outer.end()).size(), 24u);
    EXPECT_EQ(std::set<QChar>(inner.begin(), inner.end()).size(), 24u);
    for (QChar ch : QStringLiteral("ABCDEFGILMNOPQRSTVXZ1234"))
        EXPECT_TRUE(outer.contains(ch)) << ch.toLatin1();
    for (QChar ch : QStringLiteral("abcdefghiklmnopqrstvxyz&"))
        EXPECT_TRUE(inner.contains(ch)) << ch.toLatin1();
}

// The line is 35 symbols of the outer ring with the digits in five places, and
// exactly one relative turn of the rings, not the start, reads the saying.
TEST(AlbertiRules, OneTurnOfTheRingsDeciphersTheLine)
{
    const QString line = CipherDisk::cipherLine();
    ASSERT_EQ(line.size(), 35);
    int digits = 0;
    for (QChar ch : line) {
        EXPECT_TRUE(CipherDisk::outerAlphabet().contains(ch)) << ch.toLatin1();
        digits += ch.isDigit();
    }
    EXPECT_EQ(digits, 5);

    std::set<int> solving;
    for (int turn = 0; turn < 24; ++turn) {
        CipherDisk disk;
        disk.OuterAngle = turn * kPlace;
        if (plainOf(disk.decipher(line)) == kSaying)
            solving.insert(turn);
    }
    ASSERT_EQ(solving.size(), 1u);
    EXPECT_NE(*solving.begin(), 0);

    // Only the relative turn matters: the inner ring turned the other way reads the same.
    CipherDisk disk;
    disk.InnerAngle = -*solving.begin() * kPlace;
    EXPECT_EQ(plainOf(disk.decipher(line)), kSaying);
    disk.OuterAngle = 5 * kPlace;
    disk.InnerAngle = (5 - *solving.begin()) * kPlace;
    EXPECT_EQ(plainOf(disk.decipher(line)), kSaying);
}

TEST(AlbertiRules, SnapsToTheNearestPlaceHalvesToEven)
{
    struct Case {
        double degrees;
        int place; // the multiple of 15 degrees it snaps to
    };
    const Case cases[] = {
        {0.0, 0},     {7.4, 0},   {7.6, 1},   {-7.6, -1}, {359.0, 24},
        // Exactly half way, also after the turn into radians and back:
        {22.5, 2},    {67.5, 4},  {52.5, 4},  {97.5, 6},  {-22.5, -2}, {-67.5, -4},
        {367.5, 24},  {-352.5, -24},
    };
    for (const Case &c : cases) {
        const double angle = c.degrees / 180.0 * kPi;
        EXPECT_DOUBLE_EQ(CipherDisk::snapped(angle), c.place * kPlace) << c.degrees;
    }
}

// Letting go exactly half way after a real drag goes to the even place too.
TEST(AlbertiRules, ReleaseHalfWayGoesToTheEvenPlace)
{
    CipherDisk disk;
    disk.grab(CipherDisk::OuterRing, 0.0);
    EXPECT_TRUE(disk.release(3 * kPlace / 2)); // 22.5 degrees: places 1 and 2
    EXPECT_EQ(CipherDisk::place(disk.OuterAngle), 2);
    EXPECT_EQ(disk.DragRing, CipherDisk::NoRing);

    disk.grab(CipherDisk::InnerRing, 0.0);
    EXPECT_TRUE(disk.release(kPlace / 2)); // 7.5 degrees: places 0 and 1
    EXPECT_EQ(CipherDisk::place(disk.InnerAngle), 0);
    EXPECT_EQ(CipherDisk::place(disk.OuterAngle), 2);
}

// A drag across the left side of the disk, where the mouse angle jumps from
// +pi to -pi: the ring's visible position moves on by the small steps only.
TEST(AlbertiRules, ADragAcrossTheLeftSideTurnsOnSmoothly)
{
    const int W = 369, H = 377;
    CipherDisk disk;
    // Upward along the left side: from below the centre line to above it.
    const double x = 40;
    double y = 200;
    disk.grab(CipherDisk::OuterRing, CipherDisk::mouseAngle(x, y, W, H));
    double previous = 0;
    for (int step = 0; step < 20; ++step) {
        y -= 1.5;
        ASSERT_TRUE(disk.dragTo(CipherDisk::mouseAngle(x, y, W, H)));
        // The visible position (modulo a full turn) moves by a small step.
        const double change = std::remainder(disk.OuterAngle - previous, 2 * kPi);
        EXPECT_GT(change, 0.0) << step;
        EXPECT_LT(change, 0.05) << step;
        previous = disk.OuterAngle;
    }
    // All in all the ring turned by the angle swept over the left side: about 10 degrees.
    const double swept = std::atan2(200 - H / 2.0, x - W / 2.0) - std::atan2(170 - H / 2.0, x - W / 2.0);
    EXPECT_NEAR(std::remainder(disk.OuterAngle, 2 * kPi), std::remainder(-swept, 2 * kPi), 1e-9);
    disk.release(CipherDisk::mouseAngle(x, y, W, H));
    EXPECT_EQ(CipherDisk::place(disk.OuterAngle), 1);
    EXPECT_EQ(CipherDisk::place(disk.InnerAngle), 0);
}

TEST(AlbertiRules, NoDragWithoutAGrabbedRing)
{
    CipherDisk disk;
    EXPECT_FALSE(disk.dragTo(1.0));
    EXPECT_FALSE(disk.release(1.0));
    EXPECT_EQ(disk.OuterAngle, 0.0);
    disk.grab(CipherDisk::NoRing, 1.0);
    EXPECT_EQ(disk.DragRing, CipherDisk::NoRing);
}

TEST(AlbertiRules, TheCheckOfTheSaying)
{
    struct Case {
        const char *typed;
        bool accepted;
    };
    const Case cases[] = {
        {"AUCHGROSSEDINGEBEGINNENNURGANZKLEIN", true},
        {"AVCHGROSSEDINGEBEGINNENNVRGANZKLEIN", true},
        {"auchgrossedingebeginnennurganzklein", true},
        {"AuchGrosseDingeBeginnenNurGanzKlein", true},
        {"avchgrossedingebeginnennvrganzklein", true},
        {"TEEEFZOPJJSGBQVLLGDZWDUYTIYPCFWKLVT", true},
        {"iioibavedypirqpzcpqtiryqffdnxpuzlgd", true},
        {"AUCH GROSSE DINGE BEGINNEN NUR GANZ KLEIN", false},
        {"AUCHGROSSEDINGEBEGINNEN\nNURGANZKLEIN", false},
        {"AUCHGROSSEDINGEBEGINNENNURGANZKLEIN ", false},
        {" AUCHGROSSEDINGEBEGINNENNURGANZKLEIN", false},
        {"AUCHGROßEDINGEBEGINNENNURGANZKLEIN", false},
        {"AUCHGROSSEDINGEBEGINNENNURGANZKLEINE", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CipherDisk::isWisdom(QString::fromUtf8(c.typed)), c.accepted) << c.typed;
}

TEST(AlbertiRules, GeometryAtTheWindowsSize)
{
    const DiskGeometry g = DiskGeometry::forArea(369, 377);
    EXPECT_EQ(g.cx, 184);
    EXPECT_EQ(g.cy, 188);
    EXPECT_EQ(g.R1, 158);
    EXPECT_EQ(g.R2, 110);
    EXPECT_EQ(g.R3, 62);
    EXPECT_EQ(g.d, 34);
    EXPECT_EQ(g.at(0, 158), (DiskGeometry::Point{184, 30}));
    EXPECT_EQ(g.at(kPi / 2, 110), (DiskGeometry::Point{294, 188}));
    EXPECT_EQ(g.at(kPi, 62), (DiskGeometry::Point{184, 250}));
    // A half-pixel point goes to the even neighbour: sin 30 degrees is one half.
    EXPECT_EQ(g.at(kPi / 6, 1.0), (DiskGeometry::Point{184, 187}));
}

} // namespace
