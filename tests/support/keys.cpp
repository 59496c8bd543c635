/*
 * Looks up the focus widget anew at every call, so a key that moves the focus sends the next one
 * elsewhere.
 */
#include "keys.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace testing_support {

void key(int qtKey, Qt::KeyboardModifiers modifiers, QWidget *fallback)
{
    QWidget *to = QApplication::focusWidget();
    if (!to)
        to = fallback;
    if (!to) {
        ADD_FAILURE() << "no widget has the keyboard focus for key " << qtKey;
        return;
    }
    QTest::keyClick(to, Qt::Key(qtKey), modifiers);
}

} // namespace testing_support
