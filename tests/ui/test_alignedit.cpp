// The centred number field: text in the middle, its two borders, its tab stop.
#include "testsupport.h"
#include "ui/alignedit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

using testing_support::pixelAt;
using ui::TAlignEdit;

namespace {
// The columns that hold dark text pixels.
std::pair<int, int> inkColumns(const QImage &img)
{
    // The value -1 means that no ink has been found yet. An image without dark pixels returns {-1,
    // -1}, so callers must check first before they measure with it.
    int first = -1, last = -1;
    // Three pixels are skipped on every side so that the dark lines of a border do not count as
    // text.
    for (int x = 3; x < img.width() - 3; ++x)
        for (int y = 3; y < img.height() - 3; ++y)
            if (qGray(img.pixel(x, y)) < 100) {
                if (first < 0)
                    first = x;
                // Each inked column overwrites last, so it ends at the rightmost one. One dark
                // pixel settles a column, and the break leaves only the inner loop.
                last = x;
                break;
            }
    return {first, last};
}

struct Host {
    QWidget window;
    TAlignEdit *edit = new TAlignEdit(&window);
    Host()
    {
        window.resize(200, 60);
        // With this size the last column is 135 and the last row is 32, which are the far edges
        // the border test reads.
        edit->setGeometry(10, 10, 136, 33);
        QFont f = edit->font();
        f.setPixelSize(21);
        f.setBold(true);
        edit->setFont(f);
        testing_support::showAndWait(&window);
    }
};
} // namespace

TEST(TAlignEdit, TextStandsInTheMiddle)
{
    for (const char *text : {"7", "-640", "12345"}) {
        Host h;
        h.edit->setText(QString::fromLatin1(text));
        // A text caret would count as ink, so the field gives up the focus before it is grabbed.
        h.edit->clearFocus();
        const QImage img = testing_support::grab(h.edit);
        const auto [first, last] = inkColumns(img);
        ASSERT_GE(first, 0) << text;
        // Both are counts of empty columns. In a 136-pixel field with ink from 50 to 84 they are
        // 50 and 51, well within the three pixels allowed.
        const int left = first, right = img.width() - 1 - last;
        EXPECT_LE(std::abs(left - right), 3) << text << ": " << left << " left, " << right << " right";
    }
}

TEST(TAlignEdit, SingleBorderIsSunkenNoneIsPlain)
{
    Host h;
    h.edit->clearFocus();
    QImage img = testing_support::grab(h.edit);
    // Dark above and left, light below and right.
    EXPECT_LT(qGray(img.pixel(20, 0)), 200);
    EXPECT_LT(qGray(img.pixel(0, 15)), 200);
    EXPECT_LT(qGray(img.pixel(20, 1)), 128);
    EXPECT_EQ(pixelAt(img, 20, 32), ui::clWhite);
    EXPECT_EQ(pixelAt(img, 135, 15), ui::clWhite);

    h.edit->setBorder(TAlignEdit::Border::None);
    img = testing_support::grab(h.edit);
    // These are the same five points as above. Each must now show the background.
    for (QPoint p : {QPoint(20, 0), QPoint(0, 15), QPoint(20, 1), QPoint(20, 32), QPoint(135, 15)})
        EXPECT_EQ(pixelAt(img, p.x(), p.y()), ui::clWhite) << p.x() << "," << p.y();
}

TEST(TAlignEdit, ColoursOfTextAndBackground)
{
    Host h;
    h.edit->setBorder(TAlignEdit::Border::None);
    h.edit->setTextColor(ui::clNavy);
    h.edit->setBackground(ui::clYellow);
    h.edit->setText(QStringLiteral("88"));
    h.edit->clearFocus();
    const QImage img = testing_support::grab(h.edit);
    EXPECT_EQ(pixelAt(img, 2, 2), ui::clYellow);
    bool navy = false;
    // Smoothed glyph edges blend with the yellow, so the search wants just one pixel of exact navy
    // and stops there.
    for (int x = 0; x < img.width() && !navy; ++x)
        for (int y = 0; y < img.height() && !navy; ++y)
            navy = pixelAt(img, x, y) == ui::clNavy;
    EXPECT_TRUE(navy);
}

TEST(TAlignEdit, WithoutTabStopTabPassesItByButAClickStillFocusesIt)
{
    QWidget window;
    window.resize(400, 60);
    // The fields are declared after their parent and so destroyed before it. The other way round,
    // the window would delete objects that live on the stack.
    TAlignEdit a(&window), b(&window), c(&window);
    a.setGeometry(0, 0, 100, 30);
    b.setGeometry(110, 0, 100, 30);
    c.setGeometry(220, 0, 100, 30);
    b.setTabStop(false);
    EXPECT_FALSE(b.tabStop());
    testing_support::showAndWait(&window);
    // A widget has the keyboard focus only while its window is active, so this comes before the
    // focus checks.
    QApplication::setActiveWindow(&window);
    a.setFocus();
    QTest::keyClick(&a, Qt::Key_Tab);
    EXPECT_TRUE(c.hasFocus());
    QTest::keyClick(&c, Qt::Key_Backtab);
    EXPECT_TRUE(a.hasFocus());
    QTest::mouseClick(&b, Qt::LeftButton);
    EXPECT_TRUE(b.hasFocus());
}

TEST(TAlignEdit, APastedTextKeepsItsFirstLine)
{
    Host h;
    QApplication::clipboard()->setText(QStringLiteral("42\n17"));
    h.edit->setFocus();
    h.edit->paste();
    EXPECT_EQ(h.edit->text(), QStringLiteral("42"));
}
