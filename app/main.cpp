// Knobelfenster: an advent calendar of 24 puzzles. The program starts with
// the calendar window and ends when it closes.
#include "app/doors.h"
#include "app/ukalender2.h"
#include "ui/pictures.h"
#include "ui/platform.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <csignal>
#include <dlfcn.h>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char c = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &c, 1);
}

// SIGTERM and SIGINT close the calendar as its close box would.
void closeOnSignal(QWidget &calendar)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &calendar);
    QObject::connect(notifier, &QSocketNotifier::activated, &calendar, [] {
        char c;
        [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &c, 1);
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    struct sigaction sa {};
    sa.sa_handler = onTerminate;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}
// Whether the X display can be opened, asked of libxcb as Qt's X11 plugin
// asks it (the plugin brings the library; without it the plugin says why).
bool displayOpens(const QByteArray &display)
{
    void *xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return true;
    using Connect = void *(*)(const char *, int *);
    using HasError = int (*)(void *);
    using Disconnect = void (*)(void *);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    bool opens = true;
    if (connect && hasError && disconnect) {
        void *connection = connect(display.constData(), nullptr);
        opens = connection && hasError(connection) == 0;
        if (connection)
            disconnect(connection);
    }
    ::dlclose(xcb);
    return opens;
}
} // namespace

int main(int argc, char **argv)
{
    // The program takes no command line: Qt sees only the program name.
    int qtArgc = argc > 0 ? 1 : 0;
    ui::choosePlatform();
    // Without an X display, or with one that cannot be opened, Qt would abort
    // with advice to reinstall; one line says what is missing instead.
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("knobelfenster: Der Kalender braucht eine X-Anzeige (X11 oder XWayland), "
                   "aber DISPLAY ist nicht gesetzt.\n",
                   stderr);
        return 1;
    }
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && !displayOpens(qgetenv("DISPLAY"))) {
        std::fprintf(stderr,
                     "knobelfenster: Der Kalender braucht eine X-Anzeige (X11 oder XWayland), "
                     "aber die Anzeige DISPLAY=%s lässt sich nicht öffnen.\n",
                     qgetenv("DISPLAY").constData());
        return 1;
    }
    QApplication app(qtArgc, argv);
    ui::initApplication(app);
    // The icon at 64 px and, on a denser screen, drawn for its ratio too.
    QIcon icon(QPixmap::fromImage(ui::picture(QStringLiteral("MAINICON"))));
    if (app.devicePixelRatio() > 1)
        icon.addPixmap(QPixmap::fromImage(ui::picture(QStringLiteral("MAINICON"), app.devicePixelRatio())));
    app.setWindowIcon(icon);

    Tfadvent calendar(&createDoorWindow);
    closeOnSignal(calendar);
    calendar.show();
    const int rc = app.exec();
    if (signalPipe[0] >= 0) {
        ::close(signalPipe[0]);
        ::close(signalPipe[1]);
    }
    return rc;
}
