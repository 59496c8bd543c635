// LenientIntValue: how a riddle reads the text of an entry field.
#include "riddles/lenient.h"

#include <gtest/gtest.h>

namespace {

struct LenientCase {
    const char16_t *text;
    int value;
};

class Lenient : public ::testing::TestWithParam<LenientCase> {};

TEST_P(Lenient, ReadsTheTextAsTheRulesSay)
{
    const LenientCase c = GetParam();
    EXPECT_EQ(LenientIntValue(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

const LenientCase kCases[] = {
    // Plain numbers and signs, read to the end.
    {u"500", 500},
    {u"0", 0},
    {u"+42", 42},
    {u"-42", -42},
    {u"007", 7},
    // Leading blanks are skipped; only the space character counts as one.
    {u" 500", 500},
    {u"     9", 9},
    {u"\t500", 0},
    {u"\u00a0500", 0},
    {u" -7", -7},
    // Hexadecimal after "$", "x", "X", "0x", "0X", in either case of digit.
    {u"$1F4", 500},
    {u"$1f4", 500},
    {u"x1F4", 500},
    {u"X1f4", 500},
    {u"0x1F4", 500},
    {u"0X1f4", 500},
    {u"-$A", -10},
    {u"+0xa", 10},
    {u" $ff", 255},
    // A "0" alone, or a "0" before another digit, stays decimal.
    {u"0100", 100},
    // Stopping early gives the digits read so far, without their sign.
    {u"500 g", 500},
    {u"500 ", 500},
    {u"-500 g", 500},
    {u"-5-", 5},
    {u"12abc", 12},
    {u"1F4", 1},
    {u"$1G", 1},
    {u"-$1G", 1},
    {u"3.9", 3},
    {u"1 000", 1},
    // No digit at all gives 0.
    {u"", 0},
    {u"   ", 0},
    {u"+", 0},
    {u"-", 0},
    {u"$", 0},
    {u"x", 0},
    {u"0x", 0},
    {u"0xG", 0},
    {u"g500", 0},
    {u"- 5", 0},
    {u"+-5", 0},
    // Only ASCII digits are digits (Eastern Arabic and full-width are not).
    {u"\u0661\u0663\u0667", 0},
    {u"\uff15\uff10\uff10", 0},
    {u"5\u0660", 5},
    // The 32-bit range: its ends read exactly.
    {u"2147483647", 2147483647},
    {u"-2147483648", -2147483647 - 1},
    {u"$7FFFFFFF", 2147483647},
    {u"-$80000000", -2147483647 - 1},
    // Beyond it the value is held at the nearest end; a sign only counts when
    // the text was read to its end.
    {u"2147483648", 2147483647},
    {u"-2147483649", -2147483647 - 1},
    {u"4294967796", 2147483647}, // 2^32 + 500 must not come out as 500
    {u"$1000001F4", 2147483647},
    {u"99999999999999999999999999999999", 2147483647},
    {u"-99999999999999999999999999999999", -2147483647 - 1},
    {u"-99999999999999999999 g", 2147483647},
    // Decided by the value, not by the number of digits.
    {u"0000000000100", 100},
    {u"$00000000000001F4", 500},
    {u"-000000000000000002147483648", -2147483647 - 1},
};

INSTANTIATE_TEST_SUITE_P(Rules, Lenient, ::testing::ValuesIn(kCases));

} // namespace
