/*
 * Draws a cross of three row sums and three column sums in symbols, and lets the player give each
 * symbol a digit with ten selectors. Two numberings meet here: the terms are made of letters,
 * while pictures, symbol names and selectors go by picture number, and pictureOfLetter leads from
 * the first to the second. The digits live only in the selectors and are read afresh for each
 * paint, spoken text and check. The constructor builds the selectors before it loads and shuffles
 * the puzzle; formActivate fetches the pictures. A selector change then runs the check, the
 * repaint, the spoken sums and, if solved, the win, in that order.
 */
#include "grids/ukrypto.h"

#include "app/random.h"
#include "ui/pictures.h"
#include "ui/spinselector.h"

#include <QLabel>

namespace {
constexpr int kClientWidth = 954;
constexpr int kClientHeight = 487;
constexpr int kStripWidth = 1;
constexpr int kPuzzleHeight = 360;
constexpr int kPictureSize = 35;
constexpr int kDigitPoints = 18;
constexpr int kSelectorFontPixels = 19;
// The drawing's cross is 216 px high: rows at 0, 108 and 180, the column
// operators at 54, the rule at 162.
constexpr int kCrossHeight = 216;
// These figures assume rows 36 px high: the last starts at 180 and the cross ends at 216. The
// operators at 54 stand halfway between the first two rows, and the rule at 162 lies midway
// between the end of the second row (144) and the start of the third (180).
constexpr int kRowOffsets[Cryptogram::kRows] = {0, 108, 180};
constexpr int kColumnOperatorOffset = 54;
constexpr int kRuleOffset = 162;

const QString kVerdana = QStringLiteral("Verdana");
const QString kSolved = QStringLiteral("Gratulation! Die Aufgabe wurde richtig gelöst!");
const QString kSumsStory = QStringLiteral("Drei Gleichungen stehen waagerecht, Zeile 1 bis 3, und drei senkrecht, "
                                          "Spalte 1 bis 3; jedes Symbol steht für eine Ziffer.");
// The pictures of I0..I14, by resource name.
const char *const kPictureNames[15] = {"zr0", "zr1", "zr2", "zr3", "zr4", "zr5", "zr6", "zr7",
                                       "zr8", "zr9", "zrp", "zrm", "zrv", "zrg", "zrd"};
// The values index pictures.operators, so their order must match zrp, zrm, zrv, zrg, zrd in
// kPictureNames.
enum Operator { kPlus, kMinus, kTimes, kEquals, kOther };
// What the symbols of I0..I9 show, as a screen reader names them.
const char *const kSymbolNames[Cryptogram::kLetters] = {"Ring",    "Kreuz", "Stern", "Sonne",   "Gesicht",
                                                        "Pfeil",   "Herz",  "Mond",  "Scheibe", "Dreieck"};

const QStringList kLabelLines = {
    QStringLiteral("Der Weihnachtsmann liebt "),   QStringLiteral("Zahlenrätsel. Ganz besonders "),
    QStringLiteral("mag er diese Aufgabe."),       QStringLiteral("An den Pfeilschaltern sind "),
    QStringLiteral("die korrekten Ziffern "),      QStringLiteral("einzustellen."),
};
} // namespace

// ---------------------------------------------------------------- painting

CryptogramGeometry CryptogramGeometry::forArea(const Cryptogram &g, int width, int height)
{
    // The window's paint box is 953 x 360, so y0 = (360 - 216) / 2 = 72 and the rows start at 72,
    // 180 and 252. x0 depends on the puzzle's cell count, so it cannot be a constant.
    CryptogramGeometry geo;
    geo.x0 = (width - kCell * g.cellCount()) / 2;
    geo.y0 = (height - kCrossHeight) / 2;
    return geo;
}

int CryptogramGeometry::rowTop(int row) const { return y0 + kRowOffsets[row]; }

// (a, b) is the top left corner of the symbol's box. A digit is written in the canvas's current
// font and brush, which the caller sets beforehand, as paintCryptogram does.
void drawSymbol(ui::Canvas &c, const Cryptogram &g, const std::array<int, Cryptogram::kLetters> &digitOfLetter,
                const CryptogramPictures &pictures, QChar ch, int a, int b)
{
    const int letter = Cryptogram::letterIndex(ch);
    // A negative index marks an operator and must be ruled out first, since it would reach outside
    // the array.
    if (letter >= 0 && digitOfLetter[std::size_t(letter)] != Cryptogram::kUnset) {
        const QString digit = QString::number(digitOfLetter[std::size_t(letter)]);
        c.textOut(a - c.textWidth(digit) / 2 + 18, b - c.textHeight(digit) / 2 + 18, digit);
        return;
    }
    // Centres a picture in the 35 px box: one 31 px wide moves 2 px to the right. A picture larger
    // than the box gets a negative offset and sticks out on both sides.
    auto place = [a, b](const QImage &img) {
        return QPoint(a + (kPictureSize - img.width()) / 2, b + (kPictureSize - img.height()) / 2);
    };
    if (letter >= 0) {
        const QImage &img = pictures.symbols[std::size_t(g.pictureOfLetter(letter))];
        const QPoint at = place(img);
        c.drawTransparent(at.x(), at.y(), img);
        return;
    }
    // A sign that none of the tests below matches, ':' included, keeps kOther and so gets the last
    // operator picture.
    Operator op = kOther;
    if (ch == QLatin1Char('+'))
        op = kPlus;
    else if (ch == QLatin1Char('-'))
        op = kMinus;
    else if (ch == QLatin1Char('*'))
        op = kTimes;
    else if (ch == QLatin1Char('='))
        op = kEquals;
    const QImage &img = pictures.operators[std::size_t(op)];
    const QPoint at = place(img);
    c.draw(at.x(), at.y(), img);
}

void paintCryptogram(ui::Canvas &c, const Cryptogram &g, const std::array<int, Cryptogram::kLetters> &digitOfLetter,
                     const CryptogramPictures &pictures)
{
    c.setFont(kVerdana, kDigitPoints, ui::fsBold, ui::clBlack);
    c.setBrushStyle(ui::BrushStyle::Clear);
    const int cell = CryptogramGeometry::kCell;
    const CryptogramGeometry geo = CryptogramGeometry::forArea(g, c.width(), c.height());
    const int x0 = geo.x0, y0 = geo.y0;
    const int w1 = g.columnWidth(0), w2 = g.columnWidth(1), w3 = g.columnWidth(2);
    auto symbol = [&](QChar ch, int a, int b) { drawSymbol(c, g, digitOfLetter, pictures, ch, a, b); };
    // Each term right-aligned in its cells: the first cell of each column,
    // counted from the row's left end.
    const int columnEnd[Cryptogram::kColumns] = {w1, w1 + w2 + 2, w1 + w2 + w3 + 4};

    for (int r = 0; r < Cryptogram::kRows; ++r) {
        const int y = geo.rowTop(r);
        for (int col = 0; col < Cryptogram::kColumns; ++col) {
            const QString &t = g.term(r, col);
            const int length = int(t.size());
            // Right-aligning puts units under units for the column sums. With column widths 3, 2
            // and 3 the ends are 3, 7 and 12, two cells being left free between columns; a
            // two-letter term in the first column then fills cells 1 and 2 and leaves cell 0
            // blank.
            for (int j = 1; j <= length; ++j)
                symbol(t[j - 1], x0 + cell * (j - 1 + columnEnd[col] - length), y);
        }
        // The shift of 18 px centres a 36 px symbol in the gap of two cells (72 px) between
        // columns.
        symbol(QLatin1Char('='), x0 + cell * (w1 + w2 + 2) + 18, y);
        symbol(g.rowOperator(r), x0 + cell * w1 + 18, y);
    }

    const int down = y0 + kColumnOperatorOffset;
    // Half the column's width less half a symbol centres the operator: w1 = 3 gives 18 * 3 - 18 =
    // 36, the middle cell. The 18 stands for half a cell, so it has to change together with kCell.
    symbol(g.columnOperator(0), x0 + 18 * w1 - 18, down);
    symbol(g.columnOperator(1), x0 + cell * (w1 + 2) + 18 * w2 - 18, down);
    symbol(g.columnOperator(2), x0 + cell * (w1 + w2 + 4) + 18 * w3 - 18, down);

    // The rule between row 2 and row 3.
    c.setPenColor(ui::clBlack);
    c.setPenWidth(2);
    c.moveTo(x0 - 10, y0 + kRuleOffset);
    c.lineTo(x0 + cell * g.cellCount() + 10, y0 + kRuleOffset);
    c.setPenWidth(1);
}

namespace {
// Says a term character by character, mixing digits already chosen with the names of symbols still
// open. If C has the digit 4 and G is unset and shown by picture 6, "GCC" becomes "Herz 4 4".
QString spokenTerm(const Cryptogram &g, const std::array<int, Cryptogram::kLetters> &digitOfLetter, const QString &term)
{
    QStringList said;
    for (const QChar ch : term) {
        const int letter = Cryptogram::letterIndex(ch);
        if (letter < 0)
            said << QString(ch);
        else if (digitOfLetter[std::size_t(letter)] != Cryptogram::kUnset)
            said << QString::number(digitOfLetter[std::size_t(letter)]);
        else
            said << QString::fromUtf8(kSymbolNames[g.pictureOfLetter(letter)]);
    }
    return said.join(QLatin1Char(' '));
}

QString spokenOperator(QChar op)
{
    switch (op.unicode()) {
    case '+': return QStringLiteral("plus");
    case '-': return QStringLiteral("minus");
    case '*': return QStringLiteral("mal");
    // Takes every remaining sign, ':' among them, just as kOther does in drawSymbol.
    default: return QStringLiteral("geteilt durch");
    }
}
} // namespace

QList<ui::AccessiblePart> cryptogramParts(const Cryptogram &g,
                                          const std::array<int, Cryptogram::kLetters> &digitOfLetter, int width,
                                          int height)
{
    const CryptogramGeometry geo = CryptogramGeometry::forArea(g, width, height);
    const int cell = CryptogramGeometry::kCell;
    auto sum = [&](const QString &a, QChar op, const QString &b, const QString &result) {
        return spokenTerm(g, digitOfLetter, a) + QLatin1Char(' ') + spokenOperator(op) + QLatin1Char(' ') +
               spokenTerm(g, digitOfLetter, b) + QStringLiteral(" gleich ") + spokenTerm(g, digitOfLetter, result);
    };
    QList<ui::AccessiblePart> parts;
    for (int r = 0; r < Cryptogram::kRows; ++r)
        parts.append({QStringLiteral("Zeile %1").arg(r + 1),
                      sum(g.term(r, 0), g.rowOperator(r), g.term(r, 1), g.term(r, 2)),
                      QRect(geo.x0, geo.rowTop(r), cell * g.cellCount(), cell)});
    int left = geo.x0;
    for (int col = 0; col < Cryptogram::kColumns; ++col) {
        parts.append({QStringLiteral("Spalte %1").arg(col + 1),
                      sum(g.term(0, col), g.columnOperator(col), g.term(1, col), g.term(2, col)),
                      QRect(left, geo.y0, cell * g.columnWidth(col), kCrossHeight)});
        // The 2 skips the operator gap. Widths 3, 2 and 3 put the columns at cells 0, 5 and 9,
        // which are the places the painting reaches from its column ends (3 - 3, 7 - 2, 12 - 3).
        left += cell * (g.columnWidth(col) + 2);
    }
    return parts;
}

// ---------------------------------------------------------------- window

const QStringList &Tform10k::levelLines()
{
    // Between the marks stand the first row (AB * BC DEF), the three column operators (+ + :), the
    // second row (GCC : BC E) and the third (GDE - CF GBF). Each term belongs to a row sum and a
    // column sum, so changing one affects both.
    static const QStringList lines = {"[1", "AB",  "*",  "BC", "DEF", "+",   "+", ":", "GCC",
                                      ":",  "BC",  "E",  "GDE", "-",  "CF", "GBF", "[#", "1"};
    return lines;
}

Tform10k::Tform10k() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite), lb5(levelLines())
{
    ui::setWidgetFont(this, kVerdana, 12);
    QWidget *p8 = ui::makePanel(client(), QRect(0, 0, kClientWidth, kClientHeight), ui::clWhite);
    p8->setObjectName(QStringLiteral("P8"));
    QWidget *strip = ui::makePanel(p8, QRect(0, 0, kStripWidth, kClientHeight), ui::clWhite);
    strip->setObjectName(QStringLiteral("Panel8"));
    const int width = kClientWidth - kStripWidth;
    QWidget *panel1 = ui::makePanel(p8, QRect(kStripWidth, 0, width, kClientHeight), ui::clWhite);
    panel1->setObjectName(QStringLiteral("Panel1"));
    QWidget *panel3 = ui::makePanel(panel1, QRect(0, 0, width, kPuzzleHeight), ui::clWhite);
    panel3->setObjectName(QStringLiteral("Panel3"));
    pb1_ = new ui::PaintBox(panel3, QRect(0, 0, width, kPuzzleHeight));
    pb1_->setObjectName(QStringLiteral("PB1"));
    ui::setAccessibleParts(pb1_, QStringLiteral("Kryptogramm"), [this] {
        return cryptogramParts(cryptogram_, digitOfLetter(), pb1_->width(), pb1_->height());
    });
    pb1_->onPaint = [this](ui::Canvas &c) { PB1Paint(c); };

    QWidget *panel4 = ui::makePanel(panel1, QRect(0, kPuzzleHeight, width, kClientHeight - kPuzzleHeight), ui::clPanel);
    panel4->setObjectName(QStringLiteral("Panel4"));
    QLabel *label1 = ui::makeLabel(panel4, QRect(16, 24, 194, 84), kLabelLines.join(QLatin1Char('\n')));
    label1->setObjectName(QStringLiteral("Label1"));

    // Selector k belongs to picture k, not to letter k. The pairs fill columns of two: k = 5 puts
    // its picture at x = 232 + 136 * 2 = 504, y = 20 + 42 = 62, and its selector at (552, 66).
    for (int k = 0; k < Cryptogram::kLetters; ++k) {
        auto *image = new ui::PictureBox(panel4, QRect(232 + 136 * (k / 2), 20 + 42 * (k % 2), kPictureSize, kPictureSize),
                                         QImage(), true, false);
        image->setObjectName(QStringLiteral("I%1").arg(k));
        const QString symbol = QString::fromUtf8(kSymbolNames[k]);
        image->setAccessibleName(symbol);
        images_[std::size_t(k)] = image;
        auto *selector = new ui::SpinSelector(panel4, QRect(280 + 136 * (k / 2), 26 + 40 * (k % 2), 48, 28), 0,
                                              Cryptogram::kUnset, Cryptogram::kUnset);
        selector->setObjectName(QStringLiteral("Lx%1").arg(k + 1));
        selector->setAccessibleName(QStringLiteral("Ziffer für ") + symbol);
        selector->setUnset(Cryptogram::kUnset, QStringLiteral("keine Ziffer"));
        selector->setBackground(ui::clPanel);
        ui::setWidgetFont(selector, kVerdana, kSelectorFontPixels, ui::fsBold);
        connect(selector, &ui::SpinSelector::changed, this, [this] { Lx1Change(); });
        selectors_[std::size_t(k)] = selector;
    }
    // The operator pictures' controls stay hidden, but formActivate resizes and fills every entry
    // of images_, so none may be left out.
    for (int k = Cryptogram::kLetters; k < 15; ++k) {
        auto *image = new ui::PictureBox(panel4, QRect(0, 0, kPictureSize, kPictureSize), QImage(), false, false);
        image->setObjectName(QStringLiteral("I%1").arg(k));
        image->hide();
        images_[std::size_t(k)] = image;
    }

    // G reads the six sums aloud as they stand, for a player who cannot see them.
    addTaskPartsKey(pb1_);

    // FormCreate.
    SeedFromClock();
    // Has to come last: it sets every selector and paints pb1_, so all of them must exist, and it
    // shuffles, so the generator is seeded before it.
    Rx2Change();
}

void Tform10k::formActivate()
{
    // The pictures, once per opening; a picture control takes its picture's size.
    for (std::size_t k = 0; k < images_.size(); ++k) {
        const QImage img = ui::picture(QString::fromLatin1(kPictureNames[k]));
        images_[k]->resize(img.size());
        images_[k]->setImage(img);
        // The symbols come first and the operators are counted from 0 after them: k = 12, "zrv",
        // becomes operators[2], the place of kTimes.
        if (k < pictures_.symbols.size())
            pictures_.symbols[k] = img;
        else
            pictures_.operators[k - pictures_.symbols.size()] = img;
    }
    // The constructor has already asked for a paint while pictures_ was still empty; this one
    // brings in the symbols.
    pb1_->update();
}

void Tform10k::setAllSelectorsUnset()
{
    for (ui::SpinSelector *s : selectors_)
        s->setValue(Cryptogram::kUnset);
}

void Tform10k::Rx2Change()
{
    setAllSelectorsUnset();
    cryptogram_.readLevel(lb5);
    cryptogram_.shuffle();
    uebertragen();
}

void Tform10k::uebertragen()
{
    // The digits are kept in the selectors, not in cryptogram_, so restoring and shuffling the
    // puzzle would not clear them.
    setAllSelectorsUnset();
    cryptogram_.restoreFromCopy();
    cryptogram_.shuffle();
    pb1_->paintNow();
    ui::accessiblePartsChanged(pb1_);
    tellSums();
}

void Tform10k::tellSums()
{
    // The story read when the window opens or comes back: the sums as they
    // stand now, after the label's text, which a screen reader reads itself.
    tellTaskParts(pb1_, {kSumsStory});
}

std::array<int, Cryptogram::kLetters> Tform10k::valueOfPicture() const
{
    std::array<int, Cryptogram::kLetters> values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        values[k] = selectors_[k]->value();
    return values;
}

std::array<int, Cryptogram::kLetters> Tform10k::digitOfLetter() const
{
    const auto values = valueOfPicture();
    std::array<int, Cryptogram::kLetters> digits{};
    // Turns values by picture into digits by letter. If letter 0 is shown by picture 4, it takes
    // its digit from selector 4, the one named Lx5. Letters without a digit yet come out as
    // kUnset.
    for (int i = 0; i < Cryptogram::kLetters; ++i)
        digits[std::size_t(i)] = values[std::size_t(cryptogram_.pictureOfLetter(i))];
    return digits;
}

void Tform10k::Lx1Change()
{
    if (inputLocked())
        return;
    // The check wants the values by picture; the result of digitOfLetter has the same type but the
    // other numbering, so the compiler would not notice a mix-up.
    const bool solved = cryptogram_.isSolvedBy(valueOfPicture());
    pb1_->paintNow();
    ui::accessiblePartsChanged(pb1_);
    tellSums();
    if (solved) {
        // The completed digits show before the message.
        repaint();
        declareWin(kSolved);
    }
}

void Tform10k::PB1Paint(ui::Canvas &c) const { paintCryptogram(c, cryptogram_, digitOfLetter(), pictures_); }

void Tform10k::DrawSymbol(ui::Canvas &c, QChar ch, int a, int b) const
{
    drawSymbol(c, cryptogram_, digitOfLetter(), pictures_, ch, a, b);
}
