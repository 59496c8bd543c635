/*
 * Keeps the message box and the clocks as replaceable function objects in function-local statics,
 * built on first use and so ready even during static initialisation. A message goes to the handler
 * set last, else to the real box; with neither it is dropped.
 */
#include "app/seams.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace base {

namespace {
MessageHandler &messageHandler()
{
    static MessageHandler handler;
    return handler;
}

MessageHandler &realBox()
{
    static MessageHandler box;
    return box;
}

Clock realClock()
{
    Clock c;
    c.utcTimeOfDay = [] { return QDateTime::currentDateTimeUtc().time(); };
    c.localTime = [] { return QTime::currentTime(); };
    c.monotonicMs = [] {
        // One timer serves each Clock built here, so swapping clocks does not restart the count;
        // it runs from the first call.
        static QElapsedTimer timer;
        if (!timer.isValid())
            timer.start();
        return timer.elapsed();
    };
    return c;
}

Clock &currentClock()
{
    static Clock c = realClock();
    return c;
}
} // namespace

void showMessage(const QString &text)
{
    if (messageHandler())
        messageHandler()(text);
    else if (realBox())
        realBox()(text);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    MessageHandler old = std::move(messageHandler());
    messageHandler() = std::move(handler);
    return old;
}

void setRealMessageBox(MessageHandler box) { realBox() = std::move(box); }

const Clock &clock() { return currentClock(); }

Clock setClock(Clock replacement)
{
    Clock old = currentClock();
    const Clock real = realClock();
    // Assigned in place, so references handed out by clock() stay valid and see the replacement.
    currentClock().utcTimeOfDay = replacement.utcTimeOfDay ? replacement.utcTimeOfDay : real.utcTimeOfDay;
    currentClock().localTime = replacement.localTime ? replacement.localTime : real.localTime;
    currentClock().monotonicMs = replacement.monotonicMs ? replacement.monotonicMs : real.monotonicMs;
    return old;
}

} // namespace base
