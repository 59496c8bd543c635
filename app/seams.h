#pragma once
// The two things the shared bottom asks of the outside world: a message box
// and the clocks. QtCore only; the toolkit layer (ui/platform.h) puts the real
// message box in place, and tests replace the box and the clocks.
#include <QString>
#include <QTime>
#include <functional>

namespace base {

// The plain message box: one sentence, one OK button, the application title as
// caption. Returns when the player has confirmed it.
void showMessage(const QString &text);

using MessageHandler = std::function<void(const QString &)>;
// Replaces the message box (tests record the texts); returns the previous one.
// An empty handler restores the real message box.
MessageHandler setMessageHandler(MessageHandler handler);
// The real message box, given once by the toolkit layer.
void setRealMessageBox(MessageHandler box);

// Clocks. The time of day in UTC and local time carry milliseconds; the
// monotonic clock measures spans that a change of the wall clock cannot touch.
struct Clock {
    std::function<QTime()> utcTimeOfDay;
    std::function<QTime()> localTime;
    std::function<qint64()> monotonicMs;
};
const Clock &clock();
Clock setClock(Clock replacement); // returns the previous clock; empty members keep the real ones

} // namespace base
