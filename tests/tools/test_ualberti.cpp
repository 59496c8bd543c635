// The cipher disk's window: what the disk shows, grabbing and turning the
// rings with the mouse, the hand over the rings, and the check of the saying,
// played as a player would through the window.
#include "app/uergebnis.h"
#include "keys.h"
#include "testsupport.h"
#include "tools/fontangle.h"
#include "tools/ualberti.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <numbers>

using testing_support::key;

namespace {

using testing_support::pixelAt;

constexpr double kAlbertiPi = std::numbers::pi;
constexpr ui::TColor kOuterRing = ui::bgr(200, 255, 255);
constexpr ui::TColor kInnerRing = ui::bgr(255, 255, 200);
constexpr ui::TColor kHub = ui::bgr(255, 200, 255);
// The disk's centre in the paint box and the radii of its rings.
constexpr int kCx = 184, kCy = 188, kR1 = 158, kR2 = 110, kR3 = 62;

// A point of the paint box at a disk angle (clockwise from 12 o'clock) and radius.
QPoint diskPoint(double degrees, double radius)
{
    const double t = degrees * kAlbertiPi / 180.0;
    return QPoint(int(std::lround(kCx + radius * std::sin(t))), int(std::lround(kCy - radius * std::cos(t))));
}

// The font turns in whole tenths of a degree, the rest cut off towards zero.
TEST(FontAngle, EscapementInTenthsTruncated)
{
    struct Case {
        double degrees;
        int tenths;
    };
    const Case cases[] = {
        {90.0, 900}, {0.0, 0}, {356.25, 3562}, {359.99, 3599}, {-0.05, 0}, {-7.56, -75}, {720.04, 7200},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fontEscapement(c.degrees), c.tenths) << c.degrees;
}

class AlbertiWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        SolvedDoors.fill(0);
        window = std::make_unique<TForm3>();
        testing_support::showAndWait(window.get());
        pb11 = window->findChild<ui::PaintBox *>(QStringLiteral("pb11"));
        memo = window->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
        check = window->findChild<QPushButton *>(QStringLiteral("Button1"));
        ASSERT_TRUE(pb11 && memo && check);
    }

    // Drags the grabbed point around the centre by the given degrees, in small steps.
    void drag(double fromDegrees, double byDegrees, double radius)
    {
        QTest::mousePress(pb11, Qt::LeftButton, {}, diskPoint(fromDegrees, radius));
        const int steps = int(std::ceil(std::fabs(byDegrees) / 3));
        for (int k = 1; k <= steps; ++k)
            QTest::mouseMove(pb11, diskPoint(fromDegrees + byDegrees * k / steps, radius));
        QTest::mouseRelease(pb11, Qt::LeftButton, {}, diskPoint(fromDegrees + byDegrees, radius));
    }

    int outerPlace() const { return CipherDisk::place(window->disk().OuterAngle); }
    int innerPlace() const { return CipherDisk::place(window->disk().InnerAngle); }

    testing_support::MessageRecorder messages;
    std::unique_ptr<TForm3> window;
    ui::PaintBox *pb11 = nullptr;
    QPlainTextEdit *memo = nullptr;
    QPushButton *check = nullptr;
};

TEST_F(AlbertiWindow, TheDiskAsItOpens)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Weisheit"));
    EXPECT_EQ(window->client()->size(), QSize(720, 389));
    EXPECT_EQ(pb11->geometry(), QRect(0, 8, 369, 377));
    const QImage img = pb11->render();
    struct Case {
        QPoint at;
        ui::TColor colour;
    };
    const Case cases[] = {
        {diskPoint(7.5, 152), kOuterRing},    // the outer ring between its lines, outside its letters
        {diskPoint(7.5, 70), kInnerRing},     // the inner ring inside its letters
        {QPoint(kCx, kCy), kHub},
        {QPoint(kCx + 40, kCy), ui::clWhite}, // the white centre
        {QPoint(kCx, kCy - kR1), ui::clBlue}, // the outline of the disk
        {QPoint(kCx, kCy - kR1 + 1), ui::clMaroon}, // the dividing line at 12 o'clock
        {QPoint(kCx, kCy - kR2 + 3), ui::clMaroon},
        {QPoint(kCx, kCy - kR3 - 1), ui::clMaroon}, // the inner lines end at the white centre
        {QPoint(kCx, kCy - kR3 + 2), ui::clWhite},
        {QPoint(5, 5), ui::clWhite},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pixelAt(img, c.at.x(), c.at.y()), c.colour) << c.at.x() << "," << c.at.y();

    // The letters stand in their places, turned: dark pixels near the first
    // outer symbol's corner, none in the empty part of its sector.
    int dark = 0;
    for (int r = 120; r <= 146; ++r)
        for (double a = 3.0; a <= 12.0; a += 0.5) {
            const QPoint p = diskPoint(a, r);
            dark += pixelAt(img, p.x(), p.y()) == ui::clBlack;
        }
    EXPECT_GT(dark, 10);

    const QLabel *label1 = window->findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_TRUE(label1);
    EXPECT_EQ(label1->text().split(QLatin1Char('\n')).value(5), CipherDisk::cipherLine());
}

TEST_F(AlbertiWindow, OnlyTheRingBackgroundTakesHold)
{
    // On the dividing line at 12 o'clock, on the hub, and on the white centre nothing turns.
    drag(0.0, 40, 140);
    drag(0.0, 40, 0);
    drag(0.0, 40, 40);
    EXPECT_EQ(window->disk().OuterAngle, 0.0);
    EXPECT_EQ(window->disk().InnerAngle, 0.0);

    // On a letter: the dark pixels of the first outer symbol.
    const QImage img = pb11->render();
    QPoint letter;
    for (int r = 120; r <= 146 && letter.isNull(); ++r)
        for (double a = 3.0; a <= 12.0 && letter.isNull(); a += 0.5) {
            const QPoint p = diskPoint(a, r);
            if (pixelAt(img, p.x(), p.y()) == ui::clBlack)
                letter = p;
        }
    ASSERT_FALSE(letter.isNull());
    QTest::mousePress(pb11, Qt::LeftButton, {}, letter);
    QTest::mouseMove(pb11, diskPoint(90, 150));
    QTest::mouseRelease(pb11, Qt::LeftButton, {}, diskPoint(90, 150));
    EXPECT_EQ(window->disk().OuterAngle, 0.0);

    // On the coloured background each ring turns alone, and rests on a place.
    drag(7.5, 44, 152);
    EXPECT_EQ(CipherDisk::place(window->disk().OuterAngle), 3);
    EXPECT_EQ(window->disk().InnerAngle, 0.0);
    drag(7.5, -31, 70);
    EXPECT_EQ(CipherDisk::place(window->disk().InnerAngle), 22);
    EXPECT_EQ(CipherDisk::place(window->disk().OuterAngle), 3);

    // The picture follows: the outer ring's line now stands at 45 degrees.
    const QImage turned = pb11->render();
    const QPoint line = diskPoint(45, 150);
    EXPECT_EQ(pixelAt(turned, line.x(), line.y()), ui::clMaroon);

    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    EXPECT_EQ(window->disk().OuterAngle, 0.0);
    EXPECT_EQ(window->disk().InnerAngle, 0.0);
}

TEST_F(AlbertiWindow, TheHandOverEitherRing)
{
    struct Case {
        QPoint at;
        Qt::CursorShape shape;
    };
    const Case cases[] = {
        {diskPoint(7.5, 152), Qt::PointingHandCursor},
        {diskPoint(7.5, 70), Qt::PointingHandCursor},
        {QPoint(kCx + 40, kCy), Qt::ArrowCursor},
        {QPoint(kCx, kCy), Qt::ArrowCursor},
        {QPoint(5, 5), Qt::ArrowCursor},
    };
    for (const Case &c : cases) {
        QTest::mouseMove(pb11, c.at); // no button held
        EXPECT_EQ(pb11->cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(AlbertiWindow, AWrongSayingIsAnswered)
{
    struct Case {
        const char *typed;
    };
    const Case cases[] = {{"AUCH GROSSE DINGE BEGINNEN NUR GANZ KLEIN"}, {"AUCHGROßEDINGEBEGINNENNURGANZKLEIN"}, {""}};
    for (const Case &c : cases) {
        memo->setPlainText(QString::fromUtf8(c.typed));
        QTest::mouseClick(check, Qt::LeftButton);
        EXPECT_EQ(messages.messages.value(0), QStringLiteral("Das ist keine Weisheit!")) << c.typed;
        messages.messages.clear();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(memo->toPlainText(), QString::fromUtf8(c.typed));
    }
    // A line break typed with Enter inside the saying.
    memo->clear();
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("auchgrossedingebeginnen"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("nurganzklein"));
    EXPECT_TRUE(messages.messages.isEmpty()); // Enter in the field is a line break, not the check
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Das ist keine Weisheit!")));
    EXPECT_FALSE(IsDoorSolved(8));
}

// A screen reader reads the disk place by place, capital over small letter,
// and how far each ring and the one against the other are turned; the
// answer field is named by its label.
TEST_F(AlbertiWindow, AScreenReaderReadsTheDiskPlaceByPlace)
{
    QAccessibleInterface *disk = QAccessible::queryAccessibleInterface(pb11);
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->text(QAccessible::Name), QStringLiteral("Verschlüsselungsscheibe"));
    ASSERT_EQ(disk->childCount(), 26);

    // What the parts say: the place whose capital is a symbol gives its small letter.
    auto facing = [disk](QChar capital) {
        for (int k = 0; k < 24; ++k) {
            const QString value = disk->child(k)->text(QAccessible::Value);
            if (value.startsWith(QString(capital) + QStringLiteral(" über ")))
                return value.back();
        }
        return QChar();
    };
    auto checkAgainstDisk = [&](const char *when) {
        for (QChar capital : CipherDisk::outerAlphabet())
            EXPECT_EQ(facing(capital), window->disk().innerFacing(capital)) << when << " " << capital.toLatin1();
    };

    struct Case {
        double outerFrom, outerBy, innerFrom, innerBy; // drags, in degrees
        const char *outer, *inner, *relative;
    };
    const Case cases[] = {
        {0, 0, 0, 0, "nicht gedreht", "nicht gedreht", "nicht gedreht"},
        {7.5, 44, 0, 0, "um 3 Plätze im Uhrzeigersinn gedreht", "nicht gedreht", "um 3 Plätze im Uhrzeigersinn gedreht"},
        {0, 0, 7.5, -31, "um 3 Plätze im Uhrzeigersinn gedreht", "um 22 Plätze im Uhrzeigersinn gedreht",
         "um 5 Plätze im Uhrzeigersinn gedreht"},
        {52.5, -30, 0, 0, "um 1 Platz im Uhrzeigersinn gedreht", "um 22 Plätze im Uhrzeigersinn gedreht",
         "um 3 Plätze im Uhrzeigersinn gedreht"},
    };
    for (const Case &c : cases) {
        if (c.outerBy != 0)
            drag(c.outerFrom, c.outerBy, 152);
        if (c.innerBy != 0)
            drag(c.innerFrom, c.innerBy, 70);
        EXPECT_EQ(disk->child(24)->text(QAccessible::Name), QStringLiteral("Äußerer Ring"));
        EXPECT_EQ(disk->child(24)->text(QAccessible::Value), QString::fromUtf8(c.outer));
        EXPECT_EQ(disk->child(25)->text(QAccessible::Name), QStringLiteral("Innerer Ring"));
        EXPECT_EQ(disk->child(25)->text(QAccessible::Value), QString::fromUtf8(c.inner));
        EXPECT_EQ(disk->text(QAccessible::Description),
                  QStringLiteral("Der äußere Ring ist gegen den inneren %1.").arg(QString::fromUtf8(c.relative)));
        checkAgainstDisk(c.outer);
    }

    // Each place is found where it stands: the middle of its sector, clockwise from the top.
    for (int k = 0; k < 24; ++k) {
        QAccessibleInterface *place = disk->child(k);
        EXPECT_EQ(place->text(QAccessible::Name), QStringLiteral("Platz %1").arg(k + 1));
        for (const QPoint at : {diskPoint(15.0 * k + 7.5, kR2), diskPoint(15.0 * k + 4, kR2 + 6)}) {
            const QPoint global = pb11->mapToGlobal(at);
            EXPECT_EQ(disk->childAt(global.x(), global.y()), place) << k;
        }
    }

    // Reading the line through the places, turned as the saying needs, gives the saying.
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("Button2")), Qt::LeftButton);
    drag(247.5, 118, 152);
    QString read;
    for (QChar capital : CipherDisk::cipherLine())
        read += facing(capital);
    EXPECT_EQ(read.toUpper(), QStringLiteral("AVCHGROSSEDINGEBEGINNENNVRGANZKLEIN"));

    QAccessibleInterface *answer = QAccessible::queryAccessibleInterface(memo);
    EXPECT_EQ(answer->text(QAccessible::Name), QStringLiteral("Weisheit"));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("Label2"))->buddy(), memo);
}

// A player who cannot see the disk turns a ring by pressing it, one place
// clockwise a press, reads the line through the places and wins.
TEST_F(AlbertiWindow, AScreenReaderTurnsTheRingsPlaceByPlace)
{
    QAccessibleInterface *disk = QAccessible::queryAccessibleInterface(pb11);
    QAccessibleInterface *outer = disk->child(24), *inner = disk->child(25);
    ASSERT_EQ(outer->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    inner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(inner->text(QAccessible::Value), QStringLiteral("um 1 Platz im Uhrzeigersinn gedreht"));
    EXPECT_EQ(CipherDisk::place(window->disk().InnerAngle), 1);
    for (int press = 0; press < 9; ++press)
        outer->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(outer->text(QAccessible::Value), QStringLiteral("um 9 Plätze im Uhrzeigersinn gedreht"));
    EXPECT_EQ(disk->text(QAccessible::Description),
              QStringLiteral("Der äußere Ring ist gegen den inneren um 8 Plätze im Uhrzeigersinn gedreht."));
    // The places now read the saying.
    QString read;
    for (QChar capital : CipherDisk::cipherLine())
        for (int k = 0; k < 24; ++k) {
            const QString value = disk->child(k)->text(QAccessible::Value);
            if (value.startsWith(QString(capital) + QStringLiteral(" über ")))
                read += value.back();
        }
    EXPECT_EQ(read.toUpper(), QStringLiteral("AVCHGROSSEDINGEBEGINNENNVRGANZKLEIN"));
    memo->setFocus();
    QTest::keyClicks(memo, read);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Weisheit gefunden!")));
    EXPECT_TRUE(IsDoorSolved(8));
}

// Read the line off the disk as a player: turn the outer ring until the
// capitals face the saying's letters, type it, press "Kontrolle".
TEST_F(AlbertiWindow, TurnReadTypeAndWin)
{
    // At the start the line reads as nonsense.
    EXPECT_NE(window->disk().decipher(CipherDisk::cipherLine()).toUpper(),
              QStringLiteral("AVCHGROSSEDINGEBEGINNENNVRGANZKLEIN"));

    // Eight places clockwise, in one drag across the left side and over the top.
    drag(247.5, 118, 152);
    EXPECT_EQ(CipherDisk::place(window->disk().OuterAngle), 8);
    const QString read = window->disk().decipher(CipherDisk::cipherLine()).toUpper();
    EXPECT_EQ(read, QStringLiteral("AVCHGROSSEDINGEBEGINNENNVRGANZKLEIN"));

    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("Auchgrossedingebeginnennurganzklein"));
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Weisheit gefunden!")));
    EXPECT_TRUE(IsDoorSolved(8));
    EXPECT_FALSE(window->isVisible());
}

// The arrows turn the rings one place each, through the same mouse handlers
// as a drag: Left and Right the inner ring, Up and Down the outer one,
// clockwise with Right and Up. The picture turns with them.
TEST_F(AlbertiWindow, ArrowsTurnTheRingsOnePlace)
{
    EXPECT_EQ(QApplication::focusWidget(), pb11);
    struct Step {
        Qt::Key key;
        int outer, inner; // places after the key
    };
    const Step steps[] = {
        {Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 2},  {Qt::Key_Left, 0, 1},  {Qt::Key_Left, 0, 0},
        {Qt::Key_Left, 0, 23}, {Qt::Key_Up, 1, 23},    {Qt::Key_Down, 0, 23}, {Qt::Key_Down, 23, 23},
        {Qt::Key_Space, 23, 23}, {Qt::Key_Up, 0, 23},  {Qt::Key_Right, 0, 0},
    };
    for (const Step &s : steps) {
        key(s.key);
        EXPECT_EQ(outerPlace(), s.outer) << int(s.key);
        EXPECT_EQ(innerPlace(), s.inner) << int(s.key);
        EXPECT_EQ(window->disk().DragRing, CipherDisk::NoRing);
        // Resting exactly on a place, as a released drag leaves a ring.
        EXPECT_EQ(window->disk().OuterAngle, CipherDisk::snapped(window->disk().OuterAngle));
        EXPECT_EQ(window->disk().InnerAngle, CipherDisk::snapped(window->disk().InnerAngle));
    }

    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    const QImage turned = pb11->lastImage();
    const QPoint line = diskPoint(45, 150); // the outer ring's line 3 places on
    EXPECT_EQ(pixelAt(turned, line.x(), line.y()), ui::clMaroon);

    // A screen reader hears the ring just turned.
    QAccessibleInterface *disk = QAccessible::queryAccessibleInterface(pb11);
    QAccessibleInterface *focused = disk->focusChild();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Äußerer Ring"));
    EXPECT_EQ(focused->text(QAccessible::Value), QStringLiteral("um 3 Plätze im Uhrzeigersinn gedreht"));
    key(Qt::Key_Left);
    EXPECT_EQ(disk->focusChild()->text(QAccessible::Name), QStringLiteral("Innerer Ring"));
}

// The whole door with the keyboard alone: turn the rings until the line
// reads as the saying, Tab to the answer field, type it, Tab to "Kontrolle"
// and press Enter.
TEST_F(AlbertiWindow, TurnTypeAndWinWithKeysOnly)
{
    // The relative turn that deciphers the line, found with the rules.
    int turn = -1;
    for (int k = 0; k < 24 && turn < 0; ++k) {
        CipherDisk d;
        d.OuterAngle = k * kAlbertiPi / 12;
        if (CipherDisk::isWisdom(d.decipher(CipherDisk::cipherLine())))
            turn = k;
    }
    ASSERT_GE(turn, 0);

    // Some turns of each ring, ending the outer ring `turn` places ahead of the inner.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    for (int k = 0; k < turn - 2; ++k)
        key(Qt::Key_Up);
    EXPECT_EQ(window->relativeTurn(), turn);
    const QString read = window->disk().decipher(CipherDisk::cipherLine());
    ASSERT_TRUE(CipherDisk::isWisdom(read)) << read.toStdString();

    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), memo);
    QTest::keyClicks(QApplication::focusWidget(), read);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), check);
    EXPECT_TRUE(messages.messages.isEmpty());
    key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Weisheit gefunden!")));
    EXPECT_TRUE(IsDoorSolved(8));
    EXPECT_FALSE(window->isVisible());
}

// Typing at once, while the disk has the focus: the first character takes
// the focus to the memo and goes into it, the rest follows there. Arrows and
// Space on the disk stay the disk's, and Ctrl with a letter types nothing.
TEST_F(AlbertiWindow, TypingOnTheDiskGoesIntoTheMemo)
{
    ASSERT_EQ(QApplication::focusWidget(), pb11);
    key(Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), pb11);
    EXPECT_EQ(outerPlace(), 1);
    EXPECT_TRUE(memo->toPlainText().isEmpty());

    const QString typed = QStringLiteral("Auch große Dinge!");
    for (const QChar c : typed)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), typed);
    EXPECT_EQ(outerPlace(), 1);

    // Back on the disk, a capital typed with Shift goes the same way.
    pb11->setFocus();
    QKeyEvent shifted(QEvent::KeyPress, Qt::Key_B, Qt::ShiftModifier, QStringLiteral("B"));
    QApplication::sendEvent(QApplication::focusWidget(), &shifted);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), typed + QStringLiteral("B"));
}

// Enter on the disk presses "Kontrolle", the default button, as before.
TEST_F(AlbertiWindow, EnterOnTheDiskPressesKontrolle)
{
    ASSERT_EQ(QApplication::focusWidget(), pb11);
    key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Das ist keine Weisheit!")));
    EXPECT_EQ(outerPlace(), 0);
    EXPECT_EQ(innerPlace(), 0);
}

// A player who cannot see the disk asks for what the eye reads off it, with
// the focus on the disk or in the answer field: F2 the scratched line as the
// rings decipher it now, one small letter a word; F3 the places clockwise
// from the top, capital over small letter. Neither key turns a ring or types.
TEST_F(AlbertiWindow, F2ReadsTheLineAsTheRingsStandAndF3TheDisk)
{
    QStringList heard;
    const ui::AnnouncementHandler previous =
        ui::setAnnouncementHandler([&heard](QWidget *, const QString &text) { heard << text; });
    // Unturned, each capital stands over the small letter at its own place in
    // its ring.
    QStringList unturned;
    for (QChar capital : CipherDisk::cipherLine())
        unturned << QString(CipherDisk::innerAlphabet()[CipherDisk::outerAlphabet().indexOf(capital)]);
    struct Case {
        int ups; // the outer ring turned on by Up, from where it stands
        QString line;
    };
    const Case cases[] = {
        {0, unturned.join(QLatin1Char(' '))},
        {8, QStringLiteral("a v c h g r o s s e d i n g e b e g i n n e n n v r g a n z k l e i n")},
    };
    QAccessibleInterface *disk = QAccessible::queryAccessibleInterface(pb11);
    for (const Case &c : cases) {
        for (int k = 0; k < c.ups; ++k)
            key(Qt::Key_Up);
        heard.clear();
        key(Qt::Key_F2);
        EXPECT_EQ(heard, QStringList{QStringLiteral("So liest die Scheibe die Zeile jetzt: %1.").arg(c.line)});
        heard.clear();
        key(Qt::Key_F3);
        QStringList places;
        for (int k = 0; k < 24; ++k)
            places << disk->child(k)->text(QAccessible::Value);
        EXPECT_EQ(heard, QStringList{QStringLiteral("Die Scheibe von oben im Uhrzeigersinn: %1.")
                                         .arg(places.join(QStringLiteral(", ")))});
    }
    EXPECT_EQ(outerPlace(), 8);
    EXPECT_EQ(innerPlace(), 0);
    EXPECT_TRUE(heard.value(0).startsWith(QStringLiteral("Die Scheibe von oben im Uhrzeigersinn: A über o, S über &, ")))
        << heard.value(0).toStdString();

    // From the answer field, which keeps the focus and its text.
    memo->setFocus();
    key(Qt::Key_A);
    heard.clear();
    key(Qt::Key_F2);
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(heard.value(0).startsWith(QStringLiteral("So liest die Scheibe die Zeile jetzt: a v c h g ")));
    key(Qt::Key_F3);
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), memo);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a"));
    EXPECT_EQ(outerPlace(), 8);
    EXPECT_EQ(innerPlace(), 0);
    ui::setAnnouncementHandler(previous);
}

} // namespace
