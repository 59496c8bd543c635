#pragma once
// What a screen reader reads of a window's controls and painted surfaces,
// taken through the same accessible interfaces it asks.
#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace accessible_reading {

struct ReadPart {
    QString name;
    QString value;
    QRect rect; // in the surface's pixels
};

inline QString nameOf(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The parts a painted surface lists, in their order.
inline QList<ReadPart> partsOf(QWidget *surface)
{
    QList<ReadPart> parts;
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(surface);
    if (!a)
        return parts;
    const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface *part = a->child(i);
        if (!part)
            continue;
        parts.append({part->text(QAccessible::Name), part->text(QAccessible::Value), part->rect().translated(-origin)});
    }
    return parts;
}

// The name of the part a screen reader finds at a point of the surface.
inline QString partAt(QWidget *surface, QPoint at)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(surface);
    const QPoint global = surface->mapToGlobal(at);
    QAccessibleInterface *part = a ? a->childAt(global.x(), global.y()) : nullptr;
    return part ? part->text(QAccessible::Name) : QString();
}

} // namespace accessible_reading
