// Measures, from outside, how long a program takes from exec to its first
// painted window on an X server, and its peak memory at that moment.
// Usage: firstpaint PROGRAM [ARG...], with DISPLAY naming a server that has
// no other top-level windows and a black root (Xvfb -br). Prints one line,
// "<milliseconds> <peak RSS in KiB>", then ends the program.
//
// "Painted" is judged by the window's own pixels: a window that is mapped
// but not yet drawn shows the black root or a single fill colour; once the
// toolkit has flushed its first frame the window holds the dialog colour,
// text and frames. Both the program and its comparison window are judged
// by the same rule.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Whether the window shows a drawn frame: mostly not black, and more than
// two colours (a server fill is one colour).
bool looksPainted(Display* display, Window window)
{
    XWindowAttributes attributes {};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    std::set<unsigned long> colours;
    long lit = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            lit += pixel != 0;
            if (colours.size() < 3)
                colours.insert(pixel);
        }
    const long total = long(image->width) * image->height;
    XDestroyImage(image);
    return colours.size() >= 3 && lit * 2 > total;
}

long peakRssKiB(pid_t pid)
{
    FILE* status = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!status)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1)
            break;
    std::fclose(status);
    return kib;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: firstpaint PROGRAM [ARG...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstpaint: cannot open display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        std::_Exit(127);
    }

    Window mapped = 0;
    double painted = -1;
    while (nowMs() - start < 20000) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
                mapped = event.xmap.window;
        }
        if (mapped && looksPainted(display, mapped)) {
            painted = nowMs();
            break;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "firstpaint: %s ended before painting\n", argv[1]);
            return 1;
        }
        usleep(500);
    }
    const long peak = peakRssKiB(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    if (painted < 0) {
        std::fprintf(stderr, "firstpaint: no painted window within 20 s\n");
        return 1;
    }
    std::printf("%.2f %ld\n", painted - start, peak);
    return 0;
}
