#include "riddles/lenient.h"

#include <algorithm>
#include <cstdint>

namespace {
// The value of a digit of the base, or -1. Only the ASCII digits and letters
// count: digits of other scripts are not numbers here.
int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int d = -1;
    if (u >= u'0' && u <= u'9')
        d = u - u'0';
    else if (u >= u'a' && u <= u'f')
        d = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        d = u - u'A' + 10;
    return d < base ? d : -1;
}
} // namespace

int LenientIntValue(const QString &text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ')
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    int base = 10;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }

    // The magnitude stops growing just past 2^31, so a long number cannot
    // overflow; 2^31 + 1 stands for "too large" from then on.
    constexpr std::int64_t kLargestNegative = std::int64_t(1) << 31;
    constexpr std::int64_t kTooLarge = kLargestNegative + 1;
    std::int64_t magnitude = 0;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const int d = digitValue(text[i], base);
        if (d < 0)
            break;
        anyDigit = true;
        magnitude = std::min(magnitude * base + d, kTooLarge);
    }
    if (!anyDigit)
        return 0;

    const bool readToEnd = i == n;
    if (readToEnd && negative)
        return int(-std::min(magnitude, kLargestNegative));
    return int(std::min(magnitude, kLargestNegative - 1));
}

namespace riddles {

bool acceptsNumbers(const QStringList &entries, const QList<QList<int>> &accepted)
{
    QList<int> values;
    for (const QString &entry : entries)
        values << LenientIntValue(entry);
    return std::find(accepted.begin(), accepted.end(), values) != accepted.end();
}

} // namespace riddles
