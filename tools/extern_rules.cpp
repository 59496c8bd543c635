/*
 * Keeps a punch card as plain text and works out its holes from the code table whenever they are
 * needed. A click goes from CardGeometry::hit() to punch(), where punched() turns one character
 * into its row code, flips one row and looks up the character of the result. Only a click that
 * alters the text is recorded in the history that undo() and redo() use. Once the text equals the
 * target, both of them refuse.
 */
#include "tools/extern_rules.h"

#include <algorithm>
#include <cmath>

namespace {

// The symbols in rows must stand in character-code order, digits before A and B, because
// characterOf() compares the whole string with a sorted code.
struct CodeEntry {
    char16_t character;
    const char *rows;
};

// The card code, in table order: digits and letters as Hollerith punched
// them, then the signs.
constexpr CodeEntry kCodeTable[] = {
    {u'0', "0"},   {u'1', "1"},   {u'2', "2"},   {u'3', "3"},   {u'4', "4"},   {u'5', "5"},   {u'6', "6"},
    {u'7', "7"},   {u'8', "8"},   {u'9', "9"},   {u'A', "1A"},  {u'B', "2A"},  {u'C', "3A"},  {u'D', "4A"},
    {u'E', "5A"},  {u'F', "6A"},  {u'G', "7A"},  {u'H', "8A"},  {u'I', "9A"},  {u'J', "1B"},  {u'K', "2B"},
    {u'L', "3B"},  {u'M', "4B"},  {u'N', "5B"},  {u'O', "6B"},  {u'P', "7B"},  {u'Q', "8B"},  {u'R', "9B"},
    {u'S', "02"},  {u'T', "03"},  {u'U', "04"},  {u'V', "05"},  {u'W', "06"},  {u'X', "07"},  {u'Y', "08"},
    {u'Z', "09"},  {u'#', "38"},  {u'[', "48"},  {u':', "58"},  {u'$', "68"},  {u']', "78"},  {u'+', "0A"},
    {u',', "38A"}, {u';', "48A"}, {u'!', "58A"}, {u'§', "68A"}, {u'"', "78A"}, {u'-', "0B"},  {u')', "38B"},
    {u'*', "48B"}, {u'=', "58B"}, {u'(', "68B"}, {u'?', "78B"}, {u'\'', "0AB"}, {u'/', "01"}, {u'.', "038"},
    {u'%', "048"}, {u'&', "058"}, {u'>', "068"}, {u'<', "078"}, {u' ', ""},
};

// The blank has an entry with no rows, so a null result means a character outside the table.
// rowCode() gives an empty code for both.
const CodeEntry *entryOf(QChar ch)
{
    for (const CodeEntry &e : kCodeTable)
        if (e.character == ch.unicode())
            return &e;
    return nullptr;
}

// Halves go to the even neighbour.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

} // namespace

// ---------------------------------------------------------------- the card

const QString &PunchCard::startText()
{
    static const QString s = QStringLiteral("KNOBELFENSTER, 17.12.2013");
    return s;
}

const QString &PunchCard::targetText()
{
    static const QString s = QStringLiteral("FRITZ KLEIN, DORFSTR. 123, ZIPFELBACH");
    return s;
}

QString PunchCard::rowCode(QChar ch)
{
    const CodeEntry *e = entryOf(ch);
    return e ? QString::fromLatin1(e->rows) : QString();
}

QChar PunchCard::characterOf(const QString &rowCode)
{
    for (const CodeEntry &e : kCodeTable)
        if (rowCode == QLatin1String(e.rows))
            return QChar(e.character);
    return QLatin1Char(' ');
}

QChar PunchCard::rowSymbol(int row)
{
    if (row == kRow12)
        return QLatin1Char('A');
    if (row == kRow11)
        return QLatin1Char('B');
    return QChar(u'0' + row);
}

int PunchCard::rowIndex(QChar symbol)
{
    if (symbol == QLatin1Char('A'))
        return 0;
    if (symbol == QLatin1Char('B'))
        return 1;
    return symbol.digitValue() + 2;
}

bool PunchCard::isCardText(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return entryOf(ch) != nullptr; });
}

QString PunchCard::punched(const QString &text, int column, int row)
{
    if (column < 1 || column > kColumns || row < kRow12 || row > kLastRow)
        return text;
    // Padding gives every column up to 80 a character, so a click beyond the end of the text finds
    // a blank to punch.
    QString card = text.leftJustified(kColumns, QLatin1Char(' '));
    QString code = rowCode(card[column - 1]);
    const QChar z = rowSymbol(row);
    if (code.contains(z))
        code.remove(z);
    else
        code += z;
    // A new row is appended at the end and has to be sorted in: "A" plus row 1 would read "A1",
    // but the table has "1A". The order of clicks matters too: row 12 alone has no entry and falls
    // back to the blank, so the letter A needs row 1 punched first.
    std::sort(code.begin(), code.end());
    card[column - 1] = characterOf(code);

    // The padding must go again, or punch() would take it for a change and the card could never
    // equal the target text.
    qsizetype end = card.size();
    while (end > 0 && card[end - 1] == QLatin1Char(' '))
        --end;
    card.truncate(end);
    return card;
}

bool PunchCard::punch(int column, int row)
{
    const QString next = punched(text_, column, row);
    if (next == text_)
        return false;
    // The history is given the text from before the move, so this must come before text_ is
    // replaced.
    history_.record(text_, {column, cardRow(row)});
    text_ = next;
    return true;
}

std::optional<HistoryPlace> PunchCard::undo()
{
    if (isTarget())
        return std::nullopt;
    return history_.undoInto(text_);
}

std::optional<HistoryPlace> PunchCard::redo()
{
    if (isTarget())
        return std::nullopt;
    return history_.redoInto(text_);
}

// ---------------------------------------------------------------- geometry

CardGeometry CardGeometry::forArea(int width, int height)
{
    CardGeometry g;
    g.width = width;
    g.ch = height - 40;
    g.cw = roundHalfEven(g.ch * 30.0 / 13.0);
    // The card keeps its 30 : 13 shape when the width is the limit: 800 x 600 first gives 1292 x
    // 560, then 760 x 329.
    if (width - 40 < g.cw) {
        g.cw = width - 40;
        g.ch = roundHalfEven(g.cw * 13.0 / 30.0);
    }
    g.x0 = (width - g.cw) / 2;
    g.y0 = (height - g.ch) / 2 + 10;
    return g;
}

double CardGeometry::columnX(int column) const { return x0 + 30 + (column - 1) * (cw - 60) / 80.0; }

double CardGeometry::rowY(double index) const { return y0 + 20 + index * (ch - 20) / 12.0; }

std::optional<CardGeometry::Hit> CardGeometry::hit(int x, int y) const
{
    // Solves columnX() and rowY() for the nearest column and row. With x0 = 20 and cw = 760, x =
    // 67 gives 2.94 and so column 3, whose centre is 67.5. The final -2 turns index 0 into row 12.
    const int column = roundHalfEven(double((x - x0 - 30) * 80) / (cw - 60) + 1);
    const int row = roundHalfEven(double((y - y0 - 20) * 12) / (ch - 20) - 2);
    if (column < 1 || column > PunchCard::kColumns || row < PunchCard::kRow12 || row > PunchCard::kLastRow)
        return std::nullopt;
    return Hit{column, row};
}
