// Renders the calendar and every door's window to PNG files, so the program
// can be seen without running it.
// Usage: knobel_screenshots OUTPUT_DIR [DOOR...]
// With doors given, only those windows are rendered (0 is the calendar). On
// a denser screen (QT_SCALE_FACTOR=2) the files are named "...@2x.png".
// The clocks stand still and a window's timers are stopped once it shows, so
// every shuffle, every random level and every animation comes out the same
// on every run: the files change only when the program draws something else.
#include "app/doors.h"
#include "app/uergebnis.h"
#include "app/ukalender2.h"
#include "resources/bake/offscreen.h"
#include "ui/platform.h"
#include "ui/window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {
void save(QWidget *w, const QString &path)
{
    w->show();
    // Time stands still in a picture: no tick moves a monster or a clock.
    for (QTimer *timer : w->findChildren<QTimer *>())
        timer->stop();
    (void)QTest::qWaitForWindowExposed(w);
    QTest::qWait(150);
    w->grab().save(path);
}
} // namespace

static int shoot(QApplication &app, const QStringList &args)
{
    ui::initApplication(app);
    ui::setMessageHandler([](const QString &) {}); // no message boxes in pictures
    ui::Clock still;
    still.utcTimeOfDay = [] { return QTime(8, 15, 30, 250); };
    still.localTime = [] { return QTime(9, 15, 30, 250); };
    still.monotonicMs = [] { return qint64(1000000); };
    ui::setClock(still);
    const QDir out(args[0]);
    QList<int> doors;
    for (const QString &door : args.mid(1))
        doors << door.toInt();
    if (doors.isEmpty())
        for (int door = 0; door <= 24; ++door)
            doors << door;
    const QString suffix = app.devicePixelRatio() > 1 ? QStringLiteral("@%1x.png").arg(app.devicePixelRatio())
                                                      : QStringLiteral(".png");

    if (doors.contains(0)) {
        Tfadvent calendar(&createDoorWindow);
        save(&calendar, out.filePath("calendar" + suffix));
        // The same calendar after a few doors were solved.
        for (int door : {3, 7, 18})
            MarkDoorSolved(door);
        calendar.update();
        save(&calendar, out.filePath("calendar-solved" + suffix));
        calendar.hide();
    }
    for (int door : doors) {
        if (door < 1 || door > 24)
            continue;
        std::unique_ptr<QDialog> w(createDoorWindow(door));
        if (w->metaObject() == &ui::PuzzleWindow::staticMetaObject)
            continue; // the empty window of a door whose puzzle is not built yet
        save(w.get(), out.filePath(QString("door%1").arg(door, 2, 10, QChar('0')) + suffix));
        w->close();
    }
    return 0;
}

int main(int argc, char **argv) { return offscreenMain<QApplication>(argc, argv, shoot); }
