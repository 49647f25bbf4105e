// velmoran-mapwatch NAME-PREFIX [SECONDS] — waits on the current X display for a top-level
// window whose name begins with NAME-PREFIX to be mapped, then reads what the screen shows in
// that window, as often as the server answers, for SECONDS (default 3), and prints how long the
// window showed black from the moment it was mapped: it stopped between the last black picture
// and the next picture (pictures come as fast as the server answers):
//   black 120-180 ms (last black picture, next picture; 97 pictures, every 31 ms)
// A picture is black when at least half of its pixels are black. The window is looked for among
// the window manager's clients, so a window manager must run. Used by bench/idle_cpu.sh.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::vector<Window> clients(Display* display)
{
    static const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Window> out;
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success && data) {
        const auto* ids = reinterpret_cast<const unsigned long*>(data);
        out.assign(ids, ids + count);
    }
    if (data)
        XFree(data);
    return out;
}

std::string nameOf(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success && data)
        name.assign(reinterpret_cast<const char*>(data), count);
    if (data)
        XFree(data);
    return name;
}

bool viewable(Display* display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Pictures of a window through shared memory (the server writes them straight into this
// process), made anew when the window's size changes.
class Camera {
public:
    explicit Camera(Display* display) : m_display(display) {}
    ~Camera() { release(); }

    // The share of black pixels in what the screen shows in WINDOW, or -1 when it cannot be read.
    double blackShare(Window window)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(m_display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0)
            return -1;
        if (!m_image || m_image->width != attributes.width || m_image->height != attributes.height)
            if (!allocate(attributes))
                return -1;
        if (!XShmGetImage(m_display, window, m_image, 0, 0, AllPlanes))
            return -1;
        long black = 0, seen = 0;
        for (int y = 0; y < m_image->height; y += 4) // every 16th pixel tells the share well enough
            for (int x = 0; x < m_image->width; x += 4, ++seen)
                if ((XGetPixel(m_image, x, y) & 0xffffff) == 0)
                    ++black;
        return double(black) / double(seen);
    }

private:
    bool allocate(const XWindowAttributes& attributes)
    {
        release();
        m_image = XShmCreateImage(m_display, attributes.visual, attributes.depth, ZPixmap, nullptr, &m_segment,
                                  attributes.width, attributes.height);
        if (!m_image)
            return false;
        m_segment.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * m_image->height, IPC_CREAT | 0600);
        m_segment.shmaddr = m_image->data = static_cast<char*>(shmat(m_segment.shmid, nullptr, 0));
        m_segment.readOnly = False;
        shmctl(m_segment.shmid, IPC_RMID, nullptr); // goes with the last detach
        if (!XShmAttach(m_display, &m_segment)) {
            release();
            return false;
        }
        m_attached = true;
        return true;
    }

    void release()
    {
        if (!m_image)
            return;
        if (m_attached)
            XShmDetach(m_display, &m_segment);
        m_image->data = nullptr; // the shared segment, detached below
        XDestroyImage(m_image);
        shmdt(m_segment.shmaddr);
        m_image = nullptr;
        m_attached = false;
    }

    Display* m_display;
    XShmSegmentInfo m_segment{};
    XImage* m_image = nullptr;
    bool m_attached = false;
};

// Reads WINDOW for SECONDS from now, its mapping, and prints the span in which it stopped
// showing black: after the last black picture, by the next picture.
void watch(Display* display, Window window, double seconds)
{
    const auto mapped = Clock::now();
    const auto end = mapped + std::chrono::duration<double>(seconds);
    const bool verbose = std::getenv("MAPWATCH_VERBOSE") != nullptr;
    Camera camera(display);
    long pictures = 0;
    double lastBlack = -1, nextAfter = 0, last = 0;
    while (Clock::now() < end) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - mapped).count();
        const double share = camera.blackShare(window);
        if (share < 0)
            break;
        ++pictures;
        if (verbose)
            std::fprintf(stderr, "%7.1f ms  %3.0f%% black\n", ms, share * 100);
        if (share >= 0.5)
            lastBlack = ms;
        else if (lastBlack >= nextAfter)
            nextAfter = ms;
        last = ms;
    }
    if (lastBlack < 0)
        std::printf("black 0-0 ms (no black picture; %ld pictures, every %.0f ms)\n", pictures,
                    pictures ? last / pictures : 0.0);
    else if (nextAfter <= lastBlack)
        std::printf("black %.0f-? ms (still black at the end; %ld pictures)\n", lastBlack, pictures);
    else
        std::printf("black %.0f-%.0f ms (last black picture, next picture; %ld pictures, every %.0f ms)\n", lastBlack,
                    nextAfter, pictures, last / pictures);
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; } // a window may go while it is read

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: velmoran-mapwatch NAME-PREFIX [SECONDS]\n");
        return 2;
    }
    const std::string prefix = argv[1];
    const double seconds = argc == 3 ? std::atof(argv[2]) : 3.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "velmoran-mapwatch: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);

    Window found = None;
    const auto giveUp = Clock::now() + std::chrono::seconds(120);
    while (found == None) {
        for (Window window : clients(display))
            if (nameOf(display, window).rfind(prefix, 0) == 0 && viewable(display, window))
                found = window;
        if (found == None) {
            if (Clock::now() > giveUp) {
                std::fprintf(stderr, "velmoran-mapwatch: no window \"%s\" was mapped\n", prefix.c_str());
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    watch(display, found, seconds);
    XCloseDisplay(display);
    return 0;
}
