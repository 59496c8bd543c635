// startwatch NAME X Y RRGGBB PROGRAM [ARGS...]
// Starts PROGRAM, waits until a top-level window titled NAME is mapped on the
// X display and then until the window's pixel (X, Y) shows the colour RRGGBB,
// that is until the first paint has reached the screen. Ends the program with
// SIGTERM and prints "<ms to mapped> <ms to painted> <peak resident KiB>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
bool titled(Display *d, Window w, const char *name)
{
    char *title = nullptr;
    bool match = false;
    if (XFetchName(d, w, &title) && title) {
        match = std::strcmp(title, name) == 0;
        XFree(title);
    }
    return match;
}

// The window titled NAME at or below w, or 0.
Window findTitled(Display *d, Window w, const char *name)
{
    if (titled(d, w, name))
        return w;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < n && !found; ++i)
        found = findTitled(d, children[i], name);
    if (children)
        XFree(children);
    return found;
}

int ignoreErrors(Display *, XErrorEvent *) { return 0; }

bool showsColour(Display *d, Window w, int x, int y, unsigned long rgb)
{
    XImage *image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const bool match = (XGetPixel(image, 0, 0) & 0xffffff) == rgb;
    XDestroyImage(image);
    return match;
}

double msSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: startwatch NAME X Y RRGGBB PROGRAM [ARGS...]\n");
        return 2;
    }
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const unsigned long rgb = std::strtoul(argv[4], nullptr, 16);
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors); // a window may vanish between query and read
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[5], argv + 5);
        _exit(127);
    }
    auto ended = [pid] {
        int status;
        return waitpid(pid, &status, WNOHANG) == pid;
    };
    Window window = 0;
    double mapped = -1;
    while (!window) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == MapNotify && (window = findTitled(d, ev.xmap.window, argv[1])))
            mapped = msSince(start);
        if (ended()) {
            std::fprintf(stderr, "program ended before its window showed\n");
            return 1;
        }
    }
    double painted = -1;
    while (painted < 0) {
        if (showsColour(d, window, x, y, rgb))
            painted = msSince(start);
        else if (ended() || msSince(start) > 10000) {
            std::fprintf(stderr, "the window never showed its first paint\n");
            return 1;
        } else
            usleep(200);
    }
    usleep(300000); // let it settle, so the memory peak covers a running program
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::printf("%.1f %.1f %ld\n", mapped, painted, usage.ru_maxrss);
    XCloseDisplay(d);
    return 0;
}
