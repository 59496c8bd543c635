/*
 * Checks the services that the windows and boards are built on: rounding, fonts, pictures, key
 * state, the button style, and the message box, pause and clock that a test can replace.
 * Replacements are objects on the stack that hold for their scope, which is why some tests put
 * each one in a block of its own. The test picture is registered by a namespace-scope object
 * before any test looks it up. Key state is shared by the whole process, so its test clears it
 * first.
 */
#include "testsupport.h"
#include "ui/fonts.h"
#include "ui/numbers.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QWidget>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

TEST(Numbers, RoundHalfToEven)
{
    struct Case {
        double v;
        long long r;
    };
    // An exact half goes to the even neighbour on both sides of zero: 2.5 gives 2 and 3.5 gives 4,
    // where std::round would give 3 and 4. The values just beside 2.5 show that anything off the
    // half rounds to the nearest number.
    for (const Case &c : {Case{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                          {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}})
        EXPECT_EQ(ui::roundEven(c.v), c.r) << c.v;
}

TEST(Numbers, FloorDivisionForCellsLeftOfABoard)
{
    struct Case {
        int a, b, q;
    };
    // C++ division truncates towards zero, so -1 / 49 would be 0 and a pixel just left of the
    // board would fall into its first cell. Rounding down gives -1. With a negative divisor 7 / -2
    // is -3.5 and becomes -4, while -7 / -2 is 3.5 and becomes 3.
    for (const Case &c : {Case{0, 49, 0}, {48, 49, 0}, {49, 49, 1}, {-1, 49, -1}, {-49, 49, -1}, {-50, 49, -2},
                          {7, -2, -4}, {-7, -2, 3}})
        EXPECT_EQ(ui::floorDiv(c.a, c.b), c.q) << c.a << "/" << c.b;
}

TEST(Fonts, ClassicNamesMapToDejaVuAndPointsToPixelsAt96Dpi)
{
    // The lower-case name shows that case does not matter. Wingdings gets the ordinary family as
    // well, because its pictures come from changing the text, not the font.
    for (const char *name : {"Verdana", "Arial", "MS Sans Serif", "arial", "Wingdings"})
        EXPECT_EQ(ui::mapFamily(name), "DejaVu Sans") << name;
    EXPECT_EQ(ui::mapFamily("Courier New"), "DejaVu Sans Mono");
    struct Case {
        int pt, px;
    };
    // A point is 96 / 72 pixels, rounded to the nearest whole one: 8 points are 10.67 and give 11,
    // 22 points are 29.33 and give 29.
    for (const Case &c : {Case{8, 11}, {9, 12}, {10, 13}, {12, 16}, {18, 24}, {22, 29}, {24, 32}})
        EXPECT_EQ(ui::pointsToPixels(c.pt), c.px) << c.pt;
    EXPECT_EQ(ui::fontPt("Verdana", 22, ui::fsBold | ui::fsItalic).pixelSize(), 29);
    // The faces are real files, not faked by slanting.
    const QFontInfo info(ui::fontPx("Verdana", 20, ui::fsBold | ui::fsItalic));
    // QFontInfo describes the face that was matched, whereas QFont would just repeat what was
    // asked for.
    EXPECT_EQ(info.family(), "DejaVu Sans");
    EXPECT_TRUE(info.bold());
    EXPECT_TRUE(info.italic());
}

TEST(Fonts, TheFontDatabaseHoldsDejaVuOnlyWithEveryFaceTheProgramUses)
{
    // The program's own font configuration: no other family is listed (Qt
    // adds its three generic names), so no desktop alias can slip in, and
    // every face is there.
    const QStringList families = QFontDatabase::families();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(families.isEmpty());
    const QStringList generic = {QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("Monospace")};
    for (const QString &family : families)
        EXPECT_TRUE(family.startsWith(QLatin1String("DejaVu")) || generic.contains(family)) << family.toStdString();
    for (const char *family : {"DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif"})
        EXPECT_TRUE(families.contains(QLatin1String(family))) << family;
    // DejaVu Sans calls its slanted faces Oblique, so this is the face that a bold italic request
    // needs.
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("DejaVu Sans")).contains(QStringLiteral("Bold Oblique")));
}

TEST(Fonts, SymbolFontsDrawTheirPictures)
{
    // Text meant for a symbol font is turned into the Unicode characters of its pictures, here a
    // snowflake for T. Text for an ordinary family comes back unchanged.
    EXPECT_EQ(ui::mapSymbolText("Wingdings", "T"), QString(QChar(0x2744)));
    EXPECT_EQ(ui::mapSymbolText("Symbol", QString(QChar(0xBF))), QString(QChar(0x21B5)));
    EXPECT_EQ(ui::mapSymbolText("Verdana", "T"), "T");
    // Mapping the text is half of the work: the font chosen for the symbol family must also hold
    // the glyph it was mapped to.
    EXPECT_TRUE(QFontMetrics(ui::fontPx("Wingdings", 24)).inFont(QChar(0x2744)));
    EXPECT_TRUE(QFontMetrics(ui::fontPx("Symbol", 24)).inFont(QChar(0x21B5)));
}

namespace {
QImage drawSmallTestPicture(qreal ratio) { return ui::pictureBitmap(3, 2, ratio, Qt::red); }
// The constructor enters the picture under its name and its number, so both kinds of lookup reach
// the same maker.
const ui::PictureRegistration smallTestPicture("TestPicture", &drawSmallTestPicture, 4711);
} // namespace

TEST(Pictures, LookupByNameIgnoresCaseAndByNumber)
{
    EXPECT_EQ(ui::picture("testpicture").size(), QSize(3, 2));
    // Equal cache keys mean the very same image data, so a different spelling finds the picture
    // already made instead of drawing another.
    EXPECT_EQ(ui::picture("TESTPICTURE").cacheKey(), ui::picture("TestPicture").cacheKey());
    EXPECT_EQ(ui::picture(4711).size(), QSize(3, 2));
    // An unknown name or number gives a null image, which callers can test for.
    EXPECT_TRUE(ui::picture("no such picture").isNull());
    EXPECT_TRUE(ui::picture(4712).isNull());
}

TEST(Pictures, JpegDecodesAndRubbishDoesNot)
{
    QImage src(16, 8, QImage::Format_RGB32);
    src.fill(QColor(200, 40, 40));
    QByteArray data;
    {
        // The buffer writes straight into data. The block closes and destroys it before data is
        // read.
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(src.save(&buffer, "JPG", 95));
    }
    const QImage decoded = ui::decodeJpeg(data);
    ASSERT_EQ(decoded.size(), QSize(16, 8));
    const QColor c = decoded.pixelColor(8, 4);
    // JPEG loses a little colour, so the channels are compared with a tolerance of 6, at a pixel
    // in the middle of the plain area.
    EXPECT_NEAR(c.red(), 200, 6);
    EXPECT_NEAR(c.green(), 40, 6);
    EXPECT_TRUE(ui::decodeJpeg(QByteArray("not a picture")).isNull());
    // For data cut off after a third, both outcomes are accepted: no picture at all, or one of
    // full size whose rest the decoder filled in. A picture of another size is not.
    EXPECT_TRUE(ui::decodeJpeg(data.left(data.size() / 3)).isNull() ||
                ui::decodeJpeg(data.left(data.size() / 3)).size() == QSize(16, 8));
}

TEST(Keyboard, DownNowAndPressedSinceTheLastQuery)
{
    QWidget w;
    testing_support::showAndWait(&w);
    ui::Keyboard &kb = ui::Keyboard::instance();
    // The keyboard is a single shared object, so keys left over from other tests would show up
    // here.
    kb.forgetAll();

    QTest::keyPress(&w, Qt::Key_Left);
    EXPECT_TRUE(kb.isDown(Qt::Key_Left));
    QTest::keyRelease(&w, Qt::Key_Left);
    EXPECT_FALSE(kb.isDown(Qt::Key_Left));
    // A short tap still counts once.
    EXPECT_TRUE(kb.wasPressed(Qt::Key_Left));
    // Asking also clears the mark: the first query reports the tap, the second finds nothing new.
    EXPECT_FALSE(kb.wasPressed(Qt::Key_Left));

    // Auto-repeat pairs change nothing.
    QTest::keyPress(&w, Qt::Key_Up);
    // This query uses up the real press, so a later true could come only from the repeat events.
    EXPECT_TRUE(kb.wasPressed(Qt::Key_Up));
    // The last argument marks the event as auto-repeat. Held keys arrive as such release and press
    // pairs, and taking the release at its word would make the key look up for a moment.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w, &repeatRelease);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&w, &repeatPress);
    EXPECT_TRUE(kb.isDown(Qt::Key_Up));
    EXPECT_FALSE(kb.wasPressed(Qt::Key_Up));

    // Losing the focus forgets every key.
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(kb.isDown(Qt::Key_Up));
}

TEST(Seams, MessagesPausesAndClocksCanBeReplaced)
{
    {
        testing_support::MessageRecorder messages(testing_support::MessageRecorder::Box::ReturnsAtOnce);
        ui::showMessage("Gratulation!");
        EXPECT_EQ(messages.messages, QStringList{"Gratulation!"});
    }
    {
        testing_support::NoPauses pauses;
        ui::pause(250);
        ui::pause(50);
        // The recorder adds up the requested times: 250 + 50 = 300.
        EXPECT_EQ(pauses.total, 300);
    }
    {
        testing_support::FakeClock clock;
        clock.monotonic = 12345;
        EXPECT_EQ(ui::clock().monotonicMs(), 12345);
    }
    // The fake clock's block has ended, so this is the real clock again. The wait is 15 ms but 10
    // are enough, which leaves room for coarse timers.
    const qint64 a = ui::clock().monotonicMs();
    QTest::qWait(15);
    EXPECT_GE(ui::clock().monotonicMs() - a, 10);
}

namespace {
// Fusion, noting the palette every button face is drawn with.
class FaceSpy : public QProxyStyle {
public:
    FaceSpy() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Notes the key and then passes the call on unchanged, so the button looks the same as
        // without the spy.
        if (element == PE_PanelButtonCommand)
            faceKeys.push_back(option->palette.cacheKey());
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    // Mutable because drawPrimitive is const. One entry is added for each face drawn, in drawing
    // order.
    mutable std::vector<qint64> faceKeys;
};
} // namespace

// Buttons resolve their palettes against their parent's, each to a palette
// of its own; the style draws their faces with one palette per set of
// colours, which is the key of Fusion's cached face, and the faces look as
// Fusion draws them.
TEST(Style, ButtonsOfTheSameColoursShareOneFace)
{
    auto *spy = new FaceSpy;
    std::unique_ptr<QStyle> style(ui::makeStyle(spy));
    QWidget parent;
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(200, 220, 240));
    parent.setPalette(p);
    QPushButton first(QStringLiteral("Eins"), &parent), second(QStringLiteral("Eins"), &parent),
        red(QStringLiteral("Eins"), &parent);
    QPalette redPalette = red.palette();
    redPalette.setColor(QPalette::Button, Qt::red);
    red.setPalette(redPalette);
    for (QPushButton *b : {&first, &second, &red}) {
        b->setStyle(style.get());
        b->resize(97, 25);
    }
    // If the two buttons already had one palette, equal keys further down would prove nothing
    // about the style.
    ASSERT_NE(first.palette().cacheKey(), second.palette().cacheKey());
    // The order of the grabs fixes the entries in faceKeys: first is 0, second is 1 and red is 2.
    const QImage a = first.grab().toImage(), b = second.grab().toImage();
    red.grab();
    ASSERT_EQ(spy->faceKeys.size(), 3u);
    EXPECT_EQ(spy->faceKeys[0], spy->faceKeys[1]);
    EXPECT_NE(spy->faceKeys[2], spy->faceKeys[0]);
    EXPECT_EQ(a, b);

    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    first.setStyle(fusion.get());
    EXPECT_EQ(first.grab().toImage(), a);
    // A widget does not own the style set on it, and fusion, declared after the buttons, is
    // destroyed before them. Going back to the application's style leaves no button with a pointer
    // to a style that is gone.
    first.setStyle(nullptr);
    second.setStyle(nullptr);
    red.setStyle(nullptr);
}

namespace {
struct FocusOutCount : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The comparison adds 1 or 0. Returning false lets the event go on to the field.
        count += e->type() == QEvent::FocusOut;
        return false;
    }
};
} // namespace

// The tests' message box is the program's own: it takes the activation and
// runs its event loop, so what goes on under a real box goes on under it,
// until a Return queued behind all that confirms it.
TEST(Seams, TheRecordedMessageBoxRunsItsLoopUntilConfirmed)
{
    QWidget window;
    auto *field = new QPushButton(QStringLiteral("x"), &window);
    testing_support::showAndWait(&window);
    field->setFocus();
    // Focus events need an active window; without this wait the count below could miss the change.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    testing_support::MessageRecorder messages;
    bool timerRan = false;
    FocusOutCount focusOuts;
    field->installEventFilter(&focusOuts);
    QString seenText, seenTitle;
    messages.whileOpen = [&](const QString &) {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // A failed ASSERT leaves just this lambda, not the test. seenText then stays empty and the
        // comparison below fails too.
        ASSERT_NE(box, nullptr);
        seenText = box->text();
        seenTitle = box->windowTitle();
    };
    // Queued before the box opens. showMessage does not return until the box is closed, so the
    // timer can have run by then only if the box runs an event loop.
    QTimer::singleShot(0, [&] { timerRan = true; });
    ui::showMessage(QStringLiteral("Das ist leider falsch!"));
    EXPECT_TRUE(timerRan) << "a timer runs while the box is open";
    EXPECT_EQ(focusOuts.count, 1) << "the box takes the focus";
    EXPECT_EQ(seenText, QStringLiteral("Das ist leider falsch!"));
    EXPECT_EQ(seenTitle, ui::kApplicationTitle);
    EXPECT_TRUE(testing_support::announcedOnce(messages, QStringLiteral("Das ist leider falsch!")));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "confirmed and closed";
    EXPECT_TRUE(field->hasFocus()) << "the focus comes back";
}

TEST(Seams, ASecondBoxOverAnOpenOneFails)
{
    testing_support::MessageRecorder messages;
    messages.whileOpen = [](const QString &text) {
        // The hook runs for the inner box as well, so the condition keeps "zwei" from opening yet
        // another. The macro expects the recorder's failure and turns it into a pass.
        if (text == QStringLiteral("eins"))
            EXPECT_NONFATAL_FAILURE(ui::showMessage(QStringLiteral("zwei")), "a second message box opened");
    };
    ui::showMessage(QStringLiteral("eins"));
    EXPECT_EQ(messages.messages, (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    EXPECT_EQ(messages.openedOverAnother, 1);
    EXPECT_FALSE(testing_support::announcedOnce(messages, QStringLiteral("eins")));
    // One after the other is no fault.
    testing_support::MessageRecorder apart;
    ui::showMessage(QStringLiteral("eins"));
    ui::showMessage(QStringLiteral("zwei"));
    EXPECT_EQ(apart.openedOverAnother, 0);
}
