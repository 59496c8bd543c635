// startwatch NAME PROGRAM [ARGS...]
// Starts PROGRAM, waits until a top-level window titled NAME is mapped on the
// X display, waits a moment for its first paint, ends it with SIGTERM and
// prints "<milliseconds to map> <peak resident KiB>".
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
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

bool findTitled(Display *d, Window w, const char *name)
{
    if (titled(d, w, name))
        return true;
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n))
        return false;
    bool found = false;
    for (unsigned i = 0; i < n && !found; ++i)
        found = findTitled(d, children[i], name);
    if (children)
        XFree(children);
    return found;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startwatch NAME PROGRAM [ARGS...]\n");
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double ms = -1;
    while (ms < 0) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == MapNotify && findTitled(d, ev.xmap.window, argv[1]))
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "program ended before its window showed\n");
            return 1;
        }
    }
    usleep(300000); // first paint and settling
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
    XCloseDisplay(d);
    return 0;
}
