#pragma once
// What the riddle tests share: the windows by door, and typing as a player
// types, one key at a time into whatever has the focus.
#include "riddles/riddlewindow.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

namespace riddle_test {

// A new window of the riddle behind the door (3, 5, 11, 16, 18, 20, 22, 23).
std::unique_ptr<riddles::RiddleWindow> openDoor(int door);
// The confirmation the door shows for a right answer.
QString confirmationOf(int door);
// The check of the door, called with the entries in reading order.
bool accepts(int door, const QStringList &entries);
// All riddle doors, as the door factory makes them (3, 5, 11, 16, 18, 20, 22, 23).
const QList<int> &riddleDoors();

// The entries of a window in reading order: its fields, or door 18's eight
// table cells.
qsizetype entryCount(const riddles::RiddleWindow *window);
QStringList shownEntries(const riddles::RiddleWindow *window);
// Gives entry k the keyboard focus; for door 18 its cell becomes the current one.
void focusEntry(riddles::RiddleWindow *window, qsizetype k);

// Shows the window and waits until it has the focus.
void showActive(QWidget *window);
// Types the text key by key into the focus widget; characters beyond ASCII
// are sent as key events carrying only their text.
void typeText(const QString &text);

// How alike a picture drawn for a denser screen is to the small one: the
// dense one is brought down to the small one's size, then the largest
// channel difference of each pixel is taken. A picture drawn anew at the
// density differs only in the smoothing of its edges; a shape out of place
// shows as pixels far off.
struct Likeness {
    double meanDifference; // 0..255
    double farOff;         // share of pixels more than half the range apart
};
Likeness likeness(const QImage &plain, const QImage &dense);

inline const QString kWrong = QStringLiteral("Das Ergebnis ist nicht richtig!");

} // namespace riddle_test
