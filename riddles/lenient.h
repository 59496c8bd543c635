#pragma once
// Reading an entry text as a whole number, the way every riddle reads its
// fields: it never fails, it only reads less.
//
//  1. Leading blanks (the space character only) are skipped.
//  2. An optional "+" or "-" follows.
//  3. "$", "x" or "X", or the two characters "0x" or "0X", switch to
//     hexadecimal digits (either case); otherwise the digits are decimal.
//  4. Reading stops at the end of the text or at the first character that is
//     not a digit of the base. A text read to its end gives the number,
//     negated after a "-"; a text that stops early gives the digits read so
//     far, without their sign.
//  5. A text without a digit gives 0.
// A number beyond the 32-bit range reads as the nearest 32-bit value
// (2147483647, or -2147483648 for a negative number read to the end). That
// is decided by the value, so leading zeros never count against it.
#include <QList>
#include <QString>
#include <QStringList>

int LenientIntValue(const QString &text);

namespace riddles {

// True when the entries, each read by LenientIntValue, equal one of the
// accepted tuples number for number. All entries are read before comparing.
bool acceptsNumbers(const QStringList &entries, const QList<QList<int>> &accepted);

} // namespace riddles
