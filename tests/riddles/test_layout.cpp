// The riddle windows as the player sees them: frame, fonts, texts that fit
// their boxes, the check button as default, and the tab order.
#include "riddletest.h"

#include "riddles/uschaltung.h"
#include "testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace riddle_test;

namespace {

struct Frame {
    int door;
    const char *caption;
    QSize client;
    const char *button;
    const char *buttonText;
};

const Frame kFrames[] = {
    {3, "Honigkuchen", {748, 395}, "B1", "Kontrolle"},
    {5, "Enkel des Weihnachtsmanns", {912, 261}, "Button1", "Kontrolle"},
    {11, "Geheimprogramm", {719, 207}, "B1", "Überprüfen"},
    {16, "Stern", {654, 228}, "Button1", "Überprüfen"},
    {18, "Schaltung", {714, 330}, "Button1", "Überprüfen"},
    {20, "Hausnummer", {521, 313}, "Button1", "Überprüfen"},
    {22, "Wunschbild", {832, 615}, "B1", "Kontrolle"},
    {23, "Tresor", {815, 238}, "Button1", "Überprüfen"},
};

class Layout : public ::testing::TestWithParam<Frame> {
protected:
    void SetUp() override
    {
        window = openDoor(GetParam().door);
        showActive(window.get());
    }
    testing_support::MessageRecorder recorder;
    std::unique_ptr<riddles::RiddleWindow> window;
};

TEST_P(Layout, FrameIsWhiteVerdanaWithTheCheckButtonAsDefault)
{
    const Frame f = GetParam();
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8(f.caption));
    EXPECT_EQ(window->client()->size(), f.client);
    EXPECT_EQ(window->size(), f.client); // fixed, no menu bar
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window->font().pixelSize(), 13);

    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(f.button));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QString::fromUtf8(f.buttonText));
    EXPECT_TRUE(button->isDefault());
    EXPECT_EQ(window->findChildren<QPushButton *>().size(), 1);

    const QImage shot = testing_support::grab(window.get());
    EXPECT_EQ(testing_support::pixelAt(shot, 2, f.client.height() - 2), ui::clWhite);
}

// Tab goes from the first entry through the others to the check button and
// round again; the memos are left out. The first entry has the focus at once.
TEST_P(Layout, TabOrderIsEntriesThenButton)
{
    QList<QWidget *> expected;
    if (auto *grid = window->findChild<SwitchTable *>())
        expected << grid;
    for (QLineEdit *f : window->entryFields())
        expected << f;
    expected << window->findChild<QPushButton *>();

    EXPECT_EQ(QApplication::focusWidget(), expected.first());
    expected.first()->setFocus();
    QList<QWidget *> visited;
    for (qsizetype k = 0; k < expected.size(); ++k) {
        QWidget *w = QApplication::focusWidget();
        visited << w;
        // The grid keeps Tab for its cells up to the last one.
        if (auto *grid = qobject_cast<SwitchTable *>(w))
            grid->setCurrentCell(grid->rowCount() - 1, grid->columnCount() - 1);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(QApplication::focusWidget(), expected.first());
    for (QPlainTextEdit *m : window->findChildren<QPlainTextEdit *>())
        EXPECT_EQ(m->focusPolicy(), Qt::ClickFocus) << m->objectName().toStdString();
}

// Every line of every memo and label shows whole, on its own line, inside
// its box and inside the window; no label covers a field or a button.
TEST_P(Layout, TextsFitTheirBoxes)
{
    const QRect clientRect(QPoint(0, 0), GetParam().client);
    for (QPlainTextEdit *m : window->findChildren<QPlainTextEdit *>()) {
        const QFontMetrics fm(m->font());
        const int margin = int(m->document()->documentMargin());
        int lines = 0;
        for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next(), ++lines) {
            EXPECT_LE(fm.horizontalAdvance(b.text()) + 2 * margin + 1, m->viewport()->width())
                << m->objectName().toStdString() << ": " << b.text().toStdString();
            EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
        }
        EXPECT_LE(lines * fm.lineSpacing() + 2 * margin, m->viewport()->height()) << m->objectName().toStdString();
        EXPECT_FALSE(m->verticalScrollBar()->isVisible());
        EXPECT_FALSE(m->horizontalScrollBar()->isVisible());
        // Nothing to scroll either, so the wheel moves no line out of sight.
        EXPECT_EQ(m->verticalScrollBar()->maximum(), 0) << m->objectName().toStdString();
        EXPECT_EQ(m->horizontalScrollBar()->maximum(), 0) << m->objectName().toStdString();
    }
    QList<QWidget *> controls;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) || qobject_cast<SwitchTable *>(w))
            controls << w;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        const QString name = l->objectName();
        EXPECT_TRUE(l->size().expandedTo(l->sizeHint()) == l->size()) << name.toStdString();
        EXPECT_TRUE(clientRect.contains(l->geometry())) << name.toStdString();
        for (QWidget *c : controls)
            EXPECT_FALSE(l->geometry().intersects(c->geometry()))
                << name.toStdString() << " covers " << c->objectName().toStdString();
    }
}

// The picture boxes keep the size of their pictures whether a picture is
// there or not; the chest is stretched to its box.
TEST(RiddlePictures, BoxesHaveThePictureSizes)
{
    struct Box {
        int door;
        const char *name;
        QRect geometry;
    };
    const Box boxes[] = {
        {3, "Image1", {600, 24, 90, 111}},  {16, "Image1", {24, 24, 158, 150}}, {16, "Image2", {488, 24, 138, 150}},
        {18, "Image1", {16, 16, 354, 264}}, {20, "Image1", {16, 96, 103, 193}}, {22, "Image1", {16, 16, 800, 500}},
        {23, "Image1", {8, 16, 208, 190}},
    };
    for (const Box &b : boxes) {
        auto window = openDoor(b.door);
        auto *box = window->findChild<ui::PictureBox *>(QString::fromLatin1(b.name));
        ASSERT_NE(box, nullptr) << b.door << " " << b.name;
        EXPECT_EQ(box->geometry(), b.geometry) << b.door << " " << b.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Layout, ::testing::ValuesIn(kFrames),
                         [](const auto &info) { return "Door" + std::to_string(info.param.door); });

} // namespace
