#pragma once
// A seeded monkey: random presses, drags, keys, typed and pasted text, closes
// and timer ticks sent to one door's window, with the door's invariants
// checked after every event. The same seed gives the same events.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace monkey {

// What must hold for a door after every event: an empty text when all is
// well, else what broke. `before` is the snapshot taken before the event.
struct DoorChecks {
    // A description of the state that the checks compare (counts, letters).
    std::function<QString(QDialog *)> snapshot;
    // Compares the snapshots before and after one event.
    std::function<QString(const QString &before, const QString &after)> compare;
};

struct Result {
    int events = 0;
    int windowsOpened = 0;
    int messages = 0;
    int wins = 0;
    QString failure; // empty when nothing broke
    QString lastEvent;
};

// Sends `events` random events to windows of `door`, opening a new window
// whenever the last one closed.
Result run(int door, std::uint32_t seed, int events);

// The door's own checks (counts that may not change, counters that may not
// go negative); doors without any return empty functions.
DoorChecks checksFor(int door);

} // namespace monkey
