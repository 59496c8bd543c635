#include "grids/zahlenraten.h"

#include "app/random.h"
#include "ui/boardcursor.h"
#include "ui/numbers.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int kClientWidth = 997;
constexpr int kClientHeight = 583;
constexpr int kUpperHeight = 500;
constexpr int kLeftWidth = 480;
constexpr int kTitleHeight = 25;
constexpr int kEquationPoints = 24;
// The digit pictures and the food pictures, by number.
constexpr int kDigitPictures = 14040;
// The ten digits take 14040 to 14049 and the foods follow directly, so a digit index of 10 would
// already fetch the first food.
constexpr int kFoodPictures = 14050;
// A found digit's 40-px picture stands 4 px up and left of the 32-px food.
constexpr int kDiscInset = 4;

const QString kVerdana = QStringLiteral("Verdana");
const QString kWrong = QStringLiteral("Das ist leider falsch!");
const QString kSolved = QStringLiteral("Gratulation! Du hast die Aufgabe gelöst!");

const QImage &digitPicture(int digit) { return ui::picture(kDigitPictures + digit); }
const QImage &foodPicture(int food) { return ui::picture(kFoodPictures + food); }

// A white panel with a raised 1-px bevel and a grey title bar.
QWidget *makeSide(QWidget *parent, const QRect &geometry, const QString &title, const QString &titleName)
{
    auto *side = new QFrame(parent);
    side->setGeometry(geometry);
    side->setFrameStyle(QFrame::Panel | QFrame::Raised);
    side->setLineWidth(1);
    ui::fillBackground(side, ui::clWhite);
    auto *bar = new QLabel(title, side);
    bar->setObjectName(titleName);
    bar->setGeometry(1, 1, geometry.width() - 2, kTitleHeight);
    bar->setAlignment(Qt::AlignCenter);
    ui::fillBackground(bar, ui::clPanel);
    ui::setWidgetFont(bar, kVerdana, 15, ui::fsBold | ui::fsItalic, ui::clNavy);
    return side;
}

// One number of a sum, drawn digit by digit from the units place leftwards.
void paintNumber(ui::Canvas &c, const DigitDecoding &d, int number, int unitsX, int places, int top)
{
    // threshold is 10 to the power of place, so the test below is number <= 9 at the tens and
    // number <= 99 at the hundreds. The units place has no test, so 0 still shows one digit. With
    // unitsX 400, the number 104 puts 4 at 400, 0 at 360 and 1 at 320.
    int threshold = 1;
    for (int place = 0; place < places; ++place) {
        // The tens only above 9, the hundreds only above 99.
        if (place > 0 && number <= threshold - 1)
            break;
        const int digit = (number / threshold) % 10;
        const int x = unitsX - place * DecodingGeometry::kDigitStep;
        if (d.isFound(digit))
            c.draw(x - kDiscInset, top - kDiscInset, digitPicture(digit));
        else
            c.draw(x, top, foodPicture(d.pictureOf(digit)));
        threshold *= 10;
    }
}
} // namespace

// ---------------------------------------------------------------- painting

QPoint DecodingGeometry::cellAt(int x, int y)
{
    // Rows start 20 px above kRowStep * k, hence y + 20: y 22 to 63 is row 1. Rounding down
    // matters left of the digits, where x 79 has to give column -1; plain C++ division would turn
    // -1 / 40 into 0, a press on digit 0. Nothing is clamped here, so press() must reject cells
    // outside the grid.
    return QPoint(ui::floorDiv(x - kDigitLeft, kDigitStep), ui::floorDiv(y + 20, kRowStep));
}

void paintEquations(ui::Canvas &c, const DigitDecoding &d)
{
    c.setFont(kVerdana, kEquationPoints, ui::fsBold, ui::clBlack);
    c.setBrushStyle(ui::BrushStyle::Clear);
    // The results take three places, as the largest result of the level has three digits.
    const int resultPlaces = QString::number(d.largestResult()).size();
    for (int i = 1; i <= DigitDecoding::kEquations; ++i) {
        const DigitDecoding::Equation &e = d.equations()[std::size_t(i - 1)];
        const int row = DecodingGeometry::kRowStep * i;
        c.textOut(130, row - 20, e.operation == 0 ? QStringLiteral("+") : QStringLiteral("-"));
        c.textOut(270, row - 20, QStringLiteral("="));
        // The x positions 80, 220 and 400 are units places, so numbers of different length line up
        // on the right.
        paintNumber(c, d, e.first, 80, 2, row - 16);
        paintNumber(c, d, e.second, 220, 2, row - 16);
        paintNumber(c, d, e.result, 400, resultPlaces, row - 16);
    }
}

// A removed digit leaves a gap and the others keep their columns, which lets cellAt find the digit
// from x alone.
void paintAnswerGrid(ui::Canvas &c, const DigitDecoding &d)
{
    for (int k = 1; k <= DigitDecoding::kDigits; ++k) {
        const int row = DecodingGeometry::kRowStep * k;
        c.draw(DecodingGeometry::kFoodLeft, row - 16, foodPicture(k - 1));
        for (int j = 0; j < DigitDecoding::kDigits; ++j)
            if (d.isCandidate(k, j))
                c.draw(DecodingGeometry::kDigitLeft + DecodingGeometry::kDigitStep * j, row - 20, digitPicture(j));
    }
}

QString foodName(int food)
{
    // The same index picks the name here and the picture in foodPicture, so both have to keep one
    // order.
    static const char *const names[DigitDecoding::kDigits] = {
        "Hamburger", "Kirschen", "Eistüte", "Banane", "Hotdog", "Sandwich", "Käse", "Möhre", "Wein", "Bierkrug"};
    return food >= 0 && food < DigitDecoding::kDigits ? QString::fromUtf8(names[food]) : QString();
}

namespace {
// A number of a sum as the player sees it: each place a found digit or its food.
QString spokenNumber(const DigitDecoding &d, int number)
{
    QStringList places;
    // QString::number writes no leading zeros, so the places match those paintNumber draws: with
    // only 1 found, 15 is read as 1 followed by the food for 5.
    for (const QChar ch : QString::number(number)) {
        const int digit = ch.digitValue();
        places << (d.isFound(digit) ? QString(ch) : foodName(d.pictureOf(digit)));
    }
    return places.join(QLatin1Char(' '));
}
} // namespace

QList<ui::AccessiblePart> equationParts(const DigitDecoding &d)
{
    QList<ui::AccessiblePart> parts;
    for (int i = 1; i <= DigitDecoding::kEquations; ++i) {
        const DigitDecoding::Equation &e = d.equations()[std::size_t(i - 1)];
        const QString sum = spokenNumber(d, e.first) +
                            (e.operation == 0 ? QStringLiteral(" plus ") : QStringLiteral(" minus ")) +
                            spokenNumber(d, e.second) + QStringLiteral(" gleich ") + spokenNumber(d, e.result);
        const int row = DecodingGeometry::kRowStep * i;
        parts.append({QStringLiteral("Gleichung %1").arg(i), sum, QRect(0, row - 20, 460, 40)});
    }
    return parts;
}

QList<ui::AccessiblePart> answerRowParts(const DigitDecoding &d)
{
    QList<ui::AccessiblePart> parts;
    for (int k = 1; k <= DigitDecoding::kDigits; ++k) {
        QStringList digits;
        for (int j = 0; j < DigitDecoding::kDigits; ++j)
            if (d.isCandidate(k, j))
                digits << QString::number(j);
        const int row = DecodingGeometry::kRowStep * k;
        const QString rowName = QStringLiteral("Zeile %1, %2").arg(k).arg(foodName(k - 1));
        parts.append({rowName, digits.join(QLatin1Char(' ')),
                      QRect(DecodingGeometry::kFoodLeft, row - 20,
                            DecodingGeometry::kDigitLeft + DecodingGeometry::kDigitStep * DigitDecoding::kDigits -
                                DecodingGeometry::kFoodLeft,
                            DecodingGeometry::kRowStep)});
        // Until the row's digit is found, each digit it still offers can be
        // pressed, as the mouse clicks it.
        if (d.isFound(d.digitOf(k - 1)))
            continue;
        for (int j = 0; j < DigitDecoding::kDigits; ++j)
            if (d.isCandidate(k, j))
                parts.append({rowName + QStringLiteral(": ") + QString::number(j), QString(),
                              QRect(DecodingGeometry::kDigitLeft + DecodingGeometry::kDigitStep * j, row - 20,
                                    DecodingGeometry::kDigitStep, DecodingGeometry::kRowStep),
                              true, {}, QString()});
    }
    return parts;
}

int answerPartIndex(const DigitDecoding &d, int k, int j)
{
    // The same walk as answerRowParts: each row's part, then the digits it
    // offers while its own digit is not found.
    int index = 0;
    // At the start each row takes 11 places, its own and ten digits, so row 2 is part 11 and its
    // digit 3 is part 15. Once row 1 is found with digit 5, it takes one place: row 2 becomes part
    // 1 and its digit 3 part 5, and asking for digit 5 there gives 1, the row itself.
    for (int row = 1; row <= DigitDecoding::kDigits; ++row) {
        const int rowIndex = index++;
        const bool offers = !d.isFound(d.digitOf(row - 1));
        for (int digit = 0; digit < DigitDecoding::kDigits; ++digit) {
            if (!offers || !d.isCandidate(row, digit))
                continue;
            if (row == k && digit == j)
                return index;
            ++index;
        }
        if (row == k)
            return rowIndex;
    }
    // Reached when k is not a row of 1..10.
    return -1;
}

// ---------------------------------------------------------------- window

const QStringList &Tfzahlenr::levelLines()
{
    // readLevel finds "[1", skips two lines and takes groups of four: first number, second number,
    // result, operation. The first group, 15, 15, 0, 1, is 15 - 15 = 0; the tenth, 5, 50, 55, 0,
    // is 5 + 50 = 55. The largest result, 169, gives the results their three places.
    static const QStringList lines = {
        "[1", "1",  "1",   "15", "15", "0",  "1",  "74", "16", "90", "0",  "36", "98", "134", "0",
        "7",  "7",  "14",  "0",  "19", "30", "49", "0",  "44", "60", "104", "0", "42", "21", "21",
        "1",  "76", "93",  "169", "0", "48", "17", "31", "1",  "5",  "50", "55", "0",  "[#", " ",
    };
    return lines;
}

const QStringList &Tfzahlenr::descriptionLines()
{
    static const QStringList lines = {
        QStringLiteral("Zum Weihnachtsfest wird auch viel gegessen und getrunken. Im Lager wird jede Speise durch "
                       "eine Ziffer von 0 bis 9 verwaltet. "),
        QStringLiteral("Diese Zuordnung muss wieder gefunden werden."),
        QStringLiteral("Durch Anklicken der zu dem Symbol gehörenden Ziffer auf der rechten Seite ist die Aufgabe "
                       "zu lösen."),
    };
    return lines;
}

Tfzahlenr::Tfzahlenr() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite), LB1(levelLines())
{
    ui::setWidgetFont(this, kVerdana, 12);

    QWidget *panel3 = makeSide(client(), QRect(0, 0, kLeftWidth, kUpperHeight), QStringLiteral("Aufgabe"),
                               QStringLiteral("Panel4"));
    panel3->setObjectName(QStringLiteral("Panel3"));
    paintBox1_ = new ui::PaintBox(panel3, QRect(1, 1 + kTitleHeight, kLeftWidth - 2, kUpperHeight - 2 - kTitleHeight));
    paintBox1_->setObjectName(QStringLiteral("PaintBox1"));
    paintBox1_->onPaint = [this](ui::Canvas &c) { PaintBox1Paint(c); };
    ui::setAccessibleParts(paintBox1_, QStringLiteral("Gleichungen"), [this] { return equationParts(decoding_); },
                           QAccessible::ListItem);

    QWidget *panel6 = makeSide(client(), QRect(kLeftWidth, 0, kClientWidth - kLeftWidth, kUpperHeight),
                               QStringLiteral("Lösung"), QStringLiteral("Panel9"));
    panel6->setObjectName(QStringLiteral("Panel6"));
    paintBox2_ = new ui::PaintBox(
        panel6, QRect(1, 1 + kTitleHeight, kClientWidth - kLeftWidth - 2, kUpperHeight - 2 - kTitleHeight));
    paintBox2_->setObjectName(QStringLiteral("PaintBox2"));
    paintBox2_->onPaint = [this](ui::Canvas &c) { PaintBox2Paint(c); };
    paintBox2_->onMouseDown = [this](const ui::Mouse &m) { PaintBox2MouseDown(m); };
    ui::setAccessibleParts(paintBox2_, QStringLiteral("Lösung"), [this] { return answerRowParts(decoding_); },
                           QAccessible::ListItem);
    // The keyboard: a cursor over the digits of the answer grid, column j + 1
    // for digit j; Space and Enter press its digit, a digit key that digit
    // in its row, as the mouse does. After a right press by key the cursor
    // goes on to the next row still to decode.
    cursor_ = new ui::BoardCursor(paintBox2_, DigitDecoding::kDigits, DigitDecoding::kDigits, [](int column, int row) {
        return QRect(DecodingGeometry::kDigitLeft + DecodingGeometry::kDigitStep * (column - 1),
                     DecodingGeometry::kRowStep * row - 20, DecodingGeometry::kDigitStep,
                     DecodingGeometry::kDigitStep);
    });
    cursor_->partIndex = [this](int column, int row) { return answerPartIndex(decoding_, row, column - 1); };
    cursor_->onKey = [this](QKeyEvent *e) { return digitKey(e); };
    // G reads the sums aloud as they stand, for a player who cannot see them.
    addTaskPartsKey(paintBox1_);

    QWidget *lower = ui::makePanel(client(), QRect(0, kUpperHeight, kClientWidth, kClientHeight - kUpperHeight),
                                   ui::clPanel);
    QPushButton *reset = ui::makeButton(lower, QRect(16, 16, 129, 25), QStringLiteral("Zurücksetzen"));
    reset->setObjectName(QStringLiteral("b_beispiele"));
    connect(reset, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    ui::Memo *memo = ui::makeInfoMemo(lower, QRect(160, 12, 841, 73), descriptionLines());
    memo->setObjectName(QStringLiteral("beschreibung"));
    memo->setReadOnly(true);
    memo->setAccessibleName(QStringLiteral("Spielregeln"));

    SeedFromClock(); // FormCreate
}

void Tfzahlenr::formActivate()
{
    SpeedButton1Click();
    paintBox2_->setFocus(Qt::OtherFocusReason);
}

bool Tfzahlenr::digitKey(QKeyEvent *e)
{
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int digit = e->key() - Qt::Key_0;
    const bool clickKey = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (!clickKey && (digit < 0 || digit > 9))
        return false;
    if (clickKey)
        cursor_->show();
    else
        cursor_->moveTo(digit + 1, cursor_->row());
    const int foundBefore = decoding_.foundCount();
    const QPointer<Tfzahlenr> self(this);
    cursor_->click();
    // A right press by key: the next picture to decode is the next row below
    // whose digit is not found yet, so its digit key goes there.
    if (self && decoding_.foundCount() > foundBefore && !decoding_.isSolved())
        cursor_->moveTo(cursor_->column(), nextOpenRow(cursor_->row()));
    return true;
}

int Tfzahlenr::nextOpenRow(int k) const
{
    for (int step = 1; step <= DigitDecoding::kDigits; ++step) {
        const int row = (k - 1 + step) % DigitDecoding::kDigits + 1;
        if (!decoding_.isFound(decoding_.digitOf(row - 1)))
            return row;
    }
    return k;
}

void Tfzahlenr::SpeedButton1Click()
{
    if (inputLocked())
        return;
    // LB1 keeps the level text, so a reset brings back the same sums with newly drawn foods.
    decoding_.reset(LB1);
    repaintBoth();
}

void Tfzahlenr::repaintBoth()
{
    paintBox1_->paintNow();
    paintBox2_->paintNow();
    ui::accessiblePartsChanged(paintBox1_);
    ui::accessiblePartsChanged(paintBox2_);
    cursor_->update(); // a screen reader hears the changed part under the cursor
    // The story read when the window opens or comes back (after a message)
    // holds the sums as they stand now.
    tellTaskParts(paintBox1_, descriptionLines());
}

void Tfzahlenr::PaintBox1Paint(ui::Canvas &c) const { paintEquations(c, decoding_); }

void Tfzahlenr::PaintBox2Paint(ui::Canvas &c) const { paintAnswerGrid(c, decoding_); }

void Tfzahlenr::PaintBox2MouseDown(const ui::Mouse &m)
{
    if (m.button != Qt::LeftButton || inputLocked())
        return;
    const QPoint cell = DecodingGeometry::cellAt(m.x, m.y);
    // Whatever is not the right pair counts as wrong, including a press beside the grid, on a gap
    // or on another digit of a found row. A second press on a found pair is Right again and
    // changes nothing.
    if (decoding_.press(cell.x(), cell.y()) == DigitDecoding::Press::Right) {
        repaintBoth();
    } else {
        ui::showMessage(kWrong);
        SpeedButton1Click();
    }
    // After a wrong press the reset has cleared the found digits, so this test can stand below
    // both branches.
    if (decoding_.isSolved())
        declareWin(kSolved);
}
