/*
 * Runs a timed colour test: it draws two circle patterns, takes clicks on the circle that differs
 * and counts the finds against a clock. The rules object test_ holds the patterns and the count;
 * the window draws from it and reports finds to it. Opening the window starts a test through
 * D1Click, which the reset button and an expired clock use as well. From then on timer ticks
 * refresh the remaining time, and each find brings a new pair or the win. Handlers that let events
 * through or show a message check afterwards that the window still exists.
 */
#include "timed/U_fkreis.h"

#include "app/random.h"
#include "ui/boardcursor.h"
#include "ui/platform.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kClientWidth = 784;
constexpr int kClientHeight = 530;
// Taken from the bottom of the client area: 530 - 120 leaves 410 pixels for the patterns.
constexpr int kInfoHeight = 120;
// Sets only how often the display is refreshed. The time itself is read from the monotonic clock,
// so late or missed ticks do not lengthen the test.
constexpr int kClockInterval = 100; // ms

const QString kFont = QStringLiteral("Verdana");
const QString kWon = QStringLiteral("Gratulation. Alle Kreise wurden erkannt.");
const QString kTimeUp = QStringLiteral("Zeit ist abgelaufen. Der Test beginnt von vorn.");
// Also serves as a marker: showValue knows the clock's text by this ending and announces it less
// often. Text built with another ending would be announced at each change.
const QString kSeconds = QStringLiteral(" s");

// Each entry is one line of the label once joined. The last one states the goal in words, so it
// has to be edited by hand if the limits in the rules change.
const QStringList kInfoLines = {
    QStringLiteral("Wichtel müssen noch so kleine Farbunterschiede erkennen. Schließlich soll alles auch farbig "),
    QStringLiteral("zusammenpassen."),
    QStringLiteral("Zum Trainung vergleichen die Wichtel Kreismuster. Die Muster auf der linken und rechten Seite "),
    QStringLiteral("unterscheiden sich nur in einem farbigen Kreis."),
    QStringLiteral("Dieser ist in der rechten Fensterseite möglichst schnell mit der Maus anzuklicken."),
    QStringLiteral("Hat man 10 Kreise in 3 Minuten gefunden, darf man als Farbwichtel arbeiten."),
};

QLabel *label(QWidget *parent, const char *name, int x, int y, const QString &text, int pixels, ui::TColor colour,
              unsigned style)
{
    QLabel *l = ui::makeLabel(parent, x, y, text);
    l->setObjectName(QLatin1String(name));
    ui::setWidgetFont(l, kFont, pixels, style, colour);
    // Measured only after the font is set; the size from makeLabel belongs to the earlier font.
    l->adjustSize();
    return l;
}
} // namespace

// ---------------------------------------------------------------- painting

void paintCirclePatterns(ui::Canvas &c, const ColourCircleTest &test)
{
    using Side = ColourCircleTest::Side;
    // Clicks, cursor cells and accessible parts derive their geometry from the box size through
    // the same forArea, so circles are hit where they are drawn as long as the canvas is as large
    // as the box.
    const CircleGeometry g = CircleGeometry::forArea(c.width(), c.height());
    const int S = g.S;
    for (int i = 1; i <= ColourCircleTest::kPatternSize; ++i)
        for (int j = 1; j <= ColourCircleTest::kPatternSize; ++j)
            for (Side side : {Side::Left, Side::Right}) {
                const auto p = g.centre(side, i, j);
                c.setBrushColor(ColourCircleTest::shadeColour(test.pairNumber(), test.shade(side, i, j)));
                c.ellipse(p.x - S + 1, p.y - S + 1, p.x + S, p.y + S);
            }
}

// ---------------------------------------------------------------- window

Tfkreis::Tfkreis() : ui::PuzzleWindow(kDoor, kClientWidth, kClientHeight, ui::clWhite)
{
    ui::setWidgetFont(this, QStringLiteral("MS Sans Serif"), 13);
    ui::tellStory(this, {QStringLiteral("Diese Tür wird mit den Augen gespielt: Die Kreise unterscheiden sich nur "
                                        "in ihrem Farbton.")});
    const int playHeight = kClientHeight - kInfoHeight;

    QWidget *p2 = ui::makePanel(client(), QRect(0, 0, kClientWidth, playHeight), ui::clWhite);
    p2->setObjectName(QStringLiteral("P2"));
    PB1_ = new ui::PaintBox(p2, QRect(0, 0, kClientWidth, playHeight));
    PB1_->setObjectName(QStringLiteral("PB1"));
    PB1_->onPaint = [this](ui::Canvas &c) { PB1Paint(c); };
    PB1_->onMouseDown = [this](const ui::Mouse &m) { PB1MouseDown(m); };
    // A screen reader finds the circles of the right pattern, the ones that
    // answer a click, by row and column.
    ui::setAccessibleParts(PB1_, QStringLiteral("Kreismuster"), [this] { return circleParts(); });
    // circleRect reads PB1_, so the box has to be assigned before the cursor is built.
    cursor_ = new ui::BoardCursor(PB1_, ColourCircleTest::kPatternSize, ColourCircleTest::kPatternSize,
                                  [this](int column, int row) { return circleRect(column, row); });

    QWidget *p1 = ui::makeInfoPanel(client(), QRect(0, playHeight, kClientWidth, kInfoHeight));
    p1->setObjectName(QStringLiteral("P1"));
    QWidget *p3 = ui::makePanel(p1, QRect(0, 0, kClientWidth, kInfoHeight), ui::clPanel);
    p3->setObjectName(QStringLiteral("P3"));
    ui::setWidgetFont(p3, kFont, 13);

    QPushButton *d1 = ui::makeButton(p3, QRect(31, 16, 114, 25), QStringLiteral("Zurücksetzen"));
    d1->setObjectName(QStringLiteral("D1"));
    connect(d1, &QPushButton::clicked, this, [this] { D1Click(); });

    L7_ = label(p3, "L7", 32, 56, QStringLiteral("Runde"), 12, ui::clNavy, ui::fsBold);
    L8_ = label(p3, "L8", 88, 56, QString(), 12, ui::clNavy, ui::fsBold);
    // The label is already empty, but it has no accessible name yet, so showValue does not return
    // early and names it "Runde".
    showValue(L8_, L7_, QString()); // no pair before the first start
    Label1_ = label(p3, "Label1", 32, 80, QStringLiteral("Zeit"), 13, ui::clRed, ui::fsBold);
    Label2_ = label(p3, "Label2", 88, 80, QString(), 13, ui::clRed, ui::fsBold);
    showValue(Label2_, Label1_, QStringLiteral("0 s"));

    QLabel *l6 = ui::makeLabel(p3, QRect(168, 16, 596, 84), kInfoLines.join(QLatin1Char('\n')));
    l6->setObjectName(QStringLiteral("L6"));
    ui::setWidgetFont(l6, kFont, 12);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kClockInterval);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    FormCreate();
}

void Tfkreis::FormCreate()
{
    // The pair number stays 0 until the first start.
    SeedFromClock();
}

void Tfkreis::formActivate()
{
    // Starting here and not in the constructor lets the time run from the moment the window opens.
    D1Click();
    PB1_->setFocus();
}

void Tfkreis::D1Click()
{
    if (inputLocked())
        return;
    // Raised before anything else changes, so a find suspended in PB1MouseDown can see that its
    // test is over.
    ++startCount_;
    startMs_ = ui::clock().monotonicMs();
    Timer1->start();
    test_.start();
    showPairNumber();
    // Shows the full time at once instead of leaving the old value until the first tick.
    showValue(Label2_, Label1_, QString::number(ColourCircleTest::remainingSeconds(0)) + kSeconds);
    PB1_->paintNow();
}

void Tfkreis::PB1Paint(ui::Canvas &c) const { paintCirclePatterns(c, test_); }

void Tfkreis::PB1MouseDown(const ui::Mouse &m)
{
    // finding_ turns away a second click that arrives while the first is still letting events
    // through; one circle would otherwise count twice.
    if (inputLocked() || finding_)
        return;
    const auto cell = CircleGeometry::forArea(PB1_->width(), PB1_->height()).rightCellAt(m.x, m.y);
    if (!cell || !test_.isChanged(cell->column, cell->row))
        return;

    // The clock stands while pending events go through, so the time cannot
    // run out between a find in time and its count.
    finding_ = true;
    Timer1->stop();
    const int startBefore = startCount_;
    const QPointer<Tfkreis> self(this);
    QCoreApplication::processEvents();
    // Those events may have destroyed the window. The guard is a local, so it can be tested
    // without touching a member.
    if (!self)
        return;
    // Lowered before the next check, since returning with it raised would block later clicks.
    finding_ = false;
    if (startCount_ != startBefore || inputLocked())
        return; // the test began anew meanwhile: this find belonged to the old one

    // True on the find that completes the test. The clock then stays stopped, and the events let
    // through call for another look at self before the win is declared.
    if (test_.countFind()) {
        QCoreApplication::processEvents();
        if (self)
            declareWin(kWon);
        return;
    }
    showPairNumber();
    test_.newPair();
    PB1_->paintNow();
    // startMs_ is left alone, so the time spent handling the find still counts against the player.
    Timer1->start();
}

void Tfkreis::Timer1Timer()
{
    if (inputLocked())
        return;
    const qint64 elapsed = ui::clock().monotonicMs() - startMs_;
    if (ColourCircleTest::timeIsUp(elapsed)) {
        // Stopped before the message, or ticks arriving while it is open would find the time up
        // again and open more of them.
        Timer1->stop();
        const QPointer<Tfkreis> self(this);
        ui::showMessage(kTimeUp);
        if (!self)
            return;
        D1Click();
    }
    // On the tick that restarts, the time at the moment it ran out.
    showValue(Label2_, Label1_, QString::number(ColourCircleTest::remainingSeconds(elapsed)) + kSeconds);
}

QRect Tfkreis::circleRect(int column, int row) const
{
    const CircleGeometry g = CircleGeometry::forArea(PB1_->width(), PB1_->height());
    // Worked example: with S = 20 and a centre at (100, 50) the result starts at (81, 31) and is
    // 39 pixels wide and high. It covers x from 81 to 119, so its middle is the centre itself.
    const auto p = g.centre(ColourCircleTest::Side::Right, column, row);
    // The circle's own box: from S - 1 left of the centre to S - 1 right.
    return QRect(p.x - g.S + 1, p.y - g.S + 1, 2 * g.S - 1, 2 * g.S - 1);
}

QList<ui::AccessiblePart> Tfkreis::circleParts() const
{
    QList<ui::AccessiblePart> parts;
    // Rows form the outer loop, so with six circles to a row the seventh part is "Zeile 2, Spalte
    // 1".
    for (int row = 1; row <= ColourCircleTest::kPatternSize; ++row)
        for (int column = 1; column <= ColourCircleTest::kPatternSize; ++column)
            parts.append({QStringLiteral("Zeile %1, Spalte %2").arg(row).arg(column), QStringLiteral("Kreis"),
                          circleRect(column, row), true});
    return parts;
}

void Tfkreis::showPairNumber() { showValue(L8_, L7_, QString::number(test_.pairNumber())); }

void Tfkreis::showValue(QLabel *value, const QLabel *caption, const QString &text)
{
    // Several ticks fall within one second and bring the same text; they end here without a new
    // layout or announcement. The name check lets a label's first call through even when its text
    // already matches.
    if (value->text() == text && !value->accessibleName().isEmpty())
        return;
    value->setText(text);
    value->adjustSize();
    // A screen reader reads the value with its caption: "Runde 2", "Zeit 175 s".
    value->setAccessibleName(text.isEmpty() ? caption->text() : caption->text() + QLatin1Char(' ') + text);
    // The clock is heard at most every ten seconds, the round at each change.
    if (!text.isEmpty())
        ui::announceStatus(value, value->accessibleName(), text.endsWith(kSeconds) ? 10 : 0);
}
