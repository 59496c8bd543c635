#include "tools/uextern.h"

#include "tools/fontangle.h"
#include "ui/accessibleparts.h"
#include "ui/boardcursor.h"
#include "ui/movebinding.h"
#include "ui/numbers.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace {
constexpr int kClientWidth = 963;
constexpr int kClientHeight = 550;
constexpr int kInfoHeight = 94;

constexpr ui::TColor kCardBody = ui::bgr(246, 237, 208);
constexpr ui::TColor kBand = ui::bgr(149, 166, 194);
constexpr int kDigitPoints = 10;
constexpr int kColumnNumberPoints = 7;
constexpr int kPrintPoints = 9;
constexpr int kSideTextPoints = 7;
// The hole punched for a row: 9 x 15 pixels about its centre.
constexpr int kHoleLeft = 4, kHoleRight = 5, kHoleTop = 7, kHoleBottom = 8;

const QString kCardFont = QStringLiteral("Arial");
const QString kFont = QStringLiteral("Verdana");
const QString kSideText = QStringLiteral("2-bit-Superrechner \"Vorozidid\", Ravidodididori DivI");
const QString kMade = QStringLiteral("Die Lochkarte wurde erstellt!");

QStringList l13Lines()
{
    return {
        QStringLiteral("Der Weihnachtsmann verwaltet seine Adressdatenbank immer noch mit Lochkarten. Er ist eben alt "
                       "und sehr konservativ."),
        QStringLiteral("Fritzchen war dieses Jahr artig und bekommt wieder eine Lochkarte:"),
        QString(74, QLatin1Char(' ')) + PunchCard::targetText(),
        QStringLiteral("Erstelle die Lochkarte, in dem Du mit einem Mausklick Löcher \"stanzt\" oder sie wieder "
                       "ausfüllst."),
    };
}

int rounded(double v) { return int(ui::roundEven(v)); }

// A card row from the top as the card names it: "12", "11", "0" .. "9".
QString cardRowName(int cardRow) { return cardRow <= 2 ? QString::number(13 - cardRow) : QString::number(cardRow - 3); }

// A column as a screen reader reads it: its character and its holes from the
// top of the card, "„K“, Löcher 11 und 2"; empty for a blank column.
QString columnReading(QChar ch)
{
    const QString code = PunchCard::rowCode(ch);
    if (ch == QLatin1Char(' ') || code.isEmpty())
        return {};
    QList<QChar> symbols(code.begin(), code.end());
    std::sort(symbols.begin(), symbols.end(),
              [](QChar a, QChar b) { return PunchCard::rowIndex(a) < PunchCard::rowIndex(b); });
    QStringList rows;
    for (QChar symbol : symbols)
        rows << (symbol == PunchCard::rowSymbol(PunchCard::kRow12)   ? QStringLiteral("12")
                 : symbol == PunchCard::rowSymbol(PunchCard::kRow11) ? QStringLiteral("11")
                                                                      : QString(symbol));
    const QString holes = rows.size() == 1 ? QStringLiteral("Loch ") + rows.first()
                                           : QStringLiteral("Löcher ") + rows.mid(0, rows.size() - 1).join(QStringLiteral(", ")) +
                                                 QStringLiteral(" und ") + rows.last();
    return QStringLiteral("„%1“, %2").arg(ch).arg(holes);
}

// A text centred horizontally on x, its top at y.
void textCentredAt(ui::Canvas &c, double x, int y, const QString &text)
{
    c.textOut(rounded(x - c.textWidth(text) / 2), y, text);
}

// A text centred on the point (x, y).
void textCentredOn(ui::Canvas &c, double x, double y, const QString &text)
{
    c.textOut(rounded(x - c.textWidth(text) / 2), rounded(y - c.textHeight(text) / 2), text);
}
} // namespace

// ---------------------------------------------------------------- painting

namespace {
// The card without its text: the body, its top left corner cut off, the band
// along its top, the digits of the digit rows and the column numbers.
void paintCardBody(ui::Canvas &c, const CardGeometry &g)
{
    const int right = g.x0 + c.width() - 40;
    c.setBrushColor(kCardBody);
    c.polygon({{g.x0, g.y0 + g.ch}, {g.x0, g.y0 + 10}, {g.x0 + 30, g.y0 - 20}, {right, g.y0 - 20}, {right, g.y0 + g.ch}});
    c.setBrushColor(kBand);
    c.polygon({{g.x0 + 15, g.y0 - 5}, {g.x0 + 30, g.y0 - 20}, {right, g.y0 - 20}, {right, g.y0 - 5}});

    // The digits of the digit rows in every column.
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.setFontName(kCardFont);
    c.setFontSize(kDigitPoints);
    for (int col = 1; col <= PunchCard::kColumns; ++col)
        for (int d = 0; d <= 9; ++d)
            textCentredOn(c, g.columnX(col), g.rowY(d + 2), QString::number(d));

    // Column numbers: odd columns between rows 0 and 1 and between 4 and 5,
    // column 1 and the even ones between rows 8 and 9.
    c.setFontSize(kColumnNumberPoints);
    for (int col = 1; col <= PunchCard::kColumns; ++col) {
        const QString number = QString::number(col);
        if (col % 2 == 1) {
            textCentredOn(c, g.columnX(col), g.rowY(2.5), number);
            textCentredOn(c, g.columnX(col), g.rowY(6.5), number);
        }
        if (col == 1 || col % 2 == 0)
            textCentredOn(c, g.columnX(col), g.rowY(10.5), number);
    }
}

// The maker's line, reading upwards along the right edge, right of the last
// column's holes and printed character.
void paintSideText(ui::Canvas &c, const CardGeometry &g)
{
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.setFontName(kCardFont);
    c.setFontSize(kSideTextPoints);
    SetFontAngle(c, 90);
    c.textOut(g.x0 + g.cw - 16, rounded(g.rowY(11)) + 3, kSideText);
    SetFontAngle(c, 0);
}

// The holes of the text's columns, and its characters printed along the top edge.
void paintHolesAndPrint(ui::Canvas &c, const CardGeometry &g, const QString &text)
{
    if (text.isEmpty())
        return;
    c.setBrushColor(ui::clBlack);
    for (int col = 1; col <= text.size() && col <= PunchCard::kColumns; ++col) {
        const int X = rounded(g.columnX(col));
        for (QChar row : PunchCard::rowCode(text[col - 1])) {
            const int Y = rounded(g.rowY(PunchCard::rowIndex(row)));
            c.rectangle(X - kHoleLeft, Y - kHoleTop, X + kHoleRight, Y + kHoleBottom);
        }
    }
    c.setBrushStyle(ui::BrushStyle::Clear);
    c.setFontName(kCardFont);
    c.setFontSize(kPrintPoints);
    for (int col = 1; col <= text.size() && col <= PunchCard::kColumns; ++col)
        textCentredAt(c, g.columnX(col), g.y0 - 4, text.mid(col - 1, 1));
}

CardGeometry geometryOf(const ui::Canvas &c) { return CardGeometry::forArea(c.width(), c.height()); }
} // namespace

void paintPunchCard(ui::Canvas &c, const QString &text)
{
    const CardGeometry g = geometryOf(c);
    paintCardBody(c, g);
    paintHolesAndPrint(c, g, text);
    paintSideText(c, g);
}

void paintBlankCard(ui::Canvas &c)
{
    const CardGeometry g = geometryOf(c);
    paintCardBody(c, g);
    paintSideText(c, g);
}

void paintCardText(ui::Canvas &c, const QString &text) { paintHolesAndPrint(c, geometryOf(c), text); }

// ---------------------------------------------------------------- window

Tfextern::Tfextern() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 11);
    const QRect all(0, 0, kClientWidth, kClientHeight);
    QWidget *p2 = ui::makePanel(client(), all, ui::clWhite);
    p2->setObjectName(QStringLiteral("P2"));
    QWidget *p3 = ui::makePanel(p2, all, ui::clWhite);
    p3->setObjectName(QStringLiteral("P3"));
    ui::setWidgetFont(p3, kFont, 12);
    QWidget *lochkarte = ui::makePanel(p3, all, ui::clWhite);
    lochkarte->setObjectName(QStringLiteral("lochkarte"));

    const int cardHeight = kClientHeight - kInfoHeight;
    PB3_ = new ui::PaintBox(lochkarte, QRect(0, 0, kClientWidth, cardHeight));
    PB3_->setObjectName(QStringLiteral("PB3"));
    PB3_->onPaint = [this](ui::Canvas &c) { PB3Paintx(c); };
    PB3_->onMouseDown = [this](const ui::Mouse &m) { PB3MouseDown(m); };
    // Once the finished card has been shown, it is made.
    winAfterPaint(PB3_, [this] { return card_.isTarget(); }, kMade);
    // A screen reader reads the card column by column.
    ui::setAccessibleParts(PB3_, QStringLiteral("Lochkarte"), [this] { return cardColumns(); });
    cursor_ = new ui::BoardCursor(PB3_, PunchCard::kColumns, PunchCard::kLastRow - PunchCard::kRow12 + 1,
                                  [this](int column, int row) { return holeRect(column, row); });
    // The column under the cursor is the part a screen reader hears.
    cursor_->partIndex = [](int column, int) { return column - 1; };
    // The text box shows the card's text; it tells of no change of its own here.
    moves_ = new ui::MoveBinding(this, ui::stepsOf(card_), cursor_, [this] {
        const QSignalBlocker quiet(Edit1_);
        Edit1_->setText(card_.text());
        PB3Paint();
    });

    QWidget *p8 = ui::makePanel(lochkarte, QRect(0, cardHeight, kClientWidth, kInfoHeight), ui::clPanel);
    p8->setObjectName(QStringLiteral("P8"));
    QLabel *l13 = ui::makeLabel(p8, QRect(24, 16, 760, 56), l13Lines().join(QLatin1Char('\n')));
    l13->setObjectName(QStringLiteral("L13"));
    // A screen reader reads the task, and with it the address to punch, as
    // the window opens: the label alone is not read there.
    ui::tellStory(this, l13Lines());

    Edit1_ = ui::makeEdit(p8, QRect(128, 64, 820, 26));
    Edit1_->setObjectName(QStringLiteral("Edit1"));
    Edit1_->setText(card_.text());
    Edit1_->setAccessibleName(QStringLiteral("Kartentext"));
    Edit1_->hide();
    connect(Edit1_, &QLineEdit::textChanged, this, [this] { moves_->refresh(); });

    FormCreate();
}

void Tfextern::formActivate() { PB3_->setFocus(); }

void Tfextern::PB3Paint() { PB3_->paintNow(); }

// The blank card is drawn once for the box's size and ratio and kept; a
// paint shows it and puts the text's holes and characters on it.
void Tfextern::PB3Paintx(ui::Canvas &c) const
{
    const QImage &target = c.image();
    if (blankCard_.size() != target.size() || blankCard_.devicePixelRatio() != target.devicePixelRatio() ||
        blankCard_.format() != target.format()) {
        blankCard_ = QImage(target.size(), target.format());
        blankCard_.setDevicePixelRatio(target.devicePixelRatio());
        blankCard_.fill(Qt::white);
        ui::Canvas blank(blankCard_);
        paintBlankCard(blank);
    }
    c.draw(0, 0, blankCard_);
    paintCardText(c, card_.text());
}

void Tfextern::PB3MouseDown(const ui::Mouse &m)
{
    if (inputLocked())
        return;
    const auto hit = CardGeometry::forArea(PB3_->width(), PB3_->height()).hit(m.x, m.y);
    if (hit && card_.punch(hit->column, hit->row))
        Edit1_->setText(card_.text());
}

QRect Tfextern::holeRect(int column, int cardRow) const
{
    const CardGeometry g = CardGeometry::forArea(PB3_->width(), PB3_->height());
    const int X = rounded(g.columnX(column)), Y = rounded(g.rowY(cardRow - 1));
    return QRect(X - kHoleLeft, Y - kHoleTop, kHoleLeft + kHoleRight, kHoleTop + kHoleBottom);
}

QList<ui::AccessiblePart> Tfextern::cardColumns() const
{
    const CardGeometry g = CardGeometry::forArea(PB3_->width(), PB3_->height());
    const QString &text = card_.text();
    const double pitch = g.columnX(2) - g.columnX(1);
    QList<ui::AccessiblePart> parts;
    for (int col = 1; col <= PunchCard::kColumns; ++col) {
        const int left = rounded(g.columnX(col) - pitch / 2), right = rounded(g.columnX(col) + pitch / 2);
        const QRect column(left, g.y0 - 20, right - left, g.ch + 20);
        const QChar ch = col <= text.size() ? text[col - 1] : QLatin1Char(' ');
        // The cursor's column names the row it stands on too.
        QString name = QStringLiteral("Spalte %1").arg(col);
        if (cursor_ && cursor_->isShown() && cursor_->column() == col)
            name += QStringLiteral(", Zeile ") + cardRowName(cursor_->row());
        parts.append({name, columnReading(ch), column});
    }
    return parts;
}
