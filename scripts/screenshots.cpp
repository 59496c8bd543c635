// Renders the calendar and every door's window to PNG files, so the program
// can be seen without running it. Usage: knobel_screenshots OUTPUT_DIR
#include "app/doors.h"
#include "app/uergebnis.h"
#include "app/ukalender2.h"
#include "ui/platform.h"
#include "ui/window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTest>
#include <memory>

namespace {
void save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QTest::qWait(150);
    w->grab().save(path);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::initApplication(app);
    ui::setMessageHandler([](const QString &) {}); // no message boxes in pictures
    const QDir out(QString::fromLocal8Bit(argv[1]));

    Tfadvent calendar(&createDoorWindow);
    save(&calendar, out.filePath("calendar.png"));
    // The same calendar after a few doors were solved.
    for (int door : {3, 7, 18})
        MarkDoorSolved(door);
    calendar.update();
    save(&calendar, out.filePath("calendar-solved.png"));
    calendar.hide();
    for (int door = 1; door <= 24; ++door) {
        std::unique_ptr<QDialog> w(createDoorWindow(door));
        if (w->metaObject() == &ui::PuzzleWindow::staticMetaObject)
            continue; // the empty window of a door whose puzzle is not built yet
        save(w.get(), out.filePath(QString("door%1.png").arg(door, 2, 10, QChar('0'))));
        w->close();
    }
    return 0;
}
