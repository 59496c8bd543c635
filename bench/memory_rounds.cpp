// Opens and closes every door's window through the calendar, as a player
// does, round after round, and prints the resident memory after each round:
// a window that leaves something behind shows as growth. Usage: memory_rounds [ROUNDS]   (default 50)
#include "app/doors.h"
#include "app/ukalender2.h"
#include "ui/platform.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {
long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}
} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 50;
    const int only = argc > 2 ? std::atoi(argv[2]) : 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::initApplication(app);
    ui::setMessageHandler([](const QString &) {});
    Tfadvent calendar(&createDoorWindow);
    calendar.show();
    (void)QTest::qWaitForWindowExposed(&calendar);
    long first = 0;
    for (int round = 1; round <= rounds; ++round) {
        for (int door = 1; door <= 24; ++door) {
            if (only && door != only)
                continue;
            calendar.ShowForm([door] {
                QDialog *w = createDoorWindow(door);
                // Closed as soon as its modal loop runs.
                QTimer::singleShot(0, w, [w] { w->close(); });
                return w;
            });
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const long kib = residentKiB();
        if (round == 1)
            first = kib;
        std::printf("round %2d: %ld KiB resident (%+ld KiB since round 1)\n", round, kib, kib - first);
    }
    return 0;
}
