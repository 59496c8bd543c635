#pragma once
// The one place where an arrow key becomes a step on a board.
#include <QKeyEvent>
#include <QPoint>

namespace ui {

// One column left or right, one row up or down; (0, 0) for any other key.
constexpr QPoint arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return {-1, 0};
    case Qt::Key_Right: return {1, 0};
    case Qt::Key_Up: return {0, -1};
    case Qt::Key_Down: return {0, 1};
    default: return {0, 0};
    }
}

// The step of an arrow pressed alone (the keypad's arrows count): false for
// any other key or with a modifier held.
inline bool arrowStep(const QKeyEvent *e, int &dx, int &dy)
{
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    const QPoint step = arrowStep(e->key());
    dx = step.x();
    dy = step.y();
    return !step.isNull();
}

} // namespace ui
