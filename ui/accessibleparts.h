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

// The text a screen reader's review (Orca's flat review) reads of something
// that shows a reading without having a text of its own: a painted part, a
// spin selector's digit. Read-only, one line, its characters spread evenly
// over the place where it stands, so that the review finds its lines and
// words where they are seen. A review reads such a text instead of the name.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString shownText() const = 0;
    virtual QRect shownPlace() const = 0; // in screen pixels

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(shownText().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
};

// Makes screen readers find the parts and read bevelled panels (QFrame) as
// panels: called when a window is built, after the application exists and
// before anything asks for a widget's interface (Qt keeps the first).
void prepareAccessibility();
// Gives the surface its accessible name and its parts. On a surface without
// a keyboard cursor (setAccessibleFocusPart), which no key can walk, each
// part also offers its name and reading as a text ("Gleichung 4, Kirschen
// plus Banane gleich Hotdog"), which is what a screen reader's review reads.
void setAccessibleParts(QWidget *surface, const QString &name, AccessiblePartList parts,
                        QAccessible::Role role = QAccessible::Cell);
// All parts of a surface in one text, each "name: reading." in their
// order: what a story or a key that reads the board again says.
QString partsReading(QWidget *surface);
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
// Tells a screen reader that a control's value has changed (a spin selector
// stepped). A reader reads a new value of the object it stands on; after a
// sentence of announce it stands on that sentence instead, so then the
// control is given the focus anew and read whole ("Ziffer für Ring 9").
void accessibleValueChanged(QWidget *control, const QVariant &value);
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
