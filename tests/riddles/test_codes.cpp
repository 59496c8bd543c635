// The two riddles whose answer hides in a text: Codiana's program (door 11)
// and the safe's relations (door 23).
#include "riddles/unewton.h"
#include "riddles/utresor.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Read forwards, the hidden line is this Pascal program.
const QString kPlainProgram = QStringLiteral(
    "var x, y: real; i: integer; begin x := 100; y := 1; for i := 1 to 9 do y := (y + x/y) / 2; write(round(y)) end.");

QString unscramble(const QString &hidden)
{
    QString plain = hidden;
    std::reverse(plain.begin(), plain.end());
    return plain;
}

int numberAfter(const QString &program, const QString &pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(pattern).match(program);
    EXPECT_TRUE(m.hasMatch()) << pattern.toStdString();
    return m.captured(1).toInt();
}

TEST(HiddenProgram, IsOneLineOf111Characters)
{
    const QString &hidden = TForm6::hiddenProgram();
    EXPECT_EQ(hidden.size(), 111);
    EXPECT_FALSE(hidden.contains(QLatin1Char('\n')));
    EXPECT_NE(hidden, kPlainProgram);
}

TEST(HiddenProgram, ReadBackwardsIsThePlainProgram)
{
    EXPECT_EQ(unscramble(TForm6::hiddenProgram()), kPlainProgram);
}

// Running the program as written: Newton's steps towards the root of x,
// starting at y, as many as the loop says, then rounded.
TEST(HiddenProgram, PrintsTheAcceptedResult)
{
    const QString program = unscramble(TForm6::hiddenProgram());
    const double x = numberAfter(program, QStringLiteral("x := (\\d+);"));
    double y = numberAfter(program, QStringLiteral("y := (\\d+);"));
    const int steps = numberAfter(program, QStringLiteral("for i := 1 to (\\d+) do"));
    ASSERT_TRUE(program.contains(QStringLiteral("y := (y + x/y) / 2; write(round(y))")));
    for (int i = 1; i <= steps; ++i)
        y = (y + x / y) / 2;
    const long printed = std::lround(y);
    EXPECT_EQ(printed, 10);
    EXPECT_TRUE(TForm6::isAccepted({QString::number(printed)}));
}

// Every code of the digits 1..9 that fits the relations, with "I / B" as a
// true division or as one cut to a whole number.
QStringList codesFitting(bool trueDivision)
{
    std::array<int, 9> d{};
    std::iota(d.begin(), d.end(), 1);
    QStringList codes;
    do {
        const auto [A, B, C, D, E, F, G, H, I] = d;
        if (A - B != C || A + B != D || B * E != F)
            continue;
        const bool last = trueDivision ? (G - H) * B == I : G - H == I / B;
        if (!last)
            continue;
        QString code;
        for (int digit : d)
            code += QChar(u'0' + digit);
        codes << code;
    } while (std::next_permutation(d.begin(), d.end()));
    return codes;
}

TEST(SafeCode, IsTheOneCodeOfTheRelations)
{
    EXPECT_EQ(codesFitting(true), QStringList{TForm9::code()});
}

TEST(SafeCode, CutDivisionWouldAllowThreeCodes)
{
    const QStringList cut = codesFitting(false);
    EXPECT_EQ(cut.size(), 3);
    EXPECT_TRUE(cut.contains(TForm9::code()));
    for (const QString &other : cut) {
        if (other != TForm9::code()) {
            EXPECT_FALSE(TForm9::isAccepted(other)) << other.toStdString();
        }
    }
}

} // namespace
