#pragma once
// Parts of a painted surface that a screen reader reads one by one: the cells
// of a grid, the columns of a card. The surface stays one widget; its
// accessible interface lists the parts as children with a name, a value and
// a place, asking the window for them whenever a screen reader looks.
#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;

namespace ui {

struct AccessiblePart {
    QString name;  // what the part is: "Zeile 3, Spalte 5"
    QString value; // what it shows now: "7", or empty
    QRect rect;    // where it stands, in the surface's pixels
    // A part a click acts on offers a press, which clicks the middle of its
    // place with the left button, as the mouse would.
    bool pressable = false;
    // A part whose press does what the mouse does in more than a click (a
    // ring turned by dragging) says what instead; it makes the part pressable.
    std::function<void()> press = {};
    // What an empty value is read as ("leer"); a part with nothing to show
    // but its name (a digit to choose) is given an empty reading.
    QString emptyReading = QStringLiteral("leer");
};

using AccessiblePartList = std::function<QList<AccessiblePart>()>;

// Makes screen readers find the parts and read bevelled panels (QFrame) as
// panels: called when a window is built, after the application exists and
// before anything asks for a widget's interface (Qt keeps the first).
void prepareAccessibility();
// Gives the surface its accessible name and its parts.
void setAccessibleParts(QWidget *surface, const QString &name, AccessiblePartList parts,
                        QAccessible::Role role = QAccessible::Cell);
// Tells a screen reader that what the parts show has changed: the part under
// the keyboard cursor is read again at once, and so is the surface's
// accessible description (where the player stands, what lies around) when it
// is not what the reader last heard.
void accessiblePartsChanged(QWidget *surface);
// Speaks a sentence at once (a count, a status line, a verdict) while the
// window of the context has the focus: it reaches the screen reader as a new
// object focused inside the window's focused control, which keeps the
// keyboard focus. Nothing on the screen changes.
void announce(QWidget *context, const QString &text);
// For tests, which run without a screen reader: while set, the handler gets
// what announce would speak instead of the screen reader. Returns the
// handler set before.
using AnnouncementHandler = std::function<void(QWidget *context, const QString &text)>;
AnnouncementHandler setAnnouncementHandler(AnnouncementHandler handler);
// A status line or counter the player sees ("Züge 5", "Fehlerhafte Zahl im
// Arbeitsfeld!") is spoken when its text changes; one that changes all the
// time (a clock) at most every minimumSeconds. An empty text says nothing.
void announceStatus(QWidget *line, const QString &text, int minimumSeconds = 0);
// Gives a window its story or task, the text of a memo a screen reader would
// not read by itself, as the window's accessible description: it is read
// with the window's title when the window opens. Empty lines are left out.
void tellStory(QWidget *window, const QStringList &lines);
// The part a keyboard cursor stands on (-1: none) is the surface's focused
// part while the surface has the keyboard focus.
void setAccessibleFocusPart(QWidget *surface, std::function<int()> focusedPart);
// Tells a screen reader that the focused part has moved.
void accessibleFocusChanged(QWidget *surface);

} // namespace ui
