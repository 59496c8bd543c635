#pragma once
// What the program asks of the desktop: message boxes, the clocks, a blocking
// pause and the keyboard state. Tests replace the message box, the clocks and
// the pause; the program itself never does.
#include <QObject>
#include <QSet>
#include <QString>
#include <QTime>
#include <functional>

class QApplication;
class QStyle;
class QWidget;

namespace ui {

// The application title: caption of every message box and the task-bar name.
inline const QString kApplicationTitle = QStringLiteral("Radevorozavaduz");

// The plain message box: one sentence, one OK button, the application title as
// caption. Returns when the player has confirmed it.
void showMessage(const QString &text);

using MessageHandler = std::function<void(const QString &)>;
// Replaces the message box (tests record the texts); returns the previous one.
// An empty handler restores the real message box.
MessageHandler setMessageHandler(MessageHandler handler);

// The real message box of showMessage, run until it is confirmed; `opened`
// is called with it just before it opens and runs its event loop (a test
// queues its confirmation there). A handler may show the box through this.
void runMessageBox(const QString &text, const std::function<void(QWidget *box)> &opened = {});

// Clocks. The time of day in UTC and local time carry milliseconds; the
// monotonic clock measures spans that a change of the wall clock cannot touch.
struct Clock {
    std::function<QTime()> utcTimeOfDay;
    std::function<QTime()> localTime;
    std::function<qint64()> monotonicMs;
};
const Clock &clock();
Clock setClock(Clock replacement); // returns the previous clock; empty members keep the real ones

// A blocking pause in milliseconds; animations show each step through a direct
// repaint before they pause.
void pause(int milliseconds);
using PauseHandler = std::function<void(int)>;
PauseHandler setPauseHandler(PauseHandler handler);

// The keyboard state, read from every key event the application sees.
// Auto-repeat is ignored; every key is forgotten when the application loses
// the focus, so a key released while another program had it does not stay down.
class Keyboard : public QObject {
public:
    static Keyboard &instance();
    void install(QApplication &app);
    bool isDown(int qtKey) const { return down_.contains(qtKey); }
    // True when the key went down since the last query of this key; the query clears it.
    bool wasPressed(int qtKey);
    void forgetAll();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<int> down_;
    QSet<int> pressed_;
};

// The program's style: the given one (Fusion), except that buttons of the
// same colours share one drawn face. Takes ownership of base.
QStyle *makeStyle(QStyle *base);

// Sets the style, palette, fonts, names and the keyboard reader once at start.
void initApplication(QApplication &app);
// Before the application exists: choose X11 unless a platform was chosen.
void choosePlatform();

} // namespace ui
