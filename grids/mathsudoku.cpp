/*
 * Runs a sudoku on two separate grids: the working texts the player changes and the givens, which
 * no rule check consults. A reset seeds the generator, reads and shuffles the givens, then fills
 * the working grid with candidates and forgets old moves. Entries pass through cleaning, storing
 * and checking, and a solved verdict sets a flag that stops undo and redo until the next reset.
 * Text length carries the meaning throughout: one character is a placed digit, anything else
 * leaves the cell open.
 */
#include "grids/mathsudoku.h"

#include "app/random.h"

#include <cstdint>
#include <utility>

namespace {
// The shuffle depends on this seed and on the exact order and number of draws; changing either
// moves the givens off the cells that the questions name.
constexpr std::uint32_t kBoardSeed = 2;
const QString kFull = QStringLiteral("123456789");

// A draw in 0..n-1 from the shared generator.
int draw(int n) { return RandomInt(n); }

// A second draw from the same range that differs from the first.
int drawOther(int base, int first)
{
    // Draws from base..base+2 until the value differs, so the number of draws varies, but it
    // repeats exactly for the same seed.
    int second;
    do
        second = base + draw(3);
    while (second == first);
    return second;
}
} // namespace

const QStringList &MathSudoku::levelList()
{
    static const QStringList lines = {
        QStringLiteral("["),
        QStringLiteral("5,7,,,,6,,4,2"),
        QStringLiteral("2,3,,,4,7,,,8"),
        QStringLiteral(",,,,1,,6,,"),
        QStringLiteral(",1,,,,9,2,3,"),
        QStringLiteral(",,2,4,,1,5,,"),
        QStringLiteral(",4,9,6,,,,7,"),
        QStringLiteral(",,3,,7,,,,"),
        QStringLiteral("9,,,3,5,,,8,6"),
        QStringLiteral("8,5,,1,,,,9,3"),
        QStringLiteral(".3"),
        QStringLiteral("["),
        QString(),
    };
    return lines;
}

const QStringList &MathSudoku::quizLines()
{
    static const QStringList lines = {
        QStringLiteral("Aufgaben"),
        QString(),
        QStringLiteral("A1 : maximale Augenzahl bei einem Spielwürfel"),
        QStringLiteral("A3 : Anzahl regelmäßiger Sternpolyeder"),
        QStringLiteral("A4 : Anzahl der griechischen Musen"),
        QStringLiteral("A5 : Anzahl der Tore Thebens"),
        QStringLiteral("A8 : auf tschechisch \"jeden\""),
        QStringLiteral("B3 : Anzahl der Symmetrieachsen eines Rechtecks"),
        QStringLiteral("B4 : zweite Dezimalstelle der Eulerschen Zahl"),
        QStringLiteral("B5 : Anzahl der Himmelsrichtungen"),
        QStringLiteral("B8 : Nenner des vollständig gekürzten Bruchs 112 / 144"),
        QStringLiteral("B9 : Flächeninhalt des Dreiecks mit den Seiten 3, 4 und 5"),
        QStringLiteral("C1 : Anzahl der Weihnachtsmann-Rentiere, ohne Rudolph"),
        QStringLiteral("C7 : auf Latein \"quattuor\""),
        QStringLiteral("D2 : auf französisch \"sept\""),
        QStringLiteral("D4 : vierte Dezimalziffer von Pi"),
        QStringLiteral("D5 : Basis der Ternärsystems"),
        QStringLiteral("D8 : Periodenlänge des Bruchs 1/7"),
        QStringLiteral("D9 : 984 : 123"),
        QStringLiteral("E1 : ggT von 15 und 35"),
        QStringLiteral("E2 : kleinste Kubikzahl größer 1"),
        QStringLiteral("E5 : Höhe in cm von Altenburger Spielkarten"),
        QStringLiteral("E8 : Anzahl der Prüfungen für die Goldmarie"),
        QStringLiteral("E9 : Anzahl der Adventswochen"),
        QStringLiteral("F1 : 4² - 3² - 2² - 1²"),
        QStringLiteral("F6 : Anzahl der Zwerge bei Schneewittchen"),
        QStringLiteral("G2 : Anzahl amtierender Weihnachtsmänner"),
        QStringLiteral("G4 : im Dualsystem 10000 : 100"),
        QStringLiteral("G6 : Zinsen bei 1,5 % Zinssatz und 200 Grundwert"),
        QStringLiteral("G9 : vierte Wurzel von 16"),
        QStringLiteral("H2 : Aschenputtel hatte ??? böse Schwestern"),
        QStringLiteral("H3 : Anzahl platonischer Körper"),
        QStringLiteral("H6 : Anzahl der Seitenflächen eines Würfels"),
        QStringLiteral("H7 : Anzahl der Ankreise eines Dreiecks"),
        QStringLiteral("I3 : über soviele \"Brücken musst Du gehen\""),
        QStringLiteral("I4 : Basis des Zahlensystems der Na'vi auf Pandora"),
        QStringLiteral("I7 : Zähler von 2/5 - 1/3 , gekürzt"),
        QStringLiteral("I9 : Ecken einer Seitenfläche eines Dodekaeders"),
    };
    return lines;
}

void MathSudoku::readLevel(const QStringList &levelLines)
{
    for (auto &column : p1sg2)
        column.fill(QString());
    // Counts accepted rows separately from the line index, so a skipped line leaves no gap in the
    // grid. Lines after index 9 are not read.
    int row = 0;
    // Lines 2..10 hold the base rows.
    for (qsizetype i = 1; i <= 9 && i < levelLines.size() && row < 9; ++i) {
        QString line = levelLines[i];
        qsizetype lead = 0;
        while (lead < line.size() && line[lead] == QLatin1Char(' '))
            ++lead;
        line = line.mid(lead);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Empty fields are kept by split(), so position gives the column: ",,,,1,,6,," puts 1 in
        // column 4 and 6 in column 6.
        const QStringList fields = line.split(QLatin1Char(','));
        for (int column = 0; column < 9 && column < fields.size(); ++column) {
            const QString field = fields[column].trimmed();
            bool isNumber = false;
            field.toInt(&isNumber);
            if (!field.isEmpty() && isNumber)
                p1sg2[std::size_t(column)][std::size_t(row)] = field;
        }
        ++row;
    }
}

void MathSudoku::swapRows(int a, int b)
{
    // The grid is stored by column, so a row swap touches all nine columns, while a column swap
    // exchanges two whole arrays.
    for (auto &column : p1sg2)
        std::swap(column[std::size_t(a)], column[std::size_t(b)]);
}

void MathSudoku::swapColumns(int a, int b) { std::swap(p1sg2[std::size_t(a)], p1sg2[std::size_t(b)]); }

// Uses only moves that keep a valid sudoku valid: rows or columns trade places within their own
// band or stack, whole bands or stacks trade places, and digits are renamed consistently. The grid
// it works on must have been read just before, as reset() does, since each run shuffles further
// from the current state.
void MathSudoku::shuffleGivens()
{
    for (int pass = 0; pass < 100; ++pass) {
        for (int band = 0; band < 3; ++band) {
            const int r1 = 3 * band + draw(3);
            swapRows(r1, drawOther(3 * band, r1));
            const int c1 = 3 * band + draw(3);
            swapColumns(c1, drawOther(3 * band, c1));
        }
        const int b1 = draw(3);
        const int b2 = drawOther(0, b1);
        for (int t = 0; t < 3; ++t)
            swapRows(3 * b1 + t, 3 * b2 + t);
        const int s1 = draw(3);
        const int s2 = drawOther(0, s1);
        for (int t = 0; t < 3; ++t)
            swapColumns(3 * s1 + t, 3 * s2 + t);
    }
    // Rename the digits cyclically.
    const int k = draw(8) + 1;
    for (auto &column : p1sg2)
        for (QString &given : column)
            if (!given.isEmpty()) {
                // With k = 5, a 7 becomes 12 and wraps to 3. As k is 1..8, every digit changes.
                int v = given.toInt() + k;
                if (v > 9)
                    v -= 9;
                given = QString::number(v);
            }
}

void MathSudoku::reset(const QStringList &levelLines)
{
    // Seeding must come before the shuffle. It also restarts the shared generator for whatever
    // draws from it next.
    SetSeed(kBoardSeed);
    readLevel(levelLines);
    shuffleGivens();
    for (auto &column : p1Feld)
        column.fill(kFull);
    history_.clear();
    won_ = false;
}

QString MathSudoku::cleanEntry(const QString &text)
{
    // Order and duplicates survive: "5a05" gives "55", which counts as candidates and not as a
    // placed 5.
    QString kept;
    for (QChar ch : text)
        if (ch >= QLatin1Char('1') && ch <= QLatin1Char('9'))
            kept += ch;
    return kept;
}

bool MathSudoku::store(int column, int row, const QString &text)
{
    const QString kept = cleanEntry(text);
    QString &cellText = p1Feld[std::size_t(column)][std::size_t(row)];
    if (cellText == kept)
        return false;
    // Recorded before the cell is overwritten, so undo gets the old grid. The place counts from 1
    // because 0 stands for a hint.
    history_.record(p1Feld, {column + 1, row + 1});
    cellText = kept;
    return true;
}

MathSudoku::Verdict MathSudoku::enter(int column, int row, const QString &text)
{
    // The result is ignored on purpose: the board is checked even if the text did not change, for
    // instance when a hint has just completed it.
    store(column, row, text);
    const Verdict verdict = check();
    if (verdict == Verdict::Solved)
        won_ = true;
    return verdict;
}

std::optional<HistoryPlace> MathSudoku::undo()
{
    if (won_)
        return std::nullopt;
    return history_.undoInto(p1Feld);
}

std::optional<HistoryPlace> MathSudoku::redo()
{
    if (won_)
        return std::nullopt;
    return history_.redoInto(p1Feld);
}

namespace {
// True when some placed digit occurs twice among the nine cells.
template <typename CellAt> bool hasRepeat(CellAt cellAt)
{
    // Indexed by the digit itself, so slot 0 stays unused by the digits 1..9. Candidate lists and
    // empty cells are passed over.
    std::array<int, 10> count{};
    for (int i = 0; i < 9; ++i) {
        const QString &text = cellAt(i);
        if (text.size() == 1 && ++count[std::size_t(text[0].digitValue())] > 1)
            return true;
    }
    return false;
}
} // namespace

// Repeats are looked for first, so a clash is reported even while other cells are open. Solved is
// reached only when all 81 cells hold one digit and no row, column or box repeats one.
MathSudoku::Verdict MathSudoku::check() const
{
    for (int k = 0; k < 9; ++k) {
        if (hasRepeat([&](int i) -> const QString & { return cell(i, k); }))
            return Verdict::Repeat;
        if (hasRepeat([&](int i) -> const QString & { return cell(k, i); }))
            return Verdict::Repeat;
    }
    for (int box = 0; box < 9; ++box) {
        // Boxes are numbered row by row: box 5 starts at column 6, row 3, and its cell i = 7 is
        // column 7, row 5.
        const int c0 = 3 * (box % 3), r0 = 3 * (box / 3);
        if (hasRepeat([&](int i) -> const QString & { return cell(c0 + i % 3, r0 + i / 3); }))
            return Verdict::Repeat;
    }
    for (const auto &column : p1Feld)
        for (const QString &text : column)
            if (text.size() != 1)
                return Verdict::Open;
    return Verdict::Solved;
}

bool MathSudoku::placedIn(int column, int row, QChar digit) const
{
    const QString &text = cell(column, row);
    return text.size() == 1 && text[0] == digit;
}

void MathSudoku::hint()
{
    // The grid is changed in place below, so the state to record must be saved first.
    const SudokuGrid before = p1Feld;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            // A cell left with one candidate becomes a placed digit at once and narrows the cells
            // visited after it. Cells already passed are not revisited, so the visiting order
            // affects the result and a second hint may narrow further.
            if (cell(c, r).size() == 1)
                continue;
            QString candidates;
            for (char d = '1'; d <= '9'; ++d) {
                const QChar digit = QLatin1Char(d);
                bool seen = false;
                // One index walks row, column and box together: for cell (7, 4), i = 5 looks at
                // box cell (8, 4). The cell itself is met too, but never matches because it holds
                // no single digit.
                for (int i = 0; i < 9 && !seen; ++i)
                    seen = placedIn(i, r, digit) || placedIn(c, i, digit) ||
                           placedIn(c / 3 * 3 + i % 3, r / 3 * 3 + i / 3, digit);
                if (!seen)
                    candidates += digit;
            }
            // When no digit fits, the cell keeps its former text.
            if (!candidates.isEmpty())
                p1Feld[std::size_t(c)][std::size_t(r)] = candidates;
        }
    }
    if (p1Feld != before)
        history_.record(before);
}
