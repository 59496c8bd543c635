// Text fields entered by Tab tell a screen reader nothing ahead of their
// focus: a caret event before the focus made Orca take the field for the
// focus silently. A line edit sends its caret event exactly when it signals
// cursorPositionChanged, which offscreen tests can watch.
#include "ui/alignedit.h"
#include "ui/controls.h"
#include "ui/frame.h"

#include "testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of fields of every kind the doors make, in Tab order after a
// first field that has the focus when the window opens.
struct FieldsWindow {
    ui::PuzzleWindow window{QStringLiteral("Felder"), 300, 200};
    QLineEdit *first = ui::makeEdit(window.client(), QRect(10, 10, 80, 22));
    QLineEdit *made = ui::makeEdit(window.client(), QRect(10, 40, 80, 22));
    QLineEdit *filled = ui::makeEdit(window.client(), QRect(10, 70, 80, 22));
    QLineEdit *aligned = new ui::TAlignEdit(window.client());
    // Made later, as a table's field is made when typing begins.
    std::unique_ptr<QLineEdit> late;
    FieldsWindow()
    {
        filled->setText(QStringLiteral("350"));
        aligned->setGeometry(10, 100, 80, 22);
    }
};

int caretMovesOn(QLineEdit *field, const std::function<void()> &act)
{
    int moves = 0;
    const auto c = QObject::connect(field, &QLineEdit::cursorPositionChanged, [&] { ++moves; });
    act();
    QObject::disconnect(c);
    return moves;
}

} // namespace

TEST(FieldFocus, TabAndShiftTabIntoAFieldMoveNoCaretTheFirstTimeAsLater)
{
    FieldsWindow w;
    testing_support::showAndWait(&w.window);
    w.first->setFocus();
    struct Step {
        const char *name;
        QLineEdit *from, *to;
        Qt::Key key;
        const char *selected; // what the player then sees selected: Qt selects a field entered by Tab
    };
    const Step steps[] = {
        {"Tab into a made field", w.first, w.made, Qt::Key_Tab, ""},
        {"Tab into a field with text", w.made, w.filled, Qt::Key_Tab, "350"},
        {"Tab into a centred field", w.filled, w.aligned, Qt::Key_Tab, ""},
        {"Shift+Tab back", w.aligned, w.filled, Qt::Key_Backtab, "350"},
        {"Tab again", w.filled, w.aligned, Qt::Key_Tab, ""},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(QApplication::focusWidget(), s.from);
        EXPECT_EQ(caretMovesOn(s.to, [&] { QTest::keyClick(s.from, s.key); }), 0);
        EXPECT_EQ(QApplication::focusWidget(), s.to);
        EXPECT_EQ(s.to->selectedText(), QString::fromUtf8(s.selected));
        EXPECT_EQ(s.to->cursorPosition(), s.to->text().size());
    }
    EXPECT_EQ(w.filled->text(), QStringLiteral("350"));
}

TEST(FieldFocus, AFieldShownLaterAndTypingStillMoveTheCaret)
{
    FieldsWindow w;
    testing_support::showAndWait(&w.window);
    // A field made and shown while the window is open is ready before Tab reaches it.
    w.late = std::make_unique<QLineEdit>(w.window.client());
    w.late->setGeometry(10, 130, 80, 22);
    w.late->show();
    w.aligned->setFocus();
    EXPECT_EQ(caretMovesOn(w.late.get(), [&] { QTest::keyClick(w.aligned, Qt::Key_Tab); }), 0);
    ASSERT_EQ(QApplication::focusWidget(), w.late.get());
    // Typing moves the caret as always, and a screen reader follows it.
    EXPECT_EQ(caretMovesOn(w.late.get(), [&] { QTest::keyClicks(w.late.get(), QStringLiteral("12")); }), 2);
    EXPECT_EQ(w.late->text(), QStringLiteral("12"));
}
