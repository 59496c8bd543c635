// Every riddle field is named by a screen reader on the first Tab into it:
// entering a field by Tab or Shift+Tab moves no caret ahead of the focus
// (a line edit signals cursorPositionChanged when it sends its caret event).
#include "riddletest.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace riddle_test;

TEST(RiddleFieldFocus, TabAndShiftTabThroughEveryFieldMoveNoCaret)
{
    for (int door : riddleDoors()) {
        SCOPED_TRACE(door);
        auto w = openDoor(door);
        showActive(w.get());
        int moves = 0, entered = 0;
        for (QLineEdit *f : w->findChildren<QLineEdit *>())
            QObject::connect(f, &QLineEdit::cursorPositionChanged, [&] { ++moves; });
        // Once round the window forwards and once backwards, each field
        // entered for the first time on the way.
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            for (int k = 0; k < 40; ++k) {
                QTest::keyClick(QApplication::focusWidget(), key);
                entered += qobject_cast<QLineEdit *>(QApplication::focusWidget()) != nullptr;
            }
        }
        if (!w->entryFields().isEmpty())
            EXPECT_GT(entered, 0);
        EXPECT_EQ(moves, 0);
    }
}
