/*
 * Opens riddle windows by door number, puts entries to each form's own check and works the windows
 * by keyboard. Door 18 keeps its entries in table cells, the others in line edits; the entry
 * functions hide this behind one index in reading order. Typing goes to whatever has the focus, so
 * a test shows the window and focuses an entry before it types. The picture comparison at the end
 * stands apart from the windows.
 */
#include "riddletest.h"

#include "app/doors.h"
#include "riddles/ukuchen.h"
#include "riddles/unewton.h"
#include "riddles/upenta.h"
#include "riddles/uschaltung.h"
#include "riddles/ustereo.h"
#include "riddles/usuzuki.h"
#include "riddles/utresor.h"
#include "riddles/uzeichen.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdlib>

namespace riddle_test {

std::unique_ptr<riddles::RiddleWindow> openDoor(int door)
{
    std::unique_ptr<QDialog> window(createDoorWindow(door));
    // The dialog keeps its first owner until the cast has succeeded. A door with another kind of
    // window gives null, and its dialog is destroyed on return.
    if (auto *riddle = qobject_cast<riddles::RiddleWindow *>(window.get())) {
        window.release();
        return std::unique_ptr<riddles::RiddleWindow>(riddle);
    }
    return nullptr;
}

QString confirmationOf(int door)
{
    switch (door) {
    case 3: return QStringLiteral("Dieser Honigkuchen wird richtig lecker!");
    case 5:
    case 18: return QStringLiteral("Die Aufgabe ist korrekt gelöst!");
    case 11: return QStringLiteral("Das Ergebnis ist richtig!");
    case 16: return QStringLiteral("Die Anzahl der Dreiecke ist richtig!");
    case 20: return QStringLiteral("Alle Hausnummern sind richtig!");
    case 22: return QStringLiteral("Der Wunsch wurde richtig erkannt!");
    case 23: return QStringLiteral("Der Tresor ist geknackt!");
    default: return {};
    }
}

bool accepts(int door, const QStringList &entries)
{
    switch (door) {
    case 3: return TForm5::isAccepted(entries);
    case 5: return TForm1::isAccepted(entries);
    case 11: return TForm6::isAccepted(entries);
    case 16: return TForm7::isAccepted(entries);
    case 18: return TForm8::isAccepted(entries);
    case 20: return TForm10::isAccepted(entries);
    // This check takes a single text; value(0) turns an empty list into an empty string instead of
    // reading past its end.
    case 22: return TForm4::isAccepted(entries.value(0));
    case 23: return TForm9::isAccepted(entries.value(0));
    default: return false;
    }
}

const QList<int> &riddleDoors()
{
    // The doors whose window the factory makes a riddle window.
    static const QList<int> doors = [] {
        // Runs once, at the first call, and builds and destroys the window of every door in the
        // table, so the QApplication must exist by then.
        QList<int> riddles;
        for (const DoorInfo &info : doorTable())
            if (openDoor(info.door))
                riddles << info.door;
        return riddles;
    }();
    return doors;
}

qsizetype entryCount(const riddles::RiddleWindow *window)
{
    return qobject_cast<const TForm8 *>(window) ? TForm8::entryCells().size() : window->entryFields().size();
}

QStringList shownEntries(const riddles::RiddleWindow *window)
{
    const auto *table = qobject_cast<const TForm8 *>(window);
    if (!table)
        return window->entryTexts();
    QStringList cells;
    for (const QPoint &p : TForm8::entryCells())
        cells << table->grid()->cell(p.x(), p.y());
    return cells;
}

void focusEntry(riddles::RiddleWindow *window, qsizetype k)
{
    if (auto *table = qobject_cast<TForm8 *>(window)) {
        // k must be below entryCount; it is not checked here.
        const QPoint p = TForm8::entryCells()[k];
        // The points hold column and row, but setCurrentCell takes the row first: point (3, 2) is
        // row 2, column 3.
        table->grid()->setCurrentCell(p.y(), p.x());
        table->grid()->setFocus();
    } else {
        window->entryFields()[k]->setFocus();
    }
}

void showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    (void)QTest::qWaitForWindowActive(window);
}

void typeText(const QString &text)
{
    for (const QChar c : text) {
        // Asked again for each character, because a key can move the focus: the first one typed
        // into door 18's table opens an editor that takes the rest.
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        if (c.unicode() < 0x80)
            QTest::keyClick(target, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

Likeness likeness(const QImage &plain, const QImage &dense)
{
    const QImage a = plain.convertToFormat(QImage::Format_RGB32);
    const QImage b = dense.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                         .convertToFormat(QImage::Format_RGB32);
    long total = 0;
    int far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            total += d;
            // A difference of 128 does not count yet. Red 200 against 190 and green 100 against
            // 250 give d = 150, one pixel far off.
            far += d > 128;
        }
    // At least 1, so an empty picture does not divide by zero.
    const double pixels = std::max(1, a.width() * a.height());
    return {double(total) / pixels, far / pixels};
}

} // namespace riddle_test
