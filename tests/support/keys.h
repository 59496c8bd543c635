#pragma once
// Keys as the player's keyboard sends them: to whatever has the focus.
#include <Qt>

class QWidget;

namespace testing_support {

// A key press and release to the focus widget (or to `fallback` when nothing
// has the focus; a test fails when neither is there).
void key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget *fallback = nullptr);

} // namespace testing_support
